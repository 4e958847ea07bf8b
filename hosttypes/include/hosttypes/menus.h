// The entries of a menu: the entry list that IDDMenu.Items holds and its
// entries, each a reference with qualifier flags.
#pragma once

#include <cstdint>

#include "comrt/types.h"
#include "hosttypes/items.h"

namespace hosttypes {

struct IDDMenuItem;

// Index of IDDMenuItem.Qualifier.
enum MenuItemQualifier : std::int32_t {
    MenuItemQualifier_DisplayValue = 0,
    MenuItemQualifier_ReadOnly = 1,
};

// The ordered entries of a menu. Before 0 and After 0 append; Before n
// inserts before the n-th entry (1-based), After n after it.
struct IDDMenuItemList : IDispatch {
    static constexpr IID iid = MakeGuid("{39B1614C-C2A1-44C0-983D-AC80F35A439F}");
    virtual HRESULT Add(IDDMenuItem** Item, std::int32_t* Before, std::int32_t* After) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDMenuItem** result) = 0;

protected:
    ~IDDMenuItemList() = default;
};

struct IDDMenuItem : IDispatch {
    static constexpr IID iid = MakeGuid("{9DF5AE3C-B0EC-4F1A-B9C5-94840FADEF25}");
    // The reference may be null: the entry then names nothing.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT put_Qualifier(std::int32_t* code, VARIANT_BOOL value) = 0;
    virtual HRESULT get_Reference(IDDReference** result) = 0;
    // A flag never put reads as false.
    virtual HRESULT get_Qualifier(std::int32_t code, VARIANT_BOOL* result) = 0;

protected:
    ~IDDMenuItem() = default;
};

}  // namespace hosttypes
