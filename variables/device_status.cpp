// The six device-specific status bytes: the transmitter's own alarms and warnings.
#include "variables/recipe.h"
#include "variables/universal.h"

namespace ddk {

namespace {

// Status-class flag sets that many bits share.
constexpr std::uint16_t CorrectableFault =
    Flags({StatusClassFlag_Hardware, StatusClassFlag_Correctable, StatusClassFlag_Detail});
// Same as CorrectableFault except that Uncorrectable takes the place of Correctable; used for the
// ROM checksum, temperature conversion, thermocouple, electronics temperature sensor, factory
// memory and process temperature electronics bits.
constexpr std::uint16_t HardwareFailure =
    Flags({StatusClassFlag_Hardware, StatusClassFlag_Uncorrectable, StatusClassFlag_Detail});
// A data fault with no Detail flag; it marks the three overrange bits of byte 1 and its Invalid
// Configuration bit, whose help sends the user to the configuration status bytes.
constexpr std::uint16_t ConfigurationFault = Flags({StatusClassFlag_Data, StatusClassFlag_Correctable});
// For conditions of the process or surroundings that clear on their own: electronics temperature
// out of limits, the fluid alert, the simulation and injection modes, and the process temperature
// range bits of byte 3.
constexpr std::uint16_t ProcessState = Flags({StatusClassFlag_State, StatusClassFlag_SelfCorrecting});
// An event rather than a state; byte 3 uses it for its four lower bits, 8 down to 1, including
// Fixed Process Temperature Active and Pulse Output Fixed.
constexpr std::uint16_t TransientEvent = Flags({StatusClassFlag_Event, StatusClassFlag_SelfCorrecting});
// Every bit of the two generic bytes.
constexpr std::uint16_t GenericStatus = Flags({StatusClassFlag_Misc, StatusClassFlag_IgnoreInTemporaryMaster});

// Bytes 0 to 3 are put from bit 128 down, bytes 4 and 5 from bit 1 up.
constexpr BitEntryDef StatusGroup0Bits[] = {
    StatusBit(128, u"|en|Electronics Failure",
              u"This is a summary fault condition indicating a failure in the transmitter electronics. Cycle power "
              u"to the device and if the fault persists replace the electronics.",
              Flags({StatusClassFlag_Hardware, StatusClassFlag_Summary})),
    StatusBit(64, u"|en|Software Detected Error",
              u"One of the software task stacks has overflowed. Resetting the transmitter will clear the faults. If "
              u"the problem persists replace the electronics. Report the problem to the factory.",
              Flags({StatusClassFlag_Software, StatusClassFlag_Correctable, StatusClassFlag_Detail})),
    StatusBit(32, u"|en|Output Board Electronics Failure",
              u"The coprocessor built in self test has detected a fault, or the coprocessor has detected a math or "
              u"instruction fault. A power cycle may resolve the problem. If the problem persists replace the "
              u"electronics.",
              CorrectableFault),
    StatusBit(16, u"|en|Digital Filter Error",
              u"The Ruzadi DSP has stopped generating flow data interrupts. A power cycle may resolve the problem. "
              u"If the problem persists replace the electronics.",
              CorrectableFault),
    StatusBit(8, u"|en|Coprocessor Coefficient Error",
              u"The area of nonvolatile memory used to store the curve fit coefficients for the coprocessor "
              u"calculations does not contain valid data. This data can only be loaded at the factory. Replace the "
              u"electronics.",
              CorrectableFault),
    StatusBit(4, u"|en|RAM Test Error",
              u"The test of the internal microprocessor RAM has failed. A power cycle may resolve the problem. If "
              u"the problem persists replace the electronics.",
              CorrectableFault),
    StatusBit(2, u"|en|Non-Volatile Memory Error",
              u"At least one segment of nonvolatile memory has failed a checksum verification. If the 'Factory "
              u"Non-Volatile Memory Error' is not also active this problem may be fixed by reconfiguring all "
              u"transmitter parameters.Reconfigure all transmitter parameters. If the problem persists replace the "
              u"electronics.",
              CorrectableFault),
    StatusBit(1, u"|en|ROM Checksum Error",
              u"The microprocessor ROM has failed a checksum test. This test is run at start-up and in the "
              u"background. Cycling power may resolve the problem. Replace the electronics if the problem persists.",
              HardwareFailure),
};

// Byte 1 mixes correctable configuration faults in its upper bits with hardware failures in its
// three lowest bits and one process state at bit 16; the three overrange bits name the same
// Trigger Level, Low-pass Filter and Low Flow Cutoff settings that configuration status byte 0
// flags at bits 64, 32 and 16.
constexpr BitEntryDef StatusGroup1Bits[] = {
    StatusBit(128, u"|en|Trigger Overrange",
              u"The 'Trigger Level' configuration of the 'Digital Filters' is out of range. Re-enter the 'Trigger "
              u"Level' configuration.",
              ConfigurationFault),
    StatusBit(64, u"|en|Low-pass Filter Overrange",
              u"The 'Low-pass Filte'r configuration of the 'Digital Filters' is out of range. Re-enter the 'Low-pass "
              u"Filter' configuration.",
              ConfigurationFault),
    StatusBit(32, u"|en|Low Flow Cutoff Overrange",
              u"The 'Low Flow Cutoff' configuration of the 'Digital Filters' is out of range. Re-enter the 'Low Flow "
              u"Cutoff' configuration.",
              ConfigurationFault),
    StatusBit(16, u"|en|Electronics Temperature Out of Limits",
              u"The temperature of the electronics is too high or too low. Adjust the ambient conditions of the "
              u"transmitter or consider a remote mount application.",
              ProcessState),
    StatusBit(8, u"|en|Invalid Configuration",
              u"Parameters critical to the operation of the transmitter are not properly configured. Refer to the "
              u"'Configuration Status' to determine which parameters should be reconfigured. The valid configuration "
              u"of some parameters are dependent on the current configuration of other parameters. Consult the manual "
              u"for assistance.",
              ConfigurationFault),
    StatusBit(4, u"|en|Temperature Conversion Error",
              u"The ASIC responsible for the analog to digital conversion of the 'Process Temperature' and "
              u"'Electronics Temperature' has failed. Replace the transmitter electronics.",
              HardwareFailure),
    StatusBit(2, u"|en|Thermocouple Failure",
              u"The thermocouple used to measure 'Process Temperature' has failed. Check connections to the "
              u"transmitter electronics. If problem persists replace the thermocouple.",
              HardwareFailure),
    StatusBit(1, u"|en|Electronics Temperature Sensor Failure",
              u"The 'Electronics Temperature' sensing device has failed. Replace the electronics.", HardwareFailure),
};

// Bit 128 builds its flags inline, TransientEvent's two flags plus IgnoreInTemporaryMaster, and
// its label has no |en| tag, as in bytes 4 and 5; bit 8 is likewise ProcessState plus Detail
// written out in full.
constexpr BitEntryDef StatusGroup2Bits[] = {
    StatusBit(128, u"Status Byte 3, Bit 7 Set", u"",
              Flags({StatusClassFlag_Event, StatusClassFlag_SelfCorrecting, StatusClassFlag_IgnoreInTemporaryMaster})),
    StatusBit(64, u"|en|KEEN Fluid Alert Active",
              u"A 'KEEN Fluid' alert has been triggered. The 'KEEN Fluid' diagnostic is enabled and has detected a "
              u"transition from liquid to gas flow.",
              ProcessState),
    StatusBit(32, u"|en|Flow Simulation Mode",
              u"The flow signal is being produced from a signal generator internal to the Ruzadi transmitter. The "
              u"flow value reported by the transmitter is not the process flow value.",
              ProcessState),
    StatusBit(16, u"|en|Flow Signal Injection",
              u"The flow signal is being injected into the transmitter from an external signal generator. The flow "
              u"value reported by the transmitter is not the process flow value.",
              ProcessState),
    StatusBit(8, u"|en|Low Loop Voltage",
              u"The voltage at the transmitter terminals has dropped to a level that is causing internal power "
              u"supplies to drop, reducing the capability of the transmitter to accurately measure a flow signal. "
              u"Check terminal voltage and either increase power supply voltage or reduce loop resistance.",
              Flags({StatusClassFlag_State, StatusClassFlag_SelfCorrecting, StatusClassFlag_Detail})),
    StatusBit(4, u"|en|Internal Communication Fault",
              u"After several attempts the microprocessor has failed in communicating with an ASIC used in the "
              u"conversion of the flow sensor signal. A power cycle may resolve the problem. Also, check the "
              u"connector between electronics boards. If the problem persists, replace the electronics.",
              CorrectableFault),
    StatusBit(2, u"|en|Internal Signal Fault",
              u"The flow data from an ASIC used in the conversion of the flow sensor signal has been lost. A power "
              u"cycle may resolve the problem. Also, check the connector between electronics boards. If the problem "
              u"persists, replace the electronics.",
              CorrectableFault),
    StatusBit(1, u"|en|Factory Non-Volatile Memory Error",
              u"A segment of nonvolatile memory that is written only at the factory has failed a checksum "
              u"verification. This fault cannot be fixed by reconfiguring transmitter parameters. Replace the "
              u"electronics.",
              HardwareFailure),
};

// Byte 3 concerns process and electronics temperature; only bit 128 is a hardware failure, bits 64
// to 16 are process states, and bits 32 and 16 mirror each other for the upper and lower density
// limits, as 8 and 4 do for electronics temperature.
constexpr BitEntryDef StatusGroup3Bits[] = {
    StatusBit(128, u"|en|Process Temperature Electronics Failure",
              u"The electronics circuitry that supports the measurement of the 'Process Temperature' has failed. The "
              u"transmitter can still be used in a conventional volume flow mode. For 'Process Temperature' "
              u"measurements, replace the electronics.",
              HardwareFailure),
    StatusBit(64, u"|en|Process Temperature Out of Range",
              u"The 'Process Temperature' is beyond the defined sensor limits of -50 to 427 degC (-58 to 800 degF).",
              ProcessState),
    StatusBit(32, u"|en|Process Temperature above Density Calculation Limits",
              u"The 'Process Temperature' is above the high limit for density calculations. The upper 'Process "
              u"Temperature' limit for the configured 'Process Fluid' will be used in the calculation of fluid "
              u"density. This status only occurs when the 'Process Fluid' is 'Temperature Compensated Saturated "
              u"Steam' or 'Temperature Compensated Liquid'.",
              ProcessState),
    StatusBit(16, u"|en|Process Temperature below Density Calculation Limits",
              u"The 'Process Temperature' is below the low limit for density calculations. The lower 'Process "
              u"Temperature' limit for the configured 'Process Fluid' will be used in the calculation of fluid "
              u"density. This status only occurs when the 'Process Fluid' is 'Temperature Compensated Saturated "
              u"Steam' or 'Temperature Compensated Liquid'.",
              ProcessState),
    StatusBit(8, u"|en|Electronics Temperature above Sensor Limits",
              u"The 'Electronics Temperatur'e is above the sensor limit. This may affect the accuracy of the "
              u"'Process Temperature' measurement and the calculation of density. Adjust the ambient conditions of "
              u"the transmitter. Consider remotely mounting the electronics.",
              TransientEvent),
    StatusBit(4, u"|en|Electronics Temperature below Sensor Limits",
              u"The' Electronics Temperature' is below the sensor limit. This may affect the accuracy of the "
              u"'Process Temperature' measurement and the calculation of density. Adjust the ambient conditions of "
              u"the transmitter. Consider remotely mounting the electronics.",
              TransientEvent),
    StatusBit(2, u"|en|Fixed Process Temperature Active",
              u"Due to a detected fault with the thermocouple, a configured 'Fixed Process Temperature' is being "
              u"substituted for the measured process temperature. This 'Fixed Process Temperature' is also being used "
              u"in density calculations. Check the connector between electronics boards. If the problem persists, "
              u"replace the electronics.",
              TransientEvent),
    StatusBit(1, u"|en|Pulse Output Fixed",
              u"The 'Pulse Output' is locked at a set value due to the transmitter being in a 'Pulse Output Test' "
              u"mode.",
              TransientEvent),
};

// Unlike bytes 0 to 3, the entries run from bit 1 up to 128; each entry carries its own value, so
// its position in the array does not give the bit. Each label is one string holding several
// language-tagged segments, and every bit takes GenericStatus.
constexpr BitEntryDef StatusGroup4Bits[] = {
    StatusBit(1, u"Fld dev stat4-1|fr|Etat instr 4-1|de|Feldg. Stat.4-1|kt|fwi-rudodebaisu sute-tasu4-1", u"",
              GenericStatus),
    StatusBit(2, u"Fld dev stat4-2|fr|Etat instr 4-2|de|Feldg. Stat.4-2|kt|fwi-rudodebaisu sute-tasu4-2", u"",
              GenericStatus),
    StatusBit(4, u"Fld dev stat4-3|fr|Etat instr 4-3|de|Feldg. Stat.4-3|kt|fwi-rudodebaisu sute-tasu4-3", u"",
              GenericStatus),
    StatusBit(8, u"Fld dev stat4-4|fr|Etat instr 4-4|de|Feldg. Stat.4-4|kt|fwi-rudodebaisu sute-tasu4-4", u"",
              GenericStatus),
    StatusBit(16, u"Fld dev stat4-5|fr|Etat instr 4-5|de|Feldg. Stat.4-5|kt|fwi-rudodebaisu sute-tasu4-5", u"",
              GenericStatus),
    StatusBit(32, u"Fld dev stat4-6|fr|Etat instr 4-6|de|Feldg. Stat.4-6|kt|fwi-rudodebaisu sute-tasu4-6", u"",
              GenericStatus),
    StatusBit(64, u"Fld dev stat4-7|fr|Etat instr 4-7|de|Feldg. Stat.4-7|kt|fwi-rudodebaisu sute-tasu4-7", u"",
              GenericStatus),
    StatusBit(128, u"Fld dev stat4-8|fr|Etat instr 4-8|de|Feldg. Stat.4-8|kt|fwi-rudodebaisu sute-tasu4-8", u"",
              GenericStatus),
};

// Same layout as byte 4 with the label numbers raised to 5; the last number of each label counts 1
// to 8 as the bit runs from 1 to 128, so bit 16 is labeled 5-5.
constexpr BitEntryDef StatusGroup5Bits[] = {
    StatusBit(1, u"Fld dev stat5-1|fr|Etat instr 5-1|de|Feldg. Stat.5-1|kt|fwi-rudodebaisu sute-tasu5-1", u"",
              GenericStatus),
    StatusBit(2, u"Fld dev stat5-2|fr|Etat instr 5-2|de|Feldg. Stat.5-2|kt|fwi-rudodebaisu sute-tasu5-2", u"",
              GenericStatus),
    StatusBit(4, u"Fld dev stat5-3|fr|Etat instr 5-3|de|Feldg. Stat.5-3|kt|fwi-rudodebaisu sute-tasu5-3", u"",
              GenericStatus),
    StatusBit(8, u"Fld dev stat5-4|fr|Etat instr 5-4|de|Feldg. Stat.5-4|kt|fwi-rudodebaisu sute-tasu5-4", u"",
              GenericStatus),
    StatusBit(16, u"Fld dev stat5-5|fr|Etat instr 5-5|de|Feldg. Stat.5-5|kt|fwi-rudodebaisu sute-tasu5-5", u"",
              GenericStatus),
    StatusBit(32, u"Fld dev stat5-6|fr|Etat instr 5-6|de|Feldg. Stat.5-6|kt|fwi-rudodebaisu sute-tasu5-6", u"",
              GenericStatus),
    StatusBit(64, u"Fld dev stat5-7|fr|Etat instr 5-7|de|Feldg. Stat.5-7|kt|fwi-rudodebaisu sute-tasu5-7", u"",
              GenericStatus),
    StatusBit(128, u"Fld dev stat5-8|fr|Etat instr 5-8|de|Feldg. Stat.5-8|kt|fwi-rudodebaisu sute-tasu5-8", u"",
              GenericStatus),
};

}  // namespace

// Each of the six public functions builds one status byte the same way, with a fresh VarAttrs,
// then label, help, classes, read handling and the bit table, and Result last; they repeat these
// steps inline rather than sharing a helper as the configuration status bytes do.
ComPtr<IDDVariable> VarAttrs_device_specific_status_0(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // The label carries language-tagged segments after the default text, and the group number
    // appears in every segment, so renumbering a group means editing each one.
    v.Label(u"Status group 0|de|Statusgruppe 0|fr|Groupe états 0|kt|sute-tasu guru-pu0");
    // Groups 0 to 3 share this short help; their bit entries hold the detailed texts.
    v.Help(u"Device specific status");
    // Adds Diagnostic to the Device and Dynamic classes that the configuration status bytes use.
    v.Classes({VariableClass_Device, VariableClass_Diagnostic, VariableClass_Dynamic});
    // Only read handling is declared; of all six bytes, this byte's bit 128 is the only
    // Summary-flagged bit and its bit 64 the only Software one.
    v.Handling({HandlingFlag_Read});
    // The same 1 and 128 are passed for every status byte, and 128 is the highest bit value in
    // each of the six tables, whichever order a table lists its bits in.
    v.BitEnumerated(1, 128, StatusGroup0Bits);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_device_specific_status_1(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Status group 1|de|Statusgruppe 1|fr|Groupe états 1|kt|sute-tasu guru-pu1");
    v.Help(u"Device specific status");
    v.Classes({VariableClass_Device, VariableClass_Diagnostic, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    // Byte 1 table; the rest of this function matches group 0 step for step.
    v.BitEnumerated(1, 128, StatusGroup1Bits);
    return v.Result();
}

// Groups 2 and 3 reuse the group 0 steps; only the label number and the table change.
ComPtr<IDDVariable> VarAttrs_device_specific_status_2(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Status group 2|de|Statusgruppe 2|fr|Groupe états 2|kt|sute-tasu guru-pu2");
    v.Help(u"Device specific status");
    v.Classes({VariableClass_Device, VariableClass_Diagnostic, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    // Byte 2 table, whose bit 128 is the only bit outside bytes 4 and 5 that carries
    // IgnoreInTemporaryMaster.
    v.BitEnumerated(1, 128, StatusGroup2Bits);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_device_specific_status_3(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Status group 3|de|Statusgruppe 3|fr|Groupe états 3|kt|sute-tasu guru-pu3");
    v.Help(u"Device specific status");
    v.Classes({VariableClass_Device, VariableClass_Diagnostic, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    // Byte 3 is the only table that uses TransientEvent.
    v.BitEnumerated(1, 128, StatusGroup3Bits);
    return v.Result();
}

// Groups 4 and 5 differ from groups 0 to 3 in help text and table contents, not in classes or
// handling.
ComPtr<IDDVariable> VarAttrs_device_specific_status_4(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Status group 4|de|Statusgruppe 4|fr|Groupe états 4|kt|sute-tasu guru-pu4");
    // Only groups 4 and 5 have a long multi-language help, and it numbers bytes from 1, so group 4
    // is called byte 5 here and group 5 is called byte 6 below.
    v.Help(
        u"Field Device Specific Status Byte 5- Data that has Field Device status information relating to: failures / "
        u"warnings / status of process's."
        u"|fr|Octet d'état spécifique instrument 5- Données d'état de l'instrument concernant : défaillances / "
        u"avertissements / état du procédé."
        u"|de|Feldgerätespezifisches Statusbyte 5- Statusdaten des Feldgerätes zu: Ausfällen / Warnungen / "
        u"Prozeßzustand."
        u"|kt|fwi-rudodebaisu koyuu sute-tasu .b.byte 5.e. - kosyou / keikoku / purosesuno zyoutaini kannsuru "
        u"fwi-rudodebaisuno sute-tasu zyouhou.");
    // The generic bytes keep the same three classes and read handling as the specific ones.
    v.Classes({VariableClass_Device, VariableClass_Diagnostic, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    // Byte 4 entries are listed from bit 1 up, yet the same 1 and 128 are passed as for the bytes
    // listed from 128 down.
    v.BitEnumerated(1, 128, StatusGroup4Bits);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_device_specific_status_5(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // The label again numbers groups from 0, while the help below numbers bytes from 1.
    v.Label(u"Status group 5|de|Statusgruppe 5|fr|Groupe états 5|kt|sute-tasu guru-pu5");
    // Same text as group 4 with 5 replaced by 6 in each language segment; the two helps are edited
    // together.
    v.Help(
        u"Field Device Specific Status Byte 6- Data that has Field Device status information relating to: failures / "
        u"warnings / status of process's."
        u"|fr|Octet d'état spécifique instrument 6- Données d'état de l'instrument concernant : défaillances / "
        u"avertissements / état du procédé."
        u"|de|Feldgerätespezifisches Statusbyte 6- Statusdaten des Feldgerätes zu: Ausfällen / Warnungen / "
        u"Prozeßzustand."
        u"|kt|fwi-rudodebaisu koyuu sute-tasu .b.byte 6.e. - kosyou / keikoku / purosesuno zyoutaini kannsuru "
        u"fwi-rudodebaisuno sute-tasu zyouhou.");
    v.Classes({VariableClass_Device, VariableClass_Diagnostic, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    // Last of the six; StatusGroup5Bits, like group 4, gives every bit the GenericStatus flags.
    v.BitEnumerated(1, 128, StatusGroup5Bits);
    return v.Result();
}

}  // namespace ddk
