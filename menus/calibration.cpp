// Analog calibration, reset/restore and the transmitter tests.
#include "menus/online.h"

namespace ddk {

namespace {

// Passed to the guarded path in the analog calibration list: the first text is for a reference
// that evaluates to Nothing, the second for one that evaluates to an item of the wrong kind.
constexpr PathTexts At1606_44{
    u"5F2B0301basic_menu.dd:1606, 44: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1606, 44: reference must evaluate to variables, menus, edit displays, or methods "};

// Nine entries in this order. The fourth entry reaches DIGITAL_VALUE through the DEVICE_VARIABLE
// of primary_variable, not through a variable name of its own.
constexpr MenuEntryDef AnalogCalibrationEntries[] = {
    VariableRef(u"loopCurrent", DisplayReadOnly),
    VariableRef(u"percentRange", DisplayReadOnly),
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", At1606_44, DisplayReadOnly),
    VariableRef(u"upperRange_value", DisplayOnly),
    VariableRef(u"lowerRange_value", DisplayOnly),
    MethodRef(u"transmitter_dac_trim_basic"),
    MethodRef(u"scaled_dac_trim"),
    MethodRef(u"recallFactTrimMethod"),
};

// A single entry: the page holds only the submenu built by MenuAttrs_transmitter_tests_menu below.
constexpr MenuEntryDef ResetRestoreEntries[] = {
    MenuRef(u"transmitter_tests_menu"),
};

constexpr MenuEntryDef TransmitterTestsEntries[] = {
    MethodRef(u"selfTestMethod"),
    MethodRef(u"master_reset"),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Analog_Calibration_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Analog Calibration", AnalogCalibrationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Reset_Restore_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    // The label keeps its "|en|" prefix exactly as written; the other two labels in this file have
    // none.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Reset/Restore", ResetRestoreEntries);
}

ComPtr<IDDMenu> MenuAttrs_transmitter_tests_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Transmitter Tests", TransmitterTestsEntries);
}

}  // namespace ddk
