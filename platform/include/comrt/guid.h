// GUIDs in their braced text form.
#pragma once

#include <string>
#include <string_view>

#include "comrt/types.h"

namespace comrt {
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hex.
COMRT_API std::string GuidToString(const GUID& g);
// Accepts the braced form, hex digits of either case. E_INVALIDARG otherwise.
COMRT_API HRESULT GuidFromString(std::string_view text, GUID* out);
}  // namespace comrt

extern "C" {
COMRT_API HRESULT CoCreateGuid(GUID* out);
}
