// Icon pictures. An icon group resource holds the bytes of an icon file: a
// directory followed by device-independent bitmaps. The bytes are checked in
// full before an object is made, so no member ever reads outside them.
#include "comrt/picture.h"

#include <atomic>
#include <vector>

#include "comrt/comptr.h"
#include "comrt/object.h"

namespace comrt {

namespace {

// The directory header is three little-endian 16-bit fields: a reserved 0, the type 1 and the
// image count (checked in ParseIcon); each directory entry that follows is 16 bytes.
constexpr std::size_t kDirHeader = 6;
constexpr std::size_t kDirEntry = 16;
constexpr std::uint32_t kInfoHeader = 40;  // BITMAPINFOHEADER

// Little-endian reads; the caller must already know that 2 or 4 bytes lie at p.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// Checks one image: a DIB of the directory's size with its XOR and AND masks
// inside the image's bytes.
bool ValidImage(const std::uint8_t* img, std::uint32_t bytes, std::int32_t width, std::int32_t height,
                std::uint16_t dirBitCount, std::int32_t* bitCount) {
    // The size check comes first because the fields read below reach up to byte 36 of the header.
    if (bytes < kInfoHeader) return false;
    std::uint32_t headerSize = U32(img);
    auto biWidth = static_cast<std::int32_t>(U32(img + 4));
    auto biHeight = static_cast<std::int32_t>(U32(img + 8));
    std::uint16_t planes = U16(img + 12);
    std::uint16_t bpp = U16(img + 14);
    std::uint32_t compression = U32(img + 16);
    std::uint32_t clrUsed = U32(img + 32);
    if (headerSize < kInfoHeader || headerSize > bytes) return false;
    // The DIB's height counts the XOR and AND masks stacked, so a 32x32 directory entry needs
    // biHeight 64.
    if (biWidth != width || biHeight != 2 * height || planes != 1 || compression != 0) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    // A directory bit count of 0 leaves the depth to the DIB, whose bpp is then reported.
    if (dirBitCount != 0 && dirBitCount != bpp) return false;
    std::uint64_t colors = clrUsed;
    // Up to 8 bits per pixel, a clrUsed of 0 means a full palette (for example 16 entries at 4
    // bpp); above 8 bits only an explicit palette counts, up to 256 entries.
    if (bpp <= 8) {
        if (clrUsed > (1u << bpp)) return false;
        if (!colors) colors = 1u << bpp;
    } else if (clrUsed > 256) {
        return false;
    }
    // Rows are padded to 32 bits. For width 32 at 4 bpp, xorStride is 16 and andStride is 4, so
    // need = 40 + 16*4 + (16+4)*32 = 744. The 64-bit sums cannot overflow for any input.
    std::uint64_t xorStride = ((std::uint64_t(width) * bpp + 31) / 32) * 4;
    std::uint64_t andStride = ((std::uint64_t(width) + 31) / 32) * 4;
    std::uint64_t need = headerSize + colors * 4 + (xorStride + andStride) * std::uint64_t(height);
    if (need > bytes) return false;
    *bitCount = bpp;
    return true;
}

HRESULT ParseIcon(const std::uint8_t* data, std::size_t size, std::vector<IconImageInfo>* images) {
    if (!data || size < kDirHeader) return CTL_E_INVALIDPICTURE;
    std::uint16_t count = U16(data + 4);
    if (U16(data) != 0 || U16(data + 2) != 1 || count == 0) return CTL_E_INVALIDPICTURE;
    // count is at most 65535, so dirEnd stays near 1 MB and cannot overflow.
    std::size_t dirEnd = kDirHeader + kDirEntry * count;
    if (dirEnd > size) return CTL_E_INVALIDPICTURE;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + kDirHeader + kDirEntry * i;
        // A width or height byte of 0 stands for 256.
        std::int32_t width = e[0] ? e[0] : 256;
        std::int32_t height = e[1] ? e[1] : 256;
        std::uint16_t planes = U16(e + 4);
        std::uint16_t bitCount = U16(e + 6);
        std::uint32_t bytes = U32(e + 8);
        std::uint32_t offset = U32(e + 12);
        if (e[3] != 0 || planes > 1) return CTL_E_INVALIDPICTURE;
        // offset is compared with size before size - offset is taken, so the subtraction never
        // wraps; an image may not start inside the directory.
        if (offset < dirEnd || offset > size || bytes > size - offset) return CTL_E_INVALIDPICTURE;
        std::int32_t dibBits = 0;
        if (!ValidImage(data + offset, bytes, width, height, bitCount, &dibBits)) return CTL_E_INVALIDPICTURE;
        // On a failure, the entries already pushed stay in the caller's vector, which
        // CreateIconPicture discards.
        images->push_back(IconImageInfo{width, height, bitCount ? bitCount : dibBits, static_cast<std::int32_t>(bytes)});
    }
    return S_OK;
}

class IconPicture final : public ComObject<IconPicture, IPictureDisp, IPicture> {
public:
    IconPicture(std::vector<std::uint8_t> bytes, std::vector<IconImageInfo> images)
        : bytes_(std::move(bytes)), images_(std::move(images)) {
        // The largest image gives the picture's size.
        for (const auto& im : images_)
            if (std::int64_t{im.width} * im.height > std::int64_t{largest_.width} * largest_.height) largest_ = im;
    }

