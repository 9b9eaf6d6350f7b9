// The collections: CArray, CList, CMap and the pointer and string kinds.
#include <afxcoll.h>
#include <afxtempl.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the collection templates and classes by building small containers and comparing sizes,
// contents and positions after each change. Each test owns its containers, but the steps inside a
// test build on one another, so a changed insertion or removal shifts the indexes and counts
// expected further down.
TEST(CollectionsTest, ArraysGrowInsertAndRemove) {
  CArray<int, int> array;
  EXPECT_TRUE(array.IsEmpty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(array.Add(i * 10), i);
  array.InsertAt(1, 5, 2);
  EXPECT_EQ(array.GetSize(), 7);
  EXPECT_EQ(array[1], 5);
  // The array is now 0, 5, 5, 10, 20, 30, 40: the old index 1 moved up by the two inserted copies.
  EXPECT_EQ(array[3], 10);
  array.RemoveAt(1, 2);
  EXPECT_EQ(array.GetAt(1), 10);
  array.RemoveAt(10);  // past the end: nothing
  EXPECT_EQ(array.GetUpperBound(), 4);
  // The array has five elements here, so growing to index 7 also creates 5 and 6, which must read
  // as zero.
  array.SetAtGrow(7, 70);
  EXPECT_EQ(array.GetSize(), 8);
  EXPECT_EQ(array[6], 0);
  array.Add(array[7]);  // an element of the array itself
  EXPECT_EQ(array[8], 70);
  CArray<int, int> copy;
  copy.Copy(array);
  // Source and target are the same array, so the nine elements have to be counted before it grows,
  // giving 18.
  copy.Append(copy);
  EXPECT_EQ(copy.GetSize(), 18);
  array.RemoveAll();
  EXPECT_EQ(array.GetSize(), 0);
}

struct Page {
  int id;
};

TEST(CollectionsTest, TypedPointerArraysHandOutTheirType) {
  CTypedPtrArray<CPtrArray, Page*> pages;
  Page a{1}, b{2};
  pages.Add(&a);
  pages.Add(&b);
  EXPECT_EQ(pages.GetSize(), 2);
  EXPECT_EQ(pages[1]->id, 2);
  pages[0] = &b;
  EXPECT_EQ(pages.GetAt(0), &b);
  // The typed array is still a CPtrArray: the base reference sees the element replaced above.
  CPtrArray& untyped = pages;
  EXPECT_EQ(untyped.GetAt(1), static_cast<void*>(&b));
}

TEST(CollectionsTest, ListsWalkBothWaysFromTheirPositions) {
  CStringList list;
  list.AddTail(L"b");
  list.AddTail(L"c");
  list.AddHead(L"a");
  EXPECT_EQ(list.GetCount(), 3);
  std::vector<CString> forwards;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) forwards.push_back(list.GetNext(pos));
  EXPECT_EQ(forwards, (std::vector<CString>{L"a", L"b", L"c"}));
  POSITION b = list.Find(L"b");
  ASSERT_NE(b, nullptr);
  // With the next insertion the list reads a, a2, b, b2, c; the position b stays valid through
  // both.
  list.InsertAfter(b, L"b2");
  list.InsertBefore(b, L"a2");
  EXPECT_EQ(list.GetAt(list.FindIndex(1)), L"a2");
  EXPECT_EQ(list.GetAt(list.FindIndex(3)), L"b2");
  EXPECT_EQ(list.FindIndex(5), nullptr);
  // From here on the position b must not be used; its neighbours are linked to each other.
  list.RemoveAt(b);
  std::vector<CString> backwards;
  for (POSITION pos = list.GetTailPosition(); pos != nullptr;) backwards.push_back(list.GetPrev(pos));
  EXPECT_EQ(backwards, (std::vector<CString>{L"c", L"b2", L"a2", L"a"}));
  EXPECT_EQ(list.RemoveHead(), L"a");
  EXPECT_EQ(list.RemoveTail(), L"c");
  EXPECT_EQ(list.GetHead(), L"a2");
  EXPECT_EQ(list.Find(L"zz"), nullptr);
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(CollectionsTest, MapsLookUpSetRemoveAndIterate) {
  CMap<void*, void*, DWORD, DWORD> items;
  int keys[100];
  // The keys are the addresses of the array's elements, so they are distinct whatever the elements
  // hold.
  for (int i = 0; i < 100; ++i) items.SetAt(&keys[i], static_cast<DWORD>(i));
  EXPECT_EQ(items.GetCount(), 100);
  DWORD value = 0;
  EXPECT_TRUE(items.Lookup(&keys[42], value));
  EXPECT_EQ(value, 42u);
  int missing;
  EXPECT_FALSE(items.Lookup(&missing, value));
  items[&keys[42]] = 4242;
  EXPECT_TRUE(items.Lookup(&keys[42], value));
  EXPECT_EQ(value, 4242u);
  EXPECT_TRUE(items.RemoveKey(&keys[0]));
  EXPECT_FALSE(items.RemoveKey(&keys[0]));
  DWORD sum = 0;
  int visited = 0;
  for (POSITION pos = items.GetStartPosition(); pos != nullptr;) {
    void* key;
    items.GetNextAssoc(pos, key, value);
    sum += value;
    ++visited;
  }
  EXPECT_EQ(visited, 99);
  // 0 to 99 add up to 4950. The removed first key held 0, and 42 was replaced by 4242, which
  // leaves 9150.
  EXPECT_EQ(sum, 4950u - 42u + 4242u);

  // Keys are stored as CString but passed as LPCWSTR, so a lookup must compare the characters,
  // with case, and not the pointers.
  CMap<CString, LPCWSTR, int, int> byName;
  byName[L"Lime"] = 18;
  EXPECT_TRUE(byName.Lookup(L"Lime", visited));
  EXPECT_EQ(visited, 18);
  EXPECT_FALSE(byName.Lookup(L"lime", visited));
  byName.RemoveAll();
  EXPECT_EQ(byName.GetStartPosition(), nullptr);
}

}  // namespace
