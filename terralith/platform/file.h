#ifndef TERRALITH_PLATFORM_FILE_H
#define TERRALITH_PLATFORM_FILE_H

/* A file opened through the operating system, with positioned reads and
 * writes. Reads pass through a small buffer of the seam, so that the many
 * small reads of the formats (two 8-byte reads per point) do not each become a
 * system call; the positions and lengths asked for stay what the caller says.
 * Every transfer is all or nothing: a short read or write is a failure. */

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace terralith::platform {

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
  void Close();

  /* Size of the file in bytes; false when it cannot be learned. */
  bool Size(uint64_t* size);

  /* Reads exactly length bytes at offset; a negative offset, a short read or
   * an error gives false (the buffer's contents are then unspecified). */
  bool ReadAt(int64_t offset, void* buffer, size_t length);
  /* Writes exactly length bytes at offset, extending the file as needed. */
  bool WriteAt(int64_t offset, const void* buffer, size_t length);

 private:
  bool RawRead(int64_t offset, void* buffer, size_t length);
  bool RawWrite(int64_t offset, const void* buffer, size_t length);
  bool RawSize(uint64_t* size);
  enum class Mode { kRead, kCreate, kUpdate };
  bool RawOpen(const wchar_t* path, Mode mode);
  void RawClose();

  static constexpr size_t kBufferSize = 16 * 1024;

  intptr_t handle_ = -1;       // file descriptor or HANDLE; -1 when closed
  bool readOnly_ = false;      // a file opened for reading does not change under us,
  uint64_t readOnlySize_ = 0;  // so its size is learned once
  std::vector<unsigned char> buffer_;
  int64_t bufferStart_ = 0;    // file offset of buffer_[0]
  size_t bufferFill_ = 0;      // valid bytes in buffer_
};

}  // namespace terralith::platform

#endif
