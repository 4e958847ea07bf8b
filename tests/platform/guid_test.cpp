/*
 * Checks GUID text conversion and creation. GuidToString writes the braced form in upper case.
 * GuidFromString accepts either case but only the exact braced form, and it leaves its output
 * alone on error. CoCreateGuid produces distinct version-4 values.
 */
#include <gtest/gtest.h>

#include <set>

#include "comrt/guid.h"

namespace {

constexpr GUID kGuid = MakeGuid("{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");

TEST(Guid, TextFormIsBracedUpperCase) {
    EXPECT_EQ(comrt::GuidToString(kGuid), "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");
    EXPECT_EQ(comrt::GuidToString(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, ParsesEitherCaseAndRoundTrips) {
    GUID g{};
    ASSERT_EQ(comrt::GuidFromString("{4d50156d-83c6-443f-9e64-ea9e2cf0cb36}", &g), S_OK);
    EXPECT_EQ(g, kGuid);
    ASSERT_EQ(comrt::GuidFromString(comrt::GuidToString(kGuid), &g), S_OK);
    EXPECT_EQ(g, kGuid);
}

TEST(Guid, RejectsEverythingButTheBracedForm) {
    // Rejected forms: empty, no braces, no closing brace, a non-hex digit, a missing dash,
    // trailing space, and a leading sign.
    const char* bad[] = {
        "",
        "4D50156D-83C6-443F-9E64-EA9E2CF0CB36",
        "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36",
        "{4D50156D-83C6-443F-9E64-EA9E2CF0CB3G}",
        "{4D50156D-83C6-443F-9E64EEA9E2CF0CB36}",
        "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36} ",
        "{+D50156D-83C6-443F-9E64-EA9E2CF0CB36}",
    };
    for (const char* text : bad) {
        GUID g = kGuid;
        EXPECT_EQ(comrt::GuidFromString(text, &g), E_INVALIDARG) << text;
        EXPECT_EQ(g, kGuid) << "output untouched for " << text;
    }
    EXPECT_EQ(comrt::GuidFromString("{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}", nullptr), E_POINTER);
}

TEST(Guid, CreatedGuidsAreDistinctVersion4) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        GUID g{};
        ASSERT_EQ(CoCreateGuid(&g), S_OK);
        // The top four bits of Data3 hold the version, 4 for random GUIDs. The top two bits of
        // Data4[0] must be binary 10 for the standard variant.
        EXPECT_EQ(g.Data3 >> 12, 4);
        EXPECT_EQ(g.Data4[0] & 0xC0, 0x80);
        seen.insert(comrt::GuidToString(g));
    }
    // A duplicate GUID would leave fewer than 64 strings in the set.
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_EQ(CoCreateGuid(nullptr), E_POINTER);
}

}  // namespace
