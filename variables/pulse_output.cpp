// The pulse output: test frequency, scaling, mode, live frequency, their
// host-local twins and the unit list of the scaling factor.
#include "variables/outputs_diagnostics.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Values run from 0 to 5, and 5 is the maxEnumValue that both mode procedures pass. The text of 0
// carries its translations in "|xx|" segments and goes to the host whole, as one Text.
constexpr EnumEntryDef PulseOutputModeEntries[] = {
    Entry(0, u"Off" u"|fr|Arrêt" u"|de|Aus" u"|kt|.b.Off.e."),
    Entry(1, u"Direct"),
    Entry(2, u"Scaled Volumetric"),
    Entry(3, u"Scaled Velocity"),
    Entry(4, u"Scaled Mass"),
    Entry(5, u"Scaled Corrected Volume"),
};

// Names the code-table variable that each Borrowed entry reads its description from, through the
// kernel, every time a Pulse Factor Units variable is built.
constexpr std::u16string_view UnitsCode = u"units_code";

// Own texts at 38 and from 240 on; every other text comes from units_code.
constexpr EnumEntryDef PulseOutputFactorUnitsEntries[] = {
    Entry(38, u"Hz" u"|kt|.b.Hz.e."),
    Borrowed(15, UnitsCode),  Borrowed(16, UnitsCode),  Borrowed(17, UnitsCode),  Borrowed(18, UnitsCode),
    Borrowed(19, UnitsCode),  Borrowed(20, UnitsCode),  Borrowed(21, UnitsCode),  Borrowed(22, UnitsCode),
    Borrowed(24, UnitsCode),  Borrowed(26, UnitsCode),  Borrowed(27, UnitsCode),  Borrowed(28, UnitsCode),
    Borrowed(29, UnitsCode),  Borrowed(30, UnitsCode),  Borrowed(31, UnitsCode),  Borrowed(40, UnitsCode),
    Borrowed(41, UnitsCode),  Borrowed(42, UnitsCode),  Borrowed(43, UnitsCode),  Borrowed(44, UnitsCode),
    Borrowed(45, UnitsCode),  Borrowed(46, UnitsCode),  Borrowed(60, UnitsCode),  Borrowed(61, UnitsCode),
    Borrowed(62, UnitsCode),  Borrowed(63, UnitsCode),  Borrowed(64, UnitsCode),  Borrowed(70, UnitsCode),
    Borrowed(71, UnitsCode),  Borrowed(72, UnitsCode),  Borrowed(73, UnitsCode),  Borrowed(74, UnitsCode),
    Borrowed(75, UnitsCode),  Borrowed(76, UnitsCode),  Borrowed(77, UnitsCode),  Borrowed(78, UnitsCode),
    Borrowed(79, UnitsCode),  Borrowed(80, UnitsCode),  Borrowed(81, UnitsCode),  Borrowed(82, UnitsCode),
    Borrowed(83, UnitsCode),  Borrowed(84, UnitsCode),  Borrowed(85, UnitsCode),  Borrowed(86, UnitsCode),
    Borrowed(112, UnitsCode), Borrowed(121, UnitsCode), Borrowed(123, UnitsCode), Borrowed(130, UnitsCode),
    Borrowed(131, UnitsCode), Borrowed(132, UnitsCode), Borrowed(133, UnitsCode), Borrowed(134, UnitsCode),
    Borrowed(135, UnitsCode), Borrowed(136, UnitsCode), Borrowed(137, UnitsCode), Borrowed(138, UnitsCode),
    Borrowed(166, UnitsCode), Borrowed(168, UnitsCode), Borrowed(235, UnitsCode),
    Entry(240, u"L/d", u"Liters per Day"),
    Entry(241, u"|en|MACMD", u"|en|Millions Actual Cubic Meters per Day"),
    Entry(242, u"StdCuft/h", u"|en|Standard Cubic Feet per Hour"),
    Entry(245, u"NmlCum/min", u"Normal Cubic Meters per Minute"),
    Entry(246, u"NmlCum/d", u"Normal Cubic Meters per Day"),
    Entry(248, u"MACM", u"Million Cubic Meters"),
    Entry(249, u"|en|Special"),
    Entry(251, u"None", u"None, used when Direct mode used"),
    Entry(253, u"|en|Special", u"Special Volume Units"),
};

}  // namespace

// A writable float of the Frequency and Service classes. Its Hz unit is fixed on the variable
// rather than the type, so the result is the same whether ConstantUnit runs before or after Float.
ComPtr<IDDVariable> VarAttrs_outputTestFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pulse Output Test Frequency");
    v.Classes({VariableClass_Frequency, VariableClass_Service});
    v.Handling({HandlingFlag_Write});
    v.Help(u"Pulse Output Test Frequency- Frequency output from 0.1-1000 Hz.");
    v.Float();
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

// There is no Handling block, so the handling flags the variable already holds are left as they
// are.
ComPtr<IDDVariable> VarAttrs_pulseOutputFactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pulse Scaling");
    v.Classes({VariableClass_Frequency});
    v.Help(u"Magnitude of process variable per pulse.");
    v.Float();
    return v.Result();
}

// The host-local twin of Pulse Scaling: same label, help and float type, but in the Local class
// instead of Frequency.
ComPtr<IDDVariable> VarAttrs_pulseOutputFactor_local(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pulse Scaling");
    v.Classes({VariableClass_Local});
    v.Help(u"Magnitude of process variable per pulse.");
    v.Float();
    return v.Result();
}

// A one-byte enumeration over all six mode entries.
ComPtr<IDDVariable> VarAttrs_pulseOutputMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pulse Output Mode");
    v.Classes({VariableClass_Frequency});
    v.Help(u"Selected state of the 'Pulse Output' option.");
    v.Enumerated(1, 5, PulseOutputModeEntries);
    return v.Result();
}

// Same size and entries as the device mode, so both offer the same choices; only the class
// differs.
ComPtr<IDDVariable> VarAttrs_pulseOutputMode_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pulse Output Mode");
    v.Classes({VariableClass_Local});
    v.Help(u"Selected state of the 'Pulse Output' option.");
    v.Enumerated(1, 5, PulseOutputModeEntries);
    return v.Result();
}

// Classes comes before Label here; the blocks are independent, so the order changes no result.
// Read-only, with the unit fixed at Hz.
ComPtr<IDDVariable> VarAttrs_pulseRateValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Frequency, VariableClass_Dynamic});
    v.Label(u"Pulse Frequency");
    v.Handling({HandlingFlag_Read});
    v.Help(u"The frequency of the 'Pulse Output' in Hz");
    v.Float();
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

// A maxEnumValue of 253 is the largest value listed. Of the 69 entries, 59 borrow their
// description, so building this variable makes 59 separate units_code lookups through the kernel.
// Entries are put in array order, so 38 is put before 15.
ComPtr<IDDVariable> VarAttrs_pulseOutputFactorUnits(ComPtr<IDDKernel> Kernel,
                                                    ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pulse Factor Units");
    v.Classes({VariableClass_Frequency});
    v.Handling({HandlingFlag_Read});
    v.Help(u"Engineering units that the 'Pulse Output' factor will be displayed with.");
    v.Enumerated(1, 253, PulseOutputFactorUnitsEntries);
    return v.Result();
}

}  // namespace ddk
