// Scripted runs of the guided basic setup, and its transcript cut into the
// sections that the run passes through.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "methods_mode_burst_support.h"

namespace ddk::testing {

// The sixteen locals of every locals table of the run.
inline const std::string SetupKeys =
    R"("varid","status","scratch","select","sim_state","choice","choice1","need_writing","local_display",)"
    R"("inputdensityagain","doagain","pipeIdagain","retry","send_orig_values","ansi_lowerrangevalue",)"
    R"("ansi_upperrangevalue")";
inline const std::string SetupLocals = Locals(SetupKeys);

// Prompts of the run without ids, with the locals table before them.
inline std::string SetupAck(std::string_view text) { return AckWith(SetupLocals, text); }
inline std::string SetupEdit(std::string_view prompt, std::string_view variable) {
    return EditWith(SetupLocals, prompt, variable);
}

// An edit answer that keeps the variable as it is.
inline const Json Keep = Json::parse(R"({"result": 0})");
inline Json Enter(const Json& value) { return Json{{"value", value}}; }

enum class Section {
    OpeningAndTag,
    TransmitterMode,
    ProcessFluidAndTemperature,
    Densities,
    KFactor,
    FlangeAndPipe,
    PrimaryVariable,
    RangeValues,
    Damping,
    SignalProcessing,
};

// A run's script: the host's values, the device's replies, and the answers
// of each section in the order that section asks for them. Left at its
// defaults, every section takes its path without repetition: each edit
// keeps a value that lies within its limits, and the device keeps its mode.
struct SetupScript {
    Json values = Json::parse(R"({
        "write_protect": 0, "simulation_enable": 0, "transmitter_mode": 0, "processFluid": 0,
        "fixedProcTempUnits": 32, "fixedProcTemp": 20.0,
        "fixedProcDensityUnits": 92, "fixedProcessDensity": 998.0, "baseDensityUnits": 92, "baseDensityValue": 1.2,
        "referenceKfactor": 10.0, "pipeIdUnits": 47, "pipeId": 4.0,
        "primary_variable_code": 0, "flowDampingValue": 1.0, "digitalFilterControlCode": 45})");
    Json sends = Json::object();
    std::vector<Json> tag{Keep};
    std::vector<Json> mode{Keep};
    std::vector<Json> fluidTemperature{Keep, Keep, Keep};
    std::vector<Json> densities{Keep, Keep, Keep, Keep};
    std::vector<Json> kFactor{Keep};
    std::vector<Json> flangePipe{Keep, Keep, Keep};
    std::vector<Json> primary{Keep, Keep};
    std::vector<Json> range{Keep, Keep};
    std::vector<Json> damping{Keep};
    std::vector<Json> signal{Keep};
    std::optional<int> abortAt;

    std::string Text() const {
        Json answers = Json::array();
        for (const auto* section : {&tag, &mode, &fluidTemperature, &densities, &kFactor, &flangePipe, &primary,
                                    &range, &damping, &signal})
            for (const Json& answer : *section) answers.push_back(answer);
        Json script{{"values", values}, {"sends", sends}, {"answers", answers}};
        if (abortAt) script["abort_at"] = *abortAt;
        return script.dump();
    }
};

