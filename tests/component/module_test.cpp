// The module as a file: its exports, class objects, unload answer and
// self-registration.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "comrt/guid.h"
#include "comrt/registry.h"
#include "hosttypes/comps.h"
#include "hosttypes/ids.h"
#include "module_support.h"

namespace ddk::testing {
namespace {

using comrt::ComPtr;

// DefinedDynamicSymbols lists the symbols that nm reports as defined in the module's dynamic
// table. It takes the last whitespace-separated field of each output line as the name, so address
// and type columns are dropped. If popen fails, it returns an empty set, which then fails the
// comparison in OnlyTheFourServerEntryPoints.
std::set<std::string> DefinedDynamicSymbols(const std::string& file) {
    std::set<std::string> names;
    const std::string command = "nm -D --defined-only '" + file + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::vector<std::string> parts;
        for (std::string part; fields >> part;) parts.push_back(part);
        // Blank lines yield no fields and are skipped.
        if (!parts.empty()) names.insert(parts.back());
    }
    pclose(pipe);
    return names;
}

// The comparison is of whole sets, so any extra exported symbol fails the test, not just a missing
// entry point.
TEST(ModuleExports, OnlyTheFourServerEntryPoints) {
    const std::set<std::string> expected = {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                            "DllUnregisterServer"};
    EXPECT_EQ(DefinedDynamicSymbols(ModuleFile()), expected);
}

TEST(ModuleExports, InternalNamesAreNotReachable) {
    // The module is loaded first through ModuleHandleOf. The dlopen below then adds a reference to
    // the same loaded object, and the dlclose at the end leaves it loaded for the other tests.
    ModuleHandleOf();
    void* handle = dlopen(ModuleFile(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr);
    // These three names are in their mangled form, which is how they would appear in the dynamic
    // table. Each must fail to resolve through the handle.
    for (const char* name : {"_ZN3ddk15ModuleResourcesE", "_ZN3ddk17VariableCatalogueE", "_ZN3ddk12CanUnloadNowEv"})
        EXPECT_EQ(dlsym(handle, name), nullptr) << name;
    // This positive control shows the handle itself works, so the null results above come from
    // hidden symbols and not from a bad handle.
    EXPECT_NE(dlsym(handle, "DllGetClassObject"), nullptr);
    dlclose(handle);
}

TEST(ModuleClassObjects, EachClassHasAFactoryThatMakesNewObjects) {
    // A factory must make a distinct object on each CreateInstance call. Two calls per class
    // compare the raw pointers.
    for (const CLSID& clsid : {KernelInformationClass, DataModelClass}) {
        const auto factory = ClassObject(clsid);
        ASSERT_TRUE(factory);
        ComPtr<IUnknown> first;
        ComPtr<IUnknown> second;
        ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, first.put_void()), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, second.put_void()), S_OK);
        EXPECT_NE(first.get(), second.get());
    }
}

