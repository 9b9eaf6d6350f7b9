#ifndef TERRALITH_UNITS_H
#define TERRALITH_UNITS_H

/* Scale factors of the MapGIS unit codes. */

#include "terralith/export.h"

/* The scale of unit code 0 to 16: metres per unit for lengths (0 and 1
 * millimetre, 6 foot, 10 kilometre, 11 decimetre, 12 centimetre, 13 inch,
 * 14 yard, 15 nautical mile, 16 US survey mile), radians per unit for angles
 * (3 arc second, 4 degree, 7 arc minute, 9 grad), and 2 and 8 unit scale, 5
 * 174.533. Every other code gives 1.0. */
TERRALITH_API double QueryUnitScale(int code);

#endif
