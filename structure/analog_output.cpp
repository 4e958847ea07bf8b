// The analog output block of the primary variable and its scaling: the
// collection analog_io (loop current, alarm type, channel flags) and the
// collection scaling, whose range units follow the device variable mapped to
// the primary variable at the moment of the request.
#include "structure/collections.h"
#include "structure/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Wraps a name as a Target of variable kind for the member tables below.
constexpr Target Variable(Text name) { return {name, hosttypes::ItemKind_Variable}; }

// Label and help of both collections.
constexpr Text AnalogInputLabel =
    u"AI"
    u"|fr|Entrée analogique"
    u"|de|Analogeingang"
    u"|kt|.b.AI.e.";
// Each Text holds an untagged default section followed by "|tag|" sections.
constexpr Text AnalogInputHelp =
    u"Analog Input- Takes a process input that has engineering units and may perform the following operations to that "
    u"input: scale to create a percent range, apply a transfer function, ..."
    u"|fr|Entrée analogique- Prend une grandeur d'entrée avec des unités physiques et peut effectuer les opérations "
    u"suivantes sur cette grandeur d'entrée : mise à l'échelle pour créer une étendue de mesure en pourcentage, "
    u"appliquer une fonction de transfert ..."
    u"|de|Analogeingang- Nimmt einen Prozeßeingang mit phys.Einheit und kann folgende Operationen durchführen: "
    u"skalieren um einen Prozentbereich darzustellen, Uebertrag.funkt. anwenden, ...";
// The members of analog_io.
constexpr Text AnalogOutputValueHelp =
    u"Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes."
    u"|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes de fonctionnement "
    u"normaux."
    u"|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen."
    u"|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.";
constexpr Text AlarmTypeDescription =
    u"Alrm typ"
    u"|fr|Type alarme"
    u"|de|Alarmart"
    u"|kt|ara-mutaipu";
// The members of scaling; some share their texts with the variables they name.
constexpr Text RangeUnitsDescription =
    u"Rnge unit"
    u"|fr|Unité échelle"
    u"|de|Einheit"
    u"|kt|rennzi tanni";
constexpr Text RangeUnitsHelp =
    u"Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range Value."
    u"|fr|Unité d'échelle- Unité physique à afficher avec les valeurs haute et basse de l'échelle."
    u"|de|Einheit- angezeigte physikal.Einheit mit den Werten für Meßanfang und Meßende."
    u"|kt|rennzi tanni - tanniha .b.Upper .e.rennzitito .b.Lower .e.rennzitino hyouzini siyousaremasu.";
constexpr Text PercentRangeDescription =
    u"% rnge"
    u"|fr|% éch"
    u"|de|% Meßspanne"
    u"|kt|% rennzi";
constexpr Text UpperRangeValueDescription =
    u"URV"
    u"|fr|VHE"
    u"|de|Meßende"
    u"|kt|.b.URV.e.";
constexpr Text LowerRangeValueDescription =
    u"LRV"
    u"|fr|VBE"
    u"|de|Meßanfang"
    u"|kt|.b.LRV.e.";

// Each row gives the member name, the variable it targets, its description and its help.
// LoopCurrentLabel, ChannelFlagsLabel and the other names not defined here come from shared_texts.
constexpr MemberDef AnalogIoMembers[] = {
    {u"ANALOG_VALUE", Variable(u"loopCurrent"), LoopCurrentLabel, AnalogOutputValueHelp},
    {u"ALARM_CODE", Variable(u"loop_alarm_code"), AlarmTypeDescription, AnalogOutputAlarmTypeHelp},
    {u"ANALOG_CHANNEL_FLAGS", Variable(u"loop_flags"), ChannelFlagsLabel, ChannelFlagsHelp},
};

// This is a path, not a fixed item: the DIGITAL_UNITS member of the deviceVariables element
// selected by primary_variable_code's current value, paired with the text that goes with this
// reference.
constexpr PathSite RangeUnits{ElementPath(u"deviceVariables", u"primary_variable_code", u"DIGITAL_UNITS"),
                              u"5F2B0301main.ddl: 427, 84: reference evaluates to Nothing"};

// RANGE_UNITS has an empty Target and points at RangeUnits instead. The other four rows name their
// variables directly.
constexpr MemberDef ScalingMembers[] = {
    {u"RANGE_UNITS", {}, RangeUnitsDescription, RangeUnitsHelp, &RangeUnits},
    {u"PERCENT_RANGE", Variable(u"percentRange"), PercentRangeDescription, PercentRangeHelp},
    {u"TRANSFER_FUNCTION", Variable(u"transfer_function"), TransferFunctionLabel, TransferFunctionHelp},
    {u"UPPER_RANGE_VALUE", Variable(u"upperRange_value"), UpperRangeValueDescription, UpperRangeValueHelp},
    {u"LOWER_RANGE_VALUE", Variable(u"lowerRange_value"), LowerRangeValueDescription, LowerRangeValueHelp},
};

}  // namespace

// analog_io and scaling share AnalogInputLabel and AnalogInputHelp and differ only in their member
// tables.
ComPtr<IDDCollection> CollectionAttrs_analog_io(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, AnalogInputLabel, AnalogInputHelp, AnalogIoMembers);
}

// Same recipe and texts as analog_io, with ScalingMembers as the members.
ComPtr<IDDCollection> CollectionAttrs_scaling(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, AnalogInputLabel, AnalogInputHelp, ScalingMembers);
}

}  // namespace ddk
