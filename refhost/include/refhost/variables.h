// Variables and what a variable's type holds: class sets, type objects, enum
// and bit entries, status classes, output classes and index lists.
// Attributes are optional so that "never written" shows; entries keyed by
// value keep insertion order and a re-put replaces in place.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hosttypes/variables.h"
#include "refhost/base.h"
#include "refhost/items.h"

namespace refhost {

using hosttypes::IDDBitEntry;
using hosttypes::IDDClassSet;
using hosttypes::IDDEnumEntry;
using hosttypes::IDDIndexList;
using hosttypes::IDDOutputClass;
using hosttypes::IDDOutputClassList;
using hosttypes::IDDStatusClass;
using hosttypes::IDDVarType;

// Indexed Boolean flags with a fixed number of indexes; an index outside
// them is E_INVALIDARG.
template <std::size_t N>
struct FlagSet {
    // Each slot stays empty until it is put, so an index put to False counts as written and an
    // index never put does not.
    std::array<std::optional<bool>, N> flags{};

    // This is true once any index has been put, whether to True or False. A set whose slots are
    // all empty counts as unwritten.
    bool Written() const noexcept {
        for (const auto& f : flags)
            if (f) return true;
        return false;
    }
    // Ascending indexes of the flags that are True.
    nlohmann::ordered_json TrueIndexes() const {
        // Slots that were never put count as False here. For slots {empty, True, False, True} the
        // list is [1, 3].
        auto list = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < N; ++i)
            if (flags[i].value_or(false)) list.push_back(static_cast<std::int32_t>(i));
        return list;
    }
};

// Values keyed by a 32-bit key, in insertion order; a re-put replaces in place.
template <class T>
struct Keyed {
    // Pairs are kept in the order their keys were first put. A Put that replaces a value keeps
    // that key at its first position.
    List<std::pair<std::int32_t, T>> entries;

    // For a key already held, the value is replaced in place and neither highest nor rising
    // changes. Otherwise the pair is appended and both are updated.
    void Put(std::int32_t key, T value) {
        if (T* held = Find(key)) {
            *held = std::move(value);
            return;
        }
        // This must be worked out before the append. rising stays true only while each new key is
        // above every earlier one. Putting 1, 3 and then 2 turns it false at the 2, and it never
        // turns true again.
        rising = rising && (entries.empty() || key > highest);
        entries.emplace_back(key, std::move(value));
        // The first key sets highest outright, because the starting 0 would be wrong for a table
        // whose keys are all negative, such as -5 and -9.
        highest = entries.size() == 1 ? key : std::max(highest, key);
    }
    // This runs the const search on the same non-const object, so casting the result back to a
    // mutable pointer is sound.
    T* Find(std::int32_t key) noexcept { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(std::int32_t key) const noexcept {
        // Tables are mostly put in rising order: a key above every key so far
        // is new, and keys put in order are searched by halves.
        if (entries.empty() || key > highest) return nullptr;
        // While every key came in rising order the entries are sorted, so lower_bound finds the
        // first key not below the one sought. With keys 1, 3, 7, a search for 3 lands on 3 and
        // returns it; a search for 2 also lands on 3 and returns null.
        if (rising) {
            const auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                             [](const auto& e, std::int32_t k) { return e.first < k; });
            return at != entries.end() && at->first == key ? &at->second : nullptr;
        }
        // Once any key has come out of order the entries are unsorted, and only a full linear scan
        // finds a key reliably.
        for (const auto& e : entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }

private:
    // This is only meaningful while entries is non-empty; Find checks for emptiness before it
    // compares against this value.
    std::int32_t highest = 0;  // the highest key in entries
    bool rising = true;        // every key was put above all before it
};

// Holds the variable class flags of a variable. The number of slots comes from
// hosttypes::VariableClassCount, and each slot stays empty until it is put.
class DDClassSet final : public HostClass<DDClassSet, HostObject, IDDClassSet> {
public:
    DDClassSet() noexcept : HostClass("DDClassSet") {}

