// KernelInformation's answers and the module's resources, from the loaded module.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "comrt/guid.h"
#include "comrt/picture.h"
#include "comrt/unicode.h"
#include "hosttypes/comps.h"
#include "hosttypes/ids.h"
#include "module_support.h"

namespace ddk::testing {
namespace {

using comrt::BStr;
using comrt::ComPtr;
using hosttypes::IKernelInformation;

// Each test gets its own KernelInformation object, created from the loaded module when the fixture
// is built, so no answer can depend on calls made by an earlier test.
class Identity : public ::testing::Test {
protected:
    ComPtr<IKernelInformation> info_ = CreateFromModule<IKernelInformation>(KernelInformationClass);
};

// One string getter to check: `get` is a pointer to the member, so a single loop can call every
// getter the same way, and `member` labels any failure.
struct StringAnswer {
    const char* member;
    HRESULT (IKernelInformation::*get)(BSTR*);
    std::u16string_view expected;
};

TEST_F(Identity, StringAnswersAreExact) {
    const StringAnswer answers[] = {
        {"ManufacturerName", &IKernelInformation::get_ManufacturerName, u"BRENNICK"},
        {"DeviceName", &IKernelInformation::get_DeviceName, u"VX42C V03.01"},
        {"DeviceDescription", &IKernelInformation::get_DeviceDescription, u"Flow()"},
        {"ExternalHelpFile", &IKernelInformation::get_ExternalHelpFile, u""},
        {"ServerName", &IKernelInformation::get_ServerName, u"DDCKRNH5F2B0301.dll"},
        {"GetLocalVersion", &IKernelInformation::GetLocalVersion, u" 1.4.181.3"},
    };
    // For each getter, the loop checks three things: it succeeds, it answers an allocated string
    // (even when the expected text is empty), and it refuses a null out-pointer with E_POINTER.
    for (const StringAnswer& a : answers) {
        BStr result;
        // The `->*` call goes through the raw interface pointer, because the member pointer is
        // typed on IKernelInformation itself.
        ASSERT_EQ((info_.get()->*a.get)(result.put()), S_OK) << a.member;
        EXPECT_FALSE(result.is_null()) << a.member << " answers an allocated string";
        EXPECT_EQ(result.view(), a.expected) << a.member;
        EXPECT_EQ((info_.get()->*a.get)(nullptr), E_POINTER) << a.member;
    }
}

// The module answers S_OK for every menu id, even out-of-range ones, so an unknown id can only be
// told apart from a known one by whether the string is null.
TEST_F(Identity, StandardMenuEntries) {
    struct Case {
        std::int32_t menuId;
        std::optional<std::u16string_view> expected;  // nullopt: a null string
    };
    // Ids 7 to 12 expect an allocated empty string, and 0, 13 and the int32 extremes expect a null
    // one. Together they pin the range 1 to 12 and both of its edges.
    const Case cases[] = {
        {1, u"upload_variables"},
        {2, u"upload_variables"},
        {3, u"root_menu"},
        {4, u"__DDC__process_variables"},
        {5, u"__DDC__process_variables"},
        {6, u"__DDC__status_display"},
        {7, u""},
        {8, u""},
        {9, u""},
        {10, u""},
        {11, u""},
        {12, u""},
        {0, std::nullopt},
        {13, std::nullopt},
        {-1, std::nullopt},
        {INT32_MIN, std::nullopt},
        {INT32_MAX, std::nullopt},
    };
    for (const Case& c : cases) {
        BStr answer;
        ASSERT_EQ(info_->StdMenuEntry(c.menuId, answer.put()), S_OK) << c.menuId;
        // is_null is checked before view() because an empty string and a null string have the same
        // view; only is_null tells them apart.
        if (c.expected) {
            EXPECT_FALSE(answer.is_null()) << c.menuId;
            EXPECT_EQ(answer.view(), *c.expected) << c.menuId;
        } else {
            EXPECT_TRUE(answer.is_null()) << c.menuId;
        }
    }
}

// No extension menu exists, so every index, including negative ones, gives S_OK with a null
// string.
TEST_F(Identity, NoExtensionMenu) {
    for (std::int32_t index : {0, 1, 2, -1}) {
        BStr result;
        ASSERT_EQ(info_->ExtMenuEntry(&index, result.put()), S_OK);
        EXPECT_TRUE(result.is_null()) << index;
    }
    BStr result;
    // A null index pointer is accepted too, and gives the same null answer.
    EXPECT_EQ(info_->ExtMenuEntry(nullptr, result.put()), S_OK);
    EXPECT_TRUE(result.is_null());
}

// The caller's BSTRs are compared by pointer as well as by text. This shows the method neither
// frees nor replaces them, so the caller still owns the strings it passed in.
TEST_F(Identity, ExtensionMenuDescriptionLeavesItsArgumentsAlone) {
    std::int32_t index = 3;
    std::int32_t application = 77;
    BStr name(u"host name");
    BStr description(u"host description");
    const BSTR nameBefore = name.get();
    const BSTR descriptionBefore = description.get();
    ASSERT_EQ(info_->GetExtMenuDescription(&index, &application, name.addressof(), description.addressof()), S_OK);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(application, 77);
    EXPECT_EQ(name.get(), nameBefore);
    EXPECT_EQ(description.get(), descriptionBefore);
    EXPECT_EQ(name.view(), u"host name");
    EXPECT_EQ(description.view(), u"host description");
    // Even with all four arguments null the call succeeds, so the method reads none of them.
    EXPECT_EQ(info_->GetExtMenuDescription(nullptr, nullptr, nullptr, nullptr), S_OK);
}

// The folder must have no trailing separator, and joining it with "/" and the server name must
// give the canonical path of the module file. This ties ServerPath to the file that was actually
// loaded.
TEST_F(Identity, ServerPathAndNameNameTheLoadedFile) {
    BStr path;
    BStr name;
    ASSERT_EQ(info_->get_ServerPath(path.put()), S_OK);
    ASSERT_EQ(info_->get_ServerName(name.put()), S_OK);
    const std::string folder = comrt::ToUtf8(path.view());
    EXPECT_FALSE(folder.ends_with('/'));
    EXPECT_EQ(folder + "/" + comrt::ToUtf8(name.view()), std::filesystem::canonical(ModuleFile()).string());
}

// ------------------------------------------------------------ icons

struct IconImage {
    // width and height are in pixels; a directory byte of 0 is read as 256, as the icon format
    // defines.
    int width;
    int height;
    int bitCount;
    // Size in bytes of the image's DIB, as the directory entry records it.
    std::uint32_t bytes;
};

// Reads n bytes from offset `at` as a little-endian unsigned value, going from the highest byte
// down. For example, bytes 0x01 0x02 give 0x0201. Values of n above 4 would overflow the 32-bit
// result.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Reads an icon file strictly: directory, then one BITMAPINFOHEADER DIB per entry.
std::vector<IconImage> ParseIcon(std::span<const std::uint8_t> b) {
    std::vector<IconImage> images;
    EXPECT_GE(b.size(), 6u);
    EXPECT_EQ(Le(b, 0, 2), 0u);
    EXPECT_EQ(Le(b, 2, 2), 1u);
    const std::uint32_t count = Le(b, 4, 2);
    // The image data is expected to start right after the 6-byte header and the 16-byte directory
    // entries. `end` follows where the next image must begin.
    std::size_t end = 6 + 16 * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * i;
        const int width = b[e] ? b[e] : 256;
        const int height = b[e + 1] ? b[e + 1] : 256;
        EXPECT_EQ(b[e + 2], 16) << "colour count";
        EXPECT_EQ(Le(b, e + 4, 2), 1u) << "planes";
        const auto bitCount = static_cast<int>(Le(b, e + 6, 2));
        const std::uint32_t bytes = Le(b, e + 8, 4);
        const std::uint32_t offset = Le(b, e + 12, 4);
        EXPECT_EQ(offset, end) << "images follow each other";
        EXPECT_LE(offset + bytes, b.size());
        // Each image has to start where the one before it ended, so there are no gaps and no
        // overlaps between images.
        end = offset + bytes;
        // The DIB header agrees with the directory.
        EXPECT_EQ(Le(b, offset, 4), 40u);
        EXPECT_EQ(static_cast<int>(Le(b, offset + 4, 4)), width);
        // The DIB height counts both the colour (XOR) mask and the AND mask, so it is twice the
        // icon height.
        EXPECT_EQ(static_cast<int>(Le(b, offset + 8, 4)), 2 * height);
        EXPECT_EQ(Le(b, offset + 12, 2), 1u);
        EXPECT_EQ(static_cast<int>(Le(b, offset + 14, 2)), bitCount);
        EXPECT_EQ(Le(b, offset + 16, 4), 0u) << "uncompressed";
        // Rows are padded to 4-byte multiples. For 32x32 at 4 bits: rowXor = (128+31)/32*4 = 16
        // and rowAnd = (32+31)/32*4 = 4.
        const std::uint32_t rowXor = (static_cast<std::uint32_t>(width * bitCount) + 31) / 32 * 4;
        const std::uint32_t rowAnd = (static_cast<std::uint32_t>(width) + 31) / 32 * 4;
        // Header, palette and both masks. With the 16-entry palette at 4 bytes each, 32x32 gives
        // 40+64+16*32+4*32 = 744, and 16x16 gives 40+64+8*16+4*16 = 296, which are the sizes the
        // icon cases expect.
        EXPECT_EQ(bytes,
                  40 + 64 + rowXor * static_cast<std::uint32_t>(height) + rowAnd * static_cast<std::uint32_t>(height));
        images.push_back({width, height, bitCount, bytes});
    }
    // The last image must end exactly at the end of the resource, so no bytes may trail it.
    EXPECT_EQ(end, b.size()) << "no bytes after the last image";
    return images;
}

struct IconCase {
    const char* member;
    HRESULT (IKernelInformation::*get)(IPictureDisp**);
    // Resource id of the ICON_GROUP resource that the member's picture must reproduce.
    std::uint32_t group;
    std::vector<IconImage> images;
};

// First the raw resource is checked against the expected images. Then two calls must return two
// distinct picture objects, each describing the same images and holding the resource bytes
// exactly.
TEST_F(Identity, IconsAreNewPicturesOfTheirIconGroups) {
    const IconCase cases[] = {
        {"ManufacturerIcon", &IKernelInformation::get_ManufacturerIcon, 100, {{32, 32, 4, 744}}},
        {"DeviceIcon", &IKernelInformation::get_DeviceIcon, 101, {{32, 32, 4, 744}, {16, 16, 4, 296}}},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.member);
        const auto group = ModuleResource("ICON_GROUP", c.group);
        const auto parsed = ParseIcon(group);
        ASSERT_EQ(parsed.size(), c.images.size());
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            EXPECT_EQ(parsed[i].width, c.images[i].width);
            EXPECT_EQ(parsed[i].height, c.images[i].height);
            EXPECT_EQ(parsed[i].bitCount, c.images[i].bitCount);
            EXPECT_EQ(parsed[i].bytes, c.images[i].bytes);
        }

