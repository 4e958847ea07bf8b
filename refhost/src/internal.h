// Helpers shared by the host's sources: indexed flags and JSON forms of
// host values.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "refhost/base.h"
#include "refhost/references.h"
#include "refhost/variables.h"

namespace refhost {

// Where a positional Add puts its entry in a list of `count` entries:
// Before 0 and After 0 append, Before n goes before the n-th entry (Before 1
// is the front, also of an empty list), After n after it. Both given, or a
// position outside the list: E_INVALIDARG.
std::size_t InsertPosition(std::int32_t before, std::int32_t after, std::size_t count);

// The 1-based entry of a list, for Item get.
template <class T>
T* EntryAt(const List<ComPtr<T>>& entries, std::int32_t index) {
    if (index < 1 || static_cast<std::size_t>(index) > entries.size()) comrt::Throw(E_INVALIDARG);
    return entries[static_cast<std::size_t>(index) - 1].copy();
}

// A list attribute: the host's own list as JSON, a foreign one by
// description. A list the component put shows even when empty.
template <class Own, class Face>
void DumpList(nlohmann::ordered_json& out, const char* key, const ComPtr<Face>& list, bool put) {
    if (auto* own = HostCast<Own>(list)) {
        nlohmann::ordered_json entries = own->Dump();
        if (put || !entries.empty()) out[key] = std::move(entries);
    } else {
        out[key] = DescribeObject(list.get());
    }
}

inline std::int32_t CheckedIndex(const std::int32_t* index, std::size_t count) {
    const std::int32_t i = Deref(index);
    if (i < 0 || static_cast<std::size_t>(i) >= count) comrt::Throw(E_INVALIDARG);
    return i;
}

// Reads and writes an indexed flag (E_INVALIDARG outside the set).
template <std::size_t N>
VARIANT_BOOL ReadFlag(const FlagSet<N>& set, const std::int32_t* index) {
    const auto i = static_cast<std::size_t>(CheckedIndex(index, N));
    return set.flags[i].value_or(false) ? VARIANT_TRUE : VARIANT_FALSE;
}
template <std::size_t N>
void WriteFlag(FlagSet<N>& set, const std::int32_t* index, VARIANT_BOOL value) {
    const auto i = static_cast<std::size_t>(CheckedIndex(index, N));
    set.flags[i] = value != VARIANT_FALSE;
}

// A text attribute: the UTF-8 string, or null for a null string.
nlohmann::ordered_json TextJson(const BStr& text);
// A variant as its plain value: numbers, strings, Booleans, null for
// EMPTY/NULL, an object's description, a list for an array.
nlohmann::ordered_json VariantJson(const VARIANT& v);
// A reference list's references, or null.
nlohmann::ordered_json ReferenceListJson(IDDReferenceList* list);

}  // namespace refhost

namespace refhost {

// A creation through the class table: a counted, traced call ("new
// DDVarType") that fault injection can fail like any other.
template <class T>
HRESULT CreateTraced(std::string_view member, REFIID riid, void** ppv) {
    detail::Add(&detail::ThreadCounts::creations);
    const HRESULT hr = detail::Enter(member, [] { return std::vector<std::string>{}; });
    if (FAILED(hr)) return hr;
    return comrt::CreateAndQuery<T>(riid, ppv);
}

// Puts a class object for every creatable host class into the class table;
// gives the cookies to revoke them with.
std::vector<std::uint32_t> RegisterHostClasses();
void RevokeHostClasses(const std::vector<std::uint32_t>& cookies) noexcept;

}  // namespace refhost
