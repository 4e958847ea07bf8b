// The device-variable collections: per device variable its value, units,
// sensor limits, minimum span, sensor serial number and damping under the
// fixed member names that the run-time reference paths look up, and the
// placeholder of an unused burst slot. All targets are plain references to
// variables; nothing here is evaluated at run time.
#include "structure/collections.h"
#include "structure/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Wraps a variable name in a Target of kind ItemKind_Variable. Every member target in the tables
// below is built through this helper, so no member in this file points at a collection or an
// array.
constexpr Target Variable(Text name) { return {name, hosttypes::ItemKind_Variable}; }

// A multi-language text: the default comes first, and each further section begins with a |code|
// marker. It describes DIGITAL_UNITS in every table except ScratchDataMembers, whose member texts
// are all empty.
constexpr Text UnitsDescription =
    u"Unit"
    u"|fr|Unité phys"
    u"|de|Phys.Einheit"
    u"|kt|tanni";
// Help for DIGITAL_VALUE in nine tables. The shedding-rate, pulse-rate, total and scratch tables
// give that member an empty help instead.
constexpr Text ValueHelp =
    u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user intervention."
    u"|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de "
    u"l'utilisateur."
    u"|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert."
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";
// Used only where a table has a SENSOR_UNITS member: volume flow, shedding rate, velocity flow,
// mass flow and process temperature. The other tables leave SENSOR_UNITS out entirely rather than
// giving it empty texts.
constexpr Text SensorUnitsDescription =
    u"Snsr unit"
    u"|fr|Unité capt"
    u"|de|Sensoreinheit"
    u"|kt|sennsa-rimiltuto";
// Paired with SensorUnitsDescription on each SENSOR_UNITS member. Those members target the same
// variable as their table's DIGITAL_UNITS, so this help and DeviceVariableUnitsHelp describe one
// variable under two member names.
constexpr Text SensorUnitsHelp =
    u"Sensor Limit Units and Minimum Span Units- Engineering unit to be displayed with the Upper Sensor Limit, Lower "
    u"Sensor Limit, and Minimum Span."
    u"|fr|Unité de maxi/mini de gamme et unité d'étendue de mesure réglée minimum- Unité physique à afficher avec le "
    u"maxi de gamme, le mini de gamme et l'étendue de mesure réglée minimum."
    u"|de|Einheiten Meßgrenzen des Sensors und min.Meßspanne- Physikal.Einheit angezeigt mit unterer und oberer "
    u"Meßbereichsgrenze und min.Meßspanne."
    u"|kt|sennsa-rimiltuto tanni oyobi saisyousupann tanni - .b.Upper/Lower .e.sennsa-rimiltuto oyobi saisyousupannwo "
    u"hyouzisurutokino tannidesu.";
// Only DAMPING_VALUE in the process-temperature table uses this label and the help below. Every
// other damping member carries FlowDampingLabel and FlowDampingHelp, except the scratch table's
// member, which is empty.
constexpr Text TemperatureDampingDescription = u"Temperature Damping";
constexpr Text TemperatureDampingHelp =
    u"This value changes the response time of 'Process Temperature' values. The default value is set to 2 seconds. The "
    u"unit of this variable is always in seconds.";

// The collection label for volume flow, velocity flow and mass flow. Process temperature, process
// density and scratch data pass their own label, and the remaining collections pass none.
constexpr Text FlowLabel = u"Flow";
// The collection help, passed together with FlowLabel by the same three procedures.
constexpr Text FlowHelp = u"Flow Sensor- Hardware that measures flow rate.";

