#ifndef TERRALITH_PLATFORM_ATOMIC_REPLACE_H
#define TERRALITH_PLATFORM_ATOMIC_REPLACE_H

/* Replacing a file as a whole. The new contents go into a file of their own
 * beside the target (in the same folder, so that the rename never crosses a
 * volume), named ".<name>.tl-<process id>-<n>"; once they are complete and on
 * stable storage, one rename puts that file in the target's place. Until then
 * the target stays as it was, whatever fails or crashes.
 *
 * The new file is created, synced, renamed and removed through the file
 * table the writer took (platform/file.h): a host's table may keep its files
 * anywhere. What is here are the steps that make sense only on the operating
 * system's own file system: looking at the target before anything is
 * written, carrying its permission bits over, and removing what crashed
 * processes left. They are best-effort for a path the system does not know
 * (a host table's): a target the system cannot find is a new file, and
 * nothing is copied or removed. */

#include <string>

namespace terralith::platform {

/* How a target is to be written. */
enum class ReplaceWay {
  kRefused,   // a folder, or a file that may not be written: the reason is recorded
  kReplace,   // through a new file renamed over *replaced
  kInPlace,   // into the target itself, as a plain create would: a device or
              // a pipe, which no rename may take away, or a dangling link
};

/* Looks at target before anything is written. *replaced gets the path of
 * the file a kReplace renames over: the target, or the regular file a
 * symbolic link leads to (the link stays a link). */
ReplaceWay PlanReplacement(const std::wstring& target, std::wstring* replaced);

/* Removes what earlier replacements of target left behind when their
 * process ended before finishing (a crash): the files of its name pattern
 * whose process no longer runs. Files of running processes, this one's
 * among them, are left alone. */
void RemoveLeftoverReplacements(const std::wstring& target);

/* Gives the new file at replacement the permission bits of target where it
 * has any (a new target keeps what the umask gave); nothing on Windows,
 * where a new file inherits its folder's access rules. */
void CopyPermissions(const std::wstring& target, const std::wstring& replacement);

/* The path of the next new file beside target for this process. */
std::wstring NextReplacementPath(const std::wstring& target);

/* True when the last error says that a file to be created exists already
 * (a name taken by another writer). */
bool LastErrorIsFileExists();

/* ---- Shared by the two systems' sides ---- */

/* The folder part of path, with its trailing separator ("" for a bare name),
 * and the name part. */
std::wstring FolderOf(const std::wstring& path);
std::wstring NameOf(const std::wstring& path);
/* True when name is that of a replacement file of targetName (the pattern
 * above) made by any process; *pid gets its process. */
bool IsReplacementName(const std::wstring& name, const std::wstring& targetName, unsigned long* pid);
/* "<what> '<path>'" in UTF-8, for messages. */
std::string DescribePath(const char* what, const std::wstring& path);
/* This process's number. */
unsigned long ThisProcessId();

}  // namespace terralith::platform

#endif
