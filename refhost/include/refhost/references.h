// References (an item's name and kind) and ordered reference lists.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "hosttypes/items.h"
#include "refhost/base.h"

namespace refhost {

using hosttypes::IDDReference;
using hosttypes::IDDReferenceList;

namespace detail {
// Moves on whenever an item's reference, or what it names, may have changed;
// item tables rebuild their index by name when it has.
extern std::atomic<std::uint64_t> itemKeyChanges;
// Released, so that a table that reads the new count sees the change.
inline void ItemKeysChanged() noexcept { itemKeyChanges.fetch_add(1, std::memory_order_release); }
}  // namespace detail

// What a reference names, read without tracing (through the interface for a
// foreign object).
struct Target {
    std::optional<std::u16string> name;  // absent: never set; a null name reads as empty
    std::optional<std::int32_t> kind;
};
Target ReadTarget(IDDReference* reference);
// The same without copying: `name` views into the host's own reference, or
// into `storage`, which holds what a foreign reference answered.
struct TargetView {
    std::optional<std::u16string_view> name;
    std::optional<std::int32_t> kind;
};
TargetView ViewTarget(IDDReference* reference, Target& storage);
// {"Name", "Kind"} (either null when never set), or null for a null reference.
nlohmann::ordered_json ReferenceJson(IDDReference* reference);

class DDReference final : public HostClass<DDReference, HostObject, IDDReference> {
public:
    DDReference() noexcept : HostClass("DDReference") {}

    // A reference never set reads as a null name and kind -1.
    HRESULT get_Name(BSTR* result) override;
    HRESULT get_Kind(std::int32_t* result) override;
    // A second call replaces the target.
    HRESULT SetTarget(BSTR* name, std::int32_t* kind) override;

    // The name as set: absent before any, empty for a null string.
    std::optional<std::u16string_view> Name() const noexcept {
        if (named_ == Named::Never) return std::nullopt;
        if (length_ > kKeptUnits) return longName_.view();
        return std::u16string_view(units_, length_);
    }
    const std::optional<std::int32_t>& Kind() const noexcept { return kind_; }
    // Sets the target without tracing (for the host and tests).
    void Set(std::u16string_view name, std::int32_t kind);
    std::string Describe() const override;
    // The reference is an item's: a change of target moves itemKeyChanges on.
    void MarkItemKey() noexcept { itemKey_ = true; }

private:
    // `null`: the name is a null string (and `name` empty).
    void Retarget(std::u16string_view name, bool null, std::int32_t kind);

    // Most item names fit in the object itself, which spares each
    // reference a string of its own.
    static constexpr std::size_t kKeptUnits = 24;
    enum class Named : std::uint8_t { Never, Null, Text };
    Named named_ = Named::Never;
    bool itemKey_ = false;
    std::uint32_t length_ = 0;  // of a Text name
    std::optional<std::int32_t> kind_;
    char16_t units_[kKeptUnits];
    BStr longName_;  // a name longer than kKeptUnits
};

// A new reference to (name, kind), made by the host itself (not traced).
ComPtr<IDDReference> MakeReference(std::u16string_view name, std::int32_t kind);

class DDReferenceList final : public HostClass<DDReferenceList, HostObject, IDDReferenceList> {
public:
    DDReferenceList() noexcept : HostClass("DDReferenceList") {}

    // Before 0 and After 0 append; Before n inserts before the n-th entry,
    // After n after it. Before 1 is the front, also of an empty list. Both
    // given, or a position outside the list: E_INVALIDARG. A null reference
    // is kept as a null entry.
    HRESULT Add(IDDReference** reference, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDReference** result) override;
    HRESULT get__NewEnum(IUnknown** result) override;

    const List<ComPtr<IDDReference>>& Entries() const noexcept { return entries_; }
    // Appends without tracing.
    void Append(ComPtr<IDDReference> reference) { entries_.push_back(std::move(reference)); }
    nlohmann::ordered_json Dump() const;

private:
    List<ComPtr<IDDReference>> entries_;
};

}  // namespace refhost
