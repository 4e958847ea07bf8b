// Variants: the one place that knows what a VARIANT owns and how its values
// convert. By-reference variants point at someone else's storage and own
// nothing.
#include "comrt/variant.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "comrt/bstr.h"
#include "comrt/safearray.h"

namespace {

// Base types a variant may hold by value.
bool IsScalarType(VARTYPE t) {
    switch (t) {
        case VT_EMPTY: case VT_NULL: case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_BSTR:
        case VT_DISPATCH: case VT_ERROR: case VT_BOOL: case VT_UNKNOWN: case VT_UI1:
            return true;
        default:
            return false;
    }
}

// Element types allowed with VT_ARRAY; these are the types for which ElementSize in the safe array
// code gives a nonzero size.
bool IsArrayElementType(VARTYPE t) {
    switch (t) {
        case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_BOOL: case VT_UI1: case VT_BSTR:
        case VT_VARIANT: case VT_UNKNOWN: case VT_DISPATCH:
            return true;
        default:
            return false;
    }
}

bool IsValidType(VARTYPE vt) {
    // Any bit outside array, by-reference and the base type makes the type invalid.
    if (vt & ~(VT_ARRAY | VT_BYREF | VT_TYPEMASK)) return false;
    VARTYPE base = vt & VT_TYPEMASK;
    if (vt & VT_ARRAY) return IsArrayElementType(base);
    // A reference to Empty or Null is refused. A reference to a variant is accepted even though
    // VT_VARIANT alone is not a by-value type.
    if (vt & VT_BYREF) return base == VT_VARIANT || (IsScalarType(base) && base != VT_EMPTY && base != VT_NULL);
    return IsScalarType(base);
}

// Copies a by-value variant (never by-reference) into the blank `dest`.
HRESULT CopyValue(VARIANT* dest, const VARIANT* src) {
    // Starts from a bitwise copy and replaces only what the source owns. dest is written last, so
    // a failure leaves it untouched.
    VARIANT r = *src;
    switch (src->vt) {
        case VT_BSTR:
            if (src->bstrVal) {
                r.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
                if (!r.bstrVal) return E_OUTOFMEMORY;
            }
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // Both variants now hold a reference to the same object.
            if (src->punkVal) src->punkVal->AddRef();
            break;
        default:
            if (src->vt & VT_ARRAY) {
                r.parray = nullptr;
                // A null source array copies as a null array.
                if (HRESULT hr = SafeArrayCopy(src->parray, &r.parray); FAILED(hr)) return hr;
            }
            break;
    }
    *dest = r;
    return S_OK;
}

// Copies the value a by-reference variant points at into the blank `dest`.
HRESULT CopyReferenced(VARIANT* dest, const VARIANT* src, int depth = 0) {
    if (!src->byref) return E_POINTER;
    VARTYPE base = src->vt & ~VT_BYREF;
    if (base == VT_VARIANT) {
        const VARIANT* inner = src->pvarVal;
        // Only one variant reference is followed: a reference to a variant that is itself such a
        // reference is refused, and depth limits the recursion below to one step.
        if (depth > 0 || inner->vt == (VT_BYREF | VT_VARIANT)) return E_INVALIDARG;
        if (!IsValidType(inner->vt)) return DISP_E_TYPEMISMATCH;
        if (inner->vt & VT_BYREF) return CopyReferenced(dest, inner, depth + 1);
        return CopyValue(dest, inner);
    }
    // Builds a by-value view that borrows the referenced value. CopyValue then makes the owned
    // copy, so the referenced storage is never taken over.
    VARIANT v;
    VariantInit(&v);
    v.vt = base;
    if (base & VT_ARRAY) {
        v.parray = *src->pparray;
    } else {
        switch (base) {
            case VT_UI1: v.bVal = *src->pbVal; break;
            case VT_I2: v.iVal = *src->piVal; break;
            case VT_I4: v.lVal = *src->plVal; break;
            case VT_R4: v.fltVal = *src->pfltVal; break;
            case VT_R8: v.dblVal = *src->pdblVal; break;
            case VT_BOOL: v.boolVal = *src->pboolVal; break;
            case VT_ERROR: v.scode = *src->pscode; break;
            case VT_BSTR: v.bstrVal = *src->pbstrVal; break;
            case VT_DISPATCH: v.pdispVal = *src->ppdispVal; break;
            case VT_UNKNOWN: v.punkVal = *src->ppunkVal; break;
            default: return DISP_E_TYPEMISMATCH;
        }
    }
    return CopyValue(dest, &v);
}

// ------------------------------------------------------------ conversion

// A scalar source value seen through any reference, not owned.
HRESULT Deref(const VARIANT* src, VARIANT* view) {
    // The view borrows strings, objects and arrays from src or its target and must not be cleared.
    // A by-value source is copied bitwise.
    if (!IsValidType(src->vt)) return DISP_E_TYPEMISMATCH;
    if (!(src->vt & VT_BYREF)) {
        *view = *src;
        return S_OK;
    }
    if (!src->byref) return E_POINTER;
    VARTYPE base = src->vt & ~VT_BYREF;
    if (base == VT_VARIANT) {
        const VARIANT* inner = src->pvarVal;
        if (!IsValidType(inner->vt)) return DISP_E_TYPEMISMATCH;
        // As in CopyReferenced, a chain of two variant references is refused, which bounds the
        // recursion.
        if (inner->vt == (VT_BYREF | VT_VARIANT)) return E_INVALIDARG;
        return Deref(inner, view);
    }
    VariantInit(view);
    view->vt = base;
    if (base & VT_ARRAY) {
        view->parray = *src->pparray;
        return S_OK;
    }
    switch (base) {
        case VT_UI1: view->bVal = *src->pbVal; break;
        case VT_I2: view->iVal = *src->piVal; break;
        case VT_I4: view->lVal = *src->plVal; break;
        case VT_R4: view->fltVal = *src->pfltVal; break;
        case VT_R8: view->dblVal = *src->pdblVal; break;
        case VT_BOOL: view->boolVal = *src->pboolVal; break;
        case VT_ERROR: view->scode = *src->pscode; break;
        case VT_BSTR: view->bstrVal = *src->pbstrVal; break;
        case VT_DISPATCH: view->pdispVal = *src->ppdispVal; break;
        case VT_UNKNOWN: view->punkVal = *src->ppunkVal; break;
        default: return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

// A number: exact integers kept apart from floating values so that integer
// conversions never pass through rounding.
struct Number {
    // isFloat selects which field holds the value: d when set, i otherwise.
    bool isFloat = false;
    std::int64_t i = 0;
    double d = 0;
};

// Folds only A to Z, so "TRUE" and "True" both match "true".
bool AsciiEqualNoCase(std::u16string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        char16_t x = a[k];
        if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
        char y = b[k];
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != static_cast<unsigned char>(y)) return false;
    }
    return true;
}

std::u16string_view Trim(std::u16string_view s) {
    // Only spaces and tabs count as padding, so " 42\t" parses as 42.
    auto space = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Decimal text in the C locale: sign, digits, point, exponent; nothing else.
HRESULT ParseNumber(BSTR text, Number* out) {
    std::u16string_view s = Trim(text ? std::u16string_view(text, SysStringLen(text)) : std::u16string_view());
    // A null string reads as empty and is refused, as is text over 400 code units after trimming.
    if (s.empty() || s.size() > 400) return DISP_E_TYPEMISMATCH;
    std::string ascii;
    for (char16_t c : s) {
        // Only digits, signs, a point and e/E pass, so words such as inf or nan never reach
        // from_chars.
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E'))
            return DISP_E_TYPEMISMATCH;
        ascii += static_cast<char>(c);
    }
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    bool negative = false;
    // The sign is handled here because from_chars accepts no leading plus. A second sign, as in
    // "+-5", is refused just below.
    if (*first == '+' || *first == '-') {
        negative = *first == '-';
        ++first;
    }
    if (first == last || *first == '+' || *first == '-') return DISP_E_TYPEMISMATCH;
    double d = 0;
    auto [end, ec] = std::from_chars(first, last, d, std::chars_format::general);
    // The whole text must parse. For example, "1.5.2" stops at the second point, and "5e" stops at
    // the e.
    if (end != last) return DISP_E_TYPEMISMATCH;
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as zero (negative exponent); too large is a real failure.
        std::string_view digits(first, static_cast<std::size_t>(last - first));
        auto e = digits.find_first_of("eE");
        // For example, "1e-400" reads as 0, while "1e400" reports overflow.
        if (e == std::string_view::npos || e + 1 >= digits.size() || digits[e + 1] != '-') return DISP_E_OVERFLOW;
        d = 0;
    } else if (ec != std::errc()) {
        return DISP_E_TYPEMISMATCH;
    }
    // Numbers from strings are always floating, so integer targets round them: "2.5" becomes 2.
    out->isFloat = true;
    out->d = negative ? -d : d;
    return S_OK;
}

// Empty is integer 0, and True is -1. Null, Error, objects and arrays cannot become numbers.
HRESULT ToNumber(const VARIANT& v, Number* out) {
    switch (v.vt) {
        case VT_EMPTY: *out = Number{}; return S_OK;
        case VT_UI1: *out = Number{false, v.bVal, 0}; return S_OK;
        case VT_I2: *out = Number{false, v.iVal, 0}; return S_OK;
        case VT_I4: *out = Number{false, v.lVal, 0}; return S_OK;
        case VT_BOOL: *out = Number{false, v.boolVal ? -1 : 0, 0}; return S_OK;
        case VT_R4: *out = Number{true, 0, v.fltVal}; return S_OK;
        case VT_R8: *out = Number{true, 0, v.dblVal}; return S_OK;
        case VT_BSTR: return ParseNumber(v.bstrVal, out);
        default: return DISP_E_TYPEMISMATCH;
    }
}

// Nearest integer, ties to even, independent of the floating-point environment.
double RoundHalfEven(double x) {
    // Works from floor and the fractional part, so the result does not depend on the current
    // rounding mode. For example, 2.5 gives 2, 3.5 gives 4, and -2.5 gives floor -3 with fraction
    // 0.5; -3 is odd, so the result is -2.
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Integer values are range-checked exactly. Floating values must be finite and must round into
// [lo, hi]. For example, for a byte, 254.5 gives 254, while 255.5 rounds to 256 and overflows.
HRESULT ToInteger(const Number& n, std::int64_t lo, std::int64_t hi, std::int64_t* out) {
    if (!n.isFloat) {
        if (n.i < lo || n.i > hi) return DISP_E_OVERFLOW;
        *out = n.i;
        return S_OK;
    }
    if (!std::isfinite(n.d)) return DISP_E_OVERFLOW;
    double r = RoundHalfEven(n.d);
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return DISP_E_OVERFLOW;
    *out = static_cast<std::int64_t>(r);
    return S_OK;
}

double ToDouble(const Number& n) { return n.isFloat ? n.d : static_cast<double>(n.i); }

template <class T>
std::u16string FormatFloat(T x, int digits) {
    if (std::isnan(x)) return u"NaN";
    if (std::isinf(x)) return x < 0 ? u"-Infinity" : u"Infinity";
    // Zero, including negative zero, prints as plain "0".
    if (x == 0) return u"0";
    char buf[64];
    // The output is printf-%g style with `digits` significant digits, and the exponent letter is
    // upper-cased. For example, 1e20 with 15 digits prints as "1E+20".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    std::u16string out;
    for (const char* p = buf; p != end; ++p) out += static_cast<char16_t>(*p == 'e' ? 'E' : *p);
    return out;
}

std::u16string FormatInteger(std::int64_t x) {
    std::string s = std::to_string(x);
    return std::u16string(s.begin(), s.end());
}

HRESULT MakeString(std::u16string_view text, BSTR* out) {
    *out = SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Converts the by-value `src` to vt into the blank `r`.
HRESULT Convert(const VARIANT& src, VARTYPE vt, VARIANT* r) {
    // Same-type conversion is a plain owned copy. A Null source converts to nothing else.
    if (src.vt == vt) return CopyValue(r, &src);
    if (src.vt == VT_NULL) return DISP_E_TYPEMISMATCH;
    // vt is set before the value; on failure the caller clears r.
    r->vt = vt;
    switch (vt) {
        case VT_NULL:
            // Only Empty converts to Null.
            return src.vt == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
        case VT_UI1:
        case VT_I2:
        case VT_I4: {
            Number n;
            if (HRESULT hr = ToNumber(src, &n); FAILED(hr)) return hr;
            // The ranges are 0..255 for VT_UI1, -32768..32767 for VT_I2, and the full 32-bit range
            // for VT_I4.
            std::int64_t lo = vt == VT_UI1 ? 0 : vt == VT_I2 ? INT16_MIN : INT32_MIN;
            std::int64_t hi = vt == VT_UI1 ? UINT8_MAX : vt == VT_I2 ? INT16_MAX : INT32_MAX;
            // A Boolean is the bit pattern of its 16-bit value (True is 255 as a byte).
            if (vt == VT_UI1 && src.vt == VT_BOOL) n.i &= 0xFF;
            std::int64_t x = 0;
            // For example, True (-1) masked to 0xFF becomes 255 as a byte, but stays -1 as VT_I2
            // or VT_I4.
            if (HRESULT hr = ToInteger(n, lo, hi, &x); FAILED(hr)) return hr;
            if (vt == VT_UI1) r->bVal = static_cast<std::uint8_t>(x);
            else if (vt == VT_I2) r->iVal = static_cast<std::int16_t>(x);
            else r->lVal = static_cast<std::int32_t>(x);
            return S_OK;
        }
        case VT_R4:
        case VT_R8: {
            Number n;
            if (HRESULT hr = ToNumber(src, &n); FAILED(hr)) return hr;
            double d = ToDouble(n);
            if (vt == VT_R8) {
                r->dblVal = d;
                return S_OK;
            }
            // Only finite values beyond the float range overflow, for example 1e39. Infinities and
            // NaN pass through the cast.
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                return DISP_E_OVERFLOW;
            r->fltVal = static_cast<float>(d);
            return S_OK;
        }
        case VT_BOOL: {
            // "true" and "false" match in any case with padding trimmed. Other strings are read as
            // numbers, so "0" gives False and "2" gives True.
            if (src.vt == VT_BSTR) {
                std::u16string_view s = Trim(src.bstrVal ? std::u16string_view(src.bstrVal, SysStringLen(src.bstrVal))
                                                         : std::u16string_view());
                if (AsciiEqualNoCase(s, "true")) {
                    r->boolVal = VARIANT_TRUE;
                    return S_OK;
                }
                if (AsciiEqualNoCase(s, "false")) {
                    r->boolVal = VARIANT_FALSE;
                    return S_OK;
                }
            }
            Number n;
            if (HRESULT hr = ToNumber(src, &n); FAILED(hr)) return hr;
            // Any nonzero value, including -0.5, becomes VARIANT_TRUE.
            r->boolVal = (n.isFloat ? n.d != 0 : n.i != 0) ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        }
        case VT_BSTR:
            switch (src.vt) {
                // Empty gives an empty string, and Booleans give "True" or "False". Single and
                // double precision values keep 7 and 15 significant digits. Error and object
                // sources cannot become strings.
                case VT_EMPTY: return MakeString(u"", &r->bstrVal);
                case VT_BOOL: return MakeString(src.boolVal ? u"True" : u"False", &r->bstrVal);
                case VT_UI1: return MakeString(FormatInteger(src.bVal), &r->bstrVal);
                case VT_I2: return MakeString(FormatInteger(src.iVal), &r->bstrVal);
                case VT_I4: return MakeString(FormatInteger(src.lVal), &r->bstrVal);
                case VT_R4: return MakeString(FormatFloat(src.fltVal, 7), &r->bstrVal);
                case VT_R8: return MakeString(FormatFloat(src.dblVal, 15), &r->bstrVal);
                default: return DISP_E_TYPEMISMATCH;
            }
        case VT_DISPATCH:
        case VT_UNKNOWN: {
            if (src.vt != VT_DISPATCH && src.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
            r->punkVal = nullptr;
            if (!src.punkVal) return S_OK;
            void* p = nullptr;
            // A null object stays null. Otherwise QueryInterface returns a new reference that r
            // owns, and a missing interface reports as a type mismatch.
            HRESULT hr = src.punkVal->QueryInterface(vt == VT_DISPATCH ? IDispatch::iid : IUnknown::iid, &p);
            if (FAILED(hr)) return hr == E_NOINTERFACE ? DISP_E_TYPEMISMATCH : hr;
            r->punkVal = static_cast<IUnknown*>(p);
            return S_OK;
        }
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

}  // namespace

extern "C" {

void VariantInit(VARIANT* v) {
    // After zeroing, vt is 0, which is VT_EMPTY. A null pointer is ignored.
    if (v) std::memset(v, 0, sizeof *v);
}

HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_POINTER;
    if (comrt::OwnsNothing(v->vt)) {
        VariantInit(v);
        return S_OK;
    }
    // An invalid type leaves v untouched and returns an error.
    if (!IsValidType(v->vt)) return DISP_E_TYPEMISMATCH;
    if (!(v->vt & VT_BYREF)) {
        if (v->vt & VT_ARRAY) {
            // A locked array makes the clear fail and leaves v as it was.
            if (HRESULT hr = SafeArrayDestroy(v->parray); FAILED(hr)) return hr;
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if ((v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) && v->punkVal) {
            // Empty first: the release may run code that looks at this variant.
            IUnknown* p = v->punkVal;
            VariantInit(v);
            p->Release();
        }
    }
    VariantInit(v);
    return S_OK;
}

// The copy is built before dest is cleared, so a failed copy leaves dest unchanged. A by-reference
// source is copied bitwise and shares the caller's storage. If clearing dest fails, the new copy
// is discarded.
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src) return E_POINTER;
    if (!IsValidType(src->vt)) return DISP_E_TYPEMISMATCH;
    if (dest == src) return S_OK;
    VARIANT copy;
    VariantInit(&copy);
    if (src->vt & VT_BYREF) {
        copy = *src;
    } else if (HRESULT hr = CopyValue(&copy, src); FAILED(hr)) {
        return hr;
    }
    if (HRESULT hr = VariantClear(dest); FAILED(hr)) {
        VariantClear(&copy);
        return hr;
    }
    *dest = copy;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src) return E_POINTER;
    if (!IsValidType(src->vt)) return DISP_E_TYPEMISMATCH;
    // A by-value source is handled by VariantCopy. A by-reference source becomes an owned by-value
    // copy of what it points at.
    if (!(src->vt & VT_BYREF)) return VariantCopy(dest, src);
    VARIANT copy;
    VariantInit(&copy);
    if (HRESULT hr = CopyReferenced(&copy, src); FAILED(hr)) return hr;
    if (HRESULT hr = VariantClear(dest); FAILED(hr)) {
        VariantClear(&copy);
        return hr;
    }
    *dest = copy;
    return S_OK;
}

// Works through a borrowed view of src, following at most one variant reference, and builds the
// result in a blank variant. By-reference target types are refused. For example, a string " 42 "
// converted to VT_I2 parses as 42.0 and rounds to 42.
HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, std::uint16_t flags, VARTYPE vt) {
    if (!dest || !src) return E_POINTER;
    VARIANT view;
    if (HRESULT hr = Deref(src, &view); FAILED(hr)) return hr;
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = IsValidType(vt) && !(vt & VT_BYREF) ? Convert(view, vt, &result) : DISP_E_TYPEMISMATCH;
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    // Only now may dest be released: src can be dest or point into it.
    if (HRESULT cleared = VariantClear(dest); FAILED(cleared)) {
        VariantClear(&result);
        return cleared;
    }
    *dest = result;
    return S_OK;
}

}  // extern "C"