        ComPtr<IPictureDisp> first;
        ComPtr<IPictureDisp> second;
        ASSERT_EQ((info_.get()->*c.get)(first.put()), S_OK);
        ASSERT_EQ((info_.get()->*c.get)(second.put()), S_OK);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get()) << "a new picture at every call";
        // Both pictures are checked, so the second call cannot return a weaker or partial copy of
        // the first.
        for (const auto& picture : {first, second}) {
            const auto p = picture.as<IPicture>();
            std::int16_t type = 0;
            ASSERT_EQ(p->get_Type(&type), S_OK);
            EXPECT_EQ(type, PICTYPE_ICON);
            std::int32_t count = 0;
            ASSERT_EQ(p->get_ImageCount(&count), S_OK);
            ASSERT_EQ(static_cast<std::size_t>(count), c.images.size());
            for (std::int32_t i = 0; i < count; ++i) {
                IconImageInfo image{};
                ASSERT_EQ(p->GetImageInfo(i, &image), S_OK);
                const IconImage& want = c.images[static_cast<std::size_t>(i)];
                EXPECT_EQ(image.width, want.width);
                EXPECT_EQ(image.height, want.height);
                EXPECT_EQ(image.bitCount, want.bitCount);
                EXPECT_EQ(static_cast<std::uint32_t>(image.byteSize), want.bytes);
            }
            const std::uint8_t* data = nullptr;
            std::size_t size = 0;
            ASSERT_EQ(p->GetIconData(&data, &size), S_OK);
            // The size is compared before memcmp so the comparison never reads past either buffer.
            ASSERT_EQ(size, group.size());
            EXPECT_EQ(std::memcmp(data, group.data(), size), 0);
        }
        EXPECT_EQ((info_.get()->*c.get)(nullptr), E_POINTER);
    }
}