// Eight members. DIGITAL_UNITS and SENSOR_UNITS both target volumeFlowUnits, so the two names read
// and write one variable. pvSensorSerialNumber is shared with four other tables, and
// flowDampingValue with the velocity and mass tables. A value written through this collection
// therefore also changes what those collections show.
constexpr MemberDef VolFlowRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"volumeFlowUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"volFlowValue"), u"Volume Flow", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"volumeFlowUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"flowVolUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"flowVolLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanVol"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SensorSerialNumberLabel, SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"flowDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// frequencyUnits serves as both units members here and as DIGITAL_UNITS of the pulse-rate table,
// so the two frequency collections always report the same unit. DIGITAL_VALUE carries an empty
// description and help, unlike the flow tables.
constexpr MemberDef SheddingRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"frequencyUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"sheddingRateValue"), u"", u""},
    {u"SENSOR_UNITS", Variable(u"frequencyUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"sheddingRateUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"sheddingRateLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"sheddingRateminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"sheddingRateSensorSerialNumber"), SensorSerialNumberLabel,
     SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"sheddingRateDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Seven members with no SENSOR_UNITS entry, even though the shedding-rate table, which shares
// frequencyUnits, has one. DIGITAL_VALUE texts are empty here as well.
constexpr MemberDef PulseRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"frequencyUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"pulseRateValue"), u"", u""},
    {u"UPPER_SENSOR_LIMIT", Variable(u"pulseRateUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"pulseRateLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"pulseRateminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pulseRateSensorSerialNumber"), SensorSerialNumberLabel,
     SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"pulseRateDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Seven members that use totalizerUnits for units and have no SENSOR_UNITS. Every other target
// carries the total prefix, so no variable is shared with another table.
constexpr MemberDef TotalMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"totalizerUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"totalValue"), u"", u""},
    {u"UPPER_SENSOR_LIMIT", Variable(u"totalUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"totalLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"totalminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"totalSensorSerialNumber"), SensorSerialNumberLabel, SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"totalDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Same shape and order as the volume-flow table. The units, value, sensor limits and minimum span
// are velocity variables, while the serial number and damping targets are the same variables
// volume flow uses.
constexpr MemberDef VelFlowRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"velocityFlowUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"velFlowValue"), u"Velocity Flow", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"velocityFlowUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"flowVelUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"flowVelLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanVel"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SensorSerialNumberLabel, SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"flowDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// The third table of this shape. Mass flow keeps its own units, limits and span, but reuses
// pvSensorSerialNumber and flowDampingValue.
constexpr MemberDef MassFlowRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"massFlowUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"massFlowValue"), u"Mass Flow", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"massFlowUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"flowMassUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"flowMassLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanMass"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SensorSerialNumberLabel, SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"flowDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Shares pvSensorSerialNumber with the flow tables but has its own damping variable,
// procTempDampingValue. That member is described by the temperature texts rather than the
// flow-damping ones.
constexpr MemberDef MeasProcessTempMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"processTempUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"procTempValue"), u"Process Temperature", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"processTempUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"procTempUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"procTempLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanMeas"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SensorSerialNumberLabel, SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"procTempDampingValue"), TemperatureDampingDescription, TemperatureDampingHelp},
};

// DIGITAL_VALUE has an empty description yet keeps ValueHelp. The collection's label and help are
// given inline by CollectionAttrs_measProcessDens.
constexpr MemberDef MeasProcessDensMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"measProcDensityUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"measProcDensity"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"measProcessDensUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"measProcessDensLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"measProcessDensminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"measProcessDensSensorSerialNumber"), SensorSerialNumberLabel,
     SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"measProcessDensDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Seven members, none shared with another table. Its procedure passes no collection label or help.
constexpr MemberDef ColdJunctionTempMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"CJTempUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"CJTempValue"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"coldJunctionTempUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"coldJunctionTempLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"coldJunctionTempminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"coldJunctionTempSensorSerialNumber"), SensorSerialNumberLabel,
     SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"coldJunctionTempDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Units come from otherTempUnits, while every other target carries the electronics_temperature
// prefix.
constexpr MemberDef Electronics_temperatureMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"otherTempUnits"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"electronicTempValue"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"electronics_temperatureUpperSensorLimit"), UpperSensorLimitLabel,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"electronics_temperatureLowerSensorLimit"), LowerSensorLimitLabel,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"electronics_temperatureminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"electronics_temperatureSensorSerialNumber"), SensorSerialNumberLabel,
     SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"electronics_temperatureDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// DIGITAL_UNITS targets dummy_variable, the same variable the scratch table uses for its units,
// rather than a units variable of its own.
constexpr MemberDef Signal_strMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"dummy_variable"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"signalStrength"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"signal_strengthUpperSensorLimit"), UpperSensorLimitLabel, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"signal_strengthLowerSensorLimit"), LowerSensorLimitLabel, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"signal_strengthminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"signal_strengthSensorSerialNumber"), SensorSerialNumberLabel,
     SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"signal_strengthDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Seven members, and pvSensorSerialNumber is the only target shared with another table.
