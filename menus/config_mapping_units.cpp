// The variable mapping page of the manual setup with its three process
// variable units pages and its three special-units pages.
#include <span>

#include "menus/configuration.h"

namespace ddk {

using namespace setup_values;

namespace {

// Shared by all three process variable units pages, which differ only in their entry lists.
constexpr Text ProcessVariableUnitsLabel = u"Process Variable Units";

// Placed before the conditional units page, with VariableMappingTail after it, so the units page
// always sits between the method and the special-units pages.
constexpr MenuEntryDef VariableMappingHead[] = {
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    VariableRef(u"secondary_variable_code", DisplayReadOnly),
    VariableRef(u"tertiary_variable_code", DisplayReadOnly),
    VariableRef(u"quaternary_variable_code", DisplayReadOnly),
    MethodRef(u"variable_mapping_method"),
};

// The three special-units pages, each built by a function at the end of this file.
constexpr MenuEntryDef VariableMappingTail[] = {
    MenuRef(u"Special_Units_hh_VF"),
    MenuRef(u"Special_Units_hh_MF"),
    MenuRef(u"Special_Units_hh_CVF"),
};

// With temperature sensor and a temperature-compensated fluid; the page
// without process density is the same without its last entry.
constexpr MenuEntryDef QrvWithDensityUnits[] = {
    VariableRef(u"volumeFlowUnits", DisplayOnly),
    VariableRef(u"correctedVolumeUnit", DisplayOnly),
    VariableRef(u"velocityFlowUnits", DisplayOnly),
    VariableRef(u"velocityMeasBase", DisplayOnly),
    VariableRef(u"massFlowUnits", DisplayOnly),
    VariableRef(u"processTempUnits", DisplayOnly),
    VariableRef(u"otherTempUnits", DisplayOnly),
    VariableRef(u"measProcDensityUnits", DisplayOnly),
};
// A fixed-extent view of the first 7 of the 8 entries, so it drops measProcDensityUnits. It
// depends on the order of the array: moving another entry to the end would drop that one instead.
// If the array had fewer than 7 entries, first<7> would not compile.
constexpr auto QrvWithoutDensityUnits = std::span(QrvWithDensityUnits).first<7>();

// The with-density list without processTempUnits and measProcDensityUnits, six entries.
constexpr MenuEntryDef NonQrvUnits[] = {
    VariableRef(u"volumeFlowUnits", DisplayOnly),
    VariableRef(u"correctedVolumeUnit", DisplayOnly),
    VariableRef(u"velocityFlowUnits", DisplayOnly),
    VariableRef(u"velocityMeasBase", DisplayOnly),
    VariableRef(u"massFlowUnits", DisplayOnly),
    VariableRef(u"otherTempUnits", DisplayOnly),
};

// The three special-units lists have the same shape, five entries each, and differ only in the
// suffix _VF, _MF or _CVF.
constexpr MenuEntryDef SpecialUnitsVolumeFlow[] = {
    VariableRef(u"specialBaseVolumeUnit_VF", DisplayOnly),
    VariableRef(u"specialUnitConvNumber_VF", DisplayOnly),
    VariableRef(u"specialVolumeUnit_VF", DisplayOnly),
    VariableRef(u"specialBaseTimeUnits_VF", DisplayOnly),
    VariableRef(u"specialFlowRateUnit_VF", DisplayOnly),
};

constexpr MenuEntryDef SpecialUnitsMassFlow[] = {
    VariableRef(u"specialBaseVolumeUnit_MF", DisplayOnly),
    VariableRef(u"specialUnitConvNumber_MF", DisplayOnly),
    VariableRef(u"specialVolumeUnit_MF", DisplayOnly),
    VariableRef(u"specialBaseTimeUnits_MF", DisplayOnly),
    VariableRef(u"specialFlowRateUnit_MF", DisplayOnly),
};

constexpr MenuEntryDef SpecialUnitsCorrectedVolumeFlow[] = {
    VariableRef(u"specialBaseVolumeUnit_CVF", DisplayOnly),
    VariableRef(u"specialUnitConvNumber_CVF", DisplayOnly),
    VariableRef(u"specialVolumeUnit_CVF", DisplayOnly),
    VariableRef(u"specialBaseTimeUnits_CVF", DisplayOnly),
    VariableRef(u"specialFlowRateUnit_CVF", DisplayOnly),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Variable_Mapping_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Variable Mapping");
    m.NewList();
    m.Add(VariableMappingHead);
    // Three decisions, every operand read anew.
    if (m.Holds(((ProcessFluid == 2) | (ProcessFluid == 3)) & (TransmitterMode == 1)))
        m.Add(MenuRef(u"proc_var_units_manual_setup_QRV_with_PD_hh"));
    // The exact complement of the fluid test above, under the same mode.
    if (m.Holds(((ProcessFluid != 2) & (ProcessFluid != 3)) & (TransmitterMode == 1)))
        m.Add(MenuRef(u"proc_var_units_manual_setup_QRV_without_PD_hh"));
    // Negates the mode test only, so any mode other than 1 selects the non-QRV page whatever the
    // fluid.
    if (!m.Holds(TransmitterMode == 1)) m.Add(MenuRef(u"proc_var_units_manual_setup_nonQRV_hh"));
    m.Add(VariableMappingTail);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_proc_var_units_manual_setup_QRV_with_PD_hh(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessVariableUnitsLabel, QrvWithDensityUnits);
}

ComPtr<IDDMenu> MenuAttrs_proc_var_units_manual_setup_QRV_without_PD_hh(ComPtr<IDDKernel> Kernel,
                                                                        ComPtr<IDDComponentModel> ComponentModel,
                                                                        IDDMenu*& Obj) {
    // Uses the same label as the with-density page; the two pages differ by measProcDensityUnits
    // alone.
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessVariableUnitsLabel, QrvWithoutDensityUnits);
}

ComPtr<IDDMenu> MenuAttrs_proc_var_units_manual_setup_nonQRV_hh(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDMenu*& Obj) {
    // The non-QRV page lacks processTempUnits as well as the density units.
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessVariableUnitsLabel, NonQrvUnits);
}

ComPtr<IDDMenu> MenuAttrs_Special_Units_hh_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Special Units VF", SpecialUnitsVolumeFlow);
}

ComPtr<IDDMenu> MenuAttrs_Special_Units_hh_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Special Units MF", SpecialUnitsMassFlow);
}

ComPtr<IDDMenu> MenuAttrs_Special_Units_hh_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Special Units CVF", SpecialUnitsCorrectedVolumeFlow);
}

}  // namespace ddk
