// Result texts, code pages and text conversions for C hosts.
#include "c_api/c_api_support.h"
#include "terralith/codepage.h"
#include "terralith/errors.h"
#include "terralith/results.h"

extern "C" {

// Gives C hosts the library's result texts, last-error record and text conversions, each call
// forwarded to one MapGis function. No handle is involved and no argument is tested here, so null
// pointers, lengths and capacities reach the library just as the host passed them. Returned texts
// are the library's own pointers, not copies.
const char* terralith_result_text(int32_t code) { return MapGis::ResultText(code); }
int terralith_last_error_category(void) { return static_cast<int>(MapGis::LastErrorCategory()); }
const char* terralith_last_error_message(void) { return MapGis::LastErrorMessage(); }
int terralith_last_error_system_code(void) { return MapGis::LastErrorSystemCode(); }
void terralith_clear_last_error(void) { MapGis::ClearLastError(); }
void terralith_set_thread_code_page(unsigned codePage) { MapGis::SetThreadCodePage(codePage); }
int terralith_code_page_supported(unsigned codePage) { return MapGis::IsCodePageSupported(codePage); }
int32_t terralith_stored_text_to_utf8(const char* text, int length, unsigned codePage, char* out,
                                      int capacity) {
  return MapGis::StoredTextToUtf8(text, length, codePage, out, capacity);
}
// The mirror of the function above: source and length come first, then the code page, which
// describes the stored side in both directions.
int32_t terralith_utf8_to_stored_text(const char* utf8, int length, unsigned codePage, char* out,
                                      int capacity) {
  return MapGis::Utf8ToStoredText(utf8, length, codePage, out, capacity);
}
// uint16_t and char16_t are both 16-bit units of UTF-16.
int32_t terralith_stored_text_to_utf16(const char* text, int length, unsigned codePage, uint16_t* out,
                                       int capacity) {
  // The cast changes only the pointer type, so the conversion writes straight into the host's
  // buffer.
  return MapGis::StoredTextToUtf16(text, length, codePage, reinterpret_cast<char16_t*>(out), capacity);
}
int32_t terralith_utf16_to_stored_text(const uint16_t* utf16, int length, unsigned codePage, char* out,
                                       int capacity) {
  return MapGis::Utf16ToStoredText(reinterpret_cast<const char16_t*>(utf16), length, codePage, out, capacity);
}

}  // extern "C"
