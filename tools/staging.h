#ifndef TERRALITH_TOOLS_STAGING_H
#define TERRALITH_TOOLS_STAGING_H

// Where a conversion writes: a hidden folder beside its destination, whose
// contents move into place only once the conversion has succeeded. A failed
// conversion so leaves nothing of its own behind and never touches what was
// at the destination before. A destination that is a link to a file is
// written beside the file it links to, so that the link stays.
//
// Where no such folder can be, the conversion writes to the destination
// itself: a destination that is neither a file nor a folder (a device, a
// pipe), or a folder in which no hidden folder can be made. What a failed
// conversion made there is then removed, what was there before is not.

#include <string>

namespace terralith_cli {

class Staging {
 public:
  explicit Staging(const std::string& destination);
  ~Staging();  // removes what a conversion that did not succeed left
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  // What to write.
  const std::string& path() const { return path_; }
  // Moves what was written into place, replacing files of the same names.
  bool Publish(std::string* reason);
  // A message about what was written, naming the destination instead of the
  // hidden folder the user never sees.
  std::string InDestinationTerms(std::string message) const;

 private:
  std::string destination_;  // as the user gave it
  std::string target_;  // the destination, links followed
  std::string folder_;  // the hidden folder; empty when writing in place
  std::string path_;
  bool existed_ = false;  // something was at the destination before
  bool published_ = false;
};

}  // namespace terralith_cli

#endif
