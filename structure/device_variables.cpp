// The device-variable collections: per device variable its value, units,
// sensor limits, minimum span, sensor serial number and damping under the
// fixed member names that the run-time reference paths look up, and the
// placeholder of an unused burst slot. All targets are plain references to
// variables; nothing here is evaluated at run time.
#include "structure/collections.h"
#include "structure/recipe.h"

namespace ddk {

namespace {

constexpr Target Variable(Text name) { return {name, hosttypes::ItemKind_Variable}; }

constexpr Text UnitsDescription =
    u"Unit"
    u"|fr|Unité phys"
    u"|de|Phys.Einheit"
    u"|kt|tanni";
constexpr Text UnitsHelp =
    u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    u"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
    u"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de "
    u"mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de "
    u"gamme."
    u"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    u"Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
    u"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower "
    u".e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";
constexpr Text ValueHelp =
    u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user intervention."
    u"|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de "
    u"l'utilisateur."
    u"|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert."
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";
constexpr Text SensorUnitsDescription =
    u"Snsr unit"
    u"|fr|Unité capt"
    u"|de|Sensoreinheit"
    u"|kt|sennsa-rimiltuto";
constexpr Text SensorUnitsHelp =
    u"Sensor Limit Units and Minimum Span Units- Engineering unit to be displayed with the Upper Sensor Limit, Lower "
    u"Sensor Limit, and Minimum Span."
    u"|fr|Unité de maxi/mini de gamme et unité d'étendue de mesure réglée minimum- Unité physique à afficher avec le "
    u"maxi de gamme, le mini de gamme et l'étendue de mesure réglée minimum."
    u"|de|Einheiten Meßgrenzen des Sensors und min.Meßspanne- Physikal.Einheit angezeigt mit unterer und oberer "
    u"Meßbereichsgrenze und min.Meßspanne."
    u"|kt|sennsa-rimiltuto tanni oyobi saisyousupann tanni - .b.Upper/Lower .e.sennsa-rimiltuto oyobi saisyousupannwo "
    u"hyouzisurutokino tannidesu.";
constexpr Text UpperSensorLimitDescription = u"Upper Sensor Limit";
constexpr Text UpperSensorLimitHelp = u"Defines the maximum value that the 'Upper Range Value' can be set to.";
constexpr Text LowerSensorLimitDescription = u"Lower Sensor Limit";
constexpr Text LowerSensorLimitHelp = u"Defines the minimum value that the 'Lower Range Value' can be set to.";
constexpr Text MinimumSpanDescription = u"Minimum Span";
constexpr Text MinimumSpanHelp =
    u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower Range "
    u"Value."
    u"|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle."
    u"|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende."
    u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
    u"simesiteimasu.";
constexpr Text SerialNumberDescription = u"Meter Body Serial Number";
constexpr Text SerialNumberHelp = u"The meter body trace number. It is used to determine sensor gain.";
constexpr Text FlowDampingDescription = u"Flow Damping";
constexpr Text FlowDampingHelp =
    u"This value changes the response time of flow values. The default value is set to 2 seconds. The unit of this "
    u"variable is always in seconds..";
constexpr Text TemperatureDampingDescription = u"Temperature Damping";
constexpr Text TemperatureDampingHelp =
    u"This value changes the response time of 'Process Temperature' values. The default value is set to 2 seconds. The "
    u"unit of this variable is always in seconds.";

constexpr Text FlowLabel = u"Flow";
constexpr Text FlowHelp = u"Flow Sensor- Hardware that measures flow rate.";

constexpr MemberDef VolFlowRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"volumeFlowUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"volFlowValue"), u"Volume Flow", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"volumeFlowUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"flowVolUpperSensorLimit"), UpperSensorLimitDescription, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"flowVolLowerSensorLimit"), LowerSensorLimitDescription, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanVol"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"flowDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef SheddingRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"frequencyUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"sheddingRateValue"), u"", u""},
    {u"SENSOR_UNITS", Variable(u"frequencyUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"sheddingRateUpperSensorLimit"), UpperSensorLimitDescription,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"sheddingRateLowerSensorLimit"), LowerSensorLimitDescription,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"sheddingRateminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"sheddingRateSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"sheddingRateDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef PulseRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"frequencyUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"pulseRateValue"), u"", u""},
    {u"UPPER_SENSOR_LIMIT", Variable(u"pulseRateUpperSensorLimit"), UpperSensorLimitDescription, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"pulseRateLowerSensorLimit"), LowerSensorLimitDescription, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"pulseRateminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pulseRateSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"pulseRateDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef TotalMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"totalizerUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"totalValue"), u"", u""},
    {u"UPPER_SENSOR_LIMIT", Variable(u"totalUpperSensorLimit"), UpperSensorLimitDescription, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"totalLowerSensorLimit"), LowerSensorLimitDescription, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"totalminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"totalSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"totalDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef VelFlowRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"velocityFlowUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"velFlowValue"), u"Velocity Flow", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"velocityFlowUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"flowVelUpperSensorLimit"), UpperSensorLimitDescription, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"flowVelLowerSensorLimit"), LowerSensorLimitDescription, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanVel"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"flowDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef MassFlowRateMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"massFlowUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"massFlowValue"), u"Mass Flow", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"massFlowUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"flowMassUpperSensorLimit"), UpperSensorLimitDescription, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"flowMassLowerSensorLimit"), LowerSensorLimitDescription, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanMass"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"flowDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef MeasProcessTempMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"processTempUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"procTempValue"), u"Process Temperature", ValueHelp},
    {u"SENSOR_UNITS", Variable(u"processTempUnits"), SensorUnitsDescription, SensorUnitsHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"procTempUpperSensorLimit"), UpperSensorLimitDescription, UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"procTempLowerSensorLimit"), LowerSensorLimitDescription, LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"minimumSpanMeas"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"procTempDampingValue"), TemperatureDampingDescription, TemperatureDampingHelp},
};

