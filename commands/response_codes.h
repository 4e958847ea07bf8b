// Response codes: the multilingual descriptions, each standing once; the
// codes of the universal and common-practice commands (value, type and
// description, always together); and the standard codes of the
// device-specific commands, which share the descriptions but give code 5
// another type.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "commands/recipe.h"

namespace ddk {

// ------------------------------------------------------------ descriptions

inline constexpr Text NoSpecificErrorText =
    u"No specific error"
    u"|fr|Pas d'erreur spécifique"
    u"|de|Kein spez.Fehler"
    u"|kt|tokuteino era-ha arimasenn";
// Holds only the default text, with no |tag| segments after it, unlike most descriptions around
// it. Any change to a description here reaches every code that names the constant, standard or
// not.
inline constexpr Text InvalidPollAddressSelectionText = u"Invalid poll address selection";
inline constexpr Text InvalidSelectionText =
    u"Invalid selection"
    u"|fr|Mauvaise sélection"
    u"|de|Ungültige Wahl"
    u"|kt|mukouna senntakudesu";
inline constexpr Text ValueTooHighText =
    u"Value was too high"
    u"|fr|Val trop haute"
    u"|de|Wert war zu hoch"
    u"|kt|suutiga takasugimasu";
inline constexpr Text ValueTooLowText =
    u"Value was too low"
    u"|fr|Val trop basse"
    u"|de|Wert w.z.niedrig"
    u"|kt|suutiga hikusugimasu";
inline constexpr Text TooFewDataBytesText =
    u"Too few data bytes received"
    u"|fr|Trop peu d'octets reçus"
    u"|de|Zu wenig Datenbytes empfang"
    u"|kt|tadasiku tuusinnsaremasenndesita";
inline constexpr Text FieldDeviceSpecificErrorText =
    u"Field device specific error"
    u"|fr|Erreur spécifique instrument"
    u"|de|Feldgeräte-spez.Fehler"
    u"|kt|fwi-rudodebaisu era-";
inline constexpr Text InWriteProtectModeText =
    u"In write protect mode"
    u"|fr|En mode protection d'écriture"
    u"|de|Schreibschutz aktiv"
    u"|kt|kakikomikinnsi mo-do";
inline constexpr Text SetToNearestValueText =
    u"Set to nearest possible value"
    u"|fr|Prend la plus proche val possible"
    u"|de|Auf nächstmögl.Wert gesetzt"
    u"|kt|tikai ataini seltutosimasu";
inline constexpr Text UpdateInProgressText =
    u"Update In progress"
    u"|fr|Mise à jour en cours"
    u"|de|Aktualis.in Arbeit"
    u"|kt|altupude-to ziltukoutyuudesu";
inline constexpr Text UpdateFailText =
    u"Update fail"
    u"|fr|La mise à jour a échoué"
    u"|de|Fehlerbehebung"
    u"|kt|altupude-toni siltupaisimasita";
// Default text only. It belongs to one of the three codes that share value 9 below.
inline constexpr Text InvalidDateCodeText = u"Invalid date code detected";
inline constexpr Text LowerRangeTooHighText =
    u"Lower range value too high"
    u"|fr|Val basse éch trop haute"
    u"|de|Meßanfang zu hoch"
    u"|kt|.b.Lower .e.rennzino ataiga takasugimasu";
inline constexpr Text NotInFixedCurrentModeText =
    u"Not in fixed current mode"
    u"|fr|Pas en mode courant constant"
    u"|de|Stromausg.ni.auf Festwert"
    u"|kt|kotei dennryuumo-doni naltuteimasenn";
inline constexpr Text LowerRangeTooLowText =
    u"Lower range value too low"
    u"|fr|Val basse éch trop basse"
    u"|de|Meßanfang zu niedrig"
    u"|kt|.b.Lower .e.rennzino ataiga hikusugimasu";
inline constexpr Text InvalidDeviceVariableCodeText =
    u"Invalid field device variable code"
    u"|fr|Mauvais code variable d'instrument"
    u"|de|Ungült.Code:Feldgeräte Variable"
    u"|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu";
inline constexpr Text UpperRangeTooHighText =
    u"Upper range value too high"
    u"|fr|Valeur haute éch trop haute"
    u"|de|Meßende zu hoch"
    u"|kt|.b.Upper .e.rennzino ataiga takasugimasu";
inline constexpr Text InMultidropModeText =
    u"In multidrop mode"
    u"|fr|En mode multipoint"
    u"|de|Multikommunikat."
    u"|kt|marutidoroltupu mo-doni naltuteimasu";
inline constexpr Text InvalidUnitText =
    u"Invalid unit"
    u"|fr|Mauvaise unité"
    u"|de|Ungült.phys.Einh"
    u"|kt|mukouna tannidesu";
inline constexpr Text UpperRangeTooLowText =
    u"Upper range value too low"
    u"|fr|Valeur haute éch trop basse"
    u"|de|Meßende zu niedrig"
    u"|kt|.b.Upper .e.rennzino ataiga hikusugimasu";
// Default text only. It belongs to the mode-error variant of value 12, which two data-entry codes
// also use.
inline constexpr Text InvalidModeSelectionText = u"Invalid mode selection";
inline constexpr Text RangeOutOfLimitsText =
    u"Lower range value and upper range value out of limits"
    u"|fr|Valeurs haute et basse éch hors limites"
    u"|de|Meßanfang und -ende außerhalb Meßgrenzen"
    u"|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu";
inline constexpr Text SpanTooSmallText =
    u"Span too small"
    u"|fr|Etendue de mesure réglée trop petite"
    u"|de|Meßsp.zu klein"
    u"|kt|supannwo hirogetekudasai";
inline constexpr Text AccessRestrictedText =
    u"Access restricted"
    u"|fr|Accès limité"
    u"|de|Zugriff eingeschr"
    u"|kt|siyouseigennsareteimasu";
// Default text only. It is used both by Busy and by the device-specific entry for value 32.
inline constexpr Text BusyText = u"Busy";

// ------------------------------------------------------------ universal and common-practice codes

inline constexpr ResponseCodeDef NoSpecificError{0, ResponseCodeType_Success, NoSpecificErrorText};
// Values are not unique across these constants. Value 2 is either this code or InvalidSelection,
// each with its own description, and a command's table picks the one it answers with. Through
// StandardCodesWith, a value given twice does not compile.
inline constexpr ResponseCodeDef InvalidPollAddressSelection{2, ResponseCodeType_DataEntryError,
                                                             InvalidPollAddressSelectionText};
inline constexpr ResponseCodeDef InvalidSelection{2, ResponseCodeType_DataEntryError, InvalidSelectionText};
inline constexpr ResponseCodeDef ValueTooHigh{3, ResponseCodeType_DataEntryError, ValueTooHighText};
inline constexpr ResponseCodeDef ValueTooLow{4, ResponseCodeType_DataEntryError, ValueTooLowText};
// Value 5 is a data-entry error here. DeviceSpecificStandardCodes, and so StandardCode(5), give
// the same description the MiscError type, so a universal table and a device-specific table that
// both list 5 differ in its type.
inline constexpr ResponseCodeDef TooFewDataBytes{5, ResponseCodeType_DataEntryError, TooFewDataBytesText};
inline constexpr ResponseCodeDef FieldDeviceSpecificError{6, ResponseCodeType_MiscError, FieldDeviceSpecificErrorText};
inline constexpr ResponseCodeDef InWriteProtectMode{7, ResponseCodeType_ModeError, InWriteProtectModeText};
// Value 8 has three variants: this data-entry warning and the two misc warnings after it.
// UpdateInProgress and UpdateFail share type and value and differ only in description.
inline constexpr ResponseCodeDef SetToNearestValue{8, ResponseCodeType_DataEntryWarning, SetToNearestValueText};
inline constexpr ResponseCodeDef UpdateInProgress{8, ResponseCodeType_MiscWarning, UpdateInProgressText};
inline constexpr ResponseCodeDef UpdateFail{8, ResponseCodeType_MiscWarning, UpdateFailText};
// Value 9 likewise has three variants: two data-entry errors and one mode error. Values 11 and 12
// follow the same pattern below.
inline constexpr ResponseCodeDef InvalidDateCode{9, ResponseCodeType_DataEntryError, InvalidDateCodeText};
inline constexpr ResponseCodeDef LowerRangeTooHigh{9, ResponseCodeType_DataEntryError, LowerRangeTooHighText};
inline constexpr ResponseCodeDef NotInFixedCurrentMode{9, ResponseCodeType_ModeError, NotInFixedCurrentModeText};
inline constexpr ResponseCodeDef LowerRangeTooLow{10, ResponseCodeType_DataEntryError, LowerRangeTooLowText};
inline constexpr ResponseCodeDef InvalidDeviceVariableCode{11, ResponseCodeType_DataEntryError,
                                                           InvalidDeviceVariableCodeText};
inline constexpr ResponseCodeDef UpperRangeTooHigh{11, ResponseCodeType_DataEntryError, UpperRangeTooHighText};
inline constexpr ResponseCodeDef InMultidropMode{11, ResponseCodeType_ModeError, InMultidropModeText};
inline constexpr ResponseCodeDef InvalidUnit{12, ResponseCodeType_DataEntryError, InvalidUnitText};
inline constexpr ResponseCodeDef UpperRangeTooLow{12, ResponseCodeType_DataEntryError, UpperRangeTooLowText};
inline constexpr ResponseCodeDef InvalidModeSelection{12, ResponseCodeType_ModeError, InvalidModeSelectionText};
inline constexpr ResponseCodeDef RangeOutOfLimits{13, ResponseCodeType_DataEntryError, RangeOutOfLimitsText};
inline constexpr ResponseCodeDef SpanTooSmall{14, ResponseCodeType_DataEntryWarning, SpanTooSmallText};
inline constexpr ResponseCodeDef AccessRestricted{16, ResponseCodeType_ModeError, AccessRestrictedText};
// The highest value defined here. Together with AccessRestricted at 16, it closes the ascending
// tables of the commands that answer both, such as WriteNumberOfResponsePreamblesCodes.
inline constexpr ResponseCodeDef Busy{32, ResponseCodeType_ModeError, BusyText};

// ------------------------------------------------------------ device-specific standard codes

// The ten codes that the device-specific commands name by value alone.
inline constexpr ResponseCodeDef DeviceSpecificStandardCodes[] = {
    {0, ResponseCodeType_Success, NoSpecificErrorText},
    {2, ResponseCodeType_DataEntryError, InvalidSelectionText},
    {3, ResponseCodeType_DataEntryError, ValueTooHighText},
    {4, ResponseCodeType_DataEntryError, ValueTooLowText},
    {5, ResponseCodeType_MiscError, TooFewDataBytesText},
    {6, ResponseCodeType_MiscError, FieldDeviceSpecificErrorText},
    {7, ResponseCodeType_ModeError, InWriteProtectModeText},
    {8, ResponseCodeType_DataEntryWarning, SetToNearestValueText},
    {16, ResponseCodeType_ModeError, AccessRestrictedText},
    {32, ResponseCodeType_ModeError, BusyText},
};

// The standard code of that value; any other value does not compile:
//   constexpr ResponseCodeDef Codes[] = {StandardCode(0), StandardCode(5), {9, ResponseCodeType_MiscError, u"..."}};
consteval ResponseCodeDef StandardCode(std::int32_t value) {
    // A linear search of the ten-entry table that returns a copy of the first entry with the
    // value. For example, StandardCode(5) yields {5, ResponseCodeType_MiscError,
    // TooFewDataBytesText}.
    for (const ResponseCodeDef& code : DeviceSpecificStandardCodes)
        if (code.value == value) return code;
    // Reached for any value absent from the table, such as 1 or 9. A throw inside a consteval call
    // is not a constant expression, so the calling code fails to compile rather than producing a
    // code at run time.
    throw "not a standard response code";
}

// A command's code list made of standard codes only, in ascending order:
//   StandardCodes<0, 6>
consteval bool Ascending(std::initializer_list<std::int32_t> values) {
    // Compares each neighbour pair, and equal neighbours fail too, so the order must be strictly
    // ascending. An empty or one-value list skips the loop and counts as ascending. For example,
    // {0, 6, 16} passes, while {0, 6, 6} and {6, 0} fail.
    for (const std::int32_t* v = values.begin(); v + 1 < values.end(); ++v)
        if (v[0] >= v[1]) return false;
    return true;
}
// The requires clause rejects an unordered or repeated parameter list, and each value then goes
// through StandardCode. So StandardCodes<0, 6> is a two-entry constant table of codes 0 and 6,
// while StandardCodes<6, 0> and StandardCodes<0, 9> do not compile.
template <std::int32_t... Values>
    requires(Ascending({Values...}))
inline constexpr ResponseCodeDef StandardCodes[] = {StandardCode(Values)...};

// Standard codes merged with a command's own codes by value, each value
// once; a code given twice does not compile:
//   constexpr auto Codes = StandardCodesWith<0, 6, 16>({{9, ResponseCodeType_MiscError, u"..."}});
template <std::int32_t... Values, std::size_t N>
    requires(Ascending({Values...}))
consteval std::array<ResponseCodeDef, sizeof...(Values) + N> StandardCodesWith(const ResponseCodeDef (&own)[N]) {
    // The standard part is ascending by the requires clause. The own table is expected to be
    // ascending too, and any slip in it is caught by the check after the merge.
    const ResponseCodeDef standard[] = {StandardCode(Values)...};
    // Value-initialised so that every element is initialised before the loop assigns it, as a
    // consteval function needs.
    std::array<ResponseCodeDef, sizeof...(Values) + N> all{};
    // s indexes standard and o indexes own; exactly one of them advances per output slot. The
    // array holds exactly sizeof...(Values) + N slots, so neither index runs past its table.
    std::size_t s = 0, o = 0;
    for (ResponseCodeDef& code : all) {
        // Takes the own code when the standard codes are used up or when the own value is strictly
        // smaller. On equal values the standard code goes first and the own one right after. Trace
        // for <0, 6, 16> with own {9}: 0 (9<0 is false), 6, then 9 (9<16), then 16 once own is
        // used up.
        if (o < N && (s == sizeof...(Values) || own[o].value < standard[s].value)) {
            code = own[o++];
        } else {
            code = standard[s++];
        }
    }
    // Any equal or falling neighbour pair throws and so fails compilation. This covers an own code
    // repeating a standard value, two own codes with one value, and own codes out of order.
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i - 1].value >= all[i].value) throw "response codes out of order or given twice";
    return all;
}

}  // namespace ddk
