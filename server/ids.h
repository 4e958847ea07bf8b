// The component's own identifiers: its two classes, their default
// interfaces and its type library. Fixed once; never change them.
#pragma once

#include "comrt/types.h"

namespace ddk {

inline constexpr char LibraryName[] = "DDCKRNH5F2B0301";
inline constexpr char LibraryVersion[] = "1.0";

// Braced text forms, used for the identifiers below and for the type library resource.
inline constexpr char LibidText[] = "{09D951DE-941F-47B5-B3AB-0584081601A9}";
inline constexpr char ClsidKernelInformationText[] = "{BD1B6C7D-AAD0-4B2B-862D-D59B5309927F}";
inline constexpr char ClsidDDDataModelText[] = "{2DA4D483-DC53-492A-B9D3-2962DEC4FBA6}";
inline constexpr char IidKernelInformationDefaultText[] = "{3B9FABC5-6C84-4E32-9CA8-C9D6EFBFC360}";
inline constexpr char IidDDDataModelDefaultText[] = "{2E4035F3-86FD-4A54-929C-177C6DB50F9E}";

inline constexpr GUID LIBID_DDCKRNH5F2B0301 = MakeGuid(LibidText);
inline constexpr CLSID CLSID_KernelInformation = MakeGuid(ClsidKernelInformationText);
inline constexpr CLSID CLSID_DDDataModel = MakeGuid(ClsidDDDataModelText);
inline constexpr IID IID__KernelInformation = MakeGuid(IidKernelInformationDefaultText);
inline constexpr IID IID__DDDataModel = MakeGuid(IidDDDataModelDefaultText);

// The classes' default interfaces: dispatch interfaces without members of their own.
struct _KernelInformation : IDispatch {
    static constexpr IID iid = IID__KernelInformation;

protected:
    ~_KernelInformation() = default;
};

struct _DDDataModel : IDispatch {
    static constexpr IID iid = IID__DDDataModel;

protected:
    ~_DDDataModel() = default;
};

}  // namespace ddk
