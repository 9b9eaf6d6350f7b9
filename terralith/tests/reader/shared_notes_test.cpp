// Note texts of point files, as every reader reads them: copied up to their
// first zero byte and cut at 259 bytes, left alone where a point has none,
// kept for deleted points, and refused where they lie outside the data
// section.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "reader_test_support.h"

using namespace terralith::testing;

namespace {

template <typename Reader>
class SharedNotes : public ::testing::Test {};
TYPED_TEST_SUITE(SharedNotes, AllReaders, AllReaderNames);

TYPED_TEST(SharedNotes, TextsAreCopiedZeroTerminatedAndCutAt259Bytes) {
  struct NoteCase {
    const char* name;
    std::string stored;
    std::string expected;
  };
  const NoteCase cases[] = {
      {"short", "abc", "abc"},
      {"Chinese text as stored", "\xB5\xD8\xCD\xBC", "\xB5\xD8\xCD\xBC"},
      {"300 bytes", std::string(300, 'n'), std::string(259, 'n')},
      {"259 bytes", std::string(259, 'k'), std::string(259, 'k')},
      {"ends at a zero byte", std::string("ab\0cd", 5), "ab"},
  };
  VectorFileImage image(1);
  for (const NoteCase& c : cases) image.AddPoint(0, 0, c.stored);
  OpenedWith<TypeParam> f(image);
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    char text[260];
    memset(text, 'X', sizeof text);
    ASSERT_EQ(f.reader.GetNoteInfo(static_cast<int>(i), text), MapGis::kSuccess) << cases[i].name;
    EXPECT_EQ(std::string(text), cases[i].expected) << cases[i].name;
  }
}

TYPED_TEST(SharedNotes, APointWithoutANoteLeavesTheBufferAlone) {
  VectorFileImage image(1);
  MapGis::MAPGIS_PntInfo withoutNote = LivePoint();
  image.AddPoint(0, 0, "", withoutNote);
  image.AddPoint(0, 0, "note");
  image.section(0).Set<int32_t>(93 + 3, 123456);  // noteOffset of record 1: nonsense, never used
  image.section(0).Set<int16_t>(2 * 93 + 1, -4);  // noteLength of record 2: negative, no text
  OpenedWith<TypeParam> f(image);
  for (int i : {0, 1}) {
    char text[260] = "untouched";
    EXPECT_EQ(f.reader.GetNoteInfo(i, text), MapGis::kSuccess) << i;
    EXPECT_STREQ(text, "untouched") << i;
  }
  EXPECT_EQ(f.reader.GetNoteInfo(0, nullptr), MapGis::kSuccess);
}

TYPED_TEST(SharedNotes, ADeletedPointStillHasItsNote) {
  VectorFileImage image(1);
  MapGis::MAPGIS_PntInfo deleted = LivePoint();
  deleted.status = 0;
  image.AddPoint(0, 0, "kept", deleted);
  OpenedWith<TypeParam> f(image);
  char text[260];
  ASSERT_EQ(f.reader.GetNoteInfo(0, text), MapGis::kSuccess);
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(f.reader.GetNoteInfo(1, text), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.GetNoteInfo(-1, text), MapGis::kOutOfRange);
}

TYPED_TEST(SharedNotes, ANoteOutsideTheDataSectionIsRefused) {
  const int32_t offsets[] = {-1, 1 << 30};
  for (int32_t offset : offsets) {
    VectorFileImage image(1);
    image.AddPoint(0, 0, "abcdef");
    image.section(0).Set<int32_t>(93 + 3, offset);
    OpenedWith<TypeParam> f(image);
    char text[260] = "same";
    EXPECT_EQ(f.reader.GetNoteInfo(0, text), MapGis::kOutOfRange) << offset;
    EXPECT_STREQ(text, "same");
  }
  // A note that starts inside but runs past the section's end.
  VectorFileImage image(1);
  image.AddPoint(0, 0, "abcdef");
  image.section(0).Set<int16_t>(93 + 1, 50);
  OpenedWith<TypeParam> f(image);
  char text[260];
  EXPECT_EQ(f.reader.GetNoteInfo(0, text), MapGis::kOutOfRange);
}

}  // namespace
