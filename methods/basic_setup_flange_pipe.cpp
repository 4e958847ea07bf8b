// Flange type, the display selection brought into line with the mode and
// the fluid, command 129; then the pipe inside diameter with command 143.
#include <cstdint>

#include "methods/basic_setup.h"
#include "methods/mode_repairs.h"
#include "methods/value_entries.h"

namespace ddk {

namespace {

// Without the sensor neither the process temperature (0x100) nor the
// calculated process density (0x200) is offered; with it, the density only
// for a temperature-compensated fluid. The selection is written back also
// where nothing changes.
void AdjustDisplaySelection(MethodRun& m) {
    if (m.GetIntegerValue(u"transmitter_mode") == 0) {
        MaskDisplaySelection(m, 0xFCFF);
        return;
    }
    const std::int16_t mode = m.GetIntegerValue(u"transmitter_mode");
    const std::int16_t fluid = m.GetIntegerValue(u"processFluid");
    const std::int16_t fluidAgain = m.GetIntegerValue(u"processFluid");
    if (mode != 1 || fluid == 2 || fluidAgain == 3) return;
    MaskDisplaySelection(m, 0xFDFF);
}

}  // namespace

bool FlangeTypeAndPipeDiameter(BasicSetup& s) {
    MethodRun& m = s.m;
    if (m.EditDeviceVariable(u"|en|Flange Type"
                             u"\r\n"
                             u"\r\n"
                             u"Select the 'Flange Type' of the meter body:",
                             u"flangeType"))
        return true;
    AdjustDisplaySelection(m);
    if (m.SendAndShow(129, s.status)) return true;
    if (m.EditDeviceVariable(u"|en|Pipe Inside Diameter Units"
                             u"\r\n"
                             u"\r\n"
                             u"Select the 'Mating Pipe Inside Diameter' units:",
                             u"pipeIdUnits"))
        return true;
    if (EnterPipeDiameter(m, s.pipeIdagain)) return true;
    return m.SendAndShow(143, s.status);
}

}  // namespace ddk
