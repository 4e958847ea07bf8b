// The device status menu, whose label summarises 35 status bits, and the
// alert menu with the same items.
#include "menus/online.h"

namespace ddk {

namespace {

constexpr Live DeviceStatus{u"device_status"};
constexpr Live Status0{u"device_specific_status_0"};
constexpr Live Status1{u"device_specific_status_1"};
constexpr Live Status2{u"device_specific_status_2"};
constexpr Live Status3{u"device_specific_status_3"};

// Each term reads its variable anew; the terms are ORed left to right and
// all of them are read, also after a set bit.
constexpr auto Failed = (Status1 & 0x01)     // Electronics Temperature Sensor Failure
                        | (Status0 & 0x08)   // Coprocessor Coefficient Error
                        | (Status0 & 0x20)   // Output Board Electronics Failure
                        | (Status0 & 0x10)   // Digital Filter Error
                        | (Status0 & 0x80)   // Electronics Failure
                        | (Status2 & 0x01)   // Factory Non-Volatile Memory Error
                        | (Status0 & 0x02)   // Non-Volatile Memory Error
                        | (Status3 & 0x80)   // Process Temperature Electronics Failure
                        | (Status0 & 0x04)   // RAM Test Error
                        | (Status0 & 0x01)   // ROM Checksum Error
                        | (Status2 & 0x04)   // Internal Communication Fault
                        | (Status2 & 0x02)   // Internal Signal Fault
                        | (Status0 & 0x40)   // Software Detected Error
                        | (Status1 & 0x04)   // Temperature Conversion Error
                        | (Status1 & 0x02);  // Thermocouple Failure

constexpr auto Maintenance = (Status1 & 0x10)          // Electronics Temperature Out of Limits
                             | (Status3 & 0x08)        // Electronics Temperature above Sensor Limits
                             | (Status3 & 0x04)        // Electronics Temperature below Sensor Limits
                             | (Status3 & 0x02)        // Fixed Process Temperature Active
                             | (Status1 & 0x20)        // Low Flow Cutoff Overrange
                             | (Status2 & 0x08)        // Low Loop Voltage
                             | (Status1 & 0x40)        // Low-pass Filter Overrange
                             | (Status1 & 0x08)        // Invalid Configuration
                             | (Status1 & 0x80)        // Trigger Overrange
                             | (DeviceStatus & 0x01)   // Primary Variable Out of Limits
                             | (DeviceStatus & 0x04)   // Analog Output Saturated
                             | (DeviceStatus & 0x02);  // Non-Primary Variable Out of Limits

constexpr auto Advisory = (DeviceStatus & 0x08)  // Analog Output Fixed
                          | (Status2 & 0x20)     // Flow Simulation Mode
                          | (Status2 & 0x10)     // Flow Signal Injection
                          | (Status3 & 0x20)     // Process Temperature above Density Calculation Limits
                          | (Status3 & 0x10)     // Process Temperature below Density Calculation Limits
                          | (Status3 & 0x01)     // Pulse Output Fixed
                          | (Status2 & 0x40)     // KEEN Fluid Alert Active
                          | (Status3 & 0x40);    // Process Temperature Out of Range

constexpr MenuEntryDef DeviceStatusEntries[] = {
    MethodRef(u"method_refresh_alert_hh"),
    VariableRef(u"device_status", DisplayReadOnly),
    VariableRef(u"device_specific_status_0", DisplayReadOnly),
    VariableRef(u"device_specific_status_1", DisplayReadOnly),
    VariableRef(u"device_specific_status_2", DisplayReadOnly),
    VariableRef(u"device_specific_status_3", DisplayReadOnly),
    MethodRef(u"method_no_active_alerts_hh"),
};

constexpr MenuEntryDef AlertsEntries[] = {
    MethodRef(u"method_refresh_alert_hh"),
    MethodRef(u"method_no_active_alerts_hh"),
    VariableRef(u"device_status", DisplayReadOnly),
    VariableRef(u"device_specific_status_0", DisplayReadOnly),
    VariableRef(u"device_specific_status_1", DisplayReadOnly),
    VariableRef(u"device_specific_status_2", DisplayReadOnly),
    VariableRef(u"device_specific_status_3", DisplayReadOnly),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_device_status_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    // The label is put empty before any status is read, then as chosen.
    m.Label(u"");
    if (m.Holds(Failed))
        m.Label(u"|en zz|Device Status: Failed");
    else if (m.Holds(Maintenance))
        m.Label(u"|en zz|Device Status: Maintenance");
    else if (m.Holds(Advisory))
        m.Label(u"|en zz|Device Status: Advisory");
    else
        m.Label(u"|en zz|Device Status: Good");
    m.NewList();
    m.Add(DeviceStatusEntries);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Alerts_menu_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Alerts", AlertsEntries);
}

}  // namespace ddk
