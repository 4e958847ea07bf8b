// The live measured values.
#include "variables/measured_values.h"

namespace ddk {

namespace {

// Shared by volume, mass and velocity flow, so all three show the same help text, and editing it
// changes all three.
constexpr Text FlowValueHelp = u"'Digital Value' that represents the actual 'Flow Rate' in the line.";

// Used by both sheddingRateValue and shed_at_urv as their fixed unit, which keeps the two
// frequencies on one unit text.
constexpr Text FrequencyUnit = u"Hz|kt|.b.Hz.e.";

}  // namespace

// Volume, mass and velocity flow are built the same way apart from the label: input and dynamic
// classes, the shared help, float type, and no Handling or unit call.
ComPtr<IDDVariable> VarAttrs_volFlowValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Input, VariableClass_Dynamic});
    v.Label(u"Volume Flow");
    v.Help(FlowValueHelp);
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_massFlowValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Input, VariableClass_Dynamic});
    v.Label(u"Mass Flow");
    v.Help(FlowValueHelp);
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_velFlowValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Input, VariableClass_Dynamic});
    v.Label(u"Velocity Flow");
    v.Help(FlowValueHelp);
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_procTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Input, VariableClass_Dynamic});
    v.Label(u"Process Temperature");
    v.Help(u"Process Temperature - 'Digital Value' that represents the 'Process Temperature'.");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_CJTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // Classed as computation rather than input. Unlike the flow values, it also sets read-only
    // handling.
    v.Classes({VariableClass_Computation, VariableClass_Dynamic});
    v.Label(u"Cold Junction Temperature");
    v.Handling({HandlingFlag_Read});
    v.Help(u"Current temperature of the thermocouple cold junction");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_measProcDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // Built like the flow values, with input and dynamic classes and no Handling call, even though
    // its label calls the value calculated.
    v.Classes({VariableClass_Input, VariableClass_Dynamic});
    v.Label(u"Calculated Process Density");
    v.Help(u"Calculated Process Density - 'Digital Value' that represents the calculated density of the fluid in the "
           u"line.");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_sheddingRateValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Shedding Frequency");
    // Uses the frequency and dynamic classes with read-only handling. Below, Float is set before
    // ConstantUnit, while compensatedKfactor sets its unit first; both orders appear in the shown
    // procedures.
    v.Classes({VariableClass_Frequency, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    v.Help(u"The 'Shedding Frequency' from the vortex sensor");
    v.Float();
    v.ConstantUnit(FrequencyUnit);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_signalStrength(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Signal Strength");
    // Uses the Device and dynamic classes. The help text uses \r\n breaks and two-space indents to
    // lay out its troubleshooting list, and it gives 4.0 as the expected signal-to-trigger ratio.
    v.Classes({VariableClass_Device, VariableClass_Dynamic});
    v.Help(u"The signal-to-trigger ratio is the ratio of the 'Signal Strength' to the 'Trigger Level'. \r\n"
           u"The signal-to-trigger ratio should be greater than 4.0 under normal flowing conditions. \r\n"
           u"Low signal-to-trigger level can be caused by: \r\n"
           u"  Improper configuration. \r\n"
           u"  Improper setting of signal processing. \r\n"
           u"  Failing sensor. \r\n"
           u"  Cavitation. \r\n"
           u"  Blocked meter body.   \r\n"
           u"If the signal-to-trigger ratio is less than 4.0 under normal flowing conditions: \r\n"
           u"  Check the configuration to ensure that it is configured properly. \r\n"
           u"  Check the signal processing parameters and/or perform an 'Optimize Flow Range'. \r\n"
           u"  Check the impedance of the sensor using the procedure from the manual. \r\n"
           u"  Verify that cavitation is not occurring. \r\n"
           u"Consult the manual for further troubleshooting.");
    v.Handling({HandlingFlag_Read});
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_shed_at_urv(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Shedding Frequency at URV");
    // Has the frequency class but not VariableClass_Dynamic, unlike sheddingRateValue. Its help
    // describes it as calculated from configuration values rather than read from the sensor.
    v.Classes({VariableClass_Frequency});
    v.Handling({HandlingFlag_Read});
    v.Help(u"The calculated shedding frequency at URV.  This is calculated based "
           u"on 'Process Fluid', 'Upper Range Value', and 'Compensated K-factor'. If 'Process Temperature' is mapped "
           u"to the PV, the value is based on 'Volumetric Flow' at the 'Upper Sensor Limit'. This is helpful when using "
           u"an external frequency generator to verify the electronics.");
    v.Float();
    v.ConstantUnit(FrequencyUnit);
    return v.Result();
}

}  // namespace ddk
