// What a variable's type holds: the type object, enum and bit entries,
// status classes with their output classes, and index lists.
#include "internal.h"
#include "refhost/items.h"
#include "refhost/variables.h"

namespace refhost {

namespace {

template <class T>
T* CopyObject(const std::optional<ComPtr<T>>& p) {
    // An unset optional and one holding a null pointer both give null.
    return p ? p->copy() : nullptr;
}

// A sub-object as JSON: its own dump, null, or the description of a foreign object.
template <class Own, class I>
nlohmann::ordered_json ObjectJson(const ComPtr<I>& p) {
    // A null pointer gives JSON null. A host object gives its own Dump. Any other object gives
    // DescribeObject's text.
    if (!p) return nullptr;
    if (auto* own = HostCast<Own>(p)) return own->Dump();
    return DescribeObject(p.get());
}

// An item held as an attribute: its reference, or its description.
nlohmann::ordered_json ItemJson(IUnknown* p) {
    if (!p) return nullptr;
    // Items built on ItemBase appear as their reference's JSON rather than as a full dump.
    if (auto* item = HostCast<ItemBase>(p)) return ReferenceJson(item->Reference().get());
    return DescribeObject(p);
}

}  // namespace

// ------------------------------------------------------------ DDVarType

HRESULT DDVarType::get_Kind(std::int32_t* result) {
    // An unset field reads as 0, the same as an explicit 0; only Written and Dump tell the two
    // apart.
    return Get("IDDVarType.Kind get", result, [&] { return kind.value_or(0); });
}
HRESULT DDVarType::put_Kind(std::int32_t* value) {
    // Kind, Size and ArithmeticOption are passed by pointer and read through Deref.
    return Member("IDDVarType.Kind put", [&] { kind = Deref(value); }, value);
}
HRESULT DDVarType::get_Size(std::int16_t* result) {
    return Get("IDDVarType.Size get", result, [&] { return size.value_or(std::int16_t{0}); });
}
HRESULT DDVarType::put_Size(std::int16_t* value) {
    return Member("IDDVarType.Size put", [&] { size = Deref(value); }, value);
}
HRESULT DDVarType::get_ArithmeticOption(std::int16_t* result) {
    return Get("IDDVarType.ArithmeticOption get", result, [&] { return arithmeticOption.value_or(std::int16_t{0}); });
}
HRESULT DDVarType::put_ArithmeticOption(std::int16_t* value) {
    return Member("IDDVarType.ArithmeticOption put", [&] { arithmeticOption = Deref(value); }, value);
}

HRESULT DDVarType::get_MinValue(std::int32_t* index, VARIANT* result) {
    return Get(
        "IDDVarType.MinValue get", result,
        [&] {
            // Minimum values are keyed by index. An index with no entry returns an empty Variant
            // rather than failing.
            const Variant* v = minValue.Find(Deref(index));
            return v ? CopyOut(*v) : Variant().detach();
        },
        index);
}
HRESULT DDVarType::put_MinValue(std::int32_t* index, VARIANT* value) {
    // Each index keeps its own stored value, put through Keyed::Put.
    return Member(
        "IDDVarType.MinValue put", [&] { minValue.Put(Deref(index), StoreVariant(value)); }, index, value);
}
HRESULT DDVarType::get_MaxValue(std::int32_t* index, VARIANT* result) {
    return Get(
        "IDDVarType.MaxValue get", result,
        [&] {
            // Same lookup as MinValue, in the separate maxValue table.
            const Variant* v = maxValue.Find(Deref(index));
            return v ? CopyOut(*v) : Variant().detach();
        },
        index);
}
HRESULT DDVarType::put_MaxValue(std::int32_t* index, VARIANT* value) {
    return Member(
        "IDDVarType.MaxValue put", [&] { maxValue.Put(Deref(index), StoreVariant(value)); }, index, value);
}

HRESULT DDVarType::get_ScalingFactor(VARIANT* result) {
    // An unset scaling factor returns an empty Variant.
    return Get("IDDVarType.ScalingFactor get", result,
               [&] { return scalingFactor ? CopyOut(*scalingFactor) : Variant().detach(); });
}
HRESULT DDVarType::put_ScalingFactor(VARIANT* value) {
    return Member("IDDVarType.ScalingFactor put", [&] { scalingFactor = StoreVariant(value); }, value);
}

HRESULT DDVarType::get_DisplayFormat(BSTR* result) {
    return Get("IDDVarType.DisplayFormat get", result, [&] { return CopyOut(displayFormat); });
}
HRESULT DDVarType::put_DisplayFormat(BSTR* value) {
    // Format strings arrive by pointer and are kept through BStr::keep.
    return Member("IDDVarType.DisplayFormat put", [&] { displayFormat = BStr::keep(Deref(value)); }, value);
}
HRESULT DDVarType::get_EditFormat(BSTR* result) {
    return Get("IDDVarType.EditFormat get", result, [&] { return CopyOut(editFormat); });
}
HRESULT DDVarType::put_EditFormat(BSTR* value) {
    return Member("IDDVarType.EditFormat put", [&] { editFormat = BStr::keep(Deref(value)); }, value);
}

HRESULT DDVarType::get_MaxEnumValue(std::int32_t* result) {
    // An unset MaxEnumValue reads as 0, like the other numeric fields.
    return Get("IDDVarType.MaxEnumValue get", result, [&] { return maxEnumValue.value_or(0); });
}
HRESULT DDVarType::put_MaxEnumValue(std::int32_t* value) {
    return Member("IDDVarType.MaxEnumValue put", [&] { maxEnumValue = Deref(value); }, value);
}

HRESULT DDVarType::get_EnumEntry(std::int32_t value, IDispatch** result) {
    return Get(
        "IDDVarType.EnumEntry get", result,
        [&]() -> IDispatch* {
            // Entries are found by their value. A missing one returns null, and the explicit
            // IDispatch* return type matches the getter's result.
            const auto* e = enumEntries.Find(value);
            return e ? e->copy() : nullptr;
        },
        value);
}
HRESULT DDVarType::putref_EnumEntry(std::int32_t value, IDDEnumEntry** entry) {
    // The dereferenced entry is stored under the given value, null included.
    return Member(
        "IDDVarType.EnumEntry putref", [&] { enumEntries.Put(value, ComPtr<IDDEnumEntry>(Deref(entry))); }, value,
        entry);
}

HRESULT DDVarType::get_MaxBitValue(std::int32_t* result) {
    // An unset MaxBitValue reads as 0.
    return Get("IDDVarType.MaxBitValue get", result, [&] { return maxBitValue.value_or(0); });
}
HRESULT DDVarType::put_MaxBitValue(std::int32_t* value) {
    return Member("IDDVarType.MaxBitValue put", [&] { maxBitValue = Deref(value); }, value);
}

HRESULT DDVarType::get_BitEntry(std::int32_t value, IDispatch** result) {
    return Get(
        "IDDVarType.BitEntry get", result,
        [&]() -> IDispatch* {
            // Same lookup as EnumEntry, in bitEntries.
            const auto* e = bitEntries.Find(value);
            return e ? e->copy() : nullptr;
        },
        value);
}
HRESULT DDVarType::putref_BitEntry(std::int32_t value, IDDBitEntry** entry) {
    return Member(
        "IDDVarType.BitEntry putref", [&] { bitEntries.Put(value, ComPtr<IDDBitEntry>(Deref(entry))); }, value,
        entry);
}

HRESULT DDVarType::get_IndexedArray(IDDArray** result) {
    // Returns null both when never put and when null was put.
    return Get("IDDVarType.IndexedArray get", result, [&] { return CopyObject(indexedArray); });
}
HRESULT DDVarType::putref_IndexedArray(IDDArray* value) {
    return Member("IDDVarType.IndexedArray putref", [&] { indexedArray = ComPtr<IDDArray>(value); }, value);
}
HRESULT DDVarType::get_ValidIndexes(IDDIndexList** result) {
    return Get("IDDVarType.ValidIndexes get", result, [&] { return CopyObject(validIndexes); });
}
HRESULT DDVarType::putref_ValidIndexes(IDDIndexList* value) {
    // The index list is stored as given, null included.
    return Member("IDDVarType.ValidIndexes putref", [&] { validIndexes = ComPtr<IDDIndexList>(value); }, value);
}

bool DDVarType::Written() const noexcept {
    // Any field that has been set, even to 0 or null, counts as written. For example, put_Kind(0)
    // makes this true, and Dump then emits "Kind": 0.
    return kind || size || arithmeticOption || !minValue.entries.empty() || !maxValue.entries.empty() ||
           scalingFactor || displayFormat || editFormat || maxEnumValue || !enumEntries.entries.empty() ||
           maxBitValue || !bitEntries.entries.empty() || indexedArray || validIndexes;
}

nlohmann::ordered_json DDVarType::Dump() const {
    // Keys follow this insertion order, which puts ArithmeticOption after the two formats.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    auto ranges = [](const Keyed<Variant>& k) {
        nlohmann::ordered_json r = nlohmann::ordered_json::object();
        // Ranges become an object keyed by the decimal index, e.g. MinValue {"1": 0, "2": 10}.
        for (const auto& [index, v] : k.entries) r[std::to_string(index)] = VariantJson(*v);
        return r;
    };
    if (kind) j["Kind"] = *kind;
    if (size) j["Size"] = *size;
    if (scalingFactor) j["ScalingFactor"] = VariantJson(**scalingFactor);
    if (displayFormat) j["DisplayFormat"] = TextJson(*displayFormat);
    if (editFormat) j["EditFormat"] = TextJson(*editFormat);
    if (arithmeticOption) j["ArithmeticOption"] = *arithmeticOption;
    if (!minValue.entries.empty()) j["MinValue"] = ranges(minValue);
    if (!maxValue.entries.empty()) j["MaxValue"] = ranges(maxValue);
    if (maxEnumValue) j["MaxEnumValue"] = *maxEnumValue;
    if (!enumEntries.entries.empty()) {
        auto& list = j["EnumEntry"] = nlohmann::ordered_json::array();
        // Each entry is listed by its own dump. The value it is keyed by in enumEntries is not
        // written, so an entry whose Value was never put shows as {}.
        for (const auto& [value, e] : enumEntries.entries) list.push_back(ObjectJson<DDEnumEntry>(e));
    }
    if (maxBitValue) j["MaxBitValue"] = *maxBitValue;
    if (!bitEntries.entries.empty()) {
        auto& list = j["BitEntry"] = nlohmann::ordered_json::array();
        // Bit entries dump the same way, in bitEntries order.
        for (const auto& [value, e] : bitEntries.entries) list.push_back(ObjectJson<DDBitEntry>(e));
    }
    // The indexed array is shown as an item reference, not as a nested dump.
    if (indexedArray) j["IndexedArray"] = ItemJson(indexedArray->get());
    // A null index list put explicitly dumps as null.
    if (validIndexes) j["ValidIndexes"] = ObjectJson<DDIndexList>(*validIndexes);
    return j;
}

