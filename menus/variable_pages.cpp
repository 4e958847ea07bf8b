// The variables branch: the variables menu, the two variable summaries and
// the three process-variables pages.
#include "menus/online.h"

namespace ddk {

namespace {

// Shared by the non-QRV page and both QRV process-variables pages.
constexpr Text ProcessVariablesLabel = u"Process Variables";
// Shared by the two variable summaries, so both carry one title.
constexpr Text VariableSummaryLabel = u"|en|Variable Summary";

// The process fluids whose density is calculated: 2 "Temp Comp Sat Steam",
// 3 "Temp Comp Liquid". Reads processFluid twice.
constexpr auto DensityCalculated = (ProcessFluid == 2) | (ProcessFluid == 3);

// Each process-variables page gets its own text pair for its guarded primary value, passed in
// through PrimaryValue.
constexpr PathTexts At1047_40{
    u"5F2B0301basic_menu.dd:1047, 40: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1047, 40: reference must evaluate to variables, menus, edit displays, or methods "};
constexpr PathTexts At1064_40{
    u"5F2B0301basic_menu.dd:1064, 40: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1064, 40: reference must evaluate to variables, menus, edit displays, or methods "};
constexpr PathTexts At1088_40{
    u"5F2B0301basic_menu.dd:1088, 40: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1088, 40: reference must evaluate to variables, menus, edit displays, or methods "};

// The summary without a temperature sensor: no procTempValue, no density and no CJTempValue.
constexpr MenuEntryDef SummaryNonQrvEntries[] = {
    VariableRef(u"volFlowValue", DisplayReadOnly),        VariableRef(u"correctedVolumeFlow_value", DisplayReadOnly),
    VariableRef(u"velFlowValue", DisplayReadOnly),        VariableRef(u"massFlowValue", DisplayReadOnly),
    VariableRef(u"totalValue", DisplayReadOnly),          VariableRef(u"signalStrength", DisplayReadOnly),
    VariableRef(u"sheddingRateValue", DisplayReadOnly),   VariableRef(u"pulseRateValue", DisplayReadOnly),
    VariableRef(u"electronicTempValue", DisplayReadOnly),
};

// Split from the tail so that a calculated density lands between procTempValue and totalValue.
constexpr MenuEntryDef SummaryQrvHead[] = {
    VariableRef(u"volFlowValue", DisplayReadOnly),  VariableRef(u"correctedVolumeFlow_value", DisplayReadOnly),
    VariableRef(u"velFlowValue", DisplayReadOnly),  VariableRef(u"massFlowValue", DisplayReadOnly),
    VariableRef(u"procTempValue", DisplayReadOnly),
};
// A plain variable here, whereas the process pages reach density through the measProcessDens
// DIGITAL_VALUE path.
constexpr MenuEntryDef SummaryQrvDensity = VariableRef(u"measProcDensity", DisplayReadOnly);
// Ends with CJTempValue, which the non-QRV summary lacks.
constexpr MenuEntryDef SummaryQrvTail[] = {
    VariableRef(u"totalValue", DisplayReadOnly),          VariableRef(u"signalStrength", DisplayReadOnly),
    VariableRef(u"sheddingRateValue", DisplayReadOnly),   VariableRef(u"pulseRateValue", DisplayReadOnly),
    VariableRef(u"electronicTempValue", DisplayReadOnly), VariableRef(u"CJTempValue", DisplayReadOnly),
};

constexpr MenuEntryDef ProcessDensity = UnguardedPath(u"measProcessDens", u"DIGITAL_VALUE", DisplayReadOnly);

// Builds the guarded primary_variable DIGITAL_VALUE entry with whichever text pair the caller
// passes, so the three pages differ only in their texts.
constexpr MenuEntryDef PrimaryValue(const PathTexts& at) {
    return GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", at, DisplayReadOnly);
}

// Fixed entries with no condition: the primary value and the total.
constexpr MenuEntryDef ProcessNonQrvEntries[] = {
    PrimaryValue(At1047_40),
    VariableRef(u"totalValue", DisplayReadOnly),
};

// Third entry is volFlowValue; the non-PT head puts the measured process temperature there
// instead.
constexpr MenuEntryDef ProcessPvIsPtHead[] = {
    PrimaryValue(At1064_40),
    VariableRef(u"totalValue", DisplayReadOnly),
    VariableRef(u"volFlowValue", DisplayReadOnly),
};

// Used when the primary variable is not code 6, so the process temperature is shown through its
// DIGITAL_VALUE.
constexpr MenuEntryDef ProcessPvIsNotPtHead[] = {
    PrimaryValue(At1088_40),
    VariableRef(u"totalValue", DisplayReadOnly),
    UnguardedPath(u"measProcessTemp", u"DIGITAL_VALUE", DisplayReadOnly),
};

// A process-variables page of a meter with temperature sensor: its head,
// then the density where it is calculated.
ComPtr<IDDMenu> ProcessVariablesQrv(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                    IDDMenu*& Obj, std::span<const MenuEntryDef> head) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(ProcessVariablesLabel);
    m.NewList();
    // The head is taken as a span, so either QRV head array fits here.
    m.Add(head);
    // Example: the PV-is-PT page with fluid 3 reads the primary value, total, volFlowValue, then
    // density; with fluid 1 it stops after volFlowValue.
    if (m.Holds(DensityCalculated)) m.Add(ProcessDensity);
    return m.Result();
}

}  // namespace

