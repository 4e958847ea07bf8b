/*
 * Checks the runtime's class table: classes registered in the process with CoRegisterClassObject,
 * their creation through CoCreateInstance and CoGetClassObject, the built-in collection class, and
 * in-process server modules found through InprocServer32 registry values and unloaded by
 * CoFreeUnusedLibraries. Every test runs in ClassTableTest, which owns a TempRegistry and fails at
 * teardown if a Probe object is still alive. Registered ties a registration to a scope, while
 * WatchedFactory and ReentrantFactory observe when a factory dies and whether it may call back
 * into the table. The threaded tests step through their stages with atomics and yield loops, so
 * each result comes from a known point in the sequence.
 */
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "comrt/collection.h"
#include "comrt/guid.h"
#include "comrt/registry.h"
#include "test_server.h"
#include "test_support.h"

namespace {

using comrt::ComPtr;
using comrt::test::Probe;
using comrt::test::TempRegistry;

// The class id for process registrations; one test also gives it a registry key that has no server
// entry.
constexpr CLSID kProbeClass = MakeGuid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

// Each call builds a new factory, so tests can tell two registrations apart by comparing the
// factory pointers that CoGetClassObject hands back.
ComPtr<IClassFactory> ProbeFactory() {
    return comrt::ClassFactory::Create(&comrt::CreateAndQuery<Probe>);
}

// A registration that is revoked at the end of the scope.
class Registered {
public:
    // Stores the cookie that the destructor revokes; a failed registration is reported but does
    // not stop the test.
    Registered(REFCLSID clsid, const ComPtr<IClassFactory>& factory) {
        EXPECT_EQ(CoRegisterClassObject(clsid, factory.get(), &cookie_), S_OK);
    }
    ~Registered() { CoRevokeClassObject(cookie_); }
    // Copying is deleted so that one object owns the cookie and revokes it once; the first test
    // shows that a second revoke of the same cookie gives E_INVALIDARG.
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
    std::uint32_t cookie() const { return cookie_; }

private:
    std::uint32_t cookie_ = 0;
};

// Writes the module path as the default, empty-named value of CLSID\{guid}\InprocServer32.
// ASSERT_EQ in a void helper returns only from the helper, so a failure here does not end the
// calling test.
void RegisterServer(REFCLSID clsid, const std::string& path) {
    ASSERT_EQ(comrt::RegSetValue("CLSID\\" + comrt::GuidToString(clsid) + "\\InprocServer32", "", path), S_OK);
}

// With RTLD_NOLOAD, dlopen returns a handle only if the library is already loaded and never loads
// it. The reference it takes is dropped at once, so the check itself does not keep the module in
// memory.
bool IsLoaded(const char* path) {
    void* h = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

class ClassTableTest : public ::testing::Test {
protected:
    // Probe::live counts living probes, and the first test expects it to reach 1 after one
    // creation. A nonzero count here means a registration, collection or test kept one alive.
    void TearDown() override { EXPECT_EQ(Probe::live, 0) << "a probe leaked"; }
    TempRegistry registry;
};

// ------------------------------------------------------------ process registrations

TEST_F(ClassTableTest, RegisteredFactoryCreatesObjectsUntilRevoked) {
    auto factory = ProbeFactory();
    std::uint32_t cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, factory.get(), &cookie), S_OK);
    {
        // The inner scope releases the object and the looked-up factory before the registration is
        // revoked.
        auto obj = comrt::CreateInstance<IDispatch>(kProbeClass);
        EXPECT_EQ(Probe::live, 1);
        ComPtr<IClassFactory> got;
        ASSERT_EQ(CoGetClassObject(kProbeClass, CLSCTX_ALL, nullptr, IClassFactory::iid, got.put_void()), S_OK);
        // CoGetClassObject hands out the registered factory itself, so the pointers compare equal.
        EXPECT_EQ(got, factory);
    }
    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    ComPtr<IDispatch> obj;
    // After revocation, creation fails and the output pointer stays null.
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IDispatch::iid, obj.put_void()), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(obj);
    EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG) << "a cookie is good once";
}

