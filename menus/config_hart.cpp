// The HART page of the manual setup with its three groups, the burst-mode
// pages and the device-information page with its four pages.
#include "menus/configuration.h"

namespace ddk {

using namespace setup_values;

namespace {

// The third entry names the page that BurstModePage builds with the label "Broadcast Inform".
constexpr MenuEntryDef HartEntries[] = {
    MenuRef(u"variable_mapping_group_hh"),
    MenuRef(u"com_settings_group_hh"),
    MenuRef(u"broadcast_hart5_group"),
};

// The same five entries as VariableMappingHead in the variable mapping page. They are separate
// arrays, so a change to one does not reach the other.
constexpr MenuEntryDef VariableMappingGroupEntries[] = {
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    VariableRef(u"secondary_variable_code", DisplayReadOnly),
    VariableRef(u"tertiary_variable_code", DisplayReadOnly),
    VariableRef(u"quaternary_variable_code", DisplayReadOnly),
    MethodRef(u"variable_mapping_method"),
};

// universal_revision appears here with DisplayOnly and on the revision numbers page with
// DisplayReadOnly, so the two pages qualify the same variable differently.
constexpr MenuEntryDef ComSettingsEntries[] = {
    VariableRef(u"polling_address", DisplayOnly),
    VariableRef(u"response_preambles", DisplayOnly),
    VariableRef(u"universal_revision", DisplayOnly),
    MethodRef(u"METHOD_change_hart_rev_basic"),
};

// The two entries shared by both burst-mode pages. The variables page is added after them only
// under command 33.
constexpr MenuEntryDef BurstModeEntries[] = {
    VariableRef(u"burst_mode_select", DisplayOnly),
    VariableRef(u"burst_command_number", DisplayOnly),
};

// The four burst variable codes, then the method that maps them. The page is reached only from a
// burst-mode page whose command number is 33.
constexpr MenuEntryDef BurstVariablesEntries[] = {
    VariableRef(u"burst_variable_code_1", DisplayReadOnly),
    VariableRef(u"burst_variable_code_2", DisplayReadOnly),
    VariableRef(u"burst_variable_code_3", DisplayReadOnly),
    VariableRef(u"burst_variable_code_4", DisplayReadOnly),
    MethodRef(u"burst_variables_mapping"),
};

// Each of the four names is built by a function below in this file: Identification1_hh,
// Revision_Numbers1_hh, Alarm_Saturation_Levels_hh and Security_n_hh.
constexpr MenuEntryDef DeviceInformationEntries[] = {
    MenuRef(u"Identification1_hh"),
    MenuRef(u"Revision_Numbers1_hh"),
    MenuRef(u"Alarm_Saturation_Levels_hh"),
    MenuRef(u"Security_n_hh"),
};

constexpr MenuEntryDef IdentificationEntries[] = {
    VariableRef(u"tag", DisplayOnly),
    VariableRef(u"device_type", DisplayReadOnly),
    VariableRef(u"final_assembly_number", DisplayOnly),
    VariableRef(u"date", DisplayOnly),
    VariableRef(u"descriptor", DisplayOnly),
    VariableRef(u"message", DisplayOnly),
};

constexpr MenuEntryDef RevisionNumbersEntries[] = {
    VariableRef(u"universal_revision", DisplayReadOnly),
    VariableRef(u"transmitter_revision", DisplayReadOnly),
    VariableRef(u"software_revision", DisplayReadOnly),
    VariableRef(u"hardware_revision", DisplayReadOnly),
    MethodRef(u"METHOD_show_dd_rev"),
};

// alarmLevelSelect is the one entry here with DisplayOnly; the five others use DisplayReadOnly.
constexpr MenuEntryDef AlarmSaturationEntries[] = {
    VariableRef(u"loop_alarm_code", DisplayReadOnly),
    VariableRef(u"alarmLevelSelect", DisplayOnly),
    VariableRef(u"hiAlarmCurrent", DisplayReadOnly),
    VariableRef(u"hiSaturationCurrent", DisplayReadOnly),
    VariableRef(u"lowAlarmCurrent", DisplayReadOnly),
    VariableRef(u"lowSaturationCurrent", DisplayReadOnly),
    MethodRef(u"method_refresh"),
};

// method_refresh also closes the alarm and saturation page, so one method serves both pages.
constexpr MenuEntryDef SecurityEntries[] = {
    VariableRef(u"write_protect", DisplayReadOnly),
    MethodRef(u"method_refresh"),
};

// The two burst-mode pages are twins that differ in their labels only; the
// message variables page belongs to command 33 alone.
ComPtr<IDDMenu> BurstModePage(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                              IDDMenu*& Obj, Text label) {
    // Built step by step rather than with MenuRecipe, because the last entry depends on a
    // condition.
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(label);
    // The list is started before any Add, and both fixed entries go in before the conditional one,
    // so the variables page always comes last.
    m.NewList();
    m.Add(BurstModeEntries);
    // Decided for each page separately. With command 33 the page has three entries; with any other
    // number it keeps only its two fixed ones.
    if (m.Holds(BurstCommandNumber == 33)) m.Add(MenuRef(u"configure_burst_mode_variables_hh_menu"));
    return m.Result();
}

}  // namespace

ComPtr<IDDMenu> MenuAttrs_HART_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                  IDDMenu*& Obj) {
    // Each fixed page here is a label plus a constant entry list. Only the two burst-mode pages go
    // through BurstModePage instead.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"HART", HartEntries);
}

ComPtr<IDDMenu> MenuAttrs_variable_mapping_group_hh(ComPtr<IDDKernel> Kernel,
                                                    ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Variable Mapping", VariableMappingGroupEntries);
}

ComPtr<IDDMenu> MenuAttrs_com_settings_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Com Settings", ComSettingsEntries);
}

ComPtr<IDDMenu> MenuAttrs_broadcast_hart5_group(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    // Same entries and condition as the guided-setup burst page; only the label differs.
    return BurstModePage(Kernel, ComponentModel, Obj, u"Broadcast Inform");
}

ComPtr<IDDMenu> MenuAttrs_guided_setup_configure_burst_mode_hh_menu(ComPtr<IDDKernel> Kernel,
                                                                    ComPtr<IDDComponentModel> ComponentModel,
                                                                    IDDMenu*& Obj) {
    // Twin of the broadcast page above, labelled "Burst Mode".
    return BurstModePage(Kernel, ComponentModel, Obj, u"Burst Mode");
}

ComPtr<IDDMenu> MenuAttrs_configure_burst_mode_variables_hh_menu(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDMenu*& Obj) {
    // The page that the burst-mode pages add when the command number is 33.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Message 1 Variables", BurstVariablesEntries);
}

ComPtr<IDDMenu> MenuAttrs_Device_Information1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Device Information", DeviceInformationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Identification1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Identification", IdentificationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Revision_Numbers1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Revision Numbers", RevisionNumbersEntries);
}

ComPtr<IDDMenu> MenuAttrs_Alarm_Saturation_Levels_hh(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // The label keeps its "|en|" prefix as written, unlike the other labels in this file.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Alarm/Saturation Levels", AlarmSaturationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Security_n_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Security", SecurityEntries);
}

}  // namespace ddk
