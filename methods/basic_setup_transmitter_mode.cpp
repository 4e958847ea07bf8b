// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool TransmitterModeSection(BasicSetup&) { return false; }

}  // namespace ddk
