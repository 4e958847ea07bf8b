/*
 * Checks the runtime's module lookup and resource-table functions against a test server module
 * opened with dlopen. The fixture opens the server for each test, turns its load handle into a
 * module handle, and closes it afterwards. Tests expect that handle back from addresses inside the
 * module and from the class table's loader. They also expect file names resolved to full paths,
 * resources found by exact type and id, and lookups that fail once the module is unloaded. A last
 * test registers tables against a fake handle, so several tables of one module are searched
 * together and removed by one unregister call.
 */
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <string_view>

#include "comrt/bstr.h"
#include "comrt/classtable.h"
#include "comrt/resources.h"
#include "test_server.h"
#include "test_support.h"

namespace {

// Resolves symlinks and relative parts so paths compare equal to ModuleFileName's result. Returns
// an empty string when realpath fails, so a comparison then fails instead of reading an unset
// buffer.
std::string RealPath(const char* path) {
    char buf[PATH_MAX];
    return realpath(path, buf) ? buf : "";
}

// Defined in the test program itself, so its address names the program's own module, apart from
// the server and the runtime.
int LocalFunction() { return 1; }

// The test server opened directly, as a host would open a module.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoFreeUnusedLibraries();  // start from a module that only this test holds
        // RTLD_NOW resolves every symbol at load, so an unresolved one fails here rather than
        // partway through a test.
        handle = dlopen(comrt::test::TestServerPath(), RTLD_NOW | RTLD_LOCAL);
        // An ASSERT in SetUp stops the test body from running with a null handle.
        ASSERT_NE(handle, nullptr) << dlerror();
        module = comrt::ModuleFromLoadHandle(handle);
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override {
        // Guarded because TableLeavesWithItsModule closes the module itself and sets handle to
        // null.
        if (handle) dlclose(handle);
    }
    void* handle = nullptr;
    comrt::ModuleHandle module = nullptr;
};

TEST_F(ResourcesTest, LoadHandleAndAddressesInsideGiveTheSameModule) {
    EXPECT_EQ(comrt::ModuleFromAddress(dlsym(handle, "DllGetClassObject")), module);
    EXPECT_EQ(comrt::ModuleFromAddress(dlsym(handle, "DllCanUnloadNow")), module);
    EXPECT_EQ(comrt::ModuleFromAddress(module), module) << "the handle is an address inside the module";
    const comrt::ModuleHandle program = comrt::ModuleFromAddress(reinterpret_cast<const void*>(&LocalFunction));
    // SysAllocString's address must lie in a module other than both the program and the server, as
    // the three inequality checks below require.
    const comrt::ModuleHandle runtime = comrt::ModuleFromAddress(reinterpret_cast<const void*>(&SysAllocString));
    EXPECT_NE(program, nullptr);
    EXPECT_NE(runtime, nullptr);
    EXPECT_NE(program, module);
    EXPECT_NE(runtime, module);
    EXPECT_NE(runtime, program);
    // dlopen with a null path gives a handle to the main program, which must map to the same
    // module as LocalFunction's address.
    void* self = dlopen(nullptr, RTLD_NOW);
    EXPECT_EQ(comrt::ModuleFromLoadHandle(self), program);
    dlclose(self);
    // Null input gives a null handle from both lookups rather than an error code.
    EXPECT_EQ(comrt::ModuleFromAddress(nullptr), nullptr);
    EXPECT_EQ(comrt::ModuleFromLoadHandle(nullptr), nullptr);
}

TEST_F(ResourcesTest, ClassTableHandleNamesTheSameModule) {
    void* loaded = nullptr;
    // Loads the same path through the class table. Because dlopen reuses a library that is already
    // loaded, the returned load handle must name the module the fixture opened.
    ASSERT_EQ(CoLoadServerModule(comrt::test::TestServerPath(), &loaded), S_OK);
    EXPECT_EQ(comrt::ModuleFromLoadHandle(loaded), module);
}

TEST_F(ResourcesTest, ModuleFileNameIsTheFullPath) {
    std::string path;
    ASSERT_EQ(comrt::ModuleFileName(module, &path), S_OK);
    // Compared with the realpath form so a relative or symlinked build path still matches.
    EXPECT_EQ(path, RealPath(comrt::test::TestServerPath()));
    const comrt::ModuleHandle program = comrt::ModuleFromAddress(reinterpret_cast<const void*>(&LocalFunction));
    ASSERT_EQ(comrt::ModuleFileName(program, &path), S_OK);
    // On Linux /proc/self/exe links to the running executable, so the program's module name is
    // that resolved path.
    EXPECT_EQ(path, RealPath("/proc/self/exe"));
    EXPECT_EQ(comrt::ModuleFileName(nullptr, &path), E_INVALIDARG);
    EXPECT_EQ(comrt::ModuleFileName(module, nullptr), E_POINTER);
    int local = 0;
    // A stack address lies in no module, so this is HRESULT_MOD_NOT_FOUND rather than
    // E_INVALIDARG.
    EXPECT_EQ(comrt::ModuleFileName(&local, &path), HRESULT_MOD_NOT_FOUND);
    EXPECT_EQ(comrt::ModuleFileName(static_cast<const char*>(module) + 1, &path), HRESULT_MOD_NOT_FOUND)
        << "an address inside a module is not its handle";
}

