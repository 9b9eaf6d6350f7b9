#ifndef TERRALITH_EXPORT_H
#define TERRALITH_EXPORT_H

/* TERRALITH_API marks the public API; everything else in the library stays
 * hidden. Building the library defines TERRALITH_BUILDING; a host that links
 * the static archive (the library's own tests) defines TERRALITH_STATIC. */
#if defined(_WIN32)
#  if defined(TERRALITH_BUILDING)
#    define TERRALITH_API __declspec(dllexport)
#  elif defined(TERRALITH_STATIC)
#    define TERRALITH_API
#  else
#    define TERRALITH_API __declspec(dllimport)
#  endif
#else
#  define TERRALITH_API __attribute__((visibility("default")))
#endif

#endif
