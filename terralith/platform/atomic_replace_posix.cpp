// POSIX side of the atomic replace: lstat and realpath to find the file a
// target stands for, chmod to carry its permission bits over, and kill(pid, 0)
// to tell a leftover of a crashed process from the file of a running one.
#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/atomic_replace.h"
#include "platform/last_error.h"
#include "platform/utf8_path.h"

namespace terralith::platform {
namespace {

bool Utf8(const std::wstring& path, std::string* out) {
  if (WidePathToUtf8(path.c_str(), out)) return true;
  RecordError(MapGis::ErrorCategory::kCaller, "the path is not one the file system can name");
  return false;
}

// The folder as the system calls take it: "." for a bare name.
std::string FolderForCalls(const std::wstring& target) {
  std::string folder;
  if (!WidePathToUtf8(FolderOf(target).c_str(), &folder) || folder.empty()) return ".";
  return folder;
}

bool ProcessRuns(unsigned long pid) {
  // No process has a number beyond pid_t (kill would take it for a group).
  if (pid == 0 || pid > static_cast<unsigned long>(INT_MAX)) return false;
  if (static_cast<pid_t>(pid) == getpid()) return true;
  // EPERM: it runs, under another user.
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The file a symbolic link leads to, as the system names it; false for a
// dangling link or a loop.
bool LinkedFile(const std::string& link, std::string* resolved) {
  char* real = realpath(link.c_str(), nullptr);
  if (real == nullptr) return false;
  *resolved = real;
  free(real);
  return true;
}

}  // namespace

unsigned long ThisProcessId() { return static_cast<unsigned long>(getpid()); }

bool LastErrorIsFileExists() { return MapGis::LastErrorSystemCode() == EEXIST; }

ReplaceWay PlanReplacement(const std::wstring& target, std::wstring* replaced) {
  if (NameOf(target).empty()) {  // a folder's path, which names no file
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), ENOENT);
    return ReplaceWay::kRefused;
  }
  std::string path;
  if (!Utf8(target, &path)) return ReplaceWay::kRefused;
  *replaced = target;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    // Nothing there, or a path only a host's file table knows: a new file,
    // whose folder is checked by creating the new file beside it.
    if (errno == ENOENT || errno == ENOTDIR) return ReplaceWay::kReplace;
    RecordSystemError(DescribePath("cannot look at", target).c_str());
    return ReplaceWay::kRefused;
  }
  if (S_ISLNK(st.st_mode)) {
    // The link stays; the file it leads to is the one replaced. A link that
    // leads nowhere is written through, as a plain create would.
    std::string resolved;
    if (!LinkedFile(path, &resolved) || stat(resolved.c_str(), &st) != 0) return ReplaceWay::kInPlace;
    if (S_ISREG(st.st_mode)) {
      std::wstring wide;
      if (!Utf8PathToWide(resolved.c_str(), &wide)) return ReplaceWay::kInPlace;
      *replaced = wide;
      path = resolved;
    }
  }
  if (S_ISDIR(st.st_mode)) {
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), EISDIR);
    return ReplaceWay::kRefused;
  }
  // A device or a pipe is written into: a rename would put a regular file in
  // the place of the device node.
  if (!S_ISREG(st.st_mode)) return ReplaceWay::kInPlace;
  if (access(path.c_str(), W_OK) != 0) {
    RecordSystemError(DescribePath("cannot replace", target).c_str());
    return ReplaceWay::kRefused;
  }
  return ReplaceWay::kReplace;
}

void RemoveLeftoverReplacements(const std::wstring& target) {
  const std::string folder = FolderForCalls(target);
  const std::wstring name = NameOf(target);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const struct dirent* entry = readdir(dir)) {
    std::wstring entryName;
    unsigned long pid = 0;
    if (!Utf8PathToWide(entry->d_name, &entryName) || !IsReplacementName(entryName, name, &pid)) continue;
    if (ProcessRuns(pid)) continue;
    unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

void CopyPermissions(const std::wstring& target, const std::wstring& replacement) {
  std::string from, to;
  struct stat st;
  if (!WidePathToUtf8(target.c_str(), &from) || !WidePathToUtf8(replacement.c_str(), &to) ||
      stat(from.c_str(), &st) != 0) {
    return;
  }
  chmod(to.c_str(), st.st_mode & 07777);
}

}  // namespace terralith::platform
