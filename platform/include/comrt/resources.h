// Module resources: each module compiles in a table of (type, id) -> bytes and
// declares it with COMRT_MODULE_RESOURCES; anyone holding the module's handle
// (or any address inside it) can look resources up.
#pragma once

#include <string>

#include "comrt/types.h"

namespace comrt {
struct ResourceEntry {
    const char* type;  // "ICON_GROUP", "STRING", "VERSION", "TYPELIB", "_IID_DDDATAMODEL", ...
    std::uint32_t id;
    const std::uint8_t* data;
    std::size_t size;
};

// Module handle: the base address the module was loaded at.
using ModuleHandle = const void*;

// The handle of the module that contains `address`, or null.
COMRT_API ModuleHandle ModuleFromAddress(const void* address);
// The handle of a module opened with CoLoadServerModule / dlopen.
COMRT_API ModuleHandle ModuleFromLoadHandle(void* loadHandle);
// Full path of the module's file.
COMRT_API HRESULT ModuleFileName(ModuleHandle module, std::string* path);

COMRT_API void RegisterModuleResources(ModuleHandle module, const ResourceEntry* table, std::size_t count);
COMRT_API void UnregisterModuleResources(ModuleHandle module);
// RESOURCE_E_NOTFOUND when the module has no such resource.
COMRT_API HRESULT FindModuleResource(ModuleHandle module, const char* type, std::uint32_t id,
                                     const std::uint8_t** data, std::size_t* size);

namespace detail {
class ResourceRegistrar {
public:
    ResourceRegistrar(const ResourceEntry* table, std::size_t count)
        : module_(ModuleFromAddress(static_cast<const void*>(table))) {
        RegisterModuleResources(module_, table, count);
    }
    ~ResourceRegistrar() { UnregisterModuleResources(module_); }
    ResourceRegistrar(const ResourceRegistrar&) = delete;
    ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

private:
    ModuleHandle module_;
};
}  // namespace detail
}  // namespace comrt

// Hands the module's table to the runtime when the module is loaded and takes
// it back when the module is unloaded.
#define COMRT_MODULE_RESOURCES(table)                                                                 \
    static const ::comrt::detail::ResourceRegistrar comrtResourceRegistrar_{(table),                 \
                                                                           sizeof(table) / sizeof((table)[0])}
