/*
 * Checks icon pictures built from in-memory icon files and from module resources. Creation
 * validates and copies the bytes, and the resulting object answers size, type and per-image
 * queries from the icon's directory. MakeIcon builds test icons from (width, height, bit count)
 * triples. The Damage table patches one field of a valid one-image icon at a time, so each
 * malformed case is refused for a single reason. Refused creation and failed loads report an
 * HRESULT and leave the out pointer null.
 */
#include <gtest/gtest.h>

#include "comrt/classtable.h"
#include "comrt/picture.h"
#include "test_server.h"
#include "test_support.h"

namespace {

using comrt::ComPtr;
using comrt::test::IconImage;
using comrt::test::MakeIcon;

// Uses EXPECT because gtest's fatal assertions only work in void functions, so each caller checks
// the returned pointer with ASSERT_TRUE.
ComPtr<IPicture> Make(const std::vector<std::uint8_t>& bytes) {
    ComPtr<IPictureDisp> disp;
    EXPECT_EQ(comrt::CreateIconPicture(bytes.data(), bytes.size(), disp.put()), S_OK);
    return disp.try_as<IPicture>();
}

TEST(Picture, SixteenColourIconsHaveTheUsualSizes) {
    // Worked sizes: a 6-byte file header, 16 bytes per directory entry, then each image. A 32x32
    // 4-bit image is 40 header + 64 palette + 512 colour bits + 128 mask bytes (rows of 4 bytes) =
    // 744. A 16x16 4-bit image is 40 + 64 + 128 + 64 (mask rows padded from 2 to 4 bytes) = 296.
    EXPECT_EQ(MakeIcon({{32, 32, 4}}).size(), 6u + 16 + 744);
    EXPECT_EQ(MakeIcon({{32, 32, 4}, {16, 16, 4}}).size(), 6u + 32 + 744 + 296);
}

TEST(Picture, DescribesTheIconFromItsDirectory) {
    // The largest image is listed second, so the reported size cannot simply come from the first
    // entry.
    const auto bytes = MakeIcon({{16, 16, 4}, {32, 32, 4}, {24, 24, 8}});
    auto pic = Make(bytes);
    ASSERT_TRUE(pic);
    std::int16_t type = 0;
    std::int32_t width = 0, height = 0, count = 0;
    ASSERT_EQ(pic->get_Type(&type), S_OK);
    EXPECT_EQ(type, PICTYPE_ICON);
    ASSERT_EQ(pic->get_Width(&width), S_OK);
    ASSERT_EQ(pic->get_Height(&height), S_OK);
    EXPECT_EQ(width, 32) << "the largest image, wherever it is listed";
    EXPECT_EQ(height, 32);
    ASSERT_EQ(pic->get_ImageCount(&count), S_OK);
    EXPECT_EQ(count, 3);
    // The 8-bit size follows the same layout: a 40-byte header, 256 palette entries of 4 bytes,
    // one byte per pixel, and 24-pixel mask rows padded from 3 to 4 bytes.
    const IconImageInfo expected[] = {{16, 16, 4, 296}, {32, 32, 4, 744}, {24, 24, 8, 40 + 1024 + 24 * 24 + 4 * 24}};
    for (std::int32_t i = 0; i < 3; ++i) {
        IconImageInfo info{};
        ASSERT_EQ(pic->GetImageInfo(i, &info), S_OK);
        EXPECT_EQ(info.width, expected[i].width) << i;
        EXPECT_EQ(info.height, expected[i].height) << i;
        EXPECT_EQ(info.bitCount, expected[i].bitCount) << i;
        EXPECT_EQ(info.byteSize, expected[i].byteSize) << i;
    }
    IconImageInfo info{};
    // Indexes are zero-based; one past the last index and negative indexes are both refused.
    EXPECT_EQ(pic->GetImageInfo(3, &info), E_INVALIDARG);
    EXPECT_EQ(pic->GetImageInfo(-1, &info), E_INVALIDARG);
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    ASSERT_EQ(pic->GetIconData(&data, &size), S_OK);
    // The stored data is the input file byte for byte, not a re-encoding.
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + size), bytes);
}

TEST(Picture, KeepsItsOwnCopyOfTheBytes) {
    auto bytes = MakeIcon({{32, 32, 4}});
    auto pic = Make(bytes);
    ASSERT_TRUE(pic);
    const auto original = bytes;
    // Overwriting and then freeing the caller's buffer shows that the picture does not point into
    // it.
    bytes.assign(bytes.size(), 0xEE);
    bytes.clear();
    bytes.shrink_to_fit();
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    ASSERT_EQ(pic->GetIconData(&data, &size), S_OK);
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + size), original);
}

TEST(Picture, Size256IsWrittenAsZero) {
    // A one-byte directory field cannot hold 256, so the icon stores 0 there and the picture must
    // report it as 256.
    auto pic = Make(MakeIcon({{256, 256, 1}}));
    ASSERT_TRUE(pic);
    std::int32_t width = 0;
    ASSERT_EQ(pic->get_Width(&width), S_OK);
    EXPECT_EQ(width, 256);
}

TEST(Picture, OffersBothPictureInterfacesOnOneObject) {
    ComPtr<IPictureDisp> disp;
    const auto bytes = MakeIcon({{32, 32, 4}});
    ASSERT_EQ(comrt::CreateIconPicture(bytes.data(), bytes.size(), disp.put()), S_OK);
    auto pic = disp.as<IPicture>();
    auto dispatch = disp.as<IDispatch>();
    // COM identity: both interfaces must lead to the same IUnknown, and asking IPicture for
    // IPictureDisp gives back the very same pointer.
    EXPECT_EQ(pic.as<IUnknown>(), disp.as<IUnknown>());
    EXPECT_EQ(pic.as<IPictureDisp>(), disp);
    // The IDispatch handed out is IPictureDisp's own base, not a separate dispatch object.
    EXPECT_EQ(dispatch.get(), static_cast<IDispatch*>(disp.get()));
}

