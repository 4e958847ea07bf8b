// GUID text form and random (version 4) GUIDs.
#include "comrt/guid.h"

#include <cstdio>
#include <random>

#include "comrt/comptr.h"

namespace comrt {

std::string GuidToString(const GUID& g) {
    // 38 characters of braced text plus the terminator. Hex digits are written in upper case, and
    // each field is zero-padded to its width.
    char buf[39];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1,
                  unsigned{g.Data2}, unsigned{g.Data3}, unsigned{g.Data4[0]}, unsigned{g.Data4[1]},
                  unsigned{g.Data4[2]}, unsigned{g.Data4[3]}, unsigned{g.Data4[4]}, unsigned{g.Data4[5]},
                  unsigned{g.Data4[6]}, unsigned{g.Data4[7]});
    return buf;
}

HRESULT GuidFromString(std::string_view text, GUID* out) {
    if (!out) return E_POINTER;
    // Only the exact braced 38-character form is accepted, with dashes at 9, 14, 19 and 24. Every
    // other layout is E_INVALIDARG.
    if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
        text[19] != '-' || text[24] != '-')
        return E_INVALIDARG;
    // Reads `digits` hex digits starting at pos, most significant first. It returns false at the
    // first character HexDigit rejects.
    auto field = [&](std::size_t pos, int digits, std::uint64_t& v) {
        v = 0;
        for (int i = 0; i < digits; ++i) {
            int d = detail::HexDigit(text[pos + static_cast<std::size_t>(i)]);
            if (d < 0) return false;
            v = v * 16 + static_cast<std::uint64_t>(d);
        }
        return true;
    };
    GUID g{};
    std::uint64_t v = 0;
    if (!field(1, 8, v)) return E_INVALIDARG;
    g.Data1 = static_cast<std::uint32_t>(v);
    if (!field(10, 4, v)) return E_INVALIDARG;
    g.Data2 = static_cast<std::uint16_t>(v);
    if (!field(15, 4, v)) return E_INVALIDARG;
    g.Data3 = static_cast<std::uint16_t>(v);
    // The first two byte pairs sit before the dash at 24, and the six that follow sit after it.
    static constexpr std::size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!field(kBytePos[i], 2, v)) return E_INVALIDARG;
        g.Data4[i] = static_cast<std::uint8_t>(v);
    }
    *out = g;
    return S_OK;
}

}  // namespace comrt

extern "C" HRESULT CoCreateGuid(GUID* out) {
    if (!out) return E_POINTER;
    return comrt::Guarded([&] {
        // Each call uses its own random_device. If the device throws, Guarded turns the exception
        // into an HRESULT.
        std::random_device rd;
        std::uint32_t words[4];
        for (auto& w : words) w = rd();
        GUID g{};
        g.Data1 = words[0];
        g.Data2 = static_cast<std::uint16_t>(words[1]);
        // The low 12 bits of the upper half-word are kept, and the top nibble is set to 4.
        g.Data3 = static_cast<std::uint16_t>(((words[1] >> 16) & 0x0FFF) | 0x4000);  // version 4
        for (int i = 0; i < 4; ++i) {
            g.Data4[i] = static_cast<std::uint8_t>(words[2] >> (8 * i));
            g.Data4[4 + i] = static_cast<std::uint8_t>(words[3] >> (8 * i));
        }
        // The top two bits of this byte are forced to binary 10, and the other six bits stay
        // random.
        g.Data4[0] = static_cast<std::uint8_t>((g.Data4[0] & 0x3F) | 0x80);  // RFC 4122 variant
        *out = g;
    });
}
