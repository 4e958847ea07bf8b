// The process fluid and the burst variable mapping, each offered only in the
// choices that the transmitter mode and the process fluid allow.
#include "methods/mode_burst_methods.h"
#include "methods/mode_repairs.h"
#include "methods/value_entries.h"

namespace ddk {

namespace {

// Without a temperature-compensated fluid no dynamic variable keeps the
// calculated process density.
constexpr Reassignment ProcessDensityRows[] = {
    {u"secondary_variable_code", u"secondary_variable_code_local_ex_with_PT_no_PD", ProcessDensityCode,
     u"|en|'Process Density' is assigned to the 'Secondary Variable'. Please choose another one."},
    {u"tertiary_variable_code", u"tertiary_variable_code_local_ex_with_PT_no_PD", ProcessDensityCode,
     u"|en|'Process Density' is assigned to the 'Third Variable'. Please choose another one."},
    {u"quaternary_variable_code", u"fourth_variable_code_local_ex_with_PT_no_PD", ProcessDensityCode,
     u"|en|'Process Density' is assigned to the 'Fourth Variable'. Please choose another one."},
};

// The choice lists of the burst slots: with every device variable, without
// the process density, without the sensor's variables.
enum BurstList { Full, NoProcessDensity, NoSensor };

// `copy` holds the slot's starting code. `lists` is indexed by BurstList, so its order must stay
// Full, NoProcessDensity, NoSensor.
struct BurstSlotLists {
    Text copy;
    Text lists[3];
};

// Indexed with the same n as BurstSlots, so the rows must follow BurstSlots' order and number at
// least as many.
constexpr BurstSlotLists BurstSlotChoices[] = {
    {u"burst_variable_code_1_local",
     {u"burst_variable_code1_local_ex", u"burst_variable_code1_local_ex_with_PT_no_PD",
      u"burst_variable_code1_local_ex_no_PT"}},
    {u"burst_variable_code_2_local",
     {u"burst_variable_code2_local_ex", u"burst_variable_code2_local_ex_with_PT_no_PD",
      u"burst_variable_code2_local_ex_no_PT"}},
    {u"burst_variable_code_3_local",
     {u"burst_variable_code3_local_ex", u"burst_variable_code3_local_ex_with_PT_no_PD",
      u"burst_variable_code3_local_ex_no_PT"}},
    {u"burst_variable_code_4_local",
     {u"burst_variable_code4_local_ex", u"burst_variable_code4_local_ex_with_PT_no_PD",
      u"burst_variable_code4_local_ex_no_PT"}},
};

// The last write of the run was answered without an error code: commands 144
// and 107 define no warning codes.
bool Accepted(const CharArray& status) { return status.ResponseCode() == 0; }

}  // namespace

ComPtr<IDDMethod> MethodAttrs_SetProcessFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Process Fluid");
}

void MethodBody_SetProcessFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    // Holds the reply of every send in this method. Accepted reads its response code after the
    // last one.
    CharArray status(u"status", 3);
    Int need_writing(u"need_writing");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &need_writing});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    if (m.Acknowledge(SensorLimitsWarningText)) return;
    // With transmitter_mode 0, a temperature-compensated fluid is handled only by
    // ReplaceTemperatureCompensatedFluid. Any other fluid is edited through processFluid_local.
    if (m.GetIntegerValue(u"transmitter_mode") == 0) {
        if (TemperatureCompensatedFluid(m)) {
            if (ReplaceTemperatureCompensatedFluid(m)) return;
        } else {
            // The local starts from the device value, and processFluid is written back only if the
            // edit did not end the run.
            m.SetIntegerValue(u"processFluid_local", m.GetIntegerValue(u"processFluid"));
            if (m.EditDeviceVariable(u"Please choose 'Process Fluid':", u"processFluid_local")) return;
            m.SetIntegerValue(u"processFluid", m.GetIntegerValue(u"processFluid_local"));
        }
    } else {
        // In any other mode processFluid is edited directly.
        if (m.EditDeviceVariable(u"Please choose 'Process Fluid':", u"processFluid")) return;
        // Reassign then runs over every dynamic variable row of ProcessDensityRows, and command 51
        // is sent after it.
        if (!TemperatureCompensatedFluid(m)) {
            if (Reassign(m, ProcessDensityRows)) return;
            if (m.SendAndShow(51, status)) return;
        }
        // The fluid is read again here rather than reusing the check above. The totalizer note
        // appears only for a compensated fluid with totalizerOptionCode 3.
        const bool compensated = TemperatureCompensatedFluid(m);
        const bool massTotal = m.GetIntegerValue(u"totalizerOptionCode") == 3;
        if (compensated && massTotal)
            if (m.Acknowledge(u"'Pulse Output' must be set to 'Scaled Mass Flow' in order for the "
                              u"'Totalizer' to use the calculated process density for 'Mass Flow' totalization. If "
                              u"'Pulse Output' is set"
                              u" to any other mode the 'Totalizer' will use the fixed process density for 'Mass Flow' "
                              u"totalization."))
                return;
    }
    // Command 144 is sent in every mode once the editing above did not end the run.
    if (m.SendAndShow(144, status)) return;
    // A refused fluid is not kept.
    if (Accepted(status)) m.SaveValues();
    // Shown whether or not the values were saved.
    if (m.Acknowledge(ReturnLoopText)) return;
}

ComPtr<IDDMethod> MethodAttrs_burst_variables_mapping(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"|en|Burst Variable Mapping");
}

void MethodBody_burst_variables_mapping(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    // Every slot's copy is filled before any choice list is loaded, so all four reads happen
    // before the first edit.
    for (std::size_t n = 0; n < std::size(BurstSlots); ++n) {
        // Without the sensor a slot on the process temperature starts at "Volume Flow".
        const bool noSensor = m.GetIntegerValue(u"transmitter_mode") == 0;
        const bool processTemperature = m.GetIntegerValue(BurstSlots[n].variable) == ProcessTemperatureCode;
        // Example: transmitter_mode 0 with a slot on ProcessTemperatureCode gives copy 0; every
        // other case copies the slot's code unchanged.
        if (noSensor && processTemperature)
            m.SetIntegerValue(BurstSlotChoices[n].copy, 0);
        else
            m.SetIntegerValue(BurstSlotChoices[n].copy, m.GetIntegerValue(BurstSlots[n].variable));
    }
    // transmitter_mode 1 with processFluid 2 gives Full. transmitter_mode 1 with any other fluid
    // gives NoProcessDensity. Any other mode keeps NoSensor, for example mode 0 uses lists[2].
    BurstList family = NoSensor;
    if (m.GetIntegerValue(u"transmitter_mode") == 1)
        family = m.GetIntegerValue(u"processFluid") == 2 ? Full : NoProcessDensity;
    for (std::size_t n = 0; n < std::size(BurstSlots); ++n) {
        // The chosen list is loaded from the copy, edited, and written to the slot variable. A run
        // that ends during an edit leaves the later slots as they were.
        const Text list = BurstSlotChoices[n].lists[family];
        m.SetIntegerValue(list, m.GetIntegerValue(BurstSlotChoices[n].copy));
        if (m.EditDeviceVariable(BurstSlots[n].prompt, list)) return;
        m.SetIntegerValue(BurstSlots[n].variable, m.GetIntegerValue(list));
    }
    // Command 107 writes all four slots at once, only after every edit.
    if (m.SendAndShow(107, status)) return;
    // Slots the device refused are not kept.
    if (Accepted(status)) m.SaveValues();
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
