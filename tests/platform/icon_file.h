// The bytes of icon files for picture tests and the test server's resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace comrt::test {

// Size in pixels and bits per pixel of one image in the icon.
struct IconImage {
    int width;
    int height;
    int bitCount;
};

// Both helpers write little-endian values into bytes that must already exist; they do not grow the
// vector.
inline void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Rows of the colour plane and of the 1-bit mask are each padded to a multiple of 4 bytes.
// Example, 16x16 at 4 bits: 16 palette colours give 64 bytes, strides are 8 and 4, so 40 + 64 +
// 12*16 = 296 bytes.
inline std::uint32_t DibSize(const IconImage& im) {
    std::uint32_t colors = im.bitCount <= 8 ? (1u << im.bitCount) : 0;
    std::uint32_t xorStride = ((static_cast<std::uint32_t>(im.width * im.bitCount) + 31) / 32) * 4;
    std::uint32_t andStride = ((static_cast<std::uint32_t>(im.width) + 31) / 32) * 4;
    return 40 + colors * 4 + (xorStride + andStride) * static_cast<std::uint32_t>(im.height);
}

// The bytes of an icon file holding the given images (uncompressed DIBs).
inline std::vector<std::uint8_t> MakeIcon(const std::vector<IconImage>& images) {
    // A 6-byte header comes first, then a 16-byte directory entry per image, then the images one
    // after another in the same order.
    std::size_t offset = 6 + 16 * images.size();
    std::size_t total = offset;
    for (const auto& im : images) total += DibSize(im);
    std::vector<std::uint8_t> b(total, 0);
    Put16(b, 2, 1);
    Put16(b, 4, static_cast<std::uint32_t>(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& im = images[i];
        std::size_t e = 6 + 16 * i;
        // Width and height fit in one byte each, so 256 is stored as 0.
        b[e] = static_cast<std::uint8_t>(im.width == 256 ? 0 : im.width);
        b[e + 1] = static_cast<std::uint8_t>(im.height == 256 ? 0 : im.height);
        // The palette count is 1<<bitCount below 8 bits, e.g. 16 for 4 bits, and 0 otherwise.
        b[e + 2] = static_cast<std::uint8_t>(im.bitCount < 8 ? 1u << im.bitCount : 0);
        Put16(b, e + 4, 1);
        Put16(b, e + 6, static_cast<std::uint32_t>(im.bitCount));
        Put32(b, e + 8, DibSize(im));
        Put32(b, e + 12, static_cast<std::uint32_t>(offset));
        Put32(b, offset, 40);
        Put32(b, offset + 4, static_cast<std::uint32_t>(im.width));
        // The DIB height counts both the colour plane and the mask, which is why it is twice the
        // image height.
        Put32(b, offset + 8, static_cast<std::uint32_t>(2 * im.height));
        Put16(b, offset + 12, 1);
        Put16(b, offset + 14, static_cast<std::uint32_t>(im.bitCount));
        // Some visible content: a diagonal in the colour plane.
        for (std::size_t k = offset + 40; k < offset + DibSize(im); k += 7) b[k] = static_cast<std::uint8_t>(k);
        offset += DibSize(im);
    }
    return b;
}

}  // namespace comrt::test
