// RAII holders for counted references, strings and variants, and the single
// error type that carries a failing result code through C++ code.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "comrt/bstr.h"
#include "comrt/classtable.h"
#include "comrt/types.h"
#include "comrt/variant.h"

namespace comrt {

// The one exception type: a failing result code on its way to the member that
// must return it.
class ComError : public std::exception {
public:
    explicit ComError(HRESULT code) noexcept : code_(code) {}
    HRESULT code() const noexcept { return code_; }
    const char* what() const noexcept override { return "COM call failed"; }

private:
    HRESULT code_;
};

[[noreturn]] inline void Throw(HRESULT hr) { throw ComError(hr); }

// Throws when hr is a failure; success codes (S_OK, S_FALSE) pass.
inline HRESULT check(HRESULT hr) {
    if (FAILED(hr)) Throw(hr);
    return hr;
}

// The result code of the exception being handled: ComError keeps its code,
// memory exhaustion is E_OUTOFMEMORY, anything else E_FAIL.
inline HRESULT CurrentExceptionCode() noexcept {
    try {
        throw;
    } catch (const ComError& e) {
        return e.code();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// Runs f and turns any exception into its result code. The boundary of every
// interface member and export uses this; nothing else catches.
template <class F>
HRESULT Guarded(F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return S_OK;
    } catch (...) {
        return CurrentExceptionCode();
    }
}

// ------------------------------------------------------------ ComPtr

template <class T>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    // Takes a new reference of its own.
    explicit ComPtr(T* p) noexcept : p_(p) {
        if (p_) p_->AddRef();
    }
    ComPtr(const ComPtr& o) noexcept : ComPtr(o.p_) {}
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ComPtr(const ComPtr<U>& o) noexcept : ComPtr(static_cast<T*>(o.get())) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ComPtr(ComPtr<U>&& o) noexcept : p_(static_cast<T*>(o.detach())) {}
    ~ComPtr() { reset(); }

    ComPtr& operator=(const ComPtr& o) noexcept {
        ComPtr(o).swap(*this);
        return *this;
    }
    ComPtr& operator=(ComPtr&& o) noexcept {
        ComPtr(std::move(o)).swap(*this);
        return *this;
    }
    ComPtr& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    // Adopts a reference without adding one.
    static ComPtr attach(T* p) noexcept {
        ComPtr r;
        r.p_ = p;
        return r;
    }
    // Hands the reference over to the caller.
    [[nodiscard]] T* detach() noexcept { return std::exchange(p_, nullptr); }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    // Address for an out-parameter: releases what is held first.
    T** put() noexcept {
        reset();
        return &p_;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }
    // Address of the held pointer for an in/out by-reference argument.
    T** addressof() noexcept { return &p_; }

    void reset() noexcept {
        if (T* p = std::exchange(p_, nullptr)) p->Release();
    }
    void swap(ComPtr& o) noexcept { std::swap(p_, o.p_); }

    // Interface query that throws with the result code on failure (a null
    // holder gives E_POINTER).
    template <class I>
    ComPtr<I> as() const {
        if (!p_) Throw(E_POINTER);
        ComPtr<I> r;
        check(p_->QueryInterface(I::iid, r.put_void()));
        if (!r) Throw(E_NOINTERFACE);
        return r;
    }
    // Interface query that gives an empty holder on failure.
    template <class I>
    ComPtr<I> try_as() const noexcept {
        ComPtr<I> r;
        if (p_) p_->QueryInterface(I::iid, r.put_void());
        return r;
    }

    // A new reference for an out-parameter (null stays null).
    T* copy() const noexcept {
        if (p_) p_->AddRef();
        return p_;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// Null check for an object that the work needs: E_POINTER instead of a crash.
template <class T>
T* Need(const ComPtr<T>& p) {
    if (!p) Throw(E_POINTER);
    return p.get();
}
template <class T>
T* Need(T* p) {
    if (!p) Throw(E_POINTER);
    return p;
}

// Creates an object of a registered class and asks it for I.
template <class I>
ComPtr<I> CreateInstance(REFCLSID clsid) {
    ComPtr<I> r;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, I::iid, r.put_void()));
    if (!r) Throw(E_POINTER);
    return r;
}

// Takes a counted reference on `p` and returns it in *out (null stays null).
template <class T, class U>
void CopyOut(const ComPtr<T>& p, U** out) {
    *out = p.copy();
}

// ------------------------------------------------------------ BStr

// A view of a string that the caller owns; null reads as empty. The length
// is read from the string's prefix in place.
inline std::u16string_view View(BSTR s) noexcept {
    if (!s) return {};
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<const char*>(s) - sizeof bytes, sizeof bytes);
    return {s, bytes / sizeof(OLECHAR)};
}

