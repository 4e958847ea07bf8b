// The codes of the device's filter settings with the frequency each stands
// for, in hertz as the device shows it; the signal-processing settings and
// the fluid diagnostic's own filters choose from the same lists.
#pragma once

#include "variables/recipe.h"

namespace ddk {

// Low flow cutoff, falling as the code rises.
inline constexpr EnumEntryDef LowFlowCutoffFrequencies[] = {
    Entry(4, u"4720"),  Entry(5, u"3840"),  Entry(6, u"3114"),  Entry(7, u"2504"),  Entry(8, u"2057"),
    Entry(9, u"1694"),  Entry(10, u"1405"), Entry(11, u"1152"), Entry(12, u"960"),  Entry(13, u"800"),
    Entry(14, u"670"),  Entry(15, u"555"),  Entry(16, u"465"),  Entry(17, u"389"),  Entry(18, u"327"),
    Entry(19, u"272"),  Entry(20, u"229"),  Entry(21, u"192"),  Entry(22, u"162"),  Entry(23, u"135"),
    Entry(24, u"113"),  Entry(25, u"95.4"), Entry(26, u"80.5"), Entry(27, u"67.0"), Entry(28, u"56.5"),
    Entry(29, u"47.5"), Entry(30, u"40.1"), Entry(31, u"33.4"), Entry(32, u"28.2"), Entry(33, u"23.7"),
    Entry(34, u"20.0"), Entry(35, u"16.7"), Entry(36, u"14.1"), Entry(37, u"11.9"), Entry(38, u"10.0"),
    Entry(39, u"8.34"), Entry(40, u"7.04"), Entry(41, u"5.92"), Entry(42, u"5.0"),  Entry(43, u"4.17"),
    Entry(44, u"3.52"), Entry(45, u"2.96"), Entry(46, u"2.5"),  Entry(47, u"2.08"), Entry(48, u"1.76"),
    Entry(49, u"1.48"), Entry(50, u"1.25"), Entry(51, u"1.04"), Entry(52, u"0.89"), Entry(53, u"0.74"),
};

// Low-pass corner, falling as the code rises.
inline constexpr EnumEntryDef LowPassCornerFrequencies[] = {
    Entry(2, u"3413.9"), Entry(3, u"2188.2"), Entry(4, u"1402.6"), Entry(5, u"956.3"),  Entry(6, u"652.0"),
    Entry(7, u"454.3"),  Entry(8, u"316.6"),  Entry(9, u"221.8"),  Entry(10, u"155.4"), Entry(11, u"109.6"),
    Entry(12, u"77.3"),  Entry(13, u"54.3"),  Entry(14, u"38.2"),  Entry(15, u"27.0"),  Entry(16, u"19.1"),
    Entry(17, u"13.5"),  Entry(18, u"9.6"),   Entry(19, u"6.8"),   Entry(20, u"4.8"),   Entry(21, u"3.4"),
    Entry(22, u"2.4"),   Entry(23, u"1.7"),   Entry(24, u"1.2"),   Entry(25, u"0.8"),   Entry(26, u"0.6"),
    Entry(27, u"0.4"),   Entry(28, u"0.3"),   Entry(29, u"0.2"),   Entry(30, u"0.15"),
};

}  // namespace ddk
