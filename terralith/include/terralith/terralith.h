#ifndef TERRALITH_TERRALITH_H
#define TERRALITH_TERRALITH_H

/* Terralith: reads and writes MapGIS vector files (point, line, polygon,
 * network and table files), colour library, legend and project files, and
 * offers geometry measures and repairs. This header declares all of it. */

#include "terralith/export.h"
#include "terralith/types.h"
#include "terralith/results.h"
#include "terralith/errors.h"
#include "terralith/file_access.h"
#include "terralith/records.h"
#include "terralith/format.h"
#include "terralith/geometry.h"
#include "terralith/codepage.h"
#include "terralith/reader.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "terralith/writer.h"
#include "terralith/colorlib.h"
#include "terralith/colormodels.h"
#include "terralith/legend.h"
#include "terralith/project.h"
#include "terralith/units.h"
#include "terralith/angles.h"
#include "terralith/fonts.h"

#endif
