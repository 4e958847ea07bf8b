// Unit, refresh and write-as-one relations and edit displays with their
// lists: positions, objects handed back, null arguments, the fresh state of a
// compute and the dump.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;

class RelationTest : public HostTest {
protected:
    // The base set-up runs first. InitAll must then return S_OK, and an ASSERT failing here stops
    // the test before any relation is touched.
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }
    // Each accessor dereferences what Find returns for a fixed name. The tests therefore rely on
    // the fixture's host holding objects named unit_a, refresh_a, wao_a and edit_a of these
    // classes.
    DDUnitRelation& Unit() const { return *host->Find<DDUnitRelation>("unit_a"); }
    DDRefreshRelation& Refresh() const { return *host->Find<DDRefreshRelation>("refresh_a"); }
    DDWriteAsOneRelation& WriteAsOne() const { return *host->Find<DDWriteAsOneRelation>("wao_a"); }
    DDEditDisplay& Display() const { return *host->Find<DDEditDisplay>("edit_a"); }
};

// Every reference the tests put is built here as a reference of variable kind to the named item.
ComPtr<IDDReference> Var(const char16_t* name) { return MakeReference(name, ItemKind_Variable); }

// A positional list of items that each hold one reference, driven through its face.
template <class List, class Item>
struct PositionalList {
    // Creates the item through its class, holds it by its face and puts a reference to the named
    // variable. A failed put is reported, but the item is still returned so the case can go on.
    static ComPtr<typename Item::Face> NewItem(const char16_t* name) {
        auto item = ComPtr<typename Item::Face>(Item::Class::CreateObject());
        EXPECT_EQ(item->putref_Reference(Var(name).get()), S_OK);
        return item;
    }
    // Reads each item's reference back through its host class and keeps the target's name, or "?"
    // where no name is read. This lets a list's order be compared as plain strings.
    static std::vector<std::u16string> Names(const typename List::Class& list) {
        std::vector<std::u16string> names;
        for (const auto& i : list.Items())
            names.push_back(ReadTarget(HostCast<typename Item::Class>(i)->Reference().get()).name.value_or(u"?"));
        return names;
    }
};
// Trait pairs of face and class, so PositionalList and CheckPositions run unchanged over the
// write-as-one and edit-display lists.
struct WaoItem {
    using Face = IDDWriteAsOneItem;
    using Class = DDWriteAsOneItem;
};
struct WaoList {
    using Class = DDWriteAsOneItemList;
};
struct DisplayItem {
    using Face = IDDEditDisplayItem;
    using Class = DDEditDisplayItem;
};
struct DisplayList {
    using Class = DDEditDisplayItemList;
};

// Runs the table of Add calls against a list pre-filled with a, b, c. Positions count from 1.
// Before 1 puts x ahead of a, Before 3 puts it ahead of c, and After 1 puts it just behind a.
// Before 4 on three items is refused, and so is giving both positions. After 1 on an empty list is
// refused, yet Before 1 on an empty list is taken. A refused Add leaves the order as it was.
template <class List, class Item>
void CheckPositions() {
    using P = PositionalList<List, Item>;
    struct Case {
        int initial;  // items a, b, c before the call
        // Zero means the position is not given; with both zero, Add appends at the end.
        std::int32_t before, after;
        HRESULT hr;
        std::vector<std::u16string> order;  // x is the added item
    };
    const Case cases[] = {
        {3, 0, 0, S_OK, {u"a", u"b", u"c", u"x"}},   {3, 1, 0, S_OK, {u"x", u"a", u"b", u"c"}},
        {3, 3, 0, S_OK, {u"a", u"b", u"x", u"c"}},   {3, 0, 1, S_OK, {u"a", u"x", u"b", u"c"}},
        {0, 1, 0, S_OK, {u"x"}},                     {0, 0, 0, S_OK, {u"x"}},
        {3, 4, 0, E_INVALIDARG, {u"a", u"b", u"c"}}, {3, 1, 1, E_INVALIDARG, {u"a", u"b", u"c"}},
        {0, 0, 1, E_INVALIDARG, {}},
    };
    const char16_t* names[] = {u"a", u"b", u"c"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " items, Before " + std::to_string(c.before) + ", After " +
                     std::to_string(c.after));
        auto list = List::Class::CreateObject();
        std::int32_t zero = 0;
        // Items are filled in by appending, with both positions zero.
        for (int i = 0; i < c.initial; ++i) ASSERT_EQ(list->Add(P::NewItem(names[i]).addressof(), &zero, &zero), S_OK);
        auto added = P::NewItem(u"x");
        // These are copies because Add takes the positions through pointers.
        std::int32_t before = c.before, after = c.after;
        EXPECT_EQ(list->Add(added.addressof(), &before, &after), c.hr);
        EXPECT_EQ(P::Names(*list), c.order);
    }
    // A pointer to a null item and a null pointer-to-pointer both give E_POINTER, and neither
    // leaves anything in the list.
    auto list = List::Class::CreateObject();
    typename Item::Face* none = nullptr;
    std::int32_t zero = 0;
    EXPECT_EQ(list->Add(&none, &zero, &zero), E_POINTER);
    EXPECT_EQ(list->Add(nullptr, &zero, &zero), E_POINTER);
    EXPECT_TRUE(list->Items().empty());
}