// ------------------------------------------------------------ DDEnumEntry

HRESULT DDEnumEntry::get_Value(std::int32_t* result) {
    // An unset Value reads as 0; Dump leaves the key out.
    return Get("IDDEnumEntry.Value get", result, [&] { return value.value_or(0); });
}
HRESULT DDEnumEntry::put_Value(std::int32_t v) {
    return Member("IDDEnumEntry.Value put", [&] { value = v; }, v);
}
HRESULT DDEnumEntry::get_Description(BSTR* result) {
    return Get("IDDEnumEntry.Description get", result, [&] { return CopyOut(description); });
}
HRESULT DDEnumEntry::put_Description(BSTR v) {
    return Member("IDDEnumEntry.Description put", [&] { description = BStr::keep(v); }, v);
}
HRESULT DDEnumEntry::get_Help(BSTR* result) {
    return Get("IDDEnumEntry.Help get", result, [&] { return CopyOut(help); });
}
HRESULT DDEnumEntry::put_Help(BSTR v) {
    return Member("IDDEnumEntry.Help put", [&] { help = BStr::keep(v); }, v);
}

nlohmann::ordered_json DDEnumEntry::Dump() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // Only fields that were put get a key.
    if (value) j["Value"] = *value;
    if (description) j["Description"] = TextJson(*description);
    if (help) j["Help"] = TextJson(*help);
    return j;
}

