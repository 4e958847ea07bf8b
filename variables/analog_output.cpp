// The analog output of the primary variable: loop current, alarm type,
// channel flags, percent of range, transfer function and range values. The
// enumerations take their entry texts from the common code tables at every
// call.
#include "variables/device_variables.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

constexpr Text LoopCurrentLabel = u"Loop current";
constexpr Text LoopCurrentHelp = u"Loop Current- loop current value as perceived by the device.";
constexpr Text Milliamperes =
    u"mA"
    u"|kt|.b.mA.e.";
constexpr Text AlarmTypeLabel =
    u"AO Alrm typ"
    u"|fr|Type al SA"
    u"|de|An.ausg.Alarmtyp"
    u"|kt|.b.AO .e.ara-mutaipu";
constexpr Text AlarmTypeHelp =
    u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects that the "
    u"Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital Value representation "
    u"may not be determinate."
    u"|fr|Type d'alarme de sortie analogique- Définit la façon dont se comporte la sortie analogique quand "
    u"l'instrument détecte qu'il n'est pas certain que la sortie analogique suive la variable d'instrument "
    u"correspondante. NOTA- La représentation numérique peut"
    u" être indéterminée."
    u"|de|Analogausgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldgerät feststellt, daß der "
    u"Analogausgang möglicherweise nicht mehr in Uebereinstimmung mit der Variablen des Feldgeräts ist. ANMERKUNG- "
    u"Der digitale Wert kann unbestimmt sein."
    u"|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu bariaburuni "
    u"tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - .e.dezitaruti hyouziniha "
    u"eikyousimasenn.";
constexpr Text ChannelFlagsLabel = u"Channel flags";
constexpr Text ChannelFlagsHelp = u"Analog Channel Flags- Defines the characteristics of the Analog Channel.";
constexpr Text PercentRangeLabel =
    u"PV % rnge"
    u"|fr|% échelle VP"
    u"|de|PV % Meßspanne"
    u"|kt|.b.PV %.e.rennzi";
constexpr Text PercentRangeHelp =
    u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by "
    u"the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always "
    u"in percent."
    u"|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation "
    u"numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est "
    u"toujours exprimée en pourcentage."
    u"|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und "
    u"Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent."
    u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
    u"tuneni pa-senntodesu.";
constexpr Text Percent =
    u"%"
    u"|kt|%";
constexpr Text TransferFunctionLabel =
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
constexpr Text UpperRangeLabel =
    u"PV URV"
    u"|fr|VHE VP"
    u"|de|PV Meßende"
    u"|kt|.b.PV URL.e.";
constexpr Text UpperRangeHelp =
    u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
    u"Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms "
    u"associated with the Analog Value,"
    u" and the alarms associated with the Digital Value representation are derived."
    u"|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de "
    u"l'échelle et les alarmes correspondantes sont définis."
    u"|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden"
    u" digitalen Wert erlangt werden."
    u"|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 100%ni soutousimasu.";
constexpr Text LowerRangeLabel =
    u"PV LRV"
    u"|fr|VBE VP"
    u"|de|PV Meßanfang"
    u"|kt|.b.PV LRV.e.";
constexpr Text LowerRangeHelp =
    u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the "
    u"Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms "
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

// The general "%G" is put first; these own formats then replace it.
constexpr Text ValueDisplayFormat = u".3f";
constexpr Text ValueEditFormat = u"8.3f";

constexpr std::int16_t CodeSize = 1;

constexpr EnumEntryDef AlarmSelections[] = {
    Borrowed(0, u"alarm_selection_code"),    // high
    Borrowed(1, u"alarm_selection_code"),    // low
    Borrowed(239, u"alarm_selection_code"),  // hold last output value
    Borrowed(251, u"alarm_selection_code"),  // none
};
constexpr std::int32_t HighestAlarmSelection = 251;

// Read through the table's enumeration entry, although it becomes a bit
// entry here; no status class.
constexpr BitEntryDef ChannelFlags[] = {
    {1, {}, u"", u"analog_channel_flags", 0, {}},  // analog output channel
};
constexpr std::int32_t HighestChannelFlag = 1;

constexpr EnumEntryDef TransferFunctions[] = {
    Borrowed(0, u"transfer_function_code"),  // linear
    Borrowed(1, u"transfer_function_code"),  // square root
};
constexpr std::int32_t HighestTransferFunction = 1;

}  // namespace

ComPtr<IDDVariable> VarAttrs_loopCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(LoopCurrentLabel);
    v.Help(LoopCurrentHelp);
    v.Classes({VariableClass_AnalogOutput, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    v.ConstantUnit(Milliamperes);
    v.Float({DisplayFormat(ValueDisplayFormat), EditFormat(ValueEditFormat)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_loop_alarm_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(AlarmTypeLabel);
    v.Help(AlarmTypeHelp);
    v.Classes({VariableClass_AnalogOutput});
    v.Handling({HandlingFlag_Read});
    v.Enumerated(CodeSize, HighestAlarmSelection, AlarmSelections);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_loop_flags(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(ChannelFlagsLabel);
    v.Help(ChannelFlagsHelp);
    v.Classes({VariableClass_AnalogOutput});
    v.Handling({HandlingFlag_Read});
    v.BitEnumerated(CodeSize, HighestChannelFlag, ChannelFlags);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_percentRange(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(PercentRangeLabel);
    v.Help(PercentRangeHelp);
    v.Classes({VariableClass_Input, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    v.ConstantUnit(Percent);
    v.Float({DisplayFormat(ValueDisplayFormat)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_transfer_function(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(TransferFunctionLabel);
    v.Help(TransferFunctionHelp);
    v.Classes({VariableClass_Input});
    v.Handling({HandlingFlag_Read});
    v.Enumerated(CodeSize, HighestTransferFunction, TransferFunctions);
    return v.Result();
}

// The range values make no handling call and have no unit of their own: their
// unit comes through the scaling unit relation.
ComPtr<IDDVariable> VarAttrs_upperRange_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(UpperRangeLabel);
    v.Help(UpperRangeHelp);
    v.Classes({VariableClass_Input});
    v.Float({DisplayFormat(ValueDisplayFormat), EditFormat(ValueEditFormat)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_lowerRange_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(LowerRangeLabel);
    v.Help(LowerRangeHelp);
    v.Classes({VariableClass_Input});
    v.Float({DisplayFormat(ValueDisplayFormat), EditFormat(ValueEditFormat)});
    return v.Result();
}

}  // namespace ddk
