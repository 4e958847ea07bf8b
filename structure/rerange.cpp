// Re-ranging: the two range values written as one, and the edit display that
// shows the minimum span and sensor limits of the primary variable's device
// variable beside them.
#include "hosttypes/ids.h"
#include "server/host_calls.h"
#include "structure/paths.h"
#include "structure/recipe.h"
#include "structure/relations.h"

namespace ddk {

namespace {

using comrt::BStr;
using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using hosttypes::IDDEditDisplayItem;
using hosttypes::IDDEditDisplayItemList;
using hosttypes::IDDWriteAsOneItem;
using hosttypes::IDDWriteAsOneItemList;
using hosttypes::ItemKind_Variable;
using hosttypes::ItemKind_WriteAsOneRelation;

// The upper range value is added before the lower one. Both are added with before and after left
// at zero, whereas the display items pass before as 1.
constexpr Text RangeValues[] = {u"upperRange_value", u"lowerRange_value"};

// Passed whole to put_Label through comrt::TextArg each time the edit display is built.
constexpr Text RerangeLabel = u"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni";

// Each site pairs a member path under primary_variable's DEVICE_VARIABLE with two texts, reported
// when the evaluation finds nothing or finds something that is not a variable.
constexpr PathSite SpanSite{
    MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"MINIMUM_SPAN"),
    u"5F2B0301relations.dd: 407, 40: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 407, 40: reference must evaluate to variables"};
constexpr PathSite UpperLimitSite{
    MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 408, 40: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 408, 40: reference must evaluate to variables"};
constexpr PathSite LowerLimitSite{
    MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 409, 40: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 409, 40: reference must evaluate to variables"};

// Produced last-first: each goes to the front of the display list.
constexpr const PathSite* DisplaySitesLastFirst[] = {&LowerLimitSite, &UpperLimitSite, &SpanSite};

using DisplayListGetter = HRESULT (IDDEditDisplay::*)(IDDEditDisplayItemList**);

// A new edit-display item naming `reference` (which may be null), put at the
// front of the list the display holds at that moment.
void InsertFirst(IDDEditDisplay* display, DisplayListGetter list, const ComPtr<IDDReference>& reference) {
    // The item is created and given its reference before the list is fetched, so a null reference
    // still yields an item in the list.
    auto item = CreateInstance<IDDEditDisplayItem>(hosttypes::CLSID_DDEditDisplayItem);
    check(item->putref_Reference(reference.get()));
    ComPtr<IDDEditDisplayItemList> items;
    check((display->*list)(items.put()));
    // Before is 1 here, where the write-as-one list passes 0. This is what the placement at the
    // front of the list rests on.
    std::int32_t before = 1;
    std::int32_t after = 0;
    check(Need(items)->Add(item.addressof(), &before, &after));
}

}  // namespace

// Kernel and component model go unused because both range values are plain names, so nothing is
// evaluated.
ComPtr<IDDWriteAsOneRelation> WriteAsOneSpecifier_scaling_wao(ComPtr<IDDKernel> /*Kernel*/,
                                                              ComPtr<IDDComponentModel> /*ComponentModel*/,
                                                              IDDWriteAsOneRelation*& Obj) {
    Need(Obj);
    {
        auto list = CreateInstance<IDDWriteAsOneItemList>(hosttypes::CLSID_DDWriteAsOneItemList);
        // A fresh item list replaces any earlier one on each call, so repeated calls never
        // accumulate duplicate range values.
        check(Obj->putref_Items(list.get()));
    }
    for (Text name : RangeValues) {
        ComPtr<IDDReference> reference = NewReference(name, ItemKind_Variable);
        auto item = CreateInstance<IDDWriteAsOneItem>(hosttypes::CLSID_DDWriteAsOneItem);
        check(item->putref_Reference(reference.get()));
        ComPtr<IDDWriteAsOneItemList> items;
        check(Obj->get_Items(items.put()));
        std::int32_t before = 0;
        std::int32_t after = 0;
        // Each item is added to the list read back from Obj, not to the one created above.
        check(Need(items)->Add(item.addressof(), &before, &after));
    }
    return ComPtr<IDDWriteAsOneRelation>(Obj);
}

ComPtr<IDDEditDisplay> EditDisplayAttrs_rerangeEditDisplay(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDEditDisplay*& Obj) {
    Need(Obj);
    // The label is set before either list is touched, and a failing put stops the call before any
    // list is replaced.
    check(Obj->put_Label(comrt::TextArg(RerangeLabel).get()));
    {
        auto list = CreateInstance<IDDEditDisplayItemList>(hosttypes::CLSID_DDEditDisplayItemList);
        check(Obj->putref_DisplayItems(list.get()));
    }
    // Lower goes in first, then Upper, then Span, each at the front. If every insertion lands at
    // the front, the list ends up as Span, Upper limit, Lower limit, the order in which the sites
    // are declared.
    for (const PathSite* site : DisplaySitesLastFirst) {
        // A failed path still gets its item, naming nothing.
        PathResult found = EvaluatePath(Kernel, ComponentModel, *site);
        InsertFirst(Obj, &IDDEditDisplay::get_DisplayItems, found.reference);
    }
    {
        auto list = CreateInstance<IDDEditDisplayItemList>(hosttypes::CLSID_DDEditDisplayItemList);
        // The edit items get their own fresh list, separate from the display items, so the two
        // never mix.
        check(Obj->putref_EditItems(list.get()));
    }
    // The single edit item names the write-as-one relation above by its name, scaling_wao, with a
    // WriteAsOneRelation kind rather than a variable kind.
    InsertFirst(Obj, &IDDEditDisplay::get_EditItems, NewReference(u"scaling_wao", ItemKind_WriteAsOneRelation));
    return ComPtr<IDDEditDisplay>(Obj);
}

}  // namespace ddk
