// A registered host for the universal and common-practice commands, and the
// compact form in which their tests read a definition back from the host.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_support.h"

namespace ddk::testing {

// The 35 commands, in catalogue order.
inline const std::vector<std::string> UniversalCommandNames = {
    "read_unique_identifier",
    "read_unique_identifier_with_tag",
    "read_pv",
    "read_pv_current_and_percent_range",
    "read_dynamic_variables_and_pv_current",
    "write_polling_address",
    "read_pv_sensor_info",
    "read_pv_output_info",
    "read_message",
    "write_message",
    "read_tag_descriptor_date",
    "write_tag_descriptor_date",
    "read_final_assembly_number",
    "write_final_assembly_number",
    "read_device_variables",
    "write_pv_damping_value",
    "write_pv_range_values",
    "reset_configuration_change_flag",
    "enter_exit_fixed_pv_current_mode",
    "perform_self_test",
    "perform_device_reset",
    "write_pv_units",
    "trim_pv_current_dac_zero",
    "trim_pv_current_dac_gain",
    "read_additional_device_status",
    "write_pv_sensor_serial_number",
    "read_device_variable_assignments",
    "write_device_variable_assignments",
    "write_device_variable_units",
    "read_device_variable_information",
    "write_number_of_response_preambles",
    "write_burst_device_variables",
    "write_burst_command_number",
    "burst_mode_control",
    "read_all_dynamic_variables",
};

// One data item as text: the variable's name (or "Nothing" for a null
// reference), "&F8" for a mask other than 0, "+INFO" and "+INDEX" for the
// qualifiers; "#254" for a 16-bit constant. Anything off the recipe shows:
// "&none" for a reference item without a Mask put, "@8" for a reference of
// another kind than variable, "!" marks for attributes a constant must not
// have, "+INFO?" for a qualifier put with another value than True.
inline std::string ItemText(hosttypes::IDDDataItem* face) {
    auto* item = refhost::HostCast<refhost::DDDataItem>(face);
    if (!item) return "<foreign>";
    std::string text;
    const auto qualifier = [&](const std::optional<VARIANT_BOOL>& flag, const char* name) {
        if (flag) text += std::string("+") + name + (*flag == VARIANT_TRUE ? "" : "?");
    };
    if (!item->Kind()) return "<no kind>";
    if (*item->Kind() == hosttypes::DataItemKind_Constant) {
        const auto& c = item->Constant();
        if (!c) return "#<none>";
        text = c->vt() == VT_I2 ? "#" + std::to_string((*c)->iVal) : "#" + refhost::Format(**c);
        if (item->ReferencePut()) text += "!reference";
        if (item->Mask()) text += "!mask";
        qualifier(item->IsInfo(), "INFO");
        qualifier(item->IsIndex(), "INDEX");
        return text;
    }
    if (*item->Kind() != hosttypes::DataItemKind_Reference) return "<kind " + std::to_string(*item->Kind()) + ">";
    if (!item->ReferencePut()) {
        text = "<no reference>";
    } else if (!item->Reference()) {
        text = "Nothing";
    } else {
        const refhost::Target t = refhost::ReadTarget(item->Reference().get());
        text = t.name ? comrt::ToUtf8(*t.name) : "<unnamed>";
        if (t.kind != hosttypes::ItemKind_Variable) text += "@" + std::to_string(t.kind.value_or(-1));
    }
    if (!item->Mask()) {
        text += "&none";
    } else if (*item->Mask() != 0) {
        char mask[16];
        std::snprintf(mask, sizeof mask, "&%02X", static_cast<unsigned>(*item->Mask()));
        text += mask;
    }
    if (item->Constant()) text += "!constant";
    qualifier(item->IsInfo(), "INFO");
    qualifier(item->IsIndex(), "INDEX");
    return text;
}

// A list as its items' texts joined by blanks; "<none>" without the host's own list.
inline std::string ListText(const refhost::DDDataItemList* list) {
    if (!list) return "<none>";
    std::string text;
    for (const auto& item : list->Items()) {
        if (!text.empty()) text += " ";
        text += ItemText(item.get());
    }
    return text;
}

inline refhost::DDTransaction* TransactionAt(const refhost::DDCommand& command, std::size_t i) {
    const auto& all = command.TransactionList().Transactions();
    return i < all.size() ? refhost::HostCast<refhost::DDTransaction>(all[i]) : nullptr;
}

// The values of the command's current response codes, joined by blanks.
inline std::string CodeValues(const refhost::DDCommand& command) {
    std::string text;
    if (const auto* list = command.ResponseCodeList()) {
        for (const auto& code : list->Codes()) {
            if (!text.empty()) text += " ";
            auto* own = refhost::HostCast<refhost::DDResponseCode>(code);
            text += own && own->Value() ? std::to_string(*own->Value()) : "?";
        }
    }
    return text;
}

// The 64 device-specific commands, in catalogue order.
inline const std::vector<std::string> DeviceSpecificCommandNames = {
    "read_static_data_material",
    "write_static_data_material",
    "read_meterBodyNumber",
    "write_meterBodyNumber",
    "read_static_data_special_units",
    "read_static_data_setup",
    "read_Kfactors",
    "write_static_data_special_units",
    "write_keen_gas_diagnostic_control",
    "write_pulseOutputFactor",
    "read_lowFlowCutoff",
    "write_referenceKfactor",
    "write_fixedFrequency",
    "write_totalizerControlCode",
    "write_fixedProcessTemperature",
    "write_pipeId",
    "write_processFluid",
    "read_filterTriggerLevel",
    "read_lpCornerFrequency",
    "write_digitalFilterControlCode",
    "read_digitalFilterStatus",
    "read_processDensity",
    "write_processDensity",
    "read_additional_data",
    "read_keen_gas_diagnostic_configuration",
    "write_keen_fluid_filter_configuration",
    "read_base_conditions",
    "write_base_conditions",
    "read_process_conditions",
    "write_process_conditions",
    "write_density_ratio",
    "write_model_number",
    "read_alarm_saturation_levels",
    "read_custom_fluid_configuration",
    "write_custom_fluid_configuration",
    "write_keen_fluid_diagnostic_configuration",
    "temperature_compensated_liquid_selection",
    "write_base_density",
    "factory_trim_recall",
    "read_config_status",
    "flow_simulation",
    "read_simulation_mode",
    "read_installation_effect",
    "write_installation_effect",
    "read_sim_upper_limit",
    "read_xmtr_mode",
    "write_xmtr_mode",
    "read_lfc_response",
    "write_lfc_response",
    "read_vel_meas_base",
    "write_vel_meas_base",
    "read_burst_mode_config",
    "write_alarm_level_select",
    "read_filter_settings",
    "write_triggel_level_setting",
    "write_low_flow_cut_setting",
    "write_low_pass_filt_setting",
    "write_test_calc_temperature",
    "read_min_max_temps",
    "read_test_density",
    "write_tcpl_failure_response",
    "read_stuff",
    "writeFlowDamping",
    "writeProcTempDamping",
};

// One transaction of a command as the host holds it: its number and its
// request and reply lists as ListText shows them.
struct TransactionText {
    std::int32_t number;
    std::string request;
    std::string reply;
    bool operator==(const TransactionText&) const = default;
    friend void PrintTo(const TransactionText& t, std::ostream* os) {
        *os << t.number << ": [" << t.request << "] -> [" << t.reply << "]";
    }
};

// The command's transactions in the order of its list; a transaction
// without a number shows -1.
inline std::vector<TransactionText> TransactionTexts(const refhost::DDCommand& command) {
    std::vector<TransactionText> out;
    for (std::size_t i = 0; i < command.TransactionList().Transactions().size(); ++i) {
        const refhost::DDTransaction* t = TransactionAt(command, i);
        if (!t) {
            out.push_back({-1, "<foreign>", "<foreign>"});
            continue;
        }
        out.push_back({t->Number().value_or(-1), ListText(t->RequestList()), ListText(t->ReplyList())});
    }
    return out;
}

// The command's current response code of that value, or null.
inline const refhost::DDResponseCode* CodeOf(const refhost::DDCommand& command, std::int32_t value) {
    if (const auto* list = command.ResponseCodeList())
        for (const auto& code : list->Codes())
            if (auto* own = refhost::HostCast<refhost::DDResponseCode>(code); own && own->Value() == value) return own;
    return nullptr;
}

// The description of that code in UTF-8; "<none>" without such a code or description.
inline std::string DescriptionOf(const refhost::DDCommand& command, std::int32_t value) {
    const refhost::DDResponseCode* code = CodeOf(command, value);
    return code && code->Description() ? comrt::ToUtf8(code->Description()->view()) : "<none>";
}

class CommandHost : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    void SetCode(const char* variable, std::int16_t value) {
        ASSERT_EQ(host().SetValue(variable, comrt::Variant::I2(value)), S_OK) << variable;
    }

