// The module's four exports and its resource table. Everything else of the
// component lives in the ddcomponent library and stays hidden.
#include "comrt/resources.h"
#include "server/resources.h"
#include "server/server.h"

COMRT_MODULE_RESOURCES(ddk::ModuleResources);

#define DDK_EXPORT extern "C" __attribute__((visibility("default")))

DDK_EXPORT HRESULT DllCanUnloadNow() { return ddk::CanUnloadNow(); }

DDK_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    return ddk::GetClassObject(clsid, riid, ppv);
}

DDK_EXPORT HRESULT DllRegisterServer() { return ddk::RegisterServer(); }

DDK_EXPORT HRESULT DllUnregisterServer() { return ddk::UnregisterServer(); }
