/*
 * Gives fuzz input a file on disk and reads through memory the library hands out. The path is
 * fixed at construction; Write replaces the contents, CopyTo loads the whole file and hands it to
 * the other object's Write, and the destructor removes the file.
 */
#include "fuzz_support.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

ScratchFile::ScratchFile(const char* tag) {
  struct stat st;
  const char* folder = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
  // The process ID keeps parallel runs apart, and the tag keeps files within one process apart.
  narrow_ = std::string(folder) + "/terralith-fuzz-" + tag + "-" + std::to_string(getpid()) + ".bin";
  wide_.assign(narrow_.begin(), narrow_.end());
}

ScratchFile::~ScratchFile() { unlink(narrow_.c_str()); }

bool ScratchFile::Write(const uint8_t* data, size_t size) const {
  FILE* f = fopen(narrow_.c_str(), "wb");
  if (f == nullptr) return false;
  const bool written = fwrite(data, 1, size, f) == size;
  // fclose comes first so that the file is closed even after a short write; its own failure counts
  // too, since buffered bytes may be written only then.
  return fclose(f) == 0 && written;
}

bool ScratchFile::CopyTo(const ScratchFile& other) const {
  FILE* f = fopen(narrow_.c_str(), "rb");
  if (f == nullptr) return false;
  std::string bytes;
  char chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
  fclose(f);
  return other.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void TouchText(const char* text) {
  if (text == nullptr) return;
  volatile size_t length = strlen(text);
  (void)length;
}

void TouchBytes(const void* bytes, size_t n) {
  if (bytes == nullptr) return;
  const volatile unsigned char* p = static_cast<const unsigned char*>(bytes);
  unsigned char sum = 0;
  for (size_t i = 0; i < n; ++i) sum = static_cast<unsigned char>(sum + p[i]);
  (void)sum;
}

}  // namespace fuzz
