// Loading the component module from its file, as a host does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "comrt/classtable.h"
#include "comrt/comptr.h"
#include "comrt/resources.h"

namespace ddk::testing {

inline const char* ModuleFile() { return DDK_COMPONENT_MODULE; }

// The loaded module's handle (loaded once, kept loaded).
inline void* ModuleHandleOf() {
    static void* handle = [] {
        void* h = nullptr;
        const HRESULT hr = CoLoadServerModule(ModuleFile(), &h);
        if (FAILED(hr) || !h) throw comrt::ComError(FAILED(hr) ? hr : E_POINTER);
        return h;
    }();
    return handle;
}

template <class Fn>
Fn ModuleProc(const char* name) {
    void* proc = nullptr;
    comrt::check(CoGetModuleProc(ModuleHandleOf(), name, &proc));
    return reinterpret_cast<Fn>(proc);
}

inline comrt::ComPtr<IClassFactory> ClassObject(REFCLSID clsid) {
    comrt::ComPtr<IClassFactory> factory;
    comrt::check(CoGetClassObjectFromModule(ModuleHandleOf(), clsid, IClassFactory::iid, factory.put_void()));
    return factory;
}

// A new object of the module's class, asked for I.
template <class I>
comrt::ComPtr<I> CreateFromModule(REFCLSID clsid) {
    comrt::ComPtr<I> object;
    comrt::check(ClassObject(clsid)->CreateInstance(nullptr, I::iid, object.put_void()));
    return object;
}

// A resource of the loaded module.
inline std::span<const std::uint8_t> ModuleResource(const char* type, std::uint32_t id) {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    comrt::check(comrt::FindModuleResource(comrt::ModuleFromLoadHandle(ModuleHandleOf()), type, id, &data, &size));
    return {data, size};
}

inline std::string ResourceText(const char* type, std::uint32_t id) {
    const auto bytes = ModuleResource(type, id);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace ddk::testing
