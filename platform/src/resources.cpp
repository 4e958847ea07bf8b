// Module identity and module resource tables. A module is known by the base
// address it was loaded at, which the dynamic linker can tell for any address
// inside it.
#include "comrt/resources.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace comrt {

namespace {

struct Table {
    const ResourceEntry* entries;
    std::size_t count;
};

struct Registry {
    std::mutex mutex;
    std::map<ModuleHandle, std::vector<Table>> tables;
};

// Never destroyed: modules unregister from their own exit-time destructors,
// which may run after this library's.
Registry& Resources() {
    static auto* r = new Registry;
    return *r;
}

}  // namespace

ModuleHandle ModuleFromAddress(const void* address) {
    if (!address) return nullptr;
    Dl_info info{};
    if (!dladdr(address, &info)) return nullptr;
    return info.dli_fbase;
}

ModuleHandle ModuleFromLoadHandle(void* loadHandle) {
    if (!loadHandle) return nullptr;
    // The module's dynamic section lies inside its own mapping; asking for the
    // module of that address avoids symbol look-ups, which would also search
    // the module's dependencies.
    link_map* map = nullptr;
    if (dlinfo(loadHandle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_ld) return nullptr;
    return ModuleFromAddress(map->l_ld);
}

HRESULT ModuleFileName(ModuleHandle module, std::string* path) {
    if (!path) return E_POINTER;
    if (!module) return E_INVALIDARG;
    Dl_info info{};
    if (!dladdr(module, &info) || info.dli_fbase != module) return HRESULT_MOD_NOT_FOUND;
    std::string name = info.dli_fname ? info.dli_fname : "";
    // The main program may be listed under an empty or relative name.
    if (void* self = dlopen(nullptr, RTLD_NOW)) {
        if (ModuleFromLoadHandle(self) == module) name = "/proc/self/exe";
        dlclose(self);
    }
    char resolved[PATH_MAX];
    if (name.empty() || !realpath(name.c_str(), resolved)) return HRESULT_FILE_NOT_FOUND;
    *path = resolved;
    return S_OK;
}

void RegisterModuleResources(ModuleHandle module, const ResourceEntry* table, std::size_t count) {
    if (!module || !table) return;
    auto& r = Resources();
    std::lock_guard guard(r.mutex);
    r.tables[module].push_back(Table{table, count});
}

void UnregisterModuleResources(ModuleHandle module) {
    auto& r = Resources();
    std::lock_guard guard(r.mutex);
    r.tables.erase(module);
}

HRESULT FindModuleResource(ModuleHandle module, const char* type, std::uint32_t id, const std::uint8_t** data,
                           std::size_t* size) {
    if (!type || !data || !size) return E_POINTER;
    *data = nullptr;
    *size = 0;
    auto& r = Resources();
    std::lock_guard guard(r.mutex);
    auto it = r.tables.find(module);
    if (it == r.tables.end()) return RESOURCE_E_NOTFOUND;
    for (const Table& t : it->second)
        for (std::size_t i = 0; i < t.count; ++i) {
            const ResourceEntry& e = t.entries[i];
            if (e.id == id && e.type && std::strcmp(e.type, type) == 0) {
                *data = e.data;
                *size = e.size;
                return S_OK;
            }
        }
    return RESOURCE_E_NOTFOUND;
}

}  // namespace comrt
