// Reference K-factor: asked for until it lies in its range, with no message
// for a refused one; the warning on the sensor limits, command 139, and
// command 128 reading back what the flange step writes.
#include "methods/basic_setup.h"
#include "methods/value_entries.h"

namespace ddk {

bool ReferenceKFactor(BasicSetup& s) {
    MethodRun& m = s.m;
    do {
        if (m.EditDeviceVariable(u"|en|Reference K-factor"
                                 u"\r\n"
                                 u"\r\n"
                                 u"Enter the 'Reference K-factor' found on the meter body tag:",
                                 u"referenceKfactor"))
            return true;
    } while (!WithinSingleRange(m, u"referenceKfactor", 0.1325, 1875.0));
    if (m.Acknowledge(SensorLimitsWarningText)) return true;
    if (m.SendAndShow(139, s.status)) return true;
    return m.SendAndShow(128, s.status);
}

}  // namespace ddk
