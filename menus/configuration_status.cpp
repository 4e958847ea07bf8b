// The configuration-status menu and its seven groups.
#include "menus/online.h"

namespace ddk {

namespace {

// Seven MenuRef entries in display order; each referenced name matches the suffix of one
// MenuAttrs_ function below, e.g. sensor_status_group_hh and MenuAttrs_sensor_status_group_hh.
constexpr MenuEntryDef ConfigStatusEntries[] = {
    MenuRef(u"sensor_status_group_hh"),
    MenuRef(u"variable_mapping_status_group_hh"),
    MenuRef(u"outputs_status_group_hh"),
    MenuRef(u"signal_processing_status_group_hh"),
    MenuRef(u"display_status_group_hh"),
    MenuRef(u"communications_status_group_hh"),
    MenuRef(u"analog_calibration_status_group_hh"),
};

// Three shared read-only entries that the groups below reuse, so one status variable can appear in
// several groups; configurationStatus2 appears under Outputs, Display and Communications.
constexpr MenuEntryDef Status0 = VariableRef(u"configurationStatus0", DisplayReadOnly);
constexpr MenuEntryDef Status1 = VariableRef(u"configurationStatus1", DisplayReadOnly);
constexpr MenuEntryDef Status2 = VariableRef(u"configurationStatus2", DisplayReadOnly);

// Only Sensor and Outputs list two entries, Status0 then Status1 and Status1 then Status2; every
// other group shows exactly one status variable.
constexpr MenuEntryDef SensorEntries[] = {Status0, Status1};
constexpr MenuEntryDef VariableMappingEntries[] = {Status0};
constexpr MenuEntryDef OutputsEntries[] = {Status1, Status2};
constexpr MenuEntryDef SignalProcessingEntries[] = {Status0};
constexpr MenuEntryDef DisplayEntries[] = {Status2};
constexpr MenuEntryDef CommunicationsEntries[] = {Status2};
constexpr MenuEntryDef AnalogCalibrationEntries[] = {Status1};

}  // namespace

// The top menu, labelled "Configuration Status", whose seven entries are the group menus built by
// the functions after it.
ComPtr<IDDMenu> MenuAttrs_config_status_menu_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Configuration Status", ConfigStatusEntries);
}

// Each group function differs from the others only in its label and its entry table, both passed
// unchanged to MenuRecipe.
ComPtr<IDDMenu> MenuAttrs_sensor_status_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Sensor", SensorEntries);
}

ComPtr<IDDMenu> MenuAttrs_variable_mapping_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Variable Mapping", VariableMappingEntries);
}

ComPtr<IDDMenu> MenuAttrs_outputs_status_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Outputs", OutputsEntries);
}

ComPtr<IDDMenu> MenuAttrs_signal_processing_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Signal Processing", SignalProcessingEntries);
}

ComPtr<IDDMenu> MenuAttrs_display_status_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Display", DisplayEntries);
}

ComPtr<IDDMenu> MenuAttrs_communications_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Communications", CommunicationsEntries);
}

ComPtr<IDDMenu> MenuAttrs_analog_calibration_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // Analog Calibration shows only configurationStatus1, the same entry that Sensor and Outputs
    // also list.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Analog Calibration", AnalogCalibrationEntries);
}

}  // namespace ddk
