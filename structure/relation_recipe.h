// The unit and refresh relation recipes: every UnitSpecifier_<item> and
// RefreshSpecifier_<item> procedure passes its relation's entries, in the
// description's order, to one helper here, which makes exactly the recipe's
// host calls.
//
//   ComPtr<IDDRefreshRelation> RefreshSpecifier_flangeTypeRefresh(ComPtr<IDDKernel> Kernel,
//                                                                 ComPtr<IDDComponentModel> ComponentModel,
//                                                                 IDDRefreshRelation*& Obj) {
//       return RefreshRecipe(Kernel, ComponentModel, Obj, {Live(FlangeUpper), Live(FlangeLower)},
//                            {Plain(u"flangeType")});
//   }
#pragma once

#include <initializer_list>

#include "server/catalogue.h"
#include "structure/paths.h"

namespace ddk {

// One variable named by a relation: a plain variable name, or a run-time
// reference path evaluated at every call with its site's own texts (the site
// must make the variable check).
struct RelationEntry {
    Text variable;          // plain entries
    const PathSite* site;   // run-time entries; null for a plain one
};
constexpr RelationEntry Plain(Text variable) { return {variable, nullptr}; }
constexpr RelationEntry Live(const PathSite& site) { return {{}, &site}; }

// The unit relation recipe. The unit variable: a plain one is a new
// DDReference (name, 0) put with IDDUnitRelation.UnitVariable; a run-time one
// is evaluated and, when it passes its checks, the final item's
// IDDItem.Reference, read anew, is put; after a failed evaluation nothing is
// put. Then a new DDRelationItemList put with IDDUnitRelation.DependentItems,
// and per dependent a new DDReference (name, 0) added to the list read back
// from Obj. Returns Obj.
ComPtr<IDDUnitRelation> UnitRelationRecipe(const ComPtr<IDDKernel>& Kernel,
                                           const ComPtr<IDDComponentModel>& ComponentModel, IDDUnitRelation*& Obj,
                                           RelationEntry unitVariable, std::initializer_list<Text> dependents);

// The refresh relation recipe. A new DDRelationItemList put with
// IDDRefreshRelation.RefreshedItems, then each refreshed entry added to the
// list read back from Obj; then the same for IDDRefreshRelation.TriggerItems.
// A plain entry is a new DDReference (name, 0); a run-time entry is the
// reference its evaluation read for the variable check, and adds nothing
// when a check fails. Returns Obj.
ComPtr<IDDRefreshRelation> RefreshRecipe(const ComPtr<IDDKernel>& Kernel,
                                         const ComPtr<IDDComponentModel>& ComponentModel, IDDRefreshRelation*& Obj,
                                         std::initializer_list<RelationEntry> refreshed,
                                         std::initializer_list<RelationEntry> triggers);

}  // namespace ddk
