// COM strings: allocation, length and release.
#pragma once

#include "comrt/types.h"

extern "C" {
// A copy of the zero-terminated text; null text gives a null string.
COMRT_API BSTR SysAllocString(const OLECHAR* text);
// A string of `len` code units copied from `text` (left zero-filled when text is null).
COMRT_API BSTR SysAllocStringLen(const OLECHAR* text, std::uint32_t len);
// Frees a string; a null string is accepted.
COMRT_API void SysFreeString(BSTR s);
// Length in code units; 0 for a null string.
COMRT_API std::uint32_t SysStringLen(BSTR s);
COMRT_API std::uint32_t SysStringByteLen(BSTR s);
// Replaces *s with a copy of text (freeing the old one). 0 when out of memory.
COMRT_API int SysReAllocString(BSTR* s, const OLECHAR* text);
}
