// POSIX side of the atomic replace: open with O_EXCL for the new file,
// rename(2) over the target, fsync of the folder, and kill(pid, 0) to tell a
// leftover of a crashed process from the file of a running one.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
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

}  // namespace

bool CheckReplaceable(const std::wstring& target) {
  if (NameOf(target).empty()) {  // a folder's path, which names no file
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), ENOENT);
    return false;
  }
  std::string path;
  if (!Utf8(target, &path)) return false;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;  // a new file; its folder is checked by creating beside it
    RecordSystemError(DescribePath("cannot look at", target).c_str());
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), EISDIR);
    return false;
  }
  if (access(path.c_str(), W_OK) != 0) {
    RecordSystemError(DescribePath("cannot replace", target).c_str());
    return false;
  }
  return true;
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

bool CreateReplacementFile(const std::wstring& target, std::wstring* replacement) {
  const std::string what = DescribePath("cannot create a new file beside", target);
  std::string targetPath;
  if (!Utf8(target, &targetPath)) return false;
  struct stat st;
  const bool exists = stat(targetPath.c_str(), &st) == 0;
  const std::wstring folder = FolderOf(target), name = NameOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring path =
        folder + ReplacementName(name, static_cast<unsigned long>(getpid()), NextReplacementNumber());
    std::string utf8;
    if (!Utf8(path, &utf8)) return false;
    int fd;
    do {
      fd = ::open(utf8.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      RecordSystemError(what.c_str());
      return false;
    }
    // The replaced file keeps the permissions it had; the umask already
    // narrowed those of a file that is new.
    if (exists) fchmod(fd, st.st_mode & 07777);
    ::close(fd);
    *replacement = path;
    return true;
  }
  RecordSystemErrorCode(what.c_str(), EEXIST);
  return false;
}

bool ReplaceFileWith(const std::wstring& replacement, const std::wstring& target) {
  const std::string what = DescribePath("cannot replace", target);
  std::string from, to;
  if (!Utf8(replacement, &from) || !Utf8(target, &to)) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) {
    RecordSystemError(what.c_str());
    return false;
  }
  return true;
}

bool SyncFolderOf(const std::wstring& target) {
  const std::string folder = FolderForCalls(target);
  int fd;
  do {
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  const std::string what = DescribePath("cannot put on stable storage the folder of", target);
  if (fd < 0) {
    RecordSystemError(what.c_str());
    return false;
  }
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  // Some file systems cannot sync a folder (EINVAL): their renames are as
  // durable as they get.
  const bool synced = r == 0 || errno == EINVAL;
  if (!synced) RecordSystemError(what.c_str());
  ::close(fd);
  return synced;
}

bool RemoveFile(const std::wstring& path) {
  std::string utf8;
  return WidePathToUtf8(path.c_str(), &utf8) && ::unlink(utf8.c_str()) == 0;
}

}  // namespace terralith::platform
