// Fails every host call of every registry routine in turn: the Init member
// returns the injected code, what was registered before stays, nothing after
// it is registered, and no host object is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "host_support.h"
#include "item_names.h"

namespace ddk::testing {
namespace {

using hosttypes::ItemKind;

// The sweep target of one Init member.
SweepTarget InitTarget(const char* member, ItemKind kind) {
    SweepTarget target;
    target.title = member;
    target.run = [kind](refhost::Host& host) { return host.Init(kind); };
    target.check = [order = NamesOf(ItemsOfInit(kind))](refhost::Host& host, std::size_t) {
        // The items whose table entry was made before the failure, and only those.
        std::size_t added = 0;
        std::size_t listed = 0;
        for (const auto& call : refhost::Trace::Entries()) {
            if (call.failed) continue;
            if (call.member == "IDDItemTable.Add") ++added;
            if (call.member == "IDDReferenceList.Add") ++listed;
        }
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