// ------------------------------------------------------------ interfaces and resources

TEST(IdentityInterfaces, EachClassAnswersItsDefaultAndHostInterface) {
    // `answers` must give S_OK from QueryInterface. `refuses` holds the other class's interfaces
    // plus IClassFactory, which must give E_NOINTERFACE, so neither object leaks the other's
    // identity.
    struct Case {
        const char* name;
        CLSID clsid;
        std::vector<IID> answers;
        std::vector<IID> refuses;
    };
    const Case cases[] = {
        {"KernelInformation",
         KernelInformationClass,
         {IUnknown::iid, IDispatch::iid, KernelInformationDefault, IKernelInformation::iid},
         {hosttypes::IDDDataModel::iid, DataModelDefault, IClassFactory::iid}},
        {"DDDataModel",
         DataModelClass,
         {IUnknown::iid, IDispatch::iid, DataModelDefault, hosttypes::IDDDataModel::iid},
         {IKernelInformation::iid, KernelInformationDefault, IClassFactory::iid}},
    };
    for (const Case& c : cases) {
        const auto object = CreateFromModule<IUnknown>(c.clsid);
        for (const IID& iid : c.answers) {
            ComPtr<IUnknown> face;
            EXPECT_EQ(object->QueryInterface(iid, face.put_void()), S_OK) << c.name << comrt::GuidToString(iid);
        }
        for (const IID& iid : c.refuses) {
            ComPtr<IUnknown> face;
            EXPECT_EQ(object->QueryInterface(iid, face.put_void()), E_NOINTERFACE)
                << c.name << comrt::GuidToString(iid);
        }
    }
}

