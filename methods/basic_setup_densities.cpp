// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool ProcessAndBaseDensity(BasicSetup&) { return false; }

}  // namespace ddk
