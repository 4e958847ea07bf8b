// The bit-enumerated universal variables: bit order, largest bit, and the
// status and output classes each bit carries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "universal_support.h"

namespace ddk::testing {
namespace {

// Checks the bit-enumerated universal variables after SetUp has computed the code tables and
// arrays: the order and largest value of their bits, the status class and output classes each bit
// carries, the generated texts of the generic status bytes, and that a repeat compute makes fresh
// entry objects. Bit returns a bit entry's host object by value, or null when the type has no such
// bit or the entry is not the host's own, so callers assert before using it. Most checks read host
// objects directly rather than the dump, to see which attributes were put and whether the value
// put was null.
class UniversalStatusBits : public UniversalHost {
protected:
    void SetUp() override {
        UniversalHost::SetUp();
        ComputeSources();
    }

    refhost::DDBitEntry* Bit(const char* name, std::int32_t value) {
        const auto* entry = Type(name).bitEntries.Find(value);
        return entry ? refhost::HostCast<refhost::DDBitEntry>(*entry) : nullptr;
    }
};

TEST_F(UniversalStatusBits, BitsArePutInDeclarationOrderUnderTheirLargestValue) {
    struct Case {
        const char* name;
        int largest;
        std::vector<int> bits;
    };
    // Some status bytes list their bits from 1 upward and others from 128 downward; the stored
    // order is the declaration order, not a sorted one.
    const std::vector<int> up{1, 2, 4, 8, 16, 32, 64, 128};
    const std::vector<int> down{128, 64, 32, 16, 8, 4, 2, 1};
    const Case cases[] = {
        {"device_flags", 128, {1, 2, 4, 8, 64, 128}},
        {"comm_status", 64, {2, 8, 16, 32, 64}},
        {"device_status", 128, up},
        {"device_specific_status_0", 128, down},
        {"device_specific_status_1", 128, down},
        {"device_specific_status_2", 128, down},
        {"device_specific_status_3", 128, down},
        {"device_specific_status_4", 128, up},
        {"device_specific_status_5", 128, up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host().Compute(c.name), S_OK);
        const refhost::DDVarType& type = Type(c.name);
        // device_flags and comm_status have gaps, so the largest bit is the highest value
        // declared, for example 64 for comm_status, not a fixed 128.
        EXPECT_EQ(type.maxBitValue, c.largest);
        std::vector<int> bits;
        // Entries are read in their stored order, which is the order the procedure put them.
        for (const auto& [value, entry] : type.bitEntries.entries) bits.push_back(value);
        EXPECT_EQ(bits, c.bits);
        for (const auto& [value, entry] : type.bitEntries.entries) {
            const auto* bit = refhost::HostCast<refhost::DDBitEntry>(entry);
            ASSERT_NE(bit, nullptr);
            EXPECT_EQ(bit->value, value);
            // classSet, action and help are optionals that record whether a put happened; each
            // must be put even when the value put is null.
            ASSERT_TRUE(bit->classSet && bit->action && bit->help) << value;
            // Both the class set and the action are put as null on every bit.
            EXPECT_EQ(*bit->classSet, nullptr) << value;
            EXPECT_EQ(*bit->action, nullptr) << value;
        }
        // A bit type gets nothing of the arithmetic kinds.
        EXPECT_FALSE(type.scalingFactor || type.displayFormat || type.editFormat || type.arithmeticOption);
    }
}

// One output class reduced to its kind and its first two flags, flag 0 read as manual and flag 1
// as bad; the defaulted equality lets whole lists be compared.
struct OutputClass {
    std::int32_t kind;
    bool manual;
    bool bad;
    friend bool operator==(const OutputClass&, const OutputClass&) = default;
};

TEST_F(UniversalStatusBits, StatusAndOutputClassesOfBits) {
    struct Case {
        const char* name;
        std::int32_t bit;
        std::optional<std::vector<int>> flags;  // nullopt: no status class at all
        std::vector<OutputClass> outputs;
    };
    // flags lists the status flag codes expected True, and outputs lists the output classes in
    // list order; for device_status bit 8 that is one class of kind 2 with flag 0 True and flag 1
    // False.
    const Case cases[] = {
        {"device_status", 1, std::vector<int>{}, {{0, false, true}}},
        {"device_status", 2, std::vector<int>{}, {{0, false, true}}},
        {"device_status", 4, std::vector<int>{}, {{2, false, true}}},
        {"device_status", 8, std::vector<int>{}, {{2, true, false}}},
        {"device_status", 16, std::vector<int>{13, 15}, {}},
        {"device_status", 32, std::vector<int>{5, 15}, {}},
        {"device_status", 64, std::vector<int>{5}, {}},
        {"device_status", 128, std::vector<int>{13, 15}, {}},
        {"comm_status", 2, std::vector<int>{0, 9}, {}},
        {"comm_status", 64, std::vector<int>{0, 9}, {}},
        {"device_specific_status_0", 128, std::vector<int>{0, 11}, {}},
        {"device_specific_status_0", 64, std::vector<int>{1, 9, 12}, {}},
        {"device_specific_status_0", 1, std::vector<int>{0, 10, 12}, {}},
        {"device_specific_status_1", 128, std::vector<int>{4, 9}, {}},
        {"device_specific_status_1", 16, std::vector<int>{7, 8}, {}},
        {"device_specific_status_2", 128, std::vector<int>{6, 8, 15}, {}},
        {"device_specific_status_2", 8, std::vector<int>{7, 8, 12}, {}},
        {"device_specific_status_3", 128, std::vector<int>{0, 10, 12}, {}},
        {"device_specific_status_3", 8, std::vector<int>{6, 8}, {}},
        {"device_specific_status_4", 1, std::vector<int>{5, 15}, {}},
        {"device_specific_status_5", 128, std::vector<int>{5, 15}, {}},
        {"device_flags", 1, std::nullopt, {}},
        {"device_flags", 128, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " bit " + std::to_string(c.bit));
        ASSERT_EQ(host().Compute(c.name), S_OK);
        const refhost::DDBitEntry* bit = Bit(c.name, c.bit);
        ASSERT_NE(bit, nullptr);
        ASSERT_TRUE(bit->statusClass) << "the status class is always put, null or not";
        const auto* status = refhost::HostCast<refhost::DDStatusClass>(*bit->statusClass);
        // device_flags bits do have a status class put, but its value is null.
        if (!c.flags) {
            EXPECT_EQ(*bit->statusClass, nullptr);
            continue;
        }
        ASSERT_NE(status, nullptr);
        std::vector<int> flags;
        // Codes 0 to 15 are scanned, and unwritten flags are skipped, so the result lists only the
        // codes that were put, for example {13, 15} for device_status bit 16.
        for (int code = 0; code < 16; ++code) {
            const auto& flag = status->flags.flags[static_cast<std::size_t>(code)];
            if (!flag) continue;
            EXPECT_TRUE(*flag) << "only True is written, flag " << code;
            flags.push_back(code);
        }
        EXPECT_EQ(flags, *c.flags);
        // Every status class has its own output-class list, empty or not.
        ASSERT_TRUE(status->outputClasses && *status->outputClasses);
        const auto* list = refhost::HostCast<refhost::DDOutputClassList>(*status->outputClasses);
        ASSERT_NE(list, nullptr);
        std::vector<OutputClass> outputs;
        for (const auto& entry : list->entries) {
            const auto* out = refhost::HostCast<refhost::DDOutputClass>(entry);
            ASSERT_NE(out, nullptr);
            ASSERT_TRUE(out->kind && out->flags.flags[0] && out->flags.flags[1]) << "kind and both flags written";
            // The asserts above make these optional dereferences valid.
            outputs.push_back({*out->kind, *out->flags.flags[0], *out->flags.flags[1]});
        }
        EXPECT_EQ(outputs, c.outputs);
    }
}

TEST_F(UniversalStatusBits, EveryDeviceSpecificBitHasAStatusClassWithAnEmptyOutputList) {
    // Each of bytes 0 to 5 must have eight bits, and each bit a status class with written flags
    // and an output list that is present but empty.
    for (int byte = 0; byte < 6; ++byte) {
        const std::string name = "device_specific_status_" + std::to_string(byte);
        ASSERT_EQ(host().Compute(name), S_OK);
        ASSERT_EQ(Type(name).bitEntries.entries.size(), 8u) << name;
        for (const auto& [value, entry] : Type(name).bitEntries.entries) {
            const auto* bit = refhost::HostCast<refhost::DDBitEntry>(entry);
            const auto* status =
                bit && bit->statusClass ? refhost::HostCast<refhost::DDStatusClass>(*bit->statusClass) : nullptr;
            ASSERT_NE(status, nullptr) << name << " bit " << value;
            EXPECT_TRUE(status->flags.Written()) << name << " bit " << value;
            const auto* list =
                status->outputClasses ? refhost::HostCast<refhost::DDOutputClassList>(*status->outputClasses) : nullptr;
            ASSERT_NE(list, nullptr) << name << " bit " << value;
            EXPECT_TRUE(list->entries.empty()) << name << " bit " << value;
        }
    }
}

TEST_F(UniversalStatusBits, GenericBytesNameTheirGroupAndBitPosition) {
    for (int byte : {4, 5}) {
        const std::string name = "device_specific_status_" + std::to_string(byte);
        ASSERT_EQ(host().Compute(name), S_OK);
        // Positions count from 1 in dumped order, so the eighth entry of byte 5 gets the tag 5-8
        // in every language section.
        int position = 1;
        const auto item = Dump(name);
        for (const auto& entry : item["VarType"]["BitEntry"]) {
            const std::string tag = std::to_string(byte) + "-" + std::to_string(position++);
            EXPECT_EQ(entry["Description"], "Fld dev stat" + tag + "|fr|Etat instr " + tag + "|de|Feldg. Stat." + tag +
                                                "|kt|fwi-rudodebaisu sute-tasu" + tag);
            // The generated bits carry no help text.
            EXPECT_EQ(entry["Help"], "");
        }
    }
}

TEST_F(UniversalStatusBits, RepeatedComputesPutNewEntryObjects) {
    ASSERT_EQ(host().Compute("device_status"), S_OK);
    const auto first = Dump("device_status");
    // Without the host's fresh start: the same entries again, on new objects.
    std::vector<comrt::ComPtr<hosttypes::IDDBitEntry>> before;  // held, so that no new entry can reuse an address
    for (const auto& [value, entry] : Type("device_status").bitEntries.entries) before.push_back(entry);
    // The procedure runs on a type that still holds the first compute's entries.
    ASSERT_EQ(host().KernelObject().Compute(Variable("device_status"), false), S_OK);
    // The dump is unchanged, so the old entries were replaced, not appended to; otherwise the bit
    // list would hold 16 entries.
    EXPECT_EQ(Dump("device_status"), first);
    std::size_t i = 0;
    for (const auto& [value, entry] : Type("device_status").bitEntries.entries)
        EXPECT_NE(entry.get(), before[i++].get()) << "bit " << value;
}

}  // namespace
}  // namespace ddk::testing
