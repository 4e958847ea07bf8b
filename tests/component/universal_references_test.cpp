// What the universal variables read through the kernel at every call: entry
// texts borrowed from the code tables, and the valid indexes of the arrays.
// Also the edit action of the dynamic-variable mappings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "universal_support.h"

namespace ddk::testing {
namespace {

using Json = nlohmann::ordered_json;

// Checks the universal variables that borrow from other items: enumerations whose entry texts come
// from a code table, index variables whose valid indexes come from an array, and the edit-action
// reference the four mapping variables get. The fixture's helpers read host objects back.
// TableEntry reaches a code table's own entry object so a test can inspect or rewrite it. Entries
// reads the dumped entry list, and IndexList unwraps the type's valid-index list into plain
// values. Tests either compute the sources first or let the borrower's first call resolve them,
// then change host state and compute again to see what the borrower reads.
class UniversalReferences : public UniversalHost {
protected:
    // The code table's entry of that value, as the host holds it.
    refhost::DDEnumEntry& TableEntry(const char* table, std::int32_t value) {
        // The entry is looked up by value in the table variable's keyed entries; an absent entry
        // or a null cast both end in the throw below, so callers get a reference or an exception,
        // never null.
        const auto* entry = Type(table).enumEntries.Find(value);
        auto* own = entry ? refhost::HostCast<refhost::DDEnumEntry>(*entry) : nullptr;
        if (!own) throw std::runtime_error(std::string(table) + " has no entry " + std::to_string(value));
        return *own;
    }

    // The entries (or bit entries) of a variable: value, description, help.
    Json Entries(const char* name) {
        // The dump keeps enumerations under EnumEntry and bit types under BitEntry; a variable
        // with neither yields an empty array, so callers can iterate without checking.
        const Json type = Dump(name)["VarType"];
        if (type.contains("EnumEntry")) return type["EnumEntry"];
        return type.contains("BitEntry") ? type["BitEntry"] : Json::array();
    }

