// What the device sends in burst mode: the command and the four slots.
#include "variables/recipe.h"
#include "variables/shared_texts.h"
#include "variables/universal.h"

namespace ddk {

namespace {

// Entries are listed 110, 33, 1, 2, 3, not in numeric order. 110 is the largest code and matches
// the highest value VarAttrs_burst_command_number passes. The first two entries carry untagged
// English help only, and the last three carry tagged translations.
constexpr EnumEntryDef BurstCommandEntries[] = {
    Entry(110, u"Cmd 110: Dynamic variables", u"All 4 dynamic variables & units."),
    Entry(33, u"Cmd 33: Device variables",
          u"Read Device Variables- This commands allows up to 4 device variables to be read in burst mode. The device "
          u"variables to be burst are set using Command 107"),
    Entry(1, u"Cmd 1: PV",
          u"Primary Variable"
          u"|fr|Variable primaire"
          u"|de|Hauptvariable"
          u"|kt|itizihennsuu"),
    Entry(2, u"Cmd 2: % range/current",
          u"Percent of Range of the Primary Variable and Analog Output 1 Current"
          u"|fr|Pourcentage d'étendue de mesure de la variable primaire et courant de la sortie analogique 1."
          u"|de|Prozent der Meßspanne der Hauptvariablen und Strom Analogausgang 1"
          u"|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu"),
    Entry(3, u"Cmd 3: Dyn vars/current",
          u"All Dynamic Process Variables and Analog Output 1 Current"
          u"|fr|Toutes les variables de procédé dynamiques et courant de la sortie analogique 1."
          u"|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. 1"
          u"|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."),
};

}  // namespace

// A HART-class choice of burst command. No handling call is made, and every text is given inline
// rather than from shared_texts.h.
ComPtr<IDDVariable> VarAttrs_burst_command_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn");
    v.Help(
        u"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled."
        u"|fr|Option de mode rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si "
        u"celui-ci est activé."
        u"|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet werden."
        u"|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno opusyonnwo "
        u"senntakudekimasu.");
    v.Classes({VariableClass_Hart});
    // One-byte code. The highest value, 110, must stay at least the largest code in
    // BurstCommandEntries, or that entry falls outside the range.
    v.Enumerated(1, 110, BurstCommandEntries);
    return v.Result();
}

// The four slot functions differ only in label and help. Each help text comes from shared_texts.h,
// the same texts that burst_slot_live.cpp uses for its slot lists.
ComPtr<IDDVariable> VarAttrs_burst_variable_code_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Burst var 1 is");
    v.Help(BurstSlot1Help);
    v.Classes({VariableClass_Hart});
    // Each slot calls Index with the same first argument and the same 'burstVariables' name, so
    // the four slots draw on one list.
    v.Index(1, u"burstVariables");
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_burst_variable_code_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Burst var 2 is");
    v.Help(BurstSlot2Help);
    v.Classes({VariableClass_Hart});
    // Same Index call as slot 1. Only the label and the BurstSlot2Help text change.
    v.Index(1, u"burstVariables");
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_burst_variable_code_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Burst var 3 is");
    v.Help(BurstSlot3Help);
    v.Classes({VariableClass_Hart});
    // Same Index call as the other slots, with BurstSlot3Help.
    v.Index(1, u"burstVariables");
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_burst_variable_code_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Burst var 4 is");
    v.Help(BurstSlot4Help);
    v.Classes({VariableClass_Hart});
    // Same Index call as the other slots, with BurstSlot4Help.
    v.Index(1, u"burstVariables");
    return v.Result();
}

}  // namespace ddk