TEST_F(ClassTableTest, LaterRegistrationWinsUntilRevoked) {
    auto first = ProbeFactory(), second = ProbeFactory();
    Registered a(kProbeClass, first);
    {
        Registered b(kProbeClass, second);
        // Each registration gets its own cookie, even for the same class. The newest one answers
        // lookups, and when b is revoked at the end of the scope, a answers again.
        EXPECT_NE(a.cookie(), b.cookie());
        ComPtr<IClassFactory> got;
        ASSERT_EQ(CoGetClassObject(kProbeClass, CLSCTX_ALL, nullptr, IClassFactory::iid, got.put_void()), S_OK);
        EXPECT_EQ(got, second);
    }
    ComPtr<IClassFactory> got;
    ASSERT_EQ(CoGetClassObject(kProbeClass, CLSCTX_ALL, nullptr, IClassFactory::iid, got.put_void()), S_OK);
    EXPECT_EQ(got, first);
}

TEST_F(ClassTableTest, CreationGoesThroughTheLatestRegistration) {
    int madeByFirst = 0, madeBySecond = 0;
    // Builds a factory that bumps the given counter on each creation. The counters are declared
    // before the factories, so they outlive the lambdas that refer to them.
    auto counting = [](int& made) {
        return comrt::ClassFactory::Create([&made](REFIID riid, void** ppv) {
            ++made;
            return comrt::CreateAndQuery<Probe>(riid, ppv);
        });
    };
    auto first = counting(madeByFirst), second = counting(madeBySecond);
    // Only the HRESULT matters. The probe is released at once, so Probe::live is back to zero
    // before teardown.
    auto create = [] {
        ComPtr<IDispatch> obj;
        return CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IDispatch::iid, obj.put_void());
    };
    std::uint32_t a = 0, b = 0;
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, first.get(), &a), S_OK);
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, second.get(), &b), S_OK);
    EXPECT_EQ(create(), S_OK);
    EXPECT_EQ(madeBySecond, 1);
    ASSERT_EQ(CoRevokeClassObject(b), S_OK);
    EXPECT_EQ(create(), S_OK);
    EXPECT_EQ(madeByFirst, 1);
    // Revoking the earlier registration first leaves the later one in force.
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, second.get(), &b), S_OK);
    ASSERT_EQ(CoRevokeClassObject(a), S_OK);
    EXPECT_EQ(create(), S_OK);
    EXPECT_EQ(madeBySecond, 2);
    ASSERT_EQ(CoRevokeClassObject(b), S_OK);
    EXPECT_EQ(create(), REGDB_E_CLASSNOTREG);
    // The failed creation reaches neither factory, so the sum stays at 3.
    EXPECT_EQ(madeByFirst + madeBySecond, 3);
}

TEST_F(ClassTableTest, RegistrationHoldsTheFactory) {
    std::uint32_t cookie = 0;
    // The temporary factory dies at the end of this statement, so the creation on the next line
    // works only if the registration keeps its own reference.
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, ProbeFactory().get(), &cookie), S_OK);
    auto obj = comrt::CreateInstance<IDispatch>(kProbeClass);
    EXPECT_TRUE(obj);
    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
}

TEST_F(ClassTableTest, BadArgumentsGiveCodesNotCrashes) {
    std::uint32_t cookie = 0;
    auto factory = ProbeFactory();
    // A null factory or a null cookie pointer gives E_POINTER.
    EXPECT_EQ(CoRegisterClassObject(kProbeClass, nullptr, &cookie), E_POINTER);
    EXPECT_EQ(CoRegisterClassObject(kProbeClass, factory.get(), nullptr), E_POINTER);
    EXPECT_EQ(CoGetClassObject(kProbeClass, CLSCTX_ALL, nullptr, IClassFactory::iid, nullptr), E_POINTER);
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IDispatch::iid, nullptr), E_POINTER);
    void* module = nullptr;
    EXPECT_EQ(CoLoadServerModule(nullptr, &module), E_POINTER);
    // A null path is E_POINTER, but an empty path is E_INVALIDARG.
    EXPECT_EQ(CoLoadServerModule("", &module), E_INVALIDARG);
    void* proc = nullptr;
    EXPECT_EQ(CoGetModuleProc(nullptr, "x", &proc), E_INVALIDARG);
    int notAModule = 0;
    // The address of a local int was never handed out as a module, and the table answers E_HANDLE
    // instead of using it; a null module gives E_INVALIDARG.
    EXPECT_EQ(CoGetModuleProc(&notAModule, "x", &proc), E_HANDLE);
    EXPECT_EQ(CoGetClassObjectFromModule(&notAModule, kProbeClass, IClassFactory::iid, &proc), E_HANDLE);
}