// The same table runs over both item lists, and the trace names which list a failure came from.
TEST_F(RelationTest, ItemListsTakeBeforeOrAfter) {
    {
        SCOPED_TRACE("write-as-one items");
        CheckPositions<WaoList, WaoItem>();
    }
    {
        SCOPED_TRACE("edit-display items");
        CheckPositions<DisplayList, DisplayItem>();
    }
}

// Add takes the address of a reference, and get_Item counts from 1. A count of 2 shows that both
// null adds were dropped. Comparing the ComPtrs checks that the very objects added come back,
// while index 0 and an index past the count give E_INVALIDARG.
TEST_F(RelationTest, RelationItemListAppendsVariableReferences) {
    auto list = ComPtr<IDDRelationItemList>(DDRelationItemList::CreateObject());
    auto first = Var(u"upperRange_value");
    auto second = Var(u"lowerRange_value");
    ASSERT_EQ(list->Add(first.addressof()), S_OK);
    ASSERT_EQ(list->Add(second.addressof()), S_OK);
    IDDReference* none = nullptr;
    EXPECT_EQ(list->Add(&none), E_POINTER);
    EXPECT_EQ(list->Add(nullptr), E_POINTER);
    std::int32_t count = 0;
    ASSERT_EQ(list->get_Count(&count), S_OK);
    EXPECT_EQ(count, 2);
    ComPtr<IDDReference> got;
    ASSERT_EQ(list->get_Item(1, got.put()), S_OK);
    EXPECT_EQ(got, first);
    ASSERT_EQ(list->get_Item(2, got.put()), S_OK);
    EXPECT_EQ(got, second);
    EXPECT_EQ(list->get_Item(3, got.put()), E_INVALIDARG);
    EXPECT_EQ(list->get_Item(0, got.put()), E_INVALIDARG);
}

// A list getter and putter of one face, and whether the putter takes the list by reference.
template <class Face, class ListFace>
struct ListSlot {
    const char* title;
    // The getter is a member-function pointer into the face.
    HRESULT (Face::*get)(ListFace**);
    // The putter is a plain function, so a lambda can adapt putters that take the list itself and
    // the refresh relation's putters that take the list's address.
    HRESULT (*put)(Face*, ListFace*);
};

// For each slot, the getter must first return a non-null list. After a new list is put, the getter
// returns that same object. Putting null gives E_POINTER and keeps the list that was put before.
template <class Face, class ListFace, class ListClass>
void CheckListSlots(Face* face, std::initializer_list<ListSlot<Face, ListFace>> slots) {
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.title);
        ComPtr<ListFace> initial;
        ASSERT_EQ((face->*slot.get)(initial.put()), S_OK);
        EXPECT_TRUE(initial) << "an item starts with an empty list of its own";
        auto list = ComPtr<ListFace>(ListClass::CreateObject());
        ASSERT_EQ(slot.put(face, list.get()), S_OK);
        ComPtr<ListFace> got;
        ASSERT_EQ((face->*slot.get)(got.put()), S_OK);
        EXPECT_EQ(got, list);
        EXPECT_EQ(slot.put(face, nullptr), E_POINTER);
        ASSERT_EQ((face->*slot.get)(got.put()), S_OK);
        EXPECT_EQ(got, list) << "a null list changes nothing";
    }
}