// ------------------------------------------------------------ DDBitEntry

HRESULT DDBitEntry::get_Value(std::int32_t* result) {
    // An unset Value reads as 0, as for enum entries.
    return Get("IDDBitEntry.Value get", result, [&] { return value.value_or(0); });
}
HRESULT DDBitEntry::put_Value(std::int32_t v) {
    return Member("IDDBitEntry.Value put", [&] { value = v; }, v);
}
HRESULT DDBitEntry::get_Description(BSTR* result) {
    return Get("IDDBitEntry.Description get", result, [&] { return CopyOut(description); });
}
HRESULT DDBitEntry::put_Description(BSTR v) {
    return Member("IDDBitEntry.Description put", [&] { description = BStr::keep(v); }, v);
}
HRESULT DDBitEntry::get_Help(BSTR* result) {
    return Get("IDDBitEntry.Help get", result, [&] { return CopyOut(help); });
}
HRESULT DDBitEntry::put_Help(BSTR v) {
    return Member("IDDBitEntry.Help put", [&] { help = BStr::keep(v); }, v);
}
HRESULT DDBitEntry::get_Class(IDDClassSet** result) {
    // Returns null both when never put and when null was put.
    return Get("IDDBitEntry.Class get", result, [&] { return CopyObject(classSet); });
}
HRESULT DDBitEntry::putref_Class(IDDClassSet* v) {
    return Member("IDDBitEntry.Class putref", [&] { classSet = ComPtr<IDDClassSet>(v); }, v);
}
HRESULT DDBitEntry::get_StatusClass(IDDStatusClass** result) {
    return Get("IDDBitEntry.StatusClass get", result, [&] { return CopyObject(statusClass); });
}
HRESULT DDBitEntry::putref_StatusClass(IDDStatusClass* v) {
    return Member("IDDBitEntry.StatusClass putref", [&] { statusClass = ComPtr<IDDStatusClass>(v); }, v);
}
HRESULT DDBitEntry::get_Action(IDDReference** result) {
    return Get("IDDBitEntry.Action get", result, [&] { return CopyObject(action); });
}
HRESULT DDBitEntry::putref_Action(IDDReference* v) {
    return Member("IDDBitEntry.Action putref", [&] { action = ComPtr<IDDReference>(v); }, v);
}

