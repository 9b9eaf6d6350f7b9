#ifndef TERRALITH_PLATFORM_FILE_H
#define TERRALITH_PLATFORM_FILE_H

/* A file opened through a file table (terralith/file_access.h: the
 * operating system's unless the host installed another), with positioned
 * reads and writes. Every transfer is all or nothing: a short read or write
 * is a failure. The positions and lengths asked for stay what the caller
 * says; how they reach the table is the engine's business:
 *
 * - Reads are served from a few windows onto the file, each a run of its
 *   bytes, so that the many small reads of the formats (two 8-byte reads per
 *   point) do not each become a system call. A read outside every window
 *   refills the window used least recently, so that readers that walk
 *   several places of a file at once (arc lists, coordinates, attribute
 *   records) keep a window each. A window either holds a copy of its bytes,
 *   read with one positioned read, or maps the file's pages (mmap,
 *   MapViewOfFile); a window that cannot be mapped is read instead. Windows
 *   are bounded in size, so that a 32-bit process never needs more address
 *   space than count x bytes, however large the file.
 * - Writes may be held during a batch (BeginWriteBatch): writes that follow
 *   one another in the file are then gathered and reach the file with few
 *   system calls, at the latest when the batch ends, the file is read or
 *   closed.
 *
 * A table flagged unbuffered gets every transfer as the caller made it: no
 * windows, nothing held (the fault injection of the tests is such a table,
 * so that injected failures land where the caller's reads and writes are).
 * The table records why a transfer failed (the last error); the engine adds
 * a record only for what it refuses itself. */

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "terralith/file_access.h"

namespace terralith::platform {

/* How the windows onto a file opened for reading are laid out. */
struct ReadWindows {
  int count = 4;               // windows held at once (1 to kMaxReadWindows)
  size_t bytes = 64 * 1024;    // bytes a window spans
  bool mapped = false;         // map the file's pages rather than copy them
};
constexpr int kMaxReadWindows = 8;

/* A run of a file's bytes mapped for reading, for as long as the object
 * lives (closing the file does not end it). Move-only. */
class MappedBytes {
 public:
  MappedBytes() = default;
  ~MappedBytes() { Release(); }
  MappedBytes(MappedBytes&& other) noexcept { *this = static_cast<MappedBytes&&>(other); }
  MappedBytes& operator=(MappedBytes&& other) noexcept;
  MappedBytes(const MappedBytes&) = delete;
  MappedBytes& operator=(const MappedBytes&) = delete;

  const unsigned char* data() const { return static_cast<const unsigned char*>(view_.data); }
  size_t size() const { return size_; }
  void Release();

 private:
  friend class File;
  const terralith_file_access* access_ = nullptr;  // the table that mapped it; null: nothing held
  terralith_file_view view_ = {};
  size_t size_ = 0;
};

/* What MapAt made of a request. */
enum class MapResult {
  kMapped,
  kFailed,       // the read it stands for failed: report it as a failed read
  kUnavailable,  // this file or run cannot be mapped here: read it instead
};

/* What tells one state of an open file from another: its size, the time of
 * its last change, and which file it is (device and inode; volume serial and
 * file index on Windows). A reader takes a stamp at open and compares it
 * where it reads from the file again: a different stamp means that someone
 * changed the file in between. */
struct FileStamp {
  uint64_t size = 0;
  int64_t changedNs = 0;  // last change of the contents, in ns of the system's clock
  uint64_t volume = 0;
  uint64_t fileId = 0;
  bool operator==(const FileStamp& o) const {
    return size == o.size && changedNs == o.changedNs && volume == o.volume && fileId == o.fileId;
  }
  bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  /* Each open takes the file table in force on the calling thread
   * (MapGis::CurrentFileAccess) and keeps it until Close. */
  /* Opens an existing file read-only, sharing read access with others. */
  bool OpenForReading(const wchar_t* path);
  /* Creates the file, or truncates it when it exists, for writing. While it is
   * open, others may read and write it. */
  bool CreateForWriting(const wchar_t* path);
  /* Creates a file that must not exist yet (TERRALITH_OPEN_CREATE_NEW), for
   * reading and writing, shared as CreateForWriting shares. */
  bool CreateNew(const wchar_t* path);
  /* Opens an existing file for reading and writing, without truncating it;
   * others may read and write it at the same time. */
  bool OpenForUpdate(const wchar_t* path);
  bool IsOpen() const;
  /* The table the open file took; null when closed. */
  const terralith_file_access* Access() const { return access_; }
  /* Closes the file; writes still held are written first (a failure there
   * cannot be reported: end the batch first to learn of it). */
  void Close();

