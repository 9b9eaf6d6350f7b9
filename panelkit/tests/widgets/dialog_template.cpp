// Extended dialog templates read back field by field.
#include "dialog_template.h"

namespace panelkit::testing {

namespace {

// Walks the packed bytes of an extended dialog template and copies out its fields. Reader holds a
// cursor that moves past what it reads, and ReadDialogTemplate calls it in the order in which the
// resource stores the fields. Even an unwanted field must therefore be read, or everything after
// it would be taken from the wrong place.
class Reader {
 public:
  explicit Reader(const BYTE* at) : m_at(at), m_start(at) {}
  WORD Word() { return Take<WORD>(); }
  DWORD Dword() { return Take<DWORD>(); }
  short Short() { return Take<short>(); }
  BYTE Byte() { return Take<BYTE>(); }
  std::wstring String() {
    std::wstring s;
    for (WORD c = Word(); c != 0; c = Word()) s += static_cast<wchar_t>(c);
    return s;
  }
  // A name or an ordinal: 0xFFFF then the number, else a string.
  std::wstring NameOrOrdinal() {
    // Only peeks: if this is not the ordinal mark, it is already the string's first character, or
    // its terminator when empty, and String must read it again.
    const WORD first = Take<WORD>(false);
    if (first == 0xFFFF) {
      Word();
      return OrdinalName(Word());
    }
    return String();
  }
  // Alignment is counted from the template's start, not from the memory address: offset 30 moves
  // to 32, and 32 stays.
  void AlignToDword() {
    while ((m_at - m_start) % 4 != 0) ++m_at;
  }
  void Skip(size_t bytes) { m_at += bytes; }

 private:
  template <class T>
  T Take(bool advance = true) {
    T value;
    // Copied rather than dereferenced, because a DWORD here need not lie on a DWORD boundary.
    memcpy(&value, m_at, sizeof value);
    if (advance) m_at += sizeof value;
    return value;
  }
  static std::wstring OrdinalName(WORD ordinal) {
    switch (ordinal) {
      case 0x0080: return L"Button";
      case 0x0081: return L"Edit";
      case 0x0082: return L"Static";
      case 0x0083: return L"ListBox";
      case 0x0084: return L"ScrollBar";
      case 0x0085: return L"ComboBox";
      default: return L"#" + std::to_wstring(ordinal);
    }
  }

  const BYTE* m_at;
  const BYTE* m_start;
};

}  // namespace

// Nothing is written to result before the header check passes. Items are appended, so pass a fresh
// DialogTemplate for each call.
bool ReadDialogTemplate(HMODULE module, int id, LANGID language, DialogTemplate* result) {
  HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */, MAKEINTRESOURCEW(id), language);
  if (found == nullptr) return false;
  const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  if (data == nullptr) return false;
  Reader r(data);
  if (r.Word() != 1 || r.Word() != 0xFFFF) return false;  // version 1, signature: extended
  result->extended = true;
  r.Dword();  // help ID
  r.Dword();  // extended style
  result->style = r.Dword();
  const WORD count = r.Word();
  r.Short();
  r.Short();
  result->cx = r.Short();
  result->cy = r.Short();
  r.NameOrOrdinal();  // menu
  r.NameOrOrdinal();  // class
  result->caption = r.String();
  if (result->style & (DS_SETFONT | DS_SHELLFONT)) {
    result->pointSize = r.Word();
    r.Word();  // weight
    r.Byte();  // italic
    r.Byte();  // character set
    result->typeface = r.String();
  }
  for (WORD i = 0; i < count; ++i) {
    // Strings and creation data can end at other offsets, so the padding before each item is
    // skipped first.
    r.AlignToDword();
    TemplateItem item;
    r.Dword();  // help ID
    item.exStyle = r.Dword();
    item.style = r.Dword();
    item.x = r.Short();
    item.y = r.Short();
    item.cx = r.Short();
    item.cy = r.Short();
    item.id = static_cast<int>(r.Dword());
    item.className = r.NameOrOrdinal();
    item.text = r.NameOrOrdinal();
    // The inner read steps over the byte count itself before Skip adds it: a count of 6 moves the
    // cursor 8 bytes.
    r.Skip(r.Word());  // creation data
    result->items.push_back(item);
  }
  return true;
}

}  // namespace panelkit::testing