nlohmann::ordered_json DDBitEntry::Dump() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (value) j["Value"] = *value;
    if (description) j["Description"] = TextJson(*description);
    if (help) j["Help"] = TextJson(*help);
    if (classSet) {
        // Three cases: a class set put as null dumps as null, a host set as its true flag indexes,
        // and any other set as its description.
        if (!*classSet)
            j["Class"] = nullptr;
        else if (auto* set = HostCast<DDClassSet>(*classSet))
            j["Class"] = set->flags.TrueIndexes();
        else
            j["Class"] = DescribeObject(classSet->get());
    }
    // The status class nests its own flags and output classes through its Dump.
    if (statusClass) j["StatusClass"] = ObjectJson<DDStatusClass>(*statusClass);
    // Action dumps through ReferenceJson, so a null action put shows as null.
    if (action) j["Action"] = ReferenceJson(action->get());
    return j;
}

// ------------------------------------------------------------ DDStatusClass

HRESULT DDStatusClass::get_OutputClasses(IDDOutputClassList** result) {
    // Returns null both when never put and when null was put.
    return Get("IDDStatusClass.OutputClasses get", result, [&] { return CopyObject(outputClasses); });
}
HRESULT DDStatusClass::putref_OutputClasses(IDDOutputClassList* v) {
    return Member("IDDStatusClass.OutputClasses putref", [&] { outputClasses = ComPtr<IDDOutputClassList>(v); }, v);
}
HRESULT DDStatusClass::get_Flag(std::int32_t* index, VARIANT_BOOL* result) {
    // Status class flags use the same ReadFlag and WriteFlag helpers as DDClassSet.
    return Get("IDDStatusClass.Flag get", result, [&] { return ReadFlag(flags, index); }, index);
}
HRESULT DDStatusClass::put_Flag(std::int32_t* index, VARIANT_BOOL v) {
    return Member("IDDStatusClass.Flag put", [&] { WriteFlag(flags, index, v); }, index, Flag{v});
}

