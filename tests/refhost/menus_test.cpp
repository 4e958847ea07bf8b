// Menus with their entry lists and entries: the list put is the list got
// back, positions of Add, qualifier codes, null arguments, the fresh state of
// a compute and the dump.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;

// Menu dereferences Find without a check, so every test relies on InitAll having registered
// menu_a.
class MenuTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }
    DDMenu& Menu() const { return *host->Find<DDMenu>("menu_a"); }
    ComPtr<IDDMenu> Face() const { return Menu().TypedFace().as<IDDMenu>(); }
};

// A failed putref is recorded as a test failure, but the entry is returned anyway so the caller's
// steps can still run.
ComPtr<IDDMenuItem> NewEntry(const char16_t* name, std::int32_t kind = ItemKind_Variable) {
    auto item = ComPtr<IDDMenuItem>(DDMenuItem::CreateObject());
    EXPECT_EQ(item->putref_Reference(MakeReference(name, kind).get()), S_OK);
    return item;
}

// Reads each entry's target name in list order, "-" when the reference has no name, so whole lists
// compare as vectors of strings.
std::vector<std::u16string> Names(const DDMenuItemList& list) {
    std::vector<std::u16string> names;
    for (const auto& i : list.Entries())
        names.push_back(ReadTarget(HostCast<DDMenuItem>(i)->Reference().get()).name.value_or(u"-"));
    return names;
}

// The getter hands back the very object put, not a copy; a null list is refused with E_POINTER.
TEST_F(MenuTest, ListPutIsListGotBack) {
    ComPtr<IDDMenuItemList> before;
    ASSERT_EQ(Face()->get_Items(before.put()), S_OK);
    ASSERT_NE(before, nullptr) << "a menu starts with a list of its own";
    auto list = ComPtr<IDDMenuItemList>(DDMenuItemList::CreateObject());
    ASSERT_EQ(Face()->putref_Items(list.get()), S_OK);
    ComPtr<IDDMenuItemList> got;
    ASSERT_EQ(Face()->get_Items(got.put()), S_OK);
    EXPECT_EQ(got.get(), list.get());
    EXPECT_EQ(Face()->putref_Items(nullptr), E_POINTER);
}

