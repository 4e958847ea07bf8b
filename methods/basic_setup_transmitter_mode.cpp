// The basic setup's transmitter mode: offered only where the device takes
// the mode with the temperature sensor, and a new mode written with every
// setting it no longer allows repaired. exitTransmitterMode puts the mode
// back while the user chooses and the repairs run.
#include "methods/basic_setup.h"
#include "methods/mode_repairs.h"

namespace ddk {

namespace {

// The user chose a mode other than the one held: the repairs it needs, the
// new mode written and the values kept.
bool ChangeMode(BasicSetup& s) {
    MethodRun& m = s.m;
    if (m.GetIntegerValue(u"transmitter_mode_local") == 1) {
        m.AssignInteger(u"transmitter_mode", 1);
        if (!TemperatureCompensatedFluid(m)) {
            if (RepairBurstSlots(m)) return true;
            // The repaired slots go to the device before they are saved.
            if (m.SendAndShow(107, s.status)) return true;
        }
    } else {
        m.AssignInteger(u"transmitter_mode", 0);
        if (RepairForModeWithoutSensor(m, s.status, SelectionCopy::CopyVariable)) return true;
    }
    if (m.SendAndShow(16, s.status)) return true;
    if (m.SendAndShow(195, s.status)) return true;
    // Every code of command 195 but 0 is an error: the device kept its mode,
    // so the host goes back to it and nothing is saved.
    const bool refused = s.status.ResponseCode() != 0;
    if (refused) m.CopyVariable(u"transmitter_mode", u"transmitter_mode_local1");
    m.SetIntegerValue(u"processFluid", 0);
    if (!refused) m.SaveValues();
    return false;
}

}  // namespace

bool TransmitterModeSection(BasicSetup& s) {
    MethodRun& m = s.m;
    if (m.SendCommand(16)) return true;
    m.CopyVariable(u"transmitter_mode_local", u"transmitter_mode");
    m.SetIntegerValue(u"transmitter_mode", 1);
    if (m.Send(195, s.status)) return true;
    if (s.status.ResponseCode() != 0) {
        // Electronics without the sensor: the section is skipped, and the
        // host keeps the mode the device kept, not the one only tried.
        m.CopyVariable(u"transmitter_mode", u"transmitter_mode_local");
        return false;
    }
    m.CopyVariable(u"transmitter_mode", u"transmitter_mode_local");
    // Its reply is not examined.
    if (m.SendCommand(195)) return true;
    m.AddAbortMethod(u"exitTransmitterMode");
    m.CopyVariable(u"transmitter_mode_local", u"transmitter_mode");
    m.CopyVariable(u"transmitter_mode_local1", u"transmitter_mode");
    if (m.EditDeviceVariable(u"Select whether or not the vortex meter has the optional temperature sensor:",
                             u"transmitter_mode_local"))
        return true;
    const std::int16_t held = m.GetIntegerValue(u"transmitter_mode");
    if (held != m.GetIntegerValue(u"transmitter_mode_local"))
        if (ChangeMode(s)) return true;
    m.RemoveAbortMethod(u"exitTransmitterMode");
    return false;
}

}  // namespace ddk