// The calls of one section: from its first call to the first call of the
// section after it. Each section is found after the one before it; a
// section the run did not reach is empty, and so is every later one. The
// mark of a normal return belongs to no section.
inline Json SectionCalls(const Json& calls, Section section) {
    const auto edits = [](std::string_view variable) {
        return [variable = std::string(variable)](const Json& c) {
            return c[0] == "EditDeviceVariable" && c.size() > 3 && c[3] == variable;
        };
    };
    const auto is = [](const char* call) {
        return [text = Json::parse(call)](const Json& c) { return c == text; };
    };
    // How each section begins, and how many calls before that one it owns
    // (the locals table of a first prompt, the mode read of the PV choice).
    struct Start {
        std::function<bool(const Json&)> match;
        std::size_t before;
    };
    const std::array<Start, 10> starts{{
        {[](const Json&) { return true; }, 0},
        {is(R"(["SendCommand",16])"), 0},
        {edits("processFluid"), 1},
        {edits("fixedProcDensityUnits"), 1},
        {edits("referenceKfactor"), 1},
        {edits("flangeType"), 1},
        {[](const Json& c) { return c[0] == "CopyVariable" && c.size() > 2 && c[2] == "primary_variable_code"; }, 1},
        {is(R"(["SendCommand",15])"), 0},
        {is(R"(["GetVariableId","upperRange_value"])"), 0},
        {is(R"(["GetVariableId","fixedProcessDensity"])"), 0},
    }};
    std::array<std::size_t, starts.size() + 1> begin;
    begin.fill(calls.size());
    for (std::size_t i = 0, from = 0; i < starts.size(); ++i) {
        std::size_t k = from;
        while (k < calls.size() && !starts[i].match(calls[k])) ++k;
        if (k == calls.size()) break;
        begin[i] = k >= from + starts[i].before ? k - starts[i].before : from;
        from = k + 1;
    }
    const auto index = static_cast<std::size_t>(section);
    Json part = Json::array();
    for (std::size_t k = begin[index]; k < begin[index + 1]; ++k)
        if (calls[k] != Json::parse(Return)) part.push_back(calls[k]);
    return part;
}

class BasicSetupTest : public MethodTest {
protected:
    // The run's whole transcript.
    Json RunSetup(const SetupScript& script, refhost::MethodRunResult* out = nullptr) {
        refhost::MethodRunResult run = Run("basic_setup_method_basic", script.Text());
        EXPECT_EQ(run.result, S_OK) << run.note;
        Json calls = Json::array();
        for (const auto& call : run.calls) calls.push_back(call.call);
        if (out) *out = std::move(run);
        return calls;
    }
    // One section of the run.
    Json RunSection(const SetupScript& script, Section section) { return SectionCalls(RunSetup(script), section); }
};

// The transcript pieces of the repairs after a change of the transmitter
// mode, the same in every method that runs them.
namespace repairs {

inline std::string SlotVariable(int slot) { return "burst_variable_code_" + std::to_string(slot + 1); }
inline std::string SlotHelper(int slot) { return "burst_variable_code" + std::to_string(slot + 1) + "_local_ex_no_PT"; }
inline std::string BurstPrompt(std::string_view name, int slot) {
    return "|en|'" + std::string(name) + "' is assigned to the Burst Slot " + std::to_string(slot) +
           ". Please choose another one.";
}
// Twelve silent rows: no slot holds 6, 8 or 9.
inline const std::string QuietSlots =
    Text({Gets(SlotVariable(0), 3), Gets(SlotVariable(1), 3), Gets(SlotVariable(2), 3), Gets(SlotVariable(3), 3)});
// Ten silent rows: no dynamic variable holds 6, 8 or 9.
inline const std::string QuietDynamics = Text({Get("primary_variable_code"), Gets("secondary_variable_code", 3),
                                               Gets("tertiary_variable_code", 3), Gets("quaternary_variable_code", 3)});

inline const std::string FlangeText =
    R"(|en|The 'Flange Type' is having an invalid value.\r\nPlease try configuring the display after setting )"
    R"(Flange Type to a valid value. Method will now end.)";
inline const std::string WettedText =
    R"(|en|The 'Wetted Material' is having an invalid value.\r\nPlease try configuring the display after )"
    R"(setting 'Wetted Material' to a valid value. Method will now end.)";
inline const std::string AtLeastOneText = "|en|Choose at least one parameter to be shown on the device display.";
inline const std::string DisplayPrompt =
    "|en|Select the parameters to show on the device display. Please note at least one parameter must be selected "
    "to avoid an invalid configuration.";
inline const std::string DensityNote = "'Calculated Process Density' will be removed from the Local Display.";
inline const std::string TemperatureNote = "'Process Temperature' will be removed from the Local Display.";

}  // namespace repairs

}  // namespace ddk::testing