nlohmann::ordered_json DDStatusClass::Dump() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // The flag list appears only once some flag was written.
    if (flags.Written()) j["Flag"] = flags.TrueIndexes();
    if (outputClasses) j["OutputClasses"] = ObjectJson<DDOutputClassList>(*outputClasses);
    return j;
}

// ------------------------------------------------------------ output classes

HRESULT DDOutputClassList::Add(IDDOutputClass** outputClass) {
    return Member(
        "IDDOutputClassList.Add", [&] { entries.emplace_back(comrt::Need(Deref(outputClass))); }, outputClass);
}
HRESULT DDOutputClassList::get_Count(std::int32_t* result) {
    return Get("IDDOutputClassList.Count get", result, [&] { return static_cast<std::int32_t>(entries.size()); });
}
HRESULT DDOutputClassList::get_Item(std::int32_t index, IDDOutputClass** result) {
    return Get(
        "IDDOutputClassList.Item get", result,
        [&] {
            // Items are numbered from 1. With 2 entries, index 2 returns entries[1], while 0 or 3
            // fails with E_INVALIDARG.
            if (index < 1 || static_cast<std::size_t>(index) > entries.size()) comrt::Throw(E_INVALIDARG);
            return entries[static_cast<std::size_t>(index) - 1].copy();
        },
        index);
}

nlohmann::ordered_json DDOutputClassList::Dump() const {
    auto list = nlohmann::ordered_json::array();
    // Host output classes dump themselves, any other class as its description, and a null entry as
    // null.
    for (const auto& e : entries) list.push_back(ObjectJson<DDOutputClass>(e));
    return list;
}

HRESULT DDOutputClass::get_Kind(std::int32_t* result) {
    // An unset Kind reads as 0.
    return Get("IDDOutputClass.Kind get", result, [&] { return kind.value_or(0); });
}
HRESULT DDOutputClass::put_Kind(std::int32_t v) {
    return Member("IDDOutputClass.Kind put", [&] { kind = v; }, v);
}
HRESULT DDOutputClass::get_Flag(std::int32_t* index, VARIANT_BOOL* result) {
    return Get("IDDOutputClass.Flag get", result, [&] { return ReadFlag(flags, index); }, index);
}
HRESULT DDOutputClass::put_Flag(std::int32_t* index, VARIANT_BOOL v) {
    return Member("IDDOutputClass.Flag put", [&] { WriteFlag(flags, index, v); }, index, Flag{v});
}

nlohmann::ordered_json DDOutputClass::Dump() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (kind) j["Kind"] = *kind;
    // The flag list appears only once some flag was written.
    if (flags.Written()) j["Flag"] = flags.TrueIndexes();
    return j;
}

// ------------------------------------------------------------ DDIndexList

HRESULT DDIndexList::Add(VARIANT* index) {
    // Each index is stored as given through StoreVariant, and duplicates are kept.
    return Member("IDDIndexList.Add", [&] { entries.push_back(StoreVariant(index)); }, index);
}
HRESULT DDIndexList::get_Count(std::int32_t* result) {
    return Get("IDDIndexList.Count get", result, [&] { return static_cast<std::int32_t>(entries.size()); });
}
HRESULT DDIndexList::get_Item(std::int32_t index, VARIANT* result) {
    return Get(
        "IDDIndexList.Item get", result,
        [&] {
            if (index < 1 || static_cast<std::size_t>(index) > entries.size()) comrt::Throw(E_INVALIDARG);
            // Uses the same 1-based numbering as the other lists, returning a copy of the stored
            // Variant.
            return CopyOut(entries[static_cast<std::size_t>(index) - 1]);
        },
        index);
}

nlohmann::ordered_json DDIndexList::Dump() const {
    auto list = nlohmann::ordered_json::array();
    // Indexes dump in the order they were added.
    for (const auto& v : entries) list.push_back(VariantJson(*v));
    return list;
}

}  // namespace refhost