    std::vector<Json> IndexList(const char* name) {
        std::vector<Json> indexes;
        // An unset list or one that is not the host's DDIndexList gives an empty vector, the same
        // result as an empty list; a test that must tell these apart checks
        // validIndexes.has_value() itself.
        const auto& list = Type(name).validIndexes;
        const auto* own = list ? refhost::HostCast<refhost::DDIndexList>(*list) : nullptr;
        if (!own) return indexes;
        for (const auto& index : own->entries) {
            // Each index must be a 16-bit integer variant; a wrong type is only a non-fatal
            // failure, and iVal is still pushed.
            EXPECT_EQ(index.vt(), VT_I2) << name;
            indexes.push_back(index->iVal);
        }
        return indexes;
    }
};

TEST_F(UniversalReferences, BorrowersShowTheTableTextsButNotItsHelps) {
    ASSERT_EQ(host().Compute("write_protect"), S_OK);
    ASSERT_EQ(host().Compute("loop_current_mode"), S_OK);
    const Json expected = Json::parse(R"([
        {"Value": 0, "Description": "No|fr|Non|de|Nein|kt|.b.No.e.", "Help": ""},
        {"Value": 1, "Description": "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", "Help": ""},
        {"Value": 251, "Description": "None|fr|Néant|de|Kein|kt|nasi", "Help": ""}
    ])");
    // Each Description is the table's whole multi-language text, every section kept, while each
    // Help is empty.
    EXPECT_EQ(Entries("write_protect"), expected);
    // The table has helps of its own for 0 and 1; they are not copied.
    EXPECT_FALSE(TableEntry("write_protect_code", 0).help->view().empty());
    EXPECT_FALSE(TableEntry("write_protect_code", 1).help->view().empty());
    EXPECT_EQ(Entries("loop_current_mode"), Json::parse(R"([
        {"Value": 0, "Description": "Disabled", "Help": ""},
        {"Value": 1, "Description": "Enabled", "Help": ""}
    ])"));
}

TEST_F(UniversalReferences, BorrowedTextsAreTheTablesAtEveryCall) {
    struct Case {
        const char* borrower;
        const char* table;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"write_protect", "write_protect_code", {0, 1, 251}},
        {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2, 3, 4, 6}},
        {"loop_current_mode", "loop_current_mode_codes", {0, 1}},
        {"device_flags", "flag_assignment", {1, 2, 4, 8, 64, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borrower);
        // The table is resolved (and so computed) by the borrower's first call.
        const auto lines = Traced(c.borrower);
        // Only the resolution lines are counted: each entry is resolved once on this first call,
        // so write_protect, with values 0, 1 and 251, must show exactly 3.
        const auto resolutions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("IDDKernel.ResolveVariable(<DDReference ");
        });
        // count_if returns a signed difference type, hence the cast of the size for the
        // comparison.
        EXPECT_EQ(resolutions, static_cast<long>(c.values.size())) << "one new resolution per entry";
        // The expectation is built from the table's current descriptions rather than from
        // literals, so it holds whatever text the table has.
        Json expected = Json::array();
        for (int value : c.values)
            expected.push_back({{"Value", value},
                                {"Description", comrt::ToUtf8(TableEntry(c.table, value).description->view())},
                                {"Help", ""}});
        Json got = Json::array();
        // Each dumped entry is cut down to the three compared fields, so any other keys in the
        // dump do not affect the comparison.
        for (const auto& entry : Entries(c.borrower))
            got.push_back({{"Value", entry["Value"]}, {"Description", entry["Description"]}, {"Help", entry["Help"]}});
        EXPECT_EQ(got, expected);

        // The host changes the table's texts: the next call shows the change.
        for (int value : c.values)
            TableEntry(c.table, value).description = comrt::BStr(u"changed " + comrt::ToUtf16(std::to_string(value)));
        // The recompute must show the new texts: value 251 reads back as "changed 251", since
        // dump() writes the number as to_string did.
        ASSERT_EQ(host().Compute(c.borrower), S_OK);
        for (const auto& entry : Entries(c.borrower))
            EXPECT_EQ(entry["Description"], "changed " + entry["Value"].dump());
    }
}

TEST_F(UniversalReferences, AMissingTableEntryEndsTheCallAfterTheEntriesBeforeIt) {
    struct Case {
        const char* borrower;
        const char* table;
        std::int32_t missing;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"write_protect", "write_protect_code", 251, {0, 1}},
        {"physical_signaling_code", "physical_signaling_codes", 2, {0, 1}},
        {"device_flags", "flag_assignment", 128, {1, 2, 4, 8, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borrower);
        // The table is computed first so that its entry map exists and can be edited before the
        // borrower runs.
        ASSERT_EQ(host().Compute(c.table), S_OK);
        // Removing one value from the table makes the borrower's lookup of that value fail;
        // removing 128 from flag_assignment leaves the borrower with 1, 2, 4, 8, 64.
        std::erase_if(Type(c.table).enumEntries.entries, [&](const auto& e) { return e.first == c.missing; });
        // The call stops with E_POINTER at the first absent entry and keeps the entries already
        // put; for physical_signaling_code, removing 2 drops 3, 4 and 6 as well, although the
        // table still has them.
        EXPECT_EQ(host().Compute(c.borrower), E_POINTER);
        std::vector<int> kept;
        for (const auto& entry : Entries(c.borrower)) kept.push_back(entry["Value"].get<int>());
        EXPECT_EQ(kept, c.kept);
        EXPECT_TRUE(host().Log().Texts().empty()) << "nothing is reported";
    }
}

