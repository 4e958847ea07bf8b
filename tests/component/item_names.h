// The description's items as the Init members must register them, read from
// item_names.txt: written out once, apart from the component's catalogues.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "host_support.h"

namespace ddk::testing {

// All 670 items, in the order of the host's InitAll.
inline const std::vector<Registered>& DescriptionItems() {
    static const std::vector<Registered> items = [] {
        std::vector<Registered> read;
        std::ifstream in(DDK_ITEM_NAMES);
        EXPECT_TRUE(in) << "cannot read " << DDK_ITEM_NAMES;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const std::size_t blank = line.find(' ');
            read.push_back({comrt::ToUtf16(line.substr(blank + 1)), std::stoi(line.substr(0, blank))});
        }
        return read;
    }();
    return items;
}

// The items of the given kinds, in order.
inline std::vector<Registered> ItemsOfKind(std::initializer_list<std::int32_t> kinds) {
    std::vector<Registered> items;
    for (const Registered& item : DescriptionItems())
        if (std::find(kinds.begin(), kinds.end(), item.kind) != kinds.end()) items.push_back(item);
    return items;
}

// The items that the Init member of that kind registers, in order; InitRelations
// registers the three relation kinds.
inline std::vector<Registered> ItemsOfInit(hosttypes::ItemKind init) {
    if (init >= hosttypes::ItemKind_RefreshRelation && init <= hosttypes::ItemKind_WriteAsOneRelation)
        return ItemsOfKind({hosttypes::ItemKind_RefreshRelation, hosttypes::ItemKind_UnitRelation,
                            hosttypes::ItemKind_WriteAsOneRelation});
    return ItemsOfKind({init});
}

inline std::vector<std::u16string> NamesOf(const std::vector<Registered>& items) {
    std::vector<std::u16string> names;
    for (const Registered& item : items) names.push_back(item.name);
    return names;
}

}  // namespace ddk::testing