struct Damage {
    const char* name;
    std::size_t at;  // byte offset; images start at 6 + 16 * count
    std::vector<std::uint8_t> bytes;
};

// d.at plus the patch length must stay inside b. The buffer is taken by value, so good is never
// changed.
std::vector<std::uint8_t> With(std::vector<std::uint8_t> b, const Damage& d) {
    for (std::size_t i = 0; i < d.bytes.size(); ++i) b[d.at + i] = d.bytes[i];
    return b;
}

TEST(Picture, MalformedIconsAreRefused) {
    const auto good = MakeIcon({{32, 32, 4}});
    // This is the 6-byte header plus one 16-byte directory entry.
    const std::size_t img = 22;  // the one image's DIB
    // Offsets written 6 + n patch the single directory entry and offsets from img patch the image
    // header, so each case breaks exactly one thing in an otherwise valid icon.
    const Damage damages[] = {
        {"reserved word", 0, {1}},
        {"cursor type", 2, {2}},
        {"no images", 4, {0, 0}},
        {"more images than the directory holds", 4, {200, 0}},
        {"entry reserved byte", 6 + 3, {1}},
        {"entry planes", 6 + 4, {2}},
        {"entry bit count differs from the image", 6 + 6, {8}},
        {"image size beyond the end", 6 + 8, {0xE9, 0x02, 0, 0}},
        {"image size that wraps around", 6 + 8, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"offset beyond the end", 6 + 12, {0xFF, 0x03, 0, 0}},
        {"offset huge", 6 + 12, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"offset inside the directory", 6 + 12, {4, 0, 0, 0}},
        {"image too small for its masks", 6 + 8, {0x00, 0x02, 0, 0}},
        {"core header instead of info header", img, {12}},
        {"header larger than the image", img, {0xFF, 0xFF, 0, 0}},
        {"width differs from the directory", img + 4, {16}},
        {"height not doubled", img + 8, {32}},
        {"negative height", img + 8, {0xC0, 0xFF, 0xFF, 0xFF}},
        {"planes", img + 12, {0}},
        {"odd bit count", img + 14, {3}},
        {"compressed", img + 16, {1}},
        {"more colours than the bit count allows", img + 32, {17}},
        {"embedded PNG", img, {0x89, 'P', 'N', 'G'}},
    };
    for (const auto& d : damages) {
        auto bytes = With(good, d);
        // Starts non-null so that the check below proves a refused creation clears the out
        // pointer.
        IPictureDisp* pic = reinterpret_cast<IPictureDisp*>(1);
        EXPECT_EQ(comrt::CreateIconPicture(bytes.data(), bytes.size(), &pic), CTL_E_INVALIDPICTURE) << d.name;
        EXPECT_EQ(pic, nullptr) << d.name;
    }
    // Cuts fall inside the header, one byte short of the end of the directory, and one byte short
    // of the whole file.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{21}, good.size() - 1}) {
        IPictureDisp* pic = nullptr;
        EXPECT_EQ(comrt::CreateIconPicture(good.data(), cut, &pic), CTL_E_INVALIDPICTURE) << "cut at " << cut;
    }
    IPictureDisp* pic = nullptr;
    // A null buffer of length zero is just an empty, invalid icon; with a nonzero length it is a
    // bad pointer.
    EXPECT_EQ(comrt::CreateIconPicture(nullptr, 0, &pic), CTL_E_INVALIDPICTURE);
    EXPECT_EQ(comrt::CreateIconPicture(nullptr, 10, &pic), E_POINTER);
    EXPECT_EQ(comrt::CreateIconPicture(good.data(), good.size(), nullptr), E_POINTER);
}

TEST(Picture, LoadsIconGroupsFromModuleResources) {
    void* loaded = nullptr;
    ASSERT_EQ(CoLoadServerModule(comrt::test::TestServerPath(), &loaded), S_OK);
    const comrt::ModuleHandle module = comrt::ModuleFromLoadHandle(loaded);
    ComPtr<IPictureDisp> first, second;
    // Two loads of the same resource must give separate objects with separate handles.
    ASSERT_EQ(comrt::LoadIconPicture(module, kTestIconId, first.put()), S_OK);
    ASSERT_EQ(comrt::LoadIconPicture(module, kTestIconId, second.put()), S_OK);
    EXPECT_NE(first, second) << "a new picture per load";
    std::int32_t count = 0;
    ASSERT_EQ(second.as<IPicture>()->get_ImageCount(&count), S_OK);
    // The test icon group holds two images.
    EXPECT_EQ(count, 2);
    std::uint32_t h1 = 0, h2 = 0;
    first.as<IPicture>()->get_Handle(&h1);
    second.as<IPicture>()->get_Handle(&h2);
    EXPECT_NE(h1, h2);

    ComPtr<IPictureDisp> none;
    // An unknown id and an id naming a resource of another type both report not found and leave
    // the out pointer empty.
    EXPECT_EQ(comrt::LoadIconPicture(module, 99, none.put()), RESOURCE_E_NOTFOUND);
    EXPECT_FALSE(none);
    EXPECT_EQ(comrt::LoadIconPicture(module, kTestTextId, none.put()), RESOURCE_E_NOTFOUND)
        << "a resource of another type";
    EXPECT_EQ(comrt::LoadIconPicture(module, kTestIconId, nullptr), E_POINTER);
}

}  // namespace