TEST_F(UniversalReferences, AFailedTableResolutionLeavesTheTypeWithoutEntries) {
    // With the table already computed, the first ResolveVariable of the compute below is the
    // borrower's own, so FailFirst hits that resolution.
    ASSERT_EQ(host().Compute("loop_current_mode_codes"), S_OK);
    refhost::Faults::FailFirst("IDDKernel.ResolveVariable", SweepFailure);
    // The injected code comes back unchanged as the compute's result.
    EXPECT_EQ(host().Compute("loop_current_mode"), SweepFailure);
    const Json item = Dump("loop_current_mode");
    EXPECT_EQ(item["Label"], "Loop current mode");
    EXPECT_TRUE(item.contains("Help"));
    EXPECT_EQ(item["Class"], Json::array({4}));
    // Label, help, class, kind, size and largest value were all put before the failing resolution;
    // the dumped type has no EnumEntry key at all.
    EXPECT_EQ(item["VarType"], Json::parse(R"({"Kind": 4, "Size": 1, "MaxEnumValue": 1})"));
}

TEST_F(UniversalReferences, IndexVariablesTakeTheIndexesOfTheirArray) {
    // The device list skips 7, the burst list is the device list plus 250, and the primary list is
    // a shorter list of its own.
    const std::vector<Json> device{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    std::vector<Json> burst = device;
    burst.push_back(250);
    const std::vector<Json> primary{0, 4, 5, 6, 12};
    struct Case {
        const char* name;
        const char* array;
        // A reference member: the vectors above outlive the cases array that refers to them.
        const std::vector<Json>& indexes;
    };
    const Case cases[] = {
        {"device_variable_code_1", "deviceVariables", device},
        {"device_variable_code_2", "deviceVariables", device},
        {"device_variable_code_3", "deviceVariables", device},
        {"device_variable_code_4", "deviceVariables", device},
        {"primary_variable_code", "primary_variables", primary},
        {"secondary_variable_code", "deviceVariables", device},
        {"tertiary_variable_code", "deviceVariables", device},
        {"quaternary_variable_code", "deviceVariables", device},
        {"device_variable_code", "deviceVariables", device},
        {"burst_variable_code_1", "burstVariables", burst},
        {"burst_variable_code_2", "burstVariables", burst},
        {"burst_variable_code_3", "burstVariables", burst},
        {"burst_variable_code_4", "burstVariables", burst},
    };
    // No array is computed beforehand: resolving one computes it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host().Compute(c.name), S_OK);
        // The dumped IndexedArray must be exactly the array's name and kind, with no other keys.
        EXPECT_EQ(Dump(c.name)["VarType"]["IndexedArray"], (Json{{"Name", c.array}, {"Kind", 8}}));
        EXPECT_EQ(IndexList(c.name), c.indexes);
    }
}

TEST_F(UniversalReferences, ValidIndexesCopyTheElementListAsItIs) {
    ComputeSources();
    auto* array = host().Find<refhost::DDArray>("deviceVariables");
    ASSERT_NE(array, nullptr);
    // The host's array now holds 5, 2, 2 (no new compute of the array).
    array->ResetAttributes();
    // 2 is appended twice: the copy must keep duplicates and order, giving 5, 2, 2, not a sorted
    // or deduplicated list.
    for (std::int16_t index : {5, 2, 2}) array->ElementList()->Append(index, nullptr);
    ASSERT_EQ(host().Compute("device_variable_code_2"), S_OK);
    EXPECT_EQ(IndexList("device_variable_code_2"), (std::vector<Json>{5, 2, 2}));

    // An empty element list gives an empty list, and the mapping variable
    // still gets its edit action.
    array->ResetAttributes();
    ASSERT_EQ(host().Compute("secondary_variable_code"), S_OK);
    // has_value separates an empty list that was put from no list at all, which IndexList alone
    // cannot show.
    EXPECT_TRUE(Type("secondary_variable_code").validIndexes.has_value());
    EXPECT_EQ(IndexList("secondary_variable_code"), std::vector<Json>{});
    EXPECT_EQ(Dump("secondary_variable_code")["EditActions"].size(), 1u);
}