    HRESULT get_Flag(std::int32_t* index, VARIANT_BOOL* result) override;
    HRESULT put_Flag(std::int32_t* index, VARIANT_BOOL value) override;

    FlagSet<hosttypes::VariableClassCount> flags;
};

// A single enumeration entry. Its value, description and help each stay empty until their own put,
// so an entry that was never filled in shows as unwritten.
class DDEnumEntry final : public HostClass<DDEnumEntry, HostObject, IDDEnumEntry> {
public:
    DDEnumEntry() noexcept : HostClass("DDEnumEntry") {}

    HRESULT get_Value(std::int32_t* result) override;
    HRESULT put_Value(std::int32_t value) override;
    HRESULT get_Description(BSTR* result) override;
    HRESULT put_Description(BSTR value) override;
    HRESULT get_Help(BSTR* result) override;
    HRESULT put_Help(BSTR value) override;

    nlohmann::ordered_json Dump() const;

    // The value this entry holds is a separate field from the key passed to
    // DDVarType::putref_EnumEntry.
    std::optional<std::int32_t> value;
    std::optional<BStr> description;
    std::optional<BStr> help;
};

// An output class holds an optional kind and two indexed flags.
class DDOutputClass final : public HostClass<DDOutputClass, HostObject, IDDOutputClass> {
public:
    DDOutputClass() noexcept : HostClass("DDOutputClass") {}

    HRESULT get_Kind(std::int32_t* result) override;
    HRESULT put_Kind(std::int32_t value) override;
    // Index 0 Manual, 1 Bad.
    HRESULT get_Flag(std::int32_t* index, VARIANT_BOOL* result) override;
    HRESULT put_Flag(std::int32_t* index, VARIANT_BOOL value) override;

    nlohmann::ordered_json Dump() const;

    std::optional<std::int32_t> kind;
    // Two slots, one for each of the two indexes that get_Flag names.
    FlagSet<2> flags;
};

// An ordered list of output classes, grown only by Add.
class DDOutputClassList final : public HostClass<DDOutputClassList, HostObject, IDDOutputClassList> {
public:
    DDOutputClassList() noexcept : HostClass("DDOutputClassList") {}

    // A null output class is E_POINTER.
    HRESULT Add(IDDOutputClass** outputClass) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDOutputClass** result) override;

    nlohmann::ordered_json Dump() const;

    // Output classes in the order Add appended them.
    List<ComPtr<IDDOutputClass>> entries;
};

// A status class holds an optional output-class list and sixteen indexed flags.
class DDStatusClass final : public HostClass<DDStatusClass, HostObject, IDDStatusClass> {
public:
    DDStatusClass() noexcept : HostClass("DDStatusClass") {}

    HRESULT get_OutputClasses(IDDOutputClassList** result) override;
    HRESULT putref_OutputClasses(IDDOutputClassList* value) override;
    // Indexes 0 to 15.
    HRESULT get_Flag(std::int32_t* index, VARIANT_BOOL* result) override;
    HRESULT put_Flag(std::int32_t* index, VARIANT_BOOL value) override;

    nlohmann::ordered_json Dump() const;

    // An empty optional means the output-class list was never put.
    std::optional<ComPtr<IDDOutputClassList>> outputClasses;
    // Sixteen slots, matching indexes 0 to 15 of get_Flag.
    FlagSet<16> flags;
};

// A bit entry has the same value, description and help as an enum entry. It also has a class set,
// a status class and an action reference, each of them optional.
class DDBitEntry final : public HostClass<DDBitEntry, HostObject, IDDBitEntry> {
public:
    DDBitEntry() noexcept : HostClass("DDBitEntry") {}

