// Process and base density: for each, its units once, then the value until
// it is above 0, written with its units by the density's own command.
#include "methods/basic_setup.h"
#include "methods/value_entries.h"

namespace ddk {

namespace {

struct DensityStep {
    Text units;
    Text unitsPrompt;
    PositiveEntry value;
    std::int32_t command;
};

constexpr DensityStep DensitySteps[] = {
    {u"fixedProcDensityUnits",
     u"|en|Fixed Process Density Units"
     u"\r\n"
     u"\r\n"
     u"Select the 'Process Density' units:",
     FixedProcessDensityEntry, 150},
    {u"baseDensityUnits",
     u"|en|Base Process Density Units"
     u"\r\n"
     u"\r\n"
     u"Select the 'Base Process Density' units:",
     {u"baseDensityValue",
      u"|en|Base Process Density"
      u"\r\n"
      u"\r\n"
      u"Enter the 'Base Process Density':",
      u"Enter a value greater than 0 to be a valid 'Base Process Density'."},
     171},
};

}  // namespace

bool ProcessAndBaseDensity(BasicSetup& s) {
    MethodRun& m = s.m;
    for (const DensityStep& step : DensitySteps) {
        if (m.EditDeviceVariable(step.unitsPrompt, step.units)) return true;
        if (EnterPositiveValue(m, step.value)) return true;
        if (m.SendAndShow(step.command, s.status)) return true;
    }
    return false;
}

}  // namespace ddk
