// References and reference lists.
#include "refhost/references.h"

#include <algorithm>

#include "comrt/unicode.h"
#include "internal.h"

namespace refhost {

namespace detail {
std::atomic<std::uint64_t> itemKeyChanges{0};
}  // namespace detail

// Returns an empty Target for a null reference. A host reference is read straight from its fields.
// A foreign one is asked through get_Name and get_Kind, and a getter that fails only leaves its
// own field unset.
Target ReadTarget(IDDReference* reference) {
    Target t;
    if (!reference) return t;
    if (auto* own = HostCast<DDReference>(reference)) {
        if (const auto name = own->Name()) t.name = std::u16string(*name);
        t.kind = own->Kind();
        return t;
    }
    // A foreign reference can only answer through its interface.
    BStr name;
    if (SUCCEEDED(reference->get_Name(name.put()))) t.name = std::u16string(name.view());
    std::int32_t kind = 0;
    if (SUCCEEDED(reference->get_Kind(&kind))) t.kind = kind;
    return t;
}

// Gives a view without copying the name. For a host reference the view points into the reference
// itself. For any other reference the target is read into the caller's storage and the name view
// points into that, so storage must outlive the returned view and must not be reassigned while the
// view is in use.
TargetView ViewTarget(IDDReference* reference, Target& storage) {
    if (auto* own = HostCast<DDReference>(reference)) {
        return TargetView{own->Name(), own->Kind()};
    }
    storage = ReadTarget(reference);
    TargetView t{std::nullopt, storage.kind};
    if (storage.name) t.name = *storage.name;
    return t;
}

// A null reference gives JSON null. Otherwise the result is an object with Name then Kind, each
// null when unknown, e.g. {"Name":"A","Kind":3}.
nlohmann::ordered_json ReferenceJson(IDDReference* reference) {
    if (!reference) return nullptr;
    Target t = ReadTarget(reference);
    nlohmann::ordered_json j;
    j["Name"] = t.name ? nlohmann::ordered_json(comrt::ToUtf8(*t.name)) : nlohmann::ordered_json(nullptr);
    j["Kind"] = t.kind ? nlohmann::ordered_json(*t.kind) : nlohmann::ordered_json(nullptr);
    return j;
}

// ------------------------------------------------------------ DDReference

HRESULT DDReference::get_Name(BSTR* result) {
    return Get("IDDReference.Name get", result, [&] {
        // A name set through a null BSTR reads back as a null BSTR, not as an empty string.
        return named_ == Named::Text ? BStr(*Name()).detach() : nullptr;
    });
}

// Unlike the other getters, an unset kind reads as -1 rather than 0, so callers can tell "never
// set" from kind 0.
HRESULT DDReference::get_Kind(std::int32_t* result) {
    // A reference never set has no kind: -1.
    return Get("IDDReference.Kind get", result, [&] { return kind_.value_or(-1); });
}

HRESULT DDReference::SetTarget(BSTR* name, std::int32_t* kind) {
    return Member(
        "IDDReference.SetTarget",
        [&] {
            BSTR n = Deref(name);
            std::int32_t k = Deref(kind);
            // A null BSTR sets Named::Null instead of storing empty text.
            Retarget(comrt::View(n), !n, k);
        },
        name, kind);
}

void DDReference::Set(std::u16string_view name, std::int32_t kind) { Retarget(name, false, kind); }

void DDReference::Retarget(std::u16string_view name, bool null, std::int32_t kind) {
    // A long name is copied first: should that fail, nothing has changed.
    BStr longName = name.size() > kKeptUnits ? BStr(name) : BStr();
    // Short names, up to kKeptUnits code units, are copied into units_. A longer one is held only
    // in longName_, and the move below empties longName_ whenever the new name is short.
    named_ = null ? Named::Null : Named::Text;
    length_ = static_cast<std::uint32_t>(name.size());
    if (length_ <= kKeptUnits) std::copy(name.begin(), name.end(), units_);
    longName_ = std::move(longName);
    kind_ = kind;
    // Only a reference that serves as an item key reports its change through ItemKeysChanged.
    if (itemKey_) detail::ItemKeysChanged();
}

// Example: name "A" with kind 3 gives "<DDReference A 3>", and a reference with neither gives
// "<DDReference>".
std::string DDReference::Describe() const {
    std::string text = "<DDReference";
    if (const auto name = Name()) text += " " + comrt::ToUtf8(*name);
    if (kind_) text += " " + std::to_string(*kind_);
    return text + ">";
}

ComPtr<IDDReference> MakeReference(std::u16string_view name, std::int32_t kind) {
    auto r = DDReference::CreateObject();
    // Sets the target directly rather than through the SetTarget member and its Member wrapper.
    r->Set(name, kind);
    return ComPtr<IDDReference>(std::move(r));
}

// ------------------------------------------------------------ DDReferenceList

std::size_t InsertPosition(std::int32_t before, std::int32_t after, std::size_t count) {
    // Before and After are 1-based, and at most one may be nonzero; both zero appends. With count
    // 3: before 2 gives index 1, after 3 gives index 3, and before 4 or both nonzero throws
    // E_INVALIDARG. Before 1 is accepted even on an empty list and gives index 0.
    const auto n = static_cast<std::int64_t>(count);
    if (before == 0 && after == 0) return count;
    if (after == 0 && before >= 1 && (before == 1 || before <= n)) return static_cast<std::size_t>(before - 1);
    if (before == 0 && after >= 1 && after <= n) return static_cast<std::size_t>(after);
    comrt::Throw(E_INVALIDARG);
}

HRESULT DDReferenceList::Add(IDDReference** reference, std::int32_t* Before, std::int32_t* After) {
    return Member(
        "IDDReferenceList.Add",
        [&] {
            ComPtr<IDDReference> entry(Deref(reference));
            // The position is worked out before the insert, so a bad Before or After throws with
            // the list unchanged.
            const std::size_t at = InsertPosition(Deref(Before), Deref(After), entries_.size());
            entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        },
        reference, Before, After);
}

HRESULT DDReferenceList::get_Count(std::int32_t* result) {
    return Get("IDDReferenceList.Count get", result, [&] { return static_cast<std::int32_t>(entries_.size()); });
}

HRESULT DDReferenceList::get_Item(std::int32_t index, IDDReference** result) {
    return Get(
        "IDDReferenceList.Item get", result,
        [&] {
            // Items are numbered from 1, so index 1 is entries_[0]; 0 or anything above Count
            // fails with E_INVALIDARG.
            if (index < 1 || static_cast<std::size_t>(index) > entries_.size()) comrt::Throw(E_INVALIDARG);
            return entries_[static_cast<std::size_t>(index) - 1].copy();
        },
        index);
}

HRESULT DDReferenceList::get__NewEnum(IUnknown** result) {
    return Get("IDDReferenceList._NewEnum get", result, [&] {
        // The enumerator walks a snapshot taken here, so entries added after this call do not
        // appear in it.
        std::vector<Variant> items;
        for (const auto& e : entries_) items.push_back(Variant::Object(e));
        return static_cast<IUnknown*>(comrt::VariantEnumerator::Create(std::move(items)).detach());
    });
}

nlohmann::ordered_json DDReferenceList::Dump() const {
    auto list = nlohmann::ordered_json::array();
    // Entries keep their list order, and a null entry dumps as JSON null through ReferenceJson.
    for (const auto& e : entries_) list.push_back(ReferenceJson(e.get()));
    return list;
}

}  // namespace refhost
