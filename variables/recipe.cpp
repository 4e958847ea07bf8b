/*
 * Carries out the blocks of a VarAttrs_ procedure as host calls on one IDDVariable, and supplies
 * the three-valued Truth tests that procedures apply to live values. A VarAttrs holds the kernel,
 * the component model and a reference to the caller's variable pointer, and every block passes
 * each host call's HRESULT through check. A type block sets kind and size first: Float and Integer
 * first swap in a new type object, while Enumerated, BitEnumerated and Index go on to fill the
 * type with entries, bits or valid indexes. Borrowed texts and indexed arrays are looked up by
 * name through the kernel, and Result hands the variable back at the end.
 */
#include "variables/recipe.h"

#include "server/host_calls.h"
#include "server/variable_flags.h"

namespace ddk {

namespace {

using comrt::BStr;
using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using comrt::Variant;
using namespace hosttypes;

// Written by ArithmeticType before the description's own attributes, so an own DisplayFormat or
// EditFormat replaces the "%G" default.
constexpr std::int16_t ScalingFactorDefault = 1;
constexpr std::u16string_view FormatDefault = u"%G";
constexpr std::int16_t ArithmeticOptionDefault = 0;
// Every MinValue and MaxValue is written to this range index, so a second MinValue in one list
// overwrites the first.
constexpr std::int32_t RangeIndex = 0;  // the description gives one range

// COM booleans use VARIANT_TRUE (-1), not 1, so a plain bool cannot be passed straight to
// put_Flag.
VARIANT_BOOL Bool(bool b) { return b ? VARIANT_TRUE : VARIANT_FALSE; }

// The face I of an object result, by query; a null result is E_POINTER.
template <class I, class T>
ComPtr<I> Face(const ComPtr<T>& object) {
    // A null object stops here with E_POINTER instead of the query dereferencing it.
    Need(object);
    return object.template as<I>();
}

}  // namespace

// Examples: VT_I4 5 against 5 converts to 5.0 and gives True; VT_BSTR "5" against 5 gives False
// without any conversion; VT_EMPTY against 0 gives True, and against 3 gives False.
Truth Equals(const Variant& value, std::int32_t constant) {
    switch (value.vt()) {
        case VT_EMPTY:
            return constant == 0 ? Truth::True : Truth::False;
        case VT_NULL:
            return Truth::Null;
        case VT_BSTR:
        case VT_BSTR | VT_BYREF:
            return Truth::False;
        default: {
            Variant number;
            // A value that cannot be converted to a double counts as unequal (False), not unknown
            // (Null).
            if (FAILED(VariantChangeType(number.get(), value.get(), 0, VT_R8))) return Truth::False;
            return number->dblVal == static_cast<double>(constant) ? Truth::True : Truth::False;
        }
    }
}

// Null stays Null, so NotEquals of a null value is Null as well, and Holds treats it as false.
Truth Not(Truth a) {
    if (a == Truth::Null) return Truth::Null;
    return a == Truth::True ? Truth::False : Truth::True;
}

Truth NotEquals(const Variant& value, std::int32_t constant) { return Not(Equals(value, constant)); }

// Example: Or(Null, False) gives Null, but Or(Null, True) gives True, because a true operand
// decides the result before any null is checked.
Truth Or(Truth a, Truth b) {
    if (a == Truth::True || b == Truth::True) return Truth::True;
    if (a == Truth::Null || b == Truth::Null) return Truth::Null;
    return Truth::False;
}

// The mirror of Or: a false operand decides the result, so And(Null, False) gives False and
// And(Null, True) gives Null.
Truth And(Truth a, Truth b) {
    if (a == Truth::False || b == Truth::False) return Truth::False;
    if (a == Truth::Null || b == Truth::Null) return Truth::Null;
    return Truth::True;
}

// obj_ binds to the caller's pointer variable itself, not to a copy, so this object must not
// outlive the Obj that the procedure received.
VarAttrs::VarAttrs(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                   IDDVariable*& Obj)
    : kernel_(Kernel), model_(ComponentModel), obj_(Obj) {
    Need(obj_);
}

// Need is checked again, so a variable pointer that has become null yields E_POINTER rather than a
// null result.
ComPtr<IDDVariable> VarAttrs::Result() const { return ComPtr<IDDVariable>(Need(obj_)); }

// Fetched from the variable at every call, so once ArithmeticType has put a new type, every later
// write reaches that new object.
ComPtr<IDDVarType> VarAttrs::Type() const {
    ComPtr<IDDVarType> type;
    check(obj_->get_VarType(type.put()));
    Need(type);
    return type;
}

void VarAttrs::Label(Text text) { check(obj_->put_Label(comrt::TextArg(text).get())); }

void VarAttrs::Help(Text text) { check(obj_->put_Help(comrt::TextArg(text).get())); }

void VarAttrs::ConstantUnit(Text text) { check(obj_->put_ConstantUnit(comrt::TextArg(text).get())); }

// Classes({}) only clears. The inner scope releases the class set used for the clear before the
// flags are set, and each flag is then set on a freshly fetched set.
void VarAttrs::Classes(std::initializer_list<std::int32_t> classes) {
    {
        ComPtr<IDDClassSet> set;
        check(obj_->get_Class(set.put()));
        IDDClassSet* raw = Need(set);
        ClearVariableClasses(kernel_, model_, raw);
    }
    for (std::int32_t index : classes) {
        ComPtr<IDDClassSet> set;
        check(obj_->get_Class(set.put()));
        check(Need(set)->put_Flag(&index, VARIANT_TRUE));
    }
}

// Handling({}) leaves the variable with no handling flags at all.
void VarAttrs::Handling(std::initializer_list<std::int32_t> flags) {
    ClearHandling();
    SetHandling(flags);
}

void VarAttrs::ClearHandling() { ClearVariableHandling(kernel_, model_, obj_); }

void VarAttrs::SetHandling(std::initializer_list<std::int32_t> flags) {
    // Each flag is copied into the loop variable because put_Handling takes its index by pointer.
    for (std::int32_t index : flags) check(obj_->put_Handling(&index, VARIANT_TRUE));
}

// A null size leaves the type's size as the host has it; Float passes null, and every other kind
// passes a size.
void VarAttrs::KindAndSize(std::int32_t kind, const std::int16_t* size) {
    check(Type()->put_Kind(&kind));
    if (size) {
        std::int16_t s = *size;
        check(Type()->put_Size(&s));
    }
}

// Writes in this order: a new type (Float and Integer only), kind and size, scaling 1, display
// "%G", edit "%G", arithmetic option 0, then the own attributes. For example,
// Float({DisplayFormat(u"8.3f")}) ends with display "8.3f" and edit "%G".
void VarAttrs::ArithmeticType(std::int32_t kind, const std::int16_t* size, std::initializer_list<TypeAttr> own) {
    if (kind == VarTypeKind_Float || kind == VarTypeKind_Integer) {
        // The host keeps the new type; writes go through VarType get.
        const auto fresh = CreateInstance<IDDVarType>(CLSID_DDVarType);
        // Unsigned does not reach this call, so it configures the type object the variable already
        // holds, together with whatever that object carried before.
        check(obj_->putref_VarType(fresh.get()));
    }
    KindAndSize(kind, size);
    {
        Variant scaling = Variant::I2(ScalingFactorDefault);
        check(Type()->put_ScalingFactor(scaling.get()));
    }
    {
        BStr format(FormatDefault);
        check(Type()->put_DisplayFormat(format.addressof()));
    }
    {
        BStr format(FormatDefault);
        check(Type()->put_EditFormat(format.addressof()));
    }
    {
        std::int16_t option = ArithmeticOptionDefault;
        check(Type()->put_ArithmeticOption(&option));
    }
    for (const TypeAttr& attr : own) {
        // The range index is a fresh local for each attribute because put_MinValue and
        // put_MaxValue take it by pointer.
        std::int32_t range = RangeIndex;
        switch (attr.which) {
            case TypeAttr::Which::DisplayFormat: {
                BStr format(attr.format);
                check(Type()->put_DisplayFormat(format.addressof()));
                break;
            }
            case TypeAttr::Which::EditFormat: {
                BStr format(attr.format);
                check(Type()->put_EditFormat(format.addressof()));
                break;
            }
            case TypeAttr::Which::MinValue: {
                // MinValue(100) becomes a 16-bit Variant; MinValue(70000) does not fit in 16 bits
                // and is passed as 32-bit.
                Variant limit = Variant::Int(attr.limit);
                check(Type()->put_MinValue(&range, limit.get()));
                break;
            }
            case TypeAttr::Which::MaxValue: {
                Variant limit = Variant::Int(attr.limit);
                check(Type()->put_MaxValue(&range, limit.get()));
                break;
            }
        }
    }
}

void VarAttrs::Float(std::initializer_list<TypeAttr> own) { ArithmeticType(VarTypeKind_Float, nullptr, own); }

void VarAttrs::Integer(std::int16_t size, std::initializer_list<TypeAttr> own) {
    ArithmeticType(VarTypeKind_Integer, &size, own);
}

void VarAttrs::Unsigned(std::int16_t size, std::initializer_list<TypeAttr> own) {
    ArithmeticType(VarTypeKind_Unsigned, &size, own);
}

// The text and date kinds get only kind and size: no scaling, formats or arithmetic option.
void VarAttrs::Ascii(std::int16_t size) { KindAndSize(VarTypeKind_Ascii, &size); }

void VarAttrs::PackedAscii(std::int16_t size) { KindAndSize(VarTypeKind_PackedAscii, &size); }

void VarAttrs::Date(std::int16_t size) { KindAndSize(VarTypeKind_Date, &size); }

// The description of the entry of `value` in a code-table variable, read
// through the kernel as the host holds it now.
BStr VarAttrs::BorrowedDescription(Text table, std::int32_t value) {
    // The lookup chain runs name, resolved dispatch, IDDVariable, item, variable, type, entry of
    // value, description. A null at any step ends the block with E_POINTER, through Need or Face.
    auto reference = NewReference(table, ItemKind_Variable);
    ComPtr<IDispatch> resolved;
    check(Need(kernel_)->ResolveVariable(reference.addressof(), resolved.put()));
    const auto variable = Face<IDDVariable>(resolved);
    ComPtr<IDDItem> item;
    check(variable->get_AsItem(item.put()));
    const auto itemFace = Face<IDDItem>(item);
    ComPtr<IDDVariable> tableVariable;
    check(itemFace->get_AsVariable(tableVariable.put()));
    const auto tableFace = Face<IDDVariable>(tableVariable);
    ComPtr<IDDVarType> type;
    check(tableFace->get_VarType(type.put()));
    ComPtr<IDispatch> found;
    check(Need(type)->get_EnumEntry(value, found.put()));
    const auto entry = Face<IDDEnumEntry>(found);
    BStr description;
    check(entry->get_Description(description.put()));
    return description;
}

template <class Entry, class Def>
void VarAttrs::EntryTexts(const ComPtr<Entry>& entry, const Def& def) {
    // An empty table selects the entry's own description. Help is written in either case, as ""
    // for a borrowed entry.
    if (def.table.empty())
        check(entry->put_Description(comrt::TextArg(def.description).get()));
    else
        check(entry->put_Description(BorrowedDescription(def.table, def.value).get()));
    check(entry->put_Help(comrt::TextArg(def.help).get()));
}

void VarAttrs::Enumerated(std::int16_t size, std::int32_t maxEnumValue, std::span<const EnumEntryDef> entries) {
    // The kind and size must come before MaxEnumValue and the entries, since both are written to
    // the type that this step configures.
    KindAndSize(VarTypeKind_Enumerated, &size);
    check(Type()->put_MaxEnumValue(&maxEnumValue));
    Entries(entries);
}

void VarAttrs::Entries(std::span<const EnumEntryDef> entries) {
    for (const EnumEntryDef& def : entries) {
        // Each entry is a new host object. Its value is written on the entry and is also the key
        // under which the type stores it.
        auto entry = CreateInstance<IDDEnumEntry>(CLSID_DDEnumEntry);
        check(entry->put_Value(def.value));
        EntryTexts(entry, def);
        check(Type()->putref_EnumEntry(def.value, entry.addressof()));
    }
}

void VarAttrs::BitEnumerated(std::int16_t size, std::int32_t maxBitValue, std::span<const BitEntryDef> bits) {
    KindAndSize(VarTypeKind_BitEnumerated, &size);
    check(Type()->put_MaxBitValue(&maxBitValue));
    Bits(bits);
}

void VarAttrs::Bits(std::span<const BitEntryDef> bits) {
    for (const BitEntryDef& def : bits) {
        auto entry = CreateInstance<IDDBitEntry>(CLSID_DDBitEntry);
        check(entry->put_Value(def.value));
        EntryTexts(entry, def);
        // Action and Class are put to null on every bit, whatever its definition says.
        check(entry->putref_Action(nullptr));
        check(entry->putref_Class(nullptr));
        // For example, Bit(...) and BorrowedBit(...) always take this branch and get a null status
        // class.
        if (def.statusFlags == 0 && def.outputs.empty()) {
            check(entry->putref_StatusClass(nullptr));
        } else {
            // Every call on the status class goes through a fresh get on the entry.
            const auto statusClass = [&] {
                ComPtr<IDDStatusClass> sc;
                check(entry->get_StatusClass(sc.put()));
                return ComPtr<IDDStatusClass>(Need(sc));
            };
            // Order: a new status class on the entry, a new empty output-class list on it, each
            // output class appended in the description's order, then the flags.
            check(entry->putref_StatusClass(CreateInstance<IDDStatusClass>(CLSID_DDStatusClass).get()));
            check(statusClass()->putref_OutputClasses(
                CreateInstance<IDDOutputClassList>(CLSID_DDOutputClassList).get()));
            for (const OutputClassDef& out : def.outputs) {
                auto outputClass = CreateInstance<IDDOutputClass>(CLSID_DDOutputClass);
                check(outputClass->put_Kind(out.kind));
                // Both output flags are written, false as well as true, so the new output class
                // never depends on host defaults.
                std::int32_t manual = 0;
                check(outputClass->put_Flag(&manual, Bool(out.manual)));
                std::int32_t bad = 1;
                check(outputClass->put_Flag(&bad, Bool(out.bad)));
                ComPtr<IDDOutputClassList> list;
                check(statusClass()->get_OutputClasses(list.put()));
                check(Need(list)->Add(outputClass.addressof()));
            }
            // Only codes 0 to 15 are tested, in ascending order. For example, Flags({Hardware,
            // Summary}) is 0x0801, which sets code 0 and then code 11.
            for (std::int32_t code = 0; code < 16; ++code)
                if (def.statusFlags & (1u << code)) check(statusClass()->put_Flag(&code, VARIANT_TRUE));
        }
        check(Type()->putref_BitEntry(def.value, entry.addressof()));
    }
}

void VarAttrs::Index(std::int16_t size, Text arrayName) {
    // Order: kind and size, the resolved array as the type's indexed array, a new empty
    // valid-index list, then one entry per array element. An array with no elements leaves the
    // list empty.
    KindAndSize(VarTypeKind_Index, &size);
    auto reference = NewReference(arrayName, ItemKind_Array);
    ComPtr<IDispatch> resolved;
    check(Need(kernel_)->ResolveArray(reference.addressof(), resolved.put()));
    const auto array = Face<IDDArray>(resolved);
    ComPtr<IDDItem> item;
    check(array->get_AsItem(item.put()));
    const auto itemFace = Face<IDDItem>(item);
    {
        const auto type = Type();
        ComPtr<IDDArray> indexed;
        check(itemFace->get_AsArray(indexed.put()));
        // A null array would overwrite the type's good one: fail first.
        check(type->putref_IndexedArray(Need(indexed)));
    }
    {
        const auto type = Type();
        const auto list = CreateInstance<IDDIndexList>(CLSID_DDIndexList);
        check(type->putref_ValidIndexes(list.get()));
    }
    ComPtr<IDDArrayElementList> elements;
    {
        ComPtr<IDDArray> indexed;
        // The elements are read back from the type's indexed array, not from the resolved array,
        // so they come from what the host now holds.
        check(Type()->get_IndexedArray(indexed.put()));
        check(Need(indexed)->get_Elements(elements.put()));
    }
    ComPtr<IUnknown> enumUnknown;
    check(Need(elements)->get__NewEnum(enumUnknown.put()));
    const auto enumerator = Face<IEnumVARIANT>(enumUnknown);
    for (;;) {
        Variant next;
        ULONG fetched = 0;
        // The loop stops when Next reports anything other than S_OK, or when it fetches no
        // element.
        if (check(enumerator->Next(1, next.put(), &fetched)) != S_OK || fetched == 0) break;
        // Reading punkVal for both kinds is valid because pdispVal shares that storage in the
        // VARIANT union.
        if (next.vt() != VT_DISPATCH && next.vt() != VT_UNKNOWN) comrt::Throw(E_NOINTERFACE);
        const auto element = Face<IDDArrayElement>(ComPtr<IUnknown>(next->punkVal));
        ComPtr<IDDIndexList> list;
        check(Type()->get_ValidIndexes(list.put()));
        std::int16_t index = 0;
        check(element->get_Index(&index));
        // Each element's Index is added to the list as a 16-bit VT_I2, in enumeration order, and
        // duplicates are not filtered.
        Variant entry = Variant::I2(index);
        check(Need(list)->Add(entry.get()));
    }
}

// Delegates to the free function, which builds a fresh reference at every read.
Variant VarAttrs::LiveValue(Text variableName) { return ddk::LiveValue(kernel_, variableName); }

void VarAttrs::EditActions(std::initializer_list<Target> targets) {
    // The list is put even when targets is empty, which replaces any earlier edit actions with an
    // empty list.
    const auto list = CreateInstance<IDDReferenceList>(CLSID_DDReferenceList);
    for (const Target& target : targets) {
        auto reference = NewReference(target.name, target.kind);
        // before = 1 and after = 0 give the front insertion the header describes, so the stored
        // order is the reverse of targets.
        std::int32_t before = 1;
        std::int32_t after = 0;
        check(list->Add(reference.addressof(), &before, &after));
    }
    check(obj_->putref_EditActions(list.get()));
}

}  // namespace ddk
