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

// The component's own identifiers, written out: chosen once and never changed,
// since hosts that registered the component find it by them.
inline constexpr char KernelInformationClassText[] = "{BD1B6C7D-AAD0-4B2B-862D-D59B5309927F}";
inline constexpr char DataModelClassText[] = "{2DA4D483-DC53-492A-B9D3-2962DEC4FBA6}";
inline constexpr char KernelInformationDefaultText[] = "{3B9FABC5-6C84-4E32-9CA8-C9D6EFBFC360}";  // _KernelInformation
inline constexpr char DataModelDefaultText[] = "{2E4035F3-86FD-4A54-929C-177C6DB50F9E}";          // _DDDataModel
inline constexpr char TypeLibraryText[] = "{09D951DE-941F-47B5-B3AB-0584081601A9}";
inline constexpr CLSID KernelInformationClass = MakeGuid(KernelInformationClassText);
inline constexpr CLSID DataModelClass = MakeGuid(DataModelClassText);
inline constexpr IID KernelInformationDefault = MakeGuid(KernelInformationDefaultText);
inline constexpr IID DataModelDefault = MakeGuid(DataModelDefaultText);
inline constexpr GUID TypeLibrary = MakeGuid(TypeLibraryText);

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
