// One-dimensional safe arrays. Elements of strings, variants and objects are
// owned by the array; the lock count protects the data block from being
// freed or moved while someone holds a pointer into it.
#include "comrt/safearray.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "comrt/bstr.h"
#include "comrt/variant.h"

namespace {

std::uint32_t ElementSize(VARTYPE vt) {
    switch (vt) {
        case VT_UI1: return 1;
        case VT_I2: case VT_BOOL: return 2;
        case VT_I4: case VT_R4: return 4;
        case VT_R8: return 8;
        case VT_BSTR: return sizeof(BSTR);
        case VT_UNKNOWN: case VT_DISPATCH: return sizeof(IUnknown*);
        case VT_VARIANT: return sizeof(VARIANT);
        default: return 0;
    }
}

// The upper bound must stay representable.
bool BoundsFit(std::int32_t lower, std::uint32_t count) {
    // Summing in 64 bits keeps the check from wrapping. For example, lower 2147483640 with count 8
    // gives an upper bound of 2147483647, which fits, while count 9 gives 2147483648, which is
    // refused. A count of 0 always fits, because there is no last element.
    return count == 0 ||
           static_cast<std::int64_t>(lower) + count - 1 <= std::numeric_limits<std::int32_t>::max();
}

// Widening to size_t before multiplying keeps large indices from overflowing in 32 bits. For
// example, slot 3 of a VT_R8 array starts 24 bytes into pvData.
void* Element(SAFEARRAY* sa, std::uint32_t i) { return static_cast<char*>(sa->pvData) + std::size_t{i} * sa->cbElements; }

// Releases what elements [from, to) own and zeroes them.
void ReleaseElements(SAFEARRAY* sa, std::uint32_t from, std::uint32_t to) {
    // Each released slot is zeroed afterwards, so a later release or destroy over the same range
    // frees nothing twice.
    for (std::uint32_t i = from; i < to; ++i) {
        void* e = Element(sa, i);
        switch (sa->vt) {
            case VT_BSTR:
                SysFreeString(*static_cast<BSTR*>(e));
                break;
            case VT_UNKNOWN:
            case VT_DISPATCH:
                // The slot is emptied before Release, so any code run by the release sees no stale
                // pointer in the array.
                if (auto* p = *static_cast<IUnknown**>(e)) {
                    *static_cast<IUnknown**>(e) = nullptr;
                    p->Release();
                }
                break;
            case VT_VARIANT:
                VariantClear(static_cast<VARIANT*>(e));
                break;
            default:
                break;
        }
        // Numeric slots are zeroed too, leaving every released slot in the same blank state that
        // calloc gives.
        std::memset(e, 0, sa->cbElements);
    }
}

// Copies one element from `from` (an element slot) into the zeroed slot `to`.
HRESULT CopyElement(VARTYPE vt, const void* from, void* to, std::uint32_t size) {
    // The target must already be zero: a null string source returns without writing, and the blank
    // slot then stands for the null string.
    switch (vt) {
        case VT_BSTR: {
            BSTR s = *static_cast<const BSTR*>(from);
            if (!s) return S_OK;
            // The counted length is passed, so the copy keeps the whole string, including any
            // embedded zero characters.
            BSTR c = SysAllocStringLen(s, SysStringLen(s));
            if (!c) return E_OUTOFMEMORY;
            *static_cast<BSTR*>(to) = c;
            return S_OK;
        }
        case VT_UNKNOWN:
        case VT_DISPATCH: {
            IUnknown* p = *static_cast<IUnknown* const*>(from);
            // The copy holds its own reference, released later by ReleaseElements or by the
            // caller.
            if (p) p->AddRef();
            *static_cast<IUnknown**>(to) = p;
            return S_OK;
        }
        case VT_VARIANT:
            // VariantCopy clears its destination before writing, so the slot must first be a valid
            // empty variant.
            VariantInit(static_cast<VARIANT*>(to));
            return VariantCopy(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
        default:
            std::memcpy(to, from, size);
            return S_OK;
    }
}

// Position of *index inside the array, or DISP_E_BADINDEX.
HRESULT Offset(const SAFEARRAY* sa, const std::int32_t* index, std::uint32_t* pos) {
    // The offset is computed in 64 bits, so an extreme index cannot wrap into range. For example,
    // with lower bound 1 and count 3, indices 1 to 3 map to positions 0 to 2, while index 4 gives
    // offset 3 and is refused.
    std::int64_t off = static_cast<std::int64_t>(*index) - sa->rgsabound[0].lLbound;
    if (off < 0 || off >= sa->rgsabound[0].cElements) return DISP_E_BADINDEX;
    *pos = static_cast<std::uint32_t>(off);
    return S_OK;
}

}  // namespace

extern "C" {

// Returns null for an unsupported type, an unrepresentable upper bound, a byte size that would
// overflow, or a failed allocation. calloc leaves every element zeroed, which is the blank state
// that CopyElement and ReleaseElements expect. An empty array keeps pvData null.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, std::int32_t lowerBound, std::uint32_t count) {
    std::uint32_t size = ElementSize(vt);
    if (!size || !BoundsFit(lowerBound, count)) return nullptr;
    if (count > std::numeric_limits<std::size_t>::max() / size) return nullptr;
    auto* sa = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
    if (!sa) return nullptr;
    if (count) {
        sa->pvData = std::calloc(count, size);
        if (!sa->pvData) {
            std::free(sa);
            return nullptr;
        }
    }
    sa->cDims = 1;
    sa->cbElements = size;
    sa->vt = vt;
    sa->rgsabound[0].cElements = count;
    sa->rgsabound[0].lLbound = lowerBound;
    return sa;
}

HRESULT SafeArrayDestroy(SAFEARRAY* sa) {
    if (!sa) return S_OK;
    // A locked array is refused with nothing freed, since someone may still hold a pointer into
    // its data.
    if (sa->cLocks) return DISP_E_ARRAYISLOCKED;
    ReleaseElements(sa, 0, sa->rgsabound[0].cElements);
    std::free(sa->pvData);
    std::free(sa);
    return S_OK;
}

// *out is cleared first, so every failure leaves null. A null source gives a null copy with S_OK.
// The copy gets the same type and lower bound, and any partial copy is destroyed; only the slots
// already filled own anything.
HRESULT SafeArrayCopy(SAFEARRAY* sa, SAFEARRAY** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!sa) return S_OK;
    std::uint32_t count = sa->rgsabound[0].cElements;
    SAFEARRAY* copy = SafeArrayCreateVector(sa->vt, sa->rgsabound[0].lLbound, count);
    if (!copy) return E_OUTOFMEMORY;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (HRESULT hr = CopyElement(sa->vt, Element(sa, i), Element(copy, i), sa->cbElements); FAILED(hr)) {
            SafeArrayDestroy(copy);
            return hr;
        }
    }
    *out = copy;
    return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* sa, VARTYPE* vt) {
    if (!vt) return E_POINTER;
    if (!sa) return E_INVALIDARG;
    *vt = sa->vt;
    return S_OK;
}