// Texts of equal units. The standard comparison of 16-bit units goes unit by
// unit; names are compared often enough for that to show.
inline bool SameText(std::u16string_view a, std::u16string_view b) noexcept {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// A hash of a text for tables looked up by name, four units a step: names
// run to twenty-odd units.
inline std::uint32_t HashText(std::u16string_view text) noexcept {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15u;
    std::uint64_t h = text.size() * kMul;
    const char16_t* p = text.data();
    std::size_t left = text.size();
    for (; left >= 4; p += 4, left -= 4) {
        std::uint64_t units;
        std::memcpy(&units, p, sizeof units);
        h = std::rotl((h ^ units) * kMul, 29);
    }
    for (; left > 0; ++p, --left) h = std::rotl((h ^ *p) * kMul, 29);
    h ^= h >> 32;
    h *= kMul;
    return static_cast<std::uint32_t>(h >> 32);
}

// The one empty string that BStr::keep gives for every empty text. It is
// never written to, and SysFreeString leaves it.
COMRT_API BSTR SharedEmptyString() noexcept;

class BStr {
public:
    BStr() noexcept = default;
    BStr(std::nullptr_t) noexcept {}
    explicit BStr(std::u16string_view text) : s_(SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()))) {
        if (!s_) throw std::bad_alloc();
    }
    BStr(const char16_t* text) : BStr(std::u16string_view(text)) {}
    BStr(const BStr& o) : s_(o.s_ ? SysAllocStringLen(o.s_, static_cast<std::uint32_t>(View(o.s_).size())) : nullptr) {
        if (o.s_ && !s_) throw std::bad_alloc();
    }
    BStr(BStr&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    ~BStr() {
        if (s_) SysFreeString(s_);
    }
    BStr& operator=(BStr o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }

    // Copies a string that someone else owns.
    static BStr copy(BSTR s) { return s ? BStr(View(s)) : BStr(); }
    // A copy to keep for long: the same as copy, except that every empty
    // text is the one SharedEmptyString, which takes no memory of its own.
    static BStr keep(BSTR s) {
        if (s && View(s).empty()) return attach(SharedEmptyString());
        return copy(s);
    }
    static BStr attach(BSTR s) noexcept {
        BStr r;
        r.s_ = s;
        return r;
    }
    [[nodiscard]] BSTR detach() noexcept { return std::exchange(s_, nullptr); }

    BSTR get() const noexcept { return s_; }
    BSTR* put() noexcept {
        reset();
        return &s_;
    }
    // Address of the held string for a by-reference argument.
    BSTR* addressof() noexcept { return &s_; }
    void reset() noexcept {
        if (BSTR s = std::exchange(s_, nullptr)) SysFreeString(s);
    }

    bool is_null() const noexcept { return s_ == nullptr; }
    std::uint32_t size() const noexcept { return static_cast<std::uint32_t>(View(s_).size()); }
    // A null string reads as empty.
    std::u16string_view view() const noexcept { return View(s_); }

private:
    BSTR s_ = nullptr;
};

