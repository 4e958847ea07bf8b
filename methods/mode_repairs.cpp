// The repairs after a change of the transmitter mode or the process fluid.
#include "methods/mode_repairs.h"

namespace ddk {

namespace {

// Each slot has a host-local helper list. Reassign sets the helper to 0 before the user picks from
// it.
constexpr Text Slot1Helper = u"burst_variable_code1_local_ex_no_PT";
constexpr Text Slot2Helper = u"burst_variable_code2_local_ex_no_PT";
constexpr Text Slot3Helper = u"burst_variable_code3_local_ex_no_PT";
constexpr Text Slot4Helper = u"burst_variable_code4_local_ex_no_PT";

// Twelve rows, three per slot, in slot order. Each row reads its slot afresh, so a slot moved from
// 6 onto 8 by its first row is prompted again by the row for 8.
constexpr Reassignment BurstSlotRows[] = {
    {BurstSlots[0].variable, Slot1Helper, ProcessTemperatureCode,
     u"|en|'Process Temperature' is assigned to the Burst Slot 0. Please choose another one."},
    {BurstSlots[0].variable, Slot1Helper, ProcessDensityCode,
     u"|en|'Process Density' is assigned to the Burst Slot 0. Please choose another one."},
    {BurstSlots[0].variable, Slot1Helper, ColdJunctionCode,
     u"|en|'Cold Junction Temperature 'is assigned to the Burst Slot 0. Please choose another one."},
    {BurstSlots[1].variable, Slot2Helper, ProcessTemperatureCode,
     u"|en|'Process Temperature' is assigned to the Burst Slot 1. Please choose another one."},
    {BurstSlots[1].variable, Slot2Helper, ProcessDensityCode,
     u"|en|'Process Density' is assigned to the Burst Slot 1. Please choose another one."},
    {BurstSlots[1].variable, Slot2Helper, ColdJunctionCode,
     u"|en|'Cold Junction Temperature' is assigned to the Burst Slot 1. Please choose another one."},
    {BurstSlots[2].variable, Slot3Helper, ProcessTemperatureCode,
     u"|en|'Process Temperature' is assigned to the Burst Slot 2. Please choose another one."},
    {BurstSlots[2].variable, Slot3Helper, ProcessDensityCode,
     u"|en|'Process Density' is assigned to the Burst Slot 2. Please choose another one."},
    {BurstSlots[2].variable, Slot3Helper, ColdJunctionCode,
     u"|en|'Cold Junction Temperature' is assigned to the Burst Slot 2. Please choose another one."},
    {BurstSlots[3].variable, Slot4Helper, ProcessTemperatureCode,
     u"|en|'Process Temperature' is assigned to the Burst Slot 3. Please choose another one."},
    {BurstSlots[3].variable, Slot4Helper, ProcessDensityCode,
     u"|en|'Process Density' is assigned to the Burst Slot 3. Please choose another one."},
    {BurstSlots[3].variable, Slot4Helper, ColdJunctionCode,
     u"|en|'Cold Junction Temperature' is assigned to the Burst Slot 3. Please choose another one."},
};

// Helpers for the four dynamic variables. Ten rows follow: one for the primary variable (code 6)
// and three for each of the others.
constexpr Text PvHelper = u"primary_variable_code_local_ex_no_PT";
constexpr Text SvHelper = u"secondary_variable_code_local_ex_no_PT";
constexpr Text TvHelper = u"tertiary_variable_code_local_ex_no_PT";
constexpr Text QvHelper = u"fourth_variable_code_local_ex_no_PT";

// The primary variable cannot hold 8 or 9.
constexpr Reassignment DynamicVariableRows[] = {
    {u"primary_variable_code", PvHelper, ProcessTemperatureCode,
     u"|en|'Process Temperature' is assigned to the 'Primary Variable'. Please choose another one."},
    {u"secondary_variable_code", SvHelper, ProcessTemperatureCode,
     u"|en|'Process Temperature' is assigned to the 'Secondary Variable'. Please choose another one."},
    {u"secondary_variable_code", SvHelper, ProcessDensityCode,
     u"|en|'Process Density' is assigned to the 'Secondary Variable'. Please choose another one."},
    {u"secondary_variable_code", SvHelper, ColdJunctionCode,
     u"|en|'Cold Junction Temperature' is assigned to the 'Secondary Variable'. Please choose another one."},
    {u"tertiary_variable_code", TvHelper, ProcessTemperatureCode,
     u"|en|'Process Temperature' is assigned to the 'Third Variable'. Please choose another one."},
    {u"tertiary_variable_code", TvHelper, ProcessDensityCode,
     u"|en|'Process Density' is assigned to the 'Third Variable'. Please choose another one."},
    {u"tertiary_variable_code", TvHelper, ColdJunctionCode,
     u"|en|'Cold Junction Temperature' is assigned to the 'Third Variable'. Please choose another one."},
    {u"quaternary_variable_code", QvHelper, ProcessTemperatureCode,
     u"|en|'Process Temperature 'is assigned to the 'Fourth Variable'. Please choose another one."},
    {u"quaternary_variable_code", QvHelper, ProcessDensityCode,
     u"|en|'Process Density' is assigned to the 'Fourth Variable'. Please choose another one."},
    {u"quaternary_variable_code", QvHelper, ColdJunctionCode,
     u"|en|'Cold Junction Temperature' is assigned to the 'Fourth Variable'. Please choose another one."},
};

// Shown before Abort when command 129 answers 9.
constexpr Text FlangeTypeText =
    u"|en|The 'Flange Type' is having an invalid value."
    u"\r\n"
    u"Please try configuring the display after setting Flange"
    u" Type to a valid value. Method will now end.";
// Shown before Abort when command 129 answers 11.
constexpr Text WettedMaterialText =
    u"|en|The 'Wetted Material' is having an invalid value."
    u"\r\n"
    u"Please try configuring the display after setting"
    u" 'Wetted Material' to a valid value. Method will now end.";
// Shown when command 129 answers 13. The run goes on, and WriteDisplaySelection asks for a new
// selection.
constexpr Text AtLeastOneText = u"|en|Choose at least one parameter to be shown on the device display.";
constexpr Text DisplaySelectionPrompt =
    u"|en|Select the parameters to show on the device display. Please note at least one "
    u"parameter must be selected to avoid an invalid configuration.";

// The response codes of command 129 that JudgeDisplayReply tells apart from the rest.
constexpr std::uint8_t InvalidFlangeType = 9;
constexpr std::uint8_t InvalidWettedMaterial = 11;
constexpr std::uint8_t InvalidDisplayOption = 13;

// The reply to command 129; codes 0 and 13 leave the run going.
bool JudgeDisplayReply(MethodRun& m, CharArray& status) {
    // For 9 and for 11, the note comes first and then Abort, whose true result is passed up.
    if (status.ResponseCode() == InvalidFlangeType) {
        if (m.Acknowledge(FlangeTypeText)) return true;
        if (m.Abort()) return true;
    } else if (status.ResponseCode() == InvalidWettedMaterial) {
        if (m.Acknowledge(WettedMaterialText)) return true;
        if (m.Abort()) return true;
    } else if (status.ResponseCode() == InvalidDisplayOption) {
        // Code 13 only shows the note. The caller's loop then finds 13 still in status and asks
        // again.
        if (m.Acknowledge(AtLeastOneText)) return true;
    } else if (status.ResponseCode() != 0) {
        if (m.DisplayResponseCode(129, status)) return true;
        if (m.ProcessAbort()) return true;
    }
    // Reached for 0 and for 13.
    return false;
}

}  // namespace

// Walks the rows in their given order. A row whose target does not hold its code is skipped. An
// abort during an edit stops the walk, and later rows stay unchecked.
bool Reassign(MethodRun& m, std::span<const Reassignment> rows) {
    for (const Reassignment& row : rows) {
        if (m.GetIntegerValue(row.target) != row.code) continue;
        // The helper is cleared before every edit, whatever an earlier row left in it. Example:
        // primary_variable_code holds 6; its helper goes to 0, the user picks 1, and
        // primary_variable_code becomes 1.
        m.SetIntegerValue(row.helper, 0);
        if (m.EditDeviceVariable(row.prompt, row.helper)) return true;
        // The pick is copied back into the target here; nothing is sent to the device.
        m.SetIntegerValue(row.target, m.GetIntegerValue(row.helper));
    }
    return false;
}

// Only host values change here; RepairForModeWithoutSensor sends them afterwards with command 107.
bool RepairBurstSlots(MethodRun& m) { return Reassign(m, BurstSlotRows); }

bool RepairDynamicVariables(MethodRun& m, CharArray& status) {
    if (Reassign(m, DynamicVariableRows)) return true;
    // Command 51 is sent even when no row matched.
    return m.SendAndShow(51, status);
}

bool TemperatureCompensatedFluid(MethodRun& m) {
    const bool saturatedSteam = m.GetIntegerValue(u"processFluid") == 2;
    const bool liquid = m.GetIntegerValue(u"processFluid") == 3;
    // True for 2 or 3, false for any other value.
    return saturatedSteam || liquid;
}

bool ReplaceTemperatureCompensatedFluid(MethodRun& m) {
    // Cleared so that the list starts at 0.
    m.SetIntegerValue(u"processFluid_local", 0);
    // A value of 2 gets the saturated steam wording; any other value gets the liquid wording.
    const Text prompt = m.GetIntegerValue(u"processFluid") == 2
                            ? u"|en|'Process Fluid' is 'Temperature Compensated Saturated Steam'."
                              u" Please choose another one:"
                            : u"|en|'Process Fluid' is 'Temperature Compensated Liquid'."
                              u" Please choose another one:";
    if (m.EditDeviceVariable(prompt, u"processFluid_local")) return true;
    // Copied into processFluid only when the edit returned false; nothing is sent here.
    m.SetIntegerValue(u"processFluid", m.GetIntegerValue(u"processFluid_local"));
    return false;
}

void MaskDisplaySelection(MethodRun& m, std::uint16_t mask) {
    // The value is read as an int and narrowed to 16 bits, then written back as int16. A selection
    // with bit 0x8000 set therefore keeps its bit pattern.
    const auto selection = static_cast<std::uint16_t>(m.GetIntegerValue(u"displayInstallation"));
    m.SetIntegerValue(u"displayInstallation", static_cast<std::int16_t>(selection & mask));
}

bool RemoveFromDisplay(MethodRun& m, CharArray& status, const DisplayEntry& entry, SelectionCopy copy) {
    // Returns false, with no note and no send, unless the entry's bit is set. Example: 0x0301 &
    // 0x0200 = 0x0200, so the removal goes ahead.
    if ((static_cast<std::uint16_t>(m.GetIntegerValue(u"displayInstallation")) & entry.bit) != entry.bit) return false;
    if (m.Acknowledge(entry.note)) return true;
    // ~0x0200 as 16 bits is 0xFDFF, which clears only that bit: 0x0301 becomes 0x0101.
    MaskDisplaySelection(m, static_cast<std::uint16_t>(~entry.bit));
    return WriteDisplaySelection(m, status, copy);
}

bool WriteDisplaySelection(MethodRun& m, CharArray& status, SelectionCopy copy) {
    // The first write sends the selection as it stands. Its reply is judged before the loop tests
    // for code 13.
    if (m.Send(129, status)) return true;
    if (JudgeDisplayReply(m, status)) return true;
    // Loops only while the reply is 13. refusals starts at 0 and is handed to GiveUpInAbort on
    // each round.
    for (std::int32_t refusals = 0; status.ResponseCode() == InvalidDisplayOption;) {
        // Nobody can stop an abort method's retries: the run goes on without
        // the new selection.
        if (m.GiveUpInAbort(refusals, DisplayNotAcceptedText)) break;
        // In mode 0, a copy in displayInstallation_local is edited and put back the way `copy`
        // says. Any other mode edits displayInstallation itself.
        if (m.GetIntegerValue(u"transmitter_mode") == 0) {
            // The edit starts from the selection as it stands.
            m.CopyVariable(u"displayInstallation_local", u"displayInstallation");
            if (m.EditDeviceVariable(DisplaySelectionPrompt, u"displayInstallation_local")) return true;
            if (copy == SelectionCopy::CopyVariable)
                m.CopyVariable(u"displayInstallation", u"displayInstallation_local");
            else
                m.SetIntegerValue(u"displayInstallation", m.GetIntegerValue(u"displayInstallation_local"));
        } else {
            if (m.EditDeviceVariable(DisplaySelectionPrompt, u"displayInstallation")) return true;
        }
        // Each new selection is written and judged as on the first write. A reply of 0 ends the
        // loop.
        if (m.Send(129, status)) return true;
        if (JudgeDisplayReply(m, status)) return true;
    }
    // False after the device accepts the selection, or after GiveUpInAbort breaks the loop.
    return false;
}

// The density entry (0x200) goes first, then temperature (0x100), each with its own command 129
// write if its bit was set. Then come the dynamic variables with command 51, then the burst slots
// and command 107. Any true result stops the chain, and the later steps stay undone.
bool RepairForModeWithoutSensor(MethodRun& m, CharArray& status, SelectionCopy copy) {
    if (RemoveFromDisplay(m, status, CalculatedProcessDensityEntry, copy)) return true;
    if (RemoveFromDisplay(m, status, ProcessTemperatureEntry, copy)) return true;
    if (RepairDynamicVariables(m, status)) return true;
    if (RepairBurstSlots(m)) return true;
    return m.SendAndShow(107, status);
}

}  // namespace ddk
