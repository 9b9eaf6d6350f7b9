#ifndef TERRALITH_TOOLS_INFO_COMMAND_H
#define TERRALITH_TOOLS_INFO_COMMAND_H

// terralith info FILE...: what each MapGIS file holds.

#include <string>
#include <vector>

namespace terralith_cli {

struct InfoRequest {
  std::vector<std::string> files;
  std::string encoding = "CP936";
  bool stored = false;  // the extent as stored too, beside the one in ground units
};

// Prints each file's kind, counts, extent, projection, control points and
// fields to standard output, and what went wrong with a file to standard
// error. Returns the exit status: 0 when every file was read, 1 otherwise.
int RunInfo(const InfoRequest& request);

}  // namespace terralith_cli

#endif