TEST_F(RelationTest, ListsPutAreTheListsGotBack) {
    ComPtr<IDDUnitRelation> unit(&Unit());
    CheckListSlots<IDDUnitRelation, IDDRelationItemList, DDRelationItemList>(
        unit.get(), {{"DependentItems", &IDDUnitRelation::get_DependentItems,
                      [](IDDUnitRelation* r, IDDRelationItemList* l) { return r->putref_DependentItems(l); }}});
    ComPtr<IDDRefreshRelation> refresh(&Refresh());
    // The refresh relation's putters take the list's address. Inside CheckListSlots, a null list
    // reaches them as the address of a null pointer, and that too gives E_POINTER.
    CheckListSlots<IDDRefreshRelation, IDDRelationItemList, DDRelationItemList>(
        refresh.get(), {{"RefreshedItems", &IDDRefreshRelation::get_RefreshedItems,
                         [](IDDRefreshRelation* r, IDDRelationItemList* l) { return r->putref_RefreshedItems(&l); }},
                        {"TriggerItems", &IDDRefreshRelation::get_TriggerItems,
                         [](IDDRefreshRelation* r, IDDRelationItemList* l) { return r->putref_TriggerItems(&l); }}});
    // A null address, not just a null list behind it, is refused as well.
    EXPECT_EQ(refresh->putref_RefreshedItems(nullptr), E_POINTER);
    ComPtr<IDDWriteAsOneRelation> wao(&WriteAsOne());
    CheckListSlots<IDDWriteAsOneRelation, IDDWriteAsOneItemList, DDWriteAsOneItemList>(
        wao.get(), {{"Items", &IDDWriteAsOneRelation::get_Items,
                     [](IDDWriteAsOneRelation* r, IDDWriteAsOneItemList* l) { return r->putref_Items(l); }}});
    ComPtr<IDDEditDisplay> display(&Display());
    CheckListSlots<IDDEditDisplay, IDDEditDisplayItemList, DDEditDisplayItemList>(
        display.get(), {{"DisplayItems", &IDDEditDisplay::get_DisplayItems,
                         [](IDDEditDisplay* d, IDDEditDisplayItemList* l) { return d->putref_DisplayItems(l); }},
                        {"EditItems", &IDDEditDisplay::get_EditItems,
                         [](IDDEditDisplay* d, IDDEditDisplayItemList* l) { return d->putref_EditItems(l); }}});
    // The two lists of one item stay apart.
    EXPECT_NE(Display().DisplayList(), Display().EditList());
    EXPECT_NE(Refresh().Refreshed(), Refresh().Triggers());
}

// The unit variable starts out null. Once put, it comes back as the same object, and putting null
// is refused without clearing it.
TEST_F(RelationTest, UnitVariableIsKeptUntilPutAgain) {
    ComPtr<IDDUnitRelation> unit(&Unit());
    ComPtr<IDDReference> got;
    ASSERT_EQ(unit->get_UnitVariable(got.put()), S_OK);
    EXPECT_FALSE(got);
    auto units = Var(u"volumeFlowUnits");
    ASSERT_EQ(unit->putref_UnitVariable(units.addressof()), S_OK);
    ASSERT_EQ(unit->get_UnitVariable(got.put()), S_OK);
    EXPECT_EQ(got, units);
    EXPECT_EQ(unit->putref_UnitVariable(nullptr), E_POINTER);
    ASSERT_EQ(unit->get_UnitVariable(got.put()), S_OK);
    EXPECT_EQ(got, units);
}

