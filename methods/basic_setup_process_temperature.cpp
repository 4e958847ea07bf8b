// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool ProcessFluidAndTemperature(BasicSetup&) { return false; }

}  // namespace ddk