// DIGITAL_VALUE has its own description, even though the procedure passes no collection label.
constexpr MemberDef CorrectedVolumeFlowMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"correctedVolumeUnit"), UnitsDescription, DeviceVariableUnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"correctedVolumeFlow_value"), u"Corrected Volume Flow", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"correctedVolumeFlowUpperSensorLimit"), UpperSensorLimitLabel,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"correctedVolumeFlowLowerSensorLimit"), LowerSensorLimitLabel,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"correctedVolumeFlowminimumSpan"), MinimumSpanLabel, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SensorSerialNumberLabel, SensorSerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"correctedVolumeFlowDampingValue"), FlowDampingLabel, FlowDampingHelp},
};

// Six members, all with empty texts. DIGITAL_VALUE, both sensor limits, MINIMUM_SPAN and
// DAMPING_VALUE all target dummy_variable_float, and DIGITAL_UNITS targets dummy_variable. There
// is no SENSOR_UNITS or SENSOR_SERIAL_NUMBER, and DIGITAL_VALUE comes before DIGITAL_UNITS, unlike
// every other table.
constexpr MemberDef ScratchDataMembers[] = {
    {u"DIGITAL_VALUE", Variable(u"dummy_variable_float"), u"", u""},
    {u"DIGITAL_UNITS", Variable(u"dummy_variable"), u"", u""},
    {u"UPPER_SENSOR_LIMIT", Variable(u"dummy_variable_float"), u"", u""},
    {u"LOWER_SENSOR_LIMIT", Variable(u"dummy_variable_float"), u"", u""},
    {u"MINIMUM_SPAN", Variable(u"dummy_variable_float"), u"", u""},
    {u"DAMPING_VALUE", Variable(u"dummy_variable_float"), u"", u""},
};

}  // namespace

// Each procedure below passes the kernel, component model and output slot Obj unchanged to
// CollectionRecipe, along with a collection label, a help and one member table. It returns
// whatever CollectionRecipe returns.
ComPtr<IDDCollection> CollectionAttrs_volFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, FlowLabel, FlowHelp, VolFlowRateMembers);
}

// std::nullopt for both label and help. Pulse rate, total, cold junction, electronics temperature,
// signal strength and corrected volume flow do the same.
ComPtr<IDDCollection> CollectionAttrs_sheddingRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, SheddingRateMembers);
}

ComPtr<IDDCollection> CollectionAttrs_pulseRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, PulseRateMembers);
}

ComPtr<IDDCollection> CollectionAttrs_total(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, TotalMembers);
}

// Same label and help as volume flow; only the member table differs.
ComPtr<IDDCollection> CollectionAttrs_velFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, FlowLabel, FlowHelp, VelFlowRateMembers);
}

ComPtr<IDDCollection> CollectionAttrs_massFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, FlowLabel, FlowHelp, MassFlowRateMembers);
}

// Label and help are written inline here and in the process-density procedure instead of through
// named constants.
ComPtr<IDDCollection> CollectionAttrs_measProcessTemp(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, u"Temperature",
                            u"Temperature Sensor- Hardware that measures process temperature.", MeasProcessTempMembers);
}

ComPtr<IDDCollection> CollectionAttrs_measProcessDens(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, u"Process Density",
                            u"Process Density - the measured density of the 'Process Fluid'.", MeasProcessDensMembers);
}

ComPtr<IDDCollection> CollectionAttrs_coldJunctionTemp(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, ColdJunctionTempMembers);
}

ComPtr<IDDCollection> CollectionAttrs_electronics_temperature(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, Electronics_temperatureMembers);
}

ComPtr<IDDCollection> CollectionAttrs_signal_str(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, Signal_strMembers);
}

ComPtr<IDDCollection> CollectionAttrs_correctedVolumeFlow(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, std::nullopt, std::nullopt, CorrectedVolumeFlowMembers);
}

// Passes a label but no help, together with the one table whose member texts are all empty.
ComPtr<IDDCollection> CollectionAttrs_scratchData(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, u"Scratch Data", std::nullopt, ScratchDataMembers);
}

}  // namespace ddk