// An edit-display item takes a null reference with S_OK, unlike the unit variable. The put is
// still recorded while the getter hands back null. Describe shows only the class name without a
// reference, and the class name with the target's name when one is held.
TEST_F(RelationTest, ItemsMayNameNothing) {
    auto display = ComPtr<IDDEditDisplayItem>(DDEditDisplayItem::CreateObject());
    EXPECT_FALSE(HostCast<DDEditDisplayItem>(display)->ReferencePut());
    ASSERT_EQ(display->putref_Reference(nullptr), S_OK);
    EXPECT_TRUE(HostCast<DDEditDisplayItem>(display)->ReferencePut());
    ComPtr<IDDReference> got;
    ASSERT_EQ(display->get_Reference(got.put()), S_OK);
    EXPECT_FALSE(got);
    EXPECT_EQ(HostCast<DDEditDisplayItem>(display)->Describe(), "<DDEditDisplayItem>");

    auto wao = ComPtr<IDDWriteAsOneItem>(DDWriteAsOneItem::CreateObject());
    auto upper = Var(u"upperRange_value");
    ASSERT_EQ(wao->putref_Reference(upper.get()), S_OK);
    ASSERT_EQ(wao->get_Reference(got.put()), S_OK);
    EXPECT_EQ(got, upper);
    EXPECT_EQ(HostCast<DDWriteAsOneItem>(wao)->Describe(), "<DDWriteAsOneItem upperRange_value>");
}

// Sets a unit variable, a dependent, a label and a display item, then computes each of the four
// objects, all of which must succeed. The checks show that a compute drops the unit variable,
// empties the lists and unsets the label. Afterwards each dump holds only two keys.
TEST_F(RelationTest, AComputeStartsFromEmptyListsAndNoUnitVariable) {
    ComPtr<IDDUnitRelation> unit(&Unit());
    auto units = Var(u"volumeFlowUnits");
    ASSERT_EQ(unit->putref_UnitVariable(units.addressof()), S_OK);
    auto dependent = Var(u"volFlowValue");
    ComPtr<IDDRelationItemList> dependents;
    ASSERT_EQ(unit->get_DependentItems(dependents.put()), S_OK);
    ASSERT_EQ(dependents->Add(dependent.addressof()), S_OK);
    ComPtr<IDDEditDisplay> display(&Display());
    ASSERT_EQ(display->put_Label(BStr(u"Range values").get()), S_OK);
    ComPtr<IDDEditDisplayItemList> items;
    ASSERT_EQ(display->get_DisplayItems(items.put()), S_OK);
    auto item = ComPtr<IDDEditDisplayItem>(DDEditDisplayItem::CreateObject());
    std::int32_t zero = 0;
    ASSERT_EQ(items->Add(item.addressof(), &zero, &zero), S_OK);

    for (const char* name : {"unit_a", "refresh_a", "wao_a", "edit_a"}) ASSERT_EQ(host->Compute(name), S_OK) << name;

    EXPECT_FALSE(Unit().UnitVariable());
    EXPECT_TRUE(Unit().Dependents()->Entries().empty());
    EXPECT_FALSE(Display().Label().has_value());
    EXPECT_TRUE(Display().DisplayList()->Items().empty());
    for (const char* name : {"unit_a", "refresh_a", "wao_a", "edit_a"}) {
        const Json dump = host->FindItem(name)->Dump();
        EXPECT_EQ(dump.size(), 2u) << name << ": " << dump.dump();  // name and kind only
    }
}

