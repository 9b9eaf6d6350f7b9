#include "platform/file.h"

#include <string.h>

#include <algorithm>
#include <new>
#include <utility>

#include "platform/last_error.h"
#include "platform/utf8_path.h"

namespace terralith::platform {

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
  if (this != &other) {
    Release();
    access_ = std::exchange(other.access_, nullptr);
    view_ = std::exchange(other.view_, terralith_file_view{});
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void MappedBytes::Release() {
  if (access_ != nullptr) access_->unmap(access_->context, &view_);
  access_ = nullptr;
  view_ = terralith_file_view{};
  size_ = 0;
}

File::~File() { Close(); }

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    access_ = std::exchange(other.access_, nullptr);
    file_ = std::exchange(other.file_, nullptr);
    path_ = std::move(other.path_);
    readOnly_ = std::exchange(other.readOnly_, false);
    readOnlySize_ = std::exchange(other.readOnlySize_, 0);
    openStamp_ = other.openStamp_;
    changed_ = std::exchange(other.changed_, false);
    layout_ = other.layout_;
    windows_ = std::move(other.windows_);  // the mapped runs move with their windows
    other.windows_.clear();
    clock_ = other.clock_;
    lastWindow_ = other.lastWindow_;
    batching_ = std::exchange(other.batching_, false);
    heldFailed_ = std::exchange(other.heldFailed_, false);
    held_ = std::move(other.held_);
    other.held_.clear();
    heldStart_ = other.heldStart_;
  }
  return *this;
}

bool File::Open(const wchar_t* path, int mode) {
  Close();
  if (path == nullptr) {
    RecordError(MapGis::ErrorCategory::kCaller, "no path given");
    return false;
  }
  std::string utf8;
  if (!WidePathToUtf8(path, &utf8)) {
    RecordError(MapGis::ErrorCategory::kCaller, "the path is no text a file name can carry");
    return false;
  }
  const terralith_file_access* access = MapGis::CurrentFileAccess();
  void* file = access->open(access->context, utf8.c_str(), mode);
  if (file == nullptr) return false;
  access_ = access;
  file_ = file;
  path_ = std::move(utf8);
  return true;
}

bool File::OpenForReading(const wchar_t* path) {
  if (!Open(path, TERRALITH_OPEN_READ)) return false;
  if (!access_->size(file_, &readOnlySize_) || !Stamp(&openStamp_)) {
    Close();
    return false;
  }
  readOnly_ = true;
  changed_ = false;
  return true;
}

bool File::CreateForWriting(const wchar_t* path) { return Open(path, TERRALITH_OPEN_CREATE); }

bool File::CreateNew(const wchar_t* path) { return Open(path, TERRALITH_OPEN_CREATE_NEW); }

bool File::OpenForUpdate(const wchar_t* path) { return Open(path, TERRALITH_OPEN_UPDATE); }

bool File::IsOpen() const { return file_ != nullptr; }

void File::Close() {
  if (file_ != nullptr) {
    WriteHeld();
    DropWindows();
    access_->close(file_);
  }
  file_ = nullptr;
  access_ = nullptr;
  std::string().swap(path_);
  readOnly_ = false;
  readOnlySize_ = 0;
  openStamp_ = FileStamp();
  changed_ = false;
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
}

bool File::Size(uint64_t* size) {
  if (!IsOpen()) return false;
  WriteHeld();
  return access_->size(file_, size) != 0;
}

bool File::Stamp(FileStamp* stamp) {
  if (!IsOpen()) return false;
  if (access_->stamp == nullptr) {
    // A table without stamps: the size is all that tells one state from another.
    uint64_t size = 0;
    if (!access_->size(file_, &size)) return false;
    *stamp = FileStamp();
    stamp->size = size;
    return true;
  }
  terralith_file_stamp s = {};
  if (!access_->stamp(file_, &s)) return false;
  stamp->size = s.size;
  stamp->changedNs = s.changed_ns;
  stamp->volume = s.volume;
  stamp->fileId = s.file_id;
  return true;
}

bool File::Sync() {
  if (!IsOpen()) return false;
  bool held = WriteHeld();
  if (access_->sync == nullptr) return held;
  return access_->sync(file_) != 0 && held;
}

