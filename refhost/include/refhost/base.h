// The small base every host class is built on: instance counting, the
// traced member frame with fault checks, argument formatting for the trace,
// and a private interface through which the host recognises its own objects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "comrt/blocks.h"
#include "comrt/comptr.h"
#include "comrt/object.h"
#include "comrt/types.h"
#include "refhost/trace.h"

namespace refhost {

using comrt::BStr;
using comrt::ComPtr;
using comrt::Variant;

// The lists host objects keep: they come and go with the objects.
template <class T>
using List = std::vector<T, comrt::BlockAllocator<T>>;

class HostObject;
class ItemBase;

// Asked by HostCast: a host object answers with its HostObject and adds no
// reference (the asker holds one already); foreign objects do not know it.
inline constexpr IID kLendHostObject = MakeGuid("{6C0E3A1D-2F7B-4C55-9E1A-8D3B5F0C7A42}");

// A Boolean argument, so that the trace prints True/False rather than -1/0.
struct Flag {
    VARIANT_BOOL value;
};

// Argument text for the trace.
std::string Format(std::int32_t v);
std::string Format(const std::int32_t* v);
std::string Format(std::int16_t v);
std::string Format(const std::int16_t* v);
std::string Format(Flag v);
std::string Format(BSTR s);
std::string Format(const BSTR* s);
std::string Format(const VARIANT& v);
std::string Format(const VARIANT* v);
// "<DDVariable device_id>" for a host object, "<object>" for a foreign one, "null".
std::string DescribeObject(IUnknown* object);
template <class T>
    requires std::is_base_of_v<IUnknown, T>
std::string Format(T* object) {
    return DescribeObject(object);
}
template <class T>
    requires std::is_base_of_v<IUnknown, T>
std::string Format(T* const* object) {
    return object ? DescribeObject(*object) : "null";
}

// A string as the trace shows it: quoted UTF-8, or null.
std::string Quote(std::u16string_view text);
std::string QuoteOrNull(BSTR s);

class HostObject {
public:
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    const char* ClassName() const noexcept { return className_; }
    // "<DDVarType>", "<DDVariable device_id>", "<DDReference units_code 0>".
    virtual std::string Describe() const;
    // Interfaces served by a part of the object (the generic face of items).
    virtual IUnknown* ExtraFace(REFIID) noexcept { return nullptr; }
    // The object as an item, or null: cheaper than a cast.
    virtual ItemBase* AsItem() noexcept { return nullptr; }

protected:
    explicit HostObject(const char* className) noexcept : className_(className) {}
    virtual ~HostObject() = default;

    // The frame of every interface member: counts and records the call,
    // applies an armed fault (then nothing runs), and runs `body`, turning a
    // ComError into its code. Nothing is allocated unless tracing or a fault
    // is armed.
    template <class Body, class... Args>
    static HRESULT Member(std::string_view member, Body&& body, const Args&... args) noexcept {
        if constexpr (constexpr std::uint64_t texts = (IsText<Args> + ... + 0)) detail::Add(&detail::ThreadCounts::texts, texts);
        HRESULT injected = S_OK;
        const HRESULT hr = comrt::Guarded([&] {
            injected = detail::Enter(member, [&] { return std::vector<std::string>{Format(args)...}; });
        });
        if (FAILED(hr)) return hr;
        if (FAILED(injected)) return injected;
        return comrt::Guarded(std::forward<Body>(body));
    }

    // A getter: empties the out-parameter first (also when the call fails),
    // then stores what `produce` gives.
    template <class T, class Produce, class... Args>
    static HRESULT Get(std::string_view member, T* result, Produce&& produce, const Args&... args) noexcept {
        if constexpr (IsText<T*>) detail::Add(&detail::ThreadCounts::texts);
        InitOut(result);
        return Member(
            member,
            [&] {
                if (!result) comrt::Throw(E_POINTER);
                *result = produce();
            },
            args...);
    }