// before and after are 1-based positions: before 1 puts x ahead of a, after 1 right behind a,
// after 3 behind c, and 0 in both appends; setting both, or a position past the three entries such
// as 5, fails with E_INVALIDARG and leaves the list as it was.
TEST_F(MenuTest, AddPositions) {
    struct Case {
        std::int32_t before, after;
        std::vector<std::u16string> names;  // after adding "x" to a, b, c
        HRESULT hr;
    };
    const Case cases[] = {
        {0, 0, {u"a", u"b", u"c", u"x"}, S_OK},   {1, 0, {u"x", u"a", u"b", u"c"}, S_OK},
        {3, 0, {u"a", u"b", u"x", u"c"}, S_OK},   {0, 1, {u"a", u"x", u"b", u"c"}, S_OK},
        {0, 3, {u"a", u"b", u"c", u"x"}, S_OK},   {5, 0, {u"a", u"b", u"c"}, E_INVALIDARG},
        {1, 1, {u"a", u"b", u"c"}, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        auto list = DDMenuItemList::CreateObject();
        for (const char16_t* n : {u"a", u"b", u"c"}) {
            auto e = NewEntry(n);
            std::int32_t zero = 0;
            ASSERT_EQ(list->Add(e.addressof(), &zero, &zero), S_OK);
        }
        auto x = NewEntry(u"x");
        std::int32_t before = c.before, after = c.after;
        EXPECT_EQ(list->Add(x.addressof(), &before, &after), c.hr);
        EXPECT_EQ(Names(*list), c.names);
    }
    auto list = DDMenuItemList::CreateObject();
    // A pointer to a null entry and a null pointer are both refused with E_POINTER.
    ComPtr<IDDMenuItem> none;
    std::int32_t zero = 0;
    EXPECT_EQ(list->Add(none.addressof(), &zero, &zero), E_POINTER);
    EXPECT_EQ(list->Add(nullptr, &zero, &zero), E_POINTER);
}

TEST_F(MenuTest, EntryReferenceAndQualifiers) {
    auto item = DDMenuItem::CreateObject();
    EXPECT_EQ(item->putref_Reference(nullptr), S_OK) << "an empty reference is accepted";
    for (std::int32_t code : {0, 1}) {
        VARIANT_BOOL flag = VARIANT_TRUE;
        ASSERT_EQ(item->get_Qualifier(code, &flag), S_OK);
        EXPECT_EQ(flag, VARIANT_FALSE) << "a flag never put reads false";
    }
    std::int32_t code = 1;
    EXPECT_EQ(item->put_Qualifier(&code, VARIANT_TRUE), S_OK);
    VARIANT_BOOL flag = VARIANT_FALSE;
    ASSERT_EQ(item->get_Qualifier(1, &flag), S_OK);
    EXPECT_EQ(flag, VARIANT_TRUE);
    std::int32_t bad = 2;
    EXPECT_EQ(item->put_Qualifier(&bad, VARIANT_TRUE), E_INVALIDARG);
    EXPECT_EQ(item->get_Qualifier(-1, &flag), E_INVALIDARG);
    EXPECT_EQ(item->put_Qualifier(nullptr, VARIANT_TRUE), E_POINTER);
    EXPECT_EQ(item->Dump(), Json::parse(R"({"Reference": null, "Qualifiers": ["ReadOnly"]})"));
}

// Before the compute, the dump shows the put label and the entry with its reference kind 0; the
// compute then clears the label and leaves an empty list rather than none, and the dump omits
// both.
TEST_F(MenuTest, ComputeStartsFromAFreshStateAndDumpShowsLabelAndEntries) {
    ASSERT_EQ(Face()->put_Label(BStr(u"Old").get()), S_OK);
    auto list = ComPtr<IDDMenuItemList>(DDMenuItemList::CreateObject());
    ASSERT_EQ(Face()->putref_Items(list.get()), S_OK);
    auto entry = NewEntry(u"loopCurrent");
    std::int32_t code = 0, zero = 0;
    ASSERT_EQ(entry->put_Qualifier(&code, VARIANT_TRUE), S_OK);
    ASSERT_EQ(list->Add(entry.addressof(), &zero, &zero), S_OK);
    EXPECT_EQ(Menu().Dump(), Json::parse(R"({"name": "menu_a", "kind": "Menu", "Label": "Old",
        "Items": [{"Reference": {"Name": "loopCurrent", "Kind": 0}, "Qualifiers": ["DisplayValue"]}]})"));
    ASSERT_EQ(host->Compute("menu_a"), S_OK);
    EXPECT_FALSE(Menu().Label().has_value());
    ASSERT_NE(Menu().ItemList(), nullptr);
    EXPECT_TRUE(Menu().ItemList()->Entries().empty());
    EXPECT_EQ(Menu().Dump(), Json::parse(R"({"name": "menu_a", "kind": "Menu"})"));
}

// Creating the entry and its reference adds no lines; only the label put, the putref and the
// qualifier put appear, in call order and with their arguments.
TEST_F(MenuTest, CallsAreTraced) {
    StartTrace();
    ASSERT_EQ(Face()->put_Label(BStr(u"L").get()), S_OK);
    auto item = NewEntry(u"v");
    std::int32_t code = 0;
    ASSERT_EQ(item->put_Qualifier(&code, VARIANT_TRUE), S_OK);
    Trace::Off();
    const std::vector<std::string> expected = {"IDDMenu.Label put(\"L\")",
                                               "IDDMenuItem.Reference putref(<DDReference v 0>)",
                                               "IDDMenuItem.Qualifier put(0, True)"};
    EXPECT_EQ(Trace::Lines(), expected);
}

}  // namespace
}  // namespace refhost::testing
