// Angle conversions. Both truncate through a signed 32-bit integer; values
// beyond its range, and infinities and not-a-number, cannot be truncated and
// give not-a-number.
#include "terralith/angles.h"

#include <math.h>
#include <stdint.h>

#include <limits>

namespace {

constexpr double kInt32Limit = 2147483648.0;  // 2^31: |v| below it truncates into int32

bool Truncates(double v) { return fabs(v) < kInt32Limit; }  // false for not-a-number too

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double DMS2Degree(double packed) {
  // The hundredth part must truncate; the ten-thousandth part then does too.
  if (!Truncates(packed / 100)) return kNotANumber;
  int32_t degrees = static_cast<int32_t>(packed / 10000);
  int32_t minutes = static_cast<int32_t>(packed / 100) - 100 * degrees;
  double seconds = packed - 10000.0 * degrees - 100.0 * minutes;
  return (degrees + minutes / 60.0) + seconds / 3600.0;
}

double Arithmetic2Graphic(double degrees) {
  if (!Truncates(degrees)) return kNotANumber;
  double v = degrees;
  // Whole turns go in integer arithmetic; exactly +-360 stays as it is.
  if (v > 360 || v < -360) v -= 360.0 * (static_cast<int32_t>(v) / 360);
  if (v < 0) v += 360;
  if (v == 0) return 0;
  return v <= 90 ? v + 270 : v - 90;
}
