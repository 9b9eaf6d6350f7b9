// What the fuzz targets share: a scratch file per process that holds the
// input (the library reads files, not memory buffers), and a cursor that takes
// fuzz-chosen values from the input bytes.
#ifndef TERRALITH_FUZZ_FUZZ_SUPPORT_H
#define TERRALITH_FUZZ_FUZZ_SUPPORT_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

namespace fuzz {

// A file of this process in /dev/shm (or /tmp), named after the target.
class ScratchFile {
 public:
  explicit ScratchFile(const char* tag);
  ~ScratchFile();  // removes the file
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const wchar_t* path() const { return wide_.c_str(); }
  const std::string& narrowPath() const { return narrow_; }
  // Replaces the file's contents; false when it cannot be written.
  bool Write(const uint8_t* data, size_t size) const;
  // Copies the file to another scratch file.
  bool CopyTo(const ScratchFile& other) const;

 private:
  std::string narrow_;
  std::wstring wide_;
};

// Takes values from the front of the input; once it is used up, every value
// is zero, so that a short input still runs to the end.
class Choices {
 public:
  Choices(const uint8_t* data, size_t size) : data_(data), left_(size) {}
  bool empty() const { return left_ == 0; }

  template <typename T>
  T Take() {
    T value{};
    const size_t n = left_ < sizeof value ? left_ : sizeof value;
    if (n != 0) memcpy(&value, data_, n);
    data_ += n;
    left_ -= n;
    return value;
  }
  // A byte taken as a yes or no (a bool is read through no other byte value).
  bool Flip() { return (Take<uint8_t>() & 1) != 0; }
  // A value in lo ... hi (inclusive).
  int Between(int lo, int hi) {
    const uint32_t span = static_cast<uint32_t>(hi - lo) + 1;
    return lo + static_cast<int>(Take<uint16_t>() % span);
  }
  // Up to max bytes, which may hold zero bytes and end anywhere.
  std::string Text(size_t max) {
    const size_t n = static_cast<size_t>(Between(0, static_cast<int>(max)));
    std::string text;
    for (size_t i = 0; i < n && !empty(); ++i) text.push_back(Take<char>());
    return text;
  }
  // A wide text from the same bytes, as a host might pass one.
  std::wstring WideText(size_t max) {
    const size_t n = static_cast<size_t>(Between(0, static_cast<int>(max)));
    std::wstring text;
    for (size_t i = 0; i < n && !empty(); ++i) text.push_back(static_cast<wchar_t>(Take<uint16_t>()));
    return text;
  }

 private:
  const uint8_t* data_;
  size_t left_;
};

// Reads every byte of a text the library handed out, so that a missing
// terminator shows up under AddressSanitizer.
void TouchText(const char* text);
// Reads n bytes the library handed out.
void TouchBytes(const void* bytes, size_t n);

}  // namespace fuzz

#endif
