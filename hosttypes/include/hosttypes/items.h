// The host's item model: items and their typed faces, references, reference
// lists, the item table, the error log, the kernel and the component model.
// Members stand in slot order. "By reference" arguments are pointers to the
// caller's variables; object results are new counted references.
#pragma once

#include <cstdint>

#include "comrt/types.h"

namespace hosttypes {

// Kind code carried by every reference.
enum ItemKind : std::int32_t {
    ItemKind_Variable = 0,
    ItemKind_Command = 1,
    ItemKind_Menu = 2,
    ItemKind_EditDisplay = 3,
    ItemKind_Method = 4,
    ItemKind_RefreshRelation = 5,
    ItemKind_UnitRelation = 6,
    ItemKind_WriteAsOneRelation = 7,
    ItemKind_Array = 8,
    ItemKind_Collection = 9,
};

struct IDDItem;
struct IDDReference;
struct IDDReferenceList;
struct IDDVariable;
struct IDDCommand;
struct IDDMenu;
struct IDDEditDisplay;
struct IDDMethod;
struct IDDRefreshRelation;
struct IDDUnitRelation;
struct IDDWriteAsOneRelation;
struct IDDArray;
struct IDDCollection;
struct IDDMethodContext;

struct IDDReference : IDispatch {
    static constexpr IID iid = MakeGuid("{729158C8-9D51-4DB2-96AA-0E9801C2A6FB}");
    virtual HRESULT get_Name(BSTR* result) = 0;
    virtual HRESULT get_Kind(std::int32_t* result) = 0;
    virtual HRESULT SetTarget(BSTR* name, std::int32_t* kind) = 0;

protected:
    ~IDDReference() = default;
};

struct IDDReferenceList : IDispatch {
    static constexpr IID iid = MakeGuid("{AD40BF40-83D5-4628-9DCA-40D6D81A7B55}");
    // Before 0 and After 0 append; Before n inserts before the n-th entry
    // (1-based), After n after it.
    virtual HRESULT Add(IDDReference** reference, std::int32_t* Before, std::int32_t* After) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDReference** result) = 0;
    virtual HRESULT get__NewEnum(IUnknown** result) = 0;

protected:
    ~IDDReferenceList() = default;
};

// The generic face of every item: its reference, then one typed face per
// ItemKind in code order (null where the item is of another kind).
struct IDDItem : IDispatch {
    static constexpr IID iid = MakeGuid("{C18E4D99-DC67-4A6D-95D3-93CC1E524FC0}");
    virtual HRESULT get_Reference(IDDReference** result) = 0;
    virtual HRESULT get_AsVariable(IDDVariable** result) = 0;
    virtual HRESULT get_AsCommand(IDDCommand** result) = 0;
    virtual HRESULT get_AsMenu(IDDMenu** result) = 0;
    virtual HRESULT get_AsEditDisplay(IDDEditDisplay** result) = 0;
    virtual HRESULT get_AsMethod(IDDMethod** result) = 0;
    virtual HRESULT get_AsRefreshRelation(IDDRefreshRelation** result) = 0;
    virtual HRESULT get_AsUnitRelation(IDDUnitRelation** result) = 0;
    virtual HRESULT get_AsWriteAsOneRelation(IDDWriteAsOneRelation** result) = 0;
    virtual HRESULT get_AsArray(IDDArray** result) = 0;
    virtual HRESULT get_AsCollection(IDDCollection** result) = 0;

protected:
    ~IDDItem() = default;
};

// The two members that every typed item face starts with.
#define HOSTTYPES_ITEM_FACE_MEMBERS                                  \
    virtual HRESULT putref_Reference(IDDReference** reference) = 0; \
    virtual HRESULT get_Reference(IDDReference** result) = 0;       \
    virtual HRESULT get_AsItem(IDDItem** result) = 0;

struct IDDItemTable : IDispatch {
    static constexpr IID iid = MakeGuid("{AB34147E-4AB9-4BAC-94B2-CA14E045AA6A}");
    // The registered item whose reference has the same name and kind, as its
    // generic face; null when there is none.
    virtual HRESULT GetItem(IDDReference** reference, IDispatch** result) = 0;
    virtual HRESULT Add(IDDItem** item) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based, in the order of addition.
    virtual HRESULT get_Item(std::int32_t index, IDDItem** result) = 0;

protected:
    ~IDDItemTable() = default;
};

struct IDDErrorLog : IDispatch {
    static constexpr IID iid = MakeGuid("{305815AB-D4E1-48CB-9C91-A488CF9D8351}");
    virtual HRESULT ReportError(BSTR* text) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based, in the order of reporting.
    virtual HRESULT get_Item(std::int32_t index, BSTR* result) = 0;

protected:
    ~IDDErrorLog() = default;
};

// Resolution at evaluation time. Results are generic objects (null when the
// host knows no such item); the caller queries the face it needs.
struct IDDKernel : IDispatch {
    static constexpr IID iid = MakeGuid("{81E3260C-81E3-42E8-BDDA-2DF28035E89A}");
    virtual HRESULT ResolveVariable(IDDReference** reference, IDispatch** result) = 0;
    virtual HRESULT ResolveArray(IDDReference** reference, IDispatch** result) = 0;
    virtual HRESULT ResolveCollection(IDDReference** reference, IDispatch** result) = 0;
    // The element's item (IDDItem) for the index, or null.
    virtual HRESULT ResolveElement(IDDArray** array, VARIANT* index, IDispatch** result) = 0;
    // The member's item (IDDItem) for the member name (a string variant), or null.
    virtual HRESULT ResolveMember(IDDCollection** collection, VARIANT* member, IDispatch** result) = 0;
    virtual HRESULT ResolveMethod(IDDReference** reference, IDispatch** result) = 0;

protected:
    ~IDDKernel() = default;
};

struct IDDComponentModel : IDispatch {
    static constexpr IID iid = MakeGuid("{06F7F2DA-823A-488E-BEE9-1B0CEA3A8AB8}");
    // The method context of one method run (an IDDMethodContext).
    virtual HRESULT GetMethodContext(IDDItem** item, BSTR* name, IDispatch** result) = 0;
    virtual HRESULT get_Items(IDDItemTable** result) = 0;
    virtual HRESULT get_ErrorLog(IDDErrorLog** result) = 0;

protected:
    ~IDDComponentModel() = default;
};

}  // namespace hosttypes
