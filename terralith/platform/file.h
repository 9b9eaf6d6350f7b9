#ifndef TERRALITH_PLATFORM_FILE_H
#define TERRALITH_PLATFORM_FILE_H

/* A file opened through the operating system, with positioned reads and
 * writes. Every transfer is all or nothing: a short read or write is a
 * failure. The positions and lengths asked for stay what the caller says;
 * how they reach the operating system is the seam's business:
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
 * The test hook (fault_injection.h) sees every ReadAt and WriteAt call, served
 * from a window or held in a batch alike, so that injected failures land
 * where the caller's reads and writes are. */

#include <stddef.h>
#include <stdint.h>

#include <vector>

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

  const unsigned char* data() const { return static_cast<const unsigned char*>(view_) + lead_; }
  size_t size() const { return size_; }
  void Release();

 private:
  friend class File;
  void* view_ = nullptr;  // the mapping, from the granularity at or below the run
  size_t viewBytes_ = 0;
  size_t lead_ = 0;       // bytes of the view before the run
  size_t size_ = 0;
};

/* What MapAt made of a request. */
enum class MapResult {
  kMapped,
  kFailed,       // the read it stands for failed (the test hook): report it as a failed read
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

  /* Opens an existing file read-only, sharing read access with others. */
  bool OpenForReading(const wchar_t* path);
  /* Creates the file, or truncates it when it exists, for writing. While it is
   * open, others may read and write it. */
  bool CreateForWriting(const wchar_t* path);
  /* Opens an existing file for reading and writing, without truncating it;
   * others may read and write it at the same time. */
  bool OpenForUpdate(const wchar_t* path);
  bool IsOpen() const;
  /* Closes the file; writes still held are written first (a failure there
   * cannot be reported: end the batch first to learn of it). */
  void Close();

  /* Replaces the windows that serve reads; the ones held are let go. */
  void SetReadWindows(const ReadWindows& windows);

  /* Size of the file in bytes; false when it cannot be learned. */
  bool Size(uint64_t* size);
  /* The stamp of the open file as the system tells it now (not cached). */
  bool Stamp(FileStamp* stamp);
  /* Writes what is held and asks the system to put the file's contents on
   * stable storage (fsync, FlushFileBuffers); false when either failed. */
  bool Sync();

  /* Reads exactly length bytes at offset; a negative offset, a short read or
   * an error gives false (the buffer's contents are then unspecified). */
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
   * reading them (the test hook sees it as one read). The run must lie inside
   * the file. */
  MapResult MapAt(int64_t offset, size_t length, MappedBytes* out);

  /* From now on writes may be held until EndWriteBatch. */
  void BeginWriteBatch();
  /* Writes what is held and ends the batch: false when a held write failed. */
  bool EndWriteBatch();

 private:
  friend class MappedBytes;  // releases its view through RawUnmap
  struct Window {
    int64_t start = 0;       // file offset of the window's first byte
    size_t fill = 0;         // bytes of the file in the window; 0: empty
    uint64_t lastUse = 0;    // for choosing the window to refill
    std::vector<unsigned char> copy;  // the bytes, when read
    size_t span = 0;         // bytes the next refill of the copy reads
    void* view = nullptr;    // the mapped pages, when mapped
    size_t viewBytes = 0;
    const unsigned char* data() const {
      return view != nullptr ? static_cast<const unsigned char*>(view) : copy.data();
    }
  };

  bool ReadUnhooked(int64_t offset, void* buffer, size_t length);
  bool ServeFromWindow(int64_t offset, void* buffer, size_t length);
  bool FillWindow(Window& w, int64_t offset, size_t length);
  void DropWindows();
  void ReleaseView(Window& w);
  bool WriteHeld();

  bool RawRead(int64_t offset, void* buffer, size_t length);
  bool RawWrite(int64_t offset, const void* buffer, size_t length);
  bool RawSize(uint64_t* size);
  bool RawStamp(FileStamp* stamp);
  bool RawSync();
  /* Maps length bytes at offset (a multiple of MapGranularity) for reading. */
  bool RawMap(int64_t offset, size_t length, void** view);
  static void RawUnmap(void* view, size_t length);
  static size_t MapGranularity();
  enum class Mode { kRead, kCreate, kUpdate };
  bool RawOpen(const wchar_t* path, Mode mode);
  void RawClose();

  static constexpr size_t kHeldWriteBytes = 1 << 20;
  static constexpr size_t kFirstCopySpan = 16 * 1024;

  intptr_t handle_ = -1;       // file descriptor or HANDLE; -1 when closed
  intptr_t mapping_ = 0;       // Win32 file mapping object, made on the first map; 0: none
  bool readOnly_ = false;      // a file opened for reading does not change under us,
  uint64_t readOnlySize_ = 0;  // so its size is learned once
  ReadWindows layout_;
  std::vector<Window> windows_;
  uint64_t clock_ = 0;
  size_t lastWindow_ = 0;      // the window that served the last read: tried first
  bool batching_ = false;
  bool heldFailed_ = false;    // a held write could not be written
  std::vector<unsigned char> held_;
  int64_t heldStart_ = 0;      // file offset of held_[0]
};

}  // namespace terralith::platform

#endif
