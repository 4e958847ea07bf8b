// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool PrimaryVariableAndUnits(BasicSetup&) { return false; }

}  // namespace ddk
