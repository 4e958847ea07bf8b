// The class table: class objects registered by this process, the runtime's
// own classes, and in-process server modules named by the registry. The
// tables are guarded by one mutex that is never held while module code runs
// (dlopen runs module constructors; factories and entry points are module
// code), so modules may call back into the table.
#include "comrt/classtable.h"

#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comrt/comptr.h"
#include "comrt/guid.h"
#include "comrt/registry.h"
#include "comrt/resources.h"
#include "internal.h"

namespace {

using comrt::ComPtr;

struct Registration {
    std::uint32_t cookie = 0;
    CLSID clsid{};
    ComPtr<IUnknown> factory;
    ComPtr<IClassFactory> face;  // the factory's IClassFactory, null when it has none
};

struct Module {
    std::string path;  // canonical where the file exists
    void* handle;
    int busy;  // calls into the module in progress; it is not unloaded meanwhile
};

struct ClsidHash {
    std::size_t operator()(const CLSID& id) const noexcept {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, &id, sizeof a);
        std::memcpy(&b, reinterpret_cast<const char*>(&id) + sizeof a, sizeof b);
        return static_cast<std::size_t>(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};

struct Tables {
    std::mutex mutex;
    std::vector<Registration> classes;
    std::unordered_map<CLSID, Registration, ClsidHash> latest;  // each class's latest registration
    std::uint32_t nextCookie = 1;
    std::vector<Module> modules;
};

// Never destroyed: class objects of modules must not be released after the
// modules' own exit-time destructors have run.
Tables& Table() {
    static auto* t = new Tables;
    return *t;
}

Module* FindModule(Tables& t, void* handle) {
    for (auto& m : t.modules)
        if (m.handle == handle) return &m;
    return nullptr;
}

// Marks a module busy for the duration of a call into it.
class ModuleUse {
public:
    explicit ModuleUse(void* handle) : handle_(handle) {
        auto& t = Table();
        std::lock_guard guard(t.mutex);
        if (Module* m = FindModule(t, handle)) {
            ++m->busy;
            ok_ = true;
        }
    }
    ~ModuleUse() {
        if (!ok_) return;
        auto& t = Table();
        std::lock_guard guard(t.mutex);
        if (Module* m = FindModule(t, handle_)) --m->busy;
    }
    ModuleUse(const ModuleUse&) = delete;
    ModuleUse& operator=(const ModuleUse&) = delete;
    bool ok() const { return ok_; }

private:
    void* handle_;
    bool ok_ = false;
};

// An export of the module itself (dlsym alone would also search the
// libraries the module depends on).
void* OwnSymbol(void* handle, const char* name) {
    void* p = dlsym(handle, name);
    if (!p || comrt::ModuleFromAddress(p) != comrt::ModuleFromLoadHandle(handle)) return nullptr;
    return p;
}

}  // namespace

extern "C" {

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, std::uint32_t* cookie) {
    if (!factory || !cookie) return E_POINTER;
    return comrt::Guarded([&] {
        ComPtr<IClassFactory> face;  // asked before the lock: it is the object's own code
        if (FAILED(factory->QueryInterface(IClassFactory::iid, face.put_void()))) face = nullptr;
        Registration r{0, clsid, ComPtr<IUnknown>(factory), std::move(face)};
        Registration replaced;  // released after the lock is given up
        auto& t = Table();
        std::lock_guard guard(t.mutex);
        t.classes.reserve(t.classes.size() + 1);
        Registration& latest = t.latest[clsid];
        r.cookie = t.nextCookie++;
        if (t.nextCookie == 0) t.nextCookie = 1;
        t.classes.push_back(r);
        replaced = std::exchange(latest, std::move(r));
        *cookie = latest.cookie;
    });
}

HRESULT CoRevokeClassObject(std::uint32_t cookie) {
    Registration released, replaced;  // released after the lock is given up
    auto& t = Table();
    std::lock_guard guard(t.mutex);
    for (auto it = t.classes.begin(); it != t.classes.end(); ++it)
        if (it->cookie == cookie) {
            const CLSID clsid = it->clsid;
            released = std::move(*it);
            t.classes.erase(it);
            auto latest = t.latest.find(clsid);
            if (latest == t.latest.end() || latest->second.cookie != cookie) return S_OK;
            // The class goes back to its previous registration, if any.
            replaced = std::move(latest->second);
            auto previous = std::find_if(t.classes.rbegin(), t.classes.rend(),
                                         [&](const Registration& r) { return r.clsid == clsid; });
            if (previous == t.classes.rend())
                t.latest.erase(latest);
            else
                latest->second = *previous;
            return S_OK;
        }
    return E_INVALIDARG;
}

HRESULT CoLoadServerModule(const char* path, void** module) {
    if (!path || !module) return E_POINTER;
    *module = nullptr;
    if (!*path) return E_INVALIDARG;
    return comrt::Guarded([&] {
        std::string key = path;
        if (char* resolved = realpath(path, nullptr)) {
            key = resolved;
            std::free(resolved);
        }
        auto& t = Table();
        {
            std::lock_guard guard(t.mutex);
            for (const auto& m : t.modules)
                if (m.path == key) {
                    *module = m.handle;
                    return;
                }
        }
        void* handle = dlopen(key.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) comrt::Throw(CO_E_DLLNOTFOUND);
        bool known = false;
        {
            std::lock_guard guard(t.mutex);
            for (const auto& m : t.modules)
                if (m.path == key || m.handle == handle) known = true;
            if (!known) t.modules.push_back(Module{key, handle, 0});
        }
        // Loaded meanwhile by another thread, or under another name: the
        // table keeps one reference per module.
        if (known) dlclose(handle);
        *module = handle;
    });
}

HRESULT CoGetClassObjectFromModule(void* module, REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!module) return E_INVALIDARG;
    ModuleUse use(module);
    if (!use.ok()) return E_HANDLE;
    auto get = reinterpret_cast<DllGetClassObjectFn>(OwnSymbol(module, "DllGetClassObject"));
    if (!get) return CO_E_ERRORINDLL;
    HRESULT hr = get(clsid, riid, ppv);
    if (SUCCEEDED(hr) && !*ppv) return E_POINTER;
    return hr;
}

