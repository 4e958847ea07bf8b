// Fails every host call of every registry routine in turn: the Init member
// returns the injected code, what was registered before stays, nothing after
// it is registered, and no host object is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "host_support.h"
#include "server/catalogue.h"

namespace ddk::testing {
namespace {

using hosttypes::ItemKind;

template <class Entry>
std::vector<std::u16string> NamesOf(std::span<const Entry> rows) {
    std::vector<std::u16string> names;
    for (const Entry& row : rows) names.emplace_back(row.name);
    return names;
}

// The names an Init member registers, in order.
std::vector<std::u16string> RegistrationOrder(ItemKind kind) {
    switch (kind) {
        case hosttypes::ItemKind_Variable:
            return NamesOf(Rows(VariableCatalogue));
        case hosttypes::ItemKind_Command:
            return NamesOf(Rows(CommandCatalogue));
        case hosttypes::ItemKind_Menu:
            return NamesOf(Rows(MenuCatalogue));
        case hosttypes::ItemKind_EditDisplay:
            return NamesOf(Rows(EditDisplayCatalogue));
        case hosttypes::ItemKind_Method:
            return NamesOf(Rows(MethodCatalogue));
        case hosttypes::ItemKind_Array:
            return NamesOf(Rows(ArrayCatalogue));
        case hosttypes::ItemKind_Collection:
            return NamesOf(Rows(CollectionCatalogue));
        default: {
            const auto units = NamesOf(Rows(UnitRelationCatalogue));
            std::vector<std::u16string> names{units[0]};
            for (const auto& n : NamesOf(Rows(WriteAsOneRelationCatalogue))) names.push_back(n);
            names.insert(names.end(), units.begin() + 1, units.end());
            for (const auto& n : NamesOf(Rows(RefreshRelationCatalogue))) names.push_back(n);
            return names;
        }
    }
}

// The sweep target of one Init member.
SweepTarget InitTarget(const char* member, ItemKind kind) {
    SweepTarget target;
    target.title = member;
    target.run = [kind](refhost::Host& host) { return host.Init(kind); };
    target.check = [kind](refhost::Host& host, std::size_t) {
        // The items whose table entry was made before the failure, and only those.
        std::size_t added = 0;
        std::size_t listed = 0;
        for (const auto& call : refhost::Trace::Entries()) {
            if (call.failed) continue;
            if (call.member == "IDDItemTable.Add") ++added;
            if (call.member == "IDDReferenceList.Add") ++listed;
        }
        const auto order = RegistrationOrder(kind);
        std::vector<std::u16string> registered;
        for (const auto& item : RegisteredItems(host)) registered.push_back(item.name);
        EXPECT_EQ(registered, std::vector<std::u16string>(order.begin(), order.begin() + static_cast<long>(added)));
        // A reference goes on its list before the item reaches the table.
        EXPECT_EQ(host.Commands().Entries().size() + host.Relations().Entries().size(), listed);
        EXPECT_LE(listed, added + 1);
    };
    return target;
}

TEST(FaultSweep, RegistryRoutines) {
    struct Case {
        const char* member;
        ItemKind kind;
        std::size_t calls;  // host calls of a clean run
    };
    const Case cases[] = {
        {"InitVariables", hosttypes::ItemKind_Variable, 7 * 321},
        {"InitCommands", hosttypes::ItemKind_Command, 8 * 99},
        {"InitMenus", hosttypes::ItemKind_Menu, 7 * 130},
        {"InitEditDisplays", hosttypes::ItemKind_EditDisplay, 7},
        {"InitMethods", hosttypes::ItemKind_Method, 7 * 48},
        {"InitRelations", hosttypes::ItemKind_RefreshRelation, 8 * 46 + 7},
        {"InitArrays", hosttypes::ItemKind_Array, 7 * 5},
        {"InitCollections", hosttypes::ItemKind_Collection, 7 * 19},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases) EXPECT_EQ(Sweep(InitTarget(c.member, c.kind)), c.calls) << c.member;
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
}  // namespace ddk::testing
