/*
 * Names and handles the temporary files of the tests. A path is made of the temp folder, the
 * process id, a running number and the caller's tag, so parallel test processes and several files
 * within one process get different names. The constructor only builds the name; the file exists
 * from the first Write on.
 */
#include "fixture.h"

#include <stdio.h>
#include <stdlib.h>

#include <atomic>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace terralith::testing {
namespace {

std::string TempFolder() {
#if defined(_WIN32)
  char buffer[MAX_PATH + 1];
  DWORD n = GetTempPathA(sizeof buffer, buffer);
  return n > 0 ? std::string(buffer, n) : std::string(".\\");
#else
  const char* dir = getenv("TMPDIR");
  return std::string(dir != nullptr && *dir != 0 ? dir : "/tmp") + "/";
#endif
}

long ProcessId() {
#if defined(_WIN32)
  return static_cast<long>(GetCurrentProcessId());
#else
  return static_cast<long>(getpid());
#endif
}

std::atomic<int> counter{0};

}  // namespace

TempFile::TempFile(const std::string& tag) {
  char name[96];
  snprintf(name, sizeof name, "terralith-%ld-%d-", ProcessId(), counter++);
  narrow_ = TempFolder() + name + tag;
  wide_.assign(narrow_.begin(), narrow_.end());  // temp paths here are ASCII
}

TempFile::~TempFile() { remove(narrow_.c_str()); }

void TempFile::Write(const std::vector<uint8_t>& bytes) const {
  FILE* f = fopen(narrow_.c_str(), "wb");
  // A file that cannot be created ends the test program, whereas Read answers one that cannot be
  // opened with an empty vector.
  if (f == nullptr) abort();
  if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

std::vector<uint8_t> TempFile::Read() const {
  std::vector<uint8_t> out;
  FILE* f = fopen(narrow_.c_str(), "rb");
  if (f == nullptr) return out;
  uint8_t chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  fclose(f);
  return out;
}

}  // namespace terralith::testing
