#include "platform/file.h"

#include <string.h>

#include <algorithm>
#include <new>
#include <utility>

#include "platform/fault_injection.h"

namespace terralith::platform {

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
  if (this != &other) {
    Release();
    view_ = std::exchange(other.view_, nullptr);
    viewBytes_ = std::exchange(other.viewBytes_, 0);
    lead_ = std::exchange(other.lead_, 0);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void MappedBytes::Release() {
  if (view_ != nullptr) File::RawUnmap(view_, viewBytes_);
  view_ = nullptr;
  viewBytes_ = lead_ = size_ = 0;
}

File::~File() { Close(); }

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, -1);
    mapping_ = std::exchange(other.mapping_, 0);
    readOnly_ = std::exchange(other.readOnly_, false);
    readOnlySize_ = std::exchange(other.readOnlySize_, 0);
    layout_ = other.layout_;
    windows_ = std::move(other.windows_);  // the views move with their windows
    other.windows_.clear();
    clock_ = other.clock_;
    batching_ = std::exchange(other.batching_, false);
    heldFailed_ = std::exchange(other.heldFailed_, false);
    held_ = std::move(other.held_);
    other.held_.clear();
    heldStart_ = other.heldStart_;
  }
  return *this;
}

bool File::OpenForReading(const wchar_t* path) {
  Close();
  if (path == nullptr || !RawOpen(path, Mode::kRead)) return false;
  if (ShouldFail(FaultKind::kSeek) || !RawSize(&readOnlySize_)) {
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
  if (handle_ != -1) {
    WriteHeld();
    DropWindows();
    RawClose();
  }
  handle_ = -1;
  mapping_ = 0;
  readOnly_ = false;
  readOnlySize_ = 0;
  batching_ = false;
  heldFailed_ = false;
  std::vector<unsigned char>().swap(held_);
  std::vector<Window>().swap(windows_);
}

void File::SetReadWindows(const ReadWindows& windows) {
  DropWindows();
  std::vector<Window>().swap(windows_);
  layout_ = windows;
  layout_.count = std::clamp(layout_.count, 1, kMaxReadWindows);
  // A mapped window starts at a multiple of the granularity below the read
  // it serves, so it must span at least two of them to hold any small read.
  if (layout_.mapped) layout_.bytes = std::max(layout_.bytes, 2 * MapGranularity());
}

bool File::Size(uint64_t* size) {
  if (!IsOpen() || ShouldFail(FaultKind::kSeek)) return false;
  if (readOnly_) {
    *size = readOnlySize_;
    return true;
  }
  WriteHeld();
  return RawSize(size);
}

bool File::Stamp(FileStamp* stamp) {
  // A stamp is a query of the file's size and more: the test hook sees it as one.
  if (!IsOpen() || ShouldFail(FaultKind::kSeek)) return false;
  return RawStamp(stamp);
}

bool File::Sync() {
  if (!IsOpen()) return false;
  bool held = WriteHeld();
  if (ShouldFail(FaultKind::kWrite)) return false;
  return RawSync() && held;
}

void File::ReleaseView(Window& w) {
  if (w.view != nullptr) RawUnmap(w.view, w.viewBytes);
  w.view = nullptr;
  w.viewBytes = 0;
}

void File::DropWindows() {
  for (Window& w : windows_) {
    ReleaseView(w);
    w.fill = 0;
  }
}

bool File::ServeFromWindow(int64_t offset, void* buffer, size_t length) {
  auto holds = [&](const Window& w) {
    return w.fill != 0 && offset >= w.start &&
           offset + static_cast<int64_t>(length) <= w.start + static_cast<int64_t>(w.fill);
  };
  // Runs of small reads mostly fall into the window that served the last one.
  size_t found = lastWindow_;
  if (found >= windows_.size() || !holds(windows_[found])) {
    found = 0;
    while (found < windows_.size() && !holds(windows_[found])) ++found;
    if (found == windows_.size()) return false;
  }
  Window& w = windows_[found];
  const unsigned char* from = w.data() + (offset - w.start);
  if (length == 8) {
    memcpy(buffer, from, 8);  // a coordinate: copied inline
  } else {
    memcpy(buffer, from, length);
  }
  w.lastUse = ++clock_;
  lastWindow_ = found;
  return true;
}

// Makes w hold the bytes from offset on (from the granularity below it when
// mapped), as many as a window spans or the file has; false when the file
// ends before offset + length.
bool File::FillWindow(Window& w, int64_t offset, size_t length) {
  ReleaseView(w);
  w.fill = 0;
  uint64_t fileSize = 0;
  // The seam's own look at the size, not a query of the caller's: the test
  // hook does not see it.
  if (readOnly_) {
    fileSize = readOnlySize_;
  } else if (!RawSize(&fileSize)) {
    return false;
  }
  if (static_cast<uint64_t>(offset) >= fileSize) return false;
  if (fileSize - static_cast<uint64_t>(offset) < length) return false;

  if (layout_.mapped && readOnly_) {
    int64_t start = offset - offset % static_cast<int64_t>(MapGranularity());
    size_t spans = static_cast<size_t>(
        std::min<uint64_t>(layout_.bytes, fileSize - static_cast<uint64_t>(start)));
    void* view = nullptr;
    if (RawMap(start, spans, &view)) {
      w.view = view;
      w.viewBytes = spans;
      w.start = start;
      w.fill = spans;
      return true;
    }
    // No address space or no mapping for this file: copy the bytes instead.
  }
  // A copied window starts small and doubles with every refill up to the
  // layout's size, so that reading a small file costs no large buffers.
  w.span = std::min(layout_.bytes, w.span == 0 ? kFirstCopySpan : 2 * w.span);
  size_t spans = static_cast<size_t>(
      std::min<uint64_t>(std::max(w.span, length), fileSize - static_cast<uint64_t>(offset)));
  try {
    if (w.copy.size() < spans) w.copy.resize(spans);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!RawRead(offset, w.copy.data(), spans)) return false;
  w.start = offset;
  w.fill = spans;
  return true;
}

bool File::ReadAt(int64_t offset, void* buffer, size_t length) {
  if (!IsOpen() || offset < 0 || ShouldFail(FaultKind::kRead)) return false;
  return ReadUnhooked(offset, buffer, length);
}

size_t File::ReadItems(int64_t offset, void* buffer, size_t itemBytes, size_t count) {
  if (!IsOpen() || offset < 0 || itemBytes == 0) return 0;
  size_t allowed = count;
  if (AnyFaultArmed()) {
    for (allowed = 0; allowed < count && !ShouldFail(FaultKind::kRead);) ++allowed;
  }
  if (allowed > SIZE_MAX / itemBytes) return 0;
  if (ReadUnhooked(offset, buffer, allowed * itemBytes)) return allowed;
  // The run cannot be read whole: find the first item that cannot.
  unsigned char* out = static_cast<unsigned char*>(buffer);
  size_t done = 0;
  while (done < allowed &&
         ReadUnhooked(offset + static_cast<int64_t>(done * itemBytes), out + done * itemBytes, itemBytes)) {
    ++done;
  }
  return done;
}

bool File::ReadUnhooked(int64_t offset, void* buffer, size_t length) {
  if (length == 0) return true;
  if (offset > INT64_MAX - static_cast<int64_t>(length)) return false;
  if (!held_.empty()) WriteHeld();  // a read sees the writes made before it

  if (ServeFromWindow(offset, buffer, length)) return true;
  // Large reads go straight to the file (and every read, in the benchmark
  // build that measures what the windows save).
#if defined(TERRALITH_UNBUFFERED_READS)
  return RawRead(offset, buffer, length);
#endif
  if (length >= layout_.bytes / 2) return RawRead(offset, buffer, length);

  if (windows_.empty()) {
    try {
      windows_.resize(static_cast<size_t>(layout_.count));
    } catch (const std::bad_alloc&) {
      return RawRead(offset, buffer, length);
    }
  }
  Window* victim = &windows_[0];
  for (Window& w : windows_) {
    if (w.fill == 0) {
      victim = &w;
      break;
    }
    if (w.lastUse < victim->lastUse) victim = &w;
  }
  if (!FillWindow(*victim, offset, length)) return false;
  victim->lastUse = ++clock_;
  memcpy(buffer, victim->data() + (offset - victim->start), length);
  return true;
}

MapResult File::MapAt(int64_t offset, size_t length, MappedBytes* out) {
  if (!IsOpen() || offset < 0 || ShouldFail(FaultKind::kRead)) return MapResult::kFailed;
  if (!readOnly_ || length == 0) return MapResult::kUnavailable;
  const uint64_t at = static_cast<uint64_t>(offset);
  if (at > readOnlySize_ || length > readOnlySize_ - at) return MapResult::kFailed;
  int64_t start = offset - offset % static_cast<int64_t>(MapGranularity());
  size_t lead = static_cast<size_t>(offset - start);
  if (length > SIZE_MAX - lead) return MapResult::kUnavailable;
  void* view = nullptr;
  if (!RawMap(start, lead + length, &view)) return MapResult::kUnavailable;
  out->Release();
  out->view_ = view;
  out->viewBytes_ = lead + length;
  out->lead_ = lead;
  out->size_ = length;
  return MapResult::kMapped;
}

bool File::WriteAt(int64_t offset, const void* buffer, size_t length) {
  if (!IsOpen() || offset < 0 || ShouldFail(FaultKind::kWrite)) return false;
  DropWindows();  // what the windows hold may no longer be what the file holds
  if (length == 0) return true;
  if (ShouldFail(FaultKind::kShortWrite)) {
    // A disk that fills up: what was held, then half of this write, reach
    // the file, and the write fails.
    WriteHeld();
    RawWrite(offset, buffer, length / 2);
    return false;
  }
  if (!batching_) return RawWrite(offset, buffer, length);

  const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
  bool follows = !held_.empty() && offset == heldStart_ + static_cast<int64_t>(held_.size());
  if (follows && held_.size() + length <= kHeldWriteBytes) {
    held_.insert(held_.end(), bytes, bytes + length);  // capacity reserved when the run started
    return true;
  }
  WriteHeld();
  if (length >= kHeldWriteBytes / 2) return RawWrite(offset, buffer, length);
  try {
    held_.reserve(kHeldWriteBytes);
    held_.assign(bytes, bytes + length);
  } catch (const std::bad_alloc&) {
    held_.clear();
    return RawWrite(offset, buffer, length);
  }
  heldStart_ = offset;
  return true;
}

bool File::WriteHeld() {
  if (held_.empty()) return true;
  bool written = RawWrite(heldStart_, held_.data(), held_.size());
  if (!written) heldFailed_ = true;
  held_.clear();
  return written;
}

void File::BeginWriteBatch() {
  batching_ = true;
  heldFailed_ = false;
}

bool File::EndWriteBatch() {
  WriteHeld();
  bool ok = !heldFailed_;
  batching_ = false;
  heldFailed_ = false;
  return ok;
}

}  // namespace terralith::platform
