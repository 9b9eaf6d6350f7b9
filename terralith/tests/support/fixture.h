#ifndef TERRALITH_TESTS_SUPPORT_FIXTURE_H
#define TERRALITH_TESTS_SUPPORT_FIXTURE_H

// Helpers for building test files byte by byte and for naming temporary files.

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace terralith::testing {

// A growable byte image of a file. Values are stored little-endian at the
// current end (Put...) or at a given offset (Set...), growing the image with
// zero bytes as needed.
class Bytes {
 public:
  size_t size() const { return data_.size(); }
  const std::vector<uint8_t>& data() const { return data_; }
  std::vector<uint8_t>& data() { return data_; }

  template <typename T>
  Bytes& Put(const T& value) {
    return SetRaw(data_.size(), &value, sizeof(T));
  }
  Bytes& PutRaw(const void* p, size_t n) { return SetRaw(data_.size(), p, n); }
  Bytes& PutZeros(size_t n) {
    data_.resize(data_.size() + n, 0);
    return *this;
  }
  Bytes& PutText(const char* text) { return PutRaw(text, strlen(text)); }

  template <typename T>
  Bytes& Set(size_t offset, const T& value) {
    return SetRaw(offset, &value, sizeof(T));
  }
  Bytes& SetRaw(size_t offset, const void* p, size_t n) {
    if (data_.size() < offset + n) data_.resize(offset + n, 0);
    if (n != 0) memcpy(data_.data() + offset, p, n);
    return *this;
  }
  Bytes& PadTo(size_t n) {
    if (data_.size() < n) data_.resize(n, 0);
    return *this;
  }

  template <typename T>
  T Get(size_t offset) const {
    T value;
    memcpy(&value, data_.data() + offset, sizeof(T));
    return value;
  }

 private:
  std::vector<uint8_t> data_;
};

// A file in the temporary folder, removed when the object goes away.
class TempFile {
 public:
  explicit TempFile(const std::string& tag);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const wchar_t* path() const { return wide_.c_str(); }
  const std::string& narrowPath() const { return narrow_; }

  void Write(const Bytes& bytes) const { Write(bytes.data()); }
  void Write(const std::vector<uint8_t>& bytes) const;
  std::vector<uint8_t> Read() const;

 private:
  std::string narrow_;
  std::wstring wide_;
};


}  // namespace terralith::testing

#endif
