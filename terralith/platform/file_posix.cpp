// POSIX side of the file seam: the wide path becomes UTF-8, reads and writes
// are pread/pwrite so that no shared file position is involved, and mapped
// windows are read-only private mappings.
#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/file.h"
#include "platform/utf8_path.h"

namespace terralith::platform {

bool File::RawOpen(const wchar_t* path, Mode mode) {
  std::string utf8;
  if (!WidePathToUtf8(path, &utf8)) return false;
  int flags = mode == Mode::kRead ? O_RDONLY : mode == Mode::kCreate ? (O_RDWR | O_CREAT | O_TRUNC) : O_RDWR;
  int fd;
  do {
    fd = ::open(utf8.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  struct stat st;
  // Opening a directory with O_RDONLY succeeds, so it is turned away here. The descriptor is
  // closed first because handle_ does not hold it yet and nothing else would release it.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  handle_ = fd;
  return true;
}

void File::RawClose() { ::close(static_cast<int>(handle_)); }

bool File::RawSize(uint64_t* size) {
  struct stat st;
  if (fstat(static_cast<int>(handle_), &st) != 0) return false;
  *size = static_cast<uint64_t>(st.st_size);
  return true;
}

bool File::RawStamp(FileStamp* stamp) {
  struct stat st;
  if (fstat(static_cast<int>(handle_), &st) != 0) return false;
  stamp->size = static_cast<uint64_t>(st.st_size);
  // The seconds are widened to 64 bits before scaling, so that the product does not overflow where
  // time_t is 32 bits. For example, 2 s and 5 ns give 2000000005.
  stamp->changedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp->volume = static_cast<uint64_t>(st.st_dev);
  stamp->fileId = static_cast<uint64_t>(st.st_ino);
  return true;
}

bool File::RawSync() {
  int r;
  do {
    r = ::fsync(static_cast<int>(handle_));
  } while (r != 0 && errno == EINTR);
  return r == 0;
}

bool File::RawRead(int64_t offset, void* buffer, size_t length) {
  char* out = static_cast<char*>(buffer);
  while (length > 0) {
    ssize_t n = ::pread(static_cast<int>(handle_), out, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the end of the file. Asked for 100 bytes with 60 left, the loop takes 60, gets 0
    // on the next turn and fails, with those 60 already in the buffer.
    if (n <= 0) return false;
    out += n;
    offset += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

// A failure part way leaves the bytes of earlier turns in the file; nothing is rolled back.
bool File::RawWrite(int64_t offset, const void* buffer, size_t length) {
  const char* in = static_cast<const char*>(buffer);
  while (length > 0) {
    ssize_t n = ::pwrite(static_cast<int>(handle_), in, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    in += n;
    offset += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

// mmap refuses a length of zero and an offset that is not a multiple of the page size, so callers
// align offset to MapGranularity first. The view stays valid after RawClose, until RawUnmap.
bool File::RawMap(int64_t offset, size_t length, void** view) {
  void* p = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, static_cast<int>(handle_),
                   static_cast<off_t>(offset));
  if (p == MAP_FAILED) return false;
  *view = p;
  return true;
}

void File::RawUnmap(void* view, size_t length) { ::munmap(view, length); }

size_t File::MapGranularity() {
  long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? static_cast<size_t>(page) : 4096;
}

}  // namespace terralith::platform