TEST_F(ClassTableTest, UnknownInterfaceOfAKnownClass) {
    Registered r(kProbeClass, ProbeFactory());
    ComPtr<IEnumVARIANT> e;
    // Probe does not offer IEnumVARIANT, and neither does its factory, so both the instance
    // request and the class-object request give E_NOINTERFACE.
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IEnumVARIANT::iid, e.put_void()), E_NOINTERFACE);
    EXPECT_EQ(CoGetClassObject(kProbeClass, CLSCTX_ALL, nullptr, IEnumVARIANT::iid, e.put_void()), E_NOINTERFACE);
}

// A class object whose destruction uses the class table again: the table must
// not hold its lock while it releases objects.
class ReentrantFactory final : public comrt::ComObject<ReentrantFactory, IClassFactory> {
public:
    // The destructor asks the table for the built-in collection factory. The result is kept in a
    // static because the object is gone by the time the test can read it.
    ~ReentrantFactory() override {
        ComPtr<IClassFactory> f;
        reentered = CoGetClassObject(CLSID_Collection, CLSCTX_ALL, nullptr, IClassFactory::iid, f.put_void());
    }
    // Ignores the outer object and forwards to the built-in collection class, so creating
    // kProbeClass through this factory yields a _Collection.
    HRESULT CreateInstance(IUnknown*, REFIID riid, void** ppv) override {
        // Creating an object may use the class table too.
        return CoCreateInstance(CLSID_Collection, nullptr, CLSCTX_ALL, riid, ppv);
    }
    HRESULT LockServer(std::int32_t) override { return S_OK; }
    // Starts at E_FAIL so the test can tell "destructor never ran" apart from "destructor ran and
    // the lookup worked".
    static inline HRESULT reentered = E_FAIL;
};

TEST_F(ClassTableTest, FactoriesMayUseTheTableAgain) {
    std::uint32_t cookie = 0;
    // Only the registration holds the factory, so revoking it runs the destructor inside
    // CoRevokeClassObject.
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, ReentrantFactory::Create().get(), &cookie), S_OK);
    auto coll = comrt::CreateInstance<_Collection>(kProbeClass);
    EXPECT_TRUE(coll);
    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(ReentrantFactory::reentered, S_OK);
}

TEST_F(ClassTableTest, ConcurrentUseIsSafe) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // There are eight threads of 200 rounds each. Odd threads register and revoke a fresh Probe
    // factory every round. Even threads create built-in collections, which must keep working while
    // the table changes, and count failures in an atomic.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                if (t % 2) {
                    Registered r(kProbeClass, ProbeFactory());
                } else {
                    ComPtr<_Collection> c;
                    if (CoCreateInstance(CLSID_Collection, nullptr, CLSCTX_ALL, _Collection::iid, c.put_void()) != S_OK)
                        ++failures;
                }
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures, 0);
}

// A class factory that tells when it is gone, and may run a step of the
// test inside its CreateInstance.
class WatchedFactory final : public comrt::ComObject<WatchedFactory, IClassFactory> {
public:
    // gone refers to the caller's flag, which is declared before the factory and so outlives it.
    // during is empty by default.
    WatchedFactory(std::atomic<bool>& gone, std::function<void()> during = {})
        : gone_(gone), during_(std::move(during)) {}
    ~WatchedFactory() override { gone_ = true; }
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        // Runs the test's step first, then checks that the step, for example a revoke, did not
        // destroy the factory it is running in.
        if (during_) during_();
        EXPECT_FALSE(gone_) << "the factory was released while it was creating";
        // An outer object is refused with CLASS_E_NOAGGREGATION.
        if (outer) return CLASS_E_NOAGGREGATION;
        return comrt::CreateAndQuery<Probe>(riid, ppv);
    }
    HRESULT LockServer(std::int32_t) override { return S_OK; }