// A null array reports 0 dimensions; every array created here reports 1.
std::uint32_t SafeArrayGetDim(SAFEARRAY* sa) { return sa ? sa->cDims : 0; }

HRESULT SafeArrayGetLBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* bound) {
    if (!bound) return E_POINTER;
    if (!sa) return E_INVALIDARG;
    if (dim != 1) return DISP_E_BADINDEX;
    *bound = sa->rgsabound[0].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* bound) {
    if (!bound) return E_POINTER;
    if (!sa) return E_INVALIDARG;
    if (dim != 1) return DISP_E_BADINDEX;
    // An empty array's upper bound is one below its lower bound.
    *bound = static_cast<std::int32_t>(static_cast<std::int64_t>(sa->rgsabound[0].lLbound) +
                                       sa->rgsabound[0].cElements - 1);
    return S_OK;
}

// The caller receives an owned copy: a new string, an added reference or a copied variant.
// Whatever out held before is overwritten without being released.
HRESULT SafeArrayGetElement(SAFEARRAY* sa, const std::int32_t* index, void* out) {
    if (!index || !out) return E_POINTER;
    if (!sa) return E_INVALIDARG;
    std::uint32_t pos = 0;
    if (HRESULT hr = Offset(sa, index, &pos); FAILED(hr)) return hr;
    // CopyElement writes nothing for a null string, so these slots are zeroed first to return null
    // rather than leftover bytes. Variant slots are initialised inside CopyElement.
    if (sa->vt == VT_BSTR || sa->vt == VT_UNKNOWN || sa->vt == VT_DISPATCH)
        std::memset(out, 0, sa->cbElements);
    return CopyElement(sa->vt, Element(sa, pos), out, sa->cbElements);
}

