// The command definition recipe and the evaluation of run-time reference
// expressions.
#include "commands/recipe.h"

#include "hosttypes/ids.h"
#include "server/host_calls.h"
#include "structure/paths.h"

namespace ddk {

using comrt::BStr;
using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using comrt::Variant;
using hosttypes::IDDDataItem;
using hosttypes::IDDDataItemList;
using hosttypes::IDDResponseCode;
using hosttypes::IDDResponseCodeList;
using hosttypes::IDDTransaction;
using hosttypes::IDDTransactionList;

// The element-path mechanism of the other reference sites, with this site's
// own texts.
ComPtr<IDDReference> EvaluateIndexedMember(const ComPtr<IDDKernel>& Kernel,
                                           const ComPtr<IDDComponentModel>& ComponentModel, Text ArrayName,
                                           Text IndexName, Text MemberName, Text NotFoundText, Text WrongKindText) {
    // An empty member name would make the path stop at the element.
    if (MemberName.empty()) comrt::Throw(E_INVALIDARG);
    // ElementPath joins the array, index and member into one path. The two texts travel with it in
    // the PathSite for EvaluatePath to use.
    const PathSite site{ElementPath(ArrayName, IndexName, MemberName), NotFoundText, WrongKindText};
    // Only the reference part of EvaluatePath's result is returned.
    return EvaluatePath(Kernel, ComponentModel, site).reference;
}

namespace {

using ListMember = HRESULT (IDDTransaction::*)(IDDDataItemList**);

// Creates a host data item and sets only its kind; put_Kind takes the kind by pointer.
ComPtr<IDDDataItem> NewDataItem(std::int32_t kind) {
    auto item = CreateInstance<IDDDataItem>(hosttypes::CLSID_DDDataItem);
    check(item->put_Kind(&kind));
    return item;
}

// VT_I2 keeps the low 16 bits and VT_I4 the full value. Any other constantType falls through to a
// one-byte VT_UI1, so a constant of 300 becomes 44.
Variant ConstantValue(const DataItemDef& row) {
    switch (row.constantType) {
        case VT_I2:
            return Variant::I2(static_cast<std::int16_t>(row.constant));
        case VT_I4:
            return Variant::I4(row.constant);
        default: {
            Variant v;
            VARIANT* p = v.put();
            p->vt = VT_UI1;
            p->bVal = static_cast<std::uint8_t>(row.constant);
            return v;
        }
    }
}

// Constants get only a value. Every other shape becomes a reference item that also takes the mask
// and the qualifier flags.
ComPtr<IDDDataItem> BuildItem(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                              const DataItemDef& row) {
    if (row.shape == DataItemDef::Shape::Constant) {
        auto item = NewDataItem(hosttypes::DataItemKind_Constant);
        Variant value = ConstantValue(row);
        check(item->put_Constant(*value));
        return item;
    }
    auto item = NewDataItem(hosttypes::DataItemKind_Reference);
    ComPtr<IDDReference> reference;
    if (row.shape == DataItemDef::Shape::Variable) {
        reference = NewReference(row.variable, hosttypes::ItemKind_Variable);
    } else {
        // Expression rows are resolved here, during definition, from the row's IndexedMember
        // fields.
        const IndexedMember& e = *Need(row.expression);
        reference =
            EvaluateIndexedMember(Kernel, ComponentModel, e.array, e.index, e.member, e.notFoundText, e.wrongKindText);
    }
    check(item->putref_Reference(reference.addressof()));
    check(item->put_Mask(row.mask));
    // IsInfo and IsIndex are independent bits. A row may set both, and an unset flag leaves the
    // item's default in place.
    if (row.qualifiers & IsInfo) check(item->put_IsInfo(VARIANT_TRUE));
    if (row.qualifiers & IsIndex) check(item->put_IsIndex(VARIANT_TRUE));
    return item;
}

// Builds the rows last to first, each added in front of the list that the
// transaction holds at that moment, so the list ends in message order.
void FillList(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
              IDDTransaction* transaction, ListMember list, std::span<const DataItemDef> rows) {
    // For rows A, B, C it adds C, then B in front of C, then A in front of B, leaving A, B, C. The
    // list is fetched from the transaction again for every row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        auto item = BuildItem(Kernel, ComponentModel, *row);
        ComPtr<IDDDataItemList> items;
        check((transaction->*list)(items.put()));
        std::int32_t before = 1;
        std::int32_t after = 0;
        check(Need(items)->Add(item.addressof(), &before, &after));
    }
}

void DefineTransaction(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                       IDDCommand* command, const TransactionDef& def) {
    // def.number is 0 for commands built through the short DefineCommand overload.
    auto transaction = CreateInstance<IDDTransaction>(hosttypes::CLSID_DDTransaction);
    check(transaction->put_Number(def.number));

    auto request = CreateInstance<IDDDataItemList>(hosttypes::CLSID_DDDataItemList);
    // The list must be attached before FillList runs, because FillList reaches it only through
    // get_RequestItems. The local pointer is dropped right after attaching it.
    check(transaction->putref_RequestItems(request.get()));
    request = nullptr;
    FillList(Kernel, ComponentModel, transaction.get(), &IDDTransaction::get_RequestItems, def.request);

    auto reply = CreateInstance<IDDDataItemList>(hosttypes::CLSID_DDDataItemList);
    check(transaction->putref_ReplyItems(reply.get()));
    reply = nullptr;
    // The reply list follows the same attach-then-fill order.
    FillList(Kernel, ComponentModel, transaction.get(), &IDDTransaction::get_ReplyItems, def.reply);

    ComPtr<IDDTransactionList> transactions;
    check(command->get_Transactions(transactions.put()));
    // Transactions are appended to the command in the order DefineCommand iterates them.
    check(Need(transactions)->Add(transaction.addressof()));
}

// Attaches an empty list first, then adds one code per entry in array order. The list is fetched
// back from the command each time.
void DefineResponseCodes(IDDCommand* command, std::span<const ResponseCodeDef> codes) {
    auto list = CreateInstance<IDDResponseCodeList>(hosttypes::CLSID_DDResponseCodeList);
    check(command->putref_ResponseCodes(list.get()));
    list = nullptr;
    for (const ResponseCodeDef& def : codes) {
        auto code = CreateInstance<IDDResponseCode>(hosttypes::CLSID_DDResponseCode);
        check(code->put_Value(def.value));
        check(code->put_Type(def.type));
        // The description and help texts are converted with TextArg before they are passed.
        check(code->put_Description(comrt::TextArg(def.description).get()));
        check(code->put_Help(comrt::TextArg(def.help).get()));
        ComPtr<IDDResponseCodeList> current;
        check(command->get_ResponseCodes(current.put()));
        check(Need(current)->Add(code.addressof()));
    }
}

}  // namespace

ComPtr<IDDCommand> DefineCommand(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                 IDDCommand*& Obj, const CommandDef& command) {
    // Held for the whole call, whatever the host does with its variable.
    ComPtr<IDDCommand> result(Need(Obj));
    // Number and operation are set before any transaction or code is added.
    check(result->put_Number(command.number));
    check(result->put_Operation(command.operation));
    for (const TransactionDef& transaction : command.transactions)
        DefineTransaction(Kernel, ComponentModel, result.get(), transaction);
    // Response codes are added after all transactions.
    DefineResponseCodes(result.get(), command.codes);
    return result;
}

// Wraps one transaction numbered 0. The stack-held TransactionDef only has to outlive this call,
// because DefineCommand uses the span before it returns.
ComPtr<IDDCommand> DefineCommand(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                 IDDCommand*& Obj, std::int32_t number, std::int32_t operation,
                                 std::span<const DataItemDef> request, std::span<const DataItemDef> reply,
                                 std::span<const ResponseCodeDef> codes) {
    const TransactionDef transaction{0, request, reply};
    return DefineCommand(Kernel, ComponentModel, Obj, {number, operation, {&transaction, 1}, codes});
}

}  // namespace ddk
