// Menus with their entry lists and entries.
#include "refhost/menus.h"

#include "comrt/unicode.h"
#include "internal.h"

namespace refhost {

namespace {

using Json = nlohmann::ordered_json;

// Indexed by qualifier code (0 and 1). Dump lists the name at each index whose qualifier was put
// true, in code order.
constexpr const char* QualifierNames[] = {"DisplayValue", "ReadOnly"};

std::size_t QualifierIndex(std::int32_t code) {
    // Both qualifier setters and getters index through this check, so any code other than 0 or 1
    // fails with E_INVALIDARG instead of reading past qualifiers_.
    if (code < 0 || code >= 2) comrt::Throw(E_INVALIDARG);
    return static_cast<std::size_t>(code);
}

}  // namespace

// ------------------------------------------------------------ DDMenuItem

HRESULT DDMenuItem::putref_Reference(IDDReference* value) {
    return Member(
        "IDDMenuItem.Reference putref", [&] { reference_ = ComPtr<IDDReference>(value); }, value);
}

HRESULT DDMenuItem::put_Qualifier(std::int32_t* code, VARIANT_BOOL value) {
    // Any nonzero VARIANT_BOOL is stored as true. A code outside 0 and 1 throws inside the lambda,
    // and Member turns that into the call's result.
    return Member(
        "IDDMenuItem.Qualifier put", [&] { qualifiers_[QualifierIndex(Deref(code))] = value != VARIANT_FALSE; }, code,
        Flag{value});
}

HRESULT DDMenuItem::get_Reference(IDDReference** result) {
    return Get("IDDMenuItem.Reference get", result, [&] { return reference_.copy(); });
}

HRESULT DDMenuItem::get_Qualifier(std::int32_t code, VARIANT_BOOL* result) {
    // A qualifier that was never put reads as VARIANT_FALSE here, so this getter cannot tell
    // "unset" from "put false".
    return Get(
        "IDDMenuItem.Qualifier get", result,
        [&] { return qualifiers_[QualifierIndex(code)].value_or(false) ? VARIANT_TRUE : VARIANT_FALSE; }, code);
}

std::optional<bool> DDMenuItem::Qualifier(std::int32_t code) const {
    // Unlike get_Qualifier, this never throws. It gives nullopt both for a bad code and for a
    // qualifier never put, so callers can tell "unset" from "false".
    if (code < 0 || code >= 2) return std::nullopt;
    return qualifiers_[static_cast<std::size_t>(code)];
}

Json DDMenuItem::Dump() const {
    Json j;
    j["Reference"] = ReferenceJson(reference_.get());
    auto qualifiers = Json::array();
    // Only qualifiers holding true are listed, so one put false is left out like an unset one. For
    // example, ReadOnly put true and DisplayValue put false dumps as ["ReadOnly"].
    for (std::size_t i = 0; i < qualifiers_.size(); ++i)
        if (qualifiers_[i].value_or(false)) qualifiers.push_back(QualifierNames[i]);
    j["Qualifiers"] = std::move(qualifiers);
    return j;
}

std::string DDMenuItem::Describe() const {
    std::string text = "<DDMenuItem";
    const Target t = ReadTarget(reference_.get());
    // The name is appended only when the reference yields a target name; otherwise the text is
    // just "<DDMenuItem>".
    if (t.name) text += " " + comrt::ToUtf8(*t.name);
    return text + ">";
}

// ------------------------------------------------------------ DDMenuItemList

HRESULT DDMenuItemList::Add(IDDMenuItem** Item, std::int32_t* Before, std::int32_t* After) {
    return Member(
        "IDDMenuItemList.Add",
        [&] {
            ComPtr<IDDMenuItem> entry(comrt::Need(Deref(Item)));
            // The slot is computed from Before, After and the current count before inserting, so
            // the new entry lands at index `at` and later entries shift right.
            const std::size_t at = InsertPosition(Deref(Before), Deref(After), items_.size());
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        },
        Item, Before, After);
}

HRESULT DDMenuItemList::get_Count(std::int32_t* result) {
    return Get("IDDMenuItemList.Count get", result, [&] { return static_cast<std::int32_t>(items_.size()); });
}

HRESULT DDMenuItemList::get_Item(std::int32_t index, IDDMenuItem** result) {
    return Get(
        "IDDMenuItemList.Item get", result,
        [&] {
            // Indexing is one-based: 1 is the first entry and Count is the last. 0, negative
            // values and anything past Count give E_INVALIDARG.
            if (index < 1 || static_cast<std::size_t>(index) > items_.size()) comrt::Throw(E_INVALIDARG);
            return items_[static_cast<std::size_t>(index) - 1].copy();
        },
        index);
}

Json DDMenuItemList::Dump() const {
    auto list = Json::array();
    for (const auto& i : items_) {
        // Entries made by this host dump in full. An entry from elsewhere is only described, since
        // its fields cannot be read.
        if (auto* own = HostCast<DDMenuItem>(i))
            list.push_back(own->Dump());
        else
            list.push_back(DescribeObject(i.get()));
    }
    return list;
}

// ------------------------------------------------------------ DDMenu

DDMenu::DDMenu() : items_(DDMenuItemList::CreateObject()) {}

HRESULT DDMenu::get_Items(IDDMenuItemList** result) {
    return Get("IDDMenu.Items get", result, [&] { return items_.copy(); });
}

HRESULT DDMenu::putref_Items(IDDMenuItemList* value) {
    // itemsPut_ goes along so the host can record that the component itself set the list;
    // DumpAttributes and ResetAttributes read that flag.
    return PutRequired("IDDMenu.Items putref", value, items_, itemsPut_);
}

HRESULT DDMenu::put_Label(BSTR value) {
    return Member(
        "IDDMenu.Label put", [&] { label_ = BStr::keep(value); }, value);
}

// Null when items_ holds a list this host did not make. DumpAttributes then only describes it.
DDMenuItemList* DDMenu::ItemList() const noexcept { return HostCast<DDMenuItemList>(items_); }

void DDMenu::ResetAttributes() {
    label_.reset();
    // itemsPut_ is cleared only after Renew has been given it, so Renew still sees whether the
    // component put the current list.
    Renew<DDMenuItemList>(items_, itemsPut_, [](const auto& list) { return list.Entries().empty(); });
    itemsPut_ = false;
}

void DDMenu::DumpAttributes(Json& out) const {
    if (label_) out["Label"] = TextJson(*label_);
    if (auto* own = ItemList()) {
        // A list the component put shows even when empty.
        if (itemsPut_ || !own->Entries().empty()) out["Items"] = own->Dump();
    } else {
        // A foreign list is always shown, by its description, whether or not it holds entries.
        out["Items"] = DescribeObject(items_.get());
    }
}

}  // namespace refhost
