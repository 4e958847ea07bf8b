// A registered host for the universal and common-practice commands, and the
// compact form in which their tests read a definition back from the host.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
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
