// Commands with their definitions: the command's own transaction list, its
// transactions with request and reply data-item lists, the data items, and
// the response-code list with its codes. Every list keeps insertion order; a
// command starts with an empty transaction list and an empty response-code
// list of its own, a transaction with two empty data-item lists of its own,
// and a list put is the list got back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hosttypes/commands.h"
#include "hosttypes/faces.h"
#include "refhost/base.h"
#include "refhost/items.h"
#include "refhost/references.h"

namespace refhost {

using hosttypes::IDDDataItem;
using hosttypes::IDDDataItemList;
using hosttypes::IDDResponseCode;
using hosttypes::IDDResponseCodeList;
using hosttypes::IDDTransaction;
using hosttypes::IDDTransactionList;

// ------------------------------------------------------------ data items

class DDDataItem final : public HostClass<DDDataItem, HostObject, IDDDataItem> {
public:
    DDDataItem() noexcept : HostClass("DDDataItem") {}

    HRESULT put_Mask(std::int32_t value) override;
    HRESULT put_IsIndex(VARIANT_BOOL value) override;
    HRESULT put_IsInfo(VARIANT_BOOL value) override;
    HRESULT put_Kind(std::int32_t* value) override;
    // Stored as a copy (a by-reference form is dereferenced).
    HRESULT put_Constant(VARIANT value) override;
    // A null reference is kept: the item then carries no variable.
    HRESULT putref_Reference(IDDReference** value) override;

    // Each absent when never put.
    const std::optional<std::int32_t>& Mask() const noexcept { return mask_; }
    const std::optional<VARIANT_BOOL>& IsIndex() const noexcept { return isIndex_; }
    const std::optional<VARIANT_BOOL>& IsInfo() const noexcept { return isInfo_; }
    const std::optional<std::int32_t>& Kind() const noexcept { return kind_; }
    const std::optional<Variant>& Constant() const noexcept { return constant_; }
    const ComPtr<IDDReference>& Reference() const noexcept { return reference_; }
    bool ReferencePut() const noexcept { return referencePut_; }
    // {"Kind", "Constant": {"Type", "Value"}, "Reference", "Mask", "IsInfo",
    // "IsIndex"}, each only where put.
    nlohmann::ordered_json Dump() const;
    // "<DDDataItem response_code>", "<DDDataItem I2 254>".
    std::string Describe() const override;

private:
    std::optional<std::int32_t> mask_;
    std::optional<VARIANT_BOOL> isIndex_;
    std::optional<VARIANT_BOOL> isInfo_;
    std::optional<std::int32_t> kind_;
    std::optional<Variant> constant_;
    ComPtr<IDDReference> reference_;
    bool referencePut_ = false;
};

class DDDataItemList final : public HostClass<DDDataItemList, HostObject, IDDDataItemList> {
public:
    DDDataItemList() noexcept : HostClass("DDDataItemList") {}

    // Positions as IDDReferenceList.Add; a null item is E_POINTER.
    HRESULT Add(IDDDataItem** Item, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDDataItem** result) override;

    const List<ComPtr<IDDDataItem>>& Items() const noexcept { return items_; }
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDDataItem>> items_;
};

// ------------------------------------------------------------ transactions

class DDTransaction final : public HostClass<DDTransaction, HostObject, IDDTransaction> {
public:
    // Starts with two empty data-item lists of its own.
    DDTransaction();

    HRESULT put_Number(std::int32_t value) override;
    HRESULT get_RequestItems(IDDDataItemList** result) override;
    // A null list is E_POINTER.
    HRESULT putref_RequestItems(IDDDataItemList* value) override;
    HRESULT get_ReplyItems(IDDDataItemList** result) override;
    HRESULT putref_ReplyItems(IDDDataItemList* value) override;

