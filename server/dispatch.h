// The name dispatchers: find an item's procedure by its exact name in the
// catalogue of its kind and call it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "server/catalogue.h"

namespace ddk {

// Attribute dispatchers: on a name match, call the procedure and store its
// result into the caller's Obj. Return the value of Obj afterwards, as a new
// reference. A name that matches nothing, or whose procedure is not written
// yet, calls nothing and changes nothing.
ComPtr<IDDVariable> DispatchVarAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDVariable*& Obj);
ComPtr<IDDCommand> DispatchCmdAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDCommand*& Obj);
ComPtr<IDDMenu> DispatchMenuAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                  IDDMenu*& Obj);
ComPtr<IDDEditDisplay> DispatchEditDisplayAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                BSTR& Name, IDDEditDisplay*& Obj);
ComPtr<IDDMethod> DispatchMethodAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                      IDDMethod*& Obj);
ComPtr<IDDRefreshRelation> DispatchRefreshSpecifier(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    BSTR& Name, IDDRefreshRelation*& Obj);
ComPtr<IDDUnitRelation> DispatchUnitSpecifier(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              BSTR& Name, IDDUnitRelation*& Obj);
ComPtr<IDDWriteAsOneRelation> DispatchWriteAsOneSpecifier(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                                          IDDWriteAsOneRelation*& Obj);
ComPtr<IDDArray> DispatchArrayAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDArray*& Obj);
ComPtr<IDDCollection> DispatchCollectionAttrs(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              BSTR& Name, IDDCollection*& Obj);

// Runs the body of the method named Name, or nothing. Name, Obj and InAbort
// go to the body as the caller's own variables. Method bodies call this to
// run their abort methods.
void DispatchMethodBody(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
                        VARIANT_BOOL& InAbort);

// The rows of one table by name: the first row of each name.
template <class Entry>
class NameIndex {
public:
    explicit NameIndex(std::span<const Entry> table) : table_(table) {
        std::size_t size = 16;
        while (size < 2 * table.size()) size *= 2;
        slots_.assign(size, 0);
        for (std::size_t row = 0; row < table.size(); ++row) {
            std::size_t i = Slot(table[row].name);
            while (slots_[i] && !comrt::SameText(table_[slots_[i] - 1].name, table[row].name)) i = (i + 1) & (size - 1);
            if (!slots_[i]) slots_[i] = row + 1;  // a later row of the same name is never found
        }
    }
    bool Indexes(std::span<const Entry> table) const noexcept {
        return table.data() == table_.data() && table.size() == table_.size();
    }
    const Entry* First(std::u16string_view name) const noexcept {
        for (std::size_t i = Slot(name);; i = (i + 1) & (slots_.size() - 1)) {
            if (!slots_[i]) return nullptr;
            if (comrt::SameText(table_[slots_[i] - 1].name, name)) return &table_[slots_[i] - 1];
        }
    }

private:
    std::size_t Slot(std::u16string_view name) const noexcept { return comrt::HashText(name) & (slots_.size() - 1); }

    std::span<const Entry> table_;
    std::vector<std::size_t> slots_;  // row + 1; 0 is a free slot
};

// The one look-up behind every dispatcher: the first row whose name equals
// Name exactly (same UTF-16 code units; a null string reads as empty), or
// null. Tables are constants of the module: the first one asked for of a
// row type (its kind's catalogue) is indexed by name once; another is scanned.
template <class Entry>
const Entry* FindEntry(std::span<const Entry> table, BSTR Name) {
    const std::u16string_view name = comrt::View(Name);
    static const NameIndex<Entry> catalogue(table);
    if (catalogue.Indexes(table)) return catalogue.First(name);
    for (const Entry& entry : table)
        if (comrt::SameText(entry.name, name)) return &entry;
    return nullptr;
}

// The attribute dispatch of one family; Procedure selects the column of the row.
template <auto Procedure, class Entry, class Face>
ComPtr<Face> DispatchAttributes(std::span<const Entry> table, ComPtr<IDDKernel> Kernel,
                                ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, Face*& Obj) {
    const Entry* entry = FindEntry(table, Name);
    if (entry && entry->*Procedure) {
        comrt::Need(Kernel);
        comrt::Need(ComponentModel);
        comrt::Need(Obj);
        ComPtr<Face> result = (entry->*Procedure)(std::move(Kernel), std::move(ComponentModel), Obj);
        comrt::Need(result);
        // Obj takes the result; the reference it held before goes with the temporary.
        ComPtr<Face>::attach(std::exchange(Obj, result.detach()));
    }
    return ComPtr<Face>(Obj);
}

}  // namespace ddk
