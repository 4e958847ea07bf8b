// The eight Init members on the reference host: what they register, in which
// order, which lists they fill, and the host calls of one registration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comrt/object.h"
#include "comrt/unicode.h"
#include "host_support.h"
#include "item_names.h"

namespace ddk::testing {
namespace {

using hosttypes::ItemKind;

// One Init member: the kind passed to host().Init, the number of items it must register, and how
// many references it must append to each list.
struct InitCase {
    const char* member;
    ItemKind kind;
    std::size_t items;
    std::size_t commandList;   // references it appends to CommandList
    std::size_t relationList;  // and to RelationList
};

// The item counts add up to 670, the total checked after InitAll: 321+99+130+1+48+47+5+19. Every
// command goes on the command list. Of the 47 relations, 46 go on the relation list, and the
// write-as-one relation is left off.
const InitCase InitCases[] = {
    {"InitVariables", hosttypes::ItemKind_Variable, 321, 0, 0},
    {"InitCommands", hosttypes::ItemKind_Command, 99, 99, 0},
    {"InitMenus", hosttypes::ItemKind_Menu, 130, 0, 0},
    {"InitEditDisplays", hosttypes::ItemKind_EditDisplay, 1, 0, 0},
    {"InitMethods", hosttypes::ItemKind_Method, 48, 0, 0},
    {"InitRelations", hosttypes::ItemKind_RefreshRelation, 47, 0, 46},
    {"InitArrays", hosttypes::ItemKind_Array, 5, 0, 0},
    {"InitCollections", hosttypes::ItemKind_Collection, 19, 0, 0},
};

// No setup beyond WithHost, so each test starts with an empty item table and empty lists.
class Registry : public WithHost {};

TEST_F(Registry, EachInitMemberRegistersItsKindInOrder) {
    for (const InitCase& c : InitCases) {
        SCOPED_TRACE(c.member);
        // Each row gets a fresh host, so the counts below belong to this one Init member alone.
        Restart();
        ASSERT_EQ(host().Init(c.kind), S_OK);
        const auto items = RegisteredItems(host());
        EXPECT_EQ(items.size(), c.items);
        // Compares names and order against the expected registration order for that kind, not just
        // the count.
        EXPECT_EQ(items, ItemsOfInit(c.kind));
        EXPECT_EQ(host().Commands().Entries().size(), c.commandList);
        EXPECT_EQ(host().Relations().Entries().size(), c.relationList);
        // Registration gives identity only: no attribute is written.
        for (const auto& entry : host().ItemTable().Entries()) {
            // A dump with two entries holds only the item's name and kind.
            const auto dump = entry.item->Dump();
            EXPECT_EQ(dump.size(), 2u) << dump.dump();
        }
    }
}

// After InitAll, every kind is registered in the host's own order, which must equal the full
// description's item list.
TEST_F(Registry, InitAllRegistersEveryKindInTheHostsOrder) {
    ASSERT_EQ(host().InitAll(), S_OK);
    EXPECT_EQ(RegisteredItems(host()), DescriptionItems());
    EXPECT_EQ(DescriptionItems().size(), 670u);
}

// The command list must hold the very reference objects the commands carry, in registration order,
// and each must target a command kind.
TEST_F(Registry, CommandListHoldsTheCommandsOwnReferences) {
    ASSERT_EQ(host().InitAll(), S_OK);
    const auto commands = NamesOf(ItemsOfKind({hosttypes::ItemKind_Command}));
    EXPECT_EQ(ListNames(host().Commands()), commands);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto* item = host().FindItem(comrt::ToUtf8(commands[i]), hosttypes::ItemKind_Command);
        ASSERT_NE(item, nullptr);
        // Compares pointers. An equal name would not be enough here.
        EXPECT_EQ(item->Reference().get(), host().Commands().Entries()[i].get()) << "one reference object";
        EXPECT_EQ(refhost::ReadTarget(item->Reference().get()).kind, hosttypes::ItemKind_Command);
    }
}

// The unit relations, then the refresh relations; the write-as-one relation on no list.
TEST_F(Registry, RelationListHoldsUnitThenRefreshRelations) {
    // The expected names are the unit relations followed by the refresh relations. The 46 names
    // leave out the write-as-one relation.
    ASSERT_EQ(host().InitAll(), S_OK);
    auto expected = NamesOf(ItemsOfKind({hosttypes::ItemKind_UnitRelation}));
    for (const auto& name : NamesOf(ItemsOfKind({hosttypes::ItemKind_RefreshRelation}))) expected.push_back(name);
    const auto names = ListNames(host().Relations());
    EXPECT_EQ(names, expected);
    ASSERT_EQ(names.size(), 46u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto* item = host().FindItem(comrt::ToUtf8(names[i]));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Reference().get(), host().Relations().Entries()[i].get());
    }
}

