// The fake component as a loadable module: the four exports, the type
// library resource that names its classes, and self-registration under the
// real component's programmatic identifiers (tests use a registry file of
// their own).
#include <cstring>
#include <string>

#include "comrt/guid.h"
#include "comrt/registry.h"
#include "comrt/resources.h"
#include "fake_component.h"

// FAKE_EXPORT gives each export an unmangled C name and default visibility, so the loader can find
// the four entry points by name even when the build hides other symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The type library travels as JSON text; its two class identifiers are the same ones
// DllGetClassObject compares and kRegistrations writes, so a change to one of the three places
// must be made in all of them.
constexpr char kTypeLib[] = R"({
  "name": "DDCKRNH5F2B0301", "libid": "{3F6A2C1F-5B7D-4E21-9A33-0C1D2E3F4A50}", "version": "1.0",
  "imports": [{"name": "DDCHartComps", "libid": "{5E86A626-92F9-11D4-80F3-00E0291221F9}"}],
  "classes": [
    {"name": "KernelInformation", "clsid": "{3F6A2C10-5B7D-4E21-9A33-0C1D2E3F4A51}",
     "defaultInterface": {"name": "_KernelInformation", "iid": "{3F6A2C12-5B7D-4E21-9A33-0C1D2E3F4A53}"},
     "implements": [{"name": "IKernelInformation", "iid": "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}"}],
     "extra": true},
    {"name": "DDDataModel", "clsid": "{3F6A2C11-5B7D-4E21-9A33-0C1D2E3F4A52}",
     "defaultInterface": {"name": "_DDDataModel", "iid": "{3F6A2C13-5B7D-4E21-9A33-0C1D2E3F4A54}"},
     "implements": [{"name": "IDDDataModel", "iid": "{A2BFC9E3-753C-4753-9783-141CAB744611}"}]}
  ]
})";

// The size leaves out the terminating zero that sizeof counts, so the resource holds the JSON text
// alone.
const comrt::ResourceEntry kResources[] = {
    {"TYPELIB", 1, reinterpret_cast<const std::uint8_t*>(kTypeLib), sizeof kTypeLib - 1},
};
COMRT_MODULE_RESOURCES(kResources);

// Looks up the module that contains this very function and returns its file path, which
// DllRegisterServer writes as the in-process server of both classes.
std::string OwnPath() {
    std::string path;
    comrt::ModuleFileName(comrt::ModuleFromAddress(reinterpret_cast<const void*>(&OwnPath)), &path);
    return path;
}

struct Registration {
    const char* progId;
    CLSID clsid;
};
const Registration kRegistrations[] = {
    {"DDCKRNH5F2B0301.KernelInformation", fake::CLSID_FakeKernelInformation},
    {"DDCKRNH5F2B0301.DDDataModel", fake::CLSID_FakeDataModel},
};

}  // namespace

// The lambda reports failure by throwing, and Guarded turns that into the returned HRESULT:
// CLASS_E_CLASSNOTAVAILABLE for an unknown class, or whatever a checked call failed with; *ppv was
// nulled before, so on failure it stays null.
FAKE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    return comrt::Guarded([&] {
        comrt::ComPtr<IClassFactory> factory;
        if (clsid == fake::CLSID_FakeKernelInformation)
            factory = comrt::ClassFactory::Create(comrt::CreateAndQuery<fake::FakeKernelInformation>);
        else if (clsid == fake::CLSID_FakeDataModel)
            factory = comrt::ClassFactory::Create(comrt::CreateAndQuery<fake::FakeDataModel>);
        else
            comrt::Throw(CLASS_E_CLASSNOTAVAILABLE);
        // The factory, not the object, is queried for riid, so a request for an interface the
        // factory lacks fails here with the factory's own code.
        comrt::check(factory->QueryInterface(riid, ppv));
    });
}

// The fake counts no objects, so it never offers to be unloaded.
FAKE_EXPORT HRESULT DllCanUnloadNow() { return S_FALSE; }

// Each class gets two keys: its programmatic identifier pointing at the class identifier string,
// and that class's InprocServer32 pointing at this module; a failed write stops the loop, leaving
// earlier classes registered.
FAKE_EXPORT HRESULT DllRegisterServer() {
    return comrt::Guarded([] {
        const std::string path = OwnPath();
        for (const auto& r : kRegistrations) {
            const std::string clsid = comrt::GuidToString(r.clsid);
            comrt::check(comrt::RegSetValue(std::string(r.progId) + "\\CLSID", "", clsid));
            comrt::check(comrt::RegSetValue("CLSID\\" + clsid + "\\InprocServer32", "", path));
        }
    });
}

// A failed delete stops the loop at that class, so the classes after it stay registered.
FAKE_EXPORT HRESULT DllUnregisterServer() {
    return comrt::Guarded([] {
        for (const auto& r : kRegistrations) {
            comrt::check(comrt::RegDeleteTree(r.progId));
            comrt::check(comrt::RegDeleteTree("CLSID\\" + comrt::GuidToString(r.clsid)));
        }
    });
}
