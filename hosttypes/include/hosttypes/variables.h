// The host's variable faces: the variable, its class set and type object, and
// the entry, bit, status-class, output-class and index-list objects that a
// type holds. Members stand in slot order.
#pragma once

#include <cstdint>

#include "comrt/types.h"
#include "hosttypes/items.h"

namespace hosttypes {

// Twelve kind codes numbered 0 to 11 with no gap. The interface carries a kind as a plain 32-bit
// int, so the number of each enumerator, not its name, is what a variable type stores; renumbering
// one changes the meaning of stored kinds.
enum VarTypeKind : std::int32_t {
    VarTypeKind_Float = 0,
    VarTypeKind_Double = 1,
    VarTypeKind_Integer = 2,
    VarTypeKind_Unsigned = 3,
    VarTypeKind_Enumerated = 4,
    VarTypeKind_BitEnumerated = 5,
    VarTypeKind_Index = 6,
    VarTypeKind_Ascii = 7,
    VarTypeKind_PackedAscii = 8,
    VarTypeKind_Password = 9,
    VarTypeKind_BitString = 10,
    VarTypeKind_Date = 11,
};

// Index of IDDClassSet.Flag; index 6 is never set.
enum VariableClass : std::int32_t {
    VariableClass_Correction = 0,
    VariableClass_Computation = 1,
    VariableClass_Input = 2,
    VariableClass_LocalDisplay = 3,
    VariableClass_AnalogOutput = 4,
    VariableClass_Frequency = 5,
    VariableClass_Hart = 7,
    VariableClass_Device = 8,
    VariableClass_Dynamic = 9,
    VariableClass_Diagnostic = 10,
    VariableClass_Service = 11,
    VariableClass_Local = 12,
};
// One past the highest index, 12, so a loop from 0 to VariableClassCount - 1 also visits the
// unused index 6, which reads as false.
constexpr std::int32_t VariableClassCount = 13;

// Index of IDDVariable.Handling.
enum HandlingFlag : std::int32_t {
    // Read and write permission share one Handling property and are told apart only by this index.
    HandlingFlag_Write = 0,
    HandlingFlag_Read = 1,
};

// IDDVariable, IDDVarType and the entry faces name these types before their definitions below;
// they appear only as pointers, so a declaration is enough.
struct IDDClassSet;
struct IDDVarType;
struct IDDEnumEntry;
struct IDDBitEntry;
struct IDDStatusClass;
struct IDDOutputClassList;
struct IDDOutputClass;
struct IDDIndexList;

// The macro's members come first. Since the members stand in slot order, adding, removing or
// moving any declaration shifts the slot of every member after it.
struct IDDVariable : IDispatch {
    static constexpr IID iid = MakeGuid("{53E47713-8A46-4618-8BA4-F6BF4F85791C}");
    HOSTTYPES_ITEM_FACE_MEMBERS
    virtual HRESULT get_Class(IDDClassSet** result) = 0;
    virtual HRESULT get_ConstantUnit(BSTR* result) = 0;
    virtual HRESULT put_ConstantUnit(BSTR value) = 0;
    virtual HRESULT get_Help(BSTR* result) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT get_Label(BSTR* result) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT get_VarType(IDDVarType** result) = 0;
    virtual HRESULT putref_VarType(IDDVarType* value) = 0;
    // Handling takes its HandlingFlag index by reference, through a pointer to the caller's
    // variable, even though the index is only read as a key.
    virtual HRESULT get_Handling(std::int32_t* index, VARIANT_BOOL* result) = 0;
    virtual HRESULT put_Handling(std::int32_t* index, VARIANT_BOOL value) = 0;
    // The edit actions are a whole reference list set by reference, so the variable keeps the list
    // object given to putref_EditActions rather than single entries.
    virtual HRESULT get_EditActions(IDDReferenceList** result) = 0;
    virtual HRESULT putref_EditActions(IDDReferenceList* value) = 0;
    // The live value the host holds for the variable.
    virtual HRESULT get_Value(VARIANT* result) = 0;
    virtual HRESULT put_Value(VARIANT value) = 0;

protected:
    // The protected, non-virtual destructor keeps callers from deleting the object through this
    // face. Its lifetime goes through the IUnknown reference count that IDispatch brings.
    ~IDDVariable() = default;
};

struct IDDClassSet : IDispatch {
    static constexpr IID iid = MakeGuid("{5CC55F24-6F93-4BE8-A475-6DB710714EEA}");
    // Indexed by a VariableClass value passed by reference; the answer for each index is a
    // separate flag, so a variable can belong to several classes at once.
    virtual HRESULT get_Flag(std::int32_t* index, VARIANT_BOOL* result) = 0;
    virtual HRESULT put_Flag(std::int32_t* index, VARIANT_BOOL value) = 0;

protected:
    ~IDDClassSet() = default;
};

// Unlike most faces here, nearly every put_ of the type takes a pointer to the caller's variable,
// a by-reference argument, for plain numbers and texts as well.
struct IDDVarType : IDispatch {
    static constexpr IID iid = MakeGuid("{934F2C43-D1F5-4925-B7A6-BC9D4B35A663}");
    virtual HRESULT get_Kind(std::int32_t* result) = 0;
    virtual HRESULT put_Kind(std::int32_t* value) = 0;
    virtual HRESULT get_Size(std::int16_t* result) = 0;
    virtual HRESULT put_Size(std::int16_t* value) = 0;
    virtual HRESULT get_ArithmeticOption(std::int16_t* result) = 0;
    virtual HRESULT put_ArithmeticOption(std::int16_t* value) = 0;
    // Minimum and maximum are indexed, each index passed by reference, and travel as Variants, so
    // one type can hold several bounds of whatever value type the kind needs.
    virtual HRESULT get_MinValue(std::int32_t* index, VARIANT* result) = 0;
    virtual HRESULT put_MinValue(std::int32_t* index, VARIANT* value) = 0;
    virtual HRESULT get_MaxValue(std::int32_t* index, VARIANT* result) = 0;
    virtual HRESULT put_MaxValue(std::int32_t* index, VARIANT* value) = 0;
    virtual HRESULT get_ScalingFactor(VARIANT* result) = 0;
    virtual HRESULT put_ScalingFactor(VARIANT* value) = 0;
    virtual HRESULT get_DisplayFormat(BSTR* result) = 0;
    virtual HRESULT put_DisplayFormat(BSTR* value) = 0;
    virtual HRESULT get_EditFormat(BSTR* result) = 0;
    virtual HRESULT put_EditFormat(BSTR* value) = 0;
    // The largest value under which an enum entry is kept, set separately from the entries
    // themselves.
    virtual HRESULT get_MaxEnumValue(std::int32_t* result) = 0;
    virtual HRESULT put_MaxEnumValue(std::int32_t* value) = 0;
    // The entry of that value (an IDDEnumEntry), or null.
    virtual HRESULT get_EnumEntry(std::int32_t value, IDispatch** result) = 0;
    // Keyed by value: an entry put again under the same value replaces the old
    // one in place.
    virtual HRESULT putref_EnumEntry(std::int32_t value, IDDEnumEntry** entry) = 0;
    // Bit entries mirror the enum entries: keyed by an int value, set through a pointer to an
    // IDDBitEntry pointer, and read back as a plain IDispatch. A caller needing the entry's own
    // members queries it for IDDBitEntry::iid.
    virtual HRESULT get_MaxBitValue(std::int32_t* result) = 0;
    virtual HRESULT put_MaxBitValue(std::int32_t* value) = 0;
    virtual HRESULT get_BitEntry(std::int32_t value, IDispatch** result) = 0;
    virtual HRESULT putref_BitEntry(std::int32_t value, IDDBitEntry** entry) = 0;
    // Used with the index kind: the array whose elements the index selects, together with the list
    // of indexes allowed for it.
    virtual HRESULT get_IndexedArray(IDDArray** result) = 0;
    virtual HRESULT putref_IndexedArray(IDDArray* value) = 0;
    virtual HRESULT get_ValidIndexes(IDDIndexList** result) = 0;
    virtual HRESULT putref_ValidIndexes(IDDIndexList* value) = 0;

protected:
    ~IDDVarType() = default;
};

// The enum entry and the bit entry share their first six slots (Value, Description, Help), but
// each has an iid of its own.
struct IDDEnumEntry : IDispatch {
    static constexpr IID iid = MakeGuid("{4866107D-0C09-4B67-99E1-A6855464A12D}");
    virtual HRESULT get_Value(std::int32_t* result) = 0;
    virtual HRESULT put_Value(std::int32_t value) = 0;
    virtual HRESULT get_Description(BSTR* result) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT get_Help(BSTR* result) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDEnumEntry() = default;
};

struct IDDBitEntry : IDispatch {
    static constexpr IID iid = MakeGuid("{109B4D45-C07A-419D-89F4-3415360DF3A0}");
    virtual HRESULT get_Value(std::int32_t* result) = 0;
    virtual HRESULT put_Value(std::int32_t value) = 0;
    virtual HRESULT get_Description(BSTR* result) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT get_Help(BSTR* result) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    // Beyond an enum entry, a bit entry carries its own class set, a status class and an action
    // reference.
    virtual HRESULT get_Class(IDDClassSet** result) = 0;
    virtual HRESULT putref_Class(IDDClassSet* value) = 0;
    virtual HRESULT get_StatusClass(IDDStatusClass** result) = 0;
    virtual HRESULT putref_StatusClass(IDDStatusClass* value) = 0;
    virtual HRESULT get_Action(IDDReference** result) = 0;
    virtual HRESULT putref_Action(IDDReference* value) = 0;

protected:
    ~IDDBitEntry() = default;
};

// A status class holds its output classes as one list object, set by reference, plus its own
// indexed flags.
struct IDDStatusClass : IDispatch {
    static constexpr IID iid = MakeGuid("{C9BB3A6D-F289-4720-ABB4-BB1D373F64BB}");
    virtual HRESULT get_OutputClasses(IDDOutputClassList** result) = 0;
    virtual HRESULT putref_OutputClasses(IDDOutputClassList* value) = 0;
    virtual HRESULT get_Flag(std::int32_t* index, VARIANT_BOOL* result) = 0;
    virtual HRESULT put_Flag(std::int32_t* index, VARIANT_BOOL value) = 0;

protected:
    ~IDDStatusClass() = default;
};

struct IDDOutputClassList : IDispatch {
    static constexpr IID iid = MakeGuid("{708DD2CC-B4DC-4355-89F8-AE6C4A2D5747}");
    // Takes the new output class through a pointer to the caller's pointer. With Count n, the
    // items are read as 1 to n.
    virtual HRESULT Add(IDDOutputClass** outputClass) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, IDDOutputClass** result) = 0;

protected:
    ~IDDOutputClassList() = default;
};

struct IDDOutputClass : IDispatch {
    static constexpr IID iid = MakeGuid("{BC0C6444-84BF-4A1C-B8E8-DF35669CBB39}");
    // Unlike IDDVarType, the output class takes its kind by value.
    virtual HRESULT get_Kind(std::int32_t* result) = 0;
    virtual HRESULT put_Kind(std::int32_t value) = 0;
    virtual HRESULT get_Flag(std::int32_t* index, VARIANT_BOOL* result) = 0;
    virtual HRESULT put_Flag(std::int32_t* index, VARIANT_BOOL value) = 0;

protected:
    ~IDDOutputClass() = default;
};

struct IDDIndexList : IDispatch {
    static constexpr IID iid = MakeGuid("{720A70A7-6CA6-47CD-9A77-F1C738E68D5D}");
    // Indexes are Variants, so one list can hold indexes of any value type. Add takes the caller's
    // Variant by reference.
    virtual HRESULT Add(VARIANT* index) = 0;
    virtual HRESULT get_Count(std::int32_t* result) = 0;
    // 1-based.
    virtual HRESULT get_Item(std::int32_t index, VARIANT* result) = 0;

protected:
    ~IDDIndexList() = default;
};

}  // namespace hosttypes
