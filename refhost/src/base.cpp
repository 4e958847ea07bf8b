// Argument text for the trace and the small value helpers of host objects.
#include "refhost/base.h"

#include <charconv>
#include <cstdio>

#include "comrt/safearray.h"
#include "comrt/unicode.h"
#include "comrt/variant.h"

namespace refhost {

namespace {

// std::to_chars with no format gives the shortest text that reads back to the same value, such as
// 0.1 rather than 0.10000000000000001. On failure the result is "?".
template <class F>
std::string Shortest(F value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// The result is "0x" followed by eight uppercase hex digits, for example 0x80004005. That is
// eleven characters and a terminator, which fits in 16 bytes.
std::string Hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

// Only the first dimension is read. The defaults lo=0 and hi=-1 leave the loop empty if reading a
// bound fails. For example, an I4 array holding 1 and 2 gives "[I4 1, I4 2]".
std::string ArrayText(const SAFEARRAY* sa) {
    if (!sa) return "null";
    VARTYPE vt = sa->vt;
    std::int32_t lo = 0, hi = -1;
    auto* a = const_cast<SAFEARRAY*>(sa);
    SafeArrayGetLBound(a, 1, &lo);
    SafeArrayGetUBound(a, 1, &hi);
    std::string text = "[";
    for (std::int32_t i = lo; i <= hi; ++i) {
        if (i > lo) text += ", ";
        Variant element;
        if (vt == VT_VARIANT) {
            if (FAILED(SafeArrayGetElement(a, &i, element.put()))) return text + "?]";
        } else {
            VARIANT* v = element.put();
            if (vt == VT_BSTR || vt == VT_DISPATCH || vt == VT_UNKNOWN || vt == VT_I2 || vt == VT_I4 ||
                vt == VT_R4 || vt == VT_R8 || vt == VT_BOOL || vt == VT_UI1) {
                // The raw element is copied to the start of the VARIANT's value union, and vt is
                // then set to match. Any element type outside the listed ones stops the text with
                // "?]".
                if (FAILED(SafeArrayGetElement(a, &i, &v->iVal))) return text + "?]";
                v->vt = vt;
            } else {
                return text + "?]";
            }
        }
        text += Format(*element);
    }
    return text + "]";
}

}  // namespace

// The text is converted to UTF-8 and wrapped in double quotes. Only the quote, the backslash,
// newline, carriage return and tab are escaped, so a"b becomes "a\"b".
std::string Quote(std::u16string_view text) {
    std::string utf8 = comrt::ToUtf8(text);
    std::string out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// A null BSTR prints as the bare word null, without quotes.
std::string QuoteOrNull(BSTR s) { return s ? Quote(comrt::View(s)) : "null"; }

std::string Format(std::int32_t v) { return std::to_string(v); }
std::string Format(const std::int32_t* v) { return v ? std::to_string(*v) : "null"; }
std::string Format(std::int16_t v) { return std::to_string(v); }
std::string Format(const std::int16_t* v) { return v ? std::to_string(*v) : "null"; }

std::string Format(Flag v) {
    // Anything but -1 and 0 is shown as the number, so that a wrong True shows.
    if (v.value == VARIANT_TRUE) return "True";
    if (v.value == VARIANT_FALSE) return "False";
    return "Bool(" + std::to_string(v.value) + ")";
}

std::string Format(BSTR s) { return QuoteOrNull(s); }
// A null pointer prints as null; otherwise the BSTR it points to is printed.
std::string Format(const BSTR* s) { return s ? QuoteOrNull(*s) : "null"; }

std::string Format(const VARIANT* v) { return v ? Format(*v) : "null"; }

// VT_BYREF is tested first, then VT_ARRAY, because both are flag bits added to the base type and
// would not match any case of the switch.
std::string Format(const VARIANT& v) {
    if (v.vt & VT_BYREF) {
        if (!v.byref) return "BYREF null";
        Variant target;
        // VariantCopyInd follows the reference into target, so the printed value is the one
        // pointed to.
        if (FAILED(VariantCopyInd(target.put(), &v))) return "BYREF ?";
        return "BYREF " + Format(*target);
    }
    if (v.vt & VT_ARRAY) return "ARRAY " + ArrayText(v.parray);
    switch (v.vt) {
        case VT_EMPTY: return "EMPTY";
        case VT_NULL: return "NULL";
        case VT_I2: return "I2 " + std::to_string(v.iVal);
        case VT_I4: return "I4 " + std::to_string(v.lVal);
        case VT_UI1: return "UI1 " + std::to_string(v.bVal);
        case VT_R4: return "R4 " + Shortest(v.fltVal);
        case VT_R8: return "R8 " + Shortest(v.dblVal);
        case VT_BOOL: return "BOOL " + Format(Flag{v.boolVal});
        case VT_ERROR: return "ERROR " + Hex(static_cast<std::uint32_t>(v.scode));
        case VT_BSTR: return "BSTR " + QuoteOrNull(v.bstrVal);
        case VT_DISPATCH: return "DISPATCH " + DescribeObject(v.pdispVal);
        case VT_UNKNOWN: return "UNKNOWN " + DescribeObject(v.punkVal);
        default: return "VT " + std::to_string(v.vt);
    }
}

// Host objects print through their own Describe, which by default is "<ClassName>". Any other
// object prints as "<object>".
std::string DescribeObject(IUnknown* object) {
    if (!object) return "null";
    if (HostObject* h = HostCast<HostObject>(object)) return h->Describe();
    return "<object>";
}

std::string HostObject::Describe() const { return std::string("<") + className_ + ">"; }

// An unset optional gives a null BSTR. Otherwise a temporary BStr made from the stored one is
// detached, and the stored text stays held.
BSTR CopyOut(const std::optional<BStr>& s) {
    if (!s) return nullptr;
    return BStr(*s).detach();
}

// The variant is detached from a temporary made from v, so v itself keeps its value.
VARIANT CopyOut(const Variant& v) { return Variant(v).detach(); }

// VariantCopyInd removes a by-reference level, so the stored value is what the argument points to
// and not a pointer into the caller's memory.
Variant StoreVariant(const VARIANT* v) {
    Variant copy;
    comrt::check(VariantCopyInd(copy.put(), &Deref(v)));
    return copy;
}

}  // namespace refhost
