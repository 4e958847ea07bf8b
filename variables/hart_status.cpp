// Response code, status bytes, device flags and burst mode of a HART reply.
#include "variables/recipe.h"
#include "variables/universal.h"

namespace ddk {

namespace {

// Codes are sparse: 0, 2 to 7, 16, 32 to 36 and 64, with no entry for 1 or for the gaps. Only the
// first eight (0, 2 to 7 and 16) carry translations; 32 onward are English alone. response_code
// passes 64, the highest code.
constexpr EnumEntryDef ResponseCodeEntries[] = {
    Entry(0, u"Success|fr|Succès|de|Erfolg|kt|seikou"),
    Entry(2, u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"),
    Entry(3, u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"),
    Entry(4, u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"),
    Entry(5,
          u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
          u"tuusinnsaremasenndesita"),
    Entry(6,
          u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu "
          u"era-"),
    Entry(7, u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"),
    Entry(16, u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"),
    Entry(32, u"Busy"),
    Entry(33, u"Delayed response initiated"),
    Entry(34, u"Delayed response running"),
    Entry(35, u"Delayed response dead"),
    Entry(36, u"Delayed response conflict"),
    Entry(64, u"Command not implemented"),
};

// One output class per bit: the output the condition makes bad, or leaves
// under manual control.
constexpr OutputClassDef DynamicVariableBad[] = {{OutputKind_DynamicVariable, false, true}};
// Each OutputClassDef gives the kind, then two booleans. The two Bad classes set the third field
// and the Manual class the second, so AnalogOutputBad and AnalogOutputManual differ only in which
// boolean is true.
constexpr OutputClassDef AnalogOutputBad[] = {{OutputKind_AnalogOutput, false, true}};
constexpr OutputClassDef AnalogOutputManual[] = {{OutputKind_AnalogOutput, true, false}};

// Bits 1 to 8 are OutputBit entries tied to the output a set bit affects; bits 16 to 128 are
// StatusBit entries with class flags. Bits 1 and 2 share DynamicVariableBad. Bits 16, 32 and 128
// carry IgnoreInTemporaryMaster and have empty help, while 64 carries only Misc and has help text.
constexpr BitEntryDef DeviceStatusBits[] = {
    OutputBit(1, u"Primary Variable Out of Limits",
              u"The mA output is saturated either high or low due to the 'Primary Variable' being either above or "
              u"below the range values. Check the 'Primary Variable' input to ensure it is between the 4 - 20 mA "
              u"points.  Check the Upper and Lower Range Values of the 'Analog Output' configuration. Check basic "
              u"setup parameters for configuration errors.",
              DynamicVariableBad),
    OutputBit(2, u"Non-Primary Variable Out of Limits",
              u"A 'Non-Primary Variable' has exceeded the transmitter's maximum measurement range. Verify the "
              u"conditions of the process where the transmitter is installed. Replace sensor.",
              DynamicVariableBad),
    OutputBit(4, u"Analog Output Saturated",
              u"The 'Primary Variable' is either above or below the range values. Check the 'Primary Variable' input "
              u"to ensure it is between the 4 - 20 mA points. Check the Upper and Lower Range Values of the 'Analog "
              u"Output' configuration. Check basic setup parameters for configuration errors.",
              AnalogOutputBad),
    OutputBit(8, u"Analog Output Fixed",
              u"The mA output is locked at the mA value shown on this gauge due to the transmitter being in a 'Loop "
              u"Test' or the transmitter HART address being at an address other than 0.  Disable the 'Loop Test' or "
              u"momentarily remove power. Change the HART address to 0.",
              AnalogOutputManual),
    StatusBit(16, u"More Status Available", u"",
              Flags({StatusClassFlag_More, StatusClassFlag_IgnoreInTemporaryMaster})),
    StatusBit(32, u"Cold Start", u"", Flags({StatusClassFlag_Misc, StatusClassFlag_IgnoreInTemporaryMaster})),
    StatusBit(64, u"Configuration Changed",
              u"A configuration parameter has been changed since the last synchronization. Resynchronize the device.",
              Flags({StatusClassFlag_Misc})),
    StatusBit(128, u"Field Device Malfunction", u"",
              Flags({StatusClassFlag_More, StatusClassFlag_IgnoreInTemporaryMaster})),
};

// Every communication error is a hardware condition the master can correct by retrying.
constexpr std::uint16_t CommError = Flags({StatusClassFlag_Hardware, StatusClassFlag_Correctable});

// Only bits 2, 8, 16, 32 and 64 have entries; 1, 4 and 128 have none. All five share CommError,
// and the two parity entries lack the |kt| section the other three have. comm_status passes 64,
// the highest bit.
constexpr BitEntryDef CommStatusBits[] = {
    StatusBit(2, u"Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", u"", CommError),
    StatusBit(8, u"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", u"", CommError),
    StatusBit(16, u"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", u"", CommError),
    StatusBit(32, u"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", u"", CommError),
    StatusBit(64, u"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", u"", CommError),
};

// Six flag bits, with 16 and 32 absent. Each borrows its text from flag_assignment under the same
// bit value, and device_flags passes 128, the top one.
constexpr BitEntryDef DeviceFlagsBits[] = {
    BorrowedBit(1, u"flag_assignment"), BorrowedBit(2, u"flag_assignment"),  BorrowedBit(4, u"flag_assignment"),
    BorrowedBit(8, u"flag_assignment"), BorrowedBit(64, u"flag_assignment"), BorrowedBit(128, u"flag_assignment"),
};

// On before Off.
constexpr EnumEntryDef BurstModeSelectEntries[] = {
    Entry(1, u"On|fr|Marche|de|Ein|kt|.b.On.e."),
    Entry(0, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."),
};

}  // namespace

// Read-only and classed Hart and Diagnostic, but not Dynamic, unlike the two status bytes below.
ComPtr<IDDVariable> VarAttrs_response_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Response code");
    v.Help(
        u"Command Specific Response Code- Data that is returned in the Field Device response, that indicates the "
        u"relative success of the Command sent in the Host request. This information may relate to the Data of the "
        u"Host request or to the command itself."
        u"|fr|Code de réponse spécifique à la commande- Donnée renvoyée dans la réponse de l'instrument, qui indique "
        u"dans quelle mesure la commande envoyée dans la requête de l'hôte a réussi. Cette information peut concerner "
        u"les données de la requête de l'hôte ou la commande elle-même."
        u"|de|Kommandospezifischer Antwortcode- Daten in der Antwort des Feldgerätes, die anzeigen, inwieweit das in "
        u"der Anfrage des Hosts gesendete Kommando erfolgreich war. Diese Information kann sich auf die Daten der "
        u"Anfrage oder auf das Kommando selbst beziehen.");
    v.Classes({VariableClass_Hart, VariableClass_Diagnostic});
    v.Handling({HandlingFlag_Read});
    v.Enumerated(1, 64, ResponseCodeEntries);
    return v.Result();
}

// A bit enumeration over powers of two, so several conditions can be set together. For example,
// 0x44 is bit 4 (Analog Output Saturated) plus bit 64 (Configuration Changed).
ComPtr<IDDVariable> VarAttrs_device_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Device status");
    v.Help(
        u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field Device "
        u"relating to: its hardware / the validity of a variable / its operating status / an internal process."
        u"|fr|Etat de l'instrument- Données indiquant que l'instrument a détecté en lui-même une ou plusieurs "
        u"conditions concernant : son matériel / la validité d'une variable / son état de fonctionnement / un "
        u"processus interne."
        u"|de|Feldgerätestatus- Daten, die anzeigen, daß das Feldgerät in sich Zustände festgestellt hat, die "
        u"folgendes betreffen: seine Hardware / die Gültigkeit einer Variablen / seinen Betriebszustand / einen "
        u"internen Vorgang."
        u"|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuga ha-dowhea / hennsuuno yuukousei / dousazyoutai / naibu "
        u"purosesuni kannsuru zyoutaiwo kennsyutusitakotowo simesu de-ta.");
    v.Classes({VariableClass_Hart, VariableClass_Dynamic, VariableClass_Diagnostic});
    v.Handling({HandlingFlag_Read});
    v.BitEnumerated(1, 128, DeviceStatusBits);
    return v.Result();
}

// Read-only, with the same three classes as device_status. A value of 0x12 is bit 16 plus bit 2:
// Framing error and Buffer overflow.
ComPtr<IDDVariable> VarAttrs_comm_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Communication status");
    v.Help(
        u"Communications Error Summary- The Field Device has detected the following error condition while attempting "
        u"to receive the Host request. Therefore the Command was not accepted, and the Host request caused no change "
        u"to occur in the Field Device."
        u"|fr|Résumé des erreurs de communication- L'instrument a détecté l'erreur suivante en recevant la requête "
        u"de l'hôte. La commande n'a donc pas été acceptée et la requête de l'hôte n'a provoqué aucune modification "
        u"dans l'instrument."
        u"|de|Übersicht Kommunikationsfehler- Das Feldgerät hat beim Empfang der Anfrage des Hosts den folgenden "
        u"Fehler festgestellt. Das Kommando wurde daher nicht angenommen, und die Anfrage des Hosts hat im Feldgerät "
        u"keine Änderung bewirkt."
        u"|kt|tuusinn era-no gaiyou - fwi-rudodebaisuha hosutono rikuesutowo zyusinntyuuni tugino era-wo "
        u"kennsyutusimasita. sitagatte komanndoha uketukerarezu, fwi-rudodebaisuniha nanno hennkoumo "
        u"okonawaremasenndesita.");
    v.Classes({VariableClass_Hart, VariableClass_Dynamic, VariableClass_Diagnostic});
    v.Handling({HandlingFlag_Read});
    v.BitEnumerated(1, 64, CommStatusBits);
    return v.Result();
}

// Unlike the other two bit fields in this file, this one is classed Device only, with no Hart or
// Diagnostic class. Its label also carries translations.
ComPtr<IDDVariable> VarAttrs_device_flags(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi");
    v.Help(
        u"Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer."
        u"|fr|Fanions de l'instrument- Décrivent des caractéristiques particulières de l'instrument qui concernent "
        u"la couche liaison de données."
        u"|de|Gerätekennzeichen- Beschreiben besondere Merkmale des Feldgerätes, welche die Sicherungsschicht "
        u"betreffen.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.BitEnumerated(1, 128, DeviceFlagsBits);
    return v.Result();
}

// No Handling call, unlike the four read-only values above. Its list puts On (1) ahead of Off (0),
// and 1, the highest code, is what the call passes.
ComPtr<IDDVariable> VarAttrs_burst_mode_select(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Burst mode|fr|Mode rafale|de|Burst-Betriebsart|kt|ba-sutomo-do");
    v.Help(
        u"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field Device "
        u"will generate HART messages on the Link without individual requests from the Host."
        u"|fr|Sélection du mode rafale- Choisit le fonctionnement en mode rafale. Si le mode rafale est activé, "
        u"l'instrument émet des messages HART sur la liaison sans requête individuelle de l'hôte."
        u"|de|Burst-Betriebsart- Wählt die Burst-Betriebsart. Ist Burst aktiviert, sendet das Feldgerät "
        u"HART-Telegramme auf der Leitung ohne einzelne Anfragen des Hosts."
        u"|kt|ba-sutomo-do senntaku - ba-sutomo-dono kinouwo senntakusimasu. ba-sutoga yuukounobaai, "
        u"fwi-rudodebaisuha hosutokarano kobetuno rikuesutonasini .b.HART.e.messe-ziwo sousinnsimasu.");
    v.Classes({VariableClass_Hart});
    v.Enumerated(1, 1, BurstModeSelectEntries);
    return v.Result();
}

}  // namespace ddk
