// Tag, message, descriptor, date, final assembly number and polling address.
#include "variables/recipe.h"
#include "variables/universal.h"

namespace ddk {

// Builds the tag's attributes on one VarAttrs made from the three arguments, then returns
// v.Result(). Every procedure in this file keeps that order: construct, set the attributes, call
// Result last.
ComPtr<IDDVariable> VarAttrs_tag(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // Each label and help puts the English first, then one segment per language, each opened by
    // its code between bars. Every text in this file keeps the order fr, de, kt, so an edit must
    // keep the bars and codes intact.
    v.Label(u"Tag|fr|Référence|de|Instr.kennzeichen|kt|tagu");
    v.Help(
        u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any "
        u"way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant "
        u"drawing, or on a Control System. This variable is also used as a type of data link layer address handle."
        u"|fr|Référence- Texte associé à l'installation de l'instrument. L'utilisateur peut l'employer librement. Il "
        u"est recommandé d'en faire un repère unique dans l'installation, correspondant au repère de l'instrument sur "
        u"un plan ou dans un système de conduite. Cette variable sert aussi d'identifiant d'adresse de la couche "
        u"liaison de données."
        u"|de|Meßstellenkennzeichen- Text, der der Installation des Feldgerätes zugeordnet ist. Der Anwender kann "
        u"ihn beliebig verwenden. Empfohlen ist eine eindeutige Anlagenbezeichnung, die der Bezeichnung des "
        u"Feldgerätes in einer Anlagenzeichnung oder in einem Leitsystem entspricht. Diese Variable dient auch als "
        u"Adreßkennung der Sicherungsschicht."
        u"|kt|tagu - fwi-rudodebaisuno settibasyoni kannrenzukerareta tekisuto. yu-za-ga ziyuuni siyoudekimasu. "
        u"purannto zumennya seigyosisutemuno fwi-rudodebaisu raberuto taiousuru yuiituno raberutosite "
        u"siyousurukotowo osusumesimasu. kono hennsuuha de-tarinkusouno adoresunotositemo siyousaremasu.");
    // Tag, message, descriptor, date and final assembly number all carry VariableClass_Device;
    // only the polling address at the end of the file takes VariableClass_Hart.
    v.Classes({VariableClass_Device});
    // 8 is the smallest of the three PackedAscii sizes in this file: the descriptor passes 16 and
    // the message 32.
    v.PackedAscii(8);
    // Called last, after every attribute has been set on v, so the returned variable carries the
    // label, help, class and type set above.
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Message|fr|Message|de|Nachricht|kt|meltuse-zi");
    v.Help(
        u"Message- Text that is associated with the Field Device. This text can be used by the user in any way. There "
        u"is no recommended use."
        u"|fr|Message- Texte associé à l'instrument. L'utilisateur peut l'employer librement. Aucun usage n'est "
        u"recommandé."
        u"|de|Nachricht- Text, der dem Feldgerät zugeordnet ist. Der Anwender kann ihn beliebig verwenden. Eine "
        u"bestimmte Verwendung wird nicht empfohlen."
        u"|kt|meltuse-zi - fwi-rudodebaisuni kannrenzukerareta tekisuto. yu-za-ga ziyuuni siyoudekimasu. "
        u"suisyousareru youtoha arimasenn.");
    v.Classes({VariableClass_Device});
    // 32, four times the tag's 8. Apart from that size, the message repeats the tag's steps with
    // its own label and help.
    v.PackedAscii(32);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_descriptor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu");
    // The help differs from the message's only in the word "specific" and its translations; the
    // two can be told apart by label and size.
    v.Help(
        u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. "
        u"There is no specific recommended use."
        u"|fr|Descripteur- Texte associé à l'instrument. L'utilisateur peut l'employer librement. Aucun usage "
        u"particulier n'est recommandé."
        u"|de|Beschreibung- Text, der dem Feldgerät zugeordnet ist. Der Anwender kann ihn beliebig verwenden. Eine "
        u"besondere Verwendung wird nicht empfohlen."
        u"|kt|kizyutu - fwi-rudodebaisuni kannrenzukerareta tekisuto. yu-za-ga ziyuuni siyoudekimasu. tokuni "
        u"suisyousareru youtoha arimasenn.");
    v.Classes({VariableClass_Device});
    // 16 lies between the tag's 8 and the message's 32, the only size that separates the
    // descriptor's attributes from the message's.
    v.PackedAscii(16);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_date(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Date|fr|Date|de|Datum|kt|hiduke");
    v.Help(
        u"Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the user in any "
        u"way. There is no specific recommended use."
        u"|fr|Date- Date du calendrier grégorien enregistrée dans l'instrument. L'utilisateur peut l'employer "
        u"librement. Aucun usage particulier n'est recommandé."
        u"|de|Datum- Im Feldgerät gespeichertes Datum des gregorianischen Kalenders. Der Anwender kann es beliebig "
        u"verwenden. Eine besondere Verwendung wird nicht empfohlen."
        u"|kt|hiduke - fwi-rudodebaisuni kirokusareta seirekino hiduke. yu-za-ga ziyuuni siyoudekimasu. tokuni "
        u"suisyousareru youtoha arimasenn.");
    v.Classes({VariableClass_Device});
    // The date is the only variable in this file built with Date, and it passes 3 as its size, the
    // same figure the final assembly number gives Unsigned.
    v.Date(3);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_final_assembly_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // The English label is abbreviated ("asmbly", "num") while the help spells out Final Assembly
    // Number; the fr label is shortened the same way.
    v.Label(u"Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou");
    v.Help(
        u"Final Assembly Number- Number that is used for identification purposes, and is associated with the overall "
        u"Field Device."
        u"|fr|Numéro d'ensemble final- Numéro servant à l'identification, associé à l'instrument dans son ensemble."
        u"|de|Werknummer- Nummer zur Identifikation, die dem gesamten Feldgerät zugeordnet ist."
        u"|kt|seizoubanngou - fwi-rudodebaisu zentaini kannrenzukerareta sikibetuyouno banngou.");
    v.Classes({VariableClass_Device});
    // 16777215 is 2^24 − 1, the largest value that three 8-bit bytes hold, which agrees with the
    // size 3. It has eight decimal digits, the width that the "8u" edit format gives.
    v.Unsigned(3, {MaxValue(16777215), EditFormat(u"8u")});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_polling_address(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu");
    v.Help(
        u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to "
        u"control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1)."
        u"|fr|Adresse d'interrogation- Adresse par laquelle l'hôte identifie un instrument, modifiable par "
        u"l'utilisateur pour commander : le mode multipoint de la sortie analogique 1) et le mode courant fixe de la "
        u"sortie analogique 1)."
        u"|de|Aufrufadresse- Adresse, mit welcher der Host ein Feldgerät identifiziert; der Anwender kann sie ändern, "
        u"um zu steuern: die Multidrop-Betriebsart des Analogausgangs 1) und den festen Strom des Analogausgangs 1)."
        u"|kt|po-ru adoresu - hosutoga fwi-rudodebaisuwo sikibetusuru adoresu. yu-za-ha korewo hennkousite "
        u"anarogusyuturyoku 1)no marutidoroltupumo-doto anarogusyuturyoku 1)no koteimo-dowo seigyodekimasu.");
    // The only variable in this file with VariableClass_Hart rather than VariableClass_Device.
    v.Classes({VariableClass_Hart});
    // MaxValue(15) allows 0 through 15, sixteen addresses. Unlike the final assembly number, no
    // EditFormat is passed.
    v.Unsigned(1, {MaxValue(15)});
    // The only procedure in this file that calls Handling. It passes the write flag alone, in line
    // with the help's statement that the user can change the address.
    v.Handling({HandlingFlag_Write});
    return v.Result();
}

}  // namespace ddk
