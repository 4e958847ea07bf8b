// The standard keyed collection: items in order, each with an optional key
// that is unique without regard to ASCII letter case; 1-based indexes.
#include "comrt/collection.h"

#include <optional>
#include <string>
#include <vector>

#include "comrt/comptr.h"
#include "comrt/object.h"
#include "internal.h"

namespace comrt {

namespace {

// Lengths are compared first. Only ASCII A–Z are folded to lower case, so "Key" matches "KEY", but
// other letters must match exactly.
bool SameKey(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// An optional argument: a null pointer, VT_EMPTY or VT_ERROR (also by reference).
Variant Argument(const VARIANT* arg) {
    // A null argument stays VT_EMPTY, which Missing treats as omitted. VariantCopyInd copies a
    // by-reference argument as the value it points to, so the checks below never see a VT_BYREF
    // type.
    Variant v;
    if (arg) check(VariantCopyInd(v.get(), arg));
    return v;
}

bool Missing(const Variant& v) { return v.vt() == VT_EMPTY || v.vt() == VT_ERROR; }

class Collection final : public ComObject<Collection, _Collection> {
public:
    // The result is initialised before any work, so a thrown error leaves it VT_EMPTY. Position
    // throws for an unknown key or an out-of-range number.
    HRESULT Item(VARIANT* Index, VARIANT* result) override {
        if (!Index || !result) return E_POINTER;
        VariantInit(result);
        return Guarded([&] {
            std::size_t pos = Position(Argument(Index));
            check(VariantCopy(result, items_[pos].item.get()));
        });
    }

    // The key's type and uniqueness are checked before the position, so a duplicate key fails even
    // when Before or After is also bad. Giving both Before and After is an illegal call.
    HRESULT Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) override {
        if (!Item) return E_POINTER;
        return Guarded([&] {
            Variant key = Argument(Key), before = Argument(Before), after = Argument(After);
            if (!Missing(before) && !Missing(after)) Throw(CTL_E_ILLEGALFUNCTIONCALL);
            std::optional<std::u16string> name;
            if (!Missing(key)) {
                if (key.vt() != VT_BSTR) Throw(DISP_E_TYPEMISMATCH);
                name = std::u16string(View(key->bstrVal));
                if (Find(*name)) Throw(CTL_E_KEYALREADYUSED);
            }
            // With no Before or After the item is appended. Before=1 gives position 0. With 3
            // items, After=3 gives Position 2 + 1 = 3, which also appends.
            std::size_t pos = items_.size();
            if (!Missing(before)) pos = Position(before);
            if (!Missing(after)) pos = Position(after) + 1;
            // By-reference items stay references: they are how a holder of
            // the collection reaches the caller's variables.
            Variant item(*Item);
            // Position never returns more than size - 1, so pos is at most size and the insert
            // stays in range.
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), Entry{std::move(item), std::move(name)});
        });
    }

    HRESULT Count(std::int32_t* count) override {
        if (!count) return E_POINTER;
        *count = static_cast<std::int32_t>(items_.size());
        return S_OK;
    }

    HRESULT Remove(VARIANT* Index) override {
        if (!Index) return E_POINTER;
        Variant removed;  // released last: its release may call back into this collection
        return Guarded([&] {
            std::size_t pos = Position(Argument(Index));
            removed = std::move(items_[pos].item);
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        });
    }

    HRESULT _NewEnum(IUnknown** enumerator) override {
        if (!enumerator) return E_POINTER;
        *enumerator = nullptr;
        return Guarded([&] {
            // The enumerator gets its own copy of the items, so adding or removing items later
            // does not change what it yields.
            std::vector<Variant> snapshot;
            snapshot.reserve(items_.size());
            for (const auto& e : items_) snapshot.push_back(e.item);
            *enumerator = ComPtr<IUnknown>(VariantEnumerator::Create(std::move(snapshot))).detach();
        });
    }

private:
    struct Entry {
        Variant item;
        std::optional<std::u16string> key;
    };

    std::optional<std::size_t> Find(std::u16string_view key) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].key && SameKey(*items_[i].key, key)) return i;
        return std::nullopt;
    }

    // The 0-based position an index argument names: a key string or a
    // 1-based number.
    std::size_t Position(const Variant& index) const {
        // A string index is always looked up as a key and never parsed as a number. A BSTR "2"
        // names the item keyed "2", not the second item.
        if (index.vt() == VT_BSTR) {
            if (auto pos = Find(View(index->bstrVal))) return *pos;
            Throw(CTL_E_SUBSCRIPTOUTOFRANGE);
        }
        switch (index.vt()) {
            case VT_UI1: case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_BOOL: break;
            default: Throw(CTL_E_ILLEGALFUNCTIONCALL);
        }
        Variant number;
        // The conversion rounds half to even, so 2.5 names item 2 and 3.5 names item 4. True
        // becomes -1 and then fails the range check. A conversion overflow is reported as out of
        // range, like a bad number.
        if (FAILED(VariantChangeType(number.get(), index.get(), 0, VT_I4))) Throw(CTL_E_SUBSCRIPTOUTOFRANGE);
        std::int32_t n = number->lVal;
        if (n < 1 || static_cast<std::size_t>(n) > items_.size()) Throw(CTL_E_SUBSCRIPTOUTOFRANGE);
        return static_cast<std::size_t>(n - 1);
    }

    std::vector<Entry> items_;
};

}  // namespace

HRESULT CreateCollection(_Collection** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // On failure *out stays null.
    return Guarded([&] { *out = Collection::Create().detach(); });
}

namespace detail {

HRESULT GetBuiltinClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // Only the collection class is built in. Any other CLSID gives REGDB_E_CLASSNOTREG, and
    // CoGetClassObject reads that as the signal to search the registry.
    if (!(clsid == CLSID_Collection)) return REGDB_E_CLASSNOTREG;
    return Guarded([&] {
        // A new factory is made for each request. The caller's reference comes from
        // QueryInterface, and the local one is released on return.
        auto factory = ClassFactory::Create(&CreateAndQuery<Collection>);
        check(factory->QueryInterface(riid, ppv));
    });
}

}  // namespace detail

}  // namespace comrt
