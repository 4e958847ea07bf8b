/*
 * Checks the length-prefixed platform string functions and the comrt holders built on them. A
 * string's text follows a 4-byte byte-length prefix and ends in a zero unit. Null and empty
 * strings stay distinct, and lengths count embedded zeros. Lengths too large to allocate give
 * null, and reallocation accepts text from inside the old string. BStr::copy always makes a string
 * of its own, while BStr::keep hands every empty text the one shared empty string. TextArg
 * presents a string view as a platform string argument.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "comrt/bstr.h"
#include "comrt/comptr.h"

namespace {

using comrt::BStr;

TEST(Bstr, NullTextGivesNullStringButEmptyTextGivesAllocatedEmptyString) {
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    BStr empty = BStr::attach(SysAllocString(u""));
    ASSERT_FALSE(empty.is_null());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(empty.get()[0], u'\0');
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
}

TEST(Bstr, LayoutIsByteLengthPrefixAndTerminatingZero) {
    BStr s = BStr::attach(SysAllocString(u"abc"));
    ASSERT_FALSE(s.is_null());
    std::uint32_t prefix = 0;
    // The prefix occupies the 4 bytes just before the first unit and counts bytes without the
    // terminator: 3 units times 2 bytes gives 6.
    std::memcpy(&prefix, reinterpret_cast<const char*>(s.get()) - 4, 4);
    EXPECT_EQ(prefix, 6u);
    EXPECT_EQ(SysStringLen(s.get()), 3u);
    EXPECT_EQ(SysStringByteLen(s.get()), 6u);
    EXPECT_EQ(s.get()[3], u'\0');
}

TEST(Bstr, LengthCountsEmbeddedZeros) {
    const char16_t text[] = {u'a', 0, u'b'};
    BStr s = BStr::attach(SysAllocStringLen(text, 3));
    EXPECT_EQ(s.size(), 3u);
    EXPECT_EQ(s.view(), std::u16string_view(text, 3));
    // The copy keeps all three units, including the zero, in an allocation of its own.
    BStr copy = s;  // the holder copies by length, not up to the first zero
    EXPECT_EQ(copy.view(), std::u16string_view(text, 3));
    EXPECT_NE(copy.get(), s.get());
}

TEST(Bstr, AllocWithoutTextIsZeroFilled) {
    BStr s = BStr::attach(SysAllocStringLen(nullptr, 5));
    ASSERT_FALSE(s.is_null());
    EXPECT_EQ(s.size(), 5u);
    // The loop runs to i <= 5 so that the terminating zero at index 5 is checked too.
    for (std::uint32_t i = 0; i <= 5; ++i) EXPECT_EQ(s.get()[i], 0);
}

TEST(Bstr, ImpossibleLengthFailsInsteadOfOverflowing) {
    // 0x80000000 units would need 2^32 bytes of text, more than a 32-bit byte prefix can hold, so
    // both calls give null.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000u), nullptr);
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
}

TEST(Bstr, ReAllocReplacesAndAcceptsTextInsideTheOldString) {
    BSTR s = SysAllocString(u"hello world");
    // s + 6 points into s itself, at "world", and the call returns 1 on success.
    ASSERT_EQ(SysReAllocString(&s, s + 6), 1);
    EXPECT_EQ(comrt::View(s), u"world");
    // Null text makes the string null and still succeeds. A null address fails with 0.
    ASSERT_EQ(SysReAllocString(&s, nullptr), 1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(SysReAllocString(nullptr, u"x"), 0);
    SysFreeString(s);
    SysFreeString(nullptr);
}

TEST(Bstr, HolderKeepsNullAndEmptyApart) {
    BStr null;
    BStr empty(u"");
    EXPECT_TRUE(null.is_null());
    EXPECT_FALSE(empty.is_null());
    EXPECT_TRUE(BStr(null).is_null());
    EXPECT_FALSE(BStr(empty).is_null());
    EXPECT_TRUE(BStr::copy(nullptr).is_null());
    EXPECT_FALSE(BStr::copy(empty.get()).is_null());
    // The views of null and empty compare equal, so only is_null tells them apart.
    EXPECT_EQ(null.view(), empty.view());
}

// A text argument reads as a string of the platform: its length from the
// prefix, its units, a terminating zero; short and long texts alike.
TEST(Bstr, TextArgumentsReadAsStrings) {
    const std::u16string longText(300, u'x');
    // The third text holds an embedded zero, kept by its explicit length of 3; the 300-unit text
    // covers a long argument.
    const std::u16string_view texts[] = {u"", u"abc", std::u16string_view(u"a\0b", 3), longText};
    for (std::u16string_view text : texts) {
        SCOPED_TRACE(text.size());
        comrt::TextArg arg(text);
        ASSERT_NE(arg.get(), nullptr) << "an empty text is an empty string, not a null one";
        EXPECT_EQ(SysStringLen(arg.get()), text.size());
        EXPECT_EQ(comrt::View(arg.get()), text);
        EXPECT_EQ(arg.get()[text.size()], u'\0');
        EXPECT_EQ(*arg.addressof(), arg.get());
        EXPECT_EQ(BStr::copy(arg.get()).view(), text) << "a callee's copy";
    }
}

// A copy kept for long: every empty text is one shared string that freeing
// leaves; other texts are copies of their own, and null stays null.
TEST(Bstr, KeptCopiesShareTheEmptyString) {
    BStr empty = BStr::attach(SysAllocString(u""));
    BStr text = BStr::attach(SysAllocString(u"abc"));
    BStr first = BStr::keep(empty.get());
    BStr second = BStr::keep(empty.get());
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first.size(), 0u);
    EXPECT_EQ(first.get()[0], u'\0');
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get(), comrt::SharedEmptyString());
    // Freeing the shared empty string leaves it in place, so second still reads as empty.
    SysFreeString(first.detach());  // left as it is
    EXPECT_EQ(second.size(), 0u);

    BStr kept = BStr::keep(text.get());
    EXPECT_NE(kept.get(), text.get());
    EXPECT_EQ(kept.view(), u"abc");
    EXPECT_TRUE(BStr::keep(nullptr).is_null());
    // Unlike keep, copy allocates even for an empty text.
    EXPECT_NE(BStr::copy(empty.get()).get(), comrt::SharedEmptyString()) << "a plain copy is a string of its own";
}

}  // namespace