    HRESULT get_Value(std::int32_t* result) override;
    HRESULT put_Value(std::int32_t value) override;
    HRESULT get_Description(BSTR* result) override;
    HRESULT put_Description(BSTR value) override;
    HRESULT get_Help(BSTR* result) override;
    HRESULT put_Help(BSTR value) override;
    HRESULT get_Class(IDDClassSet** result) override;
    HRESULT putref_Class(IDDClassSet* value) override;
    HRESULT get_StatusClass(IDDStatusClass** result) override;
    HRESULT putref_StatusClass(IDDStatusClass* value) override;
    HRESULT get_Action(IDDReference** result) override;
    HRESULT putref_Action(IDDReference* value) override;

    nlohmann::ordered_json Dump() const;

    std::optional<std::int32_t> value;
    std::optional<BStr> description;
    std::optional<BStr> help;
    // Each object attribute is wrapped in an optional, so an attribute that was never put shows
    // apart from any pointer that was stored.
    std::optional<ComPtr<IDDClassSet>> classSet;
    std::optional<ComPtr<IDDStatusClass>> statusClass;
    std::optional<ComPtr<IDDReference>> action;
};

// Valid indexes held as VARIANT values, kept in the order Add appended them.
class DDIndexList final : public HostClass<DDIndexList, HostObject, IDDIndexList> {
public:
    DDIndexList() noexcept : HostClass("DDIndexList") {}

    HRESULT Add(VARIANT* index) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, VARIANT* result) override;

    nlohmann::ordered_json Dump() const;

    // These are stored as owned Variant copies, and get_Item hands out one of them by position.
    List<Variant> entries;
};

// A type object. Each scalar attribute stays empty until its put. Minimum and maximum values are
// kept per index, and enum and bit entries per value, each in a Keyed table so that a repeated key
// replaces its entry in place.
class DDVarType final : public HostClass<DDVarType, HostObject, IDDVarType> {
public:
    DDVarType() noexcept : HostClass("DDVarType") {}

    HRESULT get_Kind(std::int32_t* result) override;
    HRESULT put_Kind(std::int32_t* value) override;
    HRESULT get_Size(std::int16_t* result) override;
    HRESULT put_Size(std::int16_t* value) override;
    HRESULT get_ArithmeticOption(std::int16_t* result) override;
    HRESULT put_ArithmeticOption(std::int16_t* value) override;
    HRESULT get_MinValue(std::int32_t* index, VARIANT* result) override;
    HRESULT put_MinValue(std::int32_t* index, VARIANT* value) override;
    HRESULT get_MaxValue(std::int32_t* index, VARIANT* result) override;
    HRESULT put_MaxValue(std::int32_t* index, VARIANT* value) override;
    HRESULT get_ScalingFactor(VARIANT* result) override;
    HRESULT put_ScalingFactor(VARIANT* value) override;
    HRESULT get_DisplayFormat(BSTR* result) override;
    HRESULT put_DisplayFormat(BSTR* value) override;
    HRESULT get_EditFormat(BSTR* result) override;
    HRESULT put_EditFormat(BSTR* value) override;
    HRESULT get_MaxEnumValue(std::int32_t* result) override;
    HRESULT put_MaxEnumValue(std::int32_t* value) override;
    HRESULT get_EnumEntry(std::int32_t value, IDispatch** result) override;
    HRESULT putref_EnumEntry(std::int32_t value, IDDEnumEntry** entry) override;
    HRESULT get_MaxBitValue(std::int32_t* result) override;
    HRESULT put_MaxBitValue(std::int32_t* value) override;
    HRESULT get_BitEntry(std::int32_t value, IDispatch** result) override;
    HRESULT putref_BitEntry(std::int32_t value, IDDBitEntry** entry) override;
    HRESULT get_IndexedArray(IDDArray** result) override;
    HRESULT putref_IndexedArray(IDDArray* value) override;
    HRESULT get_ValidIndexes(IDDIndexList** result) override;
    HRESULT putref_ValidIndexes(IDDIndexList* value) override;

    bool Written() const noexcept;
    nlohmann::ordered_json Dump() const;

