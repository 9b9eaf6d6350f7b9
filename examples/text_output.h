#ifndef TERRALITH_EXAMPLES_TEXT_OUTPUT_H
#define TERRALITH_EXAMPLES_TEXT_OUTPUT_H

// Text helpers of the example hosts: command-line paths in the form the
// library's path overloads take, wide field names as UTF-8 for the terminal,
// the code page asked for on the command line, and result codes in words.
// Stored texts are turned into UTF-8 by the library itself (codepage.h).

#include <string>

namespace example {

#if defined(_WIN32)
// The command line's ANSI text, widened.
using HostPath = std::wstring;
#else
// UTF-8, as the command line gives it.
using HostPath = std::string;
#endif
HostPath PathFromArgument(const char* argument);

std::string ToUtf8(const wchar_t* text);

// Removes a file the host wrote; false when it could not. Anything but a
// plain file (a device, a link) is left alone and counts as done.
bool RemoveFile(const HostPath& path);

// The N of "--codepage N"; false, with a message on stderr, for text that is
// not a number or a code page the library cannot convert.
bool ParseCodePage(const char* program, const char* text, unsigned* codePage);

// "result -9983: index out of range, ..." for messages.
std::string Result(long code);

}  // namespace example

#endif
