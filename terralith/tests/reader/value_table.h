#ifndef TERRALITH_TESTS_READER_VALUE_TABLE_H
#define TERRALITH_TESTS_READER_VALUE_TABLE_H

// An attribute table with one field of every type and a few awkward values,
// and the checks that every reader's typed value reads must pass on it: all
// three readers take a value from its record the same way and differ only
// in where the record comes from.

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "attribute_table_image.h"
#include "terralith/records.h"

namespace terralith::testing {

enum ValueField {
  kString, kSpaces, kInnerSpace, kText, kByte, kShort, kLong, kFloat, kDouble, kDate, kTime, kTimestamp,
  kBoolTwo, kBoolZero, kBinary, kNarrowLong, kNarrowDouble, kChinese, kValueFieldCount
};

// "Name" in GB2312, stored with spaces around it.
constexpr const char* kGbValue = "\xC3\xFB\xB3\xC6";

// Two records whose values differ where a record index could be confused.
inline AttributeTableImage ValueTable() {
  AttributeTableImage t;
  t.AddField("STR", MapGis::kFieldString, 10);
  t.AddField("SPACES", MapGis::kFieldString, 6);
  t.AddField("INNER", MapGis::kFieldString, 8);
  t.AddField("TEXT", MapGis::kFieldText, 12);
  t.AddField("BYTE", MapGis::kFieldByte, 1);
  t.AddField("SHORT", MapGis::kFieldShort, 2);
  t.AddField("LONG", MapGis::kFieldLong, 4);
  t.AddField("FLOAT", MapGis::kFieldFloat, 4);
  t.AddField("DOUBLE", MapGis::kFieldDouble, 8);
  t.AddField("DATE", MapGis::kFieldDate, 4);
  t.AddField("TIME", MapGis::kFieldTime, 10);
  t.AddField("STAMP", MapGis::kFieldTimestamp, 16);
  t.AddField("BOOL2", MapGis::kFieldBool, 1);
  t.AddField("BOOL0", MapGis::kFieldBool, 1);
  t.AddField("BINARY", MapGis::kFieldBinary, 6);
  t.AddField("NARROWL", MapGis::kFieldShort, 2);
  t.AddField("NARROWD", MapGis::kFieldFloat, 4);
  t.AddField("CHINESE", MapGis::kFieldString, 8);
  for (int r = 0; r < 2; ++r) {
    t.AddRecord();
    t.SetText(r, kString, "  AB      ");
    t.SetText(r, kSpaces, "      ");
    t.SetText(r, kInnerSpace, "\tA B \t  ");
    t.SetText(r, kText, std::string(" long text\0zz", 13));
    t.Set<uint8_t>(r, kByte, static_cast<uint8_t>(200 + r));
    t.Set<int16_t>(r, kShort, -12345);
    t.Set<int32_t>(r, kLong, -123456789 + r);
    t.Set<float>(r, kFloat, 1.5f);
    t.Set<double>(r, kDouble, -2.25e10);
    const uint8_t date[4] = {0xE8, 0x07, 5, 22};
    t.SetRaw(r, kDate, date, 4);
    uint8_t time[10], stamp[16];
    for (int b = 0; b < 10; ++b) time[b] = static_cast<uint8_t>(0x10 + b);
    for (int b = 0; b < 16; ++b) stamp[b] = static_cast<uint8_t>(0x40 + b);
    t.SetRaw(r, kTime, time, 10);
    t.SetRaw(r, kTimestamp, stamp, 16);
    t.Set<uint8_t>(r, kBoolTwo, 2);
    const uint8_t binary[6] = {1, 0, 2, 0, 3, 0xFF};
    t.SetRaw(r, kBinary, binary, 6);
    t.Set<int16_t>(r, kNarrowLong, 0x1234);
    t.Set<float>(r, kNarrowDouble, 3.0f);
    t.SetText(r, kChinese, std::string(" ") + kGbValue + "  ");
  }
  return t;
}

// Every typed read of record 1 of ValueTable, on a reader whose table is loaded.
template <typename Reader>
void ExpectEveryTypedRead(Reader& r) {
  EXPECT_STREQ(r.ReadStringAttribute(1, kString), "AB");
  EXPECT_STREQ(r.ReadStringAttribute(1, kSpaces), "");
  EXPECT_STREQ(r.ReadStringAttribute(1, kInnerSpace), "\tA B \t");  // only spaces are trimmed
  EXPECT_STREQ(r.ReadTextAttribute(1, kText), "long text");         // ends at the zero byte
  EXPECT_STREQ(r.ReadStringAttribute(1, kChinese), kGbValue);       // handed out as stored
  EXPECT_EQ(r.ReadByteAttribute(1, kByte), 201);
  EXPECT_EQ(r.ReadShortAttribute(1, kShort), -12345);
  EXPECT_EQ(r.ReadLongAttribute(1, kLong), -123456788);
  EXPECT_EQ(r.ReadFloatAttribute(1, kFloat), 1.5f);
  EXPECT_EQ(r.ReadDoubleAttribute(1, kDouble), -2.25e10);
  MapGis::DATE_STRUstruct date = r.ReadDateAttribute(1, kDate);
  const uint8_t expectedDate[4] = {0xE8, 0x07, 5, 22};
  EXPECT_EQ(memcmp(date.bytes, expectedDate, 4), 0);
  MapGis::TIME_STRUstruct time = r.ReadTimeAttribute(1, kTime);
  for (int b = 0; b < 10; ++b) EXPECT_EQ(time.bytes[b], 0x10 + b);
  MapGis::TIMESTAMPstruct stamp = r.ReadTimeStampAttribute(1, kTimestamp);
  for (int b = 0; b < 16; ++b) EXPECT_EQ(stamp.bytes[b], 0x40 + b);
  EXPECT_TRUE(r.ReadBoolAttribute(1, kBoolTwo));
  EXPECT_FALSE(r.ReadBoolAttribute(1, kBoolZero));
  EXPECT_TRUE(r.ReadBoolAttribute(1, kByte));  // any read on any field

  const uint8_t* binary = static_cast<const uint8_t*>(r.ReadBinareyAttribute(1, kBinary));
  ASSERT_NE(binary, nullptr);
  const uint8_t expectedBinary[7] = {1, 0, 2, 0, 3, 0xFF, 0};  // the raw bytes and a zero byte
  EXPECT_EQ(memcmp(binary, expectedBinary, 7), 0);
}

// Reads that take more bytes than their field has, on record 0 of ValueTable.
template <typename Reader>
void ExpectNarrowFieldsReadZeroPadded(Reader& r) {
  EXPECT_EQ(r.ReadLongAttribute(0, kNarrowLong), 0x1234);
  float three = 3.0f;
  uint32_t bits;
  memcpy(&bits, &three, 4);
  uint64_t low = bits;
  double expected;
  memcpy(&expected, &low, 8);
  EXPECT_EQ(r.ReadDoubleAttribute(0, kNarrowDouble), expected);
  MapGis::TIMESTAMPstruct stamp = r.ReadTimeStampAttribute(0, kTime);
  EXPECT_EQ(stamp.bytes[9], 0x19);
  for (int b = 10; b < 16; ++b) EXPECT_EQ(stamp.bytes[b], 0) << b;
  EXPECT_EQ(r.ReadShortAttribute(0, kByte), 200);
}

// Every typed read of field f in record r gives nothing.
template <typename Reader>
void ExpectNothingRead(Reader& r, int record, int field, const char* what) {
  EXPECT_STREQ(r.ReadStringAttribute(record, field), "") << what;
  EXPECT_STREQ(r.ReadTextAttribute(record, field), "") << what;
  EXPECT_EQ(r.ReadByteAttribute(record, field), 0) << what;
  EXPECT_EQ(r.ReadShortAttribute(record, field), 0) << what;
  EXPECT_EQ(r.ReadLongAttribute(record, field), 0) << what;
  EXPECT_EQ(r.ReadFloatAttribute(record, field), 0.0f) << what;
  EXPECT_EQ(r.ReadDoubleAttribute(record, field), 0.0) << what;
  EXPECT_FALSE(r.ReadBoolAttribute(record, field)) << what;
  EXPECT_EQ(r.ReadBinareyAttribute(record, field), nullptr) << what;
  MapGis::TIMESTAMPstruct stamp = r.ReadTimeStampAttribute(record, field);
  for (uint8_t b : stamp.bytes) EXPECT_EQ(b, 0) << what;
}

}  // namespace terralith::testing

#endif
