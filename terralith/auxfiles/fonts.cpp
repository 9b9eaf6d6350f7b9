// Chinese names of the font and font-style codes. The names are GB2312 bytes
// whatever the thread's code page, since the font tables of MapGIS data are
// in GB2312: they are stored as byte escapes, and copied as they stand.
#include "terralith/fonts.h"

#include <string.h>

namespace {

// Font names by code. Code 2 has no font of its own and, like every code
// outside the table, reads FangSong.
const char* const kFontNames[29] = {
    "\xB5\xA5\xCF\xDF",                    // 0 single-stroke
    "\xCB\xCE\xCC\xE5",                    // 1 Song
    "\xB7\xC2\xCB\xCE",                    // 2 FangSong
    "\xBA\xDA\xCC\xE5",                    // 3 Hei
    "\xBF\xAC\xCC\xE5",                    // 4 Kai
    "\xC1\xA5\xCA\xE9",                    // 5 Li (clerical)
    "\xB4\xF3\xBA\xDA",                    // 6 heavy Hei
    "\xD0\xD0\xBF\xAC",                    // 7 running Kai
    "\xCE\xBA\xB1\xAE",                    // 8 Wei stele
    "\xD2\xA6\xCC\xE5",                    // 9 Yao
    "\xC3\xC0\xBA\xDA",                    // 10 Mei Hei
    "\xC1\xA5\xB1\xE4",                    // 11 Li variant
    "\xB1\xEA\xCB\xCE",                    // 12 standard Song
    "\xCF\xB8\xD4\xB2",                    // 13 thin circular-stroke
    "\xB4\xD6\xD4\xB2",                    // 14 bold circular-stroke
    "\xB7\xC2\xCB\xCE",                    // 15 FangSong
    "\xB7\xB1\xB5\xA5\xCF\xDF",            // 16 traditional single-stroke
    "\xB7\xB1\xCB\xCE\xCC\xE5",            // 17 traditional Song
    "\xB7\xB1\xB7\xC2\xCB\xCE",            // 18 traditional FangSong
    "\xB7\xB1\xBA\xDA\xCC\xE5",            // 19 traditional Hei
    "\xB7\xB1\xBF\xAC\xCC\xE5",            // 20 traditional Kai
    "\xB7\xB1\xC1\xA5\xB1\xE4",            // 21 traditional Li variant
    "\xB7\xB1\xB4\xF3\xBA\xDA",            // 22 traditional heavy Hei
    "\xB7\xB1\xD0\xD0\xBF\xAC",            // 23 traditional running Kai
    "\xB7\xB1\xCE\xBA\xB1\xAE",            // 24 traditional Wei stele
    "\xB7\xB1\xCF\xB8\xD4\xB2",            // 25 traditional thin circular-stroke
    "\xB7\xB1\xB4\xD6\xD4\xB2",            // 26 traditional bold circular-stroke
    "\xB7\xB1\xC3\xC0\xBA\xDA",            // 27 traditional Mei Hei
    "\xB7\xB1\xD7\xDB\xD2\xD5",            // 28 traditional Zongyi
};

constexpr unsigned kFangSong = 15;

// Font-style names by code; codes outside the table read upright (code 0).
const char* const kFontStyles[10] = {
    "\xD5\xFD\xCC\xE5",                    // 0 upright
    "\xD7\xF3\xD0\xB1\xCC\xE5",            // 1 slanted left
    "\xD3\xD2\xD0\xB1\xCC\xE5",            // 2 slanted right
    "\xD3\xD2\xCB\xCA\xBC\xE7",            // 3 right shoulder raised
    "\xD7\xF3\xCB\xCA\xBC\xE7",            // 4 left shoulder raised
    "\xD5\xFD\xCC\xE5\xD2\xF5\xD3\xB0",    // 5 upright, shadowed
    "\xD7\xF3\xD0\xB1\xD2\xF5\xD3\xB0",    // 6 slanted left, shadowed
    "\xD3\xD2\xD0\xB1\xD2\xF5\xD3\xB0",    // 7 slanted right, shadowed
    "\xD3\xD2\xCB\xCA\xD2\xF5\xD3\xB0",    // 8 right shoulder raised, shadowed
    "\xD7\xF3\xCB\xCA\xD2\xF5\xD3\xB0",    // 9 left shoulder raised, shadowed
};

// Copies the name, its terminating zero included.
void CopyName(const char* name, char* buffer) {
  if (buffer != nullptr) memcpy(buffer, name, strlen(name) + 1);
}

}  // namespace

int GetFontName(int code, char* buffer) {
  unsigned index = static_cast<unsigned>(code);
  CopyName(kFontNames[index < sizeof kFontNames / sizeof kFontNames[0] ? index : kFangSong], buffer);
  return code;
}

int GetFontStyle(int code, char* buffer) {
  unsigned index = static_cast<unsigned>(code);
  CopyName(kFontStyles[index < sizeof kFontStyles / sizeof kFontStyles[0] ? index : 0], buffer);
  return code;
}