private:
    std::atomic<bool>& gone_;
    std::function<void()> during_;
};

// Creates and at once releases an object, returning only the HRESULT.
HRESULT CreateProbe(REFCLSID clsid = kProbeClass) {
    ComPtr<IDispatch> obj;
    return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IDispatch::iid, obj.put_void());
}

TEST_F(ClassTableTest, RevokingOnTheCreatingThreadReleasesTheFactoryAtOnce) {
    std::atomic<bool> gone{false};
    std::uint32_t cookie = 0;
    // The temporary factory dies after this statement, so the registration is its only owner.
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, WatchedFactory::Create(gone).get(), &cookie), S_OK);
    EXPECT_EQ(CreateProbe(), S_OK);
    EXPECT_EQ(CreateProbe(), S_OK);
    EXPECT_FALSE(gone);
    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_TRUE(gone) << "no reference may outlive the registration on this thread";
}

TEST_F(ClassTableTest, AFactoryRevokedWhileItCreatesLivesUntilTheCreationEnds) {
    // This class is never registered.
    constexpr CLSID kOtherClass = MakeGuid("{7A6B5C4D-3E2F-4101-9283-746556473829}");
    std::atomic<bool> gone{false};
    std::uint32_t cookie = 0;
    HRESULT nested = E_FAIL;
    // The factory revokes itself, then creates through the table again (which
    // takes a new copy of the registrations) before it returns.
    auto factory = WatchedFactory::Create(gone, [&] {
        // cookie is captured by reference and is set by the registration below before any creation
        // runs.
        EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
        nested = CreateProbe(kOtherClass);
    });
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, factory.get(), &cookie), S_OK);
    factory = nullptr;  // the registration holds it alone
    EXPECT_EQ(CreateProbe(), S_OK);
    // The nested creation looked up a class that was never registered.
    EXPECT_EQ(nested, REGDB_E_CLASSNOTREG);
    EXPECT_TRUE(gone) << "released once the creation is over";
    // The self-revocation holds: the class is no longer registered.
    EXPECT_EQ(CreateProbe(), REGDB_E_CLASSNOTREG);
}

TEST_F(ClassTableTest, OtherThreadsSeeEachChange) {
    std::atomic<bool> gone{false};
    std::uint32_t cookie = 0;
    // Values 0 to 2 tell the other thread to create, it answers with 10 to 12, and 3 lets it
    // finish. Trace: it sees no registration, then S_OK once registered, then no registration
    // after the revoke.
    std::atomic<int> step{0};
    // Only the other thread writes seen, and it is read after join, so it needs no lock.
    std::vector<HRESULT> seen;
    // The other thread creates before the registration, during it, and after
    // it is revoked, each time once this thread has moved on a step.
    std::thread other([&] {
        for (int want = 0; want < 3; ++want) {
            while (step.load() != want) std::this_thread::yield();
            seen.push_back(CreateProbe());
            step = want + 10;
        }
        while (step.load() != 3) std::this_thread::yield();
    });
    auto await = [&](int s) {
        while (step.load() != s) std::this_thread::yield();
    };
    await(10);
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, WatchedFactory::Create(gone).get(), &cookie), S_OK);
    step = 1;
    await(11);
    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    step = 2;
    await(12);
    step = 3;
    other.join();
    EXPECT_EQ(seen, (std::vector<HRESULT>{REGDB_E_CLASSNOTREG, S_OK, REGDB_E_CLASSNOTREG}));
    // After the other thread has used the factory and been joined, no reference to the factory
    // remains.
    EXPECT_TRUE(gone);
}

