// The C form of pluggable file access: the same table, installed the same way.
#include "terralith/file_access.h"
#include "terralith/terralith_c.h"

extern "C" {

TERRALITH_C(const terralith_file_access*) terralith_os_file_access(void) { return MapGis::OsFileAccess(); }

TERRALITH_C(const terralith_file_access*) terralith_set_default_file_access(const terralith_file_access* access) {
  return MapGis::SetDefaultFileAccess(access);
}

TERRALITH_C(const terralith_file_access*) terralith_set_thread_file_access(const terralith_file_access* access) {
  return MapGis::SetThreadFileAccess(access);
}

TERRALITH_C(void) terralith_record_file_error(const char* message, int system_code) {
  MapGis::RecordFileError(message, system_code);
}

}  // extern "C"