TEST_F(ResourcesTest, DeclaredTableIsFoundByTypeAndId) {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // The server declares the text entry without its terminating zero, so a string_view over data
    // and size equals kTestText exactly.
    ASSERT_EQ(comrt::FindModuleResource(module, "TEXT", kTestTextId, &data, &size), S_OK);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(data), size), kTestText);
    ASSERT_EQ(comrt::FindModuleResource(module, "ICON_GROUP", kTestIconId, &data, &size), S_OK);
    // The bytes must equal what MakeIcon gives for the same two images, which is how the server
    // builds its entry.
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + size), comrt::test::MakeIcon({{32, 32, 4}, {16, 16, 4}}));

    EXPECT_EQ(comrt::FindModuleResource(module, "TEXT", 99, &data, &size), RESOURCE_E_NOTFOUND);
    // On failure both outputs are reset to null and zero, not left holding the previous success.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(comrt::FindModuleResource(module, "VERSION", 1, &data, &size), RESOURCE_E_NOTFOUND);
    // Type names are matched case-sensitively: "text" misses the "TEXT" entry.
    EXPECT_EQ(comrt::FindModuleResource(module, "text", kTestTextId, &data, &size), RESOURCE_E_NOTFOUND);
    const comrt::ModuleHandle program = comrt::ModuleFromAddress(reinterpret_cast<const void*>(&LocalFunction));
    EXPECT_EQ(comrt::FindModuleResource(program, "TEXT", kTestTextId, &data, &size), RESOURCE_E_NOTFOUND)
        << "resources belong to their own module";
    // A null type name is reported as a pointer error.
    EXPECT_EQ(comrt::FindModuleResource(module, nullptr, 1, &data, &size), E_POINTER);
}

TEST_F(ResourcesTest, TableLeavesWithItsModule) {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    ASSERT_EQ(comrt::FindModuleResource(module, "TEXT", kTestTextId, &data, &size), S_OK);
    // Closing the only handle unloads the server. RTLD_NOLOAD then returns null because the
    // library is no longer loaded.
    dlclose(handle);
    handle = nullptr;
    ASSERT_EQ(dlopen(comrt::test::TestServerPath(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "module still loaded";
    // The handle that found the text before now finds nothing, so the module's table has to be
    // unregistered when the module leaves.
    EXPECT_EQ(comrt::FindModuleResource(module, "TEXT", kTestTextId, &data, &size), RESOURCE_E_NOTFOUND);
}

TEST(ModuleResources, SeveralTablesOfOneModuleAreSearchedAndUnregisteredTogether) {
    // Static storage keeps the bytes alive while registered. The lookup returns the registered
    // pointer itself, since data == a is checked below.
    static const std::uint8_t a[] = {1}, b[] = {2, 2};
    static const comrt::ResourceEntry first[] = {{"X", 1, a, sizeof a}};
    static const comrt::ResourceEntry second[] = {{"X", 2, b, sizeof b}, {"Y", 1, b, 1}};
    static const int anchor = 0;
    // Any address can serve as a handle for registration; a static int gives a unique one that no
    // loaded module uses.
    const comrt::ModuleHandle fake = &anchor;
    comrt::RegisterModuleResources(fake, first, 1);
    // The second table adds to the first under the same handle rather than replacing it, since "X"
    // 1 from the first is still found.
    comrt::RegisterModuleResources(fake, second, 2);
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    ASSERT_EQ(comrt::FindModuleResource(fake, "X", 1, &data, &size), S_OK);
    EXPECT_EQ(data, a);
    ASSERT_EQ(comrt::FindModuleResource(fake, "X", 2, &data, &size), S_OK);
    EXPECT_EQ(size, 2u);
    ASSERT_EQ(comrt::FindModuleResource(fake, "Y", 1, &data, &size), S_OK);
    EXPECT_EQ(size, 1u);
    // One call removes both tables of the handle.
    comrt::UnregisterModuleResources(fake);
    EXPECT_EQ(comrt::FindModuleResource(fake, "X", 1, &data, &size), RESOURCE_E_NOTFOUND);
    comrt::RegisterModuleResources(nullptr, first, 1);  // ignored
    // Nothing is found under null, so that registration was dropped rather than stored under a
    // null key.
    EXPECT_EQ(comrt::FindModuleResource(nullptr, "X", 1, &data, &size), RESOURCE_E_NOTFOUND);
}

}  // namespace