TEST_F(ClassTableTest, AThreadThatEndsGivesItsReferencesBack) {
    std::atomic<bool> gone{false};
    std::uint32_t cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(kProbeClass, WatchedFactory::Create(gone).get(), &cookie), S_OK);
    std::atomic<bool> created{false}, revoked{false};
    // The thread creates once and stays alive until the main thread has revoked the class, so it
    // is still running when the revoke happens.
    std::thread other([&] {
        EXPECT_EQ(CreateProbe(), S_OK);
        created = true;
        while (!revoked) std::this_thread::yield();
    });
    while (!created) std::this_thread::yield();
    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    revoked = true;
    other.join();
    // The factory is expected to be gone once the thread has ended.
    EXPECT_TRUE(gone);
}

// ------------------------------------------------------------ built-in classes

TEST_F(ClassTableTest, KeyedCollectionIsBuiltIn) {
    auto first = comrt::CreateInstance<_Collection>(CLSID_Collection);
    auto second = comrt::CreateInstance<_Collection>(CLSID_Collection);
    // Each request returns a new, empty collection, and the collection can also be created as
    // IDispatch.
    EXPECT_NE(first, second) << "a new collection per request";
    std::int32_t count = -1;
    ASSERT_EQ(first->Count(&count), S_OK);
    EXPECT_EQ(count, 0);
    ComPtr<IDispatch> disp;
    EXPECT_EQ(CoCreateInstance(CLSID_Collection, nullptr, CLSCTX_ALL, IDispatch::iid, disp.put_void()), S_OK);
}

// ------------------------------------------------------------ server modules