// A text passed in to a call that copies what it keeps: laid out as a
// platform string (length prefix, code units, terminator) in the caller's
// frame, so that passing a text allocates nothing unless it is long. The
// string is the caller's: the callee may read it during the call only, and
// must not free or reallocate it.
class TextArg {
public:
    COMRT_API explicit TextArg(std::u16string_view text);
    TextArg(const TextArg&) = delete;
    TextArg& operator=(const TextArg&) = delete;

    BSTR get() const noexcept { return s_; }
    // For a by-reference argument that the callee only reads.
    BSTR* addressof() noexcept { return &s_; }

private:
    static constexpr std::size_t kInline = 255;
    struct Frame {
        std::uint32_t bytes;
        char16_t units[kInline + 1];
    };
    static_assert(offsetof(Frame, units) == sizeof(std::uint32_t), "the units follow the prefix");
    Frame frame_;
    BStr heap_;
    BSTR s_;
};

// ------------------------------------------------------------ Variant

class Variant {
public:
    Variant() noexcept : v_{} {}
    Variant(const Variant& o) : Variant() { check(VariantCopy(&v_, &o.v_)); }
    Variant(Variant&& o) noexcept : v_(o.v_) { o.v_ = VARIANT{}; }
    explicit Variant(const VARIANT& o) : Variant() { check(VariantCopy(&v_, &o)); }
    // A plain value holds nothing to give back.
    ~Variant() {
        if (!OwnsNothing(v_.vt)) VariantClear(&v_);
    }
    Variant& operator=(Variant o) noexcept {
        std::swap(v_, o.v_);
        return *this;
    }

    static Variant I2(std::int16_t x) noexcept {
        Variant r;
        r.v_.vt = VT_I2;
        r.v_.iVal = x;
        return r;
    }
    static Variant I4(std::int32_t x) noexcept {
        Variant r;
        r.v_.vt = VT_I4;
        r.v_.lVal = x;
        return r;
    }
    // A 16-bit integer where the value fits, a 32-bit integer otherwise.
    static Variant Int(std::int32_t x) noexcept {
        return (x >= INT16_MIN && x <= INT16_MAX) ? I2(static_cast<std::int16_t>(x)) : I4(x);
    }
    static Variant R4(float x) noexcept {
        Variant r;
        r.v_.vt = VT_R4;
        r.v_.fltVal = x;
        return r;
    }
    static Variant R8(double x) noexcept {
        Variant r;
        r.v_.vt = VT_R8;
        r.v_.dblVal = x;
        return r;
    }
    static Variant Bool(bool x) noexcept {
        Variant r;
        r.v_.vt = VT_BOOL;
        r.v_.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE;
        return r;
    }
    static Variant Null() noexcept {
        Variant r;
        r.v_.vt = VT_NULL;
        return r;
    }
    static Variant Str(std::u16string_view text) {
        Variant r;
        r.v_.bstrVal = BStr(text).detach();
        r.v_.vt = VT_BSTR;
        return r;
    }
    template <class I>
    static Variant Object(const ComPtr<I>& p) noexcept {
        Variant r;
        if constexpr (std::is_convertible_v<I*, IDispatch*>) {
            r.v_.vt = VT_DISPATCH;
            r.v_.pdispVal = p.copy();
        } else {
            r.v_.vt = VT_UNKNOWN;
            r.v_.punkVal = p.copy();
        }
        return r;
    }
    // Takes over a VARIANT (which is left empty).
    static Variant attach(VARIANT& v) noexcept {
        Variant r;
        r.v_ = v;
        VariantInit(&v);
        return r;
    }
    [[nodiscard]] VARIANT detach() noexcept {
        VARIANT r = v_;
        VariantInit(&v_);
        return r;
    }

    VARIANT* get() noexcept { return &v_; }
    const VARIANT* get() const noexcept { return &v_; }
    VARIANT* put() noexcept {
        VariantClear(&v_);
        return &v_;
    }
    VARTYPE vt() const noexcept { return v_.vt; }
    const VARIANT& operator*() const noexcept { return v_; }
    const VARIANT* operator->() const noexcept { return &v_; }

private:
    VARIANT v_;
};

}  // namespace comrt
