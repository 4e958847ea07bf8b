// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool FlangeTypeAndPipeDiameter(BasicSetup&) { return false; }

}  // namespace ddk
