#include "vsi_file_access.h"

#include <errno.h>

#include <string>

#include "cpl_conv.h"
#include "cpl_error.h"
#include "cpl_string.h"
#include "cpl_vsi.h"
#include "terralith/errors.h"

namespace mapgis_ogr {
namespace {

struct VsiFile {
  VSILFILE* handle;
  std::string path;  // for the messages
};

VsiFile* Of(void* file) { return static_cast<VsiFile*>(file); }

// "<verb> '<path>'" with the best reason at hand: the system's error number
// for local files, else what GDAL itself reported.
void Record(const char* verb, const std::string& path) {
  const int code = errno;
  std::string what = std::string(verb) + " '" + path + "'";
  if (code == 0 && CPLGetLastErrorType() != CE_None && *CPLGetLastErrorMsg() != 0) {
    what += std::string(": ") + CPLGetLastErrorMsg();
  }
  MapGis::RecordFileError(what.c_str(), code);
}

void* Open(void*, const char* path, int mode) {
  // GDAL's file systems have no exclusive create: a file that must be new is
  // created as any other (the library picks names no one else uses).
  const bool creates = mode == TERRALITH_OPEN_CREATE || mode == TERRALITH_OPEN_CREATE_NEW;
  const char* how = mode == TERRALITH_OPEN_READ ? "rb" : creates ? "w+b" : "r+b";
  errno = 0;
  CPLErrorReset();
  VSIStatBufL stat;
  if (!creates && VSIStatL(path, &stat) == 0 && VSI_ISDIR(stat.st_mode)) {
    errno = EISDIR;
    Record("cannot open", path);
    return nullptr;
  }
  VSILFILE* handle = VSIFOpenL(path, how);
  if (handle == nullptr) {
    Record(creates ? "cannot create" : "cannot open", path);
    return nullptr;
  }
  return new VsiFile{handle, path};
}

int Read(void* file, int64_t offset, void* buffer, size_t length) {
  errno = 0;
  if (length == 0) return 1;
  if (VSIFSeekL(Of(file)->handle, static_cast<vsi_l_offset>(offset), SEEK_SET) != 0) {
    Record("cannot read", Of(file)->path);
    return 0;
  }
  if (VSIFReadL(buffer, 1, length, Of(file)->handle) == length) return 1;
  if (errno == 0 && VSIFEofL(Of(file)->handle)) {
    MapGis::RecordFileError(CPLSPrintf("'%s' ends before byte " CPL_FRMT_GIB, Of(file)->path.c_str(),
                                       static_cast<GIntBig>(offset + static_cast<int64_t>(length))),
                            0);
  } else {
    Record("cannot read", Of(file)->path);
  }
  return 0;
}

int Write(void* file, int64_t offset, const void* buffer, size_t length) {
  errno = 0;
  if (length == 0) return 1;
  // GDAL's handles may buffer: the flush makes a full disk show at the write
  // that met it, not at a close that reports nothing. The library gathers
  // its writes into large runs, so a flush per write costs little.
  if (VSIFSeekL(Of(file)->handle, static_cast<vsi_l_offset>(offset), SEEK_SET) != 0 ||
      VSIFWriteL(buffer, 1, length, Of(file)->handle) != length || VSIFFlushL(Of(file)->handle) != 0) {
    Record("cannot write", Of(file)->path);
    return 0;
  }
  return 1;
}

int Size(void* file, uint64_t* size) {
  errno = 0;
  if (VSIFSeekL(Of(file)->handle, 0, SEEK_END) != 0) {
    Record("cannot learn the size of", Of(file)->path);
    return 0;
  }
  *size = VSIFTellL(Of(file)->handle);
  return 1;
}

int Sync(void* file) {
  errno = 0;
  // Buffered writes must reach the file system: a full disk shows here.
  if (VSIFFlushL(Of(file)->handle) != 0) {
    Record("cannot write", Of(file)->path);
    return 0;
  }
  return 1;
}

void Close(void* file) {
  VSIFCloseL(Of(file)->handle);
  delete Of(file);
}

int Replace(void*, const char* from, const char* to) {
  errno = 0;
  if (VSIRename(from, to) == 0) return 1;
  Record("cannot replace", to);
  return 0;
}

int Remove(void*, const char* path) {
  errno = 0;
  if (VSIUnlink(path) == 0) return 1;
  Record("cannot remove", path);
  return 0;
}

// No stamp (a stat of a remote file is a request of its own: the size stands
// for the stamp) and no maps.
const terralith_file_access kVsiAccess = {
    TERRALITH_FILE_ACCESS_VERSION, 0, nullptr, Open, Read, Write, Size, Close, nullptr, Sync, nullptr, nullptr,
    Replace, Remove,
};

}  // namespace

const terralith_file_access* VsiFileAccess() { return &kVsiAccess; }

}  // namespace mapgis_ogr
