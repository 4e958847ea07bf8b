// The five flow pages (one content under five names), the frequency page and
// the diagnostics page.
#include "menus/online.h"

namespace ddk {

namespace {

// volFlowRate is reached through UnguardedPath to its DIGITAL_VALUE, which takes no PathTexts; the
// other four entries are plain read-only variables.
constexpr MenuEntryDef FlowEntries[] = {
    UnguardedPath(u"volFlowRate", u"DIGITAL_VALUE", DisplayReadOnly),
    VariableRef(u"correctedVolumeFlow_value", DisplayReadOnly),
    VariableRef(u"massFlowValue", DisplayReadOnly),
    VariableRef(u"velFlowValue", DisplayReadOnly),
    VariableRef(u"totalValue", DisplayReadOnly),
};

// Both frequency entries are paths to a DIGITAL_VALUE rather than direct variables.
constexpr MenuEntryDef FrequencyEntries[] = {
    UnguardedPath(u"sheddingRate", u"DIGITAL_VALUE", DisplayReadOnly),
    UnguardedPath(u"pulseRate", u"DIGITAL_VALUE", DisplayReadOnly),
};

// electronics_temperature is a path to its DIGITAL_VALUE; the other three entries are plain
// read-only variables.
constexpr MenuEntryDef DiagnosticsEntries[] = {
    VariableRef(u"signalStrength", DisplayReadOnly),
    UnguardedPath(u"electronics_temperature", u"DIGITAL_VALUE", DisplayReadOnly),
    VariableRef(u"maxRecordedTemp", DisplayReadOnly),
    VariableRef(u"minRecordedTemp", DisplayReadOnly),
};

// One shared builder for all five flow pages, so a change to FlowEntries or to the "Flow" label
// changes all five at once.
ComPtr<IDDMenu> FlowPage(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                         IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Flow", FlowEntries);
}

}  // namespace

// This function and the four after it return the same content through FlowPage and differ only in
// the name they are exported under.
ComPtr<IDDMenu> MenuAttrs_flow_page_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj) {
    return FlowPage(Kernel, ComponentModel, Obj);
}

ComPtr<IDDMenu> MenuAttrs_flow_page_1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    return FlowPage(Kernel, ComponentModel, Obj);
}

ComPtr<IDDMenu> MenuAttrs_flow_page_2_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    return FlowPage(Kernel, ComponentModel, Obj);
}

ComPtr<IDDMenu> MenuAttrs_flow_page_3_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    return FlowPage(Kernel, ComponentModel, Obj);
}

ComPtr<IDDMenu> MenuAttrs_flow_page_4_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    return FlowPage(Kernel, ComponentModel, Obj);
}

// Frequency and Diagnostics build their menus directly from their own tables, without the shared
// FlowPage builder.
ComPtr<IDDMenu> MenuAttrs_Frequency_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Frequency", FrequencyEntries);
}

ComPtr<IDDMenu> MenuAttrs_Diagnostics_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Diagnostics", DiagnosticsEntries);
}

}  // namespace ddk
