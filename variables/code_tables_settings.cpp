// The code tables of alarm selection, write protection, burst mode control,
// physical signalling and field device flags. loop_alarm_code,
// write_protect, physical_signaling_code and device_flags borrow from them.
#include "variables/code_table_recipe.h"
#include "variables/code_tables.h"

namespace ddk {

namespace {

// Seven entries: 0 and 1 for high and low, 239 for holding the last output, and the 250 to 253
// group. Values 2 to 238 have no entry.
constexpr EnumEntryDef AlarmSelectionCode[] = {
    Entry(0, u"Hi" u"|fr|Haut" u"|de|Hoch", u"High" u"|fr|Haut" u"|de|Hoch" u"|kt|hai"),
    Entry(1, u"Lo" u"|fr|Bas" u"|de|Tief", u"Low" u"|fr|Bas" u"|de|Tief" u"|kt|ro-"),
    Entry(239, u"Hold last out valu" u"|fr|Figer der val sortie" u"|de|L.Wert Ausg.geh." u"|kt|saisinn ho-rudoti",
               u"Hold Last Output Value" u"|fr|Conserver la dernière valeur de sortie" u"|de|Letzt.Wert Ausg.gehalt"
               u"|kt|saigono syuturyokutiwo ho-rudo"),
    Entry(250, u"Not used" u"|fr|Non utilisé" u"|de|Nicht verwendet" u"|kt|siyousinai"),
    Entry(251, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi"),
    Entry(252, u"Unknown" u"|fr|Inconnu" u"|de|Unbekannt" u"|kt|mikakuninn"),
    Entry(253, u"Spcl" u"|fr|Spécial" u"|de|Sonder" u"|kt|supesyaru"),
};

// Six entries: 0 and 1, plus the same 250 to 253 group as the alarm table, with identical texts.
constexpr EnumEntryDef WriteProtectCode[] = {
    Entry(0, u"No" u"|fr|Non" u"|de|Nein" u"|kt|.b.No.e.",
             u"Not Write Protected" u"|fr|Non protégé en écriture" u"|de|Nicht schreibgesch."
             u"|kt|kakikomikinnsini naltuteimasenn"),
    Entry(1, u"Yes" u"|fr|Oui" u"|de|Ja" u"|kt|.b.Yes.e.",
             u"Write Protected" u"|fr|Protégé en écriture" u"|de|Schreibgeschützt" u"|kt|kakikomikinnsi desu"),
    Entry(250, u"Not used" u"|fr|Non utilisé" u"|de|Nicht verwendet" u"|kt|siyousinai"),
    Entry(251, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi"),
    Entry(252, u"Unknown" u"|fr|Inconnu" u"|de|Unbekannt" u"|kt|mikakuninn"),
    Entry(253, u"Spcl" u"|fr|Spécial" u"|de|Sonder" u"|kt|supesyaru"),
};

// Codes 0 to 3 choose the data link layers that burst mode runs on. Codes 250 to 253 are all
// Reserved, which gives 8 entries with 253 as the highest value.
constexpr EnumEntryDef BurstModeControlCode[] = {
    Entry(0, u"Off" u"|fr|Arrêt" u"|de|Aus" u"|kt|.b.Off.e."),
    Entry(1, u"Enable on token-passing data link layer only"),
    Entry(2, u"Enable on TDMA data link layer only"),
    Entry(3, u"Enable on both TDMA and token-passing data link layer"),
    Entry(250, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
    Entry(251, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
    Entry(252, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
    Entry(253, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
};

// Codes 0 to 4 and 6, with 5 skipped, so the 6 entries have a highest value that is also 6.
// Entries 3 and 4 add a second text; the rest carry one.
constexpr EnumEntryDef PhysicalSignalingCodes[] = {
    Entry(0, u"Bell 202 current" u"|fr|Courant Bell 202" u"|de|Bell 202 Strom" u"|kt|.b.Bell 202 .e.dennryuu"),
    Entry(1, u"Bell 202 voltage" u"|fr|Tension Bell 202" u"|de|Bell 202 Spannung" u"|kt|.b.Bell 202 .e.dennatu"),
    Entry(2, u"RS-485" u"|fr|RS 485" u"|kt|.b.RS-485.e."),
    Entry(3, u"RS-232" u"|fr|RS 232" u"|de|RS-232" u"|kt|.b.RS-232.e.",
             u"Standards designation." u"|fr|Désignation standard." u"|de|Standard Schnittstelle."
             u"|kt|hyouzyunn meisyou"),
    Entry(4, u"Wireless", u"WirelessHART Device"),
    Entry(6, u"Spcl" u"|fr|Spécial" u"|de|Sonder" u"|kt|supesyaru"),
};

// Bit values as plain entries of an enumeration.
constexpr EnumEntryDef FlagAssignment[] = {
    Entry(1, u"Multisnsr dev" u"|fr|App multicapteur" u"|de|Mehrsensorengerät" u"|kt|marutisennsa- debaisu",
             u"Multi Sensor Field Device" u"|fr|Instrument multicapteur" u"|de|Mehrfachsensor Feldgerät"
             u"|kt|marutisennsa- fwi-rudodebaisu"),
    Entry(2, u"Command #39, EEPROM cntrl, required" u"|fr|Cde 39, EEPROM req"
             u"|de|Befehl #39, EEPROM Steuerung benöt." u"|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"),
    Entry(4, u"Protocol bridge dev" u"|fr|Conv protocole" u"|de|Ger.z.Protokollums."
             u"|kt|purotokoru buriltuzi debaisu"),
    Entry(8, u"IEEE 802.15.4 2.4GHz DSSS with O-QPSK Modulation"),
    Entry(64, u"PSK capable device"),
    Entry(128, u"PSK w/ Loop current disabled"),
};

// Size 1 gives a limit of 256 in every table here, so FlagAssignment's 128 is the largest single
// bit that fits. An entry of 256 would stop the build at ValueTwiceOrOutsideSize.
constexpr CodeTableDef AlarmSelectionCodeTable{1, 253, AlarmSelectionCode};
constexpr CodeTableDef WriteProtectCodeTable{1, 253, WriteProtectCode};
constexpr CodeTableDef BurstModeControlCodeTable{1, 253, BurstModeControlCode};
constexpr CodeTableDef PhysicalSignalingCodesTable{1, 6, PhysicalSignalingCodes};
// 128 is FlagAssignment's highest bit, not a mask of all its bits. Because the table is a plain
// enumeration, a combined value such as 3 (1 | 2) matches no entry.
constexpr CodeTableDef FlagAssignmentTable{1, 128, FlagAssignment};
// The counts are 7, 6, 8, 6 and 6, as the arrays stand. A mismatch stops the build at
// EntryCountDiffersFromCatalogue.
static_assert(MatchesCatalogue(AlarmSelectionCodeTable, 7));
static_assert(MatchesCatalogue(WriteProtectCodeTable, 6));
static_assert(MatchesCatalogue(BurstModeControlCodeTable, 8));
static_assert(MatchesCatalogue(PhysicalSignalingCodesTable, 6));
static_assert(MatchesCatalogue(FlagAssignmentTable, 6));

}  // namespace

// Each function below hands its table to CodeTable, which marks the variable Local and declares it
// enumerated with that table's Size, highest value and entries.
ComPtr<IDDVariable> VarAttrs_alarm_selection_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, AlarmSelectionCodeTable);
}

ComPtr<IDDVariable> VarAttrs_write_protect_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, WriteProtectCodeTable);
}

ComPtr<IDDVariable> VarAttrs_burst_mode_control_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, BurstModeControlCodeTable);
}

ComPtr<IDDVariable> VarAttrs_physical_signaling_codes(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                      IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, PhysicalSignalingCodesTable);
}

// The flag table goes through the same Enumerated call as the other tables, so each of its bits is
// declared as a separate enumeration value.
ComPtr<IDDVariable> VarAttrs_flag_assignment(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, FlagAssignmentTable);
}

}  // namespace ddk
