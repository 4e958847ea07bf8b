// Identity, revision and communication-setting variables.
#include "variables/recipe.h"
#include "variables/universal.h"

namespace ddk {

namespace {

// The device's own codes, one byte each like the variables that carry them.
constexpr std::int32_t ManufacturerCode = 0x64;
// Used twice: as the only code in DeviceTypeEntries and as the second argument of device_type's
// Enumerated call. If one changes without the other, that argument names a code with no entry in
// the table.
constexpr std::int32_t DeviceTypeCode = 0x42;

// The manufacturer is also the distributor: one entry serves both.
constexpr EnumEntryDef CompanyEntries[] = {Entry(ManufacturerCode, u"Brennick|kt|buren-nikku")};
// A single-entry table, so device_type's choice list holds only DeviceTypeCode.
constexpr EnumEntryDef DeviceTypeEntries[] = {Entry(DeviceTypeCode, u"VX42C")};

// Each Borrowed item pairs a code with the name write_protect_code instead of carrying text of its
// own, unlike the Entry items above. Only codes 0, 1 and 251 are listed, and every code between 1
// and 251 has no entry.
constexpr EnumEntryDef WriteProtectEntries[] = {
    Borrowed(0, u"write_protect_code"),
    Borrowed(1, u"write_protect_code"),
    Borrowed(251, u"write_protect_code"),
};

// Lists codes 0 to 4 and then 6. Code 5 has no entry, so this enumeration has six members, and 6
// is the highest.
constexpr EnumEntryDef PhysicalSignalingEntries[] = {
    Borrowed(0, u"physical_signaling_codes"), Borrowed(1, u"physical_signaling_codes"),
    Borrowed(2, u"physical_signaling_codes"), Borrowed(3, u"physical_signaling_codes"),
    Borrowed(4, u"physical_signaling_codes"), Borrowed(6, u"physical_signaling_codes"),
};

// Holds two codes only, 0 and 1. loop_current_mode passes 1, the higher of the two, as its second
// Enumerated argument.
constexpr EnumEntryDef LoopCurrentModeEntries[] = {
    Borrowed(0, u"loop_current_mode_codes"),
    Borrowed(1, u"loop_current_mode_codes"),
};

}  // namespace

// Follows the order used by every procedure in this file: construct VarAttrs from the three
// parameters, apply the attribute setters, then return Result() last.
ComPtr<IDDVariable> VarAttrs_manufacturer_id(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // Each label and help literal holds several languages in one string. The untagged text comes
    // first, followed by segments that each begin with a |fr|, |de| or |kt| tag.
    v.Label(u"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-");
    v.Help(
        u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that "
        u"is responsible for the manufacture of this Field Device."
        u"|fr|Code d'identification du fabricant- Désigne le fabricant, en général le nom d'une société, responsable "
        u"de la fabrication de cet instrument."
        u"|de|Herstellerkennung- Bezeichnet den Hersteller, meist einen Firmennamen, der für die Herstellung dieses "
        u"Feldgerätes verantwortlich ist."
        u"|kt|me-ka- sikibetu ko-do - kono fwi-rudodebaisuno seizouni sekininnwo motu me-ka- (tuuzyouha kaisyamei) "
        u"wo simesimasu.");
    // Uses VariableClass_Hart, as do device_type, both preamble counts and the universal and
    // transmitter revisions. The distributor, write-protect, physical-signaling, software and
    // hardware revision, and device id variables use VariableClass_Device instead.
    v.Classes({VariableClass_Hart});
    v.Handling({HandlingFlag_Read});
    // The leading 1 matches the one-byte width noted at the top of the file. The second argument
    // is ManufacturerCode, the only code in CompanyEntries.
    v.Enumerated(1, ManufacturerCode, CompanyEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_private_label_distributor(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-");
    v.Help(
        u"Private Label Distributor- References the company that is responsible for the distribution of this Field "
        u"Device to customers."
        u"|fr|Distributeur- Désigne la société responsable de la distribution de cet instrument aux clients."
        u"|de|Vertreiber- Bezeichnet die Firma, die für den Vertrieb dieses Feldgerätes an die Kunden verantwortlich "
        u"ist."
        u"|kt|puraibe-to raberu dhisutoribyu-ta- - kono fwi-rudodebaisuwo kokyakuni hannbaisuru kaisyawo simesimasu.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    // Uses the same width, code and table as manufacturer_id. CompanyEntries is shared, so editing
    // its text changes the choice lists of both variables at once.
    v.Enumerated(1, ManufacturerCode, CompanyEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_device_type(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu");
    v.Help(
        u"Model- References the type of Field Device, usually an advertised model number, that is unique to a single "
        u"manufacturer."
        u"|fr|Modèle- Désigne le type d'instrument, en général une référence commerciale, propre à un seul fabricant."
        u"|de|Modell- Bezeichnet den Feldgerätetyp, meist eine veröffentlichte Modellnummer, die nur bei einem "
        u"Hersteller vorkommt."
        u"|kt|moderu - fwi-rudodebaisuno taipu (tuuzyouha katabann) wo simesimasu. me-ka-gotoni yuiitu desu.");
    v.Classes({VariableClass_Hart});
    v.Handling({HandlingFlag_Read});
    // As in the manufacturer call, the second argument is the single code in the table passed with
    // it.
    v.Enumerated(1, DeviceTypeCode, DeviceTypeEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_write_protect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi");
    v.Help(
        u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that "
        u"cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this "
        u"is a mode that is controllable by the user, either via the Field Device hardware or the HART Protocol."
        u"|fr|Mode protection en écriture- Indique si des variables peuvent être écrites dans l'instrument et si des "
        u"commandes provoquant des actions dans l'instrument peuvent être exécutées. Selon l'instrument, ce mode peut "
        u"être commandé par l'utilisateur, soit par le matériel de l'instrument, soit par le protocole HART."
        u"|de|Schreibschutz- Zeigt an, ob Variablen in das Feldgerät geschrieben und ob Kommandos, die Aktionen im "
        u"Feldgerät auslösen, ausgeführt werden können. Je nach Feldgerät kann der Anwender diese Betriebsart über die "
        u"Hardware des Feldgerätes oder über das HART-Protokoll steuern."
        u"|kt|kakikomikinnsi mo-do - fwi-rudodebaisuhe hennsuuwo kakikomerukadouka, mata fwi-rudodebaisuni dousawo "
        u"saseru komanndowo zikkoudekirukadoukawo simesimasu. fwi-rudodebaisuniyotteha, fwi-rudodebaisuno "
        u"ha-dowhea mataha .b.HART.e.purotokorude yu-za-ga kirikaeraremasu.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    // 251 is the largest of the three codes in WriteProtectEntries. The calls for physical
    // signaling and loop current mode below follow the same pattern, passing 6 and 1, each the
    // highest listed code in its table.
    v.Enumerated(1, 251, WriteProtectEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_physical_signaling_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do");
    v.Help(
        u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been "
        u"implemented in the hardware that is responsible for the HART Communication port."
        u"|fr|Code de signalisation physique- Décrit le type de couche physique réalisé dans le matériel chargé du "
        u"port "
        u"de communication HART."
        u"|de|Code der physikalischen Signalisierung- Beschreibt die Art der physikalischen Schicht, die in der "
        u"Hardware der HART-Kommunikationsschnittstelle realisiert ist."
        u"|kt|fwizikaru sigunaru ko-do - .b.HART.e.tuusinnpo-towo tanntousuru ha-dowheani zissousareta buturisouno "
        u"syuruiwo simesimasu.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    // 6 is passed here. It is the highest code in PhysicalSignalingEntries, because code 5 is
    // absent from that table.
    v.Enumerated(1, 6, PhysicalSignalingEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_loop_current_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Loop current mode");
    v.Help(
        u"Loop Current Mode- Indicates whether the loop current is active or fixed (i.e., the device is in "
        u"multi-drop)");
    // The only variable in this file classed as analog output. It makes no Handling call, and its
    // label and help carry English text only, with no fr, de or kt segments.
    v.Classes({VariableClass_AnalogOutput});
    v.Enumerated(1, 1, LoopCurrentModeEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_request_preambles(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu");
    v.Help(
        u"Number of Request Preambles- Number of Preambles required from the Host request by the Field Device."
        u"|fr|Nombre de préambules requis- Nombre de préambules que l'instrument exige dans la requête de l'hôte."
        u"|de|Anzahl benötigter Einleitungszeichen- Anzahl der Einleitungszeichen, die das Feldgerät in der Anfrage "
        u"des Hosts benötigt."
        u"|kt|puriannburusuu - fwi-rudodebaisuga hosutono rikuesutoni youkyuusuru puriannburuno kazu.");
    v.Classes({VariableClass_Hart});
    v.Handling({HandlingFlag_Read});
    // An unsigned value with size argument 1 and no MinValue or MaxValue, unlike the universal
    // revision, the transmitter revision and the response-preamble count.
    v.Unsigned(1);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_universal_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn");
    v.Help(
        u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to."
        u"|fr|Indice universel- Indice de la description universelle d'appareil à laquelle l'instrument est conforme."
        u"|de|Universal-Revision- Revision der universellen Gerätebeschreibung, der das Feldgerät entspricht."
        u"|kt|yuniba-saru rebizyonn - fwi-rudodebaisuga zyunkyosuru yuniba-saru debaisu dhisukuripusyonnno "
        u"rebizyonn.");
    v.Classes({VariableClass_Hart});
    v.Handling({HandlingFlag_Read});
    // Only a lower bound of 5 is set. No MaxValue is given, so the upper end is limited only by
    // the size argument.
    v.Unsigned(1, {MinValue(5)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_transmitter_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev.|kt|fwi-rudodebaisu rebizyonn");
    v.Help(
        u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device "
        u"conforms to."
        u"|fr|Indice instrument- Indice de la description d'appareil spécifique à l'instrument à laquelle "
        u"l'instrument est conforme."
        u"|de|Feldgeräte-Revision- Revision der feldgerätespezifischen Gerätebeschreibung, der das Feldgerät "
        u"entspricht."
        u"|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuga zyunkyosuru fwi-rudodebaisu koyuuno debaisu "
        u"dhisukuripusyonnno rebizyonn.");
    v.Classes({VariableClass_Hart});
    v.Handling({HandlingFlag_Read});
    // Bounded on both sides, by MinValue 3 and MaxValue 253, unlike the universal revision above,
    // which has only a lower bound.
    v.Unsigned(1, {MinValue(3), MaxValue(253)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_software_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn");
    v.Help(
        u"Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in "
        u"the Field Device."
        u"|fr|Indice logiciel de l'instrument- Cet indice correspond au logiciel ou micrologiciel intégré dans "
        u"l'instrument."
        u"|de|Software-Revision des Feldgerätes- Diese Revision entspricht der im Feldgerät eingebetteten Software "
        u"oder Firmware."
        u"|kt|fwi-rudodebaisu sohutowhea rebizyonn - fwi-rudodebaisuni kumikomareta sohutowhea mataha "
        u"fwa-muwheano rebizyonn.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    // The software and hardware revisions carry no bounds, unlike the universal and transmitter
    // revisions.
    v.Unsigned(1);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_hardware_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn");
    v.Help(
        u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device."
        u"|fr|Indice matériel- Indice correspondant au matériel électronique de l'instrument."
        u"|de|Hardware-Revision- Revision der Elektronik-Hardware des Feldgerätes."
        u"|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonn.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Unsigned(1);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_device_id(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.");
    v.Help(
        u"Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer "
        u"Identification and Device Type. Therefore, this variable cannot be modified by the Host user."
        u"|fr|Identification de l'instrument- Identifie l'instrument de façon unique, avec l'identification du "
        u"fabricant et le type d'instrument. Cette variable ne peut donc pas être modifiée par l'utilisateur de "
        u"l'hôte."
        u"|de|Feldgerätekennung- Kennzeichnet das Feldgerät zusammen mit der Herstellerkennung und dem Gerätetyp "
        u"eindeutig. Deshalb kann der Anwender des Hosts diese Variable nicht ändern."
        u"|kt|debaisu .b.ID.e. - me-ka- sikibetu ko-do oyobi debaisu taiputo kumiawasete fwi-rudodebaisuwo "
        u"yuiituni sikibetusimasu. sitagatte hosutono yu-za-ha kono hennsuuwo hennkoudekimasenn.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    // Size argument 3, the only identity value here wider than the one-byte fields. Its help text
    // bases uniqueness on combining it with the manufacturer and device type codes.
    v.Unsigned(3);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_response_preambles(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Num resp preams|fr|Nbre préamb req|de|Anz.Antw.Einl.|kt|puriannburusuu");
    v.Help(
        u"Number of Response Preambles- Number of Preambles to be sent in the response message from the Field Device "
        u"to the Host."
        u"|fr|Nombre de préambules de réponse- Nombre de préambules que l'instrument envoie dans son message de "
        u"réponse à l'hôte."
        u"|de|Anzahl Antwort-Einleitungszeichen- Anzahl der Einleitungszeichen, die das Feldgerät in seiner Antwort "
        u"an den Host sendet."
        u"|kt|puriannburusuu - fwi-rudodebaisukara hosutoheno resuponnsu messe-zini fukumareru puriannburuno kazu.");
    v.Classes({VariableClass_Hart});
    // The only variable in this file that adds HandlingFlag_Write, which makes it the one value
    // here a host can edit.
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    // Writes are constrained to the range between MinValue 5 and MaxValue 20. For example, a value
    // of 3 or 25 lies outside the declared range.
    v.Unsigned(1, {MinValue(5), MaxValue(20)});
    return v.Result();
}

}  // namespace ddk
