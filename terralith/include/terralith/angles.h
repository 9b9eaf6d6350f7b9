#ifndef TERRALITH_ANGLES_H
#define TERRALITH_ANGLES_H

/* Angle conversions of MapGIS parameters. */

#include "terralith/export.h"

/* A packed degrees-minutes-seconds value DDDMMSS.ss in decimal degrees:
 * 1203015.5 is 120 + 30/60 + 15.5/3600. A negative value keeps its sign in all
 * three parts. Not-a-number for a value whose hundredth part leaves the signed
 * 32-bit range, and for infinities and not-a-number. */
TERRALITH_API double DMS2Degree(double packed);

/* A mathematical angle in degrees (counter-clockwise from east) as a graphic
 * angle: whole turns beyond +-360 are removed, then 0 < v <= 90 gives v + 270,
 * 90 < v <= 360 gives v - 90, and 0 stays 0. Not-a-number for an angle beyond
 * the signed 32-bit range, and for infinities and not-a-number. */
TERRALITH_API double Arithmetic2Graphic(double degrees);

#endif
