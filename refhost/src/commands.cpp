// Commands with their transactions, data items and response codes.
#include "refhost/commands.h"

#include "comrt/unicode.h"
#include "internal.h"

namespace refhost {

namespace {

using Json = nlohmann::ordered_json;

// The host's own entries as JSON, foreign ones by description.
template <class Own, class T>
Json EntriesJson(const List<ComPtr<T>>& entries) {
    // Shared by the list Dumps below: entries of the host class Own dump in full, others are
    // described, and list order is kept.
    Json list = Json::array();
    for (const auto& e : entries) {
        if (auto* own = HostCast<Own>(e))
            list.push_back(own->Dump());
        else
            list.push_back(DescribeObject(e.get()));
    }
    return list;
}

// Names the variant types VariantJson handles; any other shows its number, so VT_DATE gives "VT
// 7".
std::string TypeName(VARTYPE vt) {
    switch (vt) {
        case VT_EMPTY: return "EMPTY";
        case VT_NULL: return "NULL";
        case VT_I2: return "I2";
        case VT_I4: return "I4";
        case VT_UI1: return "UI1";
        case VT_R4: return "R4";
        case VT_R8: return "R8";
        case VT_BOOL: return "BOOL";
        case VT_BSTR: return "BSTR";
        case VT_DISPATCH: return "DISPATCH";
        case VT_UNKNOWN: return "UNKNOWN";
        case VT_ERROR: return "ERROR";
        default: return "VT " + std::to_string(vt);
    }
}

// A Boolean as put: true and false, any other value as its number.
Json BoolJson(VARIANT_BOOL v) {
    // VARIANT_TRUE gives true and VARIANT_FALSE false, while a value such as 1 stays the number 1,
    // so a Boolean put with a value other than those two remains visible in the dump.
    if (v == VARIANT_TRUE) return true;
    if (v == VARIANT_FALSE) return false;
    return v;
}

}  // namespace

// ------------------------------------------------------------ DDDataItem

HRESULT DDDataItem::put_Mask(std::int32_t value) {
    // The attributes are optional: each stays unset until put, and Dump writes only those that are
    // set.
    return Member("IDDDataItem.Mask put", [&] { mask_ = value; }, value);
}

HRESULT DDDataItem::put_IsIndex(VARIANT_BOOL value) {
    return Member("IDDDataItem.IsIndex put", [&] { isIndex_ = value; }, Flag{value});
}

HRESULT DDDataItem::put_IsInfo(VARIANT_BOOL value) {
    return Member("IDDDataItem.IsInfo put", [&] { isInfo_ = value; }, Flag{value});
}

// Kind arrives by pointer and is read through Deref inside the lambda.
HRESULT DDDataItem::put_Kind(std::int32_t* value) {
    return Member("IDDDataItem.Kind put", [&] { kind_ = Deref(value); }, value);
}

HRESULT DDDataItem::put_Constant(VARIANT value) {
    return Member("IDDDataItem.Constant put", [&] { constant_ = StoreVariant(&value); }, value);
}

// The flag is set only after Deref succeeded, and Dump keys Reference on it rather than on the
// pointer, so a null reference that was put still appears.
HRESULT DDDataItem::putref_Reference(IDDReference** value) {
    return Member(
        "IDDDataItem.Reference putref",
        [&] {
            reference_ = ComPtr<IDDReference>(Deref(value));
            referencePut_ = true;
        },
        value);
}

// ordered_json keeps insertion order, so the keys come out in this order, not in the order they
// were put.
Json DDDataItem::Dump() const {
    Json j = Json::object();
    if (kind_) j["Kind"] = *kind_;
    // The constant is written with its type name next to its value, so an I2 of 5 and an I4 of 5
    // stay apart.
    if (constant_) j["Constant"] = Json{{"Type", TypeName(constant_->vt())}, {"Value", VariantJson(**constant_)}};
    if (referencePut_) j["Reference"] = ReferenceJson(reference_.get());
    if (mask_) j["Mask"] = *mask_;
    if (isInfo_) j["IsInfo"] = BoolJson(*isInfo_);
    if (isIndex_) j["IsIndex"] = BoolJson(*isIndex_);
    return j;
}

// Prefers the name of the referenced target, falls back to the formatted constant, and uses the
// bare form when neither yields text.
std::string DDDataItem::Describe() const {
    if (reference_) {
        const Target t = ReadTarget(reference_.get());
        if (t.name) return "<DDDataItem " + comrt::ToUtf8(*t.name) + ">";
    }
    if (constant_) return "<DDDataItem " + Format(**constant_) + ">";
    return "<DDDataItem>";
}

// ------------------------------------------------------------ DDDataItemList

HRESULT DDDataItemList::Add(IDDDataItem** Item, std::int32_t* Before, std::int32_t* After) {
    // The entry is read and checked before the position is worked out, so a rejected item leaves
    // the list unchanged.
    return Member(
        "IDDDataItemList.Add",
        [&] {
            ComPtr<IDDDataItem> entry(comrt::Need(Deref(Item)));
            // InsertPosition turns the optional Before and After indexes and the current size into
            // a slot; the cast is for iterator arithmetic.
            const std::size_t at = InsertPosition(Deref(Before), Deref(After), items_.size());
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        },
        Item, Before, After);
}

HRESULT DDDataItemList::get_Count(std::int32_t* result) {
    return Get("IDDDataItemList.Count get", result, [&] { return static_cast<std::int32_t>(items_.size()); });
}

HRESULT DDDataItemList::get_Item(std::int32_t index, IDDDataItem** result) {
    // EntryAt applies the index rules for this list and the two below.
    return Get("IDDDataItemList.Item get", result, [&] { return EntryAt(items_, index); }, index);
}

Json DDDataItemList::Dump() const { return EntriesJson<DDDataItem>(items_); }

// ------------------------------------------------------------ DDTransaction

DDTransaction::DDTransaction()
    : HostClass("DDTransaction"), request_(DDDataItemList::CreateObject()), reply_(DDDataItemList::CreateObject()) {}

HRESULT DDTransaction::put_Number(std::int32_t value) {
    return Member("IDDTransaction.Number put", [&] { number_ = value; }, value);
}

// request_ and reply_ each start as an empty host list from the constructor.
HRESULT DDTransaction::get_RequestItems(IDDDataItemList** result) {
    return Get("IDDTransaction.RequestItems get", result, [&] { return request_.copy(); });
}

// requestPut_ and replyPut_ record a putref, and Dump passes them to DumpList so a put list can be
// told from the default one.
HRESULT DDTransaction::putref_RequestItems(IDDDataItemList* value) {
    return PutRequired("IDDTransaction.RequestItems putref", value, request_, requestPut_);
}

HRESULT DDTransaction::get_ReplyItems(IDDDataItemList** result) {
    return Get("IDDTransaction.ReplyItems get", result, [&] { return reply_.copy(); });
}

HRESULT DDTransaction::putref_ReplyItems(IDDDataItemList* value) {
    return PutRequired("IDDTransaction.ReplyItems putref", value, reply_, replyPut_);
}

// Null when the held list is not the host's own class.
DDDataItemList* DDTransaction::RequestList() const noexcept { return HostCast<DDDataItemList>(request_); }
DDDataItemList* DDTransaction::ReplyList() const noexcept { return HostCast<DDDataItemList>(reply_); }

Json DDTransaction::Dump() const {
    Json j = Json::object();
    // Number appears only when put; the two item lists follow through DumpList.
    if (number_) j["Number"] = *number_;
    DumpList<DDDataItemList>(j, "RequestItems", request_, requestPut_);
    DumpList<DDDataItemList>(j, "ReplyItems", reply_, replyPut_);
    return j;
}

// An unnumbered transaction describes itself without a number.
std::string DDTransaction::Describe() const {
    return number_ ? "<DDTransaction " + std::to_string(*number_) + ">" : "<DDTransaction>";
}

// ------------------------------------------------------------ DDTransactionList

HRESULT DDTransactionList::Add(IDDTransaction** transaction) {
    // Appends at the end; there are no position arguments here.
    return Member(
        "IDDTransactionList.Add",
        [&] { transactions_.push_back(ComPtr<IDDTransaction>(comrt::Need(Deref(transaction)))); }, transaction);
}

HRESULT DDTransactionList::get_Count(std::int32_t* result) {
    return Get("IDDTransactionList.Count get", result,
               [&] { return static_cast<std::int32_t>(transactions_.size()); });
}

HRESULT DDTransactionList::get_Item(std::int32_t index, IDDTransaction** result) {
    return Get("IDDTransactionList.Item get", result, [&] { return EntryAt(transactions_, index); }, index);
}

Json DDTransactionList::Dump() const { return EntriesJson<DDTransaction>(transactions_); }

// ------------------------------------------------------------ DDResponseCode

HRESULT DDResponseCode::put_Value(std::int32_t value) {
    // The four attributes stay unset until put, and Dump writes only those that are set.
    return Member("IDDResponseCode.Value put", [&] { value_ = value; }, value);
}

HRESULT DDResponseCode::put_Description(BSTR value) {
    return Member("IDDResponseCode.Description put", [&] { description_ = BStr::keep(value); }, value);
}

HRESULT DDResponseCode::put_Help(BSTR value) {
    return Member("IDDResponseCode.Help put", [&] { help_ = BStr::keep(value); }, value);
}

HRESULT DDResponseCode::put_Type(std::int32_t value) {
    return Member("IDDResponseCode.Type put", [&] { type_ = value; }, value);
}

// Keys come out in this order: Value, Type, Description, Help.
Json DDResponseCode::Dump() const {
    Json j = Json::object();
    if (value_) j["Value"] = *value_;
    if (type_) j["Type"] = *type_;
    if (description_) j["Description"] = TextJson(*description_);
    if (help_) j["Help"] = TextJson(*help_);
    return j;
}

std::string DDResponseCode::Describe() const {
    return value_ ? "<DDResponseCode " + std::to_string(*value_) + ">" : "<DDResponseCode>";
}

// ------------------------------------------------------------ DDResponseCodeList

HRESULT DDResponseCodeList::Add(IDDResponseCode** code) {
    return Member(
        "IDDResponseCodeList.Add", [&] { codes_.push_back(ComPtr<IDDResponseCode>(comrt::Need(Deref(code)))); },
        code);
}

HRESULT DDResponseCodeList::get_Count(std::int32_t* result) {
    return Get("IDDResponseCodeList.Count get", result, [&] { return static_cast<std::int32_t>(codes_.size()); });
}

HRESULT DDResponseCodeList::get_Item(std::int32_t index, IDDResponseCode** result) {
    return Get("IDDResponseCodeList.Item get", result, [&] { return EntryAt(codes_, index); }, index);
}

Json DDResponseCodeList::Dump() const { return EntriesJson<DDResponseCode>(codes_); }

// ------------------------------------------------------------ DDCommand

DDCommand::DDCommand()
    : transactions_(DDTransactionList::CreateObject()), responseCodes_(DDResponseCodeList::CreateObject()) {}

HRESULT DDCommand::put_Number(std::int32_t value) {
    return Member("IDDCommand.Number put", [&] { number_ = value; }, value);
}

HRESULT DDCommand::get_Transactions(IDDTransactionList** result) {
    // The command has no putref for transactions, so this is always the host list it was built
    // with, and the cast turns the copy into the interface pointer the caller expects.
    return Get("IDDCommand.Transactions get", result,
               [&] { return static_cast<IDDTransactionList*>(transactions_.copy()); });
}

HRESULT DDCommand::get_ResponseCodes(IDDResponseCodeList** result) {
    return Get("IDDCommand.ResponseCodes get", result, [&] { return responseCodes_.copy(); });
}

HRESULT DDCommand::putref_ResponseCodes(IDDResponseCodeList* value) {
    return PutRequired("IDDCommand.ResponseCodes putref", value, responseCodes_, responseCodesPut_);
}

HRESULT DDCommand::put_Operation(std::int32_t value) {
    return Member("IDDCommand.Operation put", [&] { operation_ = value; }, value);
}

// Null when the component put a response code list of another implementation.
DDResponseCodeList* DDCommand::ResponseCodeList() const noexcept {
    return HostCast<DDResponseCodeList>(responseCodes_);
}

// Transactions pass false because the component cannot put that list; responseCodesPut_ is cleared
// only after Renew has read it.
void DDCommand::ResetAttributes() {
    number_.reset();
    operation_.reset();
    Renew<DDTransactionList>(transactions_, false, [](const auto& list) { return list.Transactions().empty(); });
    Renew<DDResponseCodeList>(responseCodes_, responseCodesPut_, [](const auto& list) { return list.Codes().empty(); });
    responseCodesPut_ = false;
}

void DDCommand::DumpAttributes(Json& out) const {
    if (number_) out["Number"] = *number_;
    if (operation_) out["Operation"] = *operation_;
    // The host transaction list is used directly, without a cast or null test, and appears only
    // when it holds transactions.
    if (!transactions_->Transactions().empty()) out["Transactions"] = transactions_->Dump();
    DumpList<DDResponseCodeList>(out, "ResponseCodes", responseCodes_, responseCodesPut_);
}

}  // namespace refhost
