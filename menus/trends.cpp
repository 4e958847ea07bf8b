// The trends branch: the trends menu and its process, frequency and
// diagnostic trend pages.
#include "menus/online.h"

namespace ddk {

namespace {

// Names the three trend pages built below, in the order process, frequency, diagnostic.
constexpr MenuEntryDef TrendsEntries[] = {
    MenuRef(u"process_trends_hh"),
    MenuRef(u"frequency_trends_hh"),
    MenuRef(u"diagnostic_trends_hh"),
};

// Always present on the process-trends page; each entry reads a DIGITAL_VALUE through
// UnguardedPath, which takes no guard texts.
constexpr MenuEntryDef ProcessTrendsFlows[] = {
    UnguardedPath(u"volFlowRate", u"DIGITAL_VALUE", DisplayReadOnly),
    UnguardedPath(u"correctedVolumeFlow", u"DIGITAL_VALUE", DisplayReadOnly),
    UnguardedPath(u"velFlowRate", u"DIGITAL_VALUE", DisplayReadOnly),
    UnguardedPath(u"massFlowRate", u"DIGITAL_VALUE", DisplayReadOnly),
};

// Two frequency trends with no condition.
constexpr MenuEntryDef FrequencyTrendsEntries[] = {
    UnguardedPath(u"sheddingRate", u"DIGITAL_VALUE", DisplayReadOnly),
    UnguardedPath(u"pulseRate", u"DIGITAL_VALUE", DisplayReadOnly),
};

// Mixes a plain variable with a path entry: signalStrength is referenced directly, and the
// temperature through its DIGITAL_VALUE.
constexpr MenuEntryDef DiagnosticTrendsEntries[] = {
    VariableRef(u"signalStrength", DisplayReadOnly),
    UnguardedPath(u"electronics_temperature", u"DIGITAL_VALUE", DisplayReadOnly),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Trends", TrendsEntries);
}

ComPtr<IDDMenu> MenuAttrs_process_trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Process Trends");
    m.NewList();
    m.Add(ProcessTrendsFlows);
    // Example: mode 1 with fluid 2 gives the four flows, then process temperature, then density;
    // mode 1 with fluid 1 drops the density; any other mode leaves only the four flows.
    if (m.Holds(TransmitterMode == 1)) m.Add(UnguardedPath(u"measProcessTemp", u"DIGITAL_VALUE", DisplayReadOnly));
    // Density needs both a fluid of 2 or 3 and mode 1, so when the reads agree it never appears
    // without the temperature entry above it.
    if (m.Holds(((ProcessFluid == 2) | (ProcessFluid == 3)) & (TransmitterMode == 1)))
        m.Add(UnguardedPath(u"measProcessDens", u"DIGITAL_VALUE", DisplayReadOnly));
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_frequency_trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Frequency Trends", FrequencyTrendsEntries);
}

ComPtr<IDDMenu> MenuAttrs_diagnostic_trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Diagnostic Trends", DiagnosticTrendsEntries);
}

}  // namespace ddk
