// The device-variable arrays: device-variable code to device-variable
// collection. Each code's element is written once and listed by every array
// that carries the code, so its description is the same in all of them.
// Also the loop warning array, one of whose elements follows the primary
// variable's mapping.
#include "structure/arrays.h"

#include "structure/recipe.h"

namespace ddk {

namespace {

using hosttypes::ItemKind_Collection;

// Each element holds its device-variable code, the collection it refers to and its description.
// The arrays below copy these definitions, so a code keeps the same target and text in every
// array.
constexpr ElementDef VolumeFlow{0, {u"volFlowRate", ItemKind_Collection}, u"Volume Flow"};
constexpr ElementDef SheddingFrequency{1, {u"sheddingRate", ItemKind_Collection}, u"Shedding Frequency"};
constexpr ElementDef PulseFrequency{2, {u"pulseRate", ItemKind_Collection}, u"Pulse Frequency"};
constexpr ElementDef Total{3, {u"total", ItemKind_Collection}, u"Total"};
constexpr ElementDef VelocityFlow{4, {u"velFlowRate", ItemKind_Collection}, u"Velocity Flow"};
constexpr ElementDef MassFlow{5, {u"massFlowRate", ItemKind_Collection}, u"Mass Flow"};
// The code after 6 is 8, not 7.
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

// Twelve elements in ascending code order, 0 to 6 and then 8 to 12.
constexpr ElementDef DeviceVariableElements[] = {
    VolumeFlow, SheddingFrequency, PulseFrequency, Total, VelocityFlow, MassFlow, ProcessTemperature,
    ProcessDensity, ColdJunctionTemperature, ElectronicsTemperature, SignalStrength, CorrectedVolumeFlow,
};

// The same twelve elements, then NotUsed with code 250, for thirteen in all.
constexpr ElementDef BurstVariableElements[] = {
    VolumeFlow, SheddingFrequency, PulseFrequency, Total, VelocityFlow, MassFlow, ProcessTemperature,
    ProcessDensity, ColdJunctionTemperature, ElectronicsTemperature, SignalStrength, CorrectedVolumeFlow,
    NotUsed,
};

// Five of the device variables, with codes 0, 4, 5, 6 and 12.
constexpr ElementDef PrimaryVariableElements[] = {
    VolumeFlow, VelocityFlow, MassFlow, ProcessTemperature, CorrectedVolumeFlow,
};

// The damping of whichever device variable is the primary variable now.
constexpr PathSite PrimaryDamping{ElementPath(u"deviceVariables", u"primary_variable_code", u"DAMPING_VALUE"),
                                  u"5F2B0301variables.dd:3841, 49: reference evaluates to Nothing"};

// Wraps a name as a Target of variable kind for LoopWarningElements.
constexpr Target Variable(Text name) { return {name, hosttypes::ItemKind_Variable}; }

// Indices run without gaps from 0 to 24, and every description is empty. Only index 2 has no fixed
// target; it uses PrimaryDamping, the DAMPING_VALUE of the deviceVariables element selected by
// primary_variable_code.
constexpr ElementDef LoopWarningElements[] = {
    {0, Variable(u"upperRange_value"), u""},
    {1, Variable(u"lowerRange_value"), u""},
    {2, {}, u"", &PrimaryDamping},
    {3, Variable(u"flangeType"), u""},
    {4, Variable(u"pipeId"), u""},
    {5, Variable(u"fixedProcTemp"), u""},
    {6, Variable(u"processFluid"), u""},
    {7, Variable(u"referenceKfactor"), u""},
    {8, Variable(u"digitalFilterControlCode"), u""},
    {9, Variable(u"fixedProcessDensity"), u""},
    {10, Variable(u"baseTemp"), u""},
    {11, Variable(u"basePress"), u""},
    {12, Variable(u"processPress"), u""},
    {13, Variable(u"baseCompr"), u""},
    {14, Variable(u"densityRatio"), u""},
    {15, Variable(u"weld_or_cast"), u""},
    {16, Variable(u"installationEffect"), u""},
    {17, Variable(u"primary_variable_code"), u""},
    {18, Variable(u"velocityMeasBase"), u""},
    {19, Variable(u"transmitter_mode"), u""},
    {20, Variable(u"lowFlowCutSetting"), u""},
    {21, Variable(u"lpCornerSetting"), u""},
    {22, Variable(u"filterTriggerLevel"), u""},
    {23, Variable(u"alarmLevelSelect"), u""},
    {24, Variable(u"polling_address"), u""},
};

}  // namespace

// deviceVariables and burstVariables share FieldDeviceVariableHelp and differ only by the NotUsed
// element.
ComPtr<IDDArray> ArrayAttrs_deviceVariables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj, FieldDeviceVariableHelp, DeviceVariableElements);
}

ComPtr<IDDArray> ArrayAttrs_burstVariables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj, FieldDeviceVariableHelp, BurstVariableElements);
}

// This help is a single untagged section.
ComPtr<IDDArray> ArrayAttrs_primary_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj,
                       u"Transmitter Variables that can be assigned to the PV Dynamic Variable.",
                       PrimaryVariableElements);
}

// std::nullopt hands ArrayRecipe no help text at all, which differs from passing an empty text.
ComPtr<IDDArray> ArrayAttrs_loop_warning_variables(ComPtr<IDDKernel> Kernel,
                                                   ComPtr<IDDComponentModel> ComponentModel, IDDArray*& Obj) {
    return ArrayRecipe(Kernel, ComponentModel, Obj, std::nullopt, LoopWarningElements);
}

}  // namespace ddk
