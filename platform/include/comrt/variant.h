// VARIANT values: initialisation, release, copy and type change.
#pragma once

#include "comrt/types.h"

extern "C" {
COMRT_API void VariantInit(VARIANT* v);
// Releases what the variant owns (string, object, array) and leaves it VT_EMPTY.
// By-reference variants own nothing. DISP_E_BADVARTYPE-like failures give DISP_E_TYPEMISMATCH.
COMRT_API HRESULT VariantClear(VARIANT* v);
// Deep copy: strings and arrays duplicated, objects AddRef'ed. dest is cleared first.
// By-reference variants are copied as references.
COMRT_API HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);
// Like VariantCopy, but a by-reference source is copied as the value it points to.
COMRT_API HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src);
// Converts src (dereferenced if by reference) to vt and stores it in dest, which may be src.
// Supports VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R4, VT_R8, VT_BOOL, VT_BSTR, VT_UI1 between each
// other: out-of-range numbers give DISP_E_OVERFLOW, unparsable text DISP_E_TYPEMISMATCH.
// Floating values round half to even when converted to integers; Booleans convert to -1/0.
COMRT_API HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, std::uint16_t flags, VARTYPE vt);
}

namespace comrt {

// A by-value variant of these types owns nothing that a clear would give back.
constexpr bool OwnsNothing(VARTYPE vt) noexcept {
    constexpr std::uint32_t kPlain = 1u << VT_EMPTY | 1u << VT_NULL | 1u << VT_I2 | 1u << VT_I4 | 1u << VT_R4 |
                                     1u << VT_R8 | 1u << VT_ERROR | 1u << VT_BOOL | 1u << VT_UI1;
    return vt < 32 && (kPlain >> vt & 1u) != 0;
}

}  // namespace comrt
