// Win32 side of the file seam: CreateFileW with shared read access,
// positioned transfers through OVERLAPPED offsets on a synchronous handle, and
// mapped windows as read-only views of one file mapping object per file.
#include <windows.h>

#include "platform/file.h"

namespace terralith::platform {
namespace {

HANDLE AsHandle(intptr_t h) { return reinterpret_cast<HANDLE>(h); }

OVERLAPPED At(int64_t offset) {
  OVERLAPPED ov = {};
  ov.Offset = static_cast<DWORD>(static_cast<uint64_t>(offset) & 0xFFFFFFFFu);
  ov.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(offset) >> 32);
  return ov;
}

// One transfer is limited to a DWORD; larger ones go in pieces.
constexpr size_t kMaxChunk = 1u << 30;

}  // namespace

bool File::RawOpen(const wchar_t* path, Mode mode) {
  DWORD access = GENERIC_READ, share = FILE_SHARE_READ, disposition = OPEN_EXISTING;
  if (mode == Mode::kCreate) {
    // Others may write a file being assembled, and read it (a host or a test
    // may look at its progress).
    access = GENERIC_READ | GENERIC_WRITE;
    share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    disposition = CREATE_ALWAYS;
  } else if (mode == Mode::kUpdate) {
    access = GENERIC_READ | GENERIC_WRITE;
    share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  }
  HANDLE h = CreateFileW(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  handle_ = reinterpret_cast<intptr_t>(h);
  return true;
}

void File::RawClose() {
  if (mapping_ != 0) CloseHandle(AsHandle(mapping_));
  CloseHandle(AsHandle(handle_));
}

bool File::RawSize(uint64_t* size) {
  LARGE_INTEGER li;
  if (!GetFileSizeEx(AsHandle(handle_), &li)) return false;
  *size = static_cast<uint64_t>(li.QuadPart);
  return true;
}

bool File::RawStamp(FileStamp* stamp) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(AsHandle(handle_), &info)) return false;
  stamp->size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  // FILETIME counts 100 ns steps.
  stamp->changedNs = static_cast<int64_t>(
      ((static_cast<uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
       info.ftLastWriteTime.dwLowDateTime) * 100);
  stamp->volume = info.dwVolumeSerialNumber;
  stamp->fileId = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

bool File::RawSync() { return FlushFileBuffers(AsHandle(handle_)) != 0; }

bool File::RawRead(int64_t offset, void* buffer, size_t length) {
  char* out = static_cast<char*>(buffer);
  while (length > 0) {
    DWORD want = static_cast<DWORD>(length < kMaxChunk ? length : kMaxChunk);
    DWORD got = 0;
    OVERLAPPED ov = At(offset);
    if (!ReadFile(AsHandle(handle_), out, want, &got, &ov) || got == 0) return false;
    out += got;
    offset += got;
    length -= got;
  }
  return true;
}

bool File::RawWrite(int64_t offset, const void* buffer, size_t length) {
  const char* in = static_cast<const char*>(buffer);
  while (length > 0) {
    DWORD want = static_cast<DWORD>(length < kMaxChunk ? length : kMaxChunk);
    DWORD put = 0;
    OVERLAPPED ov = At(offset);
    if (!WriteFile(AsHandle(handle_), in, want, &put, &ov) || put == 0) return false;
    in += put;
    offset += put;
    length -= put;
  }
  return true;
}

bool File::RawMap(int64_t offset, size_t length, void** view) {
  if (mapping_ == 0) {
    HANDLE m = CreateFileMappingW(AsHandle(handle_), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (m == nullptr) return false;  // an empty file, for one, cannot be mapped
    mapping_ = reinterpret_cast<intptr_t>(m);
  }
  const uint64_t at = static_cast<uint64_t>(offset);
  void* p = MapViewOfFile(AsHandle(mapping_), FILE_MAP_READ, static_cast<DWORD>(at >> 32),
                          static_cast<DWORD>(at & 0xFFFFFFFFu), length);
  if (p == nullptr) return false;
  *view = p;
  return true;
}

void File::RawUnmap(void* view, size_t /*length*/) { UnmapViewOfFile(view); }

size_t File::MapGranularity() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwAllocationGranularity > 0 ? info.dwAllocationGranularity : 65536;
}

}  // namespace terralith::platform