HRESULT CoGetModuleProc(void* module, const char* name, void** proc) {
    if (!name || !proc) return E_POINTER;
    *proc = nullptr;
    if (!module) return E_INVALIDARG;
    ModuleUse use(module);
    if (!use.ok()) return E_HANDLE;
    *proc = OwnSymbol(module, name);
    return *proc ? S_OK : HRESULT_PROC_NOT_FOUND;
}

HRESULT CoGetClassObject(REFCLSID clsid, std::uint32_t context, void* reserved, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    return comrt::Guarded([&] {
        ComPtr<IUnknown> registered;
        {
            auto& t = Table();
            std::lock_guard guard(t.mutex);
            if (auto it = t.latest.find(clsid); it != t.latest.end()) registered = it->second.factory;
        }
        if (registered) {
            comrt::check(registered->QueryInterface(riid, ppv));
            return;
        }
        HRESULT hr = comrt::detail::GetBuiltinClassObject(clsid, riid, ppv);
        if (hr != REGDB_E_CLASSNOTREG) {
            comrt::check(hr);
            return;
        }
        std::string path;
        hr = comrt::RegGetValue("CLSID\\" + comrt::GuidToString(clsid) + "\\InprocServer32", "", &path);
        if (hr == REGDB_E_KEYMISSING || (SUCCEEDED(hr) && path.empty())) comrt::Throw(REGDB_E_CLASSNOTREG);
        comrt::check(hr);
        void* module = nullptr;
        comrt::check(CoLoadServerModule(path.c_str(), &module));
        comrt::check(CoGetClassObjectFromModule(module, clsid, riid, ppv));
    });
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, std::uint32_t context, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    ComPtr<IClassFactory> factory;
    // A class registered in this process costs one look-up.
    if (HRESULT hr = comrt::Guarded([&] {
            auto& t = Table();
            std::lock_guard guard(t.mutex);
            if (auto it = t.latest.find(clsid); it != t.latest.end()) factory = it->second.face;
        });
        FAILED(hr))
        return hr;
    if (factory) return factory->CreateInstance(outer, riid, ppv);
    if (HRESULT hr = CoGetClassObject(clsid, context, nullptr, IClassFactory::iid, factory.put_void()); FAILED(hr))
        return hr;
    if (!factory) return E_POINTER;
    return factory->CreateInstance(outer, riid, ppv);
}

void CoFreeUnusedLibraries() {
    (void)comrt::Guarded([] {
        auto& t = Table();
        std::vector<void*> candidates;
        {
            std::lock_guard guard(t.mutex);
            candidates.reserve(t.modules.size());
            for (auto& m : t.modules)
                if (m.busy == 0) {
                    ++m.busy;
                    candidates.push_back(m.handle);
                }
        }
        for (void* handle : candidates) {
            auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(OwnSymbol(handle, "DllCanUnloadNow"));
            // A module that cannot tell stays loaded.
            bool unload = canUnload && canUnload() == S_OK;
            {
                std::lock_guard guard(t.mutex);
                Module* m = FindModule(t, handle);
                --m->busy;
                if (unload && m->busy == 0)
                    std::erase_if(t.modules, [&](const Module& x) { return x.handle == handle; });
                else
                    unload = false;
            }
            if (unload) dlclose(handle);
        }
    });
}

}  // extern "C"
