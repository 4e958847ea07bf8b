// A small in-process server module for the class table and resource tests.
#include <atomic>

#include "comrt/comptr.h"
#include "comrt/object.h"
#include "comrt/resources.h"
#include "test_server.h"
#include "icon_file.h"

namespace {

// locks is handed to each class factory. DllCanUnloadNow reports S_OK only while both it and
// objects are zero.
std::atomic<long> locks{0};
std::atomic<int> objects{0};

class TestThing final : public comrt::ComObject<TestThing, ITestThing> {
public:
    // Constructor and destructor keep objects equal to the number of live instances.
    TestThing() { ++objects; }
    ~TestThing() override { --objects; }
    HRESULT GetValue(std::int32_t* value) override {
        if (!value) return E_POINTER;
        *value = 42;
        return S_OK;
    }
};

const std::vector<std::uint8_t> icon = comrt::test::MakeIcon({{32, 32, 4}, {16, 16, 4}});
// The entries point into icon's buffer, which is defined earlier in this file and so is
// initialised first. The TEXT size leaves out kTestText's terminating zero.
const comrt::ResourceEntry resources[] = {
    {"ICON_GROUP", kTestIconId, icon.data(), icon.size()},
    {"TEXT", kTestTextId, reinterpret_cast<const std::uint8_t*>(kTestText), sizeof kTestText - 1},
};
COMRT_MODULE_RESOURCES(resources);

}  // namespace

extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // Only CLSID_TestThing is served. ppv was nulled first, so callers see null on every failure.
    if (!(clsid == CLSID_TestThing)) return CLASS_E_CLASSNOTAVAILABLE;
    return comrt::Guarded([&] {
        auto factory = comrt::ClassFactory::Create(&comrt::CreateAndQuery<TestThing>, &locks);
        comrt::check(factory->QueryInterface(riid, ppv));
    });
}

extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {
    // S_FALSE keeps the module loaded while any object or lock remains.
    return objects == 0 && locks == 0 ? S_OK : S_FALSE;
}
