// Process fluid and fixed process temperature: the fluid written with
// command 144, then units and temperature until the temperature lies within
// the limits of its units, written with command 142.
#include <string>

#include "methods/basic_setup.h"

namespace ddk {

namespace {

// The limits of one temperature unit, for temperature-compensated saturated
// steam or for every other fluid, and the prompt's last piece that names
// them. Each row keeps its own limits: they are not converted from degC.
struct TemperatureRow {
    std::int16_t units;
    bool saturatedSteam;
    Text range;
    double lower;
    double upper;
};

constexpr TemperatureRow TemperatureRows[] = {
    {32, false, u"Enter the 'Process Temperature' between -200 degC and 427 degC:", -200.0, 427.0},
    {32, true, u"Enter the 'Process Temperature' between 80 degC and 320 degC:", 80.0, 320.0},
    {33, false, u"Enter the 'Process Temperature' between -328 degF and 800.6 degF:", -328.0, 800.6},
    {33, true, u"Enter the 'Process Temperature' between 176 degF and 608 degF:", 176.0, 608.0},
    {34, false, u"Enter the 'Process Temperature' between 131.7 degR and 1260.2 degR:", 131.7, 1260.2},
    {34, true, u"Enter the 'Process Temperature' between 635.6 degR and 1067.6 degR:", 635.6, 1067.6},
    {35, false, u"Enter the 'Process Temperature' between 73.2 Kelvin and 700.1 Kelvin:", 73.2, 700.1},
    {35, true, u"Enter the 'Process Temperature' between 353.1 Kelvin and 593.1 Kelvin:", 353.1, 593.1},
};

constexpr Text TemperatureTitle =
    u"|en|Fixed Process Temperature"
    u"\r\n"
    u"\r\n";

// The row of the units the host holds, for the fluid read only where the
// units have rows; none for other units.
const TemperatureRow* TemperatureRowOf(MethodRun& m, std::int16_t units) {
    bool known = false;
    for (const TemperatureRow& row : TemperatureRows) known = known || row.units == units;
    if (!known) return nullptr;
    const bool saturatedSteam = m.GetIntegerValue(u"processFluid") == 2;
    for (const TemperatureRow& row : TemperatureRows)
        if (row.units == units && row.saturatedSteam == saturatedSteam) return &row;
    return nullptr;
}

}  // namespace

bool ProcessFluidAndTemperature(BasicSetup& s) {
    MethodRun& m = s.m;
    if (m.EditDeviceVariable(u"|en|Process Fluid"
                             u"\r\n"
                             u"\r\n"
                             u"Select the type of 'Process Fluid' being measured:",
                             u"processFluid"))
        return true;
    if (m.SendAndShow(144, s.status)) return true;
    s.choice1 = 1;
    do {
        s.choice1 = 0;
        if (m.EditDeviceVariable(u"|en|Fixed Process Temperature Units"
                                 u"\r\n"
                                 u"\r\n"
                                 u"Select the 'Process Temperature' units:",
                                 u"fixedProcTempUnits"))
            return true;
        const TemperatureRow* row = TemperatureRowOf(m, m.GetIntegerValue(u"fixedProcTempUnits"));
        if (!row) break;
        const std::u16string prompt = std::u16string(TemperatureTitle) + std::u16string(row->range);
        if (m.EditDeviceVariable(Text(prompt), u"fixedProcTemp")) return true;
        // The host holds the temperature in single precision: each limit is
        // taken as the host would hold it, so that exactly the limit passes.
        // A value that is no number is refused as too high.
        if (!(CompareWithSingleBound(m.GetFloatValue(u"fixedProcTemp"), row->upper) <= 0)) {
            if (m.Acknowledge(u"|en|Value was too high.")) return true;
            s.choice1 = 1;
        }
        if (CompareWithSingleBound(m.GetFloatValue(u"fixedProcTemp"), row->lower) < 0) {
            if (m.Acknowledge(u"|en|Value was too low.")) return true;
            s.choice1 = 1;
        }
    } while (s.choice1 == 1);
    return m.SendAndShow(142, s.status);
}

}  // namespace ddk
