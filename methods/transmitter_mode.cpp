// The transmitter mode: with or without the integral temperature sensor,
// offered only where the electronics accept the mode with the sensor, and
// every setting that the new mode no longer allows repaired.
#include "methods/mode_burst_methods.h"
#include "methods/mode_repairs.h"

namespace ddk {

ComPtr<IDDMethod> MethodAttrs_setTransmitterMode_method(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Transmitter Mode");
}

void MethodBody_setTransmitterMode_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Int need_writing(u"need_writing");
    Int redodisplay(u"redodisplay");
    Int totOpt(u"totOpt");
    Int pulseMode(u"pulseMode");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &need_writing, &redodisplay, &totOpt, &pulseMode});

    // The probe was accepted: the user chooses, and a new mode is repaired
    // for and sent.
    const auto selection = [&] {
        m.SetIntegerValue(u"transmitter_mode", m.GetIntegerValue(u"transmitter_mode_local"));
        if (m.SendCommand(195)) return true;
        m.SetIntegerValue(u"transmitter_mode_local", m.GetIntegerValue(u"transmitter_mode"));
        if (m.EditDeviceVariable(u"Select whether or not the vortex meter has the optional temperature sensor:",
                                 u"transmitter_mode_local"))
            return true;
        const std::int16_t mode = m.GetIntegerValue(u"transmitter_mode");
        if (mode != m.GetIntegerValue(u"transmitter_mode_local")) {
            if (m.GetIntegerValue(u"transmitter_mode_local") == 1) {
                m.AssignInteger(u"transmitter_mode", 1);
                if (!TemperatureCompensatedFluid(m))
                    if (RepairBurstSlots(m)) return true;
            } else {
                m.AssignInteger(u"transmitter_mode", 0);
                if (TemperatureCompensatedFluid(m))
                    if (ReplaceTemperatureCompensatedFluid(m)) return true;
                if (RepairForModeWithoutSensor(m, status, SelectionCopy::ReadAndSet)) return true;
            }
            if (m.SendAndShow(16, status)) return true;
            if (m.SendAndShow(195, status)) return true;
        }
        m.RemoveAbortMethod(u"exitTransmitterMode");
        return false;
    };

    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    totOpt = m.GetIntegerValue(u"totalizerOptionCode");
    pulseMode = m.GetIntegerValue(u"pulseOutputMode");
    if (totOpt == 3)
        if (m.Acknowledge(u"Warning: 'Density' used in 'Mass Flow' based 'Totalizer' may change.")) return;
    if (pulseMode == 4)
        if (m.Acknowledge(u"Warning: 'Density' used in 'Mass Flow' based 'Pulse Output' may change.")) return;
    m.AddAbortMethod(u"exitTransmitterMode");
    m.SetIntegerValue(u"transmitter_mode_local", m.GetIntegerValue(u"transmitter_mode"));
    m.SetIntegerValue(u"transmitter_mode_local1", m.GetIntegerValue(u"transmitter_mode"));
    m.SetIntegerValue(u"transmitter_mode", 1);
    if (m.Send(195, status)) return;
    if (status.ResponseCode() != 0) {
        // Refused: the closing must not send the mode that was only probed.
        m.SetIntegerValue(u"transmitter_mode", m.GetIntegerValue(u"transmitter_mode_local"));
    } else {
        if (selection()) return;
    }
    for (const std::int32_t command : {144, 107, 51, 16})
        if (m.SendAndShow(command, status)) return;
    if (m.Send(195, status)) return;
    if (status.ResponseCode() != 0) {
        // Refused: the host goes back to the mode the run began with, and
        // nothing is saved.
        if (m.DisplayResponseCode(195, status)) return;
        m.SetIntegerValue(u"transmitter_mode", m.GetIntegerValue(u"transmitter_mode_local1"));
        return;
    }
    m.SaveValues();
}

}  // namespace ddk
