// The operating system's file table on Windows: CreateFileW with shared read
// access, positioned transfers through OVERLAPPED offsets on a synchronous
// handle, and mapped runs as read-only views of one file mapping object per
// file. Every refusal of the system is recorded with its reason.
#include <stdio.h>
#include <windows.h>

#include <new>
#include <string>

#include "platform/last_error.h"
#include "platform/os_file_access.h"
#include "platform/utf8_path.h"

namespace terralith::platform {
namespace {

struct OsFile {
  HANDLE handle;
  HANDLE mapping;    // made on the first map; null: none
  std::string path;  // for the messages
};

OsFile* Of(void* file) { return static_cast<OsFile*>(file); }

OVERLAPPED At(int64_t offset) {
  OVERLAPPED ov = {};
  ov.Offset = static_cast<DWORD>(static_cast<uint64_t>(offset) & 0xFFFFFFFFu);
  ov.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(offset) >> 32);
  return ov;
}

// One transfer is limited to a DWORD; larger ones go in pieces.
constexpr size_t kMaxChunk = 1u << 30;

void RecordRefusal(const char* verb, const std::string& path, DWORD code) {
  char what[600];
  snprintf(what, sizeof what, "%s '%s'", verb, path.c_str());
  RecordSystemErrorCode(what, static_cast<int>(code));
}

void* Open(void*, const char* path, int mode) {
  DWORD access = GENERIC_READ, share = FILE_SHARE_READ, disposition = OPEN_EXISTING;
  const bool creates = mode == TERRALITH_OPEN_CREATE || mode == TERRALITH_OPEN_CREATE_NEW;
  if (creates) {
    // Others may write a file being assembled, and read it (a host or a test
    // may look at its progress).
    access = GENERIC_READ | GENERIC_WRITE;
    share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    disposition = mode == TERRALITH_OPEN_CREATE ? CREATE_ALWAYS : CREATE_NEW;
  } else if (mode == TERRALITH_OPEN_UPDATE) {
    access = GENERIC_READ | GENERIC_WRITE;
    share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  }
  const char* verb = creates ? "cannot create" : "cannot open";
  std::wstring wide;
  if (!Utf8PathToWide(path, &wide)) {
    RecordRefusal(verb, path, ERROR_INVALID_NAME);
    return nullptr;
  }
  HANDLE h = CreateFileW(wide.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    RecordRefusal(verb, path, GetLastError());
    return nullptr;
  }
  OsFile* file = new (std::nothrow) OsFile;
  if (file == nullptr) {
    CloseHandle(h);
    RecordError(MapGis::ErrorCategory::kMemory, "no memory to open '%s'", path);
    return nullptr;
  }
  file->handle = h;
  file->mapping = nullptr;
  try {
    file->path = path;
  } catch (...) {
    // The path serves the messages only.
  }
  return file;
}

void Close(void* file) {
  if (Of(file)->mapping != nullptr) CloseHandle(Of(file)->mapping);
  CloseHandle(Of(file)->handle);
  delete Of(file);
}

int Size(void* file, uint64_t* size) {
  LARGE_INTEGER li;
  if (!GetFileSizeEx(Of(file)->handle, &li)) {
    RecordRefusal("cannot learn the size of", Of(file)->path, GetLastError());
    return 0;
  }
  *size = static_cast<uint64_t>(li.QuadPart);
  return 1;
}

int Stamp(void* file, terralith_file_stamp* stamp) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(Of(file)->handle, &info)) {
    RecordRefusal("cannot look at", Of(file)->path, GetLastError());
    return 0;
  }
  stamp->size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  // FILETIME counts 100 ns steps.
  stamp->changed_ns = static_cast<int64_t>(
      ((static_cast<uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime) *
      100);
  stamp->volume = info.dwVolumeSerialNumber;
  stamp->file_id = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return 1;
}

int Sync(void* file) {
  if (FlushFileBuffers(Of(file)->handle)) return 1;
  RecordRefusal("cannot write to disk", Of(file)->path, GetLastError());
  return 0;
}