    refhost::DDCommand& Command(const std::string& name) {
        auto* command = host().Find<refhost::DDCommand>(name);
        if (!command) throw std::runtime_error("no command " + name);
        return *command;
    }

    // Runs ComputeCmdAttrs on the command's own object, keeping what it holds.
    HRESULT ComputeInPlace(const std::string& name) {
        comrt::BStr bname(comrt::ToUtf16(name));
        ComPtr<IDDCommand> obj(static_cast<IDDCommand*>(&Command(name)));
        ComPtr<IDDCommand> result;
        const HRESULT hr = model()->ComputeCmdAttrs(host().Kernel().get(), host().ComponentModel().get(),
                                                    bname.addressof(), obj.addressof(), result.put());
        if (SUCCEEDED(hr)) {
            EXPECT_EQ(result, obj) << name;
        }
        return hr;
    }

    // A list as the types and sizes of the variables it names, as their own
    // definitions give them: "E1" for a 1-byte Enumerated, "F4" for a Float
    // (which sets no size); "#" for a constant.
    std::string Layout(const refhost::DDDataItemList* list) {
        if (!list) return "<none>";
        std::string layout;
        for (const auto& item : list->Items()) {
            const std::string name = ItemText(item.get());
            if (!layout.empty()) layout += " ";
            if (name.starts_with("#")) {
                layout += "#";
                continue;
            }
            EXPECT_EQ(host().Compute(name), S_OK) << name;
            auto* variable = host().Find<refhost::DDVariable>(name);
            auto* type = variable ? refhost::HostCast<refhost::DDVarType>(variable->VarType().get()) : nullptr;
            if (!type || !type->kind) {
                layout += "?";
                continue;
            }
            static constexpr char Kinds[] = "FDIUEBXAP";
            const std::int32_t kind = *type->kind;
            layout += kind >= 0 && kind < 9 ? Kinds[kind] : '?';
            layout += std::to_string(type->size.value_or(kind == hosttypes::VarTypeKind_Float ? 4 : 0));
        }
        return layout;
    }

