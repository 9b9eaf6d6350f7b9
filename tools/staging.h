#ifndef TERRALITH_TOOLS_STAGING_H
#define TERRALITH_TOOLS_STAGING_H

// Where a conversion writes: a hidden folder beside its destination, whose
// contents move into place only once the conversion has succeeded. A failed
// conversion so leaves nothing of its own behind and never touches what was
// at the destination before.

#include <string>

namespace terralith_cli {

class Staging {
 public:
  explicit Staging(const std::string& destination);
  ~Staging();  // removes the hidden folder with whatever is still in it
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  // False (with the reason) when the folder cannot be made.
  bool ok(std::string* reason) const;
  // The destination's name inside the hidden folder: what to write.
  const std::string& path() const { return path_; }
  // Moves what was written into place, replacing files of the same names.
  bool Publish(std::string* reason);

 private:
  std::string destination_;
  std::string folder_;
  std::string path_;
  std::string error_;
};

}  // namespace terralith_cli

#endif