// Init does not skip names already present. Running it twice registers everything again, giving
// 2*(321+99) = 840 table entries and 198 command-list entries.
TEST_F(Registry, RepeatedInitRegistersAgainWithNewObjects) {
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Variable), S_OK);
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Variable), S_OK);
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Command), S_OK);
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Command), S_OK);
    const auto& entries = host().ItemTable().Entries();
    ASSERT_EQ(entries.size(), 2 * (321u + 99u));
    const auto items = RegisteredItems(host());
    // Both variable rounds run before any command round, so entry i and entry i+321 are the same
    // variable from the first and second rounds. They have equal names but distinct item and
    // reference objects.
    for (std::size_t i = 0; i < 321; ++i) {
        EXPECT_EQ(items[i], items[i + 321]);
        EXPECT_NE(entries[i].item, entries[i + 321].item);
        EXPECT_NE(entries[i].item->Reference().get(), entries[i + 321].item->Reference().get());
    }
    EXPECT_EQ(host().Commands().Entries().size(), 198u);
}

// The host calls of the first registration of each kind, in order.
TEST_F(Registry, OneRegistrationStepPerKindMakesTheHostCallsInOrder) {
    // One expected registration, taken from the first item an Init member registers. total is the
    // whole member's call count: 7 calls per item, or 8 when the item also goes on a list.
    struct Step {
        ItemKind init;
        const char* hostClass;
        const char* face;
        std::u16string_view name;
        std::int32_t kind;
        bool onList;
        std::size_t total;  // host calls of the whole Init member
    };
    // For relations, the first item is a unit relation of kind 6. Its total is 8*46+7 = 375,
    // because 46 relations are added to the list and one is not.
    const Step steps[] = {
        {hosttypes::ItemKind_Variable, "DDVariable", "IDDVariable", u"units_code", 0, false, 7 * 321},
        {hosttypes::ItemKind_Command, "DDCommand", "IDDCommand", u"read_unique_identifier", 1, true, 8 * 99},
        {hosttypes::ItemKind_Menu, "DDMenu", "IDDMenu", u"root_menu", 2, false, 7 * 130},
        {hosttypes::ItemKind_EditDisplay, "DDEditDisplay", "IDDEditDisplay", u"rerangeEditDisplay", 3, false, 7},
        {hosttypes::ItemKind_Method, "DDMethod", "IDDMethod", u"return_to_normal", 4, false, 7 * 48},
        {hosttypes::ItemKind_RefreshRelation, "DDUnitRelation", "IDDUnitRelation", u"scaling_units_relation", 6, true,
         8 * 46 + 7},
        {hosttypes::ItemKind_Array, "DDArray", "IDDArray", u"dynamic_variables", 8, false, 7 * 5},
        {hosttypes::ItemKind_Collection, "DDCollection", "IDDCollection", u"analog_io", 9, false, 7 * 19},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hostClass);
        Restart();
        refhost::Trace::On();
        ASSERT_EQ(host().Init(s.init), S_OK);
        refhost::Trace::Off();
        const auto calls = refhost::Trace::Entries();

        const std::string face = s.face;
        // Every registration creates the host object, then a reference, then sets the reference's
        // target. List-bound kinds then add the reference to their list before the face receives
        // it and the item goes into the item table.
        std::vector<std::string> expected = {"new " + std::string(s.hostClass), "new DDReference",
                                             "IDDReference.SetTarget"};
        if (s.onList) expected.push_back("IDDReferenceList.Add");
        for (const char* member :
             {".Reference putref", "IDDComponentModel.Items get", ".AsItem get", "IDDItemTable.Add"})
            expected.push_back(member[0] == '.' ? face + member : member);
        ASSERT_GE(calls.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls[i].member, expected[i]) << i;

        // SetTarget gets the exact name and the kind, by reference.
        const BSTR name = comrt::BStr(s.name).detach();
        const std::int32_t kind = s.kind;
        EXPECT_EQ(calls[2].args, (std::vector<std::string>{refhost::Format(&name), refhost::Format(&kind)}));
        comrt::BStr::attach(name);
        if (s.onList) {
            const std::int32_t zero = 0;
            ASSERT_EQ(calls[3].args.size(), 3u);
            // The list's Add gets the reference and then two zero arguments.
            EXPECT_EQ(calls[3].args[1], refhost::Format(&zero));
            EXPECT_EQ(calls[3].args[2], refhost::Format(&zero));
        }
        // Every other registration of the member makes as many calls, and nothing else is called.
        EXPECT_EQ(calls.size(), s.total);
    }
}

