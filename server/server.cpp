/*
 * Implements the four server exports over one table of creatable classes. GetClassObject finds the
 * class by its identifier and wraps the class's creator in a class factory that shares
 * ModuleLockCount. CanUnloadNow answers from that count. RegisterServer writes class, ProgID,
 * type-library and interface keys from the same table, and UnregisterServer deletes them. Both run
 * inside comrt::Guarded and return its HRESULT, so the first failing check stops the remaining
 * steps.
 */
#include "server/server.h"

#include "comrt/guid.h"
#include "comrt/object.h"
#include "comrt/registry.h"
#include "server/data_model.h"
#include "server/ids.h"
#include "server/kernel_information.h"

namespace ddk {

namespace {

using comrt::check;

// name is used for the ProgID and the class key's default value, and defaultInterface and
// defaultIid are used for the Interface key.
struct ClassRegistration {
    const char* name;
    CLSID clsid;
    HRESULT (*creator)(REFIID riid, void** ppv);
    const char* defaultInterface;
    IID defaultIid;
};

constexpr ClassRegistration Classes[] = {
    {"KernelInformation", CLSID_KernelInformation, comrt::CreateAndQuery<KernelInformation>, "_KernelInformation",
     IID__KernelInformation},
    {"DDDataModel", CLSID_DDDataModel, comrt::CreateAndQuery<DDDataModel>, "_DDDataModel", IID__DDDataModel},
};

// The result is LibraryName, a dot, then the class name.
std::string ProgId(const ClassRegistration& c) { return std::string(LibraryName) + "." + c.name; }
std::string ClassKey(const ClassRegistration& c) { return "CLSID\\" + comrt::GuidToString(c.clsid); }
std::string InterfaceKey(const ClassRegistration& c) { return "Interface\\" + comrt::GuidToString(c.defaultIid); }
std::string TypeLibKey() { return "TypeLib\\" + comrt::GuidToString(LIBID_DDCKRNH5F2B0301); }

void Set(const std::string& key, const std::string& valueName, const std::string& data) {
    check(comrt::RegSetValue(key, valueName, data));
}

}  // namespace

// A function-local static is initialized on its first call, thread-safely, so a ModuleLock built
// during another file's static initialization still finds it.
std::atomic<long>& ModuleLockCount() noexcept {
    static std::atomic<long> count{0};
    return count;
}

// The address of a function in this code lies inside this module, so the handle found is the
// module's own, not the host process's.
comrt::ModuleHandle OwnModule() noexcept { return comrt::ModuleFromAddress(reinterpret_cast<const void*>(&OwnModule)); }

std::string ModulePath() {
    std::string path;
    check(comrt::ModuleFileName(OwnModule(), &path));
    // An empty path counts as failure even when the call succeeded.
    if (path.empty()) comrt::Throw(E_UNEXPECTED);
    return path;
}

std::string ModuleFolder() {
    const std::string path = ModulePath();
    // For "/a/b/x.dll" this gives "/a/b". With no '/', rfind returns npos and the whole path is
    // returned.
    return path.substr(0, path.rfind('/'));
}

HRESULT CanUnloadNow() noexcept { return ModuleLockCount() == 0 ? S_OK : S_FALSE; }

// *ppv is nulled first, so it stays null on every failure path.
HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** ppv) noexcept {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    for (const ClassRegistration& c : Classes) {
        if (c.clsid != clsid) continue;
        return comrt::Guarded([&] {
            const auto factory = comrt::ClassFactory::Create(c.creator, &ModuleLockCount());
            check(factory->QueryInterface(riid, ppv));
        });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

// The order is each class's keys, then the type-library version key, then the interface keys. Keys
// written before a failure are kept.
HRESULT RegisterServer() noexcept {
    return comrt::Guarded([] {
        const std::string path = ModulePath();
        const std::string folder = ModuleFolder();
        const std::string libid = comrt::GuidToString(LIBID_DDCKRNH5F2B0301);
        for (const ClassRegistration& c : Classes) {
            const std::string key = ClassKey(c);
            const std::string progId = ProgId(c);
            Set(key, "", c.name);
            Set(key + "\\InprocServer32", "", path);
            Set(key + "\\InprocServer32", "ThreadingModel", "Apartment");
            Set(key + "\\ProgID", "", progId);
            Set(key + "\\TypeLib", "", libid);
            Set(key + "\\Version", "", LibraryVersion);
            Set(progId, "", c.name);
            Set(progId + "\\CLSID", "", comrt::GuidToString(c.clsid));
        }
        const std::string version = TypeLibKey() + "\\" + LibraryVersion;
        Set(version, "", LibraryName);
        Set(version + "\\0\\win32", "", path);
        Set(version + "\\FLAGS", "", "0");
        Set(version + "\\HELPDIR", "", folder);
        for (const ClassRegistration& c : Classes) {
            const std::string key = InterfaceKey(c);
            Set(key, "", c.defaultInterface);
            Set(key + "\\TypeLib", "", libid);
            Set(key + "\\TypeLib", "Version", LibraryVersion);
        }
    });
}

// The version subtree goes first, so the library key is removed only if no other version key is
// left under it. A failed enumeration leaves the key in place.
HRESULT UnregisterServer() noexcept {
    return comrt::Guarded([] {
        for (const ClassRegistration& c : Classes) {
            check(comrt::RegDeleteTree(ClassKey(c)));
            check(comrt::RegDeleteTree(ProgId(c)));
            check(comrt::RegDeleteTree(InterfaceKey(c)));
        }
        check(comrt::RegDeleteTree(TypeLibKey() + "\\" + LibraryVersion));
        // The library's key was made only to hold this version.
        std::vector<std::string> versions;
        if (comrt::RegKeyExists(TypeLibKey()) && SUCCEEDED(comrt::RegEnumKeys(TypeLibKey(), &versions)) &&
            versions.empty())
            check(comrt::RegDeleteTree(TypeLibKey()));
    });
}

}  // namespace ddk