    // A putref of an object the host object cannot do without (a list, a
    // type): null is E_POINTER; any other replaces the held one and marks it
    // put.
    template <class T>
    static HRESULT PutRequired(std::string_view member, T* value, ComPtr<T>& slot, bool& put) noexcept {
        return Member(
            member,
            [&] {
                slot = ComPtr<T>(comrt::Need(value));
                put = true;
            },
            value);
    }

    static void InitOut(VARIANT* p) noexcept {
        if (p) VariantInit(p);
    }
    template <class T>
    static void InitOut(T* p) noexcept {
        if (p) *p = T{};
    }

private:
    // A string passed in or handed out.
    template <class T>
    static constexpr bool IsText = std::is_same_v<T, BSTR> || std::is_same_v<T, BSTR*>;

    const char* className_;
};

// Base of every host class:
//   class DDThing final : public HostClass<DDThing, HostObject, IDDThing> { ... };
template <class Derived, class Base, class... Faces>
class HostClass : public comrt::ComObject<Derived, Faces...>, public Base {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == kLendHostObject && ppv) {
            *ppv = static_cast<HostObject*>(this);
            return S_OK;
        }
        return comrt::ComObject<Derived, Faces...>::QueryInterface(riid, ppv);
    }
    IUnknown* QueryExtra(REFIID riid) noexcept { return Base::ExtraFace(riid); }

protected:
    template <class... A>
    explicit HostClass(A&&... a) noexcept(std::is_nothrow_constructible_v<Base, A...>) : Base(std::forward<A>(a)...) {
        Live().Add(1);
    }
    ~HostClass() { Live().Add(-1); }

private:
    // The class's live count, found by name once.
    detail::LiveCounter& Live() const noexcept {
        static detail::LiveCounter& counter = detail::CounterOf(this->ClassName());
        return counter;
    }
};

// The host object behind an interface pointer, or null for a null or foreign
// object. Valid as long as the caller holds `object`.
template <class T>
T* HostCast(IUnknown* object) noexcept {
    if (!object) return nullptr;
    void* lent = nullptr;
    if (FAILED(object->QueryInterface(kLendHostObject, &lent)) || !lent) return nullptr;
    auto* self = static_cast<HostObject*>(lent);
    if constexpr (std::is_same_v<T, HostObject>)
        return self;
    else if constexpr (std::is_same_v<T, ItemBase>)
        return self->AsItem();
    else if constexpr (std::is_final_v<T>)
        // Nothing derives from T: the object is one exactly when its type is.
        return typeid(*self) == typeid(T) ? static_cast<T*>(self) : nullptr;
    else
        return dynamic_cast<T*>(self);
}
template <class T, class I>
T* HostCast(const ComPtr<I>& object) noexcept {
    return object ? HostCast<T>(static_cast<IUnknown*>(object.get())) : nullptr;
}

// For an attribute reset: a new T in `slot`, unless the object held is a T
// of the host's own that was not put from outside, nobody else holds, and
// `isFresh` finds as a new one is; then it stays, as nobody could tell the
// two apart.
template <class T, class I, class IsFresh>
void Renew(ComPtr<I>& slot, bool put, IsFresh&& isFresh) {
    if (const T* held = put ? nullptr : HostCast<T>(slot); held && held->SoleReference() && isFresh(*held)) return;
    slot = ComPtr<I>(T::CreateObject());
}

// Throws E_POINTER for a null by-reference argument; gives what it points to.
template <class T>
T& Deref(T* p) {
    if (!p) comrt::Throw(E_POINTER);
    return *p;
}

// A copy of an optional string attribute for a getter (null when never written).
BSTR CopyOut(const std::optional<BStr>& s);
// A copy of a variant for a getter.
VARIANT CopyOut(const Variant& v);
// A variant argument stored by value: by-reference forms are dereferenced.
Variant StoreVariant(const VARIANT* v);

}  // namespace refhost
