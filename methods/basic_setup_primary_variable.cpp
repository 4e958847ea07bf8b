// Basic setup: the primary variable of the analog output and its units.
#include "methods/basic_setup.h"
#include "methods/output_methods.h"

namespace ddk {

bool PrimaryVariableAndUnits(BasicSetup& s) {
    MethodRun& m = s.m;
    if (ChoosePrimaryVariable(m, PrimaryVariableListForMode(m).variable)) return true;
    // Sent also when the user kept the choice; a refusal is only shown.
    if (m.SendAndShow(51, s.status)) return true;
    // A code without units in the table gets no prompt, and command 44 is
    // still sent.
    if (EditPrimaryVariableUnits(m)) return true;
    return m.SendAndShow(44, s.status);
}

}  // namespace ddk
