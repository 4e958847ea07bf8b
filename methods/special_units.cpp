// The special units method: a user-defined unit for volume flow, mass flow
// or corrected volume flow, written with command 135.
#include <array>
#include <initializer_list>
#include <string>

#include "methods/flow_configuration_methods.h"

namespace ddk {

namespace {

// A flow kind: the selector value that chooses it, its transaction of
// command 135, its five variables and the prompt pieces of its own.
struct FlowKind {
    // Compared with the integer value of specUnitsVar after the user's selection. The rows hold 0,
    // 1 and 2, and 3 is Exit, which matches no row.
    std::int16_t selector;
    // Sent with command 135 by SendTransaction; in each row it equals the selector.
    std::int32_t transaction;
    // baseUnit through conversionFactor are device variable names. They are edited in this order:
    // base unit, time unit, special unit, flow rate unit, factor.
    Text baseUnit;
    Text baseTimeUnit;
    Text specialUnit;
    Text flowRateUnit;
    Text conversionFactor;
    // The prompt pieces are joined with TwoLines or with nothing between them. rateNote's %{0} and
    // summaryNote's %{3} and %{4} index the ids gathered just before each prompt.
    Text baseUnitTitle;
    Text baseUnitQuestion;
    Text reminder;
    Text specialUnitTitle;
    Text nameRequest;
    Text totalizerNote;
    Text rateNote;
    Text summaryNote;
};

// Rows are listed in selector order 0, 1, 2. The lookup compares each row's selector, so the order
// does not decide which row is chosen.
constexpr std::array<FlowKind, 3> FlowKinds = {{
    {0, 0, u"specialBaseVolumeUnit_VF", u"specialBaseTimeUnits_VF", u"specialVolumeUnit_VF", u"specialFlowRateUnit_VF",
     u"specialUnitConvNumber_VF", u"|en|Base Volume Unit",
     u"Select the base volume unit you want to use for conversion.",
     u"'Volume Flow Units' must be set to 'Special' to use the special unit conversion.",
     u"|en|User-Defined Volume Unit", u"Enter the 'Special Volume Unit'. ",
     u"The 'Special Volume Unit' will be used as the 'Totalizer' unit for 'Volume Flow'.",
     u"'Volume Flow Units' will be displayed as 'Special Flow Rate Unit'/%{0}.",
     u"'Volume Flow Units' will be displayed as %{3}/%{4}."},
    {1, 1, u"specialBaseVolumeUnit_MF", u"specialBaseTimeUnits_MF", u"specialVolumeUnit_MF", u"specialFlowRateUnit_MF",
     u"specialUnitConvNumber_MF", u"|en|Base Mass Unit", u"Select the 'Base Mass Unit' you want to use for conversion.",
     u"'Mass Flow Units' must be set to 'Special' to use the special unit conversion.", u"|en|User-Defined Mass Unit",
     u"Enter the 'Special Mass Unit'. ",
     u"The 'Special Mass Unit' will be used as the 'Totalizer' unit for 'Mass Flow'.",
     u"'Mass Flow Units' will be displayed as 'Special Flow Rate Unit'/%{0}.",
     u"'Mass Flow Units' will be displayed as %{3}/%{4}."},
    {2, 2, u"specialBaseVolumeUnit_CVF", u"specialBaseTimeUnits_CVF", u"specialVolumeUnit_CVF",
     u"specialFlowRateUnit_CVF", u"specialUnitConvNumber_CVF", u"|en|Base Volume Unit",
     u"Select the 'Base Volume Unit' you want to use for conversion.",
     u"'Corrected Volume Flow Units' must be set to 'Special' to use the special unit conversion.",
     u"|en|User-Defined Corrected Volume Unit", u"Enter the 'Special Corrected Volume Unit'. ",
     u"The 'Special Corrected Volume Unit' will be used as the 'Totalizer' unit for 'Corrected Volume Flow'.",
     u"'Corrected Volume Flow Units' will be displayed as 'Special Flow Rate Unit'/%{0}.",
     u"'Corrected Volume Flow Units' will be displayed as %{3}/%{4}."},
}};

// The specUnitsVar value that ends the outer loop. Any other value, including 0 to 2 after their
// branch ends, shows the selection again.
constexpr std::int16_t Exit = 3;
// Yes and ReEnter are indexes into "Yes;No;Re-enter". No (1) leaves reenter1 at 0, so the branch
// ends without sending.
constexpr std::int32_t Yes = 0;
constexpr std::int32_t ReEnter = 2;

constexpr Text TwoLines = u"\r\n\r\n";
// %{0}, %[.6f]{1} and %{2} take the base unit, the factor to six decimals and the special unit, in
// the order the varid list was gathered. For example, a factor of 2.5 shows as 2.500000.
constexpr Text CurrentConversion = u"The current special unit conversion is 1 %{0} = %[.6f]{1} %{2}.";

// A prompt made of its pieces, joined with nothing between them.
std::u16string Join(std::initializer_list<Text> pieces) {
    // The returned string is a temporary that lives only to the end of the full call expression it
    // is built in.
    std::u16string text;
    for (Text piece : pieces) text += piece;
    return text;
}

// A factor that is not greater than 0, or that is no number, is refused.
bool ValidFactor(double factor) { return factor > 0.0; }

}  // namespace

ComPtr<IDDMethod> MethodAttrs_special_units_method_basic(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Special Units");
}

void MethodBody_special_units_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Ids varid(u"varid", 5);
    Int reenter(u"reenter");
    Int reenter1(u"reenter1");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &varid, &reenter, &reenter1});
    // The answer to the summary is kept in no local.
    Int choice(u"choice");

    // The steps of one flow kind, repeated while the user re-enters them.
    const auto branch = [&](const FlowKind& kind) {
        // reenter1 is cleared on every pass, so only a fresh Re-enter answer repeats the steps.
        do {
            reenter1 = 0;
            if (m.EditDeviceVariable(
                    Text(Join({kind.baseUnitTitle, TwoLines, kind.baseUnitQuestion, TwoLines, kind.reminder, u"\r\n"})),
                    kind.baseUnit))
                return true;
            if (m.EditDeviceVariable(u"|en|Base Time Unit"
                                     u"\r\n"
                                     u"\r\n"
                                     u"Select the 'Base Time Unit' you want to use for 'Flow Rate':",
                                     kind.baseTimeUnit))
                return true;
            if (m.EditDeviceVariable(
                    Text(Join({kind.specialUnitTitle, TwoLines, kind.nameRequest, kind.totalizerNote, u"\r\n"})),
                    kind.specialUnit))
                return true;
            // varid holds only the time unit here, so rateNote's %{0} shows it after 'Special Flow
            // Rate Unit'/.
            if (m.GetVariableIds({kind.baseTimeUnit}, varid)) return true;
            if (m.EditDeviceVariable(Text(Join({u"|en|User-Defined Flow Rate Unit", TwoLines,
                                                u"Enter the 'Special Flow Rate Unit'. ", kind.rateNote, u"\r\n"})),
                                     kind.flowRateUnit, varid))
                return true;
            // The ids are gathered in the order CurrentConversion's placeholders read them: base
            // unit, factor, special unit.
            if (m.GetVariableIds({kind.baseUnit, kind.conversionFactor, kind.specialUnit}, varid)) return true;
            // Repeats until the factor read back is greater than 0. A factor of 0 or -1.5 is
            // refused, and so is a NaN, since every comparison with NaN is false.
            do {
                if (m.EditDeviceVariable(Text(Join({u"|en|Conversion Factor", TwoLines, CurrentConversion, TwoLines,
                                                    u"Enter the 'Conversion Factor':"})),
                                         kind.conversionFactor, varid))
                    return true;
                if (!ValidFactor(m.GetFloatValue(kind.conversionFactor)))
                    if (m.Acknowledge(u"|en|Enter a value greater than 0 to be a valid conversion number."))
                        return true;
            } while (!ValidFactor(m.GetFloatValue(kind.conversionFactor)));
            // All five ids are gathered, so summaryNote's %{3}/%{4} shows the flow rate unit over
            // the base time unit.
            if (m.GetVariableIds(
                    {kind.baseUnit, kind.conversionFactor, kind.specialUnit, kind.flowRateUnit, kind.baseTimeUnit},
                    varid))
                return true;
            if (m.SelectFromList(
                    Text(Join({u"|en|Special Units", TwoLines, CurrentConversion, TwoLines, kind.summaryNote, TwoLines,
                               u"Do you want to send this 'Special Units' conversion?"})),
                    u"|en|Yes;No;Re-enter", choice, varid))
                return true;
            // After a send that does not end the run, reenter1 stays 0 and the branch ends.
            if (choice == Yes) {
                // A refusal is shown; the user is asked for the special unit again.
                if (m.SendTransaction(135, kind.transaction, status)) return true;
                if (m.ReplyCheck(135, status)) return true;
            } else if (choice == ReEnter) {
                reenter1 = 1;
            }
        } while (reenter1 == 1);
        return false;
    };

    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    reenter = 1;
    // The selection repeats until Exit is chosen. A chosen kind runs its branch, which may repeat
    // on its own, before the selection is shown again.
    do {
        if (m.EditDeviceVariable(u"|en|Special Unit"
                                 u"\r\n"
                                 u"\r\n"
                                 u"Select the special unit you want to use for conversion.",
                                 u"specUnitsVar"))
            return;
        for (const FlowKind& kind : FlowKinds)
            if (m.GetIntegerValue(u"specUnitsVar") == kind.selector)
                if (branch(kind)) return;
        if (m.GetIntegerValue(u"specUnitsVar") == Exit) reenter = 0;
    } while (reenter == 1);
    // Reached only after Exit is chosen, since every other way out of the loop returns at once.
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