// For strings and objects, value is the string or interface pointer itself, and null stores null.
// For every other type, value points at the data to copy.
HRESULT SafeArrayPutElement(SAFEARRAY* sa, const std::int32_t* index, const void* value) {
    if (!index) return E_POINTER;
    if (!sa) return E_INVALIDARG;
    std::uint32_t pos = 0;
    if (HRESULT hr = Offset(sa, index, &pos); FAILED(hr)) return hr;
    void* e = Element(sa, pos);
    switch (sa->vt) {
        case VT_BSTR: {
            BSTR s = static_cast<BSTR>(const_cast<void*>(value));
            // The new copy is made before the old string is freed, so an allocation failure leaves
            // the element unchanged.
            BSTR c = s ? SysAllocStringLen(s, SysStringLen(s)) : nullptr;
            if (s && !c) return E_OUTOFMEMORY;
            SysFreeString(*static_cast<BSTR*>(e));
            *static_cast<BSTR*>(e) = c;
            return S_OK;
        }
        case VT_UNKNOWN:
        case VT_DISPATCH: {
            auto* p = static_cast<IUnknown*>(const_cast<void*>(value));
            // AddRef comes before the old pointer is released, so storing the pointer the slot
            // already holds cannot drop its last reference.
            if (p) p->AddRef();
            IUnknown* old = *static_cast<IUnknown**>(e);
            *static_cast<IUnknown**>(e) = p;
            if (old) old->Release();
            return S_OK;
        }
        case VT_VARIANT:
            if (!value) return E_POINTER;
            // VariantCopy releases whatever the element held before.
            return VariantCopy(static_cast<VARIANT*>(e), static_cast<const VARIANT*>(value));
        default:
            if (!value) return E_POINTER;
            std::memcpy(e, value, sa->cbElements);
            return S_OK;
    }
}

// Only the element count changes; the lower bound stays. Arrays that are locked are refused,
// because the data block may move.
HRESULT SafeArrayRedim(SAFEARRAY* sa, const SAFEARRAYBOUND* bound) {
    if (!bound) return E_POINTER;
    if (!sa) return E_INVALIDARG;
    if (sa->cLocks) return DISP_E_ARRAYISLOCKED;
    std::uint32_t oldCount = sa->rgsabound[0].cElements;
    std::uint32_t newCount = bound->cElements;
    if (!BoundsFit(sa->rgsabound[0].lLbound, newCount)) return E_INVALIDARG;
    if (newCount > std::numeric_limits<std::size_t>::max() / sa->cbElements) return E_OUTOFMEMORY;
    // The same count is a no-op even for a new count that was checked above.
    if (newCount == oldCount) return S_OK;
    // Shrinking to nothing frees the block and leaves pvData null, as for a newly created empty
    // array.
    if (newCount == 0) {
        ReleaseElements(sa, 0, oldCount);
        std::free(sa->pvData);
        sa->pvData = nullptr;
        sa->rgsabound[0].cElements = 0;
        return S_OK;
    }
    // Allocate before releasing anything, so a failure changes nothing.
    void* data = std::calloc(newCount, sa->cbElements);
    if (!data) return E_OUTOFMEMORY;
    // Elements beyond the new end are released in the old block before the survivors are copied.
    if (newCount < oldCount) ReleaseElements(sa, newCount, oldCount);
    if (sa->pvData)
        std::memcpy(data, sa->pvData, std::size_t{newCount < oldCount ? newCount : oldCount} * sa->cbElements);
    std::free(sa->pvData);
    sa->pvData = data;
    sa->rgsabound[0].cElements = newCount;
    return S_OK;
}

// The count nests: each lock needs its own unlock. At the counter's maximum, the call fails
// instead of wrapping to zero.
HRESULT SafeArrayLock(SAFEARRAY* sa) {
    if (!sa) return E_INVALIDARG;
    if (sa->cLocks == std::numeric_limits<std::uint32_t>::max()) return E_UNEXPECTED;
    ++sa->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* sa) {
    if (!sa) return E_INVALIDARG;
    // An unlock with no lock held fails and leaves the count at zero.
    if (sa->cLocks == 0) return E_UNEXPECTED;
    --sa->cLocks;
    return S_OK;
}

// Locks the array and hands out pvData, which is null for an empty array. SafeArrayUnaccessData
// must undo this call. *data is cleared first, so failure returns null.
HRESULT SafeArrayAccessData(SAFEARRAY* sa, void** data) {
    if (!data) return E_POINTER;
    *data = nullptr;
    if (HRESULT hr = SafeArrayLock(sa); FAILED(hr)) return hr;
    *data = sa->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* sa) { return SafeArrayUnlock(sa); }

}  // extern "C"
