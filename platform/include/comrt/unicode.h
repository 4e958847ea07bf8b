// Conversions between the UTF-16 of COM strings and UTF-8 for people and files.
#pragma once

#include <string>
#include <string_view>

#include "comrt/types.h"

namespace comrt {
// Unpaired surrogates and invalid bytes become U+FFFD.
COMRT_API std::string ToUtf8(std::u16string_view text);
COMRT_API std::u16string ToUtf16(std::string_view text);
}  // namespace comrt
