// The variables that index the device-variable arrays: the four local
// device-variable codes, the dynamic-variable mappings and the
// device-variable selector. Their valid indexes are read from the arrays at
// every call, never compiled in.
#include "variables/recipe.h"
#include "variables/shared_texts.h"
#include "variables/universal.h"

namespace ddk {

namespace {

// A new mapping changes what the loop current follows: the user is told to
// take the loop off automatic control first.
constexpr Target WarningMessage{u"warning_message", hosttypes::ItemKind_Method};

// The four local slots of device_variable_code_1..4 alike: an index into
// deviceVariables, without label or help.
ComPtr<IDDVariable> DeviceVariableSlot(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                       IDDVariable*& Obj) {
    // Each wrapper builds its own variable from its own Obj; only this attribute recipe is shared.
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Local});
    // This is the same deviceVariables array that SV, TV, QV and the device variable selector
    // index.
    v.Index(1, u"deviceVariables");
    return v.Result();
}

}  // namespace

// The four slots are identical apart from the name they are declared under. A change to
// DeviceVariableSlot therefore changes all four at once.
ComPtr<IDDVariable> VarAttrs_device_variable_code_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj) {
    return DeviceVariableSlot(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_device_variable_code_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj) {
    return DeviceVariableSlot(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_device_variable_code_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj) {
    return DeviceVariableSlot(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_device_variable_code_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj) {
    return DeviceVariableSlot(Kernel, ComponentModel, Obj);
}

// Unlike the other three mappings, PV indexes primary_variables rather than deviceVariables, so
// its valid indexes come from a different array.
ComPtr<IDDVariable> VarAttrs_primary_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // The label and help hold several languages in one string, each after a |xx| marker. The
    // segment before the first marker is the English text.
    v.Label(u"PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha");
    v.Help(
        u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
        u"variable has been mapped into the Primary Variable dynamic variable."
        u"|fr|Index primaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
        u"d'instrument correspond la variable dynamique primaire."
        u"|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische "
        u"Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable.");
    // These mappings have the Hart class, whereas the four local slots and the selector have the
    // Local class.
    v.Classes({VariableClass_Hart});
    v.Index(1, u"primary_variables");
    // All four mappings list the same warning_message method as their edit action.
    v.EditActions({WarningMessage});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_secondary_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha");
    // SV and TV take their help text from shared_texts.h, while PV and QV carry theirs inline.
    v.Help(SecondaryIndexHelp);
    v.Classes({VariableClass_Hart});
    v.Index(1, u"deviceVariables");
    v.EditActions({WarningMessage});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_tertiary_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha");
    v.Help(TertiaryIndexHelp);
    v.Classes({VariableClass_Hart});
    v.Index(1, u"deviceVariables");
    v.EditActions({WarningMessage});
    return v.Result();
}

// QV follows PV's pattern of inline multilingual help, but it indexes deviceVariables like SV and
// TV.
ComPtr<IDDVariable> VarAttrs_quaternary_variable_code(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"QV is|fr|Var 4 est|de|QV ist|kt|.b.QV.e.ha");
    v.Help(
        u"Quaternary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
        u"variable has been mapped into the Quaternary Variable dynamic variable."
        u"|fr|Index quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
        u"d'instrument correspond la variable dynamique quatrième."
        u"|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische "
        u"Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable.");
    v.Classes({VariableClass_Hart});
    v.Index(1, u"deviceVariables");
    v.EditActions({WarningMessage});
    return v.Result();
}

// The selector has a label and help, but it has the Local class like the four slots and no warning
// edit action, unlike the four mappings.
ComPtr<IDDVariable> VarAttrs_device_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Device Variable");
    v.Help(
        u"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic with "
        u"respect to time, with no user input."
        u"|fr|Index de groupe de variables dynamiques- Index identifiant une variable d'instrument qui varie en "
        u"fonction du temps sans intervention de l'utilisateur."
        u"|de|Index in Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldgeräte Variablen, "
        u"die ohne Zutun des Bedieners sich ändern kann.");
    v.Classes({VariableClass_Local});
    // It uses the same array as SV, TV and QV, so it offers the same indexes they do.
    v.Index(1, u"deviceVariables");
    return v.Result();
}
}  // namespace ddk