TEST(ModuleClassObjects, UnknownClassIsNotAvailable) {
    // The raw export is called so the test can watch the out pointer. It is preset to a non-null
    // value, so a failure is seen to clear it to nullptr.
    const auto getClassObject = ModuleProc<DllGetClassObjectFn>("DllGetClassObject");
    void* out = reinterpret_cast<void*>(1);
    // A host class id, an interface id, the type library id and GUID_NULL are not classes of the
    // module. Each must give CLASS_E_CLASSNOTAVAILABLE.
    for (const CLSID& clsid : {hosttypes::CLSID_DDVariable, KernelInformationDefault, TypeLibrary, GUID_NULL}) {
        EXPECT_EQ(getClassObject(clsid, IClassFactory::iid, &out), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_EQ(out, nullptr);
    }
    // A null out pointer is refused with E_POINTER, even for a class the module does serve.
    EXPECT_EQ(getClassObject(DataModelClass, IClassFactory::iid, nullptr), E_POINTER);
}

TEST(ModuleClassObjects, FactoryRefusesAggregation) {
    const auto factory = ClassObject(DataModelClass);
    ComPtr<IUnknown> object;
    // A non-null outer unknown asks for aggregation, which the factory refuses while leaving
    // object empty.
    const auto outer = CreateFromModule<IUnknown>(KernelInformationClass);
    EXPECT_EQ(factory->CreateInstance(outer.get(), IUnknown::iid, object.put_void()), CLASS_E_NOAGGREGATION);
    EXPECT_FALSE(object);
}

TEST(ModuleUnload, AnswersFromLiveObjectsAndLocks) {
    const auto canUnloadNow = ModuleProc<DllCanUnloadNowFn>("DllCanUnloadNow");
    // The test needs no live objects or locks when it starts. S_OK from DllCanUnloadNow means the
    // module may be unloaded.
    ASSERT_EQ(canUnloadNow(), S_OK);
    {
        auto factory = ClassObject(KernelInformationClass);
        // A held class factory by itself already keeps the module loaded.
        EXPECT_EQ(canUnloadNow(), S_FALSE);
        ComPtr<hosttypes::IKernelInformation> object;
        ASSERT_EQ(factory->CreateInstance(nullptr, hosttypes::IKernelInformation::iid, object.put_void()), S_OK);
        factory = nullptr;
        EXPECT_EQ(canUnloadNow(), S_FALSE) << "a live object keeps the module";
        object = nullptr;
        // Only after the last object is released does the answer return to S_OK.
        EXPECT_EQ(canUnloadNow(), S_OK);
    }
    {
        auto factory = ClassObject(DataModelClass);
        // LockServer(1) keeps the module after its factory is released. The unlock goes through a
        // fresh factory, which shows the lock counts for the module, not for one factory.
        ASSERT_EQ(factory->LockServer(1), S_OK);
        factory = nullptr;
        EXPECT_EQ(canUnloadNow(), S_FALSE) << "a factory lock keeps the module";
        factory = ClassObject(DataModelClass);
        ASSERT_EQ(factory->LockServer(0), S_OK);
        factory = nullptr;
        EXPECT_EQ(canUnloadNow(), S_OK);
    }
}

// Registration into a registry file of the test's own.
class ModuleRegistration : public ::testing::Test {
protected:
    // The file name joins the process id and the test name, so tests running at the same time
    // never share a registry. Any leftover file is removed first, so old entries cannot satisfy
    // the checks. Setting COMRT_REGISTRY points comrt's registry at this file.
    void SetUp() override {
        path_ =
            std::filesystem::temp_directory_path() / ("component_registry_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove(path_);
        ::setenv("COMRT_REGISTRY", path_.c_str(), 1);
    }
    // The .lock file beside the registry is removed too, so nothing from this test stays in the
    // temp directory.
    void TearDown() override {
        ::unsetenv("COMRT_REGISTRY");
        std::filesystem::remove(path_);
        std::filesystem::remove(path_.string() + ".lock");
    }

    // Value returns "<missing>" when the read fails, so a failing comparison shows the absent
    // entry rather than an empty string.
    static std::string Value(const std::string& key, const std::string& name = "") {
        std::string data;
        const HRESULT hr = comrt::RegGetValue(key, name, &data);
        return SUCCEEDED(hr) ? data : "<missing>";
    }

    std::filesystem::path path_;
};

struct RegistryValue {
    std::string key;
    std::string name;
    std::string data;
};

// ExpectedEntries builds the entries from canonical paths, because registration is checked against
// the resolved module file and its folder. Each class gives eleven values, and the type library
// adds four, for 26 in all.
std::vector<RegistryValue> ExpectedEntries() {
    const std::string file = std::filesystem::canonical(ModuleFile()).string();
    const std::string folder = std::filesystem::canonical(ModuleFile()).parent_path().string();
    const std::string libid = TypeLibraryText;
    std::vector<RegistryValue> entries;
    struct Class {
        const char* name;
        const char* clsid;
        const char* iface;
        const char* iid;
    };
    for (const Class& c :
         {Class{"KernelInformation", KernelInformationClassText, "_KernelInformation", KernelInformationDefaultText},
          Class{"DDDataModel", DataModelClassText, "_DDDataModel", DataModelDefaultText}}) {
        // Each class has a CLSID key with InprocServer32, ProgID, TypeLib and Version beneath it.
        // Its ProgID key points back to the CLSID, and its default interface is tied to the same
        // type library, version 1.0.
        const std::string key = std::string("CLSID\\") + c.clsid;
        const std::string progId = std::string("DDCKRNH5F2B0301.") + c.name;
        entries.push_back({key, "", c.name});
        entries.push_back({key + "\\InprocServer32", "", file});
        entries.push_back({key + "\\InprocServer32", "ThreadingModel", "Apartment"});
        entries.push_back({key + "\\ProgID", "", progId});
        entries.push_back({key + "\\TypeLib", "", libid});
        entries.push_back({key + "\\Version", "", "1.0"});
        entries.push_back({progId, "", c.name});
        entries.push_back({progId + "\\CLSID", "", c.clsid});
        entries.push_back({std::string("Interface\\") + c.iid, "", c.iface});
        entries.push_back({std::string("Interface\\") + c.iid + "\\TypeLib", "", libid});
        entries.push_back({std::string("Interface\\") + c.iid + "\\TypeLib", "Version", "1.0"});
    }
    // The type library is registered once, under version 1.0. It gives the module file as its
    // win32 path and the module's folder as HELPDIR.
    const std::string lib = "TypeLib\\" + libid + "\\1.0";
    entries.push_back({lib, "", "DDCKRNH5F2B0301"});
    entries.push_back({lib + "\\0\\win32", "", file});
    entries.push_back({lib + "\\FLAGS", "", "0"});
    entries.push_back({lib + "\\HELPDIR", "", folder});
    return entries;
}

TEST_F(ModuleRegistration, RegisterWritesEveryEntry) {
    ASSERT_EQ(ModuleProc<DllRegisterServerFn>("DllRegisterServer")(), S_OK);
    // Value is read for each expected key and name, so a wrong or missing value is reported with
    // both.
    for (const RegistryValue& v : ExpectedEntries()) EXPECT_EQ(Value(v.key, v.name), v.data) << v.key << " " << v.name;
}

TEST_F(ModuleRegistration, ClassesAreCreatableByProgIdAfterRegistering) {
    // Creation goes through the ProgID's CLSID value, as a host would do it, rather than through
    // the known constant.
    ASSERT_EQ(ModuleProc<DllRegisterServerFn>("DllRegisterServer")(), S_OK);
    struct Case {
        const char* progId;
        IID iid;
    };
    for (const Case& c : {Case{"DDCKRNH5F2B0301.KernelInformation", hosttypes::IKernelInformation::iid},
                          Case{"DDCKRNH5F2B0301.DDDataModel", hosttypes::IDDDataModel::iid}}) {
        CLSID clsid{};
        // The CLSID value must parse as a GUID before creation is tried.
        ASSERT_EQ(comrt::GuidFromString(Value(std::string(c.progId) + "\\CLSID"), &clsid), S_OK) << c.progId;
        ComPtr<IUnknown> object;
        // CoCreateInstance finds the class only through the registry entries just written.
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, c.iid, object.put_void()), S_OK) << c.progId;
        EXPECT_TRUE(object);
    }
}

