// Menus as the host holds them after a compute: label, entries with their
// references and qualifiers, the menu reports in the error log and the live
// values read through the kernel.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host_support.h"
#include "refhost/menus.h"

namespace ddk::testing {

// One entry: "M Name" (menu), "X Name" (method), "V Name" (variable),
// "- " (no reference), with " D" for DisplayValue and " R" for ReadOnly.
inline std::string EntryText(const refhost::DDMenuItem& item) {
    std::string text;
    const auto target = refhost::ReadTarget(item.Reference().get());
    if (!item.Reference()) {
        text = "-";
    } else {
        switch (target.kind.value_or(-1)) {
            case hosttypes::ItemKind_Variable: text = "V"; break;
            case hosttypes::ItemKind_Menu: text = "M"; break;
            case hosttypes::ItemKind_EditDisplay: text = "E"; break;
            case hosttypes::ItemKind_Method: text = "X"; break;
            default: text = "K" + std::to_string(target.kind.value_or(-1)); break;
        }
        text += " " + comrt::ToUtf8(target.name.value_or(u"?"));
    }
    if (item.Qualifier(hosttypes::MenuItemQualifier_DisplayValue).value_or(false)) text += " D";
    if (item.Qualifier(hosttypes::MenuItemQualifier_ReadOnly).value_or(false)) text += " R";
    return text;
}

inline refhost::DDMenu& MenuOf(const refhost::Host& host, const std::string& name) {
    auto* menu = host.Find<refhost::DDMenu>(name);
    if (!menu) throw std::runtime_error("no menu " + name);
    return *menu;
}

inline std::vector<std::string> EntriesOf(const refhost::Host& host, const std::string& menu) {
    std::vector<std::string> entries;
    const auto* list = MenuOf(host, menu).ItemList();
    EXPECT_NE(list, nullptr);
    if (!list) return entries;
    for (const auto& item : list->Entries()) {
        const auto* own = refhost::HostCast<refhost::DDMenuItem>(item);
        entries.push_back(own ? EntryText(*own) : "<foreign>");
    }
    return entries;
}

inline std::optional<std::u16string> LabelOf(const refhost::Host& host, const std::string& menu) {
    const auto& label = MenuOf(host, menu).Label();
    if (!label) return std::nullopt;
    return std::u16string(label->view());
}

// The texts that menus reported, in order, from the `from`-th text of the log.
inline std::vector<std::u16string> MenuReports(const refhost::Host& host, std::size_t from = 0) {
    std::vector<std::u16string> texts;
    const auto& all = host.Log().Texts();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].starts_with(u"5F2B0301basic_menu.dd:")) texts.push_back(all[i]);
    return texts;
}

// The names of the variables read through IDDKernel.ResolveVariable in the
// traced calls, in order.
inline std::vector<std::string> VariablesRead() {
    std::vector<std::string> names;
    for (const auto& call : refhost::Trace::Entries()) {
        if (call.member != "IDDKernel.ResolveVariable" || call.args.empty()) continue;
        // "<DDReference name 0>"
        const std::string& a = call.args[0];
        const auto first = a.find(' ');
        const auto last = a.rfind(' ');
        names.push_back(first != std::string::npos && last > first ? a.substr(first + 1, last - first - 1) : a);
    }
    return names;
}

inline std::size_t CallsOf(const std::string& member) {
    std::size_t n = 0;
    for (const auto& call : refhost::Trace::Entries())
        if (call.member == member) ++n;
    return n;
}

// A live value for a test table: the variable's name and an integer, or null.
struct Setting {
    const char* name;
    std::int32_t value;
    bool null = false;
};
inline Setting NullValue(const char* name) { return {name, 0, true}; }

inline void Apply(refhost::Host& host, const std::vector<Setting>& settings) {
    for (const auto& s : settings)
        ASSERT_EQ(host.SetValue(s.name, s.null ? comrt::Variant::Null() : comrt::Variant::I4(s.value)), S_OK) << s.name;
}

// Computes the menu with tracing on, from a clean trace.
inline HRESULT ComputeTraced(refhost::Host& host, const std::string& menu) {
    refhost::Trace::Clear();
    refhost::Trace::On();
    const HRESULT hr = host.Compute(menu);
    refhost::Trace::Off();
    return hr;
}

// A fresh host with every item registered and computed once, so that a
// menu's compute makes only its own calls (resolving an item computes it
// only when it never was).
class MenuHost : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        Prepare();
    }
    void Prepare() {
        ASSERT_EQ(host().InitAll(), S_OK);
        ASSERT_EQ(host().ComputeAll(), S_OK);
    }
    // Back to the values of a fresh host (empty).
    void Unset(const std::vector<Setting>& settings) {
        for (const auto& s : settings) ASSERT_EQ(host().SetValue(s.name, comrt::Variant()), S_OK) << s.name;
    }
    // Recomputes the collections whose members follow the live values.
    void Refresh() {
        for (const auto& row : Rows(CollectionCatalogue)) ASSERT_EQ(host().Compute(comrt::ToUtf8(row.name)), S_OK);
    }
    void Set(const std::vector<Setting>& settings) {
        Apply(host(), settings);
        Refresh();
    }
};

}  // namespace ddk::testing
