// make-scheme-bitmap FILE: writes the colour-scheme bitmap (43 rows of 256
// pixels, 24 bits) drawn from the schemes of colour_schemes.cpp to FILE.
// The build target update-scheme-bitmap of the native build rewrites
// panelkit/resources/colour_schemes.bmp with it.
//
// Exit codes: 0 written, 1 the file could not be written, 2 bad arguments.
#include <cstdio>

#include "scheme_bitmap.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-scheme-bitmap FILE\n");
    return 2;
  }
  const std::vector<std::uint8_t> bmp = panelkit::schemes::SchemeBitmapFile();
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(bmp.data(), 1, bmp.size(), file) == bmp.size();
  if (std::fclose(file) != 0 || !written) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