// A null list is refused with E_POINTER only by the member whose kind fills that list. Other
// members accept null for both lists.
TEST_F(Registry, ListsAreNeededOnlyWhereTheKindUsesThem) {
    struct Case {
        const char* title;
        ItemKind kind;
        bool nullCommands;
        bool nullRelations;
        HRESULT hr;
    };
    const Case cases[] = {
        {"commands without a command list", hosttypes::ItemKind_Command, true, false, E_POINTER},
        {"relations without a relation list", hosttypes::ItemKind_RefreshRelation, false, true, E_POINTER},
        {"variables without lists", hosttypes::ItemKind_Variable, true, true, S_OK},
        {"menus without lists", hosttypes::ItemKind_Menu, true, true, S_OK},
        {"methods without lists", hosttypes::ItemKind_Method, true, true, S_OK},
        {"commands without a relation list", hosttypes::ItemKind_Command, false, true, S_OK},
        {"relations without a command list", hosttypes::ItemKind_RefreshRelation, true, false, S_OK},
    };
    using Member =
        HRESULT (IDDDataModel::*)(IDDComponentModel*, hosttypes::IDDReferenceList*, hosttypes::IDDReferenceList*);
    // Maps a row's kind to the Init member to call. Every kind not named falls through to
    // InitRelations, which covers the relation rows.
    auto member = [](ItemKind kind) -> Member {
        switch (kind) {
            case hosttypes::ItemKind_Variable:
                return &IDDDataModel::InitVariables;
            case hosttypes::ItemKind_Command:
                return &IDDDataModel::InitCommands;
            case hosttypes::ItemKind_Menu:
                return &IDDDataModel::InitMenus;
            case hosttypes::ItemKind_Method:
                return &IDDDataModel::InitMethods;
            default:
                return &IDDDataModel::InitRelations;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Restart();
        refhost::Trace::On();
        // Called directly on the data model rather than through host().Init, so a null list can be
        // passed in place of the host's list.
        const HRESULT hr = (model()->*member(c.kind))(host().ComponentModel().get(),
                                                      c.nullCommands ? nullptr : host().CommandList().get(),
                                                      c.nullRelations ? nullptr : host().RelationList().get());
        refhost::Trace::Off();
        EXPECT_EQ(hr, c.hr);
        // On failure, nothing may have been traced or registered. The null-list check comes before
        // the first host call.
        if (FAILED(hr)) {
            EXPECT_TRUE(refhost::Trace::Entries().empty()) << "nothing is created before the check";
            EXPECT_TRUE(host().ItemTable().Entries().empty());
        } else {
            EXPECT_FALSE(host().ItemTable().Entries().empty());
        }
        // Clears the recorded calls, so the next case's check of an empty trace sees only its own
        // calls.
        refhost::Trace::Clear();
    }
}

// All eight members refuse a null component model. After all eight calls, the item table is still
// empty.
TEST_F(Registry, EveryInitMemberNeedsTheComponentModel) {
    using Member =
        HRESULT (IDDDataModel::*)(IDDComponentModel*, hosttypes::IDDReferenceList*, hosttypes::IDDReferenceList*);
    const Member members[] = {&IDDDataModel::InitVariables,    &IDDDataModel::InitCommands,
                              &IDDDataModel::InitCollections,  &IDDDataModel::InitMenus,
                              &IDDDataModel::InitEditDisplays, &IDDDataModel::InitMethods,
                              &IDDDataModel::InitRelations,    &IDDDataModel::InitArrays};
    for (Member m : members)
        EXPECT_EQ((model()->*m)(nullptr, host().CommandList().get(), host().RelationList().get()), E_POINTER);
    EXPECT_TRUE(host().ItemTable().Entries().empty());
}

// A component model that answers its item table with null.
class TablelessModel final : public comrt::ComObject<TablelessModel, IDDComponentModel> {
public:
    // Not called by these tests, so it only reports E_NOTIMPL.
    HRESULT GetMethodContext(IDDItem**, BSTR*, IDispatch**) override { return E_NOTIMPL; }
    // Succeeds but hands back no table, the case a registration must turn into E_POINTER.
    HRESULT get_Items(hosttypes::IDDItemTable** result) override {
        *result = nullptr;
        return S_OK;
    }
    HRESULT get_ErrorLog(hosttypes::IDDErrorLog** result) override {
        *result = nullptr;
        return S_OK;
    }
};

// InitMenus is called with null lists, which menus accept, so the only failure can come from the
// missing table.
TEST_F(Registry, ANullItemTableEndsTheRoutine) {
    const auto tableless = TablelessModel::Create();
    refhost::Trace::On();
    EXPECT_EQ(model()->InitMenus(tableless.get(), nullptr, nullptr), E_POINTER);
    refhost::Trace::Off();
    const auto calls = refhost::Trace::Entries();
    // The four traced calls are: new DDMenu, new DDReference, SetTarget, and the Reference putref.
    // The tableless model is not a host object, so its Items get is not traced, and the routine
    // stops after it.
    ASSERT_EQ(calls.size(), 4u) << "stops after the first item's table request";
    EXPECT_EQ(calls[3].member, "IDDMenu.Reference putref");
}

}  // namespace
}  // namespace ddk::testing
