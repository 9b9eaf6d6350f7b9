#include "staging.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace terralith_cli {

namespace fs = std::filesystem;

Staging::Staging(const std::string& destination)
    : destination_(destination), target_(destination), path_(destination) {
  std::error_code error;
  existed_ = fs::exists(fs::symlink_status(destination, error));
  if (fs::is_symlink(fs::symlink_status(destination, error))) {
    fs::path linked = fs::canonical(destination, error);
    if (!error) target_ = linked.string();
  }
  const fs::file_status status = fs::status(target_, error);
  if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) return;
  const fs::path target = fs::absolute(target_, error);
  fs::create_directories(target.parent_path(), error);
  std::string pattern = (target.parent_path() / ".terralith-XXXXXX").string();
  if (error || mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  path_ = (fs::path(folder_) / target.filename()).string();
}

namespace {

void ReplaceAll(std::string* text, const std::string& what, const std::string& with) {
  for (size_t at = text->find(what); at != std::string::npos; at = text->find(what, at + with.size()))
    text->replace(at, what.size(), with);
}

}  // namespace

std::string Staging::InDestinationTerms(std::string message) const {
  if (folder_.empty()) return message;
  ReplaceAll(&message, path_, destination_);
  // Files of the writer's own beside the staged one: named in the folder
  // the destination lies in.
  ReplaceAll(&message, folder_ + "/", (fs::path(destination_).parent_path() / "").string());
  return message;
}

Staging::~Staging() {
  std::error_code error;
  if (!folder_.empty()) {
    fs::remove_all(folder_, error);
  } else if (!published_ && !existed_) {
    fs::remove_all(path_, error);
  }
}

bool Staging::Publish(std::string* reason) {
  published_ = true;
  if (folder_.empty()) return true;
  const fs::path parent = fs::absolute(target_).parent_path();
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
