// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool RangeValues(BasicSetup&) { return false; }

}  // namespace ddk
