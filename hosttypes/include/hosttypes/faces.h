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

struct IDDCommand : IDispatch {
    static constexpr IID iid = MakeGuid("{29D1D983-F0C9-427E-9A68-DB10BEBA5591}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDCommand() = default;
};

struct IDDMenu : IDispatch {
    static constexpr IID iid = MakeGuid("{71A9BCB3-6585-4712-9427-628AFB756EAE}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDMenu() = default;
};

struct IDDEditDisplay : IDispatch {
    static constexpr IID iid = MakeGuid("{21A67C18-87D8-4B3A-845B-C9CF43A9370C}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDEditDisplay() = default;
};

struct IDDMethod : IDispatch {
    static constexpr IID iid = MakeGuid("{1298B72F-778F-4C42-A474-5E869F3D1ACD}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDMethod() = default;
};

struct IDDRefreshRelation : IDispatch {
    static constexpr IID iid = MakeGuid("{27B73E28-B221-481B-8D13-99DA6223CFC3}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDRefreshRelation() = default;
};

struct IDDUnitRelation : IDispatch {
    static constexpr IID iid = MakeGuid("{31036A71-7A8C-4461-8781-5820FEE01AC9}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDUnitRelation() = default;
};

struct IDDWriteAsOneRelation : IDispatch {
    static constexpr IID iid = MakeGuid("{9C460D32-7875-4A39-8503-3463865B3090}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDWriteAsOneRelation() = default;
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

struct IDDCollection : IDispatch {
    static constexpr IID iid = MakeGuid("{E149AA3C-CAC2-41F6-9422-A95A28C23D57}");
    HOSTTYPES_ITEM_FACE_MEMBERS

protected:
    ~IDDCollection() = default;
};

}  // namespace hosttypes
