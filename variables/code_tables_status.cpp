// The code tables of device variable classification, trim points, capture
// modes, physical layer types, lock device status and analog channel flags,
// and the three tables that name the parts of a device variable's status.
// loop_flags borrows entry 1 of analog_channel_flags.
#include "variables/code_table_recipe.h"
#include "variables/code_tables.h"

namespace ddk {

namespace {

// Code 0 is followed directly by 64, and codes 1 through 63 have no entry, so the array holds 34
// entries while its highest code is 96. The adjacent literals join into one string. Text after a
// |fr| or |de| tag follows the untagged leading text. Entries such as 81 carry only that leading
// text.
constexpr EnumEntryDef DeviceVariableClassificationCodes[] = {
    Entry(0, u"Device variable not classified" u"|de|Gerätevariable nicht klassifiziert"),
    Entry(64, u"Temperature" u"|fr|Température" u"|de|Temperatur"),
    Entry(65, u"Pressure" u"|fr|Pression" u"|de|Druck"),
    Entry(66, u"Volumetric flow" u"|de|Volumenfluss"),
    Entry(67, u"Velocity" u"|fr|Vitesse" u"|de|Geschwindigkeit"),
    Entry(68, u"Volume" u"|de|Volumen"),
    Entry(69, u"Length" u"|de|Länge"),
    Entry(70, u"Time" u"|de|Zeit"),
    Entry(71, u"Mass" u"|de|Masse"),
    Entry(72, u"Mass flow" u"|de|Massenfluss"),
    Entry(73, u"Mass per volume" u"|de|Masse pro Volumen"),
    Entry(74, u"Viscosity" u"|de|Viskosität"),
    Entry(75, u"Angular velocity" u"|de|Winkelgeschwindigkeit"),
    Entry(76, u"Area" u"|de|Bereich"),
    Entry(77, u"Energy (work)" u"|de|Energie (Arbeit)"),
    Entry(78, u"Force" u"|de|Kraft"),
    Entry(79, u"Power" u"|de|Leistung"),
    Entry(80, u"Frequency" u"|fr|Fréquence" u"|de|Frequenz"),
    Entry(81, u"Analytical"),
    Entry(82, u"Capacitance" u"|de|Kapazität"),
    Entry(83, u"Emf"),
    Entry(84, u"Current"),
    Entry(85, u"Resistance" u"|de|Widerstand"),
    Entry(86, u"Angle" u"|de|Winkel"),
    Entry(87, u"Conductance" u"|de|Leitfähigkeit"),
    Entry(88, u"Volume per volume"),
    Entry(89, u"Volume per mass"),
    Entry(90, u"Concentration"),
    Entry(91, u"Valve actuator"),
    Entry(92, u"Level"),
    Entry(93, u"Ruzadi flow"),
    Entry(94, u"Mag flow"),
    Entry(95, u"Coriolis flow"),
    Entry(96, u"Acceleration"),
};

// Code 3 equals 1 + 2 and is listed as an entry of its own, so the combined value has a text even
// though 1 and 2 read like separate bits.
constexpr EnumEntryDef TrimPointCodes[] = {
    Entry(0, u"Trim not supported"),
    Entry(1, u"Lower trim point supported"),
    Entry(2, u"Upper trim point supported"),
    Entry(3, u"Lower and Upper trim point supported"),
};

constexpr EnumEntryDef CaptureModeCodes[] = {
    Entry(0, u"Disabled"),
    Entry(1, u"Enabled - Capture from specified field device"),
    Entry(2, u"Enabled - Capture from burst messages"),
};

constexpr EnumEntryDef PhysicalLayerTypeCodes[] = {
    Entry(0, u"Asynchronous (FSK)"),
    Entry(1, u"Synchronous (PSK)"),
};

// Single bits as plain entries of an enumeration; no entry for 0.
constexpr EnumEntryDef LockDeviceStatusCodes[] = {
    Entry(1, u"Device is locked"),
    Entry(2, u"Lock is permanent"),
    Entry(4, u"Locked by primary master"),
    Entry(8, u"Configuration cannot be changed"),
    Entry(16, u"Locked by gateway"),
};

// Code and position coincide here: code 0 is at position 0 and code 1 at position 1. Entry 1 is
// therefore the output-channel text whichever way it is counted, and renumbering or reordering
// changes the text loop_flags borrows.
constexpr EnumEntryDef AnalogChannelFlags[] = {
    Entry(0, u"Analog Input Channel"),
    Entry(1, u"Analog Output Channel"),
};

// Every two-bit value from 0 to 3 has an entry, so each value in that range names a status. Values
// from 4 upward have none.
constexpr EnumEntryDef ProcessDataStatus[] = {
    Entry(0, u"Bad"),
    Entry(1, u"Poor accuracy"),
    Entry(2, u"Manual / Fixed"),
    Entry(3, u"Good"),
};

// This table covers the same 0 to 3 range as ProcessDataStatus, with 3 meaning a constant value
// rather than a limit in either direction.
constexpr EnumEntryDef LimitStatus[] = {
    Entry(0, u"Not limited"),
    Entry(1, u"Low limited"),
    Entry(2, u"High limited"),
    Entry(3, u"Constant"),
};

// Only code 8 is listed, so 0 and every other value have no text in this table. Its table below
// therefore pairs 8 as the highest code with a single entry.
constexpr EnumEntryDef DeviceFamilyStatus[] = {
    Entry(8, u"More device family status available"),
};

// The first field is 1 for every table in this file. The second is the highest code in the array,
// here 96, not the entry count of 34. The two numbers stay in step with the arrays in every table
// below.
constexpr CodeTableDef DeviceVariableClassificationCodesTable{1, 96, DeviceVariableClassificationCodes};
constexpr CodeTableDef TrimPointCodesTable{1, 3, TrimPointCodes};
constexpr CodeTableDef CaptureModeCodesTable{1, 2, CaptureModeCodes};
constexpr CodeTableDef PhysicalLayerTypeCodesTable{1, 1, PhysicalLayerTypeCodes};
// 16 is the highest single bit. A combined value such as 5 (1 + 4) falls between the listed codes
// and matches none of the five entries, unlike trim point code 3, which has its own text.
constexpr CodeTableDef LockDeviceStatusCodesTable{1, 16, LockDeviceStatusCodes};
constexpr CodeTableDef AnalogChannelFlagsTable{1, 1, AnalogChannelFlags};
constexpr CodeTableDef ProcessDataStatusTable{1, 3, ProcessDataStatus};
constexpr CodeTableDef LimitStatusTable{1, 3, LimitStatus};
constexpr CodeTableDef DeviceFamilyStatusTable{1, 8, DeviceFamilyStatus};
// Each number passed here equals the entry count of its array; here it is 34, that is code 0 plus
// the 33 codes from 64 to 96. Because static_assert is evaluated at compile time, a table that
// MatchesCatalogue rejects stops the build instead of showing up at run time.
static_assert(MatchesCatalogue(DeviceVariableClassificationCodesTable, 34));
static_assert(MatchesCatalogue(TrimPointCodesTable, 4));
static_assert(MatchesCatalogue(CaptureModeCodesTable, 3));
static_assert(MatchesCatalogue(PhysicalLayerTypeCodesTable, 2));
static_assert(MatchesCatalogue(LockDeviceStatusCodesTable, 5));
static_assert(MatchesCatalogue(AnalogChannelFlagsTable, 2));
static_assert(MatchesCatalogue(ProcessDataStatusTable, 4));
static_assert(MatchesCatalogue(LimitStatusTable, 4));
static_assert(MatchesCatalogue(DeviceFamilyStatusTable, 1));

}  // namespace

// Each VarAttrs_ function in this file hands its three arguments unchanged to CodeTable, together
// with one table from above. Obj is passed on as the same pointer reference, so anything CodeTable
// stores into it is visible to the caller.
ComPtr<IDDVariable> VarAttrs_device_variable_classification_codes(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, DeviceVariableClassificationCodesTable);
}

ComPtr<IDDVariable> VarAttrs_trim_point_codes(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, TrimPointCodesTable);
}

ComPtr<IDDVariable> VarAttrs_capture_mode_codes(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, CaptureModeCodesTable);
}

ComPtr<IDDVariable> VarAttrs_physical_layer_type_codes(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel,
                                                       IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, PhysicalLayerTypeCodesTable);
}

ComPtr<IDDVariable> VarAttrs_lock_device_status_codes(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                      IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, LockDeviceStatusCodesTable);
}

ComPtr<IDDVariable> VarAttrs_analog_channel_flags(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, AnalogChannelFlagsTable);
}

ComPtr<IDDVariable> VarAttrs_process_data_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, ProcessDataStatusTable);
}

ComPtr<IDDVariable> VarAttrs_limit_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, LimitStatusTable);
}

ComPtr<IDDVariable> VarAttrs_device_family_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, DeviceFamilyStatusTable);
}

}  // namespace ddk
