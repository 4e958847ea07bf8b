// Not built yet.
#include "methods/basic_setup.h"

namespace ddk {

bool SignalProcessingAndClosing(BasicSetup&) { return false; }

}  // namespace ddk
