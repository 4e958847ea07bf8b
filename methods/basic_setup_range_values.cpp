// Basic setup: the range values of the primary variable, entered against its
// sensor limits until the device takes them or the user gives up, then the
// values the device had written back.
#include "methods/basic_setup.h"
#include "methods/output_methods.h"

namespace ddk {

namespace {

// Resolved on each pass into slot 0 of s.varid before the lower range prompt.
constexpr MemberSite LowerSensorLimitSite{
    u"LOWER_SENSOR_LIMIT",
    u"5F2B0301methods_basic.dd:3763,202: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:3763,238: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:3763,238: reference must evaluate to Variable",
};
// Its resolved name fills slot 1 for the lower range prompt.
constexpr MemberSite LowerRangeUnitsSite{
    u"DIGITAL_UNITS",
    u"5F2B0301methods_basic.dd:3763,291: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:3763,327: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:3763,327: reference must evaluate to Variable",
};
// Replaces slot 0 for the upper range prompt.
constexpr MemberSite UpperSensorLimitSite{
    u"UPPER_SENSOR_LIMIT",
    u"5F2B0301methods_basic.dd:3763,548: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:3763,584: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:3763,584: reference must evaluate to Variable",
};
// Replaces slot 1 for the upper range prompt.
constexpr MemberSite UpperRangeUnitsSite{
    u"DIGITAL_UNITS",
    u"5F2B0301methods_basic.dd:3763,637: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:3763,673: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:3763,673: reference must evaluate to Variable",
};
// Fills slot 2 for the upper range prompt; on later passes the lower range prompt still finds it
// in that slot.
constexpr MemberSite MinimumSpanSite{
    u"MINIMUM_SPAN",
    u"5F2B0301methods_basic.dd:3763,721: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:3763,757: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:3763,757: reference must evaluate to Variable",
};

}  // namespace

// Returns true as soon as any call asks to end; false once the device took the values, or once the
// values held before editing were written back.
bool RangeValues(BasicSetup& s) {
    MethodRun& m = s.m;
    // Its reply is not examined; it refreshes the range values kept below.
    if (m.SendCommand(15)) return true;
    // The values held before editing, taken in single precision, are what a refusal restores.
    s.ansi_lowerrangevalue = ToSingle(m.GetFloatValue(u"lowerRange_value"));
    s.ansi_upperrangevalue = ToSingle(m.GetFloatValue(u"upperRange_value"));
    // Both flags start cleared so that only the reply to command 35 sets them.
    s.send_orig_values = 0;
    s.retry = 0;
    do {
        if (m.GetVariableId(m.ResolveDeviceVariableMember(LowerSensorLimitSite), s.varid, 0)) return true;
        if (m.GetVariableId(m.ResolveDeviceVariableMember(LowerRangeUnitsSite), s.varid, 1)) return true;
        if (m.EditDeviceVariable(LowerRangePrompt, u"lowerRange_value", s.varid)) return true;
        if (m.GetVariableId(m.ResolveDeviceVariableMember(UpperSensorLimitSite), s.varid, 0)) return true;
        if (m.GetVariableId(m.ResolveDeviceVariableMember(UpperRangeUnitsSite), s.varid, 1)) return true;
        if (m.GetVariableId(m.ResolveDeviceVariableMember(MinimumSpanSite), s.varid, 2)) return true;
        const Text upperPrompt =
            m.GetIntegerValue(u"primary_variable_code") == 6 ? TemperatureUpperRangePrompt : UpperRangePrompt;
        if (m.EditDeviceVariable(upperPrompt, u"upperRange_value", s.varid)) return true;
        // Sends the two edited values; its reply code alone decides what follows.
        if (m.Send(35, s.status)) return true;
        const std::uint8_t code = s.status.ResponseCode();
        // For these codes s.retry first receives the index picked from Yes;No and is then turned
        // into the loop flag: Yes (index 0) becomes 1 and the values are entered again, No (index
        // 1) becomes 0 and ends with the earlier values restored.
        if (AsksToReenterRangeValues(code)) {
            if (m.DisplayResponseCode(35, code)) return true;
            if (m.SelectFromList(ReenterRangeValuesQuestion, u"Yes;No", s.retry)) return true;
            if (s.retry == 0) {
                s.retry = 1;
            } else {
                s.retry = 0;
                s.send_orig_values = 1;
            }
        } else if (code != 0) {
            if (m.DisplayResponseCode(35, code)) return true;
            s.send_orig_values = 1;
            // Entering the same values again cannot mend this refusal.
            s.retry = 0;
        } else {
            s.retry = 0;
            // The accepted values stay.
            s.send_orig_values = 0;
        }
    } while (s.retry != 0);
    // Set only after a refusal with no retry: the host gets back the values kept at the start, and
    // command 35 sends them.
    if (s.send_orig_values == 1) {
        m.SetFloatValue(u"lowerRange_value", s.ansi_lowerrangevalue);
        m.SetFloatValue(u"upperRange_value", s.ansi_upperrangevalue);
        // Its reply is not examined.
        if (m.SendCommand(35)) return true;
    }
    return false;
}

}  // namespace ddk
