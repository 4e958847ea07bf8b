// The eight Init members on the reference host: what they register, in which
// order, which lists they fill, and the host calls of one registration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comrt/object.h"
#include "comrt/unicode.h"
#include "host_support.h"
#include "server/catalogue.h"

namespace ddk::testing {
namespace {

using hosttypes::ItemKind;

template <class Entry>
std::vector<Registered> Expect(std::span<const Entry> rows, std::int32_t kind) {
    std::vector<Registered> items;
    for (const Entry& row : rows) items.push_back({std::u16string(row.name), kind});
    return items;
}

std::vector<Registered> operator+(std::vector<Registered> a, const std::vector<Registered>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The relations stand in the description's order: the first unit relation,
// the write-as-one relation, the other unit relations, the refresh relations.
std::vector<Registered> ExpectedRelations() {
    const auto units = Rows(UnitRelationCatalogue);
    return Expect(units.first(1), hosttypes::ItemKind_UnitRelation) +
           Expect(Rows(WriteAsOneRelationCatalogue), hosttypes::ItemKind_WriteAsOneRelation) +
           Expect(units.subspan(1), hosttypes::ItemKind_UnitRelation) +
           Expect(Rows(RefreshRelationCatalogue), hosttypes::ItemKind_RefreshRelation);
}

struct InitCase {
    const char* member;
    ItemKind kind;
    std::vector<Registered> items;
    std::size_t commandList;   // references it appends to CommandList
    std::size_t relationList;  // and to RelationList
};

std::vector<InitCase> InitCases() {
    return {
        {"InitVariables", hosttypes::ItemKind_Variable, Expect(Rows(VariableCatalogue), 0), 0, 0},
        {"InitCommands", hosttypes::ItemKind_Command, Expect(Rows(CommandCatalogue), 1), 99, 0},
        {"InitMenus", hosttypes::ItemKind_Menu, Expect(Rows(MenuCatalogue), 2), 0, 0},
        {"InitEditDisplays", hosttypes::ItemKind_EditDisplay, Expect(Rows(EditDisplayCatalogue), 3), 0, 0},
        {"InitMethods", hosttypes::ItemKind_Method, Expect(Rows(MethodCatalogue), 4), 0, 0},
        {"InitRelations", hosttypes::ItemKind_RefreshRelation, ExpectedRelations(), 0, 46},
        {"InitArrays", hosttypes::ItemKind_Array, Expect(Rows(ArrayCatalogue), 8), 0, 0},
        {"InitCollections", hosttypes::ItemKind_Collection, Expect(Rows(CollectionCatalogue), 9), 0, 0},
    };
}

class Registry : public WithHost {};

TEST_F(Registry, EachInitMemberRegistersItsKindInOrder) {
    const std::size_t counts[] = {321, 99, 130, 1, 48, 47, 5, 19};
    std::size_t i = 0;
    for (const InitCase& c : InitCases()) {
        SCOPED_TRACE(c.member);
        Restart();
        ASSERT_EQ(host().Init(c.kind), S_OK);
        const auto items = RegisteredItems(host());
        EXPECT_EQ(items.size(), counts[i++]);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(host().Commands().Entries().size(), c.commandList);
        EXPECT_EQ(host().Relations().Entries().size(), c.relationList);
        // Registration gives identity only: no attribute is written.
        for (const auto& entry : host().ItemTable().Entries()) {
            const auto dump = entry.item->Dump();
            EXPECT_EQ(dump.size(), 2u) << dump.dump();
        }
    }
}

TEST_F(Registry, InitAllRegistersEveryKindInTheHostsOrder) {
    ASSERT_EQ(host().InitAll(), S_OK);
    std::vector<Registered> expected;
    for (const InitCase& c : InitCases()) expected = expected + c.items;
    EXPECT_EQ(RegisteredItems(host()), expected);
    EXPECT_EQ(expected.size(), 670u);
}

TEST_F(Registry, CommandListHoldsTheCommandsOwnReferences) {
    ASSERT_EQ(host().InitAll(), S_OK);
    std::vector<std::u16string> commands;
    for (const auto& row : Rows(CommandCatalogue)) commands.emplace_back(row.name);
    EXPECT_EQ(ListNames(host().Commands()), commands);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto* item = host().FindItem(comrt::ToUtf8(commands[i]), hosttypes::ItemKind_Command);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Reference().get(), host().Commands().Entries()[i].get()) << "one reference object";
        EXPECT_EQ(refhost::ReadTarget(item->Reference().get()).kind, hosttypes::ItemKind_Command);
    }
}

TEST_F(Registry, RelationListHoldsUnitThenRefreshRelations) {
    ASSERT_EQ(host().InitAll(), S_OK);
    std::vector<std::u16string> expected;
    for (const auto& row : Rows(UnitRelationCatalogue)) expected.emplace_back(row.name);
    for (const auto& row : Rows(RefreshRelationCatalogue)) expected.emplace_back(row.name);
    const auto names = ListNames(host().Relations());
    EXPECT_EQ(names, expected);
    ASSERT_EQ(names.size(), 46u);
    EXPECT_EQ(names[1], u"pvUnitRelation");
    EXPECT_EQ(std::count(names.begin(), names.end(), u"scaling_wao"), 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto* item = host().FindItem(comrt::ToUtf8(names[i]));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Reference().get(), host().Relations().Entries()[i].get());
    }
    EXPECT_EQ(refhost::ReadTarget(host().Relations().Entries()[6 + 23].get()).kind, hosttypes::ItemKind_RefreshRelation)
        << "lfcrefreshRelation is a refresh relation";
}

