// CString arguments of variadic functions: Format, AppendFormat, TRACE and
// the wide printf functions take a CString as its characters.
//
// A CString is one pointer to its characters, and code written for MFC
// passes it through "..." as it is: str.Format(_T("%s"), other). GCC passes
// an object with a copy constructor or a destructor through "..." by a
// hidden reference, whatever its layout, so the callee would read the
// address of a copy in place of the characters. The overloads here take the
// variadic arguments as a parameter pack when one of them is a CString (or
// of a class derived from it) and pass each such argument on as its
// LPCWSTR; calls without one reach the variadic functions as before.
//
// The wide printf functions below follow the Microsoft conventions then
// (%s takes a wide string), as Format does. Note that MinGW's C++ library
// makes the ISO swprintf follow C99 (%s narrow, %ls wide) when no CString is
// among the arguments. Other variadic functions still need (LPCTSTR)s; GCC's
// -Wconditionally-supported warns where a CString would travel by reference.
#pragma once
#include <panelframe/config.h>

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <type_traits>

class CString;

namespace pf {

template <class T>
constexpr bool kIsStringArg = std::is_base_of_v<CString, std::remove_cv_t<std::remove_reference_t<T>>>;

template <class... Args>
constexpr bool kAnyStringArg = (kIsStringArg<Args> || ...);

// What a variadic function receives for the argument: a CString's
// characters, anything else unchanged.
template <class T>
decltype(auto) VarArg(const T& value) {
  if constexpr (kIsStringArg<T>) {
    return value.GetString();
  } else {
    return (value);
  }
}

// The ISO swprintf with the Microsoft conventions: at most count characters
// with the terminator, always terminated; -1 when the text was cut.
PANELFRAME_API int AFX_CDECL PrintWide(wchar_t* buffer, size_t count, const wchar_t* format, ...);

}  // namespace pf

// Enables an overload only when one of the arguments of the pack is a CString.
#define PF_IF_STRING_ARGS(Args) std::enable_if_t<pf::kAnyStringArg<Args...>, int> = 0

template <class... Args, PF_IF_STRING_ARGS(Args)>
int swprintf(wchar_t* buffer, size_t count, const wchar_t* format, const Args&... args) {
  return pf::PrintWide(buffer, count, format, pf::VarArg(args)...);
}
template <class... Args, PF_IF_STRING_ARGS(Args)>
int swprintf(wchar_t* buffer, const wchar_t* format, const Args&... args) {
  return ::_swprintf(buffer, format, pf::VarArg(args)...);
}
template <class... Args, PF_IF_STRING_ARGS(Args)>
int _swprintf(wchar_t* buffer, const wchar_t* format, const Args&... args) {
  return ::_swprintf(buffer, format, pf::VarArg(args)...);
}
template <class... Args, PF_IF_STRING_ARGS(Args)>
int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, const Args&... args) {
  return ::_snwprintf(buffer, count, format, pf::VarArg(args)...);
}
template <class... Args, PF_IF_STRING_ARGS(Args)>
int swprintf_s(wchar_t* buffer, size_t size, const wchar_t* format, const Args&... args) {
  return ::swprintf_s(buffer, size, format, pf::VarArg(args)...);
}
template <class... Args, PF_IF_STRING_ARGS(Args)>
int _snwprintf_s(wchar_t* buffer, size_t size, size_t count, const wchar_t* format, const Args&... args) {
  return ::_snwprintf_s(buffer, size, count, format, pf::VarArg(args)...);
}
template <class... Args, PF_IF_STRING_ARGS(Args)>
int wsprintfW(LPWSTR buffer, LPCWSTR format, const Args&... args) {
  return ::wsprintfW(buffer, format, pf::VarArg(args)...);
}
