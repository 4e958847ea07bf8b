// A command's definition: its transactions with their request and reply data
// items, and its response codes. IDDCommand itself stands in faces.h.
// Members stand in slot order.
#pragma once

#include <cstdint>

#include "comrt/types.h"
#include "hosttypes/items.h"

namespace hosttypes {

// IDDCommand.Operation.
enum CommandOperation : std::int32_t {
    CommandOperation_Read = 0,
    CommandOperation_Write = 1,
    CommandOperation_Command = 2,
};

// IDDDataItem.Kind.
enum DataItemKind : std::int32_t {
    DataItemKind_Constant = 0,
    DataItemKind_Reference = 1,
};

// IDDResponseCode.Type.
enum ResponseCodeType : std::int32_t {
    ResponseCodeType_Success = 0,
    ResponseCodeType_DataEntryWarning = 1,
    ResponseCodeType_MiscWarning = 2,
    ResponseCodeType_DataEntryError = 3,
    ResponseCodeType_ModeError = 4,
    ResponseCodeType_ProcessError = 5,
    ResponseCodeType_MiscError = 6,
};

struct IDDTransaction;
struct IDDDataItemList;
struct IDDDataItem;
struct IDDResponseCode;

// The transactions of a command, in the order of Add.
struct IDDTransactionList : IDispatch {
    static constexpr IID iid = MakeGuid("{5BD2588E-7C26-49BD-BD8D-362F0D2F6814}");
    // Appends.
    virtual HRESULT Add(IDDTransaction** transaction) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDTransaction** result) = 0;

protected:
    ~IDDTransactionList() = default;
};

struct IDDTransaction : IDispatch {
    static constexpr IID iid = MakeGuid("{E9F8FF91-7CD8-4C13-B3B3-45581D531B06}");
    virtual HRESULT put_Number(std::int32_t value) = 0;
    // The lists last put.
    virtual HRESULT get_RequestItems(IDDDataItemList** result) = 0;
    virtual HRESULT putref_RequestItems(IDDDataItemList* value) = 0;
    virtual HRESULT get_ReplyItems(IDDDataItemList** result) = 0;
    virtual HRESULT putref_ReplyItems(IDDDataItemList* value) = 0;

protected:
    ~IDDTransaction() = default;
};

// The data items of a request or reply in message order. Before 0 and After
// 0 append; Before n inserts before the n-th item (1-based; Before 1 is the
// front, also of an empty list), After n after it.
struct IDDDataItemList : IDispatch {
    static constexpr IID iid = MakeGuid("{1DC761BE-0F8F-4E9B-B382-BD04103EE901}");
    virtual HRESULT Add(IDDDataItem** Item, std::int32_t* Before, std::int32_t* After) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDDataItem** result) = 0;

protected:
    ~IDDDataItemList() = default;
};

struct IDDDataItem : IDispatch {
    static constexpr IID iid = MakeGuid("{DD5CB9B1-A8DD-40AB-9B5A-13276AF39AD7}");
    virtual HRESULT put_Mask(std::int32_t value) = 0;
    virtual HRESULT put_IsIndex(VARIANT_BOOL value) = 0;
    virtual HRESULT put_IsInfo(VARIANT_BOOL value) = 0;
    // A DataItemKind.
    virtual HRESULT put_Kind(std::int32_t* value) = 0;
    virtual HRESULT put_Constant(VARIANT value) = 0;
    // The reference may be null: the item then carries no variable.
    virtual HRESULT putref_Reference(IDDReference** value) = 0;

protected:
    ~IDDDataItem() = default;
};

// The response codes of a command, in the order of Add.
struct IDDResponseCodeList : IDispatch {
    static constexpr IID iid = MakeGuid("{C8179C22-17C2-4D5A-B3C8-C898A6161BC5}");
    // Appends.
    virtual HRESULT Add(IDDResponseCode** code) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDResponseCode** result) = 0;

protected:
    ~IDDResponseCodeList() = default;
};

struct IDDResponseCode : IDispatch {
    static constexpr IID iid = MakeGuid("{E668B141-0B03-4BD3-8CA9-F647384D557A}");
    virtual HRESULT put_Value(std::int32_t value) = 0;
    // A multilingual text.
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    // A ResponseCodeType.
    virtual HRESULT put_Type(std::int32_t value) = 0;

protected:
    ~IDDResponseCode() = default;
};

}  // namespace hosttypes