TEST_F(Registry, RepeatedInitRegistersAgainWithNewObjects) {
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Variable), S_OK);
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Variable), S_OK);
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Command), S_OK);
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Command), S_OK);
    const auto& entries = host().ItemTable().Entries();
    ASSERT_EQ(entries.size(), 2 * (321u + 99u));
    const auto items = RegisteredItems(host());
    for (std::size_t i = 0; i < 321; ++i) {
        EXPECT_EQ(items[i], items[i + 321]);
        EXPECT_NE(entries[i].item, entries[i + 321].item);
        EXPECT_NE(entries[i].item->Reference().get(), entries[i + 321].item->Reference().get());
    }
    EXPECT_EQ(host().Commands().Entries().size(), 198u);
}

// The host calls of the first registration of each kind, in order.
TEST_F(Registry, OneRegistrationStepPerKindMakesTheHostCallsInOrder) {
    struct Step {
        ItemKind init;
        const char* hostClass;
        const char* face;
        std::u16string_view name;
        std::int32_t kind;
        bool onList;
        std::size_t total;  // host calls of the whole Init member
    };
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
            EXPECT_EQ(calls[3].args[1], refhost::Format(&zero));
            EXPECT_EQ(calls[3].args[2], refhost::Format(&zero));
        }
        // Every other registration of the member makes as many calls, and nothing else is called.
        EXPECT_EQ(calls.size(), s.total);
    }
}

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
        const HRESULT hr = (model()->*member(c.kind))(host().ComponentModel().get(),
                                                      c.nullCommands ? nullptr : host().CommandList().get(),
                                                      c.nullRelations ? nullptr : host().RelationList().get());
        refhost::Trace::Off();
        EXPECT_EQ(hr, c.hr);
        if (FAILED(hr)) {
            EXPECT_TRUE(refhost::Trace::Entries().empty()) << "nothing is created before the check";
            EXPECT_TRUE(host().ItemTable().Entries().empty());
        } else {
            EXPECT_FALSE(host().ItemTable().Entries().empty());
        }
        refhost::Trace::Clear();
    }
}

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
    HRESULT GetMethodContext(IDDItem**, BSTR*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_Items(hosttypes::IDDItemTable** result) override {
        *result = nullptr;
        return S_OK;
    }
    HRESULT get_ErrorLog(hosttypes::IDDErrorLog** result) override {
        *result = nullptr;
        return S_OK;
    }
};

TEST_F(Registry, ANullItemTableEndsTheRoutine) {
    const auto tableless = TablelessModel::Create();
    refhost::Trace::On();
    EXPECT_EQ(model()->InitMenus(tableless.get(), nullptr, nullptr), E_POINTER);
    refhost::Trace::Off();
    const auto calls = refhost::Trace::Entries();
    ASSERT_EQ(calls.size(), 4u) << "stops after the first item's table request";
    EXPECT_EQ(calls[3].member, "IDDMenu.Reference putref");
}

}  // namespace
}  // namespace ddk::testing
