/*
 * Builds the byte content of every module resource at compile time and publishes it in
 * ModuleResources. ByteWriter writes little-endian values into a fixed-size array. Text,
 * IidResource and IconFile size that array from their inputs, so writing past its end is not a
 * constant expression and fails the build. The icons are painted pixel by pixel by Painter
 * functions into 16-colour images with an opaque mask. Each resulting array has static storage,
 * and the table at the end points into it as type, id, data and size.
 */
#include "server/resources.h"

#include <array>
#include <cstddef>

#include "hosttypes/comps.h"
#include "hosttypes/ids.h"
#include "server/ids.h"

namespace ddk {

namespace {

// ------------------------------------------------------------ byte building

template <std::size_t N>
struct ByteWriter {
    // The bytes start zeroed, and at is the index of the next byte to write.
    std::array<std::uint8_t, N> bytes{};
    std::size_t at = 0;

    // Only the low 8 bits are kept. U16(0x1234) writes 34 12, and U32(0x12345678) writes 78 56 34
    // 12.
    constexpr void U8(std::uint32_t v) { bytes[at++] = static_cast<std::uint8_t>(v); }
    constexpr void U16(std::uint32_t v) {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    constexpr void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
};

// UTF-8 text (all parts ASCII here) without a terminating zero.
template <std::size_t... N>
consteval auto Text(const char (&... parts)[N]) {
    // Each part's last character, its terminating zero, is dropped, so Text("AB", "C") gives the 3
    // bytes A B C.
    ByteWriter<(0 + ... + (N - 1))> w;
    auto append = [&w](const char* part, std::size_t n) {
        for (std::size_t i = 0; i + 1 < n; ++i) w.U8(static_cast<unsigned char>(part[i]));
    };
    (append(parts, N), ...);
    return w.bytes;
}

// A 32-bit length, 16, then the identifier in its in-memory layout.
consteval std::array<std::uint8_t, 20> IidResource(const IID& iid) {
    // The 4-byte length plus the 16 identifier bytes make 20. Data1 to Data3 are written
    // little-endian and Data4 byte by byte, which is the in-memory order on a little-endian
    // platform.
    ByteWriter<20> w;
    w.U32(16);
    w.U32(iid.Data1);
    w.U16(iid.Data2);
    w.U16(iid.Data3);
    for (std::uint8_t b : iid.Data4) w.U8(b);
    return w.bytes;
}

// ------------------------------------------------------------ icons

// A colour index (0 to 15 of the standard palette) for pixel (x, y), y from the top.
using Painter = int (*)(int x, int y, int size);

// The entries are 0xRRGGBB values, and WriteImage stores each one as B, G, R, 0.
constexpr std::uint32_t Palette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
// Only the indices the painters return are named.
enum Colour { Black = 0, Navy = 4, Teal = 6, Silver = 7, Grey = 8, Blue = 12, Aqua = 14, White = 15 };

// The bit count is rounded up to a multiple of 32 and returned in bytes. 32 pixels at 4 bits are
// 128 bits, or 16 bytes; 16 pixels at 1 bit round up to 4 bytes.
constexpr std::size_t RowBytes(int bits) { return static_cast<std::size_t>((bits + 31) / 32 * 4); }

// Header, palette, 4-bit colour rows and the 1-bit transparency mask.
constexpr std::size_t ImageBytes(int size) {
    return 40 + 16 * 4 + static_cast<std::size_t>(size) * RowBytes(size * 4) +
           static_cast<std::size_t>(size) * RowBytes(size);
}
static_assert(ImageBytes(32) == 744 && ImageBytes(16) == 296);

// Writes exactly ImageBytes(size) bytes: the header, the palette, the colour rows, then the mask.
template <std::size_t N>
constexpr void WriteImage(ByteWriter<N>& w, int size, Painter paint) {
    const auto xorBytes = static_cast<std::uint32_t>(size) * RowBytes(size * 4);
    const auto andBytes = static_cast<std::uint32_t>(size) * RowBytes(size);
    w.U32(40);  // header size
    w.U32(static_cast<std::uint32_t>(size));
    w.U32(static_cast<std::uint32_t>(2 * size));  // colour rows and mask rows
    w.U16(1);                                     // planes
    w.U16(4);                                     // bits per pixel
    w.U32(0);                                     // uncompressed
    // The image size excludes the header and palette; for size 32 it is 512 + 128 = 640.
    w.U32(xorBytes + andBytes);
    w.U32(0);
    w.U32(0);
    w.U32(0);  // all 16 colours
    w.U32(0);
    for (std::uint32_t rgb : Palette) {
        w.U8(rgb & 0xFF);
        w.U8((rgb >> 8) & 0xFF);
        w.U8(rgb >> 16);
        w.U8(0);
    }
    // Two pixels go in each byte, the left one in the high nibble. The painter gets y counted from
    // the top while rows are stored from the bottom, and every row is zero-padded to RowBytes.
    for (int row = size - 1; row >= 0; --row) {  // bottom-up
        std::size_t written = 0;
        for (int x = 0; x < size; x += 2, ++written)
            w.U8(static_cast<std::uint32_t>(paint(x, row, size) << 4 | paint(x + 1, row, size)));
        for (; written < RowBytes(size * 4); ++written) w.U8(0);
    }
    for (std::uint32_t i = 0; i < andBytes; ++i) w.U8(0);  // fully opaque
}

// The bytes of an icon file holding one image per size, in the order given.
template <int... Sizes>
consteval auto IconFile(Painter paint) {
    // The file holds a 6-byte header, one 16-byte directory entry per size, then the images in the
    // same order. For <32, 16> the offsets are 38 and 38 + 744 = 782, and the file is 1078 bytes.
    constexpr std::size_t count = sizeof...(Sizes);
    ByteWriter<6 + 16 * count + (0 + ... + ImageBytes(Sizes))> w;
    w.U16(0);
    w.U16(1);  // icon
    w.U16(count);
    std::uint32_t offset = 6 + 16 * count;
    for (int size : {Sizes...}) {
        w.U8(static_cast<std::uint32_t>(size));
        w.U8(static_cast<std::uint32_t>(size));
        w.U8(16);  // colours
        w.U8(0);
        w.U16(1);
        w.U16(4);
        w.U32(static_cast<std::uint32_t>(ImageBytes(size)));
        w.U32(offset);
        offset += static_cast<std::uint32_t>(ImageBytes(size));
    }
    for (int size : {Sizes...}) WriteImage(w, size, paint);
    return w.bytes;
}

// The maker's mark: a white square ring on navy, framed in blue.
constexpr int ManufacturerPixel(int x, int y, int size) {
    const int edge = size / 16;
    if (x < edge || y < edge || x >= size - edge || y >= size - edge) return Blue;
    const int u = x * 8 / size;
    const int v = y * 8 / size;
    const bool ring = u >= 2 && u <= 5 && v >= 2 && v <= 5 && (u == 2 || u == 5 || v == 2 || v == 5);
    return ring ? White : Navy;
}

// The device: a pipe section with a row of vortices behind a bluff body.
constexpr int DevicePixel(int x, int y, int size) {
    const int top = size / 4;
    const int bottom = size - size / 4;
    if (y < top - size / 16 || y >= bottom + size / 16) return Silver;
    if (y < top || y >= bottom) return Grey;
    if (x >= size / 8 && x < size / 8 + size / 16 && y >= size * 3 / 8 && y < size * 5 / 8) return Black;
    const int cx = (x * 4 / size) * size / 4 + size / 8;
    const int cy = ((x * 4 / size) % 2 == 0) ? size * 7 / 16 : size * 9 / 16;
    const int dx = x - cx;
    const int dy = y - cy;
    if (x >= size / 4 && dx * dx + dy * dy <= size * size / 256) return Aqua;
    return Teal;
}

// The manufacturer icon holds one 32-pixel image; the device icon holds a 32-pixel and a 16-pixel
// image.
constexpr auto ManufacturerIcon = IconFile<32>(ManufacturerPixel);
constexpr auto DeviceIcon = IconFile<32, 16>(DevicePixel);

// ------------------------------------------------------------ texts

constexpr auto ComponentString = Text("KRNHART");

// Stored like every Text, as bytes without a terminating zero.
constexpr auto VersionBlock =
    Text(R"({"FixedFileVersion":"1.4.181.3","FixedProductVersion":"1.4.0.181","FileType":"DLL","FileOS":"Windows32",)"
         R"("Language":"0409","CodePage":1200,"Strings":{"FileVersion":"1.04.0181","ProductVersion":"1.4.181.3",)"
         R"("InternalName":"DDCKRNH5F2B0301","OriginalFilename":"DDCKRNH5F2B0301.dll","OLESelfRegister":""}})");

// The static_asserts compare three of these strings with the host-type constants, so a mismatch
// fails the build.
constexpr char StdOle2Libid[] = "{00020430-0000-0000-C000-000000000046}";
constexpr char HostCompsLibid[] = "{5E86A626-92F9-11D4-80F3-00E0291221F9}";
constexpr char KernelInformationIid[] = "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}";
constexpr char DataModelIid[] = "{A2BFC9E3-753C-4753-9783-141CAB744611}";
static_assert(MakeGuid(HostCompsLibid) == hosttypes::LIBID_DDCHartComps);
static_assert(MakeGuid(KernelInformationIid) == hosttypes::IKernelInformation::iid);
static_assert(MakeGuid(DataModelIid) == hosttypes::IDDDataModel::iid);

// Literal pieces and identifier strings are spliced together, and each piece loses its terminating
// zero, so the pieces join seamlessly.
constexpr auto TypeLibrary = Text(
    R"({"name": ")", LibraryName, R"(", "libid": ")", LibidText, R"(", "version": ")", LibraryVersion, R"(", )",
    R"("imports": [{"name": "stdole2", "libid": ")", StdOle2Libid, R"("}, )", R"({"name": "DDCHartComps", "libid": ")",
    HostCompsLibid, R"("}], )", R"("classes": [{"name": "KernelInformation", "clsid": ")", ClsidKernelInformationText,
    R"(", )", R"("defaultInterface": {"name": "_KernelInformation", "iid": ")", IidKernelInformationDefaultText,
    R"("}, )", R"("implements": [{"name": "IKernelInformation", "iid": ")", KernelInformationIid, R"("}]}, )",
    R"({"name": "DDDataModel", "clsid": ")", ClsidDDDataModelText, R"(", )",
    R"("defaultInterface": {"name": "_DDDataModel", "iid": ")", IidDDDataModelDefaultText, R"("}, )",
    R"("implements": [{"name": "IDDDataModel", "iid": ")", DataModelIid, R"("}]}]})");

// These are the default interface identifiers that RegisterServer also writes under the Interface
// keys.
constexpr auto DataModelIidResource = IidResource(IID__DDDataModel);
constexpr auto KernelInformationIidResource = IidResource(IID__KernelInformation);

// N is taken from the array type, so the recorded size always matches the bytes.
template <std::size_t N>
constexpr comrt::ResourceEntry Entry(const char* type, std::uint32_t id, const std::array<std::uint8_t, N>& bytes) {
    return {type, id, bytes.data(), N};
}

}  // namespace

// constinit requires constant initialization, so the table is complete before any dynamic
// initialization runs. Its length must stay 7 to match the header's declaration.
constinit const comrt::ResourceEntry ModuleResources[7] = {
    Entry("ICON_GROUP", ManufacturerIconGroup, ManufacturerIcon),
    Entry("ICON_GROUP", DeviceIconGroup, DeviceIcon),
    Entry("STRING", ComponentStringId, ComponentString),
    Entry("VERSION", 1, VersionBlock),
    Entry("_IID_DDDATAMODEL", 1, DataModelIidResource),
    Entry("_IID_KERNELINFORMATION", 1, KernelInformationIidResource),
    Entry("TYPELIB", 1, TypeLibrary),
};

}  // namespace ddk