// String 1000 of the module's string table must read exactly this text.
TEST(IdentityResources, StringTable) { EXPECT_EQ(ResourceText("STRING", 1000), "KRNHART"); }

TEST(IdentityResources, DefaultInterfaceIdentifiers) {
    struct Case {
        const char* type;
        CLSID clsid;
        IID expected;
    };
    for (const Case& c : {Case{"_IID_DDDATAMODEL", DataModelClass, DataModelDefault},
                          Case{"_IID_KERNELINFORMATION", KernelInformationClass, KernelInformationDefault}}) {
        // Each identifier resource is 20 bytes: a 4-byte length of 16, then the GUID in its
        // little-endian memory layout.
        const auto bytes = ModuleResource(c.type, 1);
        ASSERT_EQ(bytes.size(), 20u) << c.type;
        EXPECT_EQ(Le(bytes, 0, 4), 16u);
        GUID iid{};
        iid.Data1 = Le(bytes, 4, 4);
        iid.Data2 = static_cast<std::uint16_t>(Le(bytes, 8, 2));
        iid.Data3 = static_cast<std::uint16_t>(Le(bytes, 10, 2));
        // Data4 is eight single bytes, so it is copied as it stands, with no byte-order
        // conversion.
        for (int i = 0; i < 8; ++i) iid.Data4[i] = bytes[12 + static_cast<std::size_t>(i)];
        EXPECT_EQ(iid, c.expected) << c.type;
        // The identifier decoded from the resource must also be one the class really answers, not
        // just one equal to the expected constant.
        const auto object = CreateFromModule<IUnknown>(c.clsid);
        ComPtr<IUnknown> face;
        EXPECT_EQ(object->QueryInterface(iid, face.put_void()), S_OK) << c.type;
    }
}

