// Core COM types: result codes, GUIDs, strings, variants, safe arrays and the
// base interfaces. Plain data and abstract interfaces only; services live in
// the headers named after them.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
// Under GCC and Clang, exported names keep default visibility even when the library is built with
// hidden visibility. Other compilers expand this to nothing.
#define COMRT_API __attribute__((visibility("default")))
#else
#define COMRT_API
#endif

// ---------------------------------------------------------------- results

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

// Reads the 32-bit code as a signed value, so codes with the top bit set become negative. For
// example, 0x80004001 becomes a negative number, and FAILED reports it.
constexpr HRESULT MakeHResult(std::uint32_t code) { return static_cast<HRESULT>(code); }
// Any non-negative result is success, so S_FALSE (1) passes SUCCEEDED as well as S_OK.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

constexpr HRESULT S_OK = 0;
// Success with a qualified answer. IEnumVARIANT::Next, for instance, returns it when it filled
// fewer than the requested count, so callers must not treat "not S_OK" as failure.
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001u);
constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002u);
constexpr HRESULT E_POINTER = MakeHResult(0x80004003u);
constexpr HRESULT E_ABORT = MakeHResult(0x80004004u);
constexpr HRESULT E_FAIL = MakeHResult(0x80004005u);
constexpr HRESULT E_UNEXPECTED = MakeHResult(0x8000FFFFu);
constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005u);
constexpr HRESULT E_HANDLE = MakeHResult(0x80070006u);
constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057u);
constexpr HRESULT HRESULT_FILE_NOT_FOUND = MakeHResult(0x80070002u);
constexpr HRESULT HRESULT_MOD_NOT_FOUND = MakeHResult(0x8007007Eu);
constexpr HRESULT HRESULT_PROC_NOT_FOUND = MakeHResult(0x8007007Fu);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHResult(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHResult(0x80040111u);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154u);
constexpr HRESULT REGDB_E_READREGDB = MakeHResult(0x80040150u);
constexpr HRESULT REGDB_E_WRITEREGDB = MakeHResult(0x80040151u);
constexpr HRESULT REGDB_E_KEYMISSING = MakeHResult(0x80040152u);
constexpr HRESULT CO_E_DLLNOTFOUND = MakeHResult(0x800401F8u);
constexpr HRESULT CO_E_ERRORINDLL = MakeHResult(0x800401F9u);
constexpr HRESULT SELFREG_E_CLASS = MakeHResult(0x80040201u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHResult(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeHResult(0x80020004u);
constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHResult(0x80020006u);
constexpr HRESULT DISP_E_OVERFLOW = MakeHResult(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = MakeHResult(0x8002000Bu);
constexpr HRESULT DISP_E_ARRAYISLOCKED = MakeHResult(0x8002000Du);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = MakeHResult(0x8002802Bu);
constexpr HRESULT RESOURCE_E_NOTFOUND = MakeHResult(0x80070716u);  // resource type or name missing
constexpr HRESULT CTL_E_INVALIDPICTURE = MakeHResult(0x800A01E1u);
// Errors raised by the standard keyed collection.
constexpr HRESULT CTL_E_ILLEGALFUNCTIONCALL = MakeHResult(0x800A0005u);  // invalid argument
constexpr HRESULT CTL_E_SUBSCRIPTOUTOFRANGE = MakeHResult(0x800A0009u);  // no such index or key
constexpr HRESULT CTL_E_KEYALREADYUSED = MakeHResult(0x800A01C9u);      // key already associated

// ---------------------------------------------------------------- GUIDs

struct GUID {
    // The fields take 4 + 2 + 2 + 8 = 16 bytes with no padding. operator== depends on exactly this
    // size to reinterpret a GUID as two 64-bit words.
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    // Two 64-bit compares: every interface query makes a few of these.
    [[gnu::always_inline]] friend constexpr bool operator==(const GUID& a, const GUID& b) {
        using Words = std::array<std::uint64_t, 2>;
        // bit_cast needs sizeof(GUID) to equal the 16 bytes of two 64-bit words, and it stays
        // usable in constant expressions. Each word covers eight bytes, so all sixteen bytes take
        // part in the comparison.
        const auto x = std::bit_cast<Words>(a), y = std::bit_cast<Words>(b);
        return x[0] == y[0] && x[1] == y[1];
    }
    // Compares field by field, with Data1 as a number first and Data4 byte by byte last. This
    // gives a strict weak ordering for sorted containers. It can differ from a bytewise memory
    // comparison on little-endian machines.
    friend constexpr bool operator<(const GUID& a, const GUID& b) {
        if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
        if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
        if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
        return false;
    }
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

namespace comrt::detail {
// Returns -1 for any character that is not a hex digit of either case, so HexField can reject it.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Accumulates `digits` characters from `pos`, most significant first. For example, "1A" gives 1*16
// + 10 = 26. Only MakeGuid calls it here, at compile time, where the throw turns a bad digit into
// a compile error.
constexpr std::uint64_t HexField(const char* s, int pos, int digits) {
    std::uint64_t v = 0;
    for (int i = 0; i < digits; ++i) {
        int d = HexDigit(s[pos + i]);
        if (d < 0) throw "invalid hex digit in GUID literal";  // compile-time error in constexpr use
        v = v * 16 + static_cast<std::uint64_t>(d);
    }
    return v;
}
}  // namespace comrt::detail

// Parses the braced form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
template <std::size_t N>
consteval GUID MakeGuid(const char (&s)[N]) {
    // N counts the terminating zero, so 38 visible characters plus the terminator make 39.
    static_assert(N == 39, "GUID literal must be in braced form");
    using comrt::detail::HexField;
    // Expected layout: '{' at 0, eight digits at 1–8, '-' at 9, four digits at 10–13, '-' at 14,
    // four at 15–18, '-' at 19, four at 20–23, '-' at 24, twelve at 25–36, and '}' at 37.
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
        throw "malformed GUID literal";
    GUID g{};
    g.Data1 = static_cast<std::uint32_t>(HexField(s, 1, 8));
    g.Data2 = static_cast<std::uint16_t>(HexField(s, 10, 4));
    g.Data3 = static_cast<std::uint16_t>(HexField(s, 15, 4));
    // The four digits after the third dash fill Data4[0] and Data4[1]. The final group of twelve
    // supplies the remaining six bytes.
    g.Data4[0] = static_cast<std::uint8_t>(HexField(s, 20, 2));
    g.Data4[1] = static_cast<std::uint8_t>(HexField(s, 22, 2));
    // For i from 0 to 5, the digit pairs start at 25, 27, …, 35, so they cover positions 25–36
    // exactly.
    for (int i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<std::uint8_t>(HexField(s, 25 + 2 * i, 2));
    return g;
}

constexpr GUID GUID_NULL{};

// ---------------------------------------------------------------- strings

using OLECHAR = char16_t;
// A COM string: UTF-16 code units preceded by a 32-bit byte length and
// followed by a terminating zero. A null BSTR is a valid, empty-valued string
// that is still distinct from an allocated string of length 0.
using BSTR = OLECHAR*;

// ---------------------------------------------------------------- Booleans

using VARIANT_BOOL = std::int16_t;
// All sixteen bits set, the conventional variant true. Code testing a VARIANT_BOOL should compare
// against VARIANT_FALSE rather than expect 1.
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// ---------------------------------------------------------------- variants

using VARTYPE = std::uint16_t;
// The low twelve bits (VT_TYPEMASK) give the base type, and VT_ARRAY and VT_BYREF are flags ORed
// onto it. For example, VT_ARRAY | VT_I4 is 0x2003, and masking with VT_TYPEMASK leaves 3.
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct IUnknown;
struct IDispatch;
struct SAFEARRAY;
struct VARIANT;

// vt selects which union member holds the value. With VT_BYREF set, the pointer members such as
// plVal or pvarVal are the ones in use, and they refer to storage the variant does not hold
// itself.
struct VARIANT {
    VARTYPE vt;
    std::uint16_t wReserved1;
    std::uint16_t wReserved2;
    std::uint16_t wReserved3;
    union {
        std::uint8_t bVal;
        std::int16_t iVal;
        std::int32_t lVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        std::uint8_t* pbVal;
        std::int16_t* piVal;
        std::int32_t* plVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        HRESULT* pscode;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
    };
};
using VARIANTARG = VARIANT;

// ---------------------------------------------------------------- safe arrays

struct SAFEARRAYBOUND {
    std::uint32_t cElements;
    std::int32_t lLbound;
};

// A one-dimensional safe array; the element type is kept with it.
struct SAFEARRAY {
    std::uint16_t cDims;
    std::uint16_t fFeatures;
    std::uint32_t cbElements;
    std::uint32_t cLocks;
    VARTYPE vt;
    void* pvData;
    // A single bound entry, because only one-dimensional arrays exist here. cElements counts
    // elements starting at lLbound, so the upper bound is lLbound + cElements - 1.
    SAFEARRAYBOUND rgsabound[1];
};

// ---------------------------------------------------------------- interfaces

using DISPID = std::int32_t;
using LCID = std::uint32_t;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_UNKNOWN = -1;
// By COM convention, DISPID_VALUE names an object's default member and DISPID_NEWENUM the member
// that returns an enumerator.
constexpr DISPID DISPID_NEWENUM = -4;

// cArgs counts all arguments, including named ones, while rgdispidNamedArgs holds cNamedArgs
// entries. By the usual IDispatch convention, rgvarg lists arguments in reverse order.
struct DISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    std::uint32_t cArgs;
    std::uint32_t cNamedArgs;
};
struct EXCEPINFO;
struct ITypeInfo;

// The protected, non-virtual destructor stops code from deleting an object through an interface
// pointer. An object's lifetime ends only through Release.
struct IUnknown {
    static constexpr IID iid = MakeGuid("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IDispatch : IUnknown {
    static constexpr IID iid = MakeGuid("{00020400-0000-0000-C000-000000000046}");
    virtual HRESULT GetTypeInfoCount(std::uint32_t* pctinfo) = 0;
    virtual HRESULT GetTypeInfo(std::uint32_t iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, OLECHAR** names, std::uint32_t cNames, LCID lcid,
                                  DISPID* dispids) = 0;
    virtual HRESULT Invoke(DISPID dispid, REFIID riid, LCID lcid, std::uint16_t flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* excepinfo, std::uint32_t* argErr) = 0;

protected:
    ~IDispatch() = default;
};

struct IClassFactory : IUnknown {
    static constexpr IID iid = MakeGuid("{00000001-0000-0000-C000-000000000046}");
    // Fills *ppv with an interface of a new object. In ComObject-based factories a non-null outer
    // gets CLASS_E_NOAGGREGATION, because aggregation is not offered.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) = 0;
    // A nonzero lock raises the server's lock count and zero lowers it. In ClassFactory this
    // counter lets the module answer DllCanUnloadNow.
    virtual HRESULT LockServer(std::int32_t lock) = 0;

protected:
    ~IClassFactory() = default;
};

struct IEnumVARIANT : IUnknown {
    static constexpr IID iid = MakeGuid("{00020404-0000-0000-C000-000000000046}");
    // Fills up to celt variants; *fetched gets the number filled. S_FALSE when fewer than celt.
    virtual HRESULT Next(ULONG celt, VARIANT* rgVar, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG celt) = 0;
    virtual HRESULT Reset() = 0;
    // Returns a new enumerator over the same items, starting at the current position. Advancing
    // one enumerator does not move the other.
    virtual HRESULT Clone(IEnumVARIANT** ppEnum) = 0;

protected:
    ~IEnumVARIANT() = default;
};

// Exported entry points of an in-process server module.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
