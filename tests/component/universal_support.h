// A registered host for the universal device variables, and what their tests
// read back from it.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host_support.h"

namespace ddk::testing {

// The universal device variables, in catalogue order.
inline const std::vector<std::string> UniversalVariableNames = {
    "manufacturer_id",
    "private_label_distributor",
    "device_type",
    "write_protect",
    "physical_signaling_code",
    "loop_current_mode",
    "device_flags",
    "burst_mode_select",
    "response_code",
    "comm_status",
    "device_status",
    "request_preambles",
    "universal_revision",
    "transmitter_revision",
    "software_revision",
    "hardware_revision",
    "device_id",
    "response_preambles",
    "tag",
    "device_variable_code_1",
    "device_variable_code_2",
    "device_variable_code_3",
    "device_variable_code_4",
    "polling_address",
    "message",
    "descriptor",
    "date",
    "final_assembly_number",
    "device_specific_status_0",
    "device_specific_status_1",
    "device_specific_status_2",
    "device_specific_status_3",
    "device_specific_status_4",
    "device_specific_status_5",
    "primary_variable_code",
    "secondary_variable_code",
    "tertiary_variable_code",
    "quaternary_variable_code",
    "device_variable_code",
    "burst_command_number",
    "burst_variable_code_1",
    "burst_variable_code_2",
    "burst_variable_code_3",
    "burst_variable_code_4",
};

class UniversalHost : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    // Computes the code tables and arrays the procedures read through the
    // kernel, so that a later trace holds the procedure's own calls only.
    void ComputeSources() {
        for (const char* source : {"write_protect_code", "physical_signaling_codes", "loop_current_mode_codes",
                                   "flag_assignment", "deviceVariables", "burstVariables", "primary_variables"})
            ASSERT_EQ(host().Compute(source), S_OK) << source;
    }

    // The trace lines of one compute of `name`, which must return `expected`.
    std::vector<std::string> Traced(std::string_view name, HRESULT expected = S_OK) {
        refhost::Trace::Clear();
        refhost::Trace::On();
        const HRESULT hr = host().Compute(name);
        refhost::Trace::Off();
        EXPECT_EQ(hr, expected) << name;
        auto lines = refhost::Trace::Lines();
        refhost::Trace::Clear();
        return lines;
    }

    // The item's attributes as the host shows them.
    nlohmann::ordered_json Dump(std::string_view name) {
        refhost::ItemBase* item = host().FindItem(name);
        EXPECT_NE(item, nullptr) << name;
        return item ? item->Dump() : nlohmann::ordered_json();
    }

    refhost::DDVariable& Variable(std::string_view name) {
        auto* variable = host().Find<refhost::DDVariable>(name);
        if (!variable) throw std::runtime_error("no variable " + std::string(name));
        return *variable;
    }

    refhost::DDVarType& Type(std::string_view name) {
        auto* type = refhost::HostCast<refhost::DDVarType>(Variable(name).VarType());
        if (!type) throw std::runtime_error("no host type object on " + std::string(name));
        return *type;
    }
};

}  // namespace ddk::testing
