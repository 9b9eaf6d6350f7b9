#ifndef TERRALITH_FILE_ACCESS_H
#define TERRALITH_FILE_ACCESS_H

/* Pluggable file access: the table of file operations through which every
 * reader, the writer and the auxiliary file classes reach their files. The
 * library's own table calls the operating system; a host passes its own to
 * read from an archive, from memory, over HTTP or from object storage, or to
 * watch what the library reads.
 *
 * What the library asks of a table is small: open by path, read and write at
 * a position, tell the size, close; optionally tell a stamp (to notice a file
 * changed by someone else), put the contents on stable storage, and map a run
 * of bytes. The library does its own buffering above the table (a few read
 * windows per file, writes gathered during a file assembly), so a table may
 * be plain and slow per call.
 *
 * Installing a table. A file takes the table when it is opened and keeps it
 * until it is closed: a reader or writer object uses the table that was in
 * force when its Open, Create or load ran, whatever is installed later.
 * - A thread table (terralith_set_thread_file_access, or the C++ scope
 *   MapGis::FileAccessScope) is in force for the files that the calling
 *   thread opens while it is installed. This is how one object gets its own
 *   table without changing what others in the process use: the GDAL driver
 *   installs its table around each open and create, and nothing else in the
 *   host is affected.
 * - The process default (terralith_set_default_file_access) is used by every
 *   thread that has no thread table; it starts as the operating system's.
 * A table, and everything its context points to, must stay valid until the
 * last file opened through it is closed, and until every mapped run it gave
 * is released. The library calls a table from whatever thread uses the
 * object that owns the file, one call at a time per file; different files
 * of one table may be used from several threads at once.
 *
 * This header compiles as C and as C++. */

#include <stddef.h>
#include <stdint.h>

#include "terralith/export.h"

#if defined(_WIN32)
#define TERRALITH_FILE_CALL __cdecl
#else
#define TERRALITH_FILE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* How open is asked to open a file. */
#define TERRALITH_OPEN_READ 0   /* an existing file, read only */
#define TERRALITH_OPEN_CREATE 1 /* create, or truncate an existing file; read and write */
#define TERRALITH_OPEN_UPDATE 2 /* an existing file, read and write, not truncated */
/* Create a file that must not exist yet; read and write. Where the table can,
 * an existing file is refused (the system's "file exists" as the recorded
 * reason), so that two writers never share a name; a table that cannot tell
 * may create or truncate as with TERRALITH_OPEN_CREATE. */
#define TERRALITH_OPEN_CREATE_NEW 3

/* Flags of a table. */
/* The library neither windows reads nor gathers writes: every read and write
 * that the library's code makes reaches the table as it was asked, one call
 * each (a tracer, a test harness). The library looks at the flags on every
 * transfer, so a table may change them while its files are open (at a time
 * when no other thread uses them). */
#define TERRALITH_FILE_ACCESS_UNBUFFERED 1

/* What tells one state of a file from another: its size, the time of its
 * last change, and which file it is (device and inode; volume serial and
 * file index on Windows). Zero where the table cannot tell. */
typedef struct terralith_file_stamp {
  uint64_t size;
  int64_t changed_ns; /* last change of the contents, in ns of the table's clock */
  uint64_t volume;
  uint64_t file_id;
} terralith_file_stamp;

/* A run of a file's bytes mapped for reading: data is the first byte asked
 * for; base and bytes are the table's own, handed back to unmap. */
typedef struct terralith_file_view {
  const void* data;
  void* base;
  size_t bytes;
} terralith_file_view;

#define TERRALITH_MAP_FAILED (-1)    /* the read it stands for failed */
#define TERRALITH_MAP_UNAVAILABLE 0 /* cannot be mapped here: the library reads instead */
#define TERRALITH_MAP_DONE 1

#define TERRALITH_FILE_ACCESS_VERSION 1

/* The table. Every function returns nonzero for success and 0 for failure
 * unless it says otherwise; a table that fails should say why with
 * terralith_record_file_error, so that the host's user learns the reason
 * beside the library's result code. file is what open returned. */
