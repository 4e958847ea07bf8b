// The signal-processing page of the manual setup with its process-data,
// filter, damping and method pages.
#include "menus/configuration.h"

namespace ddk {

using namespace setup_values;

namespace {

// Title shared by all five process-data pages.
constexpr Text ProcessDataLabel = u"Process Data";
// Title shared by the flow and process-temperature damping pages, so the two are told apart only
// by their entries.
constexpr Text DampingLabel = u"Damping";

// Listed after the process-data page and before the damping page, for every primary-variable code.
constexpr MenuEntryDef SignalProcessingMiddle[] = {
    MenuRef(u"filter_settings_hh"),
    VariableRef(u"minimumLFC", DisplayReadOnly),
};

// The process-data pages are twins that differ in their first entry only,
// the value of the device variable whose code selects the page.
ComPtr<IDDMenu> ProcessDataPage(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                IDDMenu*& Obj, Text value) {
    // Built on each call rather than as a constexpr table, because its first entry comes from the
    // value parameter. The other three entries are the same on every process-data page.
    const MenuEntryDef entries[] = {
        VariableRef(value, DisplayReadOnly),
        VariableRef(u"sheddingRateValue", DisplayReadOnly),
        VariableRef(u"shed_at_urv", DisplayReadOnly),
        VariableRef(u"signalStrength", DisplayReadOnly),
    };
    // Every process-data page gets the same title, whatever its first entry.
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessDataLabel, entries);
}

constexpr MenuEntryDef FilterSettingsEntries[] = {
    VariableRef(u"lowFlowCutoff", DisplayReadOnly),
    VariableRef(u"lowFlowCutSetting", DisplayOnly),
    VariableRef(u"lfcResponse", DisplayOnly),
    VariableRef(u"lpCornerSetting", DisplayOnly),
    VariableRef(u"filterTriggerLevel", DisplayOnly),
};

constexpr MenuEntryDef ShortcutsEntries[] = {
    MethodRef(u"optimize_signal_processing_method_basic"),
    MethodRef(u"filterRestoreMethod"),
};

constexpr MenuEntryDef FlowDampingEntries[] = {
    VariableRef(u"flowDampingValue", DisplayOnly),
};

constexpr MenuEntryDef ProcessTemperatureDampingEntries[] = {
    VariableRef(u"procTempDampingValue", DisplayOnly),
};

}  // namespace

// Lists, in order: a process-data page, the filter settings, minimumLFC, a damping page, then the
// shortcuts.
ComPtr<IDDMenu> MenuAttrs_Signal_Processing1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    // Built by hand because both the process-data page and the damping page depend on the
    // primary-variable code.
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"|en|Signal Processing");
    m.NewList();
    // Seven decisions of their own, each reading the code anew.
    if (m.Holds(PrimaryVariableCode == 0)) m.Add(MenuRef(u"proc_data_signal_proc_group_hh"));
    // Worked case: code 6 lists only proc_data_signal_proc_group3_hh, whose first entry is
    // procTempValue, and later Damping_hh_proc_temp. Code 7 matches none of these tests, so the
    // page starts at filter_settings_hh and uses flow damping.
    if (m.Holds(PrimaryVariableCode == 4)) m.Add(MenuRef(u"proc_data_signal_proc_group1_hh"));
    if (m.Holds(PrimaryVariableCode == 5)) m.Add(MenuRef(u"proc_data_signal_proc_group2_hh"));
    if (m.Holds(PrimaryVariableCode == 6)) m.Add(MenuRef(u"proc_data_signal_proc_group3_hh"));
    if (m.Holds(PrimaryVariableCode == 12)) m.Add(MenuRef(u"proc_data_signal_proc_group4_hh"));
    m.Add(SignalProcessingMiddle);
    // The THEN branch is empty: the flow damping page is the ELSE branch.
    if (!m.Holds(PrimaryVariableCode == 6)) m.Add(MenuRef(u"Damping_hh_flow"));
    // Reads the code a second time. The process-temperature damping page goes with the same code 6
    // that selected the procTempValue page.
    if (m.Holds(PrimaryVariableCode == 6)) m.Add(MenuRef(u"Damping_hh_proc_temp"));
    m.Add(MenuRef(u"shortcuts_signal_proc_manual_setup_group_hh"));
    // The shortcuts submenu is listed last, for every code.
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group_hh(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // The page for primary-variable code 0, led by volFlowValue.
    return ProcessDataPage(Kernel, ComponentModel, Obj, u"volFlowValue");
}

ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group1_hh(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // The page for primary-variable code 4, led by velFlowValue.
    return ProcessDataPage(Kernel, ComponentModel, Obj, u"velFlowValue");
}

ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group2_hh(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // The page for primary-variable code 5, led by massFlowValue.
    return ProcessDataPage(Kernel, ComponentModel, Obj, u"massFlowValue");
}

ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group3_hh(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // The page for primary-variable code 6, led by procTempValue.
    return ProcessDataPage(Kernel, ComponentModel, Obj, u"procTempValue");
}

ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group4_hh(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // The page for primary-variable code 12, led by correctedVolumeFlow_value.
    return ProcessDataPage(Kernel, ComponentModel, Obj, u"correctedVolumeFlow_value");
}

ComPtr<IDDMenu> MenuAttrs_filter_settings_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj) {
    // lowFlowCutoff is read-only; the other four settings are editable.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Filter Settings", FilterSettingsEntries);
}

ComPtr<IDDMenu> MenuAttrs_shortcuts_signal_proc_manual_setup_group_hh(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDMenu*& Obj) {
    // Two methods, both also offered on the guided pages.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Signal Processing Configuration", ShortcutsEntries);
}

ComPtr<IDDMenu> MenuAttrs_Damping_hh_flow(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj) {
    // A single editable flow damping value.
    return MenuRecipe(Kernel, ComponentModel, Obj, DampingLabel, FlowDampingEntries);
}

ComPtr<IDDMenu> MenuAttrs_Damping_hh_proc_temp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj) {
    // A single editable process-temperature damping value, listed only for code 6.
    return MenuRecipe(Kernel, ComponentModel, Obj, DampingLabel, ProcessTemperatureDampingEntries);
}

}  // namespace ddk
