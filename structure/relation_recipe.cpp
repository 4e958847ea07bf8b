// The unit and refresh relation recipes.
#include "structure/relation_recipe.h"

#include "hosttypes/ids.h"
#include "server/host_calls.h"
#include "structure/recipe.h"

namespace ddk {

using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using hosttypes::IDDRelationItemList;
using hosttypes::ItemKind_Variable;

namespace {

using ListGetter = HRESULT (IDDRefreshRelation::*)(IDDRelationItemList**);
using ListPutter = HRESULT (IDDRefreshRelation::*)(IDDRelationItemList**);

// One list of a refresh relation: put new, then filled entry by entry through
// the list the relation holds at that moment.
void FillRefreshList(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                     IDDRefreshRelation* relation, ListPutter put, ListGetter get,
                     std::initializer_list<RelationEntry> entries) {
    {
        // The new list exists only inside this block. Once it has been put into the relation, the
        // local handle is dropped, and every later step reaches the list only through the
        // relation's getter.
        auto list = CreateInstance<IDDRelationItemList>(hosttypes::CLSID_DDRelationItemList);
        check((relation->*put)(list.addressof()));
    }
    // Entries are added in the order given, so the list keeps the caller's order, minus any
    // run-time entry whose evaluation failed. An empty set of entries leaves the freshly put list
    // empty.
    for (const RelationEntry& entry : entries) {
        ComPtr<IDDReference> reference;
        if (entry.site) {
            PathResult found = EvaluatePath(Kernel, ComponentModel, *entry.site);
            if (!found) continue;  // reported; the entry is left out
            // A run-time entry uses the reference that the evaluation itself produced. The unit
            // recipe below differs: it asks the found item for its reference instead.
            reference = std::move(found.reference);
        } else {
            reference = NewReference(entry.variable, ItemKind_Variable);
        }
        ComPtr<IDDRelationItemList> list;
        // The list is read back from the relation for each entry instead of reusing the one
        // created above, so each Add goes to whatever list the relation holds at that moment.
        check((relation->*get)(list.put()));
        check(Need(list)->Add(reference.addressof()));
    }
}

}  // namespace

// Obj is taken by reference but never reassigned here. It is filled in place, and the returned
// ComPtr wraps that same pointer.
ComPtr<IDDUnitRelation> UnitRelationRecipe(const ComPtr<IDDKernel>& Kernel,
                                           const ComPtr<IDDComponentModel>& ComponentModel, IDDUnitRelation*& Obj,
                                           RelationEntry unitVariable, std::initializer_list<Text> dependents) {
    Need(Obj);
    if (unitVariable.site) {
        // After a failed evaluation the relation keeps the unit variable it holds.
        if (PathResult found = EvaluatePath(Kernel, ComponentModel, *unitVariable.site)) {
            ComPtr<IDDReference> reference;
            // The reference is read from the found item, not taken from found.reference. A null
            // result stops the call in Need before anything is put.
            check(found.item->get_Reference(reference.put()));
            Need(reference);
            check(Obj->putref_UnitVariable(reference.addressof()));
        }
    } else {
        ComPtr<IDDReference> reference = NewReference(unitVariable.variable, ItemKind_Variable);
        check(Obj->putref_UnitVariable(reference.addressof()));
    }
    {
        // Replaced on every call, so that dependents never pile up.
        auto list = CreateInstance<IDDRelationItemList>(hosttypes::CLSID_DDRelationItemList);
        check(Obj->putref_DependentItems(list.get()));
    }
    // Dependents are plain names only. Each becomes a new variable reference, with no path
    // evaluation, added in the order given.
    for (Text dependent : dependents) {
        ComPtr<IDDReference> reference = NewReference(dependent, ItemKind_Variable);
        ComPtr<IDDRelationItemList> list;
        check(Obj->get_DependentItems(list.put()));
        check(Need(list)->Add(reference.addressof()));
    }
    return ComPtr<IDDUnitRelation>(Obj);
}

ComPtr<IDDRefreshRelation> RefreshRecipe(const ComPtr<IDDKernel>& Kernel,
                                         const ComPtr<IDDComponentModel>& ComponentModel, IDDRefreshRelation*& Obj,
                                         std::initializer_list<RelationEntry> refreshed,
                                         std::initializer_list<RelationEntry> triggers) {
    Need(Obj);
    // Refreshed items are built completely before trigger items. The two lists are separate, so an
    // entry that fails in one leaves the other untouched.
    FillRefreshList(Kernel, ComponentModel, Obj, &IDDRefreshRelation::putref_RefreshedItems,
                    &IDDRefreshRelation::get_RefreshedItems, refreshed);
    FillRefreshList(Kernel, ComponentModel, Obj, &IDDRefreshRelation::putref_TriggerItems,
                    &IDDRefreshRelation::get_TriggerItems, triggers);
    return ComPtr<IDDRefreshRelation>(Obj);
}

}  // namespace ddk