    std::optional<std::int32_t> kind;
    std::optional<std::int16_t> size;
    std::optional<std::int16_t> arithmeticOption;
    // One value per index. An index put again keeps its first position in the table but takes the
    // new value.
    Keyed<Variant> minValue;
    Keyed<Variant> maxValue;
    std::optional<Variant> scalingFactor;
    std::optional<BStr> displayFormat;
    std::optional<BStr> editFormat;
    std::optional<std::int32_t> maxEnumValue;
    // Entries are keyed by enumeration value; get_EnumEntry hands an entry out as IDispatch rather
    // than as IDDEnumEntry.
    Keyed<ComPtr<IDDEnumEntry>> enumEntries;
    std::optional<std::int32_t> maxBitValue;
    // Entries are keyed by bit value in the same way as the enum entries, and get_BitEntry
    // likewise returns IDispatch.
    Keyed<ComPtr<IDDBitEntry>> bitEntries;
    std::optional<ComPtr<IDDArray>> indexedArray;
    std::optional<ComPtr<IDDIndexList>> validIndexes;
};

// A variable owns a class set and a type object from construction. Its text attributes, handling
// flags and edit actions stay empty until they are put. Its live value is kept apart from these
// attributes.
class DDVariable final : public ItemClass<DDVariable, IDDVariable> {
public:
    // Starts with a class set (13 flags false) and a type object of its own.
    DDVariable();

    HRESULT get_Class(IDDClassSet** result) override;
    HRESULT get_ConstantUnit(BSTR* result) override;
    HRESULT put_ConstantUnit(BSTR value) override;
    HRESULT get_Help(BSTR* result) override;
    HRESULT put_Help(BSTR value) override;
    HRESULT get_Label(BSTR* result) override;
    HRESULT put_Label(BSTR value) override;
    HRESULT get_VarType(IDDVarType** result) override;
    // A null type object is E_POINTER.
    HRESULT putref_VarType(IDDVarType* value) override;
    // Index 0 Write, 1 Read.
    HRESULT get_Handling(std::int32_t* index, VARIANT_BOOL* result) override;
    HRESULT put_Handling(std::int32_t* index, VARIANT_BOOL value) override;
    HRESULT get_EditActions(IDDReferenceList** result) override;
    HRESULT putref_EditActions(IDDReferenceList* value) override;
    HRESULT get_Value(VARIANT* result) override;
    HRESULT put_Value(VARIANT value) override;

    // Live value and attributes, without tracing.
    const Variant& Value() const noexcept { return value_; }
    // This marks the value as written even when the new value is Empty, so setting a value to
    // Empty still counts as writing it.
    void SetValue(Variant value) noexcept {
        value_ = std::move(value);
        valueWritten_ = true;
    }
    const ComPtr<IDDClassSet>& ClassSet() const noexcept { return classSet_; }
    const ComPtr<IDDVarType>& VarType() const noexcept { return varType_; }
    const std::optional<BStr>& Label() const noexcept { return label_; }
    const std::optional<BStr>& Help() const noexcept { return help_; }
    const std::optional<BStr>& ConstantUnit() const noexcept { return constantUnit_; }
    const FlagSet<2>& Handling() const noexcept { return handling_; }
    const std::optional<ComPtr<IDDReferenceList>>& EditActions() const noexcept { return editActions_; }

    // Fresh class set and type object, nothing written; the live value stays.
    void ResetAttributes() override;

protected:
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    ComPtr<IDDClassSet> classSet_;
    ComPtr<IDDVarType> varType_;
    bool varTypeReplaced_ = false;
    std::optional<BStr> label_;
    std::optional<BStr> help_;
    std::optional<BStr> constantUnit_;
    // Two slots, matching the Write and Read indexes of get_Handling.
    FlagSet<2> handling_;
    // An empty optional means putref_EditActions never stored a list.
    std::optional<ComPtr<IDDReferenceList>> editActions_;
    Variant value_;
    // This tells a written value apart from the default the variable starts with, even when both
    // are Empty.
    bool valueWritten_ = false;
};

}  // namespace refhost
