// The two setup roots, the four guided-setup pages and the display and fluid
// diagnostic pages of the manual setup.
#include "menus/configuration.h"

namespace ddk {

using namespace setup_values;

namespace {

// Four submenu names. Each matches a builder defined in this file.
constexpr MenuEntryDef GuidedSetupEntries[] = {
    MenuRef(u"Initial_Setup_hh"),
    MenuRef(u"Process_Setup_hh"),
    MenuRef(u"Output_Setup_hh"),
    MenuRef(u"Signal_Processing_hh"),
};

// Three basic methods and no variables. optimize_signal_processing_method_basic is also offered on
// the signal-processing shortcuts page.
constexpr MenuEntryDef InitialSetupEntries[] = {
    MethodRef(u"basic_setup_method_basic"),
    MethodRef(u"configure_display_method_basic"),
    MethodRef(u"optimize_signal_processing_method_basic"),
};

// The same three methods as ProcessConfigurationEntries, but with the pipe id first and without
// SetProcessFluid.
constexpr MenuEntryDef ProcessSetupEntries[] = {
    MethodRef(u"set_pipe_id_method"),
    MethodRef(u"set_process_temp_method"),
    MethodRef(u"processDensityMethod"),
};

// Four output methods, then the burst-mode submenu, whose builder is declared with the HART pages.
constexpr MenuEntryDef OutputSetupEntries[] = {
    MethodRef(u"ao_method_basic"),
    MethodRef(u"pulseOutputModeMethod_basic"),
    MethodRef(u"variable_mapping_method"),
    MethodRef(u"special_units_method_basic"),
    MenuRef(u"guided_setup_configure_burst_mode_hh_menu"),
};

// Six methods. filterRestoreMethod is also on the signal-processing shortcuts page.
constexpr MenuEntryDef SignalProcessingEntries[] = {
    MethodRef(u"set_damping_method_basic"),
    MethodRef(u"set_install_effect_method"),
    MethodRef(u"lowFlowCutoffMethod"),
    MethodRef(u"filterAdjustMethod"),
    MethodRef(u"triggerLevelMethod"),
    MethodRef(u"filterRestoreMethod"),
};

// Listed before the temperature-compensation page that Manual_Setup_hh chooses at runtime.
constexpr MenuEntryDef ManualSetupHead[] = {
    MenuRef(u"Sensor1_hh"),
    MenuRef(u"Variable_Mapping_hh"),
    MenuRef(u"Process_hh"),
    MenuRef(u"Outputs_hh"),
    MenuRef(u"Signal_Processing1_hh"),
    MenuRef(u"keen_fluid_manual_setup_hh"),
};

// Listed after the chosen temperature-compensation page, so that page always sits between the KEEN
// fluid page and Display.
constexpr MenuEntryDef ManualSetupTail[] = {
    MenuRef(u"Display_hh"),
    MenuRef(u"HART_hh"),
    MenuRef(u"Device_Information1_hh"),
};

// Unlike every other variable entry in these pages, this one passes no qualifiers.
constexpr MenuEntryDef DisplayEntries[] = {
    VariableRef(u"displayInstallation"),
};

// Placed before the one gas-detect status variable that the KEEN Fluid page picks at runtime.
constexpr MenuEntryDef KeenFluidHead[] = {
    VariableRef(u"keenGasDiagnControl", DisplayReadOnly),
    MethodRef(u"configure_keen_fluid_method_basic"),
    MethodRef(u"manual_adlust_method_basic"),
};

// Placed after the picked status variable.
constexpr MenuEntryDef KeenFluidTail[] = {
    MethodRef(u"alarm_ack_method_basic"),
    VariableRef(u"keenDiagCounter", DisplayReadOnly),
    MethodRef(u"keenReset_method_basic"),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Guided_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Guided Setup", GuidedSetupEntries);
}

ComPtr<IDDMenu> MenuAttrs_Initial_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Initial Setup", InitialSetupEntries);
}

ComPtr<IDDMenu> MenuAttrs_Process_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    // Same text as ProcessLabel in the sensor file, written out here as its own literal.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Process", ProcessSetupEntries);
}

ComPtr<IDDMenu> MenuAttrs_Output_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Outputs", OutputSetupEntries);
}

ComPtr<IDDMenu> MenuAttrs_Signal_Processing_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Signal Processing", SignalProcessingEntries);
}

ComPtr<IDDMenu> MenuAttrs_Manual_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj) {
    // Built by hand because one entry depends on TransmitterMode and ProcessFluid.
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"|en|Manual Setup");
    m.NewList();
    m.Add(ManualSetupHead);
    // Two decisions on the same condition, the second reading both values
    // again; a null second result adds the second page.
    if (m.Holds((TransmitterMode == 1) & (ProcessFluid == 3))) m.Add(MenuRef(u"tcomp_liquid_hh"));
    // Worked case: TransmitterMode 1 with ProcessFluid 3 makes the first test hold and lists
    // tcomp_liquid_hh. ProcessFluid 2 makes the & false and lists tcomp_liquid_hh1. If both
    // readings agree, exactly one of the two pages is listed.
    if (!m.Holds((TransmitterMode == 1) & (ProcessFluid == 3))) m.Add(MenuRef(u"tcomp_liquid_hh1"));
    m.Add(ManualSetupTail);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Display_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj) {
    // A one-entry page holding only displayInstallation.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Display", DisplayEntries);
}

ComPtr<IDDMenu> MenuAttrs_keen_fluid_manual_setup_hh(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // Built by hand because one status entry depends on a live bit.
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"KEEN Fluid");
    m.NewList();
    // Worked case: a status of 72 gives 72 & 64 = 64, which is nonzero, so status_gas_detect_on is
    // listed. A status of 8 gives 8 & 64 = 0, so status_gas_detect_off is listed.
    m.Add(KeenFluidHead);
    // One decision with both branches: the alert bit read once.
    if (m.Holds((DeviceSpecificStatus2 & 64) != 0))
        m.Add(VariableRef(u"status_gas_detect_on", DisplayReadOnly));
    else
        m.Add(VariableRef(u"status_gas_detect_off", DisplayReadOnly));
    // The tail follows whichever status variable was chosen, so the page has seven entries either
    // way.
    m.Add(KeenFluidTail);
    return m.Result();
}

}  // namespace ddk
