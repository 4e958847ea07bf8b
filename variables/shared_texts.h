// Texts that several items carry alike: a variable's label or help that the
// collection members naming it, or sibling variables, repeat word for word.
#pragma once

#include "variables/recipe.h"

namespace ddk {

// Constant units that several variables show.
inline constexpr Text SecondsUnit =
    u"s"
    u"|kt|.b.s.e.";
// Like SecondsUnit, this unit is an untagged segment followed by a |kt| segment. The compiler
// joins adjacent u"" literals into one string, so the line split is layout only. HertzUnit is the
// constant unit of the low-flow cutoff setting and of both low-pass variables in
// signal_processing.cpp.
inline constexpr Text HertzUnit =
    u"Hz"
    u"|kt|.b.Hz.e.";

// The analog output of the primary variable, and the analog_io and scaling
// members that name its variables.
inline constexpr Text LoopCurrentLabel = u"Loop current";
// LoopCurrentLabel and this help hold only the untagged segment, with no |fr|, |de| or |kt| text.
inline constexpr Text LoopCurrentHelp = u"Loop Current- loop current value as perceived by the device.";
// Segments run untagged, then |fr|, |de| and |kt|, the same order as the other four-language texts
// here. The break between "peut" and " être" leaves the leading space of the next literal as the
// only separator; trimming it would fuse the two words.
inline constexpr Text AnalogOutputAlarmTypeHelp =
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
// Both channel-flags texts are a single untagged segment. Translations would be appended as tagged
// segments inside the same literal, as in AnalogOutputAlarmTypeHelp.
inline constexpr Text ChannelFlagsLabel = u"Channel flags";
inline constexpr Text ChannelFlagsHelp = u"Analog Channel Flags- Defines the characteristics of the Analog Channel.";
// Within a language segment, each literal that breaks mid-sentence ends with a trailing space
// before the break. Concatenation inserts nothing between literals, so that space is what
// separates the words.
inline constexpr Text PercentRangeHelp =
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
// The label segments are short abbreviations in every language, unlike the full sentences of
// TransferFunctionHelp.
inline constexpr Text TransferFunctionLabel =
    u"Xfer fnctn"
    u"|fr|Fonct tr"
    u"|de|Uebertr.funkt."
    u"|kt|dennsou taipu";
// Each segment opens with the full name followed by "- ". Most help texts in this header use this
// same name-dash-description form.
inline constexpr Text TransferFunctionHelp =
    u"Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to "
    u"the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value representation."
    u"|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le pourcentage de "
    u"l'échelle. La fonction de transfert est sans effet sur la représentation numérique."
    u"|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldgerät zum analogen Ausgang und Prozentwert "
    u"der Meßspanne. Die Uebertragungsfunktion beeinflußt den digitalen Wert nicht."
    u"|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. koreha "
    u"dezitaruti hyouziniha eikyousimasenn.";
// The English and German segments each split mid-sentence, with the space at the start of the next
// literal (" and the alarms", " digitalen Wert"). Any edit must keep that space.
inline constexpr Text UpperRangeValueHelp =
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
// Parallels UpperRangeValueHelp clause for clause, with 0% in place of 100%. Its English and
// German breaks likewise put the separating space at the start of the following literal.
inline constexpr Text LowerRangeValueHelp =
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

// The engineering unit of a device variable.
inline constexpr Text DeviceVariableUnitsHelp =
    u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    u"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
    u"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de "
    u"mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de "
    u"gamme."
    u"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    u"Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
    u"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower "
    u".e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";

// Sensor limits, minimum span, sensor serial number and damping of a device variable.
inline constexpr Text UpperSensorLimitLabel = u"Upper Sensor Limit";
// UpperSensorLimitHelp and LowerSensorLimitHelp bound the range values by the sensor limits. For
// example, with an upper sensor limit of 500, a URV of 600 lies outside what this help allows.
inline constexpr Text UpperSensorLimitHelp = u"Defines the maximum value that the 'Upper Range Value' can be set to.";
// The two sensor-limit labels are used by the process-temperature limits in sensor_limits.cpp.
// Those limits pass their own help strings rather than these help constants.
inline constexpr Text LowerSensorLimitLabel = u"Lower Sensor Limit";
inline constexpr Text LowerSensorLimitHelp = u"Defines the minimum value that the 'Lower Range Value' can be set to.";
// MinimumSpanHelp, unlike the sensor-limit helps just above, carries |fr|, |de| and |kt| segments.
inline constexpr Text MinimumSpanLabel = u"Minimum Span";
// By this definition the span is URV minus LRV. With an LRV of 10 and a minimum span of 5, the URV
// may not go below 15.
inline constexpr Text MinimumSpanHelp =
    u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower "
    u"Range Value."
    u"|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle."
    u"|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende."
    u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
    u"simesiteimasu.";
// Label and help speak of the meter body. The help states the number is used to determine sensor
// gain.
inline constexpr Text SensorSerialNumberLabel = u"Meter Body Serial Number";
inline constexpr Text SensorSerialNumberHelp = u"The meter body trace number. It is used to determine sensor gain.";
// These are the label and help of VarAttrs_flowDampingValue. Its ConstantUnit(SecondsUnit) matches
// the help's statement that the unit is always seconds.
inline constexpr Text FlowDampingLabel = u"Flow Damping";
// The help names a 2-second default. VarAttrs_flowDampingValue sets a label, class, help, unit and
// float type but no value.
inline constexpr Text FlowDampingHelp =
    u"This value changes the response time of flow values. The default value is set to 2 seconds. The unit of "
    u"this variable is always in seconds..";

// The dynamic-variable indexes, as the codes and their choice lists explain them.
inline constexpr Text SecondaryIndexHelp =
    u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    u"variable has been mapped into the Secondary Variable dynamic variable."
    u"|fr|Index secondaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
    u"d'instrument correspond la variable dynamique secondaire."
    u"|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische "
    u"Variable eines Feldgerätes eingetragen wurde als zweite dynamische Variable.";
// Carries untagged, |fr| and |de| segments but no |kt| segment, exactly like SecondaryIndexHelp.
inline constexpr Text TertiaryIndexHelp =
    u"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    u"variable has been mapped into the Tertiary Variable dynamic variable."
    u"|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
    u"d'instrument correspond la variable dynamique tertiaire."
    u"|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische "
    u"Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.";

// The burst slots, as the codes and their choice lists explain them.
inline constexpr Text BurstSlot1Help =
    u"Burst Variable Slot 1- Device variable code assigned to slot 1 to be read in burst mode.";
// The four burst-slot helps differ only in the slot number, which appears twice in each string.
inline constexpr Text BurstSlot2Help =
    u"Burst Variable Slot 2- Device variable code assigned to slot 2 to be read in burst mode.";
inline constexpr Text BurstSlot3Help =
    u"Burst Variable Slot 3- Device variable code assigned to slot 3 to be read in burst mode.";
// Last of the four slots. Each slot help is a single untagged segment.
inline constexpr Text BurstSlot4Help =
    u"Burst Variable Slot 4- Device variable code assigned to slot 4 to be read in burst mode.";

}  // namespace ddk