TEST_F(ModuleRegistration, UnregisterRemovesExactlyTheEntries) {
    // Two unrelated entries are written first, so the test can show that unregistering removes
    // only the module's own keys.
    ASSERT_EQ(comrt::RegSetValue("CLSID\\{00000000-1111-2222-3333-444444444444}", "", "Other"), S_OK);
    ASSERT_EQ(comrt::RegSetValue("TypeLib\\{00000000-1111-2222-3333-444444444444}\\2.0", "", "OtherLib"), S_OK);
    ASSERT_EQ(ModuleProc<DllRegisterServerFn>("DllRegisterServer")(), S_OK);
    ASSERT_EQ(ModuleProc<DllUnregisterServerFn>("DllUnregisterServer")(), S_OK);

    // Every expected key must be gone. The type library's GUID key must go too, not just its 1.0
    // subkey.
    for (const RegistryValue& v : ExpectedEntries()) EXPECT_FALSE(comrt::RegKeyExists(v.key)) << v.key;
    EXPECT_FALSE(comrt::RegKeyExists(std::string("TypeLib\\") + TypeLibraryText));
    // The unrelated class and type library keep their values.
    EXPECT_EQ(Value("CLSID\\{00000000-1111-2222-3333-444444444444}"), "Other");
    EXPECT_EQ(Value("TypeLib\\{00000000-1111-2222-3333-444444444444}\\2.0"), "OtherLib");

    // With the entries gone, creation by CLSID fails with REGDB_E_CLASSNOTREG.
    ComPtr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(DataModelClass, nullptr, CLSCTX_ALL, IUnknown::iid, object.put_void()),
              REGDB_E_CLASSNOTREG);
}

// Unregistering from an empty registry still succeeds and creates no keys.
TEST_F(ModuleRegistration, UnregisterWithoutRegistrationSucceeds) {
    EXPECT_EQ(ModuleProc<DllUnregisterServerFn>("DllUnregisterServer")(), S_OK);
    EXPECT_FALSE(comrt::RegKeyExists(std::string("CLSID\\") + DataModelClassText));
}

}  // namespace
}  // namespace ddk::testing
