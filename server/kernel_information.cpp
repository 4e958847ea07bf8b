#include "server/kernel_information.h"

#include <optional>
#include <string_view>

#include "comrt/picture.h"
#include "comrt/unicode.h"
#include "server/resources.h"

namespace ddk {

namespace {

using comrt::BStr;
using comrt::check;

// The menus the host shows for its standard entries 1 to 12; other ids name none.
std::optional<std::u16string_view> StandardMenu(std::int32_t menuId) {
    switch (menuId) {
        case 1:
        case 2:
            return u"upload_variables";
        case 3:
            return u"root_menu";
        case 4:
        case 5:
            return u"__DDC__process_variables";
        case 6:
            return u"__DDC__status_display";
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            return u"";
        default:
            return std::nullopt;
    }
}

// A string result: null on entry, a new copy of the text on success.
HRESULT StringResult(BSTR* result, std::u16string_view text) noexcept {
    if (!result) return E_POINTER;
    *result = nullptr;
    return comrt::Guarded([&] { *result = BStr(text).detach(); });
}

HRESULT IconResult(std::uint32_t id, IPictureDisp** result) noexcept {
    if (!result) return E_POINTER;
    *result = nullptr;
    return comrt::Guarded([&] {
        comrt::ComPtr<IPictureDisp> picture;
        check(comrt::LoadIconPicture(OwnModule(), id, picture.put()));
        comrt::Need(picture);
        *result = picture.detach();
    });
}

}  // namespace

HRESULT KernelInformation::get_ManufacturerIcon(IPictureDisp** result) {
    return IconResult(ManufacturerIconGroup, result);
}

HRESULT KernelInformation::get_ManufacturerName(BSTR* result) { return StringResult(result, u"BRENNICK"); }

HRESULT KernelInformation::get_DeviceIcon(IPictureDisp** result) { return IconResult(DeviceIconGroup, result); }

HRESULT KernelInformation::get_DeviceName(BSTR* result) { return StringResult(result, u"VX42C V03.01"); }

HRESULT KernelInformation::get_DeviceDescription(BSTR* result) { return StringResult(result, u"Flow()"); }

// No help file: an empty string, not a null one.
HRESULT KernelInformation::get_ExternalHelpFile(BSTR* result) { return StringResult(result, u""); }

HRESULT KernelInformation::StdMenuEntry(std::int32_t MenuId, BSTR* result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    const auto menu = StandardMenu(MenuId);
    if (!menu) return S_OK;
    return StringResult(result, *menu);
}

// No extension menu entries.
HRESULT KernelInformation::ExtMenuEntry(std::int32_t* Index, BSTR* result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return S_OK;
}

HRESULT KernelInformation::GetExtMenuDescription(std::int32_t* Index, std::int32_t* ApplicationID, BSTR* Name,
                                                 BSTR* Description) {
    return S_OK;
}

HRESULT KernelInformation::get_ServerPath(BSTR* result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    // Asked anew at every call: the folder the file was loaded from.
    return comrt::Guarded([&] { *result = BStr(comrt::ToUtf16(ModuleFolder())).detach(); });
}

HRESULT KernelInformation::get_ServerName(BSTR* result) { return StringResult(result, u"DDCKRNH5F2B0301.dll"); }

// Not the version block's product version: the component's own spelling, with a leading blank.
HRESULT KernelInformation::GetLocalVersion(BSTR* result) { return StringResult(result, u" 1.4.181.3"); }

}  // namespace ddk
