/*
 * Checks comrt::ToUtf16 and comrt::ToUtf8 with table-driven cases. Well-formed cases must convert
 * both ways unchanged, including an embedded zero, which survives only because those strings are
 * built with explicit lengths. Ill-formed UTF-8 and unpaired UTF-16 surrogates are checked in one
 * direction only, since they become replacement characters and cannot round trip.
 */
#include <gtest/gtest.h>

#include "comrt/unicode.h"

namespace {

// name labels failures; utf8 and utf16 hold the same text in each encoding.
struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

TEST(Unicode, WellFormedTextRoundTrips) {
    const Utf8Case cases[] = {
        {"ascii", "Flow()", u"Flow()"},
        {"empty", "", u""},
        {"two bytes", "Me\xC3\x9F" "wert", u"Me\u00DFwert"},
        {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"edges", "\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\u007F\u0080\uFFFF\U0010FFFF"},
        {"embedded zero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    // Each case runs in both directions, so a lossy mapping in either converter shows up.
    for (const auto& c : cases) {
        EXPECT_EQ(comrt::ToUtf16(c.utf8), c.utf16) << c.name;
        EXPECT_EQ(comrt::ToUtf8(c.utf16), c.utf8) << c.name;
    }
}

TEST(Unicode, IllFormedUtf8BecomesReplacementCharacters) {
    const Utf8Case cases[] = {
        {"lone continuation", "a\x80" "b", u"a\uFFFDb"},
        {"invalid lead bytes", "\xC0\xC1\xF5\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong two bytes", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at end", "ab\xE2\x82", u"ab\uFFFD"},
        {"truncated before ascii", "\xF0\x9F\x98" "x", u"\uFFFDx"},
    };
    // Per these expectations, a truncated sequence yields a single U+FFFD, while overlong forms,
    // encoded surrogates and values above U+10FFFF yield one per byte. Text after a bad sequence
    // still converts.
    for (const auto& c : cases) EXPECT_EQ(comrt::ToUtf16(c.utf8), c.utf16) << c.name;
}

TEST(Unicode, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(comrt::ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
    EXPECT_EQ(comrt::ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
    // An unpaired surrogate is replaced alone and the next character still converts. A low
    // surrogate before a high one is not a pair, so it yields two replacements.
    EXPECT_EQ(comrt::ToUtf8(std::u16string({u'\xD800', u'a'})), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(comrt::ToUtf8(std::u16string({u'\xDC00', u'\xD800'})), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
