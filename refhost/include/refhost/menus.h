// Menus with their entry lists and entries. A menu starts with an empty entry
// list of its own; the list put is the list got back.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "hosttypes/faces.h"
#include "hosttypes/menus.h"
#include "refhost/base.h"
#include "refhost/items.h"
#include "refhost/references.h"

namespace refhost {

using hosttypes::IDDMenuItem;
using hosttypes::IDDMenuItemList;

class DDMenuItem final : public HostClass<DDMenuItem, HostObject, IDDMenuItem> {
public:
    DDMenuItem() noexcept : HostClass("DDMenuItem") {}

    // A null reference is kept: the entry then names nothing.
    HRESULT putref_Reference(IDDReference* value) override;
    // Codes 0 (DisplayValue) and 1 (ReadOnly); any other is E_INVALIDARG.
    HRESULT put_Qualifier(std::int32_t* code, VARIANT_BOOL value) override;
    HRESULT get_Reference(IDDReference** result) override;
    HRESULT get_Qualifier(std::int32_t code, VARIANT_BOOL* result) override;

    const ComPtr<IDDReference>& Reference() const noexcept { return reference_; }
    // The flag of a code, absent when never put.
    std::optional<bool> Qualifier(std::int32_t code) const;
    // {"Reference": {"Name", "Kind"} or null, "Qualifiers": [...]}: the codes
    // put true, by name, in code order.
    nlohmann::ordered_json Dump() const;
    std::string Describe() const override;

private:
    ComPtr<IDDReference> reference_;
    std::array<std::optional<bool>, 2> qualifiers_{};
};

// The ordered entries of a menu.
class DDMenuItemList final : public HostClass<DDMenuItemList, HostObject, IDDMenuItemList> {
public:
    DDMenuItemList() noexcept : HostClass("DDMenuItemList") {}

    // Positions as IDDReferenceList.Add; a null entry is E_POINTER.
    HRESULT Add(IDDMenuItem** Item, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDMenuItem** result) override;

    const List<ComPtr<IDDMenuItem>>& Entries() const noexcept { return items_; }
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDMenuItem>> items_;
};

class DDMenu final : public ItemClass<DDMenu, IDDMenu> {
public:
    // Starts with an empty entry list of its own.
    DDMenu();

    HRESULT get_Items(IDDMenuItemList** result) override;
    // A null list is E_POINTER.
    HRESULT putref_Items(IDDMenuItemList* value) override;
    HRESULT put_Label(BSTR value) override;

    // The label last put.
    const std::optional<BStr>& Label() const noexcept { return label_; }
    // The entry list, when it is one of the host's own (else null).
    DDMenuItemList* ItemList() const noexcept;
    // No label and a new empty entry list.
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    std::optional<BStr> label_;
    ComPtr<IDDMenuItemList> items_;
    bool itemsPut_ = false;
};

}  // namespace refhost
