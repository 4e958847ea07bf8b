// The device-variable arrays: device-variable code to device-variable
// collection. Each code's element is written once and listed by every array
// that carries the code, so its description is the same in all of them.
#include "structure/arrays.h"

#include "structure/recipe.h"

namespace ddk {

namespace {

using hosttypes::ItemKind_Collection;

constexpr ElementDef VolumeFlow{0, {u"volFlowRate", ItemKind_Collection}, u"Volume Flow"};
constexpr ElementDef SheddingFrequency{1, {u"sheddingRate", ItemKind_Collection}, u"Shedding Frequency"};
constexpr ElementDef PulseFrequency{2, {u"pulseRate", ItemKind_Collection}, u"Pulse Frequency"};
constexpr ElementDef Total{3, {u"total", ItemKind_Collection}, u"Total"};
constexpr ElementDef VelocityFlow{4, {u"velFlowRate", ItemKind_Collection}, u"Velocity Flow"};
constexpr ElementDef MassFlow{5, {u"massFlowRate", ItemKind_Collection}, u"Mass Flow"};
constexpr ElementDef ProcessTemperature{6, {u"measProcessTemp", ItemKind_Collection}, u"Process Temperature"};
// No device variable has the code 7.
constexpr ElementDef ProcessDensity{8, {u"measProcessDens", ItemKind_Collection}, u"Process Density"};
constexpr ElementDef ColdJunctionTemperature{9, {u"coldJunctionTemp", ItemKind_Collection},
                                            u"Cold Junction Temperature"};
constexpr ElementDef ElectronicsTemperature{10, {u"electronics_temperature", ItemKind_Collection},
                                           u"Electronics Temperature"};
constexpr ElementDef SignalStrength{11, {u"signal_str", ItemKind_Collection}, u"Signal Strength"};
constexpr ElementDef CorrectedVolumeFlow{12, {u"correctedVolumeFlow", ItemKind_Collection},
                                        u"Corrected Volume Flow"};
// The placeholder of an unused burst slot.
constexpr ElementDef NotUsed{250, {u"scratchData", ItemKind_Collection}, u"Not Used"};

constexpr Text FieldDeviceVariableHelp =
    u"Field Device Variable- Digital measurement that changes with respect to time without user intervention."
    u"|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur."
    u"|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann."
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
    u"eikyousaremasenn.";

constexpr ElementDef DeviceVariableElements[] = {
    VolumeFlow, SheddingFrequency, PulseFrequency, Total, VelocityFlow, MassFlow, ProcessTemperature,
    ProcessDensity, ColdJunctionTemperature, ElectronicsTemperature, SignalStrength, CorrectedVolumeFlow,
};

constexpr ElementDef BurstVariableElements[] = {
    VolumeFlow, SheddingFrequency, PulseFrequency, Total, VelocityFlow, MassFlow, ProcessTemperature,
    ProcessDensity, ColdJunctionTemperature, ElectronicsTemperature, SignalStrength, CorrectedVolumeFlow,
    NotUsed,
};

constexpr ElementDef PrimaryVariableElements[] = {
    VolumeFlow, VelocityFlow, MassFlow, ProcessTemperature, CorrectedVolumeFlow,
};

}  // namespace

ComPtr<IDDArray> ArrayAttrs_deviceVariables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj, FieldDeviceVariableHelp, DeviceVariableElements);
}

ComPtr<IDDArray> ArrayAttrs_burstVariables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj, FieldDeviceVariableHelp, BurstVariableElements);
}

ComPtr<IDDArray> ArrayAttrs_primary_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj,
                       u"Transmitter Variables that can be assigned to the PV Dynamic Variable.",
                       PrimaryVariableElements);
}

}  // namespace ddk
