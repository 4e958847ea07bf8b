// Unit, refresh and write-as-one relations and edit displays, with their
// lists: relation item lists (variable references), write-as-one items and
// edit-display items. Every list keeps insertion order; an item starts with
// empty lists of its own, and a list put is the list got back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hosttypes/faces.h"
#include "refhost/base.h"
#include "refhost/items.h"
#include "refhost/references.h"

namespace refhost {

using hosttypes::IDDEditDisplayItem;
using hosttypes::IDDEditDisplayItemList;
using hosttypes::IDDRelationItemList;
using hosttypes::IDDWriteAsOneItem;
using hosttypes::IDDWriteAsOneItemList;

// ------------------------------------------------------------ relation item lists

class DDRelationItemList final : public HostClass<DDRelationItemList, HostObject, IDDRelationItemList> {
public:
    DDRelationItemList() noexcept : HostClass("DDRelationItemList") {}

    HRESULT get_Count(std::int32_t* result) override;
    // Appends; a null reference is E_POINTER (an entry names a variable).
    HRESULT Add(IDDReference** reference) override;
    HRESULT get_Item(std::int32_t index, IDDReference** result) override;

    const List<ComPtr<IDDReference>>& Entries() const noexcept { return entries_; }
    // [{"Name", "Kind"}, ...].
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDReference>> entries_;
};

// ------------------------------------------------------------ unit relations

class DDUnitRelation final : public ItemClass<DDUnitRelation, IDDUnitRelation> {
public:
    // Starts without a unit variable and with an empty dependent list of its own.
    DDUnitRelation();

    HRESULT get_DependentItems(IDDRelationItemList** result) override;
    // A null list is E_POINTER.
    HRESULT putref_DependentItems(IDDRelationItemList* value) override;
    HRESULT get_UnitVariable(IDDReference** result) override;
    // A null reference is kept: the relation then names no unit variable.
    HRESULT putref_UnitVariable(IDDReference** value) override;

    // Null when none was put since the last reset.
    const ComPtr<IDDReference>& UnitVariable() const noexcept { return unitVariable_; }
    bool UnitVariablePut() const noexcept { return unitVariablePut_; }
    // The dependent list, when it is one of the host's own (else null).
    DDRelationItemList* Dependents() const noexcept;
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    ComPtr<IDDReference> unitVariable_;
    bool unitVariablePut_ = false;
    ComPtr<IDDRelationItemList> dependents_;
    bool dependentsPut_ = false;
};

// ------------------------------------------------------------ refresh relations

class DDRefreshRelation final : public ItemClass<DDRefreshRelation, IDDRefreshRelation> {
public:
    // Starts with two empty lists of its own.
    DDRefreshRelation();

    HRESULT get_RefreshedItems(IDDRelationItemList** result) override;
    // A null list is E_POINTER.
    HRESULT putref_RefreshedItems(IDDRelationItemList** value) override;
    HRESULT get_TriggerItems(IDDRelationItemList** result) override;
    HRESULT putref_TriggerItems(IDDRelationItemList** value) override;

    // The lists, when they are the host's own (else null).
    DDRelationItemList* Refreshed() const noexcept;
    DDRelationItemList* Triggers() const noexcept;
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    ComPtr<IDDRelationItemList> refreshed_;
    ComPtr<IDDRelationItemList> triggers_;
    bool refreshedPut_ = false;
    bool triggersPut_ = false;
};

// ------------------------------------------------------------ write-as-one relations

class DDWriteAsOneItem final : public HostClass<DDWriteAsOneItem, HostObject, IDDWriteAsOneItem> {
public:
    DDWriteAsOneItem() noexcept : HostClass("DDWriteAsOneItem") {}

    // A null reference is kept.
    HRESULT putref_Reference(IDDReference* value) override;
    HRESULT get_Reference(IDDReference** result) override;

