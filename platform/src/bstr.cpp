// COM strings. Layout: [uint32 byte length][UTF-16 code units][0]; the BSTR
// points at the first code unit.
#include "comrt/bstr.h"

#include <cstddef>
#include <cstring>

#include "comrt/blocks.h"
#include "comrt/comptr.h"

namespace {

constexpr std::size_t kPrefix = sizeof(std::uint32_t);

std::uint32_t* Header(BSTR s) { return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(s) - kPrefix); }

std::size_t BlockSize(std::size_t bytes) { return kPrefix + bytes + sizeof(OLECHAR); }

// Kept apart so that the compiler, knowing the length is short, does not put
// a slow inline block move in place of the library's copy.
[[gnu::noipa]] void CopyUnits(char16_t* to, const char16_t* from, std::size_t units) {
    std::memcpy(to, from, units * sizeof(char16_t));
}

// Every empty text kept through BStr::keep is this one string.
struct SharedEmpty {
    std::uint32_t bytes = 0;
    OLECHAR zero = 0;
};
constinit const SharedEmpty sharedEmpty;
static_assert(offsetof(SharedEmpty, zero) == kPrefix, "the terminator follows the prefix");

}  // namespace

extern "C" {

BSTR SysAllocString(const OLECHAR* text) {
    if (!text) return nullptr;
    std::size_t len = 0;
    while (text[len]) ++len;
    if (len > UINT32_MAX / sizeof(OLECHAR) - 1) return nullptr;
    return SysAllocStringLen(text, static_cast<std::uint32_t>(len));
}

BSTR SysAllocStringLen(const OLECHAR* text, std::uint32_t len) {
    // The byte length must fit the 32-bit prefix.
    if (len > (UINT32_MAX - kPrefix - sizeof(OLECHAR)) / sizeof(OLECHAR)) return nullptr;
    std::size_t bytes = std::size_t{len} * sizeof(OLECHAR);
    auto* block = static_cast<char*>(comrt::AllocateBlock(BlockSize(bytes)));
    if (!block) return nullptr;
    auto byteLen = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &byteLen, kPrefix);
    BSTR s = reinterpret_cast<BSTR>(block + kPrefix);
    if (text)
        std::memcpy(s, text, bytes);
    else
        std::memset(s, 0, bytes);
    s[len] = 0;
    return s;
}

void SysFreeString(BSTR s) {
    if (s && s != &sharedEmpty.zero) comrt::FreeBlock(Header(s), BlockSize(*Header(s)));
}

std::uint32_t SysStringLen(BSTR s) { return s ? *Header(s) / sizeof(OLECHAR) : 0; }

std::uint32_t SysStringByteLen(BSTR s) { return s ? *Header(s) : 0; }

int SysReAllocString(BSTR* s, const OLECHAR* text) {
    if (!s) return 0;
    // Copy first: text may point into the old string.
    BSTR fresh = SysAllocString(text);
    if (text && !fresh) return 0;
    SysFreeString(*s);
    *s = fresh;
    return 1;
}

}  // extern "C"

namespace comrt {

BSTR SharedEmptyString() noexcept { return const_cast<BSTR>(&sharedEmpty.zero); }

TextArg::TextArg(std::u16string_view text) {
    if (text.size() > kInline) {
        heap_ = BStr(text);
        s_ = heap_.get();
        return;
    }
    frame_.bytes = static_cast<std::uint32_t>(text.size() * sizeof(char16_t));
    CopyUnits(frame_.units, text.data(), text.size());
    frame_.units[text.size()] = 0;
    s_ = frame_.units;
}

}  // namespace comrt
