// The item table, the error log and the component model.
#include "refhost/model.h"

namespace refhost {

// ------------------------------------------------------------ DDItemTable

HRESULT DDItemTable::GetItem(IDDReference** reference, IDispatch** result) {
    return Get(
        "IDDItemTable.GetItem", result,
        [&]() -> IDispatch* {
            Target t = ReadTarget(comrt::Need(Deref(reference)));
            if (!t.name || !t.kind) return nullptr;
            for (const auto& e : entries_)
                if (e.item && e.item->Matches(*t.name, *t.kind)) return ComPtr<IDispatch>(e.face).detach();
            return nullptr;
        },
        reference);
}

HRESULT DDItemTable::Add(IDDItem** item) {
    return Member(
        "IDDItemTable.Add",
        [&] {
            ComPtr<IDDItem> face(comrt::Need(Deref(item)));
            ItemBase* own = HostCast<ItemBase>(face);
            entries_.push_back({std::move(face), own});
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
            if (index < 1 || static_cast<std::size_t>(index) > entries_.size()) comrt::Throw(E_INVALIDARG);
            return entries_[static_cast<std::size_t>(index) - 1].face.copy();
        },
        index);
}

ItemBase* DDItemTable::Find(std::u16string_view name, std::optional<std::int32_t> kind) const noexcept {
    for (const auto& e : entries_)
        if (e.item && e.item->Matches(name, kind)) return e.item;
    return nullptr;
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
            return methods_->NewContext(comrt::View(Deref(name))).detach();
        },
        item, name);
}

HRESULT DDComponentModel::get_Items(IDDItemTable** result) {
    return Get("IDDComponentModel.Items get", result, [&] { return ComPtr<IDDItemTable>(items_).detach(); });
}

HRESULT DDComponentModel::get_ErrorLog(IDDErrorLog** result) {
    return Get("IDDComponentModel.ErrorLog get", result, [&] { return ComPtr<IDDErrorLog>(errorLog_).detach(); });
}

}  // namespace refhost
