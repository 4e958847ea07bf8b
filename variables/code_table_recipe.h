// The one shape of every code-table procedure: class Local, then the
// enumerated type with the table's Size, its highest value and its entries
// in stored order. A table is compiled-in data, checked against its
// catalogue row when it is compiled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "variables/recipe.h"

namespace ddk {

struct CodeTableDef {
    std::int16_t size;           // bytes of a code
    std::int32_t maxEnumValue;   // the highest value, not the number of entries
    std::span<const EnumEntryDef> entries;
};

inline ComPtr<IDDVariable> CodeTable(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj, const CodeTableDef& table) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Local});
    v.Enumerated(table.size, table.maxEnumValue, table.entries);
    return v.Result();
}

namespace code_table_check {
// Not constexpr: reaching one in a constant evaluation names the fault.
inline void EntryCountDiffersFromCatalogue() {}
inline void MaxEnumValueIsNotTheHighestValue() {}
inline void ValueTwiceOrOutsideSize() {}
inline void DescriptionEmptyOrBorrowed() {}
}  // namespace code_table_check

// True when `table` has `count` entries, its MaxEnumValue is its highest
// value, every value is unique and fits its Size, and every description is
// its own and not empty. Use in a static_assert.
consteval bool MatchesCatalogue(const CodeTableDef& table, std::size_t count) {
    using namespace code_table_check;
    if (table.entries.size() != count) EntryCountDiffersFromCatalogue();
    const std::int64_t limit = std::int64_t{1} << (8 * table.size);
    std::int32_t highest = table.entries.empty() ? 0 : table.entries.front().value;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const EnumEntryDef& e = table.entries[i];
        if (e.value < 0 || e.value >= limit) ValueTwiceOrOutsideSize();
        for (std::size_t j = 0; j < i; ++j)
            if (table.entries[j].value == e.value) ValueTwiceOrOutsideSize();
        if (e.description.empty() || !e.table.empty()) DescriptionEmptyOrBorrowed();
        if (e.value > highest) highest = e.value;
    }
    if (highest != table.maxEnumValue) MaxEnumValueIsNotTheHighestValue();
    return true;
}

}  // namespace ddk
