// Short forms of the three kinds of bit a bit enumeration declares.
#pragma once

#include <cstdint>
#include <span>

#include "variables/recipe.h"

namespace ddk {

// An own text whose condition carries status-class flags only.
constexpr BitEntryDef StatusBit(std::int32_t value, Text description, Text help, std::uint16_t statusFlags) {
    return {value, description, help, {}, statusFlags, {}};
}

// An own text whose condition affects outputs only.
constexpr BitEntryDef OutputBit(std::int32_t value, Text description, Text help,
                                std::span<const OutputClassDef> outputs) {
    return {value, description, help, {}, 0, outputs};
}

// A description borrowed from a code table; no help, no status class.
constexpr BitEntryDef BorrowedBit(std::int32_t value, Text table) { return {value, {}, u"", table, 0, {}}; }

}  // namespace ddk
