// Run-time classes: kind tests, names and dynamic creation across the
// framework's classes and a program's own.
#include <afxcmn.h>
#include <afxdlgs.h>
#include <afxext.h>
#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

class CreatableButton : public CButton {
  // Adds a factory for CreateObject, which needs a constructor without arguments; here it is the
  // implicit one.
  DECLARE_DYNCREATE(CreatableButton)
};
IMPLEMENT_DYNCREATE(CreatableButton, CButton)

class NamedOnly : public CStatic {
  // Gives the class a name and kind tests but no factory, so CreateObject returns null for it.
  DECLARE_DYNAMIC(NamedOnly)
};
IMPLEMENT_DYNAMIC(NamedOnly, CStatic)

TEST(RuntimeClassTest, KindsFollowTheClassTree) {
  CreatableButton button;
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CreatableButton)));
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CButton)));
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(button.IsKindOf(RUNTIME_CLASS(CStatic)));
  EXPECT_FALSE(button.IsKindOf(nullptr));
  EXPECT_STREQ(button.GetRuntimeClass()->m_lpszClassName, "CreatableButton");
  EXPECT_EQ(button.GetRuntimeClass(), &CreatableButton::classCreatableButton);
  // m_nObjectSize is signed, hence the cast of sizeof.
  EXPECT_EQ(RUNTIME_CLASS(CreatableButton)->m_nObjectSize, static_cast<int>(sizeof(CreatableButton)));

  CColorDialog colours;
  EXPECT_TRUE(colours.IsKindOf(RUNTIME_CLASS(CDialog)));
  CBitmapButton bitmapButton;
  EXPECT_TRUE(bitmapButton.IsKindOf(RUNTIME_CLASS(CButton)));
  CTreeCtrl tree;
  EXPECT_FALSE(tree.IsKindOf(RUNTIME_CLASS(CDialog)));
}

TEST(RuntimeClassTest, OnlyDynCreateClassesAreCreatable) {
  // The object is made on the heap and belongs to the caller. Deleting it through CObject works
  // because that destructor is virtual.
  CObject* object = RUNTIME_CLASS(CreatableButton)->CreateObject();
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CButton)));
  // The macro checks the kind at run time and gives null on a mismatch, where a static_cast would
  // give a pointer of the wrong type.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CStatic, object), nullptr);
  EXPECT_NE(DYNAMIC_DOWNCAST(CButton, object), nullptr);
  delete object;
  EXPECT_EQ(RUNTIME_CLASS(NamedOnly)->CreateObject(), nullptr);
  NamedOnly named;
  EXPECT_TRUE(named.IsKindOf(RUNTIME_CLASS(CStatic)));
  // Only the C++ object is made, no window, so a plain delete is enough.
  CObject* wnd = RUNTIME_CLASS(CWnd)->CreateObject();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetRuntimeClass(), RUNTIME_CLASS(CWnd));
  delete wnd;
}

}  // namespace
