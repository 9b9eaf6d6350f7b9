// The shared library is its subsystems' static libraries linked whole; this
// file only gives the link a translation unit of its own.
#include "terralith/terralith.h"
