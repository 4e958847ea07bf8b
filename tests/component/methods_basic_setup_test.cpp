// The guided basic setup: its label, its opening, guards and tag, and the
// whole run from the tag to the closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods_basic_setup_support.h"

namespace ddk::testing {
namespace {

const std::string Introduction = SetupAck(
    R"(Basic Setup\r\n\r\nThis guided procedure will walk through all the steps required to set up this Brennick )"
    "vortex meter for basic operation.");
const std::string TagEdit = SetupEdit(R"(|en|Device Tag\r\n\r\nEnter the device 'Tag':)", "tag");

TEST_F(BasicSetupTest, OpeningGuardsIntroductionAndTag) {
    SetupScript script;
    EXPECT_EQ(RunSection(script, Section::OpeningAndTag),
              Calls({Usual, Opening(SetupKeys), Sent(190), Get("simulation_enable"), Introduction, TagEdit,
                     Sent(18)}));
}

}  // namespace
}  // namespace ddk::testing