  /* Replaces the windows that serve reads; the ones held are let go. */
  void SetReadWindows(const ReadWindows& windows);

  /* Size of the file in bytes, as the table tells it now; false when it
   * cannot be learned. */
  bool Size(uint64_t* size);
  /* The stamp of the open file as the system tells it now (not cached). */
  bool Stamp(FileStamp* stamp);
  /* Writes what is held and asks the system to put the file's contents on
   * stable storage (fsync, FlushFileBuffers); false when either failed. */
  bool Sync();

  /* Reads exactly length bytes at offset; a negative offset, a short read or
   * an error gives false (the buffer's contents are then unspecified). A
   * file opened for reading whose stamp, looked at after every read from
   * the table, is no longer the one it had at opening has been changed by
   * someone while it was open: that read and every later one fail (the last
   * error: a damaged file), so that nothing of the changed file is mixed
   * with what was read before. */
  bool ReadAt(int64_t offset, void* buffer, size_t length);
  /* Reads count items of itemBytes each, back to back from offset, as count
   * reads of one item each (so the test hook sees every one, in order), with
   * few copies. Returns how many items were read before the first that
   * failed: count when all of them were. */
  size_t ReadItems(int64_t offset, void* buffer, size_t itemBytes, size_t count);
  /* Writes exactly length bytes at offset, extending the file as needed. In
   * a batch, a write may be held and reach the file later; true then means
   * it was taken. */
  bool WriteAt(int64_t offset, const void* buffer, size_t length);

  /* Maps length bytes at offset of a file open for reading, in place of
   * reading them (the table sees it as one map; a table without maps gives
   * kUnavailable). The run must lie inside the file. */
  MapResult MapAt(int64_t offset, size_t length, MappedBytes* out);

  /* From now on writes may be held until EndWriteBatch. */
  void BeginWriteBatch();
  /* Writes what is held and ends the batch: false when a held write failed. */
  bool EndWriteBatch();

 private:
  struct Window {
    int64_t start = 0;       // file offset of the window's first byte
    size_t fill = 0;         // bytes of the file in the window; 0: empty
    uint64_t lastUse = 0;    // for choosing the window to refill
    std::vector<unsigned char> copy;  // the bytes, when read
    size_t span = 0;         // bytes the next refill of the copy reads
    MappedBytes mapped;      // the file's pages, when mapped
    const unsigned char* data() const { return mapped.size() != 0 ? mapped.data() : copy.data(); }
  };

  bool Open(const wchar_t* path, int mode);
  bool Unbuffered() const { return (access_->flags & TERRALITH_FILE_ACCESS_UNBUFFERED) != 0; }
  bool ReadBuffered(int64_t offset, void* buffer, size_t length);
  /* The table's read, followed on a file opened for reading by a look at
   * its stamp. */
  bool ReadChecked(int64_t offset, void* buffer, size_t length);
  /* Records that the file changed while open; false. */
  bool RefuseChanged() const;
  bool ServeFromWindow(int64_t offset, void* buffer, size_t length);
  bool FillWindow(Window& w, int64_t offset, size_t length);
  void DropWindows();
  bool WriteHeld();

  static constexpr size_t kHeldWriteBytes = 1 << 20;
  static constexpr size_t kFirstCopySpan = 16 * 1024;

  const terralith_file_access* access_ = nullptr;  // the table of the open file
  void* file_ = nullptr;       // what its open returned; null when closed
  std::string path_;           // UTF-8, for the messages the engine records itself
  bool readOnly_ = false;      // a file opened for reading does not change under us,
  uint64_t readOnlySize_ = 0;  // so the windows learn its size once, and every read
  FileStamp openStamp_;        // from it checks that its stamp is still this
  bool changed_ = false;       // a read found another stamp
  ReadWindows layout_;
  std::vector<Window> windows_;
  uint64_t clock_ = 0;
  size_t lastWindow_ = 0;      // the window that served the last read: tried first
  bool batching_ = false;
  bool heldFailed_ = false;    // a held write could not be written
  std::vector<unsigned char> held_;
  int64_t heldStart_ = 0;      // file offset of held_[0]
};

/* Puts the file at from in the place of the one at to (neither open), or
 * removes a file, through a table: the one the files were opened with
 * (File::Access), or the one in force on this thread when null. False, with
 * the reason recorded, when it fails or the table cannot do it. */
bool PutFileInPlace(const terralith_file_access* access, const wchar_t* from, const wchar_t* to);
bool RemoveFile(const terralith_file_access* access, const wchar_t* path);

}  // namespace terralith::platform

#endif
