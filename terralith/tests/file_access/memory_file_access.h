/*
 * Fills a table of C callbacks whose context is the object itself, so calls made through the table
 * find their way back to its map of files. Open turns a name into a heap-allocated handle, Read,
 * Write and Size work on the bytes behind that handle, and Close frees it. Replace and Remove work
 * on names instead and stay out of the table until OfferReplace.
 */
#ifndef TERRALITH_TESTS_FILE_ACCESS_MEMORY_FILE_ACCESS_H
#define TERRALITH_TESTS_FILE_ACCESS_MEMORY_FILE_ACCESS_H

// A host's file table that keeps its files in memory, by name, and counts
// what the library asks of it: no byte of its files is on disk, so a reader
// or writer that works with it got every byte through the table.

#include <stdint.h>
#include <string.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "terralith/file_access.h"

namespace terralith::testing {

// The table's context and each open handle point back at this object, so it must stay at its
// address and outlive whatever still uses them.
class MemoryFileAccess {
 public:
  MemoryFileAccess() {
    table_.version = TERRALITH_FILE_ACCESS_VERSION;
    table_.flags = 0;
    table_.context = this;
    table_.open = Open;
    table_.read = Read;
    table_.write = Write;
    table_.size = Size;
    table_.close = Close;
    table_.stamp = nullptr;
    table_.sync = nullptr;
    table_.map = nullptr;
    table_.unmap = nullptr;
    table_.replace = nullptr;
    table_.remove = nullptr;
  }
  const terralith_file_access* table() const { return &table_; }
  // Changes the flags in the live table, so holders of its pointer can see the switch after they
  // have opened a file.
  void SetUnbuffered(bool on) { table_.flags = on ? TERRALITH_FILE_ACCESS_UNBUFFERED : 0; }
  // Offers replace and remove (a table without them cannot serve an atomic
  // replace).
  void OfferReplace() {
    table_.replace = Replace;
    table_.remove = Remove;
  }

  // Map entries keep their address when others are inserted, which keeps a handle's bytes pointer
  // valid until its own entry is erased.
  std::map<std::string, std::vector<uint8_t>> files;
  int opens = 0, reads = 0, writes = 0, closes = 0;
  uint64_t bytesRead = 0;
  const char* failReads = nullptr;  // when set, every read fails with this reason
  const char* failReplaces = nullptr;  // when set, every replace fails with this reason
  int replaces = 0, removes = 0;

 private:
  struct Open_ {
    MemoryFileAccess* owner;
    std::vector<uint8_t>* bytes;
  };
  static Open_* Of(void* f) { return static_cast<Open_*>(f); }

  static void* Open(void* context, const char* path, int mode) {
    auto* self = static_cast<MemoryFileAccess*>(context);
    auto it = self->files.find(path);
    if (mode == TERRALITH_OPEN_CREATE_NEW && it != self->files.end()) {
      MapGis::RecordFileError(("exists in memory: " + std::string(path)).c_str(), 0);
      return nullptr;
    }
    if (mode == TERRALITH_OPEN_CREATE || mode == TERRALITH_OPEN_CREATE_NEW) {
      // An existing file is emptied in place, so handles already open on that name see it shrink
      // to nothing.
      it = self->files.insert_or_assign(path, std::vector<uint8_t>()).first;
    } else if (it == self->files.end()) {
      MapGis::RecordFileError(("no such file in memory: " + std::string(path)).c_str(), 0);
      return nullptr;
    }
    // Counted only once nothing can refuse, so opens equals closes when every handle is closed.
    ++self->opens;
    return new Open_{self, &it->second};
  }
  static int Read(void* f, int64_t offset, void* buffer, size_t length) {
    MemoryFileAccess* self = Of(f)->owner;
    ++self->reads;
    if (self->failReads != nullptr) {
      MapGis::RecordFileError(self->failReads, 0);
      return 0;
    }
    const std::vector<uint8_t>& bytes = *Of(f)->bytes;
    // All or nothing: with 10 bytes, offset 8 and length 3 fails because only 2 remain, while
    // length 0 at offset 10 succeeds. Testing offset first keeps the subtraction from wrapping.
    if (offset < 0 || static_cast<uint64_t>(offset) > bytes.size() || length > bytes.size() - offset) return 0;
    if (length != 0) memcpy(buffer, bytes.data() + offset, length);
    self->bytesRead += length;
    return 1;
  }
  static int Write(void* f, int64_t offset, const void* buffer, size_t length) {
    ++Of(f)->owner->writes;
    std::vector<uint8_t>& bytes = *Of(f)->bytes;
    // Writing past the end fills the gap with zeros: 4 bytes at offset 10 of a 6-byte file make
    // 14, with bytes 6 to 9 zero.
    if (bytes.size() < offset + length) bytes.resize(offset + length);
    if (length != 0) memcpy(bytes.data() + offset, buffer, length);
    return 1;
  }
  static int Size(void* f, uint64_t* size) {
    *size = Of(f)->bytes->size();
    return 1;
  }
  static void Close(void* f) {
    ++Of(f)->owner->closes;
    delete Of(f);
  }

  static int Replace(void* context, const char* from, const char* to) {
    auto* self = static_cast<MemoryFileAccess*>(context);
    ++self->replaces;
    auto it = self->files.find(from);
    // A refusal leaves both names untouched.
    if (self->failReplaces != nullptr || it == self->files.end()) {
      MapGis::RecordFileError(self->failReplaces != nullptr ? self->failReplaces : "no such file in memory", 0);
      return 0;
    }
    // The bytes are moved out first because erase destroys their vector.
    std::vector<uint8_t> bytes = std::move(it->second);
    self->files.erase(it);
    self->files[to] = std::move(bytes);
    return 1;
  }
  static int Remove(void* context, const char* path) {
    auto* self = static_cast<MemoryFileAccess*>(context);
    ++self->removes;
    return self->files.erase(path) == 1 ? 1 : 0;
  }

  terralith_file_access table_;
};

}  // namespace terralith::testing

#endif
