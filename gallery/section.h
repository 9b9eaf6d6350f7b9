// A section of the gallery: a titled area that holds one or more Panelkit
// controls. Each section lives in a file of its own under sections/, which
// the build picks up by itself, and registers itself there:
//
//   class ColourPickerSection : public GallerySection {
//    public:
//     const wchar_t* Title() const override { return L"Colour picker"; }
//     CSize Size() const override { return CSize(220, 60); }
//     void Create(CWnd* parent, const CRect& area, UINT firstId) override {
//       m_picker.Create(L"", WS_CHILD | WS_VISIBLE, CRect(area.TopLeft(), CSize(100, 24)), parent, firstId);
//     }
//     void PrepareScreenshot() override { /* open its popup, so that the screenshot shows it */ }
//    private:
//     CColourPicker m_picker;
//   };
//   GALLERY_SECTION(ColourPickerSection, 10)   // 10: the place among the sections
#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

class GallerySection {
 public:
  virtual ~GallerySection() = default;
  virtual const wchar_t* Title() const = 0;
  // The room the section's controls need, in pixels.
  virtual CSize Size() const = 0;
  // Creates the controls as children of parent inside area, with control IDs
  // from firstId up (at most 100 of them).
  virtual void Create(CWnd* parent, const CRect& area, UINT firstId) = 0;
  // Runs once the gallery is on screen and before its screenshot is taken.
  virtual void PrepareScreenshot() {}
};

using GallerySectionFactory = std::unique_ptr<GallerySection> (*)();

// Adds a section; called by GALLERY_SECTION before the program starts.
bool RegisterGallerySection(int order, GallerySectionFactory factory);
// A new object of every registered section, in order.
std::vector<std::unique_ptr<GallerySection>> MakeGallerySections();

#define GALLERY_SECTION(SectionClass, order)                                                     \
  namespace {                                                                                    \
  const bool registered##SectionClass = RegisterGallerySection(                                  \
      order, []() -> std::unique_ptr<GallerySection> { return std::make_unique<SectionClass>(); }); \
  }
