// The device-information pages: identification, revision numbers, the
// sensor menu, alarm type and security.
#include "menus/online.h"

namespace ddk {

namespace {

// Six identification variables, all shown read-only and in this order.
constexpr MenuEntryDef IdentificationEntries[] = {
    VariableRef(u"tag", DisplayReadOnly),
    VariableRef(u"device_type", DisplayReadOnly),
    VariableRef(u"final_assembly_number", DisplayReadOnly),
    VariableRef(u"date", DisplayReadOnly),
    VariableRef(u"descriptor", DisplayReadOnly),
    VariableRef(u"message", DisplayReadOnly),
};

// Four read-only revision variables, with the METHOD_show_dd_rev method entry last.
constexpr MenuEntryDef RevisionNumbersEntries[] = {
    VariableRef(u"universal_revision", DisplayReadOnly),
    VariableRef(u"transmitter_revision", DisplayReadOnly),
    VariableRef(u"software_revision", DisplayReadOnly),
    VariableRef(u"hardware_revision", DisplayReadOnly),
    MethodRef(u"METHOD_show_dd_rev"),
};

// The fixed head of the Sensor menu; both entries always come before the conditional
// temperature-sensor entry.
constexpr MenuEntryDef SensorHead[] = {
    MenuRef(u"Process1_hh"),
    MenuRef(u"Flow_Sensor_hh"),
};

// Two sub-menu references followed by the method_refresh entry.
constexpr MenuEntryDef AlarmTypeAndSecurityEntries[] = {
    MenuRef(u"alarm_type_hh"),
    MenuRef(u"security_hh"),
    MethodRef(u"method_refresh"),
};

// Six read-only alarm variables, laid out two to a line.
constexpr MenuEntryDef AlarmTypeEntries[] = {
    VariableRef(u"loop_alarm_code", DisplayReadOnly), VariableRef(u"alarmLevelSelect", DisplayReadOnly),
    VariableRef(u"hiAlarmCurrent", DisplayReadOnly),  VariableRef(u"hiSaturationCurrent", DisplayReadOnly),
    VariableRef(u"lowAlarmCurrent", DisplayReadOnly), VariableRef(u"lowSaturationCurrent", DisplayReadOnly),
};

constexpr MenuEntryDef SecurityEntries[] = {
    VariableRef(u"write_protect", DisplayReadOnly),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Identification_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Identification", IdentificationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Revision_Numbers_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Revision Numbers", RevisionNumbersEntries);
}

ComPtr<IDDMenu> MenuAttrs_Sensor_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Sensor");
    m.NewList();
    m.Add(SensorHead);
    // Two independent tests, the constant on the left, each reading anew.
    if (m.Holds(0 == TransmitterMode)) m.Add(MenuRef(u"Temperature_Sensor_hh_transmodeiswithout_ro"));
    // With a stable TransmitterMode exactly one temperature entry is added: 0 gives the "without"
    // entry, any other value the "with" entry; if the value changes between the two reads, both or
    // neither can be added.
    if (!m.Holds(0 == TransmitterMode)) m.Add(MenuRef(u"Temperature_Sensor_hh_transmodeiswith_ro"));
    // Meter_Body_hh is added after the temperature entry, whatever the tests chose.
    m.Add(MenuRef(u"Meter_Body_hh"));
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Alarm_Type_and_Security_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Alarm Type and Security", AlarmTypeAndSecurityEntries);
}

ComPtr<IDDMenu> MenuAttrs_alarm_type_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMenu*& Obj) {
    // This label carries an "|en|" prefix, unlike the other labels in this file.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Alarm Configuration", AlarmTypeEntries);
}

ComPtr<IDDMenu> MenuAttrs_security_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Security", SecurityEntries);
}

}  // namespace ddk
