// Run-time reference paths: a reference whose target follows live values,
// such as primary_variable.DEVICE_VARIABLE.DIGITAL_UNITS or
// deviceVariables[primary_variable_code].DIGITAL_UNITS. Every site that holds
// one evaluates it through the kernel at every call with one helper here,
// giving its own constant texts:
//
//   constexpr PathSite PvUnits{
//       MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_UNITS"),
//       u"5F2B0301relations.dd:  27, 38: reference evaluates to Nothing",
//       u"5F2B0301relations.dd:  27, 38: reference must evaluate to variables"};
//   PathResult unit = EvaluatePath(Kernel, ComponentModel, PvUnits);
//   if (unit) ... unit.reference / unit.item ...
#pragma once

#include <optional>

#include "server/catalogue.h"
#include "variables/recipe.h"

namespace ddk {

using hosttypes::IDDItem;
using hosttypes::IDDReference;

// The path of one site: a member path collection.M1.M2 (start kind 9, no
// index variable, two members) or an element path array[index] or
// array[index].M1 (start kind 8). Member names are never empty, so an empty
// name marks "no member".
struct ReferencePath {
    hosttypes::ItemKind startKind;  // ItemKind_Collection or ItemKind_Array
    Text start;                     // the start item's name
    Text indexVariable;             // element paths: the index variable's name
    Text first;                     // first member; empty for array[index]
    Text second;                    // second member (member paths only)
};

constexpr ReferencePath MemberPath(Text collection, Text first, Text second) {
    return {hosttypes::ItemKind_Collection, collection, {}, first, second};
}
constexpr ReferencePath ElementPath(Text array, Text indexVariable, Text member = {}) {
    return {hosttypes::ItemKind_Array, array, indexVariable, member, {}};
}

// One site: its path and its own texts. Without a variables text the site
// makes the Nothing check alone (collection members, array elements); with
// one it also makes the variable check (relations, edit display).
struct PathSite {
    ReferencePath path;
    Text nothingText;                     // "...: reference evaluates to Nothing"
    std::optional<Text> variablesText{};  // "...: reference must evaluate to variables"
};

// What a site gets. Both null after a failed evaluation (already reported).
// On success `item` is the final item and `reference` its IDDItem.Reference,
// read once: the one the variable check read, where the site has that check.
// A site that must read the reference anew (unit relations) reads it from
// `item`.
struct PathResult {
    ComPtr<IDDItem> item;
    ComPtr<IDDReference> reference;
    explicit operator bool() const { return static_cast<bool>(reference); }
};

// Evaluates the site's path with exactly the host calls, checks and reports
// of its form. Every Nothing check follows its look-up step whether or not
// the step ran, so a path whose first of two look-ups yields Nothing reports
// the Nothing text twice. A null object from a successful host call (start
// item, index variable, element, member) makes the path Nothing; nothing is
// dereferenced; a final item that gives no reference reports the Nothing
// text once. Each report reads IDDComponentModel.ErrorLog anew and calls
// IDDErrorLog.ReportError once with the whole text. A failing host call
// throws its result code (comrt::check), with no report.
PathResult EvaluatePath(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                        const PathSite& site);

}  // namespace ddk
