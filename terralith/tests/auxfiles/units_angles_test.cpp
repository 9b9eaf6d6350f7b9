// Unit scales, packed degrees-minutes-seconds, and graphic angles.
#include <gtest/gtest.h>

#include <math.h>

#include <limits>

#include "terralith/angles.h"
#include "terralith/units.h"

namespace {

// Checks three free functions against tables of inputs and expected results: the scale of a unit
// code, the degrees of a packed angle and the graphic form of a mathematical angle. The two
// constants serve the tests of inputs that have no result. Those expect NaN and ask isnan, because
// NaN is unequal even to itself.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(UnitScale, EveryCodeHasItsStoredValue) {
  struct Case {
    int code;
    double scale;
  };
  // The comparison is exact, so these are the very constants the function must return. Codes below
  // 0 or above 16 give 1, which leaves a length unchanged.
  const Case cases[] = {
      {0, 0.001},
      {1, 0.001},
      {2, 1.0},
      {3, 4.84813681109536e-06},
      {4, 0.0174532925199433},
      {5, 174.533},
      {6, 0.3048},
      {7, 0.0002908882086657216},
      {8, 1.0},
      {9, 0.015707963267948967},
      {10, 1000.0},
      {11, 0.1},
      {12, 0.01},
      {13, 0.0254},
      {14, 0.9144},
      {15, 1852.00001},
      {16, 1609.34721869444},
      {-1, 1.0},
      {17, 1.0},
      {1000, 1.0},
      {-2147483647 - 1, 1.0},
      {2147483647, 1.0},
  };
  for (const Case& c : cases) EXPECT_EQ(QueryUnitScale(c.code), c.scale) << c.code;
}

TEST(UnitScale, AngleUnitsAreTheirShareOfATurn) {
  // The table above pins the stored digits; here they are held against pi, with tolerances small
  // enough to notice a wrong digit near the end of each constant.
  const double pi = 3.14159265358979323846;
  EXPECT_NEAR(QueryUnitScale(4), pi / 180, 1e-16);
  EXPECT_NEAR(QueryUnitScale(7), pi / 180 / 60, 1e-18);
  EXPECT_NEAR(QueryUnitScale(3), pi / 180 / 3600, 1e-19);
  EXPECT_NEAR(QueryUnitScale(9), pi / 200, 1e-17);
}

TEST(PackedDegrees, SplitIntoDegreesMinutesAndSeconds) {
  struct Case {
    double packed, degrees;
  };
  // The digits read as degrees, two of minutes and two of seconds: 1203015.5 is 120 degrees, 30
  // minutes and 15.5 seconds. The sign applies to the whole value.
  const Case cases[] = {
      {0, 0},
      {1000000, 100},
      {3000, 0.5},
      {59.9, 59.9 / 3600},
      {1203015.5, 120 + 30 / 60.0 + 15.5 / 3600},
      {-1203015.5, -(120 + 30 / 60.0 + 15.5 / 3600)},
      {-59.9, -59.9 / 3600},
      {1795959.99, 179 + 59 / 60.0 + 59.99 / 3600},
      {214748364799.0, 21474836 + 47 / 60.0 + 99.0 / 3600},  // the largest hundredth part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packed);
    // The tolerance grows with the result, because a double near 21474836 is spaced more coarsely
    // than one near 0.
    EXPECT_NEAR(DMS2Degree(c.packed), c.degrees, 1e-12 * (1 + fabs(c.degrees)));
  }
  EXPECT_NEAR(DMS2Degree(59.9), 0.016638, 1e-6);
  EXPECT_NEAR(DMS2Degree(-1203015.5), -120.50430555, 1e-8);
}

TEST(PackedDegrees, ValuesThatCannotBeSplitAreNotANumber) {
  // 214748364800 / 100 is 2147483648, one more than an int32 holds; the value just below it is the
  // last row of the table above.
  const double cases[] = {214748364800.0, -214748364800.0, 1e300, -1e300, kInf, -kInf, kNaN};
  for (double packed : cases) EXPECT_TRUE(isnan(DMS2Degree(packed))) << packed;
}

TEST(GraphicAngle, TurnsTheMathematicalAngleAQuarterBack) {
  struct Case {
    double angle, graphic;
  };
  // The angle is taken back by 90 degrees, so 45 gives 315. Some multiples need care: 90 gives 360
  // and not 0, and 360 gives 270 while 720 gives 0. For the last row, 2147483647 leaves 127 after
  // whole turns, and 127 - 90 = 37.
  const Case cases[] = {
      {0, 0},       {45, 315},    {90, 360},    {90.5, 0.5},   {180, 90},     {270, 180},
      {360, 270},   {400, 310},   {720, 0},     {-45, 225},    {-360, 0},     {-400, 230},
      {360.5, 270.5}, {-90, 180}, {-0.5, 269.5}, {1e-9, 270.000000001}, {3600.25, 270.25},
      {-720, 0},    {-180, 90},   {2147483647.0, 37},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Arithmetic2Graphic(c.angle), c.graphic) << c.angle;
}

TEST(GraphicAngle, AnglesThatCannotBeTruncatedAreNotANumber) {
  // The first two lie just outside the int32 range on either side, so their whole part cannot be
  // held in one.
  const double cases[] = {2147483648.0, -2147483649.0, 1e300, kInf, -kInf, kNaN};
  for (double angle : cases) EXPECT_TRUE(isnan(Arithmetic2Graphic(angle))) << angle;
}

}  // namespace
