// How the meter body is installed: flange rating, line size and its unit,
// the user's meter factor and the compensated K-factor.
#include "variables/flow_configuration.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// Codes 0 to 34 run without gaps, then jump to 252 and 253. Code 253 is the highest and is the
// second argument passed by flangeType. Only some entries carry fr, de or kt segments; the rest
// are English-only literals.
constexpr EnumEntryDef FlangeEntries[] = {
    Entry(0, u"ASME 150"),
    Entry(1, u"ASME 300"),
    Entry(2, u"ASME 600"),
    Entry(3, u"PN10|de|PN 10|kt|.b.PN10.e."),
    Entry(4, u"PN16|de|PN 16|kt|.b.PN16.e."),
    Entry(5, u"PN40|de|PN 40|kt|.b.PN40.e."),
    Entry(6, u"Wafer"),
    Entry(7, u"PN64"),
    Entry(8, u"PN100|de|PN 100|kt|.b.PN100.e."),
    Entry(9, u"JIS 10K|de|JIS 10K|kt|.b.JIS 10K.e."),
    Entry(10, u"JIS 16K/20K"),
    Entry(11, u"JIS 40K"),
    Entry(12, u"PN25"),
    Entry(13, u"PN160"),
    Entry(14, u"ASME 900"),
    Entry(15, u"ASME 1500"),
    Entry(16, u"PN250"),
    Entry(17, u"ASME 150 Reducer"),
    Entry(18, u"ASME 300 Reducer"),
    Entry(19, u"ASME 600 Reducer"),
    Entry(20, u"ASME 900 Reducer"),
    Entry(21, u"ASME 1500 Reducer"),
    Entry(22, u"PN10 Reducer"),
    Entry(23, u"PN16 Reducer"),
    Entry(24, u"PN25 Reducer"),
    Entry(25, u"PN40 Reducer"),
    Entry(26, u"PN64 Reducer"),
    Entry(27, u"PN100 Reducer"),
    Entry(28, u"PN160 Reducer"),
    Entry(29, u"PN250 Reducer"),
    Entry(30, u"JIS 10K Reducer"),
    Entry(31, u"JIS 16K/20K Reducer"),
    Entry(32, u"JIS 40K Reducer"),
    Entry(33, u"ASME 2500"),
    Entry(34, u"ASME 2500 Reducer"),
    Entry(252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"),
    Entry(253, u"|en|Special"),
};

}  // namespace

// A read-only float whose unit is a fixed text set with ConstantUnit rather than one picked from a
// unit table. Its help lists the entered values it depends on.
ComPtr<IDDVariable> VarAttrs_compensatedKfactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Compensated K-factor");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Help(
        u"Used in calculating flow rate from the 'Shedding Frequency'. It takes into account the 'Reference "
        u"K-factor' and installation effects due to meter body expansion (based on 'Fixed Process Temperature'), "
        u"entrance effects (based on entered 'Mating Pipe Inside Diameter' and flange type), and entered meter "
        u"factor ('Meter Factor' field).");
    v.ConstantUnit(u"puls/gal");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_flangeType(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Flange Type");
    v.Classes({VariableClass_Device});
    v.Help(
        u"Allows the electronics to correctly determine installation effects for the standard meter body and the "
        u"high pressure meter body.");
    // Uses one byte, with choices from FlangeEntries. No Handling call is made, unlike lineSize
    // and lineSizeUnits, which set read-only handling.
    v.Enumerated(1, 253, FlangeEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_installationEffect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Meter Factor");
    // The only variable in this file classed as VariableClass_Correction. It sets no unit, no
    // range and no Handling.
    v.Classes({VariableClass_Correction});
    v.Help(u"User entered value for meter factors correction.");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_lineSize(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Line Size");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    // A float with no unit of its own; its unit is held by the separate lineSizeUnits variable
    // below, as that variable's help text states.
    v.Help(u"Line Size- Nominal inside diameter of the spool.");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_lineSizeUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Line Size Units");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Help(u"Units associated with the variable 'Line Size'.");
    // Choices come from flow_units::Length in an included header rather than from a table in this
    // file. 49 is passed as the second argument.
    v.Enumerated(1, 49, flow_units::Length);
    return v.Result();
}

}  // namespace ddk