TEST_F(ClassTableTest, ServerModuleIsFoundThroughTheRegistry) {
    // The only route to the module is the registry path, so this creation must load the server.
    RegisterServer(CLSID_TestThing, comrt::test::TestServerPath());
    auto thing = comrt::CreateInstance<ITestThing>(CLSID_TestThing);
    std::int32_t value = 0;
    ASSERT_EQ(thing->GetValue(&value), S_OK);
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(IsLoaded(comrt::test::TestServerPath()));

    // Loaded once: a later load hands out the same module.
    void* a = nullptr;
    void* b = nullptr;
    // Loading the same path twice gives the same handle.
    ASSERT_EQ(CoLoadServerModule(comrt::test::TestServerPath(), &a), S_OK);
    ASSERT_EQ(CoLoadServerModule(comrt::test::TestServerPath(), &b), S_OK);
    EXPECT_EQ(a, b);
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObjectFromModule(a, CLSID_TestThing, IClassFactory::iid, factory.put_void()), S_OK);
    // The module refuses a class it does not serve with CLASS_E_CLASSNOTAVAILABLE.
    EXPECT_EQ(CoGetClassObjectFromModule(a, kProbeClass, IClassFactory::iid, factory.put_void()),
              CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(ClassTableTest, UnusedModuleIsUnloadedAndLoadedAgainOnDemand) {
    RegisterServer(CLSID_TestThing, comrt::test::TestServerPath());
    CoFreeUnusedLibraries();
    {
        auto thing = comrt::CreateInstance<ITestThing>(CLSID_TestThing);
        // A live object keeps its module loaded. Once the scope releases the object, the module is
        // unloaded, and a later creation loads it again and works.
        CoFreeUnusedLibraries();
        EXPECT_TRUE(IsLoaded(comrt::test::TestServerPath())) << "a module with live objects stays";
    }
    CoFreeUnusedLibraries();
    EXPECT_FALSE(IsLoaded(comrt::test::TestServerPath()));
    auto again = comrt::CreateInstance<ITestThing>(CLSID_TestThing);
    std::int32_t value = 0;
    ASSERT_EQ(again->GetValue(&value), S_OK);
    EXPECT_EQ(value, 42);
}

TEST_F(ClassTableTest, LockedFactoryKeepsItsModule) {
    RegisterServer(CLSID_TestThing, comrt::test::TestServerPath());
    ComPtr<IClassFactory> factory;
    // Holding only the class factory is enough to keep the module; releasing the factory lets the
    // module be unloaded.
    ASSERT_EQ(CoGetClassObject(CLSID_TestThing, CLSCTX_ALL, nullptr, IClassFactory::iid, factory.put_void()), S_OK);
    CoFreeUnusedLibraries();
    EXPECT_TRUE(IsLoaded(comrt::test::TestServerPath()));
    factory = nullptr;
    CoFreeUnusedLibraries();
    EXPECT_FALSE(IsLoaded(comrt::test::TestServerPath()));
}

TEST_F(ClassTableTest, RegistryEntriesThatLeadNowhere) {
    constexpr CLSID missingFile = MakeGuid("{11111111-2222-3333-4444-555555555555}");
    constexpr CLSID notAModule = MakeGuid("{11111111-2222-3333-4444-666666666666}");
    constexpr CLSID noServer = MakeGuid("{11111111-2222-3333-4444-777777777777}");
    constexpr CLSID emptyPath = MakeGuid("{11111111-2222-3333-4444-888888888888}");
    // The text file lives in the TempRegistry directory, next to the registry data.
    std::string textFile = (registry.dir() / "not-a-module.so").string();
    std::ofstream(textFile) << "plain text\n";
    RegisterServer(missingFile, (registry.dir() / "missing.so").string());
    RegisterServer(notAModule, textFile);
    RegisterServer(noServer, comrt::test::TestPlainModulePath());
    RegisterServer(emptyPath, "");
    ASSERT_EQ(comrt::RegCreateKey("CLSID\\" + comrt::GuidToString(kProbeClass)), S_OK);  // no InprocServer32
    struct Case {
        const char* name;
        CLSID clsid;
        HRESULT hr;
    };
    // A missing file and a file that is not a module both give CO_E_DLLNOTFOUND, while an empty
    // path counts as not registered rather than as a failed load.
    const Case cases[] = {
        {"file missing", missingFile, CO_E_DLLNOTFOUND},
        {"file is no module", notAModule, CO_E_DLLNOTFOUND},
        {"module without DllGetClassObject", noServer, CO_E_ERRORINDLL},
        {"empty path", emptyPath, REGDB_E_CLASSNOTREG},
        {"key without server entry", kProbeClass, REGDB_E_CLASSNOTREG},
        {"not in the registry", MakeGuid("{99999999-2222-3333-4444-555555555555}"), REGDB_E_CLASSNOTREG},
    };
    for (const auto& c : cases) {
        ComPtr<IUnknown> obj;
        EXPECT_EQ(CoCreateInstance(c.clsid, nullptr, CLSCTX_ALL, IUnknown::iid, obj.put_void()), c.hr) << c.name;
        // No failing case may leave an object in the output.
        EXPECT_FALSE(obj) << c.name;
    }
}

TEST_F(ClassTableTest, ModuleProcsAreItsOwnExports) {
    void* module = nullptr;
    ASSERT_EQ(CoLoadServerModule(comrt::test::TestPlainModulePath(), &module), S_OK);
    void* proc = nullptr;
    ASSERT_EQ(CoGetModuleProc(module, "PlainValue", &proc), S_OK);
    // The plain module exports PlainValue, which returns 7.
    EXPECT_EQ(reinterpret_cast<int (*)()>(proc)(), 7);
    EXPECT_EQ(CoGetModuleProc(module, "NoSuchFunction", &proc), HRESULT_PROC_NOT_FOUND);
    // A failed lookup also clears the output.
    EXPECT_EQ(proc, nullptr);
    // Exported by the runtime the module links against, not by the module.
    void* server = nullptr;
    ASSERT_EQ(CoLoadServerModule(comrt::test::TestServerPath(), &server), S_OK);
    EXPECT_EQ(CoGetModuleProc(server, "SysAllocString", &proc), HRESULT_PROC_NOT_FOUND);
    ASSERT_EQ(CoGetModuleProc(server, "DllCanUnloadNow", &proc), S_OK);
    // The plain module cannot supply class objects, which the table reports as CO_E_ERRORINDLL.
    EXPECT_EQ(CoGetClassObjectFromModule(module, CLSID_TestThing, IClassFactory::iid, &proc), CO_E_ERRORINDLL);
}

}  // namespace
