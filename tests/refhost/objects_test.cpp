// Host objects: lists keep order and take positions, keyed entries replace
// in place, objects hand back what they were given, faces and class
// registration.
#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "comrt/classtable.h"
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using ObjectTest = HostTest;

// Reads each entry's target name in list order. An entry whose target has no name shows as "?".
std::vector<std::string> Names(const DDReferenceList& list) {
    std::vector<std::string> names;
    for (const auto& r : list.Entries()) names.push_back(comrt::ToUtf8(ReadTarget(r.get()).name.value_or(u"?")));
    return names;
}

// What a reference answers for each target it was given, also after a
// second target replaced a first one of another length.
TEST_F(ObjectTest, ReferenceAnswersTheTargetLastSet) {
    // The cases swap between this long name and short ones in both orders. Each time, the name
    // read back must be the last one set, whole, whatever the length of the one before.
    const std::u16string longName = u"a_name_well_beyond_twenty_four_units";
    struct Case {
        const char* name;
        std::vector<const char16_t*> targets;  // set in turn; null is a null string
        const char16_t* got;                   // get_Name: null for a null string
        const char* described;
    };
    const Case cases[] = {
        {"short", {u"units_code"}, u"units_code", "<DDReference units_code 0>"},
        {"empty", {u""}, u"", "<DDReference  0>"},
        {"null", {nullptr}, nullptr, "<DDReference  0>"},
        {"long", {longName.c_str()}, longName.c_str(), "<DDReference a_name_well_beyond_twenty_four_units 0>"},
        {"long, then short", {longName.c_str(), u"pv"}, u"pv", "<DDReference pv 0>"},
        {"short, then long", {u"pv", longName.c_str()}, longName.c_str(),
         "<DDReference a_name_well_beyond_twenty_four_units 0>"},
        {"long, then null", {longName.c_str(), nullptr}, nullptr, "<DDReference  0>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reference = DDReference::CreateObject();
        std::int32_t kind = ItemKind_Variable;
        for (const char16_t* target : c.targets) {
            // A null target is passed as a null BStr, not an empty one, so null and empty are
            // tested apart.
            BStr name = target ? BStr(target) : BStr();
            ASSERT_EQ(reference->SetTarget(name.addressof(), &kind), S_OK);
        }
        BStr got;
        ASSERT_EQ(reference->get_Name(got.put()), S_OK);
        // get_Name keeps null and empty apart through is_null, while both read as an empty view.
        EXPECT_EQ(got.is_null(), c.got == nullptr);
        EXPECT_EQ(got.view(), std::u16string_view(c.got ? c.got : u""));
        Target storage;
        const TargetView view = ViewTarget(reference.get(), storage);
        // Once any target was set, ViewTarget always gives a name, empty for a null one.
        ASSERT_TRUE(view.name.has_value()) << "a null name reads as empty";
        EXPECT_EQ(*view.name, std::u16string_view(c.got ? c.got : u""));
        EXPECT_EQ(reference->Describe(), c.described);
    }
    // A reference never given a target answers a null name and kind -1. ViewTarget gives no name,
    // and Describe prints only the class.
    auto never = DDReference::CreateObject();
    BStr got;
    std::int32_t kind = 0;
    ASSERT_EQ(never->get_Name(got.put()), S_OK);
    ASSERT_EQ(never->get_Kind(&kind), S_OK);
    EXPECT_TRUE(got.is_null());
    EXPECT_EQ(kind, -1);
    Target storage;
    EXPECT_FALSE(ViewTarget(never.get(), storage).name.has_value());
    EXPECT_EQ(never->Describe(), "<DDReference>");
}

// Before and After are 1-based positions, with 0 meaning unused. Both 0 appends. Before=k puts x
// ahead of entry k; After=k puts it behind entry k. For three entries, Before=3 gives a,b,x,c.
// Both set, negative, or past the end gives E_INVALIDARG and leaves the list as it was. On an
// empty list Before=1 is accepted, but After=1 is not.
TEST_F(ObjectTest, ReferenceListAddTakesBeforeOrAfter) {
    struct Case {
        int initial;  // entries a, b, c... before the call
        std::int32_t before, after;
        HRESULT hr;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {3, 0, 0, S_OK, {"a", "b", "c", "x"}},  {3, 1, 0, S_OK, {"x", "a", "b", "c"}},
        {3, 3, 0, S_OK, {"a", "b", "x", "c"}},  {3, 0, 1, S_OK, {"a", "x", "b", "c"}},
        {3, 0, 3, S_OK, {"a", "b", "c", "x"}},  {0, 1, 0, S_OK, {"x"}},
        {0, 0, 0, S_OK, {"x"}},                 {3, 4, 0, E_INVALIDARG, {"a", "b", "c"}},
        {3, 0, 4, E_INVALIDARG, {"a", "b", "c"}}, {3, 1, 1, E_INVALIDARG, {"a", "b", "c"}},
        {3, -1, 0, E_INVALIDARG, {"a", "b", "c"}}, {3, 0, -1, E_INVALIDARG, {"a", "b", "c"}},
        {0, 0, 1, E_INVALIDARG, {}},            {0, 2, 0, E_INVALIDARG, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " entries, Before " + std::to_string(c.before) + ", After " +
                     std::to_string(c.after));
        auto list = DDReferenceList::CreateObject();
        // Entry i is named by adding i to 'a', so three entries are a, b, c.
        for (int i = 0; i < c.initial; ++i) list->Append(MakeReference(std::u16string(1, u'a' + i), 0));
        auto x = MakeReference(u"x", 0);
        std::int32_t before = c.before, after = c.after;
        EXPECT_EQ(list->Add(x.addressof(), &before, &after), c.hr);
        EXPECT_EQ(Names(*list), c.order);
    }
}

TEST_F(ObjectTest, ListsHandBackTheObjectsTheyWereGiven) {
    auto list = ComPtr<IDDReferenceList>(DDReferenceList::CreateObject());
    auto a = MakeReference(u"a", 0);
    std::int32_t zero = 0;
    ASSERT_EQ(list->Add(a.addressof(), &zero, &zero), S_OK);
    // A null entry is accepted and takes a slot, so positions after it do not shift.
    IDDReference* none = nullptr;  // a reference that evaluated to nothing keeps its slot
    ASSERT_EQ(list->Add(&none, &zero, &zero), S_OK);
    ComPtr<IDDReference> got;
    // get_Item is 1-based: 1 gives back the same object that was added, 2 gives the null slot. 0
    // and 3 are out of range.
    ASSERT_EQ(list->get_Item(1, got.put()), S_OK);
    EXPECT_EQ(got, a);
    ASSERT_EQ(list->get_Item(2, got.put()), S_OK);
    EXPECT_FALSE(got);
    EXPECT_EQ(list->get_Item(3, got.put()), E_INVALIDARG);
    EXPECT_EQ(list->get_Item(0, got.put()), E_INVALIDARG);

    // The enumerator yields the same objects in order.
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(list->get__NewEnum(unknown.put()), S_OK);
    auto enumerator = unknown.as<IEnumVARIANT>();
    VARIANT items[3];
    ULONG fetched = 0;
    // Asking for three of two entries fills two and answers S_FALSE.
    EXPECT_EQ(enumerator->Next(3, items, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 2u);
    Variant first = Variant::attach(items[0]), second = Variant::attach(items[1]);
    EXPECT_EQ(first->vt, VT_DISPATCH);
    EXPECT_EQ(static_cast<IDispatch*>(first->pdispVal), static_cast<IDispatch*>(a.get()));
    // The null slot comes through the enumerator as a null dispatch pointer.
    EXPECT_EQ(second->pdispVal, nullptr);
}

// Each putref stores the very object passed, and the matching get returns it by identity. A null
// VarType is refused with E_POINTER.
TEST_F(ObjectTest, VariableHandsBackTheSubObjectsItWasGiven) {
    auto variable = ComPtr<IDDVariable>(DDVariable::CreateObject());
    auto type = ComPtr<IDDVarType>(DDVarType::CreateObject());
    ASSERT_EQ(variable->putref_VarType(type.get()), S_OK);
    ComPtr<IDDVarType> gotType;
    ASSERT_EQ(variable->get_VarType(gotType.put()), S_OK);
    EXPECT_EQ(gotType, type);
    EXPECT_EQ(variable->putref_VarType(nullptr), E_POINTER);

    auto actions = ComPtr<IDDReferenceList>(DDReferenceList::CreateObject());
    ASSERT_EQ(variable->putref_EditActions(actions.get()), S_OK);
    ComPtr<IDDReferenceList> gotActions;
    ASSERT_EQ(variable->get_EditActions(gotActions.put()), S_OK);
    EXPECT_EQ(gotActions, actions);

    ComPtr<IDDClassSet> set1, set2;
    // Two get_Class calls hand back one class set object, not a fresh copy each time.
    ASSERT_EQ(variable->get_Class(set1.put()), S_OK);
    ASSERT_EQ(variable->get_Class(set2.put()), S_OK);
    EXPECT_EQ(set1, set2);
}

TEST_F(ObjectTest, ANewVariableStartsEmpty) {
    auto v = DDVariable::CreateObject();
    ComPtr<IDDClassSet> set;
    ASSERT_EQ(v->get_Class(set.put()), S_OK);
    for (std::int32_t i = 0; i < VariableClassCount; ++i) {
        // Starts at VARIANT_TRUE so a getter that wrote nothing would fail the check.
        VARIANT_BOOL flag = VARIANT_TRUE;
        ASSERT_EQ(set->get_Flag(&i, &flag), S_OK);
        EXPECT_EQ(flag, VARIANT_FALSE);
    }
    Variant value;
    ASSERT_EQ(v->get_Value(value.put()), S_OK);
    EXPECT_EQ(value.vt(), VT_EMPTY);
    BStr label;
    ASSERT_EQ(v->get_Label(label.put()), S_OK);
    EXPECT_TRUE(label.is_null());
    // The type object of a new variable has had nothing written to it.
    EXPECT_FALSE(HostCast<DDVarType>(v->VarType())->Written());
}

// A reset leaves a variable with a class set and type object as new; one
// that someone holds, something was written to, or that was put from
// outside is not the one the variable has afterwards.
TEST_F(ObjectTest, AResetGivesTypeObjectsAsNew) {
    // Each case prepares the variable, and may return a type pointer the test keeps holding
    // through the reset.
    struct Case {
        const char* name;
        std::function<ComPtr<IDDVarType>(DDVariable&)> before;  // gives what the test holds on to
        bool replaced;  // the variable's type after the reset is not the one before
    };
    const Case cases[] = {
        {"untouched", [](DDVariable&) { return ComPtr<IDDVarType>(); }, false},
        {"held elsewhere", [](DDVariable& v) { return v.VarType(); }, true},
        {"written",
         [](DDVariable& v) {
             std::int32_t kind = 2;
             EXPECT_EQ(v.VarType()->put_Kind(&kind), S_OK);
             return ComPtr<IDDVarType>();
         },
         true},
        {"put from outside",
         [](DDVariable& v) {
             EXPECT_EQ(v.putref_VarType(DDVarType::CreateObject().get()), S_OK);
             return ComPtr<IDDVarType>();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = DDVariable::CreateObject();
        const ComPtr<IDDVarType> held = c.before(*v);
        const IDDVarType* typeBefore = v->VarType().get();
        // Counts the type objects alive before the reset. Untouched: the type is kept, so the
        // count is unchanged. Held: the old one survives beside the new, giving one more. Written
        // or put: the old one goes and a new one comes, so the count is unchanged.
        const std::size_t typesBefore = LiveObjects("DDVarType");
        v->ResetAttributes();
        EXPECT_EQ(v->VarType().get() != typeBefore, c.replaced);
        EXPECT_FALSE(HostCast<DDVarType>(v->VarType())->Written());
        EXPECT_EQ(LiveObjects("DDVarType"), typesBefore + (held ? 1 : 0)) << "a replaced type goes unless held";
        // After a reset the dump no longer mentions VarType.
        EXPECT_FALSE(v->Dump().contains("VarType"));
    }
}

TEST_F(ObjectTest, FlagIndexesOutsideTheSetAreRejected) {
    auto v = DDVariable::CreateObject();
    ComPtr<IDDClassSet> set;
    ASSERT_EQ(v->get_Class(set.put()), S_OK);
    auto status = DDStatusClass::CreateObject();
    auto output = DDOutputClass::CreateObject();
    struct Case {
        std::function<HRESULT(std::int32_t*)> put;
        std::int32_t last;
    };
    // The last valid index differs per setter: 12 for the class set, 1 for handling, 15 for status
    // and 1 for output. Each case checks that index, one past it, -1 and a null pointer.
    const Case cases[] = {
        {[&](std::int32_t* i) { return set->put_Flag(i, VARIANT_TRUE); }, 12},
        {[&](std::int32_t* i) { return v->put_Handling(i, VARIANT_TRUE); }, 1},
        {[&](std::int32_t* i) { return status->put_Flag(i, VARIANT_TRUE); }, 15},
        {[&](std::int32_t* i) { return output->put_Flag(i, VARIANT_TRUE); }, 1},
    };
    for (const auto& c : cases) {
        std::int32_t i = c.last;
        EXPECT_EQ(c.put(&i), S_OK);
        i = c.last + 1;
        EXPECT_EQ(c.put(&i), E_INVALIDARG);
        i = -1;
        EXPECT_EQ(c.put(&i), E_INVALIDARG);
        EXPECT_EQ(c.put(nullptr), E_POINTER);
    }
}

// Keys put as 4, 1, 9 stay in put order, not sorted. Putting key 1 again replaces that entry where
// it stands, so the order is still 4, 1, 9.
TEST_F(ObjectTest, KeyedEntriesReplaceInPlace) {
    auto type = DDVarType::CreateObject();
    std::vector<ComPtr<IDDEnumEntry>> entries;
    for (std::int32_t value : {4, 1, 9}) {
        entries.push_back(ComPtr<IDDEnumEntry>(DDEnumEntry::CreateObject()));
        ASSERT_EQ(type->putref_EnumEntry(value, entries.back().addressof()), S_OK);
    }
    auto replacement = ComPtr<IDDEnumEntry>(DDEnumEntry::CreateObject());
    ASSERT_EQ(type->putref_EnumEntry(1, replacement.addressof()), S_OK);
    ASSERT_EQ(type->enumEntries.entries.size(), 3u);
    EXPECT_EQ(type->enumEntries.entries[0].first, 4);
    EXPECT_EQ(type->enumEntries.entries[1].first, 1);
    EXPECT_EQ(type->enumEntries.entries[2].first, 9);
    ComPtr<IDispatch> got;
    ASSERT_EQ(type->get_EnumEntry(1, got.put()), S_OK);
    EXPECT_EQ(static_cast<IDispatch*>(replacement.get()), got.get());
    // A key never put answers S_OK with null rather than an error.
    ASSERT_EQ(type->get_EnumEntry(2, got.put()), S_OK);
    EXPECT_FALSE(got);
    // Three entries in the type plus the replaced key-1 entry kept alive only by the vector;
    // clearing the vector leaves 3.
    EXPECT_EQ(LiveObjects("DDEnumEntry"), 4u);  // the replaced entry is only held by the test now
    entries.clear();
    EXPECT_EQ(LiveObjects("DDEnumEntry"), 3u);

    // Bit entries and ranges are keyed the same way.
    auto bit = ComPtr<IDDBitEntry>(DDBitEntry::CreateObject());
    ASSERT_EQ(type->putref_BitEntry(8, bit.addressof()), S_OK);
    // Putting key 8 twice leaves one bit entry.
    ASSERT_EQ(type->putref_BitEntry(8, bit.addressof()), S_OK);
    EXPECT_EQ(type->bitEntries.entries.size(), 1u);
    std::int32_t range = 0;
    Variant three = Variant::I2(3), four = Variant::I4(4);
    ASSERT_EQ(type->put_MinValue(&range, three.get()), S_OK);
    // A second MinValue at index 0 replaces the first, and the stored variant keeps its own type:
    // VT_I4 4, not the earlier VT_I2 3.
    ASSERT_EQ(type->put_MinValue(&range, four.get()), S_OK);
    Variant got2;
    ASSERT_EQ(type->get_MinValue(&range, got2.put()), S_OK);
    EXPECT_EQ(got2->vt, VT_I4);
    EXPECT_EQ(got2->lVal, 4);
}

// A long table put in rising order, as code tables are: each key finds its
// own entry, keys between, below and above find none.
TEST_F(ObjectTest, KeyedEntriesPutInRisingOrderAreEachFound) {
    // Keys -30, -27 and so on up to 597, each a fresh entry. Key 297 is then replaced, so the map
    // used for checking holds the replacement.
    auto type = DDVarType::CreateObject();
    std::map<std::int32_t, ComPtr<IDDEnumEntry>> put;
    for (std::int32_t value = -30; value < 600; value += 3) {
        auto entry = ComPtr<IDDEnumEntry>(DDEnumEntry::CreateObject());
        ASSERT_EQ(type->putref_EnumEntry(value, entry.addressof()), S_OK);
        put[value] = entry;
    }
    auto replacement = ComPtr<IDDEnumEntry>(DDEnumEntry::CreateObject());
    ASSERT_EQ(type->putref_EnumEntry(297, replacement.addressof()), S_OK);
    put[297] = replacement;
    // Walks every integer from -40 to 609, including keys between the put ones, below the first
    // and above the last. Each must answer S_OK with its own entry, or with null when no entry was
    // put.
    for (std::int32_t value = -40; value < 610; ++value) {
        SCOPED_TRACE(value);
        ComPtr<IDispatch> got;
        ASSERT_EQ(type->get_EnumEntry(value, got.put()), S_OK);
        const auto it = put.find(value);
        EXPECT_EQ(got.get(), it == put.end() ? nullptr : static_cast<IDispatch*>(it->second.get()));
    }
}

// One AsX answer of the generic face, as IUnknown.
template <class F>
ComPtr<IUnknown> Face(const ComPtr<IDDItem>& item, HRESULT (IDDItem::*member)(F**)) {
    ComPtr<F> face;
    EXPECT_EQ((item.get()->*member)(face.put()), S_OK);
    return ComPtr<IUnknown>(face.get());
}

TEST_F(ObjectTest, EveryItemAnswersItsOwnFaceOnly) {
    // The classes are listed in kind order, so index kind is both the class created and the only
    // face expected to answer.
    const CLSID classes[] = {CLSID_DDVariable,       CLSID_DDCommand,      CLSID_DDMenu,
                             CLSID_DDEditDisplay,    CLSID_DDMethod,       CLSID_DDRefreshRelation,
                             CLSID_DDUnitRelation,   CLSID_DDWriteAsOneRelation, CLSID_DDArray,
                             CLSID_DDCollection};
    for (std::int32_t kind = 0; kind < 10; ++kind) {
        SCOPED_TRACE(kind);
        auto item = comrt::CreateInstance<IDDItem>(classes[kind]);
        const ComPtr<IUnknown> faces[10] = {
            Face(item, &IDDItem::get_AsVariable),           Face(item, &IDDItem::get_AsCommand),
            Face(item, &IDDItem::get_AsMenu),               Face(item, &IDDItem::get_AsEditDisplay),
            Face(item, &IDDItem::get_AsMethod),             Face(item, &IDDItem::get_AsRefreshRelation),
            Face(item, &IDDItem::get_AsUnitRelation),       Face(item, &IDDItem::get_AsWriteAsOneRelation),
            Face(item, &IDDItem::get_AsArray),              Face(item, &IDDItem::get_AsCollection),
        };
        for (std::int32_t other = 0; other < 10; ++other) EXPECT_EQ(static_cast<bool>(faces[other]), other == kind);
        // One object: the generic face and the typed face have one identity.
        ComPtr<IUnknown> a, b;
        // COM identity: asking the item and its typed face for IUnknown must give the same
        // pointer, so both are one object.
        ASSERT_EQ(item->QueryInterface(IUnknown::iid, a.put_void()), S_OK);
        ASSERT_TRUE(faces[kind]);
        ASSERT_EQ(faces[kind]->QueryInterface(IUnknown::iid, b.put_void()), S_OK);
        EXPECT_EQ(a, b);
        EXPECT_EQ(HostCast<ItemBase>(item)->ClassKind(), kind);
    }
}

// No fixture here, so the test controls Host lifetimes itself. A second Host throws while the
// first is alive. Classes can be created only while a Host exists: afterwards CoCreateInstance
// answers REGDB_E_CLASSNOTREG, and a new Host can be made.
TEST(HostLifetime, OneHostAtATimeAndItsClassesGoWithIt) {
    {
        Host host;
        EXPECT_THROW(Host(), comrt::ComError);
        auto type = comrt::CreateInstance<IDDVarType>(CLSID_DDVarType);
        EXPECT_TRUE(type);
    }
    ComPtr<IDDVarType> type;
    EXPECT_EQ(CoCreateInstance(CLSID_DDVarType, nullptr, CLSCTX_ALL, IDDVarType::iid, type.put_void()),
              REGDB_E_CLASSNOTREG);
    Host again;  // the place is free again
}

TEST_F(ObjectTest, EveryCreatableClassIsInTheClassTable) {
    const std::pair<CLSID, const char*> classes[] = {
        {CLSID_DDVariable, "DDVariable"},          {CLSID_DDCommand, "DDCommand"},
        {CLSID_DDMenu, "DDMenu"},                  {CLSID_DDEditDisplay, "DDEditDisplay"},
        {CLSID_DDMethod, "DDMethod"},              {CLSID_DDRefreshRelation, "DDRefreshRelation"},
        {CLSID_DDUnitRelation, "DDUnitRelation"},  {CLSID_DDWriteAsOneRelation, "DDWriteAsOneRelation"},
        {CLSID_DDArray, "DDArray"},                {CLSID_DDCollection, "DDCollection"},
        {CLSID_DDReference, "DDReference"},        {CLSID_DDReferenceList, "DDReferenceList"},
        {CLSID_DDVarType, "DDVarType"},            {CLSID_DDEnumEntry, "DDEnumEntry"},
        {CLSID_DDBitEntry, "DDBitEntry"},          {CLSID_DDStatusClass, "DDStatusClass"},
        {CLSID_DDOutputClassList, "DDOutputClassList"}, {CLSID_DDOutputClass, "DDOutputClass"},
        {CLSID_DDIndexList, "DDIndexList"},        {CLSID_DDArrayElement, "DDArrayElement"},
        {CLSID_DDArrayElementList, "DDArrayElementList"},
    };
    // Tracing starts first, so the last trace entry after each creation is that object's "new
    // <name>".
    StartTrace();
    for (const auto& [clsid, name] : classes) {
        auto object = comrt::CreateInstance<IDispatch>(clsid);
        // A non-null cast shows the object was made by the host, not by some other implementation.
        auto* own = HostCast<HostObject>(object);
        ASSERT_NE(own, nullptr) << name;
        EXPECT_STREQ(own->ClassName(), name);
        EXPECT_EQ(Trace::Entries().back().member, std::string("new ") + name);
    }
}

TEST_F(ObjectTest, ItemTableFindsByNameAndKindInOrder) {
    // Each Init of variables registers the same 7 names as new objects, so two registrations give
    // 14 items.
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);  // a second registration: new objects, same names
    auto table = host->Items();
    std::int32_t count = 0;
    ASSERT_EQ(table->get_Count(&count), S_OK);
    EXPECT_EQ(count, 14);
    ComPtr<IDDItem> first;
    ASSERT_EQ(table->get_Item(2, first.put()), S_OK);  // the first dev_var

    auto reference = MakeReference(u"dev_var", ItemKind_Variable);
    ComPtr<IDispatch> found;
    // A look-up by name and kind returns the first registration, at position 2.
    ASSERT_EQ(table->GetItem(reference.addressof(), found.put()), S_OK);
    EXPECT_EQ(static_cast<IDispatch*>(first.get()), found.get());

    auto wrongKind = MakeReference(u"dev_var", ItemKind_Command);
    // A matching name with the wrong kind answers S_OK with null.
    ASSERT_EQ(table->GetItem(wrongKind.addressof(), found.put()), S_OK);
    EXPECT_FALSE(found);
    IDDItem* none = nullptr;
    EXPECT_EQ(table->Add(&none), E_POINTER);
}

// Among many items of the same few names, registered before and after
// the first look-up, the first of a name is found.
TEST_F(ObjectTest, ItemTableFindsTheFirstAmongMany) {
    auto table = host->Items();
    const auto lookUp = [&](const char16_t* name) {
        auto reference = MakeReference(name, ItemKind_Variable);
        ComPtr<IDispatch> found;
        EXPECT_EQ(table->GetItem(reference.addressof(), found.put()), S_OK);
        return found;
    };
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    ComPtr<IDDItem> first;
    ASSERT_EQ(table->get_Item(2, first.put()), S_OK);  // the first dev_var
    EXPECT_EQ(lookUp(u"dev_var").get(), static_cast<IDispatch*>(first.get()));
    for (int i = 0; i < 60; ++i) ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    std::int32_t count = 0;
    ASSERT_EQ(table->get_Count(&count), S_OK);
    ASSERT_EQ(count, 7 * 61);
    EXPECT_EQ(lookUp(u"dev_var").get(), static_cast<IDispatch*>(first.get()));
    EXPECT_EQ(host->FindItem("dev_var"), HostCast<ItemBase>(first));
    EXPECT_FALSE(lookUp(u"no_such_variable"));
}

// The table follows what an item's reference names now: a reference
// retargeted or replaced after registration, and items added later.
TEST_F(ObjectTest, ItemTableFollowsReferencesChangedAfterRegistration) {
    // Look-ups use the name each item's reference holds now, not the name it had when it was
    // registered.
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    auto table = host->Items();
    auto lookUp = [&](const char16_t* name, std::int32_t kind) {
        auto reference = MakeReference(name, kind);
        ComPtr<IDispatch> found;
        EXPECT_EQ(table->GetItem(reference.addressof(), found.put()), S_OK);
        return found;
    };
    ComPtr<IDDItem> devVar, floatVar;
    ASSERT_EQ(table->get_Item(2, devVar.put()), S_OK);  // dev_var
    ASSERT_EQ(table->get_Item(3, floatVar.put()), S_OK);  // float_var
    ASSERT_EQ(lookUp(u"dev_var", ItemKind_Variable).get(), static_cast<IDispatch*>(devVar.get()));

    // Retargeted through the reference the item holds.
    ComPtr<IDDReference> held;
    ASSERT_EQ(devVar->get_Reference(held.put()), S_OK);
    BStr renamed(u"renamed");
    std::int32_t variable = ItemKind_Variable;
    // Retargeting the reference the item holds moves the item from dev_var to "renamed" without
    // registering it again.
    ASSERT_EQ(held->SetTarget(renamed.addressof(), &variable), S_OK);
    EXPECT_FALSE(lookUp(u"dev_var", ItemKind_Variable));
    EXPECT_EQ(lookUp(u"renamed", ItemKind_Variable).get(), static_cast<IDispatch*>(devVar.get()));
    EXPECT_EQ(host->FindItem("renamed"), HostCast<ItemBase>(devVar));

    // Another reference put on the item.
    ComPtr<IDDVariable> typed;
    ASSERT_EQ(floatVar->get_AsVariable(typed.put()), S_OK);
    auto other = MakeReference(u"dev_var", ItemKind_Variable);
    // Putting a new reference on float_var makes it answer to dev_var. dev_var is free because the
    // first item is now named "renamed".
    ASSERT_EQ(typed->putref_Reference(other.addressof()), S_OK);
    EXPECT_FALSE(lookUp(u"float_var", ItemKind_Variable));
    EXPECT_EQ(lookUp(u"dev_var", ItemKind_Variable).get(), static_cast<IDispatch*>(floatVar.get()));

    // An item added later under a name already taken comes second.
    auto late = ComPtr<IDDVariable>(DDVariable::CreateObject());
    auto lateReference = MakeReference(u"renamed", ItemKind_Variable);
    ASSERT_EQ(late->putref_Reference(lateReference.addressof()), S_OK);
    ComPtr<IDDItem> lateItem;
    ASSERT_EQ(late->get_AsItem(lateItem.put()), S_OK);
    // Two items now share "renamed", and the earlier one wins. Once that one is retargeted to
    // "gone", the later item is found.
    ASSERT_EQ(table->Add(lateItem.addressof()), S_OK);
    EXPECT_EQ(lookUp(u"renamed", ItemKind_Variable).get(), static_cast<IDispatch*>(devVar.get()));
    BStr gone(u"gone");
    ASSERT_EQ(held->SetTarget(gone.addressof(), &variable), S_OK);
    EXPECT_EQ(lookUp(u"renamed", ItemKind_Variable).get(), static_cast<IDispatch*>(lateItem.get()));
}

// Look-ups only read the table: several threads may look up at once, also
// while a key of an item outside the table keeps changing (which makes the
// table check its index again), and each finds what it would alone.
TEST_F(ObjectTest, ItemTableLooksUpFromSeveralThreadsAtOnce) {
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    auto table = host->Items();
    ComPtr<IDDItem> devVar, floatVar;
    ASSERT_EQ(table->get_Item(2, devVar.put()), S_OK);  // dev_var
    ASSERT_EQ(table->get_Item(3, floatVar.put()), S_OK);  // float_var

    // This variable is never added to the table, so "outside" must always find nothing, even while
    // its reference flips between two names.
    auto outside = ComPtr<IDDVariable>(DDVariable::CreateObject());
    auto outsideReference = MakeReference(u"outside", ItemKind_Variable);
    ASSERT_EQ(outside->putref_Reference(outsideReference.addressof()), S_OK);
    DDReference* changing = HostCast<DDReference>(outsideReference);
    ASSERT_NE(changing, nullptr);

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    // Keeps retargeting until told to stop. It is stopped only after all lookers have joined, so
    // it runs through every look-up.
    std::thread changer([&] {
        for (int n = 0; !stop.load(); ++n) changing->Set(n % 2 ? u"outside" : u"elsewhere", ItemKind_Variable);
    });
    std::vector<std::thread> lookers;
    for (int t = 0; t < 4; ++t)
        lookers.emplace_back([&] {
            struct Case {
                ComPtr<IDDReference> reference;
                IDispatch* expected;
            };
            // Four threads each run 500 rounds of these four cases. The wrong kind and the outside
            // name must give null, and FindItem must keep giving float_var.
            const Case cases[] = {
                {MakeReference(u"dev_var", ItemKind_Variable), static_cast<IDispatch*>(devVar.get())},
                {MakeReference(u"float_var", ItemKind_Variable), static_cast<IDispatch*>(floatVar.get())},
                {MakeReference(u"dev_var", ItemKind_Command), nullptr},
                {MakeReference(u"outside", ItemKind_Variable), nullptr},
            };
            for (int round = 0; round < 500; ++round)
                for (const Case& c : cases) {
                    auto reference = c.reference;
                    ComPtr<IDispatch> found;
                    if (table->GetItem(reference.addressof(), found.put()) != S_OK || found.get() != c.expected)
                        ++wrong;
                    if (host->FindItem("float_var") != HostCast<ItemBase>(floatVar)) ++wrong;
                }
        });
    for (auto& t : lookers) t.join();
    stop = true;
    changer.join();
    EXPECT_EQ(wrong.load(), 0);
}

// get_Items and get_ErrorLog each return one shared object on every call, and the table is the one
// the host itself uses.
TEST_F(ObjectTest, ComponentModelHandsOutOneTableAndOneLog) {
    auto cm = host->ComponentModel();
    ComPtr<IDDItemTable> t1, t2;
    ComPtr<IDDErrorLog> l1, l2;
    ASSERT_EQ(cm->get_Items(t1.put()), S_OK);
    ASSERT_EQ(cm->get_Items(t2.put()), S_OK);
    ASSERT_EQ(cm->get_ErrorLog(l1.put()), S_OK);
    ASSERT_EQ(cm->get_ErrorLog(l2.put()), S_OK);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(t1, host->Items());

    BStr text(u"x.ddl:   1,  2: reference evaluates to Nothing");
    // Text reported through one log handle reads back whole at 1-based position 1 through the
    // other.
    ASSERT_EQ(l1->ReportError(text.addressof()), S_OK);
    BStr got;
    ASSERT_EQ(l2->get_Item(1, got.put()), S_OK);
    EXPECT_EQ(got.view(), text.view());

    ComPtr<IDispatch> context;
    BStr name(u"meth_a");
    // A null first argument gives E_POINTER, and the out pointer stays null.
    EXPECT_EQ(cm->GetMethodContext(nullptr, name.addressof(), context.put()), E_POINTER);
    EXPECT_FALSE(context);
}

}  // namespace
}  // namespace refhost::testing
