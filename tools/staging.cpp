#include "staging.h"

#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <vector>

namespace terralith_cli {

namespace fs = std::filesystem;

Staging::Staging(const std::string& destination) : destination_(destination) {
  fs::path target = fs::absolute(destination);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  std::string pattern = (target.parent_path() / ".terralith-XXXXXX").string();
  if (error || mkdtemp(pattern.data()) == nullptr) {
    error_ = "the folder " + target.parent_path().string() + " cannot take files: " +
             (error ? error.message() : std::string(strerror(errno)));
    return;
  }
  folder_ = pattern;
  path_ = (fs::path(folder_) / target.filename()).string();
}

Staging::~Staging() {
  std::error_code error;
  if (!folder_.empty()) fs::remove_all(folder_, error);
}

bool Staging::ok(std::string* reason) const {
  if (!error_.empty()) *reason = error_;
  return error_.empty();
}

bool Staging::Publish(std::string* reason) {
  const fs::path parent = fs::absolute(destination_).parent_path();
  std::error_code error;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder_, error), end; it != end && !error; it.increment(error)) {
    if (!it->is_directory()) files.push_back(it->path());
  }
  for (const fs::path& file : files) {
    fs::path target = parent / fs::relative(file, folder_, error);
    fs::create_directories(target.parent_path(), error);
    fs::rename(file, target, error);
    if (error) {
      *reason = target.string() + " cannot be put in place: " + error.message();
      return false;
    }
  }
  return true;
}

}  // namespace terralith_cli
