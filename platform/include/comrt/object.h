// Counted object implementations: the reference count, interface query over
// a list of implemented interfaces, IDispatch members that answer "not
// implemented", class factories and a variant enumerator.
#pragma once

#include <atomic>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "comrt/blocks.h"
#include "comrt/comptr.h"
#include "comrt/refcount.h"
#include "comrt/types.h"

namespace comrt {

namespace detail {
// Does interface I (or one of its bases up to IDispatch) answer riid?
template <class I>
bool Answers(REFIID riid) {
    if (riid == I::iid) return true;
    if constexpr (!std::is_same_v<I, IDispatch> && std::is_base_of_v<IDispatch, I>)
        if (riid == IDispatch::iid) return true;
    return false;
}
}  // namespace detail

// Base of every object implementation:
//   class Thing final : public comrt::ComObject<Thing, IThing, IOther> { ... };
// Objects are made with Thing::Create(args...), which returns a ComPtr to the
// first interface. QueryInterface answers IUnknown, every listed interface
// and IDispatch where a listed interface derives from it; a derived class may
// add more through QueryExtra.
template <class Derived, class First, class... Rest>
class ComObject : public First, public Rest... {
public:
    template <class... Args>
    static ComPtr<Derived> CreateObject(Args&&... args) {
        return ComPtr<Derived>::attach(new Derived(std::forward<Args>(args)...));
    }
    template <class... Args>
    static ComPtr<First> Create(Args&&... args) {
        return ComPtr<First>::attach(static_cast<First*>(new Derived(std::forward<Args>(args)...)));
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        IUnknown* found = FindInterface(riid);
        *ppv = found;
        if (!found) return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }

    // The interface QueryInterface answers for riid, without a reference
    // added; null when there is none.
    IUnknown* FindInterface(REFIID riid) noexcept {
        IUnknown* found = nullptr;
        if (riid == IUnknown::iid || detail::Answers<First>(riid)) {
            found = static_cast<First*>(this);
        } else {
            // First listed interface that answers wins.
            ((found ? void() : detail::Answers<Rest>(riid) ? void(found = static_cast<Rest*>(this)) : void()), ...);
        }
        return found ? found : static_cast<Derived*>(this)->QueryExtra(riid);
    }
    ULONG AddRef() override { return count_.AddRef(); }
    ULONG Release() override { return count_.Release(this, &DestroyObject); }
    // The caller's reference is the only one (see RefCount::Sole).
    bool SoleReference() const noexcept { return count_.Sole(); }

    // IDispatch members, overriding those of every listed interface that has
    // them: type information is not offered and late binding is not supported.
    HRESULT GetTypeInfoCount(std::uint32_t* pctinfo) {
        if (pctinfo) *pctinfo = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo** pp) {
        if (pp) *pp = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID, OLECHAR**, std::uint32_t, LCID, DISPID*) { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, std::uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*, std::uint32_t*) {
        return E_NOTIMPL;
    }

    // Hook for interfaces not in the list; returns an un-AddRef'ed pointer or null.
    IUnknown* QueryExtra(REFIID) { return nullptr; }

    // This object's own first interface, for callers that need a ComPtr to it.
    ComPtr<First> self() { return ComPtr<First>(static_cast<First*>(this)); }

    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    // Objects are made and dropped by the thousand: their memory comes from
    // the thread's reusable blocks.
    static void* operator new(std::size_t size) {
        if (void* p = AllocateBlock(size)) return p;
        throw std::bad_alloc();
    }
    static void operator delete(void* p, std::size_t size) noexcept { FreeBlock(p, size); }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    static void DestroyObject(void* object) noexcept { delete static_cast<Derived*>(static_cast<ComObject*>(object)); }

    detail::RefCount count_;
};

// A class factory that makes objects with a creation function. The optional
// lock counter lets a server module answer DllCanUnloadNow.
class ClassFactory final : public ComObject<ClassFactory, IClassFactory> {
public:
    // Makes a new object and queries it for riid.
    using Creator = std::function<HRESULT(REFIID riid, void** ppv)>;
    using CreateFunction = HRESULT (*)(REFIID riid, void** ppv);
    // A creator that is a plain function is called as one.
    template <class F>
        requires std::is_constructible_v<Creator, F>
    explicit ClassFactory(F&& creator, std::atomic<long>* locks = nullptr) : locks_(locks) {
        if constexpr (std::is_convertible_v<F, CreateFunction>)
            function_ = creator;
        else
            creator_ = std::forward<F>(creator);
        if (locks_) ++*locks_;
    }
    ~ClassFactory() override {
        if (locks_) --*locks_;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return Guarded([&] { check(function_ ? function_(riid, ppv) : creator_(riid, ppv)); });
    }
    HRESULT LockServer(std::int32_t lock) override {
        if (locks_) lock ? ++*locks_ : --*locks_;
        return S_OK;
    }

private:
    CreateFunction function_ = nullptr;
    Creator creator_;
    std::atomic<long>* locks_;
};

// Creator for ClassFactory: a new T, queried for riid. The new object's
// first reference goes to the caller as it is.
template <class T>
HRESULT CreateAndQuery(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    return Guarded([&] {
        auto obj = T::CreateObject();
        IUnknown* face = obj->FindInterface(riid);
        if (!face) Throw(E_NOINTERFACE);
        *ppv = face;
        (void)obj.detach();
    });
}

// An IEnumVARIANT over a snapshot of variants.
class VariantEnumerator final : public ComObject<VariantEnumerator, IEnumVARIANT> {
public:
    explicit VariantEnumerator(std::vector<Variant> items, std::size_t pos = 0)
        : items_(std::move(items)), pos_(pos) {}

    HRESULT Next(ULONG celt, VARIANT* rgVar, ULONG* fetched) override {
        if (!rgVar && celt) return E_POINTER;
        ULONG n = 0;
        HRESULT hr = S_OK;
        for (; n < celt && pos_ < items_.size(); ++n, ++pos_) {
            VariantInit(&rgVar[n]);
            hr = VariantCopy(&rgVar[n], items_[pos_].get());
            if (FAILED(hr)) break;
        }
        if (fetched) *fetched = n;
        if (FAILED(hr)) return hr;
        return n == celt ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG celt) override {
        std::size_t left = items_.size() - pos_;
        if (celt > left) {
            pos_ = items_.size();
            return S_FALSE;
        }
        pos_ += celt;
        return S_OK;
    }
    HRESULT Reset() override {
        pos_ = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumVARIANT** ppEnum) override {
        if (!ppEnum) return E_POINTER;
        return Guarded([&] { *ppEnum = Create(items_, pos_).detach(); });
    }

private:
    std::vector<Variant> items_;
    std::size_t pos_;
};

}  // namespace comrt
