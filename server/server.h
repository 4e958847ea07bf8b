// The in-process server: its class objects, its unload answer, its
// self-registration and where its own file lies.
#pragma once

#include <atomic>
#include <string>

#include "comrt/resources.h"
#include "comrt/types.h"

namespace ddk {

// Live component objects and class-factory locks; DllCanUnloadNow answers from it.
std::atomic<long>& ModuleLockCount() noexcept;

// Held by every component object for its lifetime.
class ModuleLock {
public:
    ModuleLock() noexcept { ++ModuleLockCount(); }
    ~ModuleLock() { --ModuleLockCount(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
};

// What the four exports do.
HRESULT CanUnloadNow() noexcept;
HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** ppv) noexcept;
HRESULT RegisterServer() noexcept;
HRESULT UnregisterServer() noexcept;

// The handle of the module this code was loaded with (its resources' key).
comrt::ModuleHandle OwnModule() noexcept;

// Full path of the file this code was loaded from, and its folder (without
// a trailing '/'). Throw ComError when the platform cannot tell.
std::string ModulePath();
std::string ModuleFolder();

}  // namespace ddk
