// The operating system's file table on POSIX: pread/pwrite so that no shared
// file position is involved, fstat for size and stamp, fsync, and read-only
// private mappings. Every refusal of the system is recorded with its reason.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <string>

#include "platform/last_error.h"
#include "platform/os_file_access.h"

namespace terralith::platform {
namespace {

struct OsFile {
  int fd;
  std::string path;  // for the messages
};

OsFile* Of(void* file) { return static_cast<OsFile*>(file); }

// "<verb> '<path>'" followed by the system's reason for code.
void RecordRefusal(const char* verb, const std::string& path, int code) {
  char what[600];
  snprintf(what, sizeof what, "%s '%s'", verb, path.c_str());
  RecordSystemErrorCode(what, code);
}

// The same for errno.
void RecordRefusal(const char* verb, const std::string& path) { RecordRefusal(verb, path, errno); }

void* Open(void*, const char* path, int mode) {
  const int flags = mode == TERRALITH_OPEN_READ         ? O_RDONLY
                    : mode == TERRALITH_OPEN_CREATE     ? (O_RDWR | O_CREAT | O_TRUNC)
                    : mode == TERRALITH_OPEN_CREATE_NEW ? (O_RDWR | O_CREAT | O_EXCL)
                                                        : O_RDWR;
  const bool creates = mode == TERRALITH_OPEN_CREATE || mode == TERRALITH_OPEN_CREATE_NEW;
  const char* verb = creates ? "cannot create" : "cannot open";
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    RecordRefusal(verb, path);
    return nullptr;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    RecordRefusal(verb, path);
    ::close(fd);
    return nullptr;
  }
  if (S_ISDIR(st.st_mode)) {
    RecordRefusal(verb, path, EISDIR);
    ::close(fd);
    return nullptr;
  }
  OsFile* file = new (std::nothrow) OsFile;
  if (file == nullptr) {
    ::close(fd);
    RecordError(MapGis::ErrorCategory::kMemory, "no memory to open '%s'", path);
    return nullptr;
  }
  file->fd = fd;
  try {
    file->path = path;
  } catch (...) {
    // The path serves the messages only.
  }
  return file;
}

void Close(void* file) {
  ::close(Of(file)->fd);
  delete Of(file);
}

int Size(void* file, uint64_t* size) {
  struct stat st;
  if (fstat(Of(file)->fd, &st) != 0) {
    RecordRefusal("cannot learn the size of", Of(file)->path);
    return 0;
  }
  *size = static_cast<uint64_t>(st.st_size);
  return 1;
}

int Stamp(void* file, terralith_file_stamp* stamp) {
  struct stat st;
  if (fstat(Of(file)->fd, &st) != 0) {
    RecordRefusal("cannot look at", Of(file)->path);
    return 0;
  }
  stamp->size = static_cast<uint64_t>(st.st_size);
  stamp->changed_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp->volume = static_cast<uint64_t>(st.st_dev);
  stamp->file_id = static_cast<uint64_t>(st.st_ino);
  return 1;
}

int Sync(void* file) {
  int r;
  do {
    r = ::fsync(Of(file)->fd);
  } while (r != 0 && errno == EINTR);
  if (r != 0) RecordRefusal("cannot write to disk", Of(file)->path);
  return r == 0;
}

int Read(void* file, int64_t offset, void* buffer, size_t length) {
  char* out = static_cast<char*>(buffer);
  while (length > 0) {
    ssize_t n = ::pread(Of(file)->fd, out, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      RecordRefusal("cannot read", Of(file)->path);
      return 0;
    }
    if (n == 0) {
      RecordError(MapGis::ErrorCategory::kDamagedFile, "'%s' ends before byte %lld", Of(file)->path.c_str(),
                  static_cast<long long>(offset + static_cast<int64_t>(length)));
      return 0;
    }
    out += n;
    offset += n;
    length -= static_cast<size_t>(n);
  }
  return 1;
}

int Write(void* file, int64_t offset, const void* buffer, size_t length) {
  const char* in = static_cast<const char*>(buffer);
  while (length > 0) {
    ssize_t n = ::pwrite(Of(file)->fd, in, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;  // nothing taken and no reason given: the device is full
      RecordRefusal("cannot write", Of(file)->path);
      return 0;
    }
    in += n;
    offset += n;
    length -= static_cast<size_t>(n);
  }
  return 1;
}

int Map(void* file, int64_t offset, size_t length, terralith_file_view* view) {
  static const long page = sysconf(_SC_PAGESIZE);
  const int64_t granularity = page > 0 ? page : 4096;
  const int64_t start = offset - offset % granularity;
  const size_t lead = static_cast<size_t>(offset - start);
  if (length == 0 || length > SIZE_MAX - lead) return TERRALITH_MAP_UNAVAILABLE;
  void* p = ::mmap(nullptr, lead + length, PROT_READ, MAP_PRIVATE, Of(file)->fd, static_cast<off_t>(start));
  if (p == MAP_FAILED) return TERRALITH_MAP_UNAVAILABLE;  // read instead: no record
  view->base = p;
  view->bytes = lead + length;
  view->data = static_cast<const unsigned char*>(p) + lead;
  return TERRALITH_MAP_DONE;
}

void Unmap(void*, const terralith_file_view* view) { ::munmap(view->base, view->bytes); }

// The folder holding path, as the system calls take it: "." for a bare name.
std::string ParentFolder(const char* path) {
  const char* slash = strrchr(path, '/');
  if (slash == nullptr) return ".";
  return slash == path ? std::string("/") : std::string(path, static_cast<size_t>(slash - path));
}

// Puts the folder on stable storage, so that a rename into it survives a
// power loss. Some file systems cannot sync a folder (EINVAL): their renames
// are as durable as they get.
bool SyncFolder(const std::string& folder) {
  int fd;
  do {
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  const bool synced = r == 0 || errno == EINVAL;
  const int code = errno;
  ::close(fd);
  errno = code;
  return synced;
}

int Replace(void*, const char* from, const char* to) {
  if (::rename(from, to) != 0) {
    RecordRefusal("cannot replace", to);
    return 0;
  }
  try {
    if (SyncFolder(ParentFolder(to))) return 1;
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
  }
  RecordRefusal("cannot write to disk the folder of", to);
  return 0;
}

int Remove(void*, const char* path) {
  if (::unlink(path) == 0) return 1;
  RecordRefusal("cannot remove", path);
  return 0;
}

const terralith_file_access kOsAccess = {
    TERRALITH_FILE_ACCESS_VERSION, 0, nullptr, Open, Read, Write, Size, Close, Stamp, Sync, Map, Unmap,
    Replace, Remove,
};

}  // namespace

const terralith_file_access* OsAccess() { return &kOsAccess; }

}  // namespace terralith::platform
