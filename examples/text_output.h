#ifndef TERRALITH_EXAMPLES_TEXT_OUTPUT_H
#define TERRALITH_EXAMPLES_TEXT_OUTPUT_H

// Text helpers of the example hosts: command-line paths to wide paths, and
// wide or code-page text to UTF-8 for the terminal. A host does this with its
// own platform's converters; Terralith hands texts out as stored.

#include <string>

namespace example {

std::wstring PathFromArgument(const char* argument);
std::string ToUtf8(const wchar_t* text);
std::string ToUtf8(const char* text, unsigned codePage);

}  // namespace example

#endif
