// The analog output block of the primary variable and its scaling: the
// collection analog_io (loop current, alarm type, channel flags) and the
// collection scaling, whose range units follow the device variable mapped to
// the primary variable at the moment of the request.
#include "structure/collections.h"
#include "structure/recipe.h"

namespace ddk {

namespace {

constexpr Target Variable(Text name) { return {name, hosttypes::ItemKind_Variable}; }

// Label and help of both collections.
constexpr Text AnalogInputLabel =
    u"AI"
    u"|fr|Entrée analogique"
    u"|de|Analogeingang"
    u"|kt|.b.AI.e.";
constexpr Text AnalogInputHelp =
    u"Analog Input- Takes a process input that has engineering units and may perform the following operations to that "
    u"input: scale to create a percent range, apply a transfer function, ..."
    u"|fr|Entrée analogique- Prend une grandeur d'entrée avec des unités physiques et peut effectuer les opérations "
    u"suivantes sur cette grandeur d'entrée : mise à l'échelle pour créer une étendue de mesure en pourcentage, "
    u"appliquer une fonction de transfert ..."
    u"|de|Analogeingang- Nimmt einen Prozeßeingang mit phys.Einheit und kann folgende Operationen durchführen: "
    u"skalieren um einen Prozentbereich darzustellen, Uebertrag.funkt. anwenden, ...";
// The members of analog_io.
constexpr Text LoopCurrentText = u"Loop current";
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
constexpr Text AlarmTypeHelp =
    u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects that the "
    u"Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital Value representation "
    u"may not be determinate."
    u"|fr|Type d'alarme de sortie analogique- Définit la façon dont se comporte la sortie analogique quand "
    u"l'instrument détecte qu'il n'est pas certain que la sortie analogique suive la variable d'instrument "
    u"correspondante. NOTA- La représentation numérique peut"
    u" être indéterminée."
    u"|de|Analogausgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldgerät feststellt, daß der "
    u"Analogausgang möglicherweise nicht mehr in Uebereinstimmung mit der Variablen des Feldgeräts ist. ANMERKUNG- Der "
    u"digitale Wert kann unbestimmt sein."
    u"|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu bariaburuni "
    u"tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - .e.dezitaruti hyouziniha "
    u"eikyousimasenn.";
constexpr Text ChannelFlagsText = u"Channel flags";
constexpr Text ChannelFlagsHelp = u"Analog Channel Flags- Defines the characteristics of the Analog Channel.";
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
constexpr Text PercentRangeHelp =
    u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the "
    u"Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in "
    u"percent."
    u"|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation "
    u"numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est "
    u"toujours exprimée en pourcentage."
    u"|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und "
    u"Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent."
    u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
    u"tuneni pa-senntodesu.";
constexpr Text TransferFunctionDescription =
    u"Xfer fnctn"
    u"|fr|Fonct tr"
    u"|de|Uebertr.funkt."
    u"|kt|dennsou taipu";
constexpr Text TransferFunctionHelp =
    u"Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to "
    u"the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value representation."
    u"|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le pourcentage de "
    u"l'échelle. La fonction de transfert est sans effet sur la représentation numérique."
    u"|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldgerät zum analogen Ausgang und Prozentwert "
    u"der Meßspanne. Die Uebertragungsfunktion beeinflußt den digitalen Wert nicht."
    u"|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. koreha "
    u"dezitaruti hyouziniha eikyousimasenn.";
constexpr Text UpperRangeValueDescription =
    u"URV"
    u"|fr|VHE"
    u"|de|Meßende"
    u"|kt|.b.URV.e.";
constexpr Text UpperRangeValueHelp =
    u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
    u"Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms "
    u"associated with the Analog Value,"
    u" and the alarms associated with the Digital Value representation are derived."
    u"|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle "
    u"et les alarmes correspondantes sont définis."
    u"|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden"
    u" digitalen Wert erlangt werden."
    u"|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 100%ni soutousimasu.";
constexpr Text LowerRangeValueDescription =
    u"LRV"
    u"|fr|VBE"
    u"|de|Meßanfang"
    u"|kt|.b.LRV.e.";
constexpr Text LowerRangeValueHelp =
    u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the Percent "
    u"Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms "
    u"associated with the Analog Value, and"
    u" the alarms associated with the Digital Value representation are derived."
    u"|fr|Valeur basse échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle "
    u"et les alarmes correspondantes sont définis."
    u"|de|Meßanfang- bestimmt den Anfangspunkt für das analoge Ausgangssignal und den 0% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden"
    u" digitalen Wert erlangt werden."
    u"|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 0%ni soutousimasu.";

constexpr MemberDef AnalogIoMembers[] = {
    {u"ANALOG_VALUE", Variable(u"loopCurrent"), LoopCurrentText, AnalogOutputValueHelp},
    {u"ALARM_CODE", Variable(u"loop_alarm_code"), AlarmTypeDescription, AlarmTypeHelp},
    {u"ANALOG_CHANNEL_FLAGS", Variable(u"loop_flags"), ChannelFlagsText, ChannelFlagsHelp},
};

constexpr PathSite RangeUnits{ElementPath(u"deviceVariables", u"primary_variable_code", u"DIGITAL_UNITS"),
                              u"5F2B0301main.ddl: 427, 84: reference evaluates to Nothing"};

constexpr MemberDef ScalingMembers[] = {
    {u"RANGE_UNITS", {}, RangeUnitsDescription, RangeUnitsHelp, &RangeUnits},
    {u"PERCENT_RANGE", Variable(u"percentRange"), PercentRangeDescription, PercentRangeHelp},
    {u"TRANSFER_FUNCTION", Variable(u"transfer_function"), TransferFunctionDescription, TransferFunctionHelp},
    {u"UPPER_RANGE_VALUE", Variable(u"upperRange_value"), UpperRangeValueDescription, UpperRangeValueHelp},
    {u"LOWER_RANGE_VALUE", Variable(u"lowerRange_value"), LowerRangeValueDescription, LowerRangeValueHelp},
};

}  // namespace

ComPtr<IDDCollection> CollectionAttrs_analog_io(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, AnalogInputLabel, AnalogInputHelp, AnalogIoMembers);
}

ComPtr<IDDCollection> CollectionAttrs_scaling(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, AnalogInputLabel, AnalogInputHelp, ScalingMembers);
}

}  // namespace ddk
