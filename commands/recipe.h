// The command definition recipe: every CmdAttrs_<item> procedure is its
// command's constant tables (transactions with request and reply rows in
// message order, response codes in ascending value order) passed to one
// call here, which makes exactly the recipe's host calls in the recipe's
// order.
//
//   constexpr DataItemDef Reply[] = {ResponseCode, DeviceStatus, Var(u"message")};
//   constexpr ResponseCodeDef Codes[] = {NoSpecificError, AccessRestricted, Busy};
//   ComPtr<IDDCommand> CmdAttrs_read_message(ComPtr<IDDKernel> Kernel,
//                                            ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
//       return DefineCommand(Kernel, ComponentModel, Obj, 12, CommandOperation_Read, {}, Reply, Codes);
//   }
//
// Commands with several transactions list them in a TransactionDef table
// and pass a CommandDef.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "hosttypes/commands.h"
#include "server/catalogue.h"
#include "variables/recipe.h"

namespace ddk {

using hosttypes::CommandOperation_Command;
using hosttypes::CommandOperation_Read;
using hosttypes::CommandOperation_Write;
using hosttypes::IDDReference;
using hosttypes::ResponseCodeType_DataEntryError;
using hosttypes::ResponseCodeType_DataEntryWarning;
using hosttypes::ResponseCodeType_MiscError;
using hosttypes::ResponseCodeType_MiscWarning;
using hosttypes::ResponseCodeType_ModeError;
using hosttypes::ResponseCodeType_ProcessError;
using hosttypes::ResponseCodeType_Success;

// A run-time reference expression Array[Index].Member with the texts of its
// source position: the member of the collection that the array's element at
// the index variable's current value refers to.
struct IndexedMember {
    Text array;
    Text index;
    Text member;
    Text notFoundText;   // "...: reference evaluates to Nothing"
    Text wrongKindText;  // "...: reference must evaluate to variable"
};

// Evaluates the expression through the kernel: the member variable's own
// reference, or null after its text was reported to the error log (an
// element not found is reported twice, a member not found once, a member of
// another kind than variable with the wrong-kind text once). A null object
// from a successful host call (array, index variable, element, member, the
// member's reference) makes the expression Nothing. A failing host call
// throws its code.
ComPtr<IDDReference> EvaluateIndexedMember(const ComPtr<IDDKernel>& Kernel,
                                           const ComPtr<IDDComponentModel>& ComponentModel, Text ArrayName,
                                           Text IndexName, Text MemberName, Text NotFoundText, Text WrongKindText);

// Qualifier bits of a data item.
enum Qualifier : std::uint8_t {
    IsInfo = 1,   // INFO: IDDDataItem.IsInfo = True
    IsIndex = 2,  // INDEX: IDDDataItem.IsIndex = True
};

// One row of a request or reply: a variable item (named, never resolved), a
// run-time item (the reference an expression yields at every call) or a
// constant item.
struct DataItemDef {
    enum class Shape : std::uint8_t { Variable, RunTime, Constant };
    Shape shape;
    Text variable;                    // variable items: the item name
    const IndexedMember* expression;  // run-time items
    std::int32_t mask;                // variable and run-time items; 0 for none
    std::uint8_t qualifiers;          // Qualifier bits
    VARTYPE constantType;             // constant items: VT_I2, VT_I4 or VT_UI1
    std::int32_t constant;
};

constexpr DataItemDef Var(Text name, std::int32_t mask = 0, std::uint8_t qualifiers = 0) {
    return {DataItemDef::Shape::Variable, name, nullptr, mask, qualifiers, VT_EMPTY, 0};
}
constexpr DataItemDef RunTime(const IndexedMember& expression, std::uint8_t qualifiers = 0) {
    return {DataItemDef::Shape::RunTime, {}, &expression, 0, qualifiers, VT_EMPTY, 0};
}
consteval DataItemDef Constant(std::int32_t value, VARTYPE type = VT_I2) {
    if (type != VT_I2 && type != VT_I4 && type != VT_UI1) throw "constant type";
    return {DataItemDef::Shape::Constant, {}, nullptr, 0, 0, type, value};
}

// The two variables that open every reply.
inline constexpr DataItemDef ResponseCode = Var(u"response_code");
inline constexpr DataItemDef DeviceStatus = Var(u"device_status");

// A reply: the two openers, then the command's own items.
//   constexpr auto XmtrMode = Reply(Var(u"transmitter_mode"));
template <class... Items>
consteval std::array<DataItemDef, sizeof...(Items) + 2> Reply(Items... items) {
    return {ResponseCode, DeviceStatus, items...};
}

// What a write sends: the items its reply echoes after the two openers.
constexpr std::span<const DataItemDef> Echo(std::span<const DataItemDef> reply) { return reply.subspan(2); }

// One response code: value, ResponseCodeType, multilingual description, help.
struct ResponseCodeDef {
    std::int32_t value;
    std::int32_t type;
    Text description;
    Text help = u"";
};

struct TransactionDef {
    std::int32_t number;
    std::span<const DataItemDef> request;  // message order; empty: a new empty list all the same
    std::span<const DataItemDef> reply;    // message order
};

struct CommandDef {
    std::int32_t number;
    std::int32_t operation;                        // CommandOperation
    std::span<const TransactionDef> transactions;  // in the order of definition
    std::span<const ResponseCodeDef> codes;        // ascending value order
};

// The recipe. IDDCommand.Number, IDDCommand.Operation; per transaction: a new
// DDTransaction and its Number, a new DDDataItemList put as RequestItems, the
// request rows built last to first, each added in front of the list read
// back from RequestItems (Add with Before 1, After 0); the same for
// ReplyItems; then the transaction added to IDDCommand.Transactions. Then a
// new DDResponseCodeList put as IDDCommand.ResponseCodes, and per code a new
// DDResponseCode with Value, Type, Description and Help, added to the list
// read back from ResponseCodes. Returns Obj.
//
// A row is built as: variable item: Kind 1, a new DDReference targeted at the
// name with ItemKind 0, Reference, Mask, then IsInfo and IsIndex where the
// row has them; run-time item: Kind 1, the expression evaluated, Reference
// (null after a failed evaluation), Mask, IsInfo, IsIndex; constant item:
// Kind 0, Constant. Kernel and ComponentModel serve run-time items only.
ComPtr<IDDCommand> DefineCommand(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                 IDDCommand*& Obj, const CommandDef& command);

// The common case: one transaction, numbered 0.
ComPtr<IDDCommand> DefineCommand(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                 IDDCommand*& Obj, std::int32_t number, std::int32_t operation,
                                 std::span<const DataItemDef> request, std::span<const DataItemDef> reply,
                                 std::span<const ResponseCodeDef> codes);

}  // namespace ddk
