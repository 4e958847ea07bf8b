// The internal totalizer: control, flow choice, units and the total.
#include "variables/outputs_diagnostics.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// There is no code 3.
constexpr EnumEntryDef TotalizerControlEntries[] = {
    Entry(1, u"Start"),
    Entry(2, u"Stop" u"|fr|Arrêt" u"|de|Stop" u"|kt|sutoltupu"),
    Entry(4, u"Reset" u"|fr|RAZ" u"|de|Rücksetzen" u"|kt|riseltuto"),
};

// Each entry carries a label and a longer help, with codes 1 to 4 and none skipped; the fourth
// entry's help repeats its label.
constexpr EnumEntryDef TotalizerOptionEntries[] = {
    Entry(1, u"Volume Flow", u"Total Volumetric Flow"),
    Entry(2, u"Velocity Flow", u"Total Velocity Flow (distance)"),
    Entry(3, u"Mass Flow", u"Total Mass Flow"),
    Entry(4, u"Corrected Volume Flow", u"Corrected Volume Flow"),
};

// One name shared by the fifteen Borrowed entries below, so a change to the referenced variable's
// name is made in one place.
constexpr std::u16string_view UnitsCode = u"units_code";

// Listed, not sorted: the device's own 248 among the volumes, 249 last.
constexpr EnumEntryDef TotalizerUnitsEntries[] = {
    Borrowed(40, UnitsCode),  Borrowed(41, UnitsCode), Borrowed(42, UnitsCode),
    Borrowed(43, UnitsCode),  Entry(248, u"MACM", u"Million Cubic Meters"),
    Borrowed(44, UnitsCode),  Borrowed(45, UnitsCode), Borrowed(46, UnitsCode),
    Borrowed(112, UnitsCode), Borrowed(60, UnitsCode), Borrowed(61, UnitsCode),
    Borrowed(62, UnitsCode),  Borrowed(63, UnitsCode), Borrowed(64, UnitsCode),
    Borrowed(166, UnitsCode), Borrowed(168, UnitsCode), Entry(249, u"|en|Special"),
};

}  // namespace

// Uses the same construct, set, Result order as the other procedures, with Classes set before
// Help.
ComPtr<IDDVariable> VarAttrs_totalizerControlCode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Totalizer Control");
    v.Classes({VariableClass_Computation, VariableClass_Service});
    v.Help(u"Allows the totalizer to be started, stopped, or reset.");
    // The second argument is 4, the highest code, not the entry count of three; the gap at code 3
    // leaves it unchanged.
    v.Enumerated(1, 4, TotalizerControlEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_totalizerOptionCode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Totalizer Configuration");
    v.Help(u"Allows 'Volume Flow', 'Mass Flow', 'Velocity Flow' or 'Corrected Volume Flow' to be mapped to the "
           u"totalizer.");
    v.Classes({VariableClass_Computation, VariableClass_Service});
    // 4 again matches the highest code, with the four entries numbered without gaps.
    v.Enumerated(1, 4, TotalizerOptionEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_totalizerUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Totalizer Units");
    // The other three totalizer procedures take VariableClass_Computation; this one carries only
    // VariableClass_Frequency.
    v.Classes({VariableClass_Frequency});
    v.Help(u"Engineering units that the totalizer output will be displayed with.");
    // 249 is the last and highest code in the list; the device's own 248 sits among the volumes
    // and does not raise it.
    v.Enumerated(1, 249, TotalizerUnitsEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_totalValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Computation, VariableClass_Dynamic});
    v.Label(u"Total");
    // Only the read flag is passed. Starting, stopping and resetting go through the control code,
    // not through the total.
    v.Handling({HandlingFlag_Read});
    v.Help(u"The value of the internal totalizer");
    // Float is called without a size, unlike Enumerated, PackedAscii, Date and Unsigned elsewhere
    // in these files.
    v.Float();
    return v.Result();
}

}  // namespace ddk
