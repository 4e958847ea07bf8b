// The variable attribute recipe: every VarAttrs_<item> procedure is a list of
// blocks (label, help, classes, handling, unit, type, edit actions) in its
// description's order, each block one call on a VarAttrs, which makes
// exactly that block's host calls. Every write to the class set or the type
// object goes through a fresh IDDVariable.Class / IDDVariable.VarType get.
//
//   ComPtr<IDDVariable> VarAttrs_device_id(ComPtr<IDDKernel> Kernel,
//                                          ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
//       VarAttrs v(Kernel, ComponentModel, Obj);
//       v.Label(u"Dev id|fr|...");
//       v.Help(u"...");
//       v.Classes({VariableClass_Device});
//       v.Handling({HandlingFlag_Read});
//       v.Unsigned(3);
//       return v.Result();
//   }
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "server/catalogue.h"

namespace ddk {

using hosttypes::HandlingFlag_Read;
using hosttypes::HandlingFlag_Write;
using hosttypes::IDDArray;
using hosttypes::IDDVarType;
using hosttypes::VariableClass_AnalogOutput;
using hosttypes::VariableClass_Computation;
using hosttypes::VariableClass_Correction;
using hosttypes::VariableClass_Device;
using hosttypes::VariableClass_Diagnostic;
using hosttypes::VariableClass_Dynamic;
using hosttypes::VariableClass_Frequency;
using hosttypes::VariableClass_Hart;
using hosttypes::VariableClass_Input;
using hosttypes::VariableClass_Local;
using hosttypes::VariableClass_LocalDisplay;
using hosttypes::VariableClass_Service;

// A multilingual text, handed to the host whole.
using Text = std::u16string_view;

// One of the description's own type attributes of an arithmetic variable
// (Float, Integer, Unsigned), written after the arithmetic defaults in the
// order the description states them.
struct TypeAttr {
    enum class Which : std::uint8_t { DisplayFormat, EditFormat, MinValue, MaxValue };
    Which which;
    Text format;          // formats, stored without a leading percent sign
    std::int32_t limit;   // limits: a 16-bit Variant where the value fits, else 32-bit
};
constexpr TypeAttr DisplayFormat(Text f) { return {TypeAttr::Which::DisplayFormat, f, 0}; }
constexpr TypeAttr EditFormat(Text f) { return {TypeAttr::Which::EditFormat, f, 0}; }
constexpr TypeAttr MinValue(std::int32_t v) { return {TypeAttr::Which::MinValue, {}, v}; }
constexpr TypeAttr MaxValue(std::int32_t v) { return {TypeAttr::Which::MaxValue, {}, v}; }

// One entry of an enumeration: an own description and help, or a
// description borrowed at every call from the entry of the same value in a
// code-table variable (its help is then always the empty string).
struct EnumEntryDef {
    std::int32_t value;
    Text description;  // own text; unused when borrowed
    Text help;         // own help; "" when none
    Text table;        // code-table variable to borrow from; empty for an own text
};
constexpr EnumEntryDef Entry(std::int32_t value, Text description, Text help = u"") {
    return {value, description, help, {}};
}
constexpr EnumEntryDef Borrowed(std::int32_t value, Text table) { return {value, {}, u"", table}; }

// One output class of a status bit.
struct OutputClassDef {
    std::int32_t kind;  // OutputKind
    bool manual;        // OutputClassFlag 0
    bool bad;           // OutputClassFlag 1
};
enum OutputKind : std::int32_t {
    OutputKind_DynamicVariable = 0,
    OutputKind_AnalogOutput = 2,
};

// StatusClassFlag codes, as bits of BitEntryDef::statusFlags.
enum StatusClassFlag : std::int32_t {
    StatusClassFlag_Hardware = 0,
    StatusClassFlag_Software = 1,
    StatusClassFlag_Data = 4,
    StatusClassFlag_Misc = 5,
    StatusClassFlag_Event = 6,
    StatusClassFlag_State = 7,
    StatusClassFlag_SelfCorrecting = 8,
    StatusClassFlag_Correctable = 9,
    StatusClassFlag_Uncorrectable = 10,
    StatusClassFlag_Summary = 11,
    StatusClassFlag_Detail = 12,
    StatusClassFlag_More = 13,
    StatusClassFlag_IgnoreInTemporaryMaster = 15,
};
constexpr std::uint16_t Flags(std::initializer_list<StatusClassFlag> codes) {
    std::uint16_t mask = 0;
    for (StatusClassFlag c : codes) mask = static_cast<std::uint16_t>(mask | (1u << c));
    return mask;
}

// One declared bit of a bit enumeration. A bit gets a status class exactly
// when it has status flags or output classes.
struct BitEntryDef {
    std::int32_t value;
    Text description;                         // own text; unused when borrowed
    Text help;                                // "" when none
    Text table;                               // code table to borrow from; empty for an own text
    std::uint16_t statusFlags = 0;            // StatusClassFlag bits, written in ascending code order
    std::span<const OutputClassDef> outputs;  // in the description's order
};

// Short forms of the kinds of bit a bit enumeration declares.
// An own text and no status class.
constexpr BitEntryDef Bit(std::int32_t value, Text description, Text help = u"") {
    return {value, description, help, {}, 0, {}};
}
// An own text whose condition carries status-class flags only.
constexpr BitEntryDef StatusBit(std::int32_t value, Text description, Text help, std::uint16_t statusFlags) {
    return {value, description, help, {}, statusFlags, {}};
}
// An own text whose condition affects outputs only.
constexpr BitEntryDef OutputBit(std::int32_t value, Text description, Text help,
                                std::span<const OutputClassDef> outputs) {
    return {value, description, help, {}, 0, outputs};
}
// A description borrowed from a code table; no help, no status class.
constexpr BitEntryDef BorrowedBit(std::int32_t value, Text table) { return {value, {}, u"", table, 0, {}}; }

// A reference target: an item name and its kind.
struct Target {
    Text name;
    std::int32_t kind;
};

// Three-valued truth of a comparison of live values: a null operand makes the
// result null, which a test counts as false.
enum class Truth : std::uint8_t { False, True, Null };
// Equality of a live value with a number: an empty value compares as 0, a
// text never equals a number, a null value gives Null.
Truth Equals(const comrt::Variant& value, std::int32_t constant);
Truth NotEquals(const comrt::Variant& value, std::int32_t constant);
// Or and And of truths: true Or null is true, false And null is false;
// otherwise a null operand gives null.
Truth Or(Truth a, Truth b);
Truth And(Truth a, Truth b);
Truth Not(Truth a);
constexpr bool Holds(Truth t) { return t == Truth::True; }

class VarAttrs {
public:
    // Obj must hold a variable (E_POINTER otherwise).
    VarAttrs(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel, IDDVariable*& Obj);