void File::DropWindows() {
  for (Window& w : windows_) {
    w.mapped.Release();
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

// Makes w hold the bytes from offset on, as many as a window spans or the
// file has; false when the file ends before offset + length.
bool File::FillWindow(Window& w, int64_t offset, size_t length) {
  w.mapped.Release();
  w.fill = 0;
  uint64_t fileSize = 0;
  // The engine's own look at the size, not a query of the caller's.
  if (readOnly_) {
    fileSize = readOnlySize_;
  } else if (!access_->size(file_, &fileSize)) {
    return false;
  }
  if (static_cast<uint64_t>(offset) >= fileSize || fileSize - static_cast<uint64_t>(offset) < length) {
    RecordError(MapGis::ErrorCategory::kDamagedFile, "'%s' ends before byte %lld", path_.c_str(),
                static_cast<long long>(offset) + static_cast<long long>(length));
    return false;
  }
  const size_t rest = static_cast<size_t>(std::min<uint64_t>(SIZE_MAX, fileSize - static_cast<uint64_t>(offset)));

  if (layout_.mapped && readOnly_ && access_->map != nullptr) {
    const size_t spans = std::min(std::max(layout_.bytes, length), rest);
    terralith_file_view view = {};
    int mapped = access_->map(file_, offset, spans, &view);
    if (mapped == TERRALITH_MAP_DONE) {
      w.mapped.access_ = access_;
      w.mapped.view_ = view;
      w.mapped.size_ = spans;
      w.start = offset;
      w.fill = spans;
      return true;
    }
    if (mapped == TERRALITH_MAP_FAILED) return false;
    // No address space or no mapping for this file: copy the bytes instead.
  }
  // A copied window starts small and doubles with every refill up to the
  // layout's size, so that reading a small file costs no large buffers.
  w.span = std::min(layout_.bytes, w.span == 0 ? kFirstCopySpan : 2 * w.span);
  const size_t spans = std::min(std::max(w.span, length), rest);
  try {
    if (w.copy.size() < spans) w.copy.resize(spans);
  } catch (const std::bad_alloc&) {
    RecordError(MapGis::ErrorCategory::kMemory, "no memory for a read window of %llu bytes",
                static_cast<unsigned long long>(spans));
    return false;
  }
  if (!ReadChecked(offset, w.copy.data(), spans)) return false;
  w.start = offset;
  w.fill = spans;
  return true;
}

// A file opened for reading is assumed not to change while it is open (its
// size is learned once); its stamp after every read from the table tells
// when someone changed it all the same. A read in progress while the file
// changed may have mixed both states, so it fails too. A stamp that cannot
// be had fails the read, as a failed read would, without taking the file
// for changed.
bool File::ReadChecked(int64_t offset, void* buffer, size_t length) {
  if (changed_) return RefuseChanged();
  const bool read = access_->read(file_, offset, buffer, length) != 0;
  if (!readOnly_) return read;
  FileStamp now;
  if (!Stamp(&now)) return false;
  if (now != openStamp_) {
    changed_ = true;
    return RefuseChanged();
  }
  return read;
}

bool File::RefuseChanged() const {
  RecordError(MapGis::ErrorCategory::kDamagedFile, "'%s' changed while it was open", path_.c_str());
  return false;
}

bool File::ReadAt(int64_t offset, void* buffer, size_t length) {
  if (!IsOpen() || offset < 0) return false;
  if (changed_) return RefuseChanged();
  if (Unbuffered()) {
    if (!held_.empty()) WriteHeld();
    return ReadChecked(offset, buffer, length);
  }
  return ReadBuffered(offset, buffer, length);
}

size_t File::ReadItems(int64_t offset, void* buffer, size_t itemBytes, size_t count) {
  if (!IsOpen() || offset < 0 || itemBytes == 0 || count > SIZE_MAX / itemBytes) return 0;
  if (changed_) {
    RefuseChanged();
    return 0;
  }
  unsigned char* out = static_cast<unsigned char*>(buffer);
  if (Unbuffered()) {
    // One transfer per item, as the caller would make them one by one.
    if (!held_.empty()) WriteHeld();
    size_t done = 0;
    while (done < count &&
           ReadChecked(offset + static_cast<int64_t>(done * itemBytes), out + done * itemBytes, itemBytes)) {
      ++done;
    }
    return done;
  }
  if (ReadBuffered(offset, buffer, count * itemBytes)) return count;
  // The run cannot be read whole: find the first item that cannot.
  size_t done = 0;
  while (done < count &&
         ReadBuffered(offset + static_cast<int64_t>(done * itemBytes), out + done * itemBytes, itemBytes)) {
    ++done;
  }
  return done;
}

bool File::ReadBuffered(int64_t offset, void* buffer, size_t length) {
  if (length == 0) return true;
  if (offset > INT64_MAX - static_cast<int64_t>(length)) return false;
  if (!held_.empty()) WriteHeld();  // a read sees the writes made before it

  if (ServeFromWindow(offset, buffer, length)) return true;
  // Large reads go straight to the file (and every read, in the benchmark
  // build that measures what the windows save).
#if defined(TERRALITH_UNBUFFERED_READS)
  return ReadChecked(offset, buffer, length);
#endif
  if (length >= layout_.bytes / 2) return ReadChecked(offset, buffer, length);

  if (windows_.empty()) {
    try {
      windows_.resize(static_cast<size_t>(layout_.count));
    } catch (const std::bad_alloc&) {
      return ReadChecked(offset, buffer, length);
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
  if (!IsOpen() || offset < 0) return MapResult::kFailed;
  if (changed_) {
    RefuseChanged();
    return MapResult::kFailed;
  }
  if (!readOnly_ || access_->map == nullptr) return MapResult::kUnavailable;
  const uint64_t at = static_cast<uint64_t>(offset);
  if (at > readOnlySize_ || length > readOnlySize_ - at) {
    RecordError(MapGis::ErrorCategory::kDamagedFile, "'%s' ends before byte %llu", path_.c_str(),
                static_cast<unsigned long long>(at) + static_cast<unsigned long long>(length));
    return MapResult::kFailed;
  }
  terralith_file_view view = {};
  const int mapped = access_->map(file_, offset, length, &view);
  if (mapped == TERRALITH_MAP_FAILED) return MapResult::kFailed;
  if (mapped != TERRALITH_MAP_DONE) return MapResult::kUnavailable;
  out->Release();
  out->access_ = access_;
  out->view_ = view;
  out->size_ = length;
  return MapResult::kMapped;
}

bool File::WriteAt(int64_t offset, const void* buffer, size_t length) {
  if (!IsOpen() || offset < 0) return false;
  DropWindows();  // what the windows hold may no longer be what the file holds
  if (Unbuffered()) {
    WriteHeld();
    return access_->write(file_, offset, buffer, length) != 0;
  }
  if (length == 0) return true;
  if (!batching_) return access_->write(file_, offset, buffer, length) != 0;

  const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
  bool follows = !held_.empty() && offset == heldStart_ + static_cast<int64_t>(held_.size());
  if (follows && held_.size() + length <= kHeldWriteBytes) {
    held_.insert(held_.end(), bytes, bytes + length);  // capacity reserved when the run started
    return true;
  }
  WriteHeld();
  if (length >= kHeldWriteBytes / 2) return access_->write(file_, offset, buffer, length) != 0;
  try {
    held_.reserve(kHeldWriteBytes);
    held_.assign(bytes, bytes + length);
  } catch (const std::bad_alloc&) {
    held_.clear();
    return access_->write(file_, offset, buffer, length) != 0;
  }
  heldStart_ = offset;
  return true;
}

bool File::WriteHeld() {
  if (held_.empty()) return true;
  bool written = access_->write(file_, heldStart_, held_.data(), held_.size()) != 0;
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

namespace {

const terralith_file_access* TableOr(const terralith_file_access* access) {
  return access != nullptr ? access : MapGis::CurrentFileAccess();
}

bool Utf8Path(const wchar_t* path, std::string* utf8) {
  if (path != nullptr && WidePathToUtf8(path, utf8)) return true;
  RecordError(MapGis::ErrorCategory::kCaller, "the path is no text a file name can carry");
  return false;
}

}  // namespace

bool PutFileInPlace(const terralith_file_access* access, const wchar_t* from, const wchar_t* to) {
  access = TableOr(access);
  std::string utf8From, utf8To;
  if (!Utf8Path(from, &utf8From) || !Utf8Path(to, &utf8To)) return false;
  if (access->replace == nullptr) {
    RecordError(MapGis::ErrorCategory::kFileSystem, "cannot replace '%s': the file access cannot replace files",
                utf8To.c_str());
    return false;
  }
  return access->replace(access->context, utf8From.c_str(), utf8To.c_str()) != 0;
}

bool RemoveFile(const terralith_file_access* access, const wchar_t* path) {
  access = TableOr(access);
  std::string utf8;
  if (!Utf8Path(path, &utf8)) return false;
  if (access->remove == nullptr) {
    RecordError(MapGis::ErrorCategory::kFileSystem, "cannot remove '%s': the file access cannot remove files",
                utf8.c_str());
    return false;
  }
  return access->remove(access->context, utf8.c_str()) != 0;
}

}  // namespace terralith::platform