typedef struct terralith_file_access {
  int version; /* TERRALITH_FILE_ACCESS_VERSION */
  int flags;   /* TERRALITH_FILE_ACCESS_... */
  void* context; /* handed to open and unmap as it is */

  /* Opens the file at path (UTF-8) as mode asks; null when it cannot. A
   * folder is not a file: opening one fails. */
  void*(TERRALITH_FILE_CALL* open)(void* context, const char* path, int mode);
  /* Reads exactly length bytes at offset (offset >= 0); a file that ends
   * before offset + length is a failure. length may be 0. */
  int(TERRALITH_FILE_CALL* read)(void* file, int64_t offset, void* buffer, size_t length);
  /* Writes exactly length bytes at offset, extending the file as needed. */
  int(TERRALITH_FILE_CALL* write)(void* file, int64_t offset, const void* buffer, size_t length);
  /* The file's size in bytes now. */
  int(TERRALITH_FILE_CALL* size)(void* file, uint64_t* size);
  /* Closes the file; failures are not reported. */
  void(TERRALITH_FILE_CALL* close)(void* file);

  /* Optional (null: not offered). The file's stamp now. Without it the
   * library takes the size alone as the stamp. */
  int(TERRALITH_FILE_CALL* stamp)(void* file, terralith_file_stamp* stamp);
  /* Optional. Puts what was written on stable storage. Without it a sync
   * succeeds once the writes did. */
  int(TERRALITH_FILE_CALL* sync)(void* file);
  /* Optional, with unmap. Maps length bytes at offset (inside the file) of a
   * file opened for reading, for as long as the view is held (closing the
   * file does not end it): TERRALITH_MAP_DONE, _UNAVAILABLE or _FAILED. */
  int(TERRALITH_FILE_CALL* map)(void* file, int64_t offset, size_t length, terralith_file_view* view);
  void(TERRALITH_FILE_CALL* unmap)(void* context, const terralith_file_view* view);
  /* Optional. Puts the file at from in the place of the one at to (which
   * may exist), in one step where the file system can; neither is open.
   * Success means the change is as durable as the table can make it (the
   * operating system's table puts the folder on stable storage too). */
  int(TERRALITH_FILE_CALL* replace)(void* context, const char* from, const char* to);
  /* Optional. Removes the file at path. */
  int(TERRALITH_FILE_CALL* remove)(void* context, const char* path);
} terralith_file_access;

#ifdef __cplusplus
}  // extern "C"

namespace MapGis {

using FileAccess = terralith_file_access;

/* The operating system's table (positioned reads and writes, stamps, sync,
 * mapping, replacing and removing files); it records the system's reason
 * for every refusal in the last error. Its replace is durable: rename and a
 * sync of the folder on POSIX, a written-through MoveFileExW on Windows. */
TERRALITH_API const FileAccess* OsFileAccess();
/* Installs the process default; null restores the operating system's.
 * Returns the one it replaces. */
TERRALITH_API const FileAccess* SetDefaultFileAccess(const FileAccess* access);
/* Installs a table for the files the calling thread opens from now on; null
 * removes it (the process default applies again). Returns the one it
 * replaces (null when there was none). */
TERRALITH_API const FileAccess* SetThreadFileAccess(const FileAccess* access);
/* The table a file opened now on this thread would take. */
TERRALITH_API const FileAccess* CurrentFileAccess();
/* Records a failure of a host's table in the last error (terralith/errors.h)
 * as a file system error: message (UTF-8), and the system's error number
 * behind it, 0 when none. */
TERRALITH_API void RecordFileError(const char* message, int systemCode);

/* A thread table for as long as the scope lives: the files opened inside it
 * take access; the table in force before comes back at its end. */
class FileAccessScope {
 public:
  explicit FileAccessScope(const FileAccess* access) : previous_(SetThreadFileAccess(access)) {}
  ~FileAccessScope() { SetThreadFileAccess(previous_); }
  FileAccessScope(const FileAccessScope&) = delete;
  FileAccessScope& operator=(const FileAccessScope&) = delete;

 private:
  const FileAccess* previous_;
};

}  // namespace MapGis
#endif

#endif
