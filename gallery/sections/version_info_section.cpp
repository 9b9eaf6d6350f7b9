// The version reader: the string items of panelkit.dll's and
// panelframe.dll's version resources, as CFileVersionInfo reads them.
#include <panelkit/panelkit.h>

#include <memory>
#include <vector>

#include "section.h"

namespace {

class VersionInfoSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Version information"; }
  // Seven is the number of entries in rows below; a new row needs this raised too, or it falls
  // outside the section.
  CSize Size() const override { return CSize(330, 7 * kLine); }

  void Create(CWnd* parent, const CRect& area, UINT) override {
    CFileVersionInfo panelkit;
    // GetModuleHandleW finds only a module already loaded and adds no reference, so there is
    // nothing to free afterwards.
    panelkit.Open(::GetModuleHandleW(L"panelkit.dll"));
    CFileVersionInfo framework;
    framework.Open(::GetModuleHandleW(L"panelframe.dll"));
    const struct {
      const wchar_t* label;
      CString value;
    } rows[] = {
        {L"OriginalFilename", panelkit.GetOriginalFilename()},
        {L"FileDescription", panelkit.GetFileDescription()},
        {L"FileVersion", panelkit.GetFileVersion()},
        {L"ProductName", panelkit.GetProductName()},
        {L"CompanyName", panelkit.GetCompanyName()},
        {L"Comments", panelkit.GetComments().IsEmpty() ? CString(L"(none)") : panelkit.GetComments()},
        {L"panelframe.dll", framework.GetFileDescription() + L" " + framework.GetFileVersion()},
    };
    // Each row moves down by kLine: the seventh starts at 6 * 17 = 102 and ends at 119, the full
    // height.
    int y = area.top;
    for (const auto& row : rows) {
      AddText(row.label, CRect(area.left, y, area.left + 110, y + kLine), parent);
      AddText(row.value, CRect(area.left + 116, y, area.right, y + kLine), parent);
      y += kLine;
    }
  }

 private:
  static constexpr int kLine = 17;

  // SS_NOPREFIX shows an ampersand in a version string as it is, instead of underlining the next
  // letter.
  void AddText(LPCTSTR text, const CRect& rect, CWnd* parent) {
    m_texts.push_back(std::make_unique<CStatic>());
    m_texts.back()->Create(text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, rect, parent);
  }

  // Held by pointer because a CStatic cannot be copied and must keep its address while its window
  // lives; growing the vector moves only the pointers.
  std::vector<std::unique_ptr<CStatic>> m_texts;
};

}  // namespace

GALLERY_SECTION(VersionInfoSection, 85)