// Each of the three pairs of tests depends on the mode: one picks the summary, one picks the
// process page, and the last two pick the PT or non-PT process page.
ComPtr<IDDMenu> MenuAttrs_Variables_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Variables");
    m.NewList();
    // Independent tests, each reading anew; no AND skips its right operand.
    if (!m.Holds(TransmitterMode == 1)) m.Add(MenuRef(u"VariableSummary_hh_nonQRV"));
    if (m.Holds(TransmitterMode == 1)) m.Add(MenuRef(u"VariableSummary_hh_QRV"));
    m.Add(MenuRef(u"Mapped_Variables_hh"));
    if (!m.Holds(TransmitterMode == 1)) m.Add(MenuRef(u"Process_Variables_hh_nonQRV"));
    if (m.Holds((TransmitterMode == 1) & (PrimaryVariableCode == 6)))
        m.Add(MenuRef(u"Process_Variables_hh_QRV_PV_is_PT"));
    if (m.Holds((TransmitterMode == 1) & (PrimaryVariableCode != 6)))
        m.Add(MenuRef(u"Process_Variables_hh_QRV_PV_is_not_PT"));
    // The codes 0, 5, 4 and 12 map to pages 0 to 3 in that order, not in ascending code order.
    if (m.Holds(PrimaryVariableCode == 0)) m.Add(MenuRef(u"flow_page_hh"));
    if (m.Holds(PrimaryVariableCode == 5)) m.Add(MenuRef(u"flow_page_1_hh"));
    if (m.Holds(PrimaryVariableCode == 4)) m.Add(MenuRef(u"flow_page_2_hh"));
    if (m.Holds(PrimaryVariableCode == 12)) m.Add(MenuRef(u"flow_page_3_hh"));
    // This catches every code the four tests above miss, so when the reads agree exactly one flow
    // page is listed.
    if (m.Holds((PrimaryVariableCode != 4) & (PrimaryVariableCode != 5) & (PrimaryVariableCode != 0) &
                (PrimaryVariableCode != 12)))
        m.Add(MenuRef(u"flow_page_4_hh"));
    // These last two entries are added with no condition.
    m.Add(MenuRef(u"Frequency_hh"));
    m.Add(MenuRef(u"Diagnostics_hh"));
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_VariableSummary_hh_nonQRV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDMenu*& Obj) {
    // Fixed list with no condition, used when the mode is not 1.
    return MenuRecipe(Kernel, ComponentModel, Obj, VariableSummaryLabel, SummaryNonQrvEntries);
}

ComPtr<IDDMenu> MenuAttrs_VariableSummary_hh_QRV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(VariableSummaryLabel);
    m.NewList();
    m.Add(SummaryQrvHead);
    // Density goes between head and tail; with fluid 2 or 3 the page shows twelve entries,
    // otherwise eleven.
    if (m.Holds(DensityCalculated)) m.Add(SummaryQrvDensity);
    m.Add(SummaryQrvTail);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Process_Variables_hh_nonQRV(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // Plain list with no density test, because the non-QRV page has no calculated density.
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessVariablesLabel, ProcessNonQrvEntries);
}

ComPtr<IDDMenu> MenuAttrs_Process_Variables_hh_QRV_PV_is_PT(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // Picked when the mode is 1 and the code is 6; the shared builder adds the density test.
    return ProcessVariablesQrv(Kernel, ComponentModel, Obj, ProcessPvIsPtHead);
}

ComPtr<IDDMenu> MenuAttrs_Process_Variables_hh_QRV_PV_is_not_PT(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDMenu*& Obj) {
    // Picked when the mode is 1 and the code is not 6; this head shows the measured process
    // temperature in place of volFlowValue.
    return ProcessVariablesQrv(Kernel, ComponentModel, Obj, ProcessPvIsNotPtHead);
}

}  // namespace ddk
