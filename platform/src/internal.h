// Connections between the runtime's own services; not part of its surface.
#pragma once

#include "comrt/types.h"

namespace comrt::detail {
// The class object of a class that the runtime itself implements (the keyed
// collection), queried for riid; REGDB_E_CLASSNOTREG for any other class.
HRESULT GetBuiltinClassObject(REFCLSID clsid, REFIID riid, void** ppv);
}  // namespace comrt::detail
