#ifndef TERRALITH_PLATFORM_ATOMIC_REPLACE_H
#define TERRALITH_PLATFORM_ATOMIC_REPLACE_H

/* Replacing a file as a whole. The new contents go into a file of their own
 * beside the target (in the same folder, so that the rename never crosses a
 * volume), named ".<name>.tl-<process id>-<n>"; once they are complete and on
 * stable storage, one rename puts that file in the target's place. Until then
 * the target stays as it was, whatever fails or crashes; a reader that holds
 * the old file keeps reading it (POSIX), or the rename is refused while it
 * holds it (Windows: the readers' files are opened without delete sharing).
 *
 * Each function that the system can refuse records the system's reason as
 * the last error (RecordSystemError) and returns false. The rename and the
 * creation of the new file count as writes for the test hook
 * (fault_injection.h), so that sweeps reach their failures. */

#include <string>

namespace terralith::platform {

/* True when target can be replaced: it is no folder, and when it exists it
 * may be written (a read-only file stays read-only). */
bool CheckReplaceable(const std::wstring& target);

/* Removes what earlier replacements of target left behind when their
 * process ended before finishing (a crash): the files of its name pattern
 * whose process no longer runs. Files of running processes, this one's
 * among them, are left alone. */
void RemoveLeftoverReplacements(const std::wstring& target);

/* Creates a new, empty file beside target (exclusively: never one that
 * exists) with the target's permission bits where it has any, and gives
 * its path. */
bool CreateReplacementFile(const std::wstring& target, std::wstring* replacement);

/* Puts replacement in target's place in one step, replacing target when it
 * exists (rename; MoveFileExW with MOVEFILE_REPLACE_EXISTING and
 * MOVEFILE_WRITE_THROUGH). Both files stay as they were when it fails, as
 * when a reader on Windows holds the target. */
bool ReplaceFileWith(const std::wstring& replacement, const std::wstring& target);

/* Puts the folder holding target on stable storage, so that a rename into
 * it survives a power loss (fsync of the folder; on Windows the rename was
 * written through already). */
bool SyncFolderOf(const std::wstring& target);

/* Removes a file; false when it cannot (nothing is recorded: a clean-up
 * that fails must not hide the failure that made it necessary). */
bool RemoveFile(const std::wstring& path);

/* ---- Shared by the two systems' sides ---- */

/* The folder part of path, with its trailing separator ("" for a bare name),
 * and the name part. */
std::wstring FolderOf(const std::wstring& path);
std::wstring NameOf(const std::wstring& path);
/* The name of the n-th replacement file of target made by process pid. */
std::wstring ReplacementName(const std::wstring& targetName, unsigned long pid, unsigned n);
/* True when name is one of ReplacementName(targetName, ...); *pid gets its
 * process. */
bool IsReplacementName(const std::wstring& name, const std::wstring& targetName, unsigned long* pid);
/* "<what> '<path>'" in UTF-8, for messages. */
std::string DescribePath(const char* what, const std::wstring& path);
/* A number for the next replacement file of this process. */
unsigned NextReplacementNumber();

}  // namespace terralith::platform

#endif