    // The bytes the variables of a list take; constants left out.
    std::int32_t VariableBytes(const refhost::DDDataItemList* list) {
        std::int32_t bytes = 0;
        std::istringstream fields(Layout(list));
        for (std::string field; fields >> field;) {
            if (field == "#") continue;
            if (field.size() < 2) {
                ADD_FAILURE() << "a variable without type";
                continue;
            }
            bytes += std::stoi(field.substr(1));
        }
        return bytes;
    }

    // The reports made since the last call.
    std::vector<std::u16string> NewReports() {
        const auto& texts = host().Log().Texts();
        std::vector<std::u16string> out(texts.begin() + static_cast<std::ptrdiff_t>(seen_), texts.end());
        seen_ = texts.size();
        return out;
    }

    std::size_t seen_ = 0;
};

// The reference-error text of a source position, composed as the component
// must: path, ":", line in four places, ",", column in three, ": ", error.
inline std::u16string PositionText(const char* path, int line, int column, const char* error) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s:%4d,%3d: %s", path, line, column, error);
    return comrt::ToUtf16(buf);
}
inline constexpr char UniversalSource[] = R"(00\\02\\0502\\Univ5_2)";
inline constexpr char CommonSource[] = R"(00\\03\\0704\\Cmn7_4)";
inline std::u16string NotFound(const char* path, int line, int column) {
    return PositionText(path, line, column, "reference evaluates to Nothing");
}
inline std::u16string WrongKind(const char* path, int line, int column) {
    return PositionText(path, line, column, "reference must evaluate to variable");
}

}  // namespace ddk::testing
