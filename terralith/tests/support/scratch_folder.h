#ifndef TERRALITH_TESTS_SUPPORT_SCRATCH_FOLDER_H
#define TERRALITH_TESTS_SUPPORT_SCRATCH_FOLDER_H

// A folder of its own for a test that must see every file a call leaves
// behind (the new files of an atomic replace): made empty, removed with
// everything in it at scope end.

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace terralith::testing {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag) {
    static std::atomic<int> counter{0};
#if defined(_WIN32)
    const long pid = static_cast<long>(GetCurrentProcessId());
#else
    const long pid = static_cast<long>(getpid());
#endif
    char name[96];
    snprintf(name, sizeof name, "terralith-%ld-%d-", pid, counter++);
    folder_ = std::filesystem::temp_directory_path() / (name + tag);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The wide path of a file in the folder (ASCII names).
  std::wstring Path(const std::string& name) const { return (folder_ / name).wstring(); }
  std::string NarrowPath(const std::string& name) const { return (folder_ / name).string(); }

  std::vector<uint8_t> Read(const std::string& name) const {
    std::vector<uint8_t> out;
    FILE* f = fopen(NarrowPath(name).c_str(), "rb");
    if (f == nullptr) return out;
    uint8_t chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) out.insert(out.end(), chunk, chunk + n);
    fclose(f);
    return out;
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    FILE* f = fopen(NarrowPath(name).c_str(), "wb");
    if (f == nullptr) abort();
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }

  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace terralith::testing

#endif
