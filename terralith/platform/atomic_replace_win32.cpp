// Win32 side of the atomic replace: the target's attributes, and the process
// table to tell a leftover of a crashed process from the file of a running
// one. A new file inherits its folder's access rules: no permissions to copy.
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

unsigned long ThisProcessId() { return GetCurrentProcessId(); }

bool LastErrorIsFileExists() {
  const int code = MapGis::LastErrorSystemCode();
  return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
}

ReplaceWay PlanReplacement(const std::wstring& target, std::wstring* replaced) {
  if (NameOf(target).empty()) {  // a folder's path, which names no file
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), ERROR_INVALID_NAME);
    return ReplaceWay::kRefused;
  }
  *replaced = target;
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // Nothing there, or a path only a host's file table knows: a new file,
    // whose folder is checked by creating the new file beside it.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return ReplaceWay::kReplace;
    RecordSystemErrorCode(DescribePath("cannot look at", target).c_str(), static_cast<int>(error));
    return ReplaceWay::kRefused;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    RecordSystemErrorCode(DescribePath("cannot replace", target).c_str(), ERROR_ACCESS_DENIED);
    return ReplaceWay::kRefused;
  }
  return ReplaceWay::kReplace;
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

void CopyPermissions(const std::wstring& /*target*/, const std::wstring& /*replacement*/) {}

}  // namespace terralith::platform
