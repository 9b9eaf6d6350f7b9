// Scale factors of the unit codes, as MapGIS stores them.
#include "terralith/units.h"

namespace {

constexpr double kUnitScales[17] = {
    0.001,                  // 0 millimetre, in metres
    0.001,                  // 1 millimetre
    1.0,                    // 2
    4.84813681109536e-06,   // 3 arc second, in radians
    0.0174532925199433,     // 4 degree
    174.533,                // 5
    0.3048,                 // 6 foot
    0.0002908882086657216,  // 7 arc minute
    1.0,                    // 8
    0.015707963267948967,   // 9 grad
    1000.0,                 // 10 kilometre
    0.1,                    // 11 decimetre
    0.01,                   // 12 centimetre
    0.0254,                 // 13 inch
    0.9144,                 // 14 yard
    1852.00001,             // 15 nautical mile, with the stored extra 0.00001
    1609.34721869444,       // 16 US survey mile
};

}  // namespace

double QueryUnitScale(int code) {
  // One unsigned test covers the negative codes too.
  unsigned index = static_cast<unsigned>(code);
  return index < sizeof kUnitScales / sizeof kUnitScales[0] ? kUnitScales[index] : 1.0;
}
