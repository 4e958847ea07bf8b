// The typed faces of the item kinds other than variables. Each starts with the
// members that registration uses; the members that a kind's attribute
// procedures write follow them.
#pragma once

#include <cstdint>

#include "comrt/types.h"
#include "hosttypes/items.h"

namespace hosttypes {

struct IDDArrayElementList;
struct IDDArrayElement;
struct IDDRelationItemList;
struct IDDWriteAsOneItemList;
struct IDDWriteAsOneItem;
struct IDDEditDisplayItemList;
struct IDDEditDisplayItem;

struct IDDTransactionList;
struct IDDResponseCodeList;

// The definition members follow registration's; faces in hosttypes/commands.h.
struct IDDCommand : IDispatch {
    static constexpr IID iid = MakeGuid("{29D1D983-F0C9-427E-9A68-DB10BEBA5591}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT put_Number(std::int32_t value) = 0;
    // The command's own list; never replaced.
    virtual HRESULT get_Transactions(IDDTransactionList** result) = 0;
    // The list last put.
    virtual HRESULT get_ResponseCodes(IDDResponseCodeList** result) = 0;
    virtual HRESULT putref_ResponseCodes(IDDResponseCodeList* value) = 0;
    // A CommandOperation.
    virtual HRESULT put_Operation(std::int32_t value) = 0;

protected:
    ~IDDCommand() = default;
};

struct IDDMenuItemList;

struct IDDMenu : IDispatch {
    static constexpr IID iid = MakeGuid("{71A9BCB3-6585-4712-9427-628AFB756EAE}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    // The entry list last put.
    virtual HRESULT get_Items(IDDMenuItemList** result) = 0;
    virtual HRESULT putref_Items(IDDMenuItemList* value) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;

protected:
    ~IDDMenu() = default;
};

struct IDDEditDisplay : IDispatch {
    static constexpr IID iid = MakeGuid("{21A67C18-87D8-4B3A-845B-C9CF43A9370C}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT get_DisplayItems(IDDEditDisplayItemList** result) = 0;
    virtual HRESULT putref_DisplayItems(IDDEditDisplayItemList* value) = 0;
    virtual HRESULT get_EditItems(IDDEditDisplayItemList** result) = 0;
    virtual HRESULT putref_EditItems(IDDEditDisplayItemList* value) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;

protected:
    ~IDDEditDisplay() = default;
};

struct IDDMethod : IDispatch {
    static constexpr IID iid = MakeGuid("{1298B72F-778F-4C42-A474-5E869F3D1ACD}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT put_Validity(VARIANT_BOOL value) = 0;

protected:
    ~IDDMethod() = default;
};

struct IDDRefreshRelation : IDispatch {
    static constexpr IID iid = MakeGuid("{27B73E28-B221-481B-8D13-99DA6223CFC3}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT get_RefreshedItems(IDDRelationItemList** result) = 0;
    virtual HRESULT putref_RefreshedItems(IDDRelationItemList** value) = 0;
    virtual HRESULT get_TriggerItems(IDDRelationItemList** result) = 0;
    virtual HRESULT putref_TriggerItems(IDDRelationItemList** value) = 0;

protected:
    ~IDDRefreshRelation() = default;
};

struct IDDUnitRelation : IDispatch {
    static constexpr IID iid = MakeGuid("{31036A71-7A8C-4461-8781-5820FEE01AC9}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT get_DependentItems(IDDRelationItemList** result) = 0;
    virtual HRESULT putref_DependentItems(IDDRelationItemList* value) = 0;
    // Null when none was put.
    virtual HRESULT get_UnitVariable(IDDReference** result) = 0;
    virtual HRESULT putref_UnitVariable(IDDReference** value) = 0;

protected:
    ~IDDUnitRelation() = default;
};

struct IDDWriteAsOneRelation : IDispatch {
    static constexpr IID iid = MakeGuid("{9C460D32-7875-4A39-8503-3463865B3090}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT get_Items(IDDWriteAsOneItemList** result) = 0;
    virtual HRESULT putref_Items(IDDWriteAsOneItemList* value) = 0;

protected:
    ~IDDWriteAsOneRelation() = default;
};

// The variable references of a unit or refresh relation, in the order of Add.
struct IDDRelationItemList : IDispatch {
    static constexpr IID iid = MakeGuid("{B48AA6E3-EBF7-41C6-89B2-A438AA4A8948}");
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // Appends.
    virtual HRESULT Add(IDDReference** reference) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDReference** result) = 0;

protected:
    ~IDDRelationItemList() = default;
};

// The items written as one unit. Before 0 and After 0 append; Before n
// inserts before the n-th item (1-based; Before 1 is the front, also of an
// empty list), After n after it.
struct IDDWriteAsOneItemList : IDispatch {
    static constexpr IID iid = MakeGuid("{81C1557A-516A-406A-8D07-4AAECC28717C}");
    virtual HRESULT Add(IDDWriteAsOneItem** item, std::int32_t* Before, std::int32_t* After) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDWriteAsOneItem** result) = 0;

protected:
    ~IDDWriteAsOneItemList() = default;
};

struct IDDWriteAsOneItem : IDispatch {
    static constexpr IID iid = MakeGuid("{82E8651C-C9CA-4978-BE3E-58F01A2621FD}");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Reference(IDDReference** result) = 0;

protected:
    ~IDDWriteAsOneItem() = default;
};

// The display or edit items of an edit display; positions as in
// IDDWriteAsOneItemList.Add.
struct IDDEditDisplayItemList : IDispatch {
    static constexpr IID iid = MakeGuid("{389DFDD1-971C-4708-9957-C28968DB472B}");
    virtual HRESULT Add(IDDEditDisplayItem** item, std::int32_t* Before, std::int32_t* After) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDEditDisplayItem** result) = 0;

protected:
    ~IDDEditDisplayItemList() = default;
};

struct IDDEditDisplayItem : IDispatch {
    static constexpr IID iid = MakeGuid("{1CFE675E-565D-450A-8AEE-B5634F99E0E1}");
    // The reference may be null: the item then names nothing.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Reference(IDDReference** result) = 0;

protected:
    ~IDDEditDisplayItem() = default;
};

struct IDDArray : IDispatch {
    static constexpr IID iid = MakeGuid("{2ED13D44-6B37-4FF8-B343-691472BFBD79}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT get_Elements(IDDArrayElementList** result) = 0;
    virtual HRESULT putref_Elements(IDDArrayElementList* value) = 0;

protected:
    ~IDDArray() = default;
};

// The ordered elements of an array; enumerable (each element as an object).
struct IDDArrayElementList : IDispatch {
    static constexpr IID iid = MakeGuid("{F78CECCD-B492-47D0-A3EE-B9B3A1C4CC6E}");
    // Before 0 and After 0 append; Before n inserts before the n-th element
    // (1-based), After n after it.
    virtual HRESULT Add(IDDArrayElement** element, std::int32_t* Before, std::int32_t* After) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDArrayElement** result) = 0;
    virtual HRESULT get__NewEnum(IUnknown** result) = 0;

protected:
    ~IDDArrayElementList() = default;
};

struct IDDArrayElement : IDispatch {
    static constexpr IID iid = MakeGuid("{A424A6FE-1A8A-4FC0-B4F7-CFFC5F806249}");
    virtual HRESULT get_Index(std::int16_t* result) = 0;
    virtual HRESULT put_Index(std::int16_t value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Reference(IDDReference** result) = 0;

protected:
    ~IDDArrayElement() = default;
};

struct IDDCollectionMemberList;
struct IDDCollectionMember;

struct IDDCollection : IDispatch {
    static constexpr IID iid = MakeGuid("{E149AA3C-CAC2-41F6-9422-A95A28C23D57}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT get_Members(IDDCollectionMemberList** result) = 0;
    virtual HRESULT putref_Members(IDDCollectionMemberList* value) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDCollection() = default;
};

// The ordered members of a collection; Add appends.
struct IDDCollectionMemberList : IDispatch {
    static constexpr IID iid = MakeGuid("{BB9DCF7C-D9DF-4B9F-8461-AA679EB916C7}");
    virtual HRESULT Add(IDDCollectionMember** member) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDCollectionMember** result) = 0;

protected:
    ~IDDCollectionMemberList() = default;
};

struct IDDCollectionMember : IDispatch {
    static constexpr IID iid = MakeGuid("{DE9F05D9-A87F-47D9-A778-32140C990001}");
    virtual HRESULT put_Name(BSTR value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Name(BSTR* result) = 0;
    virtual HRESULT get_Reference(IDDReference** result) = 0;

protected:
    ~IDDCollectionMember() = default;
};

}  // namespace hosttypes