    HRESULT get_Handle(std::uint32_t* handle) override {
        if (!handle) return E_POINTER;
        *handle = handle_;
        return S_OK;
    }
    HRESULT get_Type(std::int16_t* type) override {
        if (!type) return E_POINTER;
        *type = PICTYPE_ICON;
        return S_OK;
    }
    HRESULT get_Width(std::int32_t* width) override {
        if (!width) return E_POINTER;
        *width = largest_.width;
        return S_OK;
    }
    HRESULT get_Height(std::int32_t* height) override {
        if (!height) return E_POINTER;
        *height = largest_.height;
        return S_OK;
    }
    HRESULT get_ImageCount(std::int32_t* count) override {
        if (!count) return E_POINTER;
        *count = static_cast<std::int32_t>(images_.size());
        return S_OK;
    }
    HRESULT GetImageInfo(std::int32_t index, IconImageInfo* info) override {
        if (!info) return E_POINTER;
        if (index < 0 || static_cast<std::size_t>(index) >= images_.size()) return E_INVALIDARG;
        *info = images_[static_cast<std::size_t>(index)];
        return S_OK;
    }
    HRESULT GetIconData(const std::uint8_t** data, std::size_t* size) override {
        if (!data || !size) return E_POINTER;
        *data = bytes_.data();
        *size = bytes_.size();
        return S_OK;
    }

private:
    static std::uint32_t NextHandle() {
        static std::atomic<std::uint32_t> next{0};
        std::uint32_t h;
        // 0 is skipped, even after the counter wraps, so a handle is never 0.
        while ((h = ++next) == 0) {
        }
        return h;
    }

    std::vector<std::uint8_t> bytes_;
    std::vector<IconImageInfo> images_;
    IconImageInfo largest_{};
    // Set as each picture is constructed, so two pictures made from the same bytes still get
    // different handles.
    std::uint32_t handle_ = NextHandle();  // no system handle; unique per picture
};

}  // namespace

HRESULT CreateIconPicture(const std::uint8_t* data, std::size_t size, IPictureDisp** picture) {
    if (!picture) return E_POINTER;
    *picture = nullptr;
    // Null data with size 0 passes here and is then refused by ParseIcon as CTL_E_INVALIDPICTURE.
    if (!data && size) return E_POINTER;
    return Guarded([&] {
        std::vector<IconImageInfo> images;
        // The bytes are parsed before they are copied, so a picture is never made from bytes that
        // failed validation, and the copy lets the caller free its buffer afterwards.
        check(ParseIcon(data, size, &images));
        *picture = IconPicture::Create(std::vector<std::uint8_t>(data, data + size), std::move(images)).detach();
    });
}

HRESULT LoadIconPicture(ModuleHandle module, std::uint32_t id, IPictureDisp** picture) {
    if (!picture) return E_POINTER;
    *picture = nullptr;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // A lookup failure is returned unchanged, with *picture left null.
    if (HRESULT hr = FindModuleResource(module, "ICON_GROUP", id, &data, &size); FAILED(hr)) return hr;
    return CreateIconPicture(data, size, picture);
}

}  // namespace comrt