    void Label(Text text);
    void Help(Text text);
    void ConstantUnit(Text text);
    // ClearVariableClasses, then Flag(c) = True for each class in the given order.
    void Classes(std::initializer_list<std::int32_t> classes);
    // ClearVariableHandling, then Handling(f) = True for each flag in the given order.
    void Handling(std::initializer_list<std::int32_t> flags);
    // The two halves of Handling, for a procedure that reads live values
    // between clearing and setting.
    void ClearHandling();
    void SetHandling(std::initializer_list<std::int32_t> flags);

    // Type blocks. Float and Integer put a new DDVarType first; every other
    // kind configures the type object the variable already holds.
    void Float(std::initializer_list<TypeAttr> own = {});
    void Integer(std::int16_t size, std::initializer_list<TypeAttr> own = {});
    void Unsigned(std::int16_t size, std::initializer_list<TypeAttr> own = {});
    void Enumerated(std::int16_t size, std::int32_t maxEnumValue, std::span<const EnumEntryDef> entries);
    // Further entries of an enumerated type, put after its type block (for
    // entries that depend on live values read in between).
    void Entries(std::span<const EnumEntryDef> entries);
    void BitEnumerated(std::int16_t size, std::int32_t maxBitValue, std::span<const BitEntryDef> bits);
    // Further bits of a bit-enumerated type, put after its type block.
    void Bits(std::span<const BitEntryDef> bits);
    // The array resolved by name through the kernel, and the Index of each of
    // its elements as the valid indexes.
    void Index(std::int16_t size, Text arrayName);
    void Ascii(std::int16_t size);
    void PackedAscii(std::int16_t size);
    void Date(std::int16_t size);

    // A new reference list holding a new reference per target (each inserted
    // at the front), put as the variable's edit actions.
    void EditActions(std::initializer_list<Target> targets);

    // The live value of another variable, read through the kernel with a
    // new reference at every call (nothing is shared between two reads).
    comrt::Variant LiveValue(Text variableName);

    // A new reference to Obj, the procedure's result.
    ComPtr<IDDVariable> Result() const;

private:
    ComPtr<IDDVarType> Type() const;
    void KindAndSize(std::int32_t kind, const std::int16_t* size);
    void ArithmeticType(std::int32_t kind, const std::int16_t* size, std::initializer_list<TypeAttr> own);
    comrt::BStr BorrowedDescription(Text table, std::int32_t value);
    // An enum or bit entry's description (its own, or borrowed from its code
    // table) and help.
    template <class Entry, class Def>
    void EntryTexts(const comrt::ComPtr<Entry>& entry, const Def& def);

    ComPtr<IDDKernel> kernel_;
    ComPtr<IDDComponentModel> model_;
    IDDVariable*& obj_;
};

}  // namespace ddk