TEST(IdentityResources, VersionBlock) {
    const std::string text = ResourceText("VERSION", 1);
    // The whole text is compared, so key order and formatting are pinned as well as the values.
    EXPECT_EQ(text, R"({"FixedFileVersion":"1.4.181.3","FixedProductVersion":"1.4.0.181","FileType":"DLL",)"
                    R"("FileOS":"Windows32","Language":"0409","CodePage":1200,"Strings":{"FileVersion":"1.04.0181",)"
                    R"("ProductVersion":"1.4.181.3","InternalName":"DDCKRNH5F2B0301",)"
                    R"("OriginalFilename":"DDCKRNH5F2B0301.dll","OLESelfRegister":""}})");
    // Parsing the text also shows it is valid JSON, and that CodePage is a number and
    // OLESelfRegister an empty string.
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["Strings"]["OLESelfRegister"], "");
    EXPECT_EQ(json["CodePage"], 1200);
}

TEST(IdentityResources, TypeLibraryDescribesBothClasses) {
    const auto lib = nlohmann::json::parse(ResourceText("TYPELIB", 1));
    EXPECT_EQ(lib["name"], "DDCKRNH5F2B0301");
    EXPECT_EQ(lib["libid"], comrt::GuidToString(TypeLibrary));
    EXPECT_EQ(lib["version"], "1.0");
    EXPECT_EQ(lib["imports"], nlohmann::json::parse(R"([
        {"name": "stdole2", "libid": "{00020430-0000-0000-C000-000000000046}"},
        {"name": "DDCHartComps", "libid": "{5E86A626-92F9-11D4-80F3-00E0291221F9}"}])"));

    struct Class {
        const char* name;
        CLSID clsid;
        const char* defaultName;
        IID defaultIid;
        const char* hostName;
        IID hostIid;
    };
    const Class classes[] = {
        {"KernelInformation", KernelInformationClass, "_KernelInformation", KernelInformationDefault,
         "IKernelInformation", IKernelInformation::iid},
        {"DDDataModel", DataModelClass, "_DDDataModel", DataModelDefault, "IDDDataModel",
         hosttypes::IDDDataModel::iid},
    };
    // Exactly two classes, in the order of `classes`; the loop below pairs them by index.
    ASSERT_EQ(lib["classes"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& entry = lib["classes"][i];
        const Class& c = classes[i];
        EXPECT_EQ(entry["name"], c.name);
        CLSID clsid{};
        // The class identifier is parsed from its text form, so both the GUID string syntax and
        // its value are checked.
        ASSERT_EQ(comrt::GuidFromString(entry["clsid"].get<std::string>(), &clsid), S_OK);
        EXPECT_EQ(clsid, c.clsid) << c.name;
        EXPECT_EQ(entry["defaultInterface"]["name"], c.defaultName);
        EXPECT_EQ(entry["defaultInterface"]["iid"], comrt::GuidToString(c.defaultIid));
        ASSERT_EQ(entry["implements"].size(), 1u);
        EXPECT_EQ(entry["implements"][0]["name"], c.hostName);
        EXPECT_EQ(entry["implements"][0]["iid"], comrt::GuidToString(c.hostIid));
        // The class identifier found here is one the module serves.
        EXPECT_TRUE(CreateFromModule<IUnknown>(clsid));
    }
}

}  // namespace
}  // namespace ddk::testing
