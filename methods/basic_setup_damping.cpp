// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool PrimaryDamping(BasicSetup&) { return false; }

}  // namespace ddk