int Read(void* file, int64_t offset, void* buffer, size_t length) {
  char* out = static_cast<char*>(buffer);
  while (length > 0) {
    DWORD want = static_cast<DWORD>(length < kMaxChunk ? length : kMaxChunk);
    DWORD got = 0;
    OVERLAPPED ov = At(offset);
    if (!ReadFile(Of(file)->handle, out, want, &got, &ov)) {
      const DWORD code = GetLastError();
      if (code != ERROR_HANDLE_EOF) {
        RecordRefusal("cannot read", Of(file)->path, code);
        return 0;
      }
      got = 0;
    }
    if (got == 0) {
      RecordError(MapGis::ErrorCategory::kDamagedFile, "'%s' ends before byte %lld", Of(file)->path.c_str(),
                  static_cast<long long>(offset + static_cast<int64_t>(length)));
      return 0;
    }
    out += got;
    offset += got;
    length -= got;
  }
  return 1;
}

int Write(void* file, int64_t offset, const void* buffer, size_t length) {
  const char* in = static_cast<const char*>(buffer);
  while (length > 0) {
    DWORD want = static_cast<DWORD>(length < kMaxChunk ? length : kMaxChunk);
    DWORD put = 0;
    OVERLAPPED ov = At(offset);
    if (!WriteFile(Of(file)->handle, in, want, &put, &ov) || put == 0) {
      const DWORD code = put == 0 && GetLastError() == ERROR_SUCCESS ? ERROR_DISK_FULL : GetLastError();
      RecordRefusal("cannot write", Of(file)->path, code);
      return 0;
    }
    in += put;
    offset += put;
    length -= put;
  }
  return 1;
}

int Map(void* file, int64_t offset, size_t length, terralith_file_view* view) {
  OsFile* f = Of(file);
  if (length == 0) return TERRALITH_MAP_UNAVAILABLE;
  if (f->mapping == nullptr) {
    // An empty file, for one, cannot be mapped: it is read instead.
    f->mapping = CreateFileMappingW(f->handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (f->mapping == nullptr) return TERRALITH_MAP_UNAVAILABLE;
  }
  static const DWORD granularity = [] {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwAllocationGranularity > 0 ? info.dwAllocationGranularity : 65536;
  }();
  const uint64_t start = static_cast<uint64_t>(offset) - static_cast<uint64_t>(offset) % granularity;
  const size_t lead = static_cast<size_t>(static_cast<uint64_t>(offset) - start);
  if (length > SIZE_MAX - lead) return TERRALITH_MAP_UNAVAILABLE;
  void* p = MapViewOfFile(f->mapping, FILE_MAP_READ, static_cast<DWORD>(start >> 32),
                          static_cast<DWORD>(start & 0xFFFFFFFFu), lead + length);
  if (p == nullptr) return TERRALITH_MAP_UNAVAILABLE;
  view->base = p;
  view->bytes = lead + length;
  view->data = static_cast<const unsigned char*>(p) + lead;
  return TERRALITH_MAP_DONE;
}

void Unmap(void*, const terralith_file_view* view) { UnmapViewOfFile(view->base); }

int Replace(void*, const char* from, const char* to) {
  std::wstring wideFrom, wideTo;
  if (!Utf8PathToWide(from, &wideFrom) || !Utf8PathToWide(to, &wideTo)) {
    RecordRefusal("cannot replace", to, ERROR_INVALID_NAME);
    return 0;
  }
  // Written through: the call returns once the rename is on the disk.
  if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 1;
  const DWORD error = GetLastError();
  // A reader holds the target (the library's readers share reading only):
  // say so, since the system's own words speak of access in general.
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) {
    char what[600];
    snprintf(what, sizeof what, "cannot replace '%s' (is it open in another program?)", to);
    RecordSystemErrorCode(what, static_cast<int>(error));
  } else {
    RecordRefusal("cannot replace", to, error);
  }
  return 0;
}

int Remove(void*, const char* path) {
  std::wstring wide;
  if (!Utf8PathToWide(path, &wide)) {
    RecordRefusal("cannot remove", path, ERROR_INVALID_NAME);
    return 0;
  }
  if (DeleteFileW(wide.c_str())) return 1;
  RecordRefusal("cannot remove", path, GetLastError());
  return 0;
}

const terralith_file_access kOsAccess = {
    TERRALITH_FILE_ACCESS_VERSION, 0, nullptr, Open, Read, Write, Size, Close, Stamp, Sync, Map, Unmap,
    Replace, Remove,
};

}  // namespace

const terralith_file_access* OsAccess() { return &kOsAccess; }

}  // namespace terralith::platform
