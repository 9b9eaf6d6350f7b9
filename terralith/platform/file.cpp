#include "platform/file.h"

#include <string.h>

#include <utility>

#include "platform/fault_injection.h"

namespace terralith::platform {

File::~File() { Close(); }

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, -1);
    buffer_ = std::move(other.buffer_);
    bufferStart_ = other.bufferStart_;
    bufferFill_ = std::exchange(other.bufferFill_, 0);
    readOnly_ = std::exchange(other.readOnly_, false);
    readOnlySize_ = std::exchange(other.readOnlySize_, 0);
  }
  return *this;
}

bool File::OpenForReading(const wchar_t* path) {
  Close();
  if (path == nullptr || !RawOpen(path, Mode::kRead)) return false;
  if (!RawSize(&readOnlySize_)) {
    Close();
    return false;
  }
  readOnly_ = true;
  return true;
}

bool File::CreateForWriting(const wchar_t* path) {
  Close();
  return path != nullptr && RawOpen(path, Mode::kCreate);
}

bool File::OpenForUpdate(const wchar_t* path) {
  Close();
  return path != nullptr && RawOpen(path, Mode::kUpdate);
}

bool File::IsOpen() const { return handle_ != -1; }

void File::Close() {
  if (handle_ != -1) RawClose();
  handle_ = -1;
  bufferFill_ = 0;
  readOnly_ = false;
  readOnlySize_ = 0;
}

bool File::Size(uint64_t* size) {
  if (!IsOpen()) return false;
  if (readOnly_) {
    *size = readOnlySize_;
    return true;
  }
  return RawSize(size);
}

bool File::ReadAt(int64_t offset, void* buffer, size_t length) {
  if (!IsOpen() || offset < 0 || ShouldFail(FaultKind::kRead)) return false;
  if (length == 0) return true;
  if (offset > INT64_MAX - static_cast<int64_t>(length)) return false;

  // Served from the buffer when the whole range lies in it.
  if (offset >= bufferStart_ &&
      offset + static_cast<int64_t>(length) <= bufferStart_ + static_cast<int64_t>(bufferFill_)) {
    memcpy(buffer, buffer_.data() + (offset - bufferStart_), length);
    return true;
  }
  // Large reads go straight to the file (and every read, in the benchmark
  // build that measures what the buffer saves).
#if defined(TERRALITH_UNBUFFERED_READS)
  return RawRead(offset, buffer, length);
#endif
  if (length >= kBufferSize / 2) return RawRead(offset, buffer, length);

  // Refill the buffer from the offset asked for; the tail of the file may be
  // shorter than the buffer, which is fine as long as the range fits.
  if (buffer_.size() != kBufferSize) buffer_.resize(kBufferSize);
  bufferFill_ = 0;
  bufferStart_ = offset;
  uint64_t fileSize = 0;
  if (!Size(&fileSize) || static_cast<uint64_t>(offset) >= fileSize) return false;
  size_t available = static_cast<size_t>(
      fileSize - static_cast<uint64_t>(offset) < kBufferSize ? fileSize - static_cast<uint64_t>(offset)
                                                            : kBufferSize);
  if (available < length) return false;
  if (!RawRead(offset, buffer_.data(), available)) return false;
  bufferFill_ = available;
  memcpy(buffer, buffer_.data(), length);
  return true;
}

bool File::WriteAt(int64_t offset, const void* buffer, size_t length) {
  if (!IsOpen() || offset < 0 || ShouldFail(FaultKind::kWrite)) return false;
  bufferFill_ = 0;  // what was buffered may no longer be what the file holds
  if (length == 0) return true;
  return RawWrite(offset, buffer, length);
}

}  // namespace terralith::platform
