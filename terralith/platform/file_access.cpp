// Which file table a file takes when it is opened: the calling thread's, if
// it installed one, else the process default, else the operating system's.
#include <atomic>

#include "platform/last_error.h"
#include "platform/os_file_access.h"
#include "terralith/file_access.h"

namespace terralith::platform {
namespace {

std::atomic<const terralith_file_access*> g_default{nullptr};  // null: the system's
thread_local const terralith_file_access* t_access = nullptr;

}  // namespace
}  // namespace terralith::platform

namespace MapGis {

namespace tp = terralith::platform;

const FileAccess* OsFileAccess() { return tp::OsAccess(); }

const FileAccess* SetDefaultFileAccess(const FileAccess* access) {
  const FileAccess* previous = tp::g_default.exchange(access);
  return previous != nullptr ? previous : tp::OsAccess();
}

const FileAccess* SetThreadFileAccess(const FileAccess* access) {
  const FileAccess* previous = tp::t_access;
  tp::t_access = access;
  return previous;
}

const FileAccess* CurrentFileAccess() {
  if (tp::t_access != nullptr) return tp::t_access;
  const FileAccess* access = tp::g_default.load();
  return access != nullptr ? access : tp::OsAccess();
}

void RecordFileError(const char* message, int systemCode) {
  if (message == nullptr) message = "the file access failed";
  if (systemCode != 0) {
    tp::RecordSystemErrorCode(message, systemCode);
  } else {
    tp::RecordError(ErrorCategory::kFileSystem, "%s", message);
  }
}

}  // namespace MapGis
