// One-dimensional safe arrays.
#pragma once

#include "comrt/types.h"

extern "C" {
// Element types: VT_I2, VT_I4, VT_R4, VT_R8, VT_BOOL, VT_UI1, VT_BSTR, VT_VARIANT, VT_UNKNOWN,
// VT_DISPATCH. Elements start zeroed (null strings, null objects, empty variants).
COMRT_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, std::int32_t lowerBound, std::uint32_t count);
// Releases the elements and the array; DISP_E_ARRAYISLOCKED while locked. Null is accepted.
COMRT_API HRESULT SafeArrayDestroy(SAFEARRAY* sa);
COMRT_API HRESULT SafeArrayCopy(SAFEARRAY* sa, SAFEARRAY** out);
COMRT_API HRESULT SafeArrayGetVartype(SAFEARRAY* sa, VARTYPE* vt);
COMRT_API std::uint32_t SafeArrayGetDim(SAFEARRAY* sa);
COMRT_API HRESULT SafeArrayGetLBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* bound);
COMRT_API HRESULT SafeArrayGetUBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* bound);
// Element at *index: copies out (strings duplicated, objects AddRef'ed, variants copied).
// DISP_E_BADINDEX outside the bounds.
COMRT_API HRESULT SafeArrayGetElement(SAFEARRAY* sa, const std::int32_t* index, void* out);
// Stores a copy of *value (for strings and objects, value is the BSTR or pointer itself).
COMRT_API HRESULT SafeArrayPutElement(SAFEARRAY* sa, const std::int32_t* index, const void* value);
// Grows or shrinks the array, keeping the lower bound; new elements start zeroed.
COMRT_API HRESULT SafeArrayRedim(SAFEARRAY* sa, const SAFEARRAYBOUND* bound);
COMRT_API HRESULT SafeArrayLock(SAFEARRAY* sa);
COMRT_API HRESULT SafeArrayUnlock(SAFEARRAY* sa);
COMRT_API HRESULT SafeArrayAccessData(SAFEARRAY* sa, void** data);
COMRT_API HRESULT SafeArrayUnaccessData(SAFEARRAY* sa);
}
