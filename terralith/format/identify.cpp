/*
 * Recognises a file by its leading bytes: three fixed signatures are tried first, then the vector
 * head, whose kind must agree with its signature.
 */
#include <string.h>

#include "terralith/format.h"

namespace MapGis {
namespace {

bool Starts(const unsigned char* bytes, size_t size, const char* signature) {
  return size >= kSignatureBytes && memcmp(bytes, signature, kSignatureBytes) == 0;
}

}  // namespace

FileIdentity Identify(const void* data, size_t size) {
  const FileIdentity unknown{FileSort::kUnknown, -1};
  if (data == nullptr) return unknown;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  if (Starts(bytes, size, kProjectSignature)) return {FileSort::kProject, -1};
  if (Starts(bytes, size, kLegendSignature)) return {FileSort::kLegend, -1};
  if (Starts(bytes, size, kColorLibrarySignature)) return {FileSort::kColorLibrary, -1};
  // The tests above need only kSignatureBytes, so shorter data can still match them.
  if (size < kIdentifyBytes) return unknown;
  MAPGIS_HEAD head;
  // Copied because the caller's bytes need not be aligned for MAPGIS_HEAD.
  memcpy(&head, bytes, sizeof head);
  const char* signature = VectorSignature(head.kind);
  if (signature == nullptr || memcmp(head.magic, signature, kSignatureBytes) != 0) return unknown;
  return {FileSort::kVector, head.kind};
}

}  // namespace MapGis
