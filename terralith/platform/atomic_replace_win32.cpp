// Win32 side of the atomic replace: CreateFileW with CREATE_NEW for the new
// file, MoveFileExW over the target, and the process table to tell a leftover
// of a crashed process from the file of a running one.
#include <windows.h>

#include <string>

#include "platform/atomic_replace.h"
#include "platform/last_error.h"

namespace terralith::platform {
namespace {

bool ProcessRuns(unsigned long pid) {
  if (pid == 0) return false;
  if (pid == GetCurrentProcessId()) return true;
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;  // it runs, under another user
  const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return runs;
}

}  // namespace

bool CheckReplaceable(const std::wstring& target) {
  if (NameOf(target).empty()) {  // a folder's path, which names no file
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), ERROR_INVALID_NAME);
    return false;
  }
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND)
      return true;  // a new file; its folder is checked by creating beside it
    RecordSystemErrorCode(DescribePath("cannot look at", target).c_str(), static_cast<int>(error));
    return false;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), ERROR_ACCESS_DENIED);
    return false;
  }
  return true;
}

void RemoveLeftoverReplacements(const std::wstring& target) {
  const std::wstring folder = FolderOf(target), name = NameOf(target);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"." + name + L".tl-*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    unsigned long pid = 0;
    if (!IsReplacementName(found.cFileName, name, &pid) || ProcessRuns(pid)) continue;
    // A file still open elsewhere is not deleted: it stays for a later Create.
    DeleteFileW((folder + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool CreateReplacementFile(const std::wstring& target, std::wstring* replacement) {
  const std::string what = DescribePath("cannot create a new file beside", target);
  const std::wstring folder = FolderOf(target), name = NameOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring path = folder + ReplacementName(name, GetCurrentProcessId(), NextReplacementNumber());
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      RecordSystemErrorCode(what.c_str(), static_cast<int>(error));
      return false;
    }
    CloseHandle(h);
    *replacement = path;
    return true;
  }
  RecordSystemErrorCode(what.c_str(), ERROR_FILE_EXISTS);
  return false;
}

bool ReplaceFileWith(const std::wstring& replacement, const std::wstring& target) {
  const std::string what = DescribePath("cannot replace", target);
  if (!MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    // A reader holds the target (the library's readers share reading only):
    // say so, since the system's own words speak of access in general.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) {
      RecordSystemErrorCode((what + " (is it open in another program?)").c_str(), static_cast<int>(error));
    } else {
      RecordSystemErrorCode(what.c_str(), static_cast<int>(error));
    }
    return false;
  }
  return true;
}

// MOVEFILE_WRITE_THROUGH returns once the rename is on the disk.
bool SyncFolderOf(const std::wstring& /*target*/) { return true; }

bool RemoveFile(const std::wstring& path) { return DeleteFileW(path.c_str()) != 0; }

}  // namespace terralith::platform
