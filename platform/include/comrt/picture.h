// Picture objects made from icon resources.
#pragma once

#include "comrt/resources.h"
#include "comrt/types.h"

constexpr std::int16_t PICTYPE_ICON = 3;

// One image of an icon, as the icon group's directory describes it.
struct IconImageInfo {
    std::int32_t width;
    std::int32_t height;
    std::int32_t bitCount;
    std::int32_t byteSize;
};

struct IPicture : IUnknown {
    static constexpr IID iid = MakeGuid("{7BF80980-BF32-101A-8BBB-00AA00300CAB}");
    virtual HRESULT get_Handle(std::uint32_t* handle) = 0;
    virtual HRESULT get_Type(std::int16_t* type) = 0;
    // Size of the largest image, in pixels.
    virtual HRESULT get_Width(std::int32_t* width) = 0;
    virtual HRESULT get_Height(std::int32_t* height) = 0;
    virtual HRESULT get_ImageCount(std::int32_t* count) = 0;
    virtual HRESULT GetImageInfo(std::int32_t index, IconImageInfo* info) = 0;
    // The icon group's bytes (an icon file) this picture was made from.
    virtual HRESULT GetIconData(const std::uint8_t** data, std::size_t* size) = 0;

protected:
    ~IPicture() = default;
};

struct IPictureDisp : IDispatch {
    static constexpr IID iid = MakeGuid("{7BF80981-BF32-101A-8BBB-00AA00300CAB}");

protected:
    ~IPictureDisp() = default;
};

namespace comrt {
// A new icon picture from icon group `id` of the module's resources (type
// "ICON_GROUP", the bytes of an icon file). The object offers IPictureDisp
// and IPicture. RESOURCE_E_NOTFOUND when there is no such group,
// CTL_E_INVALIDPICTURE when its bytes are no icon.
COMRT_API HRESULT LoadIconPicture(ModuleHandle module, std::uint32_t id, IPictureDisp** picture);
// The same from bytes already at hand.
COMRT_API HRESULT CreateIconPicture(const std::uint8_t* data, std::size_t size, IPictureDisp** picture);
}  // namespace comrt
