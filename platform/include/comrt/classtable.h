// The class table: class objects registered by the running process, and
// in-process server modules found through the registry or loaded from a file.
#pragma once

#include "comrt/types.h"

constexpr std::uint32_t CLSCTX_INPROC_SERVER = 0x1;
constexpr std::uint32_t CLSCTX_ALL = 0x17;

extern "C" {
// Makes `factory` (an IClassFactory) the class object of clsid for this process.
// A clsid registered twice: the later registration wins until it is revoked.
COMRT_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, std::uint32_t* cookie);
COMRT_API HRESULT CoRevokeClassObject(std::uint32_t cookie);

// The class object of clsid: first the process's registrations; then the
// in-process server that the registry names under CLSID\{clsid}\InprocServer32,
// loaded once and kept loaded. REGDB_E_CLASSNOTREG when neither knows it.
COMRT_API HRESULT CoGetClassObject(REFCLSID clsid, std::uint32_t context, void* reserved, REFIID riid,
                                   void** ppv);
COMRT_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, std::uint32_t context, REFIID riid,
                                   void** ppv);

// Loads an in-process server module from its file (or finds it if loaded) and
// hands out its handle. The module stays loaded until CoFreeUnusedLibraries
// finds it unused.
COMRT_API HRESULT CoLoadServerModule(const char* path, void** module);
// The class object of clsid straight from a loaded server module's DllGetClassObject.
COMRT_API HRESULT CoGetClassObjectFromModule(void* module, REFCLSID clsid, REFIID riid, void** ppv);
// One of the module's exported functions, or HRESULT_PROC_NOT_FOUND.
COMRT_API HRESULT CoGetModuleProc(void* module, const char* name, void** proc);
// Unloads every loaded server module whose DllCanUnloadNow answers S_OK.
COMRT_API void CoFreeUnusedLibraries();
}
