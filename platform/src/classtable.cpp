// The class table: class objects registered by this process, the runtime's
// own classes, and in-process server modules named by the registry. The
// tables are guarded by one mutex that is never held while module code runs
// (dlopen runs module constructors; factories and entry points are module
// code), so modules may call back into the table.
#include "comrt/classtable.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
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

// Registrations change rarely and classes are created by the thousand: each
// thread creates registered classes through a copy of its own, taken again
// after any change, without the lock and without adding a reference per
// creation. A copy holds one reference to each factory in it; what a new
// copy no longer has is released once no creation through the copy is in
// progress on that thread.
std::atomic<std::uint64_t> generation{1};  // advanced under the mutex at every change

struct CopiedClass {
    CLSID clsid;
    IClassFactory* face;  // null: a free slot
};

class ThreadCopy {
public:
    ~ThreadCopy() { Drop(std::exchange(slots_, {})); }

    // The factory registered for clsid; null when none is, or it has no
    // IClassFactory. Valid while a Use of this copy lasts.
    IClassFactory* Find(REFCLSID clsid) {
        if (!Current()) Take();
        return Lookup(clsid);
    }
    // The copy is of the latest registrations.
    bool Current() const noexcept { return taken_ == generation.load(std::memory_order_acquire); }
    // Find in the copy as it is.
    IClassFactory* Lookup(REFCLSID clsid) const noexcept {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = ClsidHash{}(clsid) & mask;; i = (i + 1) & mask) {
            const CopiedClass& slot = slots_[i];
            if (!slot.face) return nullptr;
            if (slot.clsid == clsid) return slot.face;
        }
    }

    // Gives the copy's references back now, unless a creation through it
    // is in progress on this thread.
    void Forget() {
        if (uses_ != 0) return;
        taken_ = 0;
        Drop(std::exchange(slots_, {}));
    }

    // A creation through the copy in progress.
    class Use {
    public:
        explicit Use(ThreadCopy& copy) : copy_(copy) { ++copy_.uses_; }
        ~Use() {
            if (--copy_.uses_ == 0 && !copy_.dropped_.empty()) [[unlikely]]
                copy_.DropDropped();
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        ThreadCopy& copy_;
    };

private:
    // Copies the latest registrations into a table twice their number.
    void Take() {
        // Room first: once the references are taken nothing may fail.
        if (uses_ != 0) dropped_.reserve(dropped_.size() + slots_.size());
        std::vector<CopiedClass> slots;
        std::uint64_t now = 0;
        auto& t = Table();
        {
            std::lock_guard guard(t.mutex);
            now = generation.load(std::memory_order_relaxed);
            std::size_t size = 4;
            while (size < 2 * t.latest.size()) size *= 2;
            slots.assign(size, CopiedClass{});
            for (const auto& [clsid, r] : t.latest) {
                if (!r.face) continue;
                std::size_t i = ClsidHash{}(clsid) & (size - 1);
                while (slots[i].face) i = (i + 1) & (size - 1);
                slots[i] = CopiedClass{clsid, r.face.get()};
                slots[i].face->AddRef();
            }
        }
        auto old = std::exchange(slots_, std::move(slots));
        taken_ = now;
        if (uses_ == 0)
            Drop(std::move(old));
        else
            dropped_.insert(dropped_.end(), old.begin(), old.end());
    }

    [[gnu::noinline]] void DropDropped() { Drop(std::exchange(dropped_, {})); }

    static void Drop(std::vector<CopiedClass> slots) {
        for (const CopiedClass& slot : slots)
            if (slot.face) slot.face->Release();
    }

    std::uint64_t taken_ = 0;
    std::vector<CopiedClass> slots_;
    std::vector<CopiedClass> dropped_;
    int uses_ = 0;
};

// The thread's copy; null before its first use and once the thread has ended.
constinit thread_local ThreadCopy* threadCopy [[gnu::tls_model("initial-exec")]] = nullptr;
constinit thread_local bool threadEnded [[gnu::tls_model("initial-exec")]] = false;

struct CopyOwner {
    ~CopyOwner() {
        threadEnded = true;
        delete std::exchange(threadCopy, nullptr);
    }
};

[[gnu::cold]] ThreadCopy* MakeThreadCopy() {
    if (threadEnded) return nullptr;
    static thread_local CopyOwner owner;
    (void)owner;
    threadCopy = new ThreadCopy;
    return threadCopy;
}

// The thread's copy, made on first use; null once the thread has ended.
ThreadCopy* CurrentCopy() { return threadCopy ? threadCopy : MakeThreadCopy(); }

// An export of the module itself (dlsym alone would also search the
// libraries the module depends on).
void* OwnSymbol(void* handle, const char* name) {
    void* p = dlsym(handle, name);
    if (!p || comrt::ModuleFromAddress(p) != comrt::ModuleFromLoadHandle(handle)) return nullptr;
    return p;
}

// Creation through anything but a current copy that has the class: the copy
// taken first, or the class object asked for.
[[gnu::noinline]] HRESULT CreateThroughTable(REFCLSID clsid, IUnknown* outer, std::uint32_t context, REFIID riid,
                                             void** ppv) {
    ThreadCopy* copy = nullptr;
    IClassFactory* registered = nullptr;
    if (HRESULT hr = comrt::Guarded([&] {
            if ((copy = CurrentCopy())) registered = copy->Find(clsid);
        });
        FAILED(hr))
        return hr;
    if (registered) {
        ThreadCopy::Use use(*copy);
        return registered->CreateInstance(outer, riid, ppv);
    }
    ComPtr<IClassFactory> factory;
    if (HRESULT hr = CoGetClassObject(clsid, context, nullptr, IClassFactory::iid, factory.put_void()); FAILED(hr))
        return hr;
    if (!factory) return E_POINTER;
    return factory->CreateInstance(outer, riid, ppv);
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
        generation.fetch_add(1, std::memory_order_release);
        *cookie = latest.cookie;
    });
}

HRESULT CoRevokeClassObject(std::uint32_t cookie) {
    Registration released, replaced;  // released after the lock is given up
    // This thread's references go with the registration; other threads give
    // theirs back at their next creation or when they end.
    struct ForgetCopy {
        ~ForgetCopy() {
            if (threadCopy) threadCopy->Forget();
        }
    } forget;
    auto& t = Table();
    std::lock_guard guard(t.mutex);
    generation.fetch_add(1, std::memory_order_release);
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
    // Classes registered in this process, the common case, take the
    // thread's copy as it is.
    if (ThreadCopy* copy = threadCopy; copy && copy->Current())
        if (IClassFactory* registered = copy->Lookup(clsid)) {
            ThreadCopy::Use use(*copy);
            return registered->CreateInstance(outer, riid, ppv);
        }
    return CreateThroughTable(clsid, outer, context, riid, ppv);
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