    const ComPtr<IDDReference>& Reference() const noexcept { return reference_; }
    // "<DDWriteAsOneItem upperRange_value>".
    std::string Describe() const override;

private:
    ComPtr<IDDReference> reference_;
};

class DDWriteAsOneItemList final : public HostClass<DDWriteAsOneItemList, HostObject, IDDWriteAsOneItemList> {
public:
    DDWriteAsOneItemList() noexcept : HostClass("DDWriteAsOneItemList") {}

    // Positions as IDDReferenceList.Add; a null item is E_POINTER.
    HRESULT Add(IDDWriteAsOneItem** item, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDWriteAsOneItem** result) override;

    const List<ComPtr<IDDWriteAsOneItem>>& Items() const noexcept { return items_; }
    // Each item's reference ({"Name", "Kind"} or null).
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDWriteAsOneItem>> items_;
};

class DDWriteAsOneRelation final : public ItemClass<DDWriteAsOneRelation, IDDWriteAsOneRelation> {
public:
    // Starts with an empty item list of its own.
    DDWriteAsOneRelation();

    HRESULT get_Items(IDDWriteAsOneItemList** result) override;
    // A null list is E_POINTER.
    HRESULT putref_Items(IDDWriteAsOneItemList* value) override;

    // The item list, when it is the host's own (else null).
    DDWriteAsOneItemList* ItemList() const noexcept;
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    ComPtr<IDDWriteAsOneItemList> items_;
    bool itemsPut_ = false;
};

// ------------------------------------------------------------ edit displays

class DDEditDisplayItem final : public HostClass<DDEditDisplayItem, HostObject, IDDEditDisplayItem> {
public:
    DDEditDisplayItem() noexcept : HostClass("DDEditDisplayItem") {}

    // A null reference is kept: the item then names nothing.
    HRESULT putref_Reference(IDDReference* value) override;
    HRESULT get_Reference(IDDReference** result) override;

    const ComPtr<IDDReference>& Reference() const noexcept { return reference_; }
    bool ReferencePut() const noexcept { return referencePut_; }
    // "<DDEditDisplayItem minimumSpanVol>", "<DDEditDisplayItem>" when it names nothing.
    std::string Describe() const override;

private:
    ComPtr<IDDReference> reference_;
    bool referencePut_ = false;
};

class DDEditDisplayItemList final : public HostClass<DDEditDisplayItemList, HostObject, IDDEditDisplayItemList> {
public:
    DDEditDisplayItemList() noexcept : HostClass("DDEditDisplayItemList") {}

    // Positions as IDDReferenceList.Add; a null item is E_POINTER.
    HRESULT Add(IDDEditDisplayItem** item, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDEditDisplayItem** result) override;

    const List<ComPtr<IDDEditDisplayItem>>& Items() const noexcept { return items_; }
    // Each item's reference ({"Name", "Kind"}, or null for an item that names nothing).
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDEditDisplayItem>> items_;
};

class DDEditDisplay final : public ItemClass<DDEditDisplay, IDDEditDisplay> {
public:
    // Starts without a label and with two empty lists of its own.
    DDEditDisplay();

    HRESULT get_DisplayItems(IDDEditDisplayItemList** result) override;
    // A null list is E_POINTER.
    HRESULT putref_DisplayItems(IDDEditDisplayItemList* value) override;
    HRESULT get_EditItems(IDDEditDisplayItemList** result) override;
    HRESULT putref_EditItems(IDDEditDisplayItemList* value) override;
    HRESULT put_Label(BSTR value) override;

    const std::optional<BStr>& Label() const noexcept { return label_; }
    // The lists, when they are the host's own (else null).
    DDEditDisplayItemList* DisplayList() const noexcept;
    DDEditDisplayItemList* EditList() const noexcept;
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    std::optional<BStr> label_;
    ComPtr<IDDEditDisplayItemList> display_;
    ComPtr<IDDEditDisplayItemList> edit_;
    bool displayPut_ = false;
    bool editPut_ = false;
};

}  // namespace refhost
