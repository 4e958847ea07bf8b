// The host's item model: the item table, the error log, the component model
// that hands both out, and the kernel that resolves references at
// evaluation time (computing an item the first time it is resolved).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosttypes/comps.h"
#include "hosttypes/items.h"
#include "refhost/base.h"
#include "refhost/items.h"
#include "refhost/methods.h"

namespace refhost {

using hosttypes::IDDComponentModel;
using hosttypes::IDDDataModel;
using hosttypes::IDDErrorLog;
using hosttypes::IDDItemTable;
using hosttypes::IDDKernel;

class DDItemTable final : public HostClass<DDItemTable, HostObject, IDDItemTable> {
public:
    DDItemTable() noexcept : HostClass("DDItemTable") {}

    // The first item (in order of addition) whose reference has the same
    // name and kind, as its IDDItem face; null with S_OK when none has.
    HRESULT GetItem(IDDReference** reference, IDispatch** result) override;
    // A null item is E_POINTER.
    HRESULT Add(IDDItem** item) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, IDDItem** result) override;

    struct Entry {
        ComPtr<IDDItem> face;
        ItemBase* item;  // null for a foreign item
    };
    const std::vector<Entry>& Entries() const noexcept { return entries_; }
    // The first host item of that name (and kind, when given); not traced.
    ItemBase* Find(std::u16string_view name, std::optional<std::int32_t> kind = std::nullopt) const noexcept;

private:
    struct Index;
    // The position of the first matching host item, or entries_.size().
    std::size_t Position(std::u16string_view name, std::optional<std::int32_t> kind) const noexcept;
    // The index as of `now`, built again if stale; null without memory.
    const Index* CurrentIndex(std::uint64_t now) const noexcept;
    void IndexEntry(Index& index, std::size_t position) const;

    // Positions of the host items by the hash of their reference's name, in
    // an open table at most half full (a position found is checked against
    // its item), as of detail::itemKeyChanges == builtAt; items whose
    // reference is foreign are only listed, to be asked one by one.
    struct Index {
        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t position = 0;  // plus one; 0: a free slot
            friend bool operator==(const Slot&, const Slot&) = default;
        };
        std::atomic<std::uint64_t> builtAt{~std::uint64_t{0}};
        std::vector<Slot> slots;  // a power of two of them
        std::size_t used = 0;
        std::vector<std::size_t> foreign;

        void Insert(std::uint32_t hash, std::size_t position);
        // Room for that many entries without growing.
        void Reserve(std::size_t entries);
    };

    std::vector<Entry> entries_;
    // Look-ups read the published index without a lock; a stale one is
    // rebuilt under `reindexing_`. An index replaced while others may still
    // read it is kept until the table next changes.
    mutable std::atomic<Index*> index_{nullptr};
    mutable std::mutex reindexing_;
    mutable std::vector<std::unique_ptr<Index>> indexes_;  // the published one last
};

class DDErrorLog final : public HostClass<DDErrorLog, HostObject, IDDErrorLog> {
public:
    DDErrorLog() noexcept : HostClass("DDErrorLog") {}

    HRESULT ReportError(BSTR* text) override;
    HRESULT get_Count(std::int32_t* result) override;
    HRESULT get_Item(std::int32_t index, BSTR* result) override;

    // The reported texts in order (a null text reads as empty).
    const std::vector<std::u16string>& Texts() const noexcept { return texts_; }

private:
    std::vector<std::u16string> texts_;
};

class DDComponentModel final : public HostClass<DDComponentModel, HostObject, IDDComponentModel> {
public:
    DDComponentModel();

    // A new context (IDDMethodContext, IDDMethodContext2) for each call: over
    // a new method run, or, while a run goes on, over that run (an abort
    // method starts). Null item or name pointers are E_POINTER.
    HRESULT GetMethodContext(IDDItem** item, BSTR* name, IDispatch** result) override;
    // The same table and log at every call.
    HRESULT get_Items(IDDItemTable** result) override;
    HRESULT get_ErrorLog(IDDErrorLog** result) override;

    DDItemTable& ItemTable() const noexcept { return *items_; }
    DDErrorLog& ErrorLog() const noexcept { return *errorLog_; }
    // The scripted method runs.
    MethodRuns& Methods() const noexcept { return *methods_; }

private:
    ComPtr<DDItemTable> items_;
    ComPtr<DDErrorLog> errorLog_;
    std::unique_ptr<MethodRuns> methods_;
};

class DDKernel final : public HostClass<DDKernel, HostObject, IDDKernel> {
public:
    explicit DDKernel(ComPtr<DDComponentModel> model) noexcept;

    // By name and the kind of the call (0, 8, 9, 4); the typed face, or null
    // with S_OK. An item never computed is computed first (once); a failing
    // compute is this call's failure.
    HRESULT ResolveVariable(IDDReference** reference, IDispatch** result) override;
    HRESULT ResolveArray(IDDReference** reference, IDispatch** result) override;
    HRESULT ResolveCollection(IDDReference** reference, IDispatch** result) override;
    // The element whose index equals `index` as a 16-bit integer, then the
    // registered item its reference names, as IDDItem; null when there is none
    // (also for an index that is no 16-bit number).
    HRESULT ResolveElement(IDDArray** array, VARIANT* index, IDispatch** result) override;
    // The same over a collection's members, by exact member name.
    HRESULT ResolveMember(IDDCollection** collection, VARIANT* member, IDispatch** result) override;
    HRESULT ResolveMethod(IDDReference** reference, IDispatch** result) override;

    // The component whose Compute members compute items (may be null).
    void SetDataModel(ComPtr<IDDDataModel> model) noexcept { dataModel_ = std::move(model); }
    const ComPtr<IDDDataModel>& DataModel() const noexcept { return dataModel_; }

    // Computes the item through the Compute member of its reference's kind.
    // `fresh`: back to a new item's attributes first. E_UNEXPECTED without a
    // component.
    HRESULT Compute(ItemBase& item, bool fresh);

private:
    HRESULT Resolve(std::string_view member, IDDReference** reference, std::int32_t kind, IDispatch** result);
    // Computes an item that was never computed (when a component is attached).
    void EnsureComputed(ItemBase& item);
    void RunCompute(ItemBase& item);
    // The registered item a reference names (computed if it never was), as IDDItem.
    IDispatch* ResolveItem(IDDReference* reference);

    ComPtr<DDComponentModel> model_;
    ComPtr<IDDDataModel> dataModel_;
};

}  // namespace refhost
