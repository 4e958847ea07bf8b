// The item table, the error log and the component model.
#include "refhost/model.h"

#include <stdexcept>
#include <utility>

namespace refhost {

// ------------------------------------------------------------ DDItemTable

HRESULT DDItemTable::GetItem(IDDReference** reference, IDispatch** result) {
    // A reference without a name or kind, or one that matches no entry, yields a null dispatch
    // rather than an error.
    return Get(
        "IDDItemTable.GetItem", result,
        [&]() -> IDispatch* {
            Target storage;
            // storage is passed to ViewTarget and stays in scope for as long as t is used.
            const TargetView t = ViewTarget(comrt::Need(Deref(reference)), storage);
            if (!t.name || !t.kind) return nullptr;
            const std::size_t at = Position(*t.name, *t.kind);
            return at < entries_.size() ? ComPtr<IDispatch>(entries_[at].face).detach() : nullptr;
        },
        reference);
}

HRESULT DDItemTable::Add(IDDItem** item) {
    return Member(
        "IDDItemTable.Add",
        [&] {
            ComPtr<IDDItem> face(comrt::Need(Deref(item)));
            // own can be null, and matches checks for that. The entry is still stored, so Count
            // and get_Item see it.
            ItemBase* own = HostCast<ItemBase>(face);
            entries_.push_back({std::move(face), own});
            // Nobody looks up while the table changes: replaced indexes go.
            if (indexes_.size() > 1) indexes_.erase(indexes_.begin(), indexes_.end() - 1);
            Index* index = index_.load(std::memory_order_relaxed);
            // Only an index stamped with the current change counter is extended in place. A stale
            // one is left alone, because the next lookup rebuilds it anyway.
            if (index && index->builtAt.load(std::memory_order_relaxed) ==
                             detail::itemKeyChanges.load(std::memory_order_acquire)) try {
                    IndexEntry(*index, entries_.size() - 1);
                } catch (...) {
                    index->builtAt.store(~std::uint64_t{0}, std::memory_order_relaxed);  // built again when looked up
                }
        },
        item);
}

HRESULT DDItemTable::get_Count(std::int32_t* result) {
    return Get("IDDItemTable.Count get", result, [&] { return static_cast<std::int32_t>(entries_.size()); });
}

HRESULT DDItemTable::get_Item(std::int32_t index, IDDItem** result) {
    return Get(
        "IDDItemTable.Item get", result,
        [&] {
            // Item indexes are one-based: 1 is the first entry added.
            if (index < 1 || static_cast<std::size_t>(index) > entries_.size()) comrt::Throw(E_INVALIDARG);
            return entries_[static_cast<std::size_t>(index) - 1].face.copy();
        },
        index);
}

ItemBase* DDItemTable::Find(std::u16string_view name, std::optional<std::int32_t> kind) const noexcept {
    const std::size_t at = Position(name, kind);
    return at < entries_.size() ? entries_[at].item : nullptr;
}

// An index is valid only while its stamp equals the global itemKeyChanges counter; otherwise a
// current one is fetched or built. The result is the lowest matching position across hashed and
// foreign entries, or entries_.size() when nothing matches.
std::size_t DDItemTable::Position(std::u16string_view name, std::optional<std::int32_t> kind) const noexcept {
    const auto matches = [&](std::size_t i) { return entries_[i].item && entries_[i].item->Matches(name, kind); };
    const std::uint64_t now = detail::itemKeyChanges.load(std::memory_order_acquire);
    const Index* index = index_.load(std::memory_order_acquire);
    if (!index || index->builtAt.load(std::memory_order_acquire) != now) index = CurrentIndex(now);
    if (!index) {
        // Without memory for the index, the table is searched in order.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (matches(i)) return i;
        return entries_.size();
    }
    std::size_t found = entries_.size();
    if (!index->slots.empty()) {
        const std::uint32_t hash = comrt::HashText(name);
        const std::size_t mask = index->slots.size() - 1;
        // Slots store position+1, so 0 marks an empty slot and ends the probe chain.
        for (std::size_t i = hash & mask; index->slots[i].position != 0; i = (i + 1) & mask) {
            const Index::Slot& slot = index->slots[i];
            // The whole chain is walked, keeping the smallest matching position, because several
            // entries can share a name or hash.
            if (slot.hash == hash && slot.position - 1 < found && matches(slot.position - 1)) found = slot.position - 1;
        }
    }
    for (std::size_t i : index->foreign) {
        // foreign is in ascending order because entries are indexed in position order. A hashed
        // match at 5 and a foreign match at 2 therefore return 2.
        if (i >= found) break;
        if (matches(i)) return i;
    }
    return found;
}

const DDItemTable::Index* DDItemTable::CurrentIndex(std::uint64_t now) const noexcept {
    // Rebuilds are serialized, and the published index is checked again under the lock in case
    // another thread built one while this one waited.
    std::lock_guard guard(reindexing_);
    Index* published = index_.load(std::memory_order_relaxed);
    if (published && published->builtAt.load(std::memory_order_relaxed) == now) return published;  // built meanwhile
    try {
        auto fresh = std::make_unique<Index>();
        fresh->Reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) IndexEntry(*fresh, i);
        // A change elsewhere leaves this table's index as it was: it stays,
        // only its stamp moves on.
        if (published && published->slots == fresh->slots && published->foreign == fresh->foreign) {
            published->builtAt.store(now, std::memory_order_release);
            return published;
        }
        fresh->builtAt.store(now, std::memory_order_relaxed);
        // Reserving first makes any allocation failure happen before fresh is handed over.
        indexes_.reserve(indexes_.size() + 1);
        indexes_.push_back(std::move(fresh));
        // Older indexes stay alive in indexes_, so a lookup still holding one reads valid memory
        // until the next Add frees it.
        index_.store(indexes_.back().get(), std::memory_order_release);
        return indexes_.back().get();
    } catch (...) {
        // A null result makes Position fall back to a linear scan.
        return nullptr;
    }
}