    const std::optional<std::int32_t>& Number() const noexcept { return number_; }
    // The lists, when they are the host's own (else null).
    DDDataItemList* RequestList() const noexcept;
    DDDataItemList* ReplyList() const noexcept;
    bool RequestPut() const noexcept { return requestPut_; }
    bool ReplyPut() const noexcept { return replyPut_; }
    // {"Number", "RequestItems", "ReplyItems"}; a list shows when it was put
    // or holds items.
    nlohmann::ordered_json Dump() const;
    std::string Describe() const override;

private:
    std::optional<std::int32_t> number_;
    ComPtr<IDDDataItemList> request_;
    ComPtr<IDDDataItemList> reply_;
    bool requestPut_ = false;
    bool replyPut_ = false;
};

// Not creatable: each command owns one.
class DDTransactionList final : public HostClass<DDTransactionList, HostObject, IDDTransactionList> {
public:
    DDTransactionList() noexcept : HostClass("DDTransactionList") {}

    // Appends; a null transaction is E_POINTER.
    HRESULT Add(IDDTransaction** transaction) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDTransaction** result) override;

    const List<ComPtr<IDDTransaction>>& Transactions() const noexcept { return transactions_; }
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDTransaction>> transactions_;
};

// ------------------------------------------------------------ response codes

class DDResponseCode final : public HostClass<DDResponseCode, HostObject, IDDResponseCode> {
public:
    DDResponseCode() noexcept : HostClass("DDResponseCode") {}

    HRESULT put_Value(std::int32_t value) override;
    HRESULT put_Description(BSTR value) override;
    HRESULT put_Help(BSTR value) override;
    HRESULT put_Type(std::int32_t value) override;

    const std::optional<std::int32_t>& Value() const noexcept { return value_; }
    const std::optional<std::int32_t>& Type() const noexcept { return type_; }
    const std::optional<BStr>& Description() const noexcept { return description_; }
    const std::optional<BStr>& Help() const noexcept { return help_; }
    // {"Value", "Type", "Description", "Help"}, each only where put.
    nlohmann::ordered_json Dump() const;
    std::string Describe() const override;

private:
    std::optional<std::int32_t> value_;
    std::optional<std::int32_t> type_;
    std::optional<BStr> description_;
    std::optional<BStr> help_;
};

class DDResponseCodeList final : public HostClass<DDResponseCodeList, HostObject, IDDResponseCodeList> {
public:
    DDResponseCodeList() noexcept : HostClass("DDResponseCodeList") {}

    // Appends; a null code is E_POINTER.
    HRESULT Add(IDDResponseCode** code) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDResponseCode** result) override;

    const List<ComPtr<IDDResponseCode>>& Codes() const noexcept { return codes_; }
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDResponseCode>> codes_;
};

// ------------------------------------------------------------ commands

class DDCommand final : public ItemClass<DDCommand, IDDCommand> {
public:
    // Starts with an empty transaction list and an empty response-code list
    // of its own.
    DDCommand();

    HRESULT put_Number(std::int32_t value) override;
    HRESULT get_Transactions(IDDTransactionList** result) override;
    HRESULT get_ResponseCodes(IDDResponseCodeList** result) override;
    // A null list is E_POINTER.
    HRESULT putref_ResponseCodes(IDDResponseCodeList* value) override;
    HRESULT put_Operation(std::int32_t value) override;

    const std::optional<std::int32_t>& Number() const noexcept { return number_; }
    const std::optional<std::int32_t>& Operation() const noexcept { return operation_; }
    DDTransactionList& TransactionList() const noexcept { return *transactions_; }
    // The response-code list, when it is the host's own (else null).
    DDResponseCodeList* ResponseCodeList() const noexcept;
    bool ResponseCodesPut() const noexcept { return responseCodesPut_; }
    // No number, no operation and two new empty lists, so that the
    // transactions of an earlier compute do not pile up.
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    std::optional<std::int32_t> number_;
    std::optional<std::int32_t> operation_;
    ComPtr<DDTransactionList> transactions_;
    ComPtr<IDDResponseCodeList> responseCodes_;
    bool responseCodesPut_ = false;
};

}  // namespace refhost