// The dependent is added after its list was put, and it still appears in the dump. The relation
// therefore dumps the list object it holds, not a snapshot taken when it was put. Variable
// references dump with Kind 0.
TEST_F(RelationTest, DumpShowsWhatWasPut) {
    ComPtr<IDDUnitRelation> unit(&Unit());
    auto dependents = ComPtr<IDDRelationItemList>(DDRelationItemList::CreateObject());
    ASSERT_EQ(unit->putref_DependentItems(dependents.get()), S_OK);
    EXPECT_EQ(Unit().Dump(), Json::parse(R"({"name": "unit_a", "kind": "UnitRelation", "DependentItems": []})"))
        << "a list put shows also when empty; a unit variable never put does not show";
    auto units = Var(u"volumeFlowUnits");
    ASSERT_EQ(unit->putref_UnitVariable(units.addressof()), S_OK);
    auto dependent = Var(u"volFlowValue");
    ASSERT_EQ(dependents->Add(dependent.addressof()), S_OK);
    EXPECT_EQ(Unit().Dump(), Json::parse(R"({"name": "unit_a", "kind": "UnitRelation",
        "UnitVariable": {"Name": "volumeFlowUnits", "Kind": 0},
        "DependentItems": [{"Name": "volFlowValue", "Kind": 0}]})"));

    ComPtr<IDDRefreshRelation> refresh(&Refresh());
    auto triggers = ComPtr<IDDRelationItemList>(DDRelationItemList::CreateObject());
    // Only TriggerItems shows, because RefreshedItems was never put.
    ASSERT_EQ(refresh->putref_TriggerItems(triggers.addressof()), S_OK);
    auto trigger = Var(u"pipeId");
    ASSERT_EQ(triggers->Add(trigger.addressof()), S_OK);
    EXPECT_EQ(Refresh().Dump(), Json::parse(R"({"name": "refresh_a", "kind": "RefreshRelation",
        "TriggerItems": [{"Name": "pipeId", "Kind": 0}]})"));

    ComPtr<IDDEditDisplay> display(&Display());
    // The label dumps exactly as it was put, with its '|' separators intact.
    ASSERT_EQ(display->put_Label(BStr(u"Range values|fr|Valeurs échelle").get()), S_OK);
    auto shown = ComPtr<IDDEditDisplayItemList>(DDEditDisplayItemList::CreateObject());
    ASSERT_EQ(display->putref_DisplayItems(shown.get()), S_OK);
    auto named = ComPtr<IDDEditDisplayItem>(DDEditDisplayItem::CreateObject());
    ASSERT_EQ(named->putref_Reference(Var(u"minimumSpanVol").get()), S_OK);
    auto nothing = ComPtr<IDDEditDisplayItem>(DDEditDisplayItem::CreateObject());
    ASSERT_EQ(nothing->putref_Reference(nullptr), S_OK);
    std::int32_t one = 1, zero = 0;
    // Both items are added with Before 1, so named goes ahead of nothing. The item with a null
    // reference dumps as null.
    ASSERT_EQ(shown->Add(nothing.addressof(), &one, &zero), S_OK);
    ASSERT_EQ(shown->Add(named.addressof(), &one, &zero), S_OK);
    EXPECT_EQ(Display().Dump(), Json::parse(R"({"name": "edit_a", "kind": "EditDisplay",
        "Label": "Range values|fr|Valeurs échelle",
        "DisplayItems": [{"Name": "minimumSpanVol", "Kind": 0}, null]})"));

    ComPtr<IDDWriteAsOneRelation> wao(&WriteAsOne());
    auto items = ComPtr<IDDWriteAsOneItemList>(DDWriteAsOneItemList::CreateObject());
    ASSERT_EQ(wao->putref_Items(items.get()), S_OK);
    auto item = ComPtr<IDDWriteAsOneItem>(DDWriteAsOneItem::CreateObject());
    ASSERT_EQ(item->putref_Reference(Var(u"upperRange_value").get()), S_OK);
    ASSERT_EQ(items->Add(item.addressof(), &zero, &zero), S_OK);
    EXPECT_EQ(WriteAsOne().Dump(), Json::parse(R"({"name": "wao_a", "kind": "WriteAsOneRelation",
        "Items": [{"Name": "upperRange_value", "Kind": 0}]})"));
}

// StartTrace comes before the loop so that every creation is recorded. Each class created by its
// CLSID must turn out to be a HostObject with the matching class name. The last trace entry must
// read "new" followed by that name.
TEST_F(RelationTest, ListClassesAreCreatableAndTraced) {
    const std::pair<CLSID, const char*> classes[] = {
        {CLSID_DDRelationItemList, "DDRelationItemList"},
        {CLSID_DDWriteAsOneItemList, "DDWriteAsOneItemList"},
        {CLSID_DDWriteAsOneItem, "DDWriteAsOneItem"},
        {CLSID_DDEditDisplayItemList, "DDEditDisplayItemList"},
        {CLSID_DDEditDisplayItem, "DDEditDisplayItem"},
    };
    StartTrace();
    for (const auto& [clsid, name] : classes) {
        auto object = comrt::CreateInstance<IDispatch>(clsid);
        auto* own = HostCast<HostObject>(object);
        ASSERT_NE(own, nullptr) << name;
        EXPECT_STREQ(own->ClassName(), name);
        EXPECT_EQ(Trace::Entries().back().member, std::string("new ") + name);
    }
}

}  // namespace
}  // namespace refhost::testing
