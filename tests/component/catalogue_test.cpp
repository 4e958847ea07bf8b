// The catalogues: unique names, and the names at the seams of the
// description's groups, spelled exactly.
#include "server/catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "comrt/unicode.h"

namespace ddk::testing {
namespace {

// A catalogue's label, as the seam table spells it, and its entry names in catalogue order.
struct Kind {
    const char* name;
    std::vector<std::u16string_view> names;
};

// Collects the name member of every row, in row order. Entry must have a member named name that
// converts to a UTF-16 string view.
template <class Entry>
std::vector<std::u16string_view> Names(std::span<const Entry> rows) {
    std::vector<std::u16string_view> names;
    for (const Entry& row : rows) names.push_back(row.name);
    return names;
}

// The ten catalogues under the labels the seam table uses; both tests walk this list.
std::vector<Kind> Kinds() {
    return {
        {"variable", Names(Rows(VariableCatalogue))},
        {"command", Names(Rows(CommandCatalogue))},
        {"menu", Names(Rows(MenuCatalogue))},
        {"edit display", Names(Rows(EditDisplayCatalogue))},
        {"method", Names(Rows(MethodCatalogue))},
        {"refresh relation", Names(Rows(RefreshRelationCatalogue))},
        {"unit relation", Names(Rows(UnitRelationCatalogue))},
        {"write-as-one relation", Names(Rows(WriteAsOneRelationCatalogue))},
        {"array", Names(Rows(ArrayCatalogue))},
        {"collection", Names(Rows(CollectionCatalogue))},
    };
}

TEST(Catalogue, NamesAreUniqueAcrossKindsAndNotJustByCase) {
    // One set holds exact names and one holds ASCII-lower-cased names, both shared by all kinds,
    // so a duplicate across two catalogues fails just like one within a catalogue.
    std::set<std::u16string_view> exact;
    std::set<std::string> folded;
    for (const Kind& kind : Kinds()) {
        for (std::u16string_view name : kind.names) {
            EXPECT_FALSE(name.empty()) << kind.name;
            // insert reports false when the name is already present, and the message names the
            // duplicate.
            EXPECT_TRUE(exact.insert(name).second) << comrt::ToUtf8(name);
            std::string lower = comrt::ToUtf8(name);
            // Lower-cases byte by byte; the cast to unsigned char keeps tolower inside its valid
            // range.
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // For example, "CJTempUnits" and "cjtempunits" would both pass the exact check but
            // collide here.
            EXPECT_TRUE(folded.insert(lower).second) << comrt::ToUtf8(name);
            // Names may hold only ASCII letters, digits and underscores. The ch < 128 test comes
            // first, so isalnum only ever sees ASCII values.
            for (char16_t ch : name) EXPECT_TRUE(ch < 128 && (std::isalnum(ch) || ch == u'_')) << comrt::ToUtf8(name);
        }
    }
}

// Positions (1-based) where the description's groups start and end.
TEST(Catalogue, NamesAtGroupSeams) {
    // A catalogue label, a 1-based position in that catalogue and the name expected there.
    struct Seam {
        const char* kind;
        std::size_t position;
        std::u16string_view name;
    };
    const Seam seams[] = {
        {"variable", 1, u"units_code"},
        {"variable", 23, u"device_family_status"},
        {"variable", 24, u"manufacturer_id"},
        {"variable", 40, u"device_id"},
        {"variable", 58, u"primary_variable_code"},
        {"variable", 67, u"burst_variable_code_4"},
        {"variable", 68, u"loopCurrent"},
        {"variable", 109, u"ccalc_proc_dens_axis_gl_local"},
        {"variable", 114, u"dummy_variable"},
        {"variable", 116, u"keenGasDianLatch"},
        {"variable", 150, u"dummy_variable_float"},
        {"variable", 151, u"specUnitsVar"},
        {"variable", 158, u"CJTempUnits"},
        {"variable", 270, u"transmitter_mode_local1"},
        {"variable", 278, u"pvSensorSerialNumber"},
        {"variable", 283, u"sheddingRateminimumSpan"},
        {"variable", 321, u"loopCurrent_local"},
        {"command", 1, u"read_unique_identifier"},
        {"command", 35, u"read_all_dynamic_variables"},
        {"command", 36, u"read_static_data_material"},
        {"command", 42, u"read_Kfactors"},
        {"command", 71, u"write_keen_fluid_diagnostic_configuration"},
        {"command", 98, u"writeFlowDamping"},
        {"command", 99, u"writeProcTempDamping"},
        {"menu", 1, u"root_menu"},
        {"menu", 10, u"Guided_Setup_hh"},
        {"menu", 28, u"Variables_hh"},
        {"menu", 41, u"Initial_Setup_hh"},
        {"menu", 63, u"VariableSummary_hh_nonQRV"},
        {"menu", 97, u"Process2_hh"},
        {"menu", 120, u"config_status_menu_hh"},
        {"menu", 128, u"upload_variables"},
        {"menu", 130, u"configure_burst_mode_variables_hh_menu"},
        {"edit display", 1, u"rerangeEditDisplay"},
        {"method", 1, u"return_to_normal"},
        {"method", 4, u"configureTable_method_basic"},
        {"method", 34, u"manual_adlust_method_basic"},
        {"method", 41, u"METHOD_show_dd_rev"},
        {"method", 45, u"SetProcessFluid"},
        {"method", 47, u"loop_test"},
        {"method", 48, u"burst_variables_mapping"},
        {"unit relation", 1, u"scaling_units_relation"},
        {"unit relation", 2, u"pvUnitRelation"},
        {"unit relation", 23, u"simulation_unit_relation"},
        {"write-as-one relation", 1, u"scaling_wao"},
        {"refresh relation", 1, u"alarmLevelRefresh"},
        {"refresh relation", 7, u"lfcrefreshRelation"},
        {"refresh relation", 23, u"serviceTypeRefresh"},
        {"array", 1, u"dynamic_variables"},
        {"array", 2, u"deviceVariables"},
        {"array", 5, u"loop_warning_variables"},
        {"collection", 1, u"analog_io"},
        {"collection", 17, u"signal_str"},
        {"collection", 19, u"scratchData"},
    };
    const auto kinds = Kinds();
    for (const Seam& seam : seams) {
        const Kind* kind = nullptr;
        for (const Kind& k : kinds)
            if (std::string(k.name) == seam.kind) kind = &k;
        ASSERT_NE(kind, nullptr) << seam.kind;
        // Guards the index. For example, the variable seam at 321 needs at least 321 variables.
        ASSERT_LE(seam.position, kind->names.size());
        // Positions are 1-based, so position 1 is names[0].
        EXPECT_EQ(kind->names[seam.position - 1], seam.name) << seam.kind << " " << seam.position;
    }
}

}  // namespace
}  // namespace ddk::testing
