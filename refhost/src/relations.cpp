// Unit, refresh and write-as-one relations and edit displays, with their lists.
#include "refhost/relations.h"

#include "comrt/unicode.h"
#include "internal.h"

namespace refhost {

namespace {

using Json = nlohmann::ordered_json;

// The emptiness test handed to Renew for relation item lists.
bool EmptyList(const DDRelationItemList& list) { return list.Entries().empty(); }

template <class T>
void InsertAt(List<ComPtr<T>>& entries, ComPtr<T> entry, const std::int32_t* before,
              const std::int32_t* after) {
    // Positions follow InsertPosition: 1-based Before or After, both zero appends, and a bad pair
    // throws before the list changes.
    const std::size_t at = InsertPosition(Deref(before), Deref(after), entries.size());
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

// Only the target's name is shown, never its kind, e.g. "<DDEditDisplayItem A>", or
// "<DDEditDisplayItem>" when the reference is null or has no name.
std::string DescribeWithTarget(const char* className, IDDReference* reference) {
    std::string text = std::string("<") + className;
    const Target t = ReadTarget(reference);
    if (t.name) text += " " + comrt::ToUtf8(*t.name);
    return text + ">";
}

}  // namespace

// ------------------------------------------------------------ DDRelationItemList

HRESULT DDRelationItemList::get_Count(std::int32_t* result) {
    // Count reflects the entries held here; Add only ever appends to them.
    return Get("IDDRelationItemList.Count get", result, [&] { return static_cast<std::int32_t>(entries_.size()); });
}

HRESULT DDRelationItemList::Add(IDDReference** reference) {
    return Member(
        "IDDRelationItemList.Add",
        [&] { entries_.push_back(ComPtr<IDDReference>(comrt::Need(Deref(reference)))); }, reference);
}

HRESULT DDRelationItemList::get_Item(std::int32_t index, IDDReference** result) {
    // Numbering and range checks are left to EntryAt.
    return Get("IDDRelationItemList.Item get", result, [&] { return EntryAt(entries_, index); }, index);
}

Json DDRelationItemList::Dump() const {
    auto list = Json::array();
    // Each entry dumps as its reference's JSON in list order, with null for a null entry.
    for (const auto& e : entries_) list.push_back(ReferenceJson(e.get()));
    return list;
}

// ------------------------------------------------------------ DDUnitRelation

DDUnitRelation::DDUnitRelation() : dependents_(DDRelationItemList::CreateObject()) {}

HRESULT DDUnitRelation::get_DependentItems(IDDRelationItemList** result) {
    // Hands out the held list object itself, so Add calls on the result change this relation's
    // dependents.
    return Get("IDDUnitRelation.DependentItems get", result, [&] { return dependents_.copy(); });
}

HRESULT DDUnitRelation::putref_DependentItems(IDDRelationItemList* value) {
    // The put flag goes to PutRequired, and DumpAttributes later passes the same flag to DumpList,
    // so a replaced list can be told from the one made in the constructor.
    return PutRequired("IDDUnitRelation.DependentItems putref", value, dependents_, dependentsPut_);
}

HRESULT DDUnitRelation::get_UnitVariable(IDDReference** result) {
    return Get("IDDUnitRelation.UnitVariable get", result, [&] { return unitVariable_.copy(); });
}

HRESULT DDUnitRelation::putref_UnitVariable(IDDReference** value) {
    return Member(
        "IDDUnitRelation.UnitVariable putref",
        [&] {
            // A null reference is accepted. The put flag is still set, so the dump then shows
            // "UnitVariable": null.
            unitVariable_ = ComPtr<IDDReference>(Deref(value));
            unitVariablePut_ = true;
        },
        value);
}

// Null when the held list is not this host's DDRelationItemList.
DDRelationItemList* DDUnitRelation::Dependents() const noexcept { return HostCast<DDRelationItemList>(dependents_); }

void DDUnitRelation::ResetAttributes() {
    // After a reset the unit variable is dropped and, with its flag cleared, no longer dumped.
    unitVariable_ = nullptr;
    unitVariablePut_ = false;
    // Renew receives the put flag before the next line clears it, so these two lines must stay in
    // this order.
    Renew<DDRelationItemList>(dependents_, dependentsPut_, EmptyList);
    dependentsPut_ = false;
}

void DDUnitRelation::DumpAttributes(Json& out) const {
    // Written once putref_UnitVariable has run, even if it stored a null reference.
    if (unitVariablePut_) out["UnitVariable"] = ReferenceJson(unitVariable_.get());
    // The dependents key comes after UnitVariable in the ordered output.
    DumpList<DDRelationItemList>(out, "DependentItems", dependents_, dependentsPut_);
}

// ------------------------------------------------------------ DDRefreshRelation

DDRefreshRelation::DDRefreshRelation()
    : refreshed_(DDRelationItemList::CreateObject()), triggers_(DDRelationItemList::CreateObject()) {}

// Returns the list currently held, either the constructor's empty one or the last one put.
HRESULT DDRefreshRelation::get_RefreshedItems(IDDRelationItemList** result) {
    return Get("IDDRefreshRelation.RefreshedItems get", result, [&] { return refreshed_.copy(); });
}

HRESULT DDRefreshRelation::putref_RefreshedItems(IDDRelationItemList** value) {
    return Member(
        "IDDRefreshRelation.RefreshedItems putref",
        [&] {
            // Unlike the unit relation, this putref takes the list through a pointer-to-pointer
            // and dereferences it here; comrt::Need is applied to the result before storing.
            refreshed_ = ComPtr<IDDRelationItemList>(comrt::Need(Deref(value)));
            refreshedPut_ = true;
        },
        value);
}

HRESULT DDRefreshRelation::get_TriggerItems(IDDRelationItemList** result) {
    return Get("IDDRefreshRelation.TriggerItems get", result, [&] { return triggers_.copy(); });
}

HRESULT DDRefreshRelation::putref_TriggerItems(IDDRelationItemList** value) {
    return Member(
        "IDDRefreshRelation.TriggerItems putref",
        [&] {
            // Same handling as RefreshedItems: the pointer is dereferenced, checked with
            // comrt::Need, stored, and marked as put.
            triggers_ = ComPtr<IDDRelationItemList>(comrt::Need(Deref(value)));
            triggersPut_ = true;
        },
        value);
}

DDRelationItemList* DDRefreshRelation::Refreshed() const noexcept { return HostCast<DDRelationItemList>(refreshed_); }
DDRelationItemList* DDRefreshRelation::Triggers() const noexcept { return HostCast<DDRelationItemList>(triggers_); }

void DDRefreshRelation::ResetAttributes() {
    // Both lists are renewed while their put flags still hold the old values; the flags are
    // cleared only afterwards.
    Renew<DDRelationItemList>(refreshed_, refreshedPut_, EmptyList);
    Renew<DDRelationItemList>(triggers_, triggersPut_, EmptyList);
    refreshedPut_ = false;
    triggersPut_ = false;
}

void DDRefreshRelation::DumpAttributes(Json& out) const {
    // Keys come out as RefreshedItems, then TriggerItems.
    DumpList<DDRelationItemList>(out, "RefreshedItems", refreshed_, refreshedPut_);
    DumpList<DDRelationItemList>(out, "TriggerItems", triggers_, triggersPut_);
}

// ------------------------------------------------------------ write-as-one relations

HRESULT DDWriteAsOneItem::putref_Reference(IDDReference* value) {
    // Stores the reference as given, null included, and keeps no put flag.
    return Member("IDDWriteAsOneItem.Reference putref", [&] { reference_ = ComPtr<IDDReference>(value); }, value);
}

HRESULT DDWriteAsOneItem::get_Reference(IDDReference** result) {
    return Get("IDDWriteAsOneItem.Reference get", result, [&] { return reference_.copy(); });
}

// Describes the item by its reference's name through DescribeWithTarget.
std::string DDWriteAsOneItem::Describe() const { return DescribeWithTarget(ClassName(), reference_.get()); }

HRESULT DDWriteAsOneItemList::Add(IDDWriteAsOneItem** item, std::int32_t* Before, std::int32_t* After) {
    return Member(
        "IDDWriteAsOneItemList.Add",
        [&] { InsertAt(items_, ComPtr<IDDWriteAsOneItem>(comrt::Need(Deref(item))), Before, After); }, item, Before,
        After);
}

HRESULT DDWriteAsOneItemList::get_Count(std::int32_t* result) {
    return Get("IDDWriteAsOneItemList.Count get", result, [&] { return static_cast<std::int32_t>(items_.size()); });
}

HRESULT DDWriteAsOneItemList::get_Item(std::int32_t index, IDDWriteAsOneItem** result) {
    // Numbering and range checks are left to EntryAt, as in the other lists here.
    return Get("IDDWriteAsOneItemList.Item get", result, [&] { return EntryAt(items_, index); }, index);
}

Json DDWriteAsOneItemList::Dump() const {
    auto list = Json::array();
    for (const auto& i : items_) {
        // A host item dumps as its reference's JSON, null if it holds none. Any other item dumps
        // as DescribeObject's text.
        if (auto* own = HostCast<DDWriteAsOneItem>(i))
            list.push_back(ReferenceJson(own->Reference().get()));
        else
            list.push_back(DescribeObject(i.get()));
    }
    return list;
}

// The relation starts with its own empty list, so Items has a list to return before any putref.
DDWriteAsOneRelation::DDWriteAsOneRelation() : items_(DDWriteAsOneItemList::CreateObject()) {}

HRESULT DDWriteAsOneRelation::get_Items(IDDWriteAsOneItemList** result) {
    return Get("IDDWriteAsOneRelation.Items get", result, [&] { return items_.copy(); });
}

HRESULT DDWriteAsOneRelation::putref_Items(IDDWriteAsOneItemList* value) {
    return PutRequired("IDDWriteAsOneRelation.Items putref", value, items_, itemsPut_);
}

DDWriteAsOneItemList* DDWriteAsOneRelation::ItemList() const noexcept {
    return HostCast<DDWriteAsOneItemList>(items_);
}

void DDWriteAsOneRelation::ResetAttributes() {
    // The emptiness test looks at the item list's Items().
    Renew<DDWriteAsOneItemList>(items_, itemsPut_, [](const auto& list) { return list.Items().empty(); });
    // Cleared only after Renew has seen the old value.
    itemsPut_ = false;
}

void DDWriteAsOneRelation::DumpAttributes(Json& out) const {
    // The Items key is written through DumpList with the put flag.
    DumpList<DDWriteAsOneItemList>(out, "Items", items_, itemsPut_);
}

// ------------------------------------------------------------ edit displays

HRESULT DDEditDisplayItem::putref_Reference(IDDReference* value) {
    return Member(
        "IDDEditDisplayItem.Reference putref",
        [&] {
            reference_ = ComPtr<IDDReference>(value);
            // The flag is set even when the reference put is null.
            referencePut_ = true;
        },
        value);
}

HRESULT DDEditDisplayItem::get_Reference(IDDReference** result) {
    return Get("IDDEditDisplayItem.Reference get", result, [&] { return reference_.copy(); });
}

// Described by the reference's name, as DDWriteAsOneItem is.
std::string DDEditDisplayItem::Describe() const { return DescribeWithTarget(ClassName(), reference_.get()); }

HRESULT DDEditDisplayItemList::Add(IDDEditDisplayItem** item, std::int32_t* Before, std::int32_t* After) {
    return Member(
        "IDDEditDisplayItemList.Add",
        [&] { InsertAt(items_, ComPtr<IDDEditDisplayItem>(comrt::Need(Deref(item))), Before, After); }, item, Before,
        After);
}

HRESULT DDEditDisplayItemList::get_Count(std::int32_t* result) {
    return Get("IDDEditDisplayItemList.Count get", result, [&] { return static_cast<std::int32_t>(items_.size()); });
}

HRESULT DDEditDisplayItemList::get_Item(std::int32_t index, IDDEditDisplayItem** result) {
    return Get("IDDEditDisplayItemList.Item get", result, [&] { return EntryAt(items_, index); }, index);
}

Json DDEditDisplayItemList::Dump() const {
    auto list = Json::array();
    for (const auto& i : items_) {
        // Host items dump as their reference's JSON; any other item dumps as its description.
        if (auto* own = HostCast<DDEditDisplayItem>(i))
            list.push_back(ReferenceJson(own->Reference().get()));
        else
            list.push_back(DescribeObject(i.get()));
    }
    return list;
}

// Display and edit items live in two separate list objects, each created empty here.
DDEditDisplay::DDEditDisplay()
    : display_(DDEditDisplayItemList::CreateObject()), edit_(DDEditDisplayItemList::CreateObject()) {}

HRESULT DDEditDisplay::get_DisplayItems(IDDEditDisplayItemList** result) {
    return Get("IDDEditDisplay.DisplayItems get", result, [&] { return display_.copy(); });
}

HRESULT DDEditDisplay::putref_DisplayItems(IDDEditDisplayItemList* value) {
    // DisplayItems and EditItems are replaced independently, each with its own put flag.
    return PutRequired("IDDEditDisplay.DisplayItems putref", value, display_, displayPut_);
}

HRESULT DDEditDisplay::get_EditItems(IDDEditDisplayItemList** result) {
    return Get("IDDEditDisplay.EditItems get", result, [&] { return edit_.copy(); });
}

HRESULT DDEditDisplay::putref_EditItems(IDDEditDisplayItemList* value) {
    return PutRequired("IDDEditDisplay.EditItems putref", value, edit_, editPut_);
}

HRESULT DDEditDisplay::put_Label(BSTR value) {
    // The label is kept through BStr::keep. ResetAttributes clears it, and DumpAttributes writes
    // it only while it is set.
    return Member("IDDEditDisplay.Label put", [&] { label_ = BStr::keep(value); }, value);
}

DDEditDisplayItemList* DDEditDisplay::DisplayList() const noexcept { return HostCast<DDEditDisplayItemList>(display_); }
DDEditDisplayItemList* DDEditDisplay::EditList() const noexcept { return HostCast<DDEditDisplayItemList>(edit_); }

void DDEditDisplay::ResetAttributes() {
    // The label is dropped first, then both lists are renewed while their flags still hold their
    // old values.
    label_.reset();
    Renew<DDEditDisplayItemList>(display_, displayPut_, [](const auto& list) { return list.Items().empty(); });
    Renew<DDEditDisplayItemList>(edit_, editPut_, [](const auto& list) { return list.Items().empty(); });
    // The flags are cleared after both Renew calls, which received them.
    displayPut_ = false;
    editPut_ = false;
}

void DDEditDisplay::DumpAttributes(Json& out) const {
    // Label comes first, then DisplayItems and EditItems, in insertion order.
    if (label_) out["Label"] = TextJson(*label_);
    DumpList<DDEditDisplayItemList>(out, "DisplayItems", display_, displayPut_);
    DumpList<DDEditDisplayItemList>(out, "EditItems", edit_, editPut_);
}

}  // namespace refhost