constexpr MemberDef MeasProcessDensMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"measProcDensityUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"measProcDensity"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"measProcessDensUpperSensorLimit"), UpperSensorLimitDescription,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"measProcessDensLowerSensorLimit"), LowerSensorLimitDescription,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"measProcessDensminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"measProcessDensSensorSerialNumber"), SerialNumberDescription,
     SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"measProcessDensDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef ColdJunctionTempMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"CJTempUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"CJTempValue"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"coldJunctionTempUpperSensorLimit"), UpperSensorLimitDescription,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"coldJunctionTempLowerSensorLimit"), LowerSensorLimitDescription,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"coldJunctionTempminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"coldJunctionTempSensorSerialNumber"), SerialNumberDescription,
     SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"coldJunctionTempDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef Electronics_temperatureMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"otherTempUnits"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"electronicTempValue"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"electronics_temperatureUpperSensorLimit"), UpperSensorLimitDescription,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"electronics_temperatureLowerSensorLimit"), LowerSensorLimitDescription,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"electronics_temperatureminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"electronics_temperatureSensorSerialNumber"), SerialNumberDescription,
     SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"electronics_temperatureDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef Signal_strMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"dummy_variable"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"signalStrength"), u"", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"signal_strengthUpperSensorLimit"), UpperSensorLimitDescription,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"signal_strengthLowerSensorLimit"), LowerSensorLimitDescription,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"signal_strengthminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"signal_strengthSensorSerialNumber"), SerialNumberDescription,
     SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"signal_strengthDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef CorrectedVolumeFlowMembers[] = {
    {u"DIGITAL_UNITS", Variable(u"correctedVolumeUnit"), UnitsDescription, UnitsHelp},
    {u"DIGITAL_VALUE", Variable(u"correctedVolumeFlow_value"), u"Corrected Volume Flow", ValueHelp},
    {u"UPPER_SENSOR_LIMIT", Variable(u"correctedVolumeFlowUpperSensorLimit"), UpperSensorLimitDescription,
     UpperSensorLimitHelp},
    {u"LOWER_SENSOR_LIMIT", Variable(u"correctedVolumeFlowLowerSensorLimit"), LowerSensorLimitDescription,
     LowerSensorLimitHelp},
    {u"MINIMUM_SPAN", Variable(u"correctedVolumeFlowminimumSpan"), MinimumSpanDescription, MinimumSpanHelp},
    {u"SENSOR_SERIAL_NUMBER", Variable(u"pvSensorSerialNumber"), SerialNumberDescription, SerialNumberHelp},
    {u"DAMPING_VALUE", Variable(u"correctedVolumeFlowDampingValue"), FlowDampingDescription, FlowDampingHelp},
};

constexpr MemberDef ScratchDataMembers[] = {
    {u"DIGITAL_VALUE", Variable(u"dummy_variable_float"), u"", u""},
    {u"DIGITAL_UNITS", Variable(u"dummy_variable"), u"", u""},
    {u"UPPER_SENSOR_LIMIT", Variable(u"dummy_variable_float"), u"", u""},
    {u"LOWER_SENSOR_LIMIT", Variable(u"dummy_variable_float"), u"", u""},
    {u"MINIMUM_SPAN", Variable(u"dummy_variable_float"), u"", u""},
    {u"DAMPING_VALUE", Variable(u"dummy_variable_float"), u"", u""},
};

}  // namespace

ComPtr<IDDCollection> CollectionAttrs_volFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, FlowLabel, FlowHelp, VolFlowRateMembers);
}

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

ComPtr<IDDCollection> CollectionAttrs_velFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, FlowLabel, FlowHelp, VelFlowRateMembers);
}

ComPtr<IDDCollection> CollectionAttrs_massFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, FlowLabel, FlowHelp, MassFlowRateMembers);
}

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

ComPtr<IDDCollection> CollectionAttrs_scratchData(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj) {
    return CollectionRecipe(Kernel, ComponentModel, Obj, u"Scratch Data", std::nullopt, ScratchDataMembers);
}

}  // namespace ddk