TEST_F(UniversalReferences, ASecondCallPutsANewListAndNoIndexTwice) {
    ComputeSources();
    ASSERT_EQ(host().Compute("device_variable_code_3"), S_OK);
    // Holding a ComPtr keeps the first list alive, so the pointer comparison below cannot match
    // because an address was reused.
    const comrt::ComPtr<hosttypes::IDDIndexList> first = *Type("device_variable_code_3").validIndexes;
    // Without the host's fresh start, on the type as the first call left it.
    ASSERT_EQ(host().KernelObject().Compute(Variable("device_variable_code_3"), false), S_OK);
    // A new list object replaces the old one, and it holds 12 indexes rather than 24, so the
    // indexes are not appended to the list the call found.
    EXPECT_NE(Type("device_variable_code_3").validIndexes->get(), first.get());
    EXPECT_EQ(IndexList("device_variable_code_3").size(), 12u);
}

TEST_F(UniversalReferences, AnArrayTheHostDoesNotKnowFailsAfterKindAndSize) {
    Restart();
    // Restart drops the fixture's InitAll, so this narrower Init is the only registration the
    // computes see.
    ASSERT_EQ(host().Init(hosttypes::ItemKind_Variable), S_OK);  // no arrays registered
    for (const char* name : {"device_variable_code_3", "primary_variable_code", "burst_variable_code_1"}) {
        SCOPED_TRACE(name);
        // All three procedures end with E_POINTER, whichever array they name.
        EXPECT_EQ(host().Compute(name), E_POINTER);
        const refhost::DDVarType& type = Type(name);
        // Kind 6 and size 1 are put before the array lookup; the indexed array, valid indexes and
        // edit actions come after it and stay unset.
        EXPECT_EQ(type.kind, 6);
        EXPECT_EQ(type.size, 1);
        EXPECT_FALSE(type.indexedArray.has_value());
        EXPECT_FALSE(type.validIndexes.has_value());
        EXPECT_FALSE(Variable(name).EditActions().has_value());
    }
    // None of the three failures leaves any log text.
    EXPECT_TRUE(host().Log().Texts().empty());
}

TEST_F(UniversalReferences, TheFourMappingsWarnBeforeSending) {
    ComputeSources();
    for (const char* name :
         {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code", "quaternary_variable_code"}) {
        SCOPED_TRACE(name);
        auto lines = Traced(name);
        ASSERT_GE(lines.size(), 5u);
        // Only the last five lines are kept, because the edit-action step ends each mapping
        // procedure's trace.
        lines.erase(lines.begin(), lines.end() - 5);
        // Each call creates a fresh reference list and reference, targets warning_message of kind
        // 4, adds it to the list, and puts the list on the variable by reference.
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "new DDReferenceList",
                             "new DDReference",
                             "IDDReference.SetTarget(\"warning_message\", 4)",
                             "IDDReferenceList.Add(<DDReference warning_message 4>, 1, 0)",
                             "IDDVariable.EditActions putref(<DDReferenceList>)",
                         }));
        EXPECT_EQ(Dump(name)["EditActions"], Json::parse(R"([{"Name": "warning_message", "Kind": 4}])"));
    }
    // The other index and burst variables get no edit action at all, not an empty list.
    for (const char* name :
         {"device_variable_code", "device_variable_code_1", "burst_variable_code_1", "burst_command_number"}) {
        ASSERT_EQ(host().Compute(name), S_OK);
        EXPECT_FALSE(Variable(name).EditActions().has_value()) << name;
    }
}

TEST_F(UniversalReferences, DeviceVariableCodeLeavesTheHostsEditActions) {
    ComputeSources();
    ASSERT_EQ(host().Compute("device_variable_code"), S_OK);
    refhost::DDVariable& variable = Variable("device_variable_code");
    // A host-made empty list is put on the variable before a second compute.
    const auto list = comrt::CreateInstance<hosttypes::IDDReferenceList>(hosttypes::CLSID_DDReferenceList);
    ASSERT_EQ(variable.putref_EditActions(list.get()), S_OK);
    // The recompute without a fresh start must leave that same object in place:
    // device_variable_code neither replaces nor clears an edit-action list it finds.
    ASSERT_EQ(host().KernelObject().Compute(variable, false), S_OK);
    ASSERT_TRUE(variable.EditActions().has_value());
    EXPECT_EQ(variable.EditActions()->get(), list.get());
}

}  // namespace
}  // namespace ddk::testing
