// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool ReferenceKFactor(BasicSetup&) { return false; }

}  // namespace ddk
