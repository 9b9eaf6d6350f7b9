// Attribute values as every reader reads them alike: each typed read takes
// the bytes its type needs, narrower fields read zero-padded, and outside
// the table (before it is loaded, past its records or fields, after Close)
// every read gives nothing.
#include <gtest/gtest.h>

#include "reader_test_support.h"
#include "value_table.h"

using namespace terralith::testing;

namespace {

template <typename Reader>
class SharedAttributes : public ::testing::Test {};
TYPED_TEST_SUITE(SharedAttributes, AllReaders, AllReaderNames);

TYPED_TEST(SharedAttributes, EveryTypedReadTakesTheBytesItsTypeNeeds) {
  VectorFileImage image(MapGis::kLineFile);
  image.AddLine({{1, 1}});
  image.section(2) = ValueTable().Build();
  OpenedWith<TypeParam> f(image);
  ExpectNothingRead(f.reader, 0, kLong, "before the table is loaded");
  ASSERT_EQ(f.reader.GetFieldCount(), kValueFieldCount);
  ASSERT_EQ(f.reader.GetRecordCount(), 2);
  ExpectEveryTypedRead(f.reader);
  ExpectNarrowFieldsReadZeroPadded(f.reader);
  ExpectNothingRead(f.reader, -1, kLong, "record -1");
  ExpectNothingRead(f.reader, 2, kLong, "record beyond the last");
  ExpectNothingRead(f.reader, 0, -1, "field -1");
  ExpectNothingRead(f.reader, 0, kValueFieldCount, "field beyond the last");
  EXPECT_EQ(f.reader.ReadLongAttribute(0, kLong), -123456789);
  f.reader.Close();
  ExpectNothingRead(f.reader, 0, kLong, "after Close");
}

}  // namespace