void DDItemTable::IndexEntry(Index& index, std::size_t position) const {
    const ItemBase* item = entries_[position].item;
    if (!item || !item->Reference()) return;  // a foreign item, or one without a reference, matches nothing
    if (const DDReference* own = item->OwnReference()) {
        // An own reference without a name is neither hashed nor listed, so indexed lookups never
        // return it.
        if (const auto name = own->Name()) index.Insert(comrt::HashText(*name), position);
    } else {
        index.foreign.push_back(position);
    }
}

void DDItemTable::Index::Insert(std::uint32_t hash, std::size_t position) {
    // Positions are stored as position+1 in 32 bits, so they must stay below UINT32_MAX.
    if (position >= UINT32_MAX) throw std::length_error("item table");
    // The load is kept at half or less. With 64 slots and 32 used, the 33rd insert needs 66 > 64,
    // so Reserve(33) grows the table to 128.
    if (2 * (used + 1) > slots.size()) Reserve(used + 1);
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i].position != 0) i = (i + 1) & mask;
    slots[i] = Slot{hash, static_cast<std::uint32_t>(position + 1)};
    ++used;
}

void DDItemTable::Index::Reserve(std::size_t entries) {
    // The size is the smallest power of two, at least 64, that is at least twice entries, so hash
    // & mask is a valid slot. For 40 entries it is 128, and the table never shrinks.
    std::size_t size = 64;
    while (size < 2 * entries) size *= 2;
    if (size <= slots.size()) return;
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(size));
    // used is reset because each Insert during rehashing counts again.
    used = 0;
    for (const Slot& s : old)
        if (s.position != 0) Insert(s.hash, s.position - 1);
}

// ------------------------------------------------------------ DDErrorLog

HRESULT DDErrorLog::ReportError(BSTR* text) {
    return Member(
        "IDDErrorLog.ReportError", [&] { texts_.emplace_back(comrt::View(Deref(text))); }, text);
}

HRESULT DDErrorLog::get_Count(std::int32_t* result) {
    return Get("IDDErrorLog.Count get", result, [&] { return static_cast<std::int32_t>(texts_.size()); });
}

HRESULT DDErrorLog::get_Item(std::int32_t index, BSTR* result) {
    return Get(
        "IDDErrorLog.Item get", result,
        [&] {
            if (index < 1 || static_cast<std::size_t>(index) > texts_.size()) comrt::Throw(E_INVALIDARG);
            return BStr(texts_[static_cast<std::size_t>(index) - 1]).detach();
        },
        index);
}

// ------------------------------------------------------------ DDComponentModel

DDComponentModel::DDComponentModel()
    : HostClass("DDComponentModel"),
      items_(DDItemTable::CreateObject()),
      errorLog_(DDErrorLog::CreateObject()),
      methods_(std::make_unique<MethodRuns>(items_)) {}

HRESULT DDComponentModel::GetMethodContext(IDDItem** item, BSTR* name, IDispatch** result) {
    return Get(
        "IDDComponentModel.GetMethodContext", result,
        [&] {
            Deref(item);
            // The context is created from the name alone, by the MethodRuns object built over this
            // model's item table in the constructor.
            return methods_->NewContext(comrt::View(Deref(name))).detach();
        },
        item, name);
}

HRESULT DDComponentModel::get_Items(IDDItemTable** result) {
    // The model creates its table and log once, in the constructor, so each call hands out the
    // same objects.
    return Get("IDDComponentModel.Items get", result, [&] { return ComPtr<IDDItemTable>(items_).detach(); });
}

HRESULT DDComponentModel::get_ErrorLog(IDDErrorLog** result) {
    return Get("IDDComponentModel.ErrorLog get", result, [&] { return ComPtr<IDDErrorLog>(errorLog_).detach(); });
}

}  // namespace refhost
