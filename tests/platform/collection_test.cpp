/*
 * Checks the keyed collection from comrt::CreateCollection: adding items with an optional key and
 * a before or after position, reading them by numeric index or by string key, removing them,
 * counting, and enumerating. Each test gets a fresh collection from the fixture. At teardown the
 * fixture releases the collection and fails if any Probe item outlived it. Many tests compare
 * Probe reference counts to show when the collection takes, hands out and gives back references.
 * Missing and ByRef build raw VARIANTs wrapped with Variant::attach, for an omitted argument and
 * for a by-reference item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comrt/collection.h"
#include "comrt/safearray.h"
#include "test_support.h"

namespace {

using comrt::ComPtr;
using comrt::Variant;
using comrt::test::Probe;

// VT_ERROR with DISP_E_PARAMNOTFOUND is the OLE Automation form of an omitted optional argument,
// and Add treats it like an absent one.
Variant Missing() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return Variant::attach(v);
}

// The variant points at the caller's storage, which must outlive every holder of the variant,
// including the collection.
Variant ByRef(VARTYPE vt, void* p) {
    VARIANT v;
    VariantInit(&v);
    v.vt = static_cast<VARTYPE>(VT_BYREF | vt);
    v.byref = p;
    return Variant::attach(v);
}

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(comrt::CreateCollection(coll.put()), S_OK); }
    void TearDown() override {
        coll = nullptr;
        EXPECT_EQ(Probe::live, 0) << "the collection leaked an item";
    }

    // The by-value Variants live until Add returns, so the raw pointers stay valid for the whole
    // call.
    HRESULT Add(Variant item, Variant key = Variant(), Variant before = Variant(), Variant after = Variant()) {
        return coll->Add(item.get(), key.get(), before.get(), after.get());
    }
    std::int32_t Count() {
        // Starts at -1 so a failed Count call is visible as -1, because EXPECT_EQ does not stop
        // the test.
        std::int32_t n = -1;
        EXPECT_EQ(coll->Count(&n), S_OK);
        return n;
    }
    // The items' I4 values in order, read by 1-based index.
    std::vector<std::int32_t> Values() {
        std::vector<std::int32_t> out;
        for (std::int32_t i = 1; i <= Count(); ++i) {
            Variant index = Variant::I4(i), v;
            EXPECT_EQ(coll->Item(index.get(), v.put()), S_OK);
            // Reads lVal whatever the type, so only collections of I4 items give meaningful
            // values.
            out.push_back(v->lVal);
        }
        return out;
    }
    HRESULT ItemOf(Variant index, Variant* out) { return coll->Item(index.get(), out->put()); }

    ComPtr<_Collection> coll;
};

TEST_F(CollectionTest, StartsEmptyAndKeepsInsertionOrder) {
    EXPECT_EQ(Count(), 0);
    for (std::int32_t i : {10, 20, 30}) ASSERT_EQ(Add(Variant::I4(i)), S_OK);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Values(), (std::vector<std::int32_t>{10, 20, 30}));
}

TEST_F(CollectionTest, ItemByAnyNumericIndexOrByKey) {
    ASSERT_EQ(Add(Variant::I4(1), Variant::Str(u"one")), S_OK);
    ASSERT_EQ(Add(Variant::I4(2), Variant::Str(u"Two")), S_OK);
    std::int32_t two = 2;
    struct Case {
        const char* name;
        Variant index;
        std::int32_t expected;
    };
    std::vector<Case> cases;
    cases.push_back({"i2", Variant::I2(1), 1});
    cases.push_back({"i4", Variant::I4(2), 2});
    cases.push_back({"r8", Variant::R8(2.0), 2});
    // The index 1.4 is rounded to item 1, and since each value here equals its position, the
    // expected value is 1.
    cases.push_back({"r4 rounds", Variant::R4(1.4f), 1});
    cases.push_back({"by reference", ByRef(VT_I4, &two), 2});
    cases.push_back({"key", Variant::Str(u"one"), 1});
    // Keys match without regard to case.
    cases.push_back({"key in other case", Variant::Str(u"TWO"), 2});
    for (auto& c : cases) {
        Variant v;
        ASSERT_EQ(ItemOf(std::move(c.index), &v), S_OK) << c.name;
        EXPECT_EQ(v.vt(), VT_I4) << c.name;
        EXPECT_EQ(v->lVal, c.expected) << c.name;
    }
}

TEST_F(CollectionTest, AbsentItemsAreOutOfRange) {
    ASSERT_EQ(Add(Variant::I4(1), Variant::Str(u"k")), S_OK);
    std::vector<std::pair<const char*, Variant>> cases;
    cases.emplace_back("zero", Variant::I4(0));
    cases.emplace_back("past the end", Variant::I4(2));
    cases.emplace_back("negative", Variant::I2(-1));
    cases.emplace_back("too large for an index", Variant::R8(1e12));
    cases.emplace_back("unknown key", Variant::Str(u"kk"));
    // String indexes are looked up only as keys, so "1" is not item 1.
    cases.emplace_back("numeric text is a key", Variant::Str(u"1"));
    for (auto& [name, index] : cases) {
        Variant v = Variant::Str(u"untouched");
        EXPECT_EQ(ItemOf(std::move(index), &v), CTL_E_SUBSCRIPTOUTOFRANGE) << name;
        // Even a failed lookup clears the output, replacing the "untouched" string with VT_EMPTY.
        EXPECT_EQ(v.vt(), VT_EMPTY) << name;
    }
    Variant v;
    // An empty or Null index is an illegal call, not an out-of-range one.
    EXPECT_EQ(ItemOf(Variant(), &v), CTL_E_ILLEGALFUNCTIONCALL) << "no index at all";
    EXPECT_EQ(ItemOf(Variant::Null(), &v), CTL_E_ILLEGALFUNCTIONCALL);
    EXPECT_EQ(coll->Item(nullptr, v.put()), E_POINTER);
    EXPECT_EQ(coll->Item(Variant::I4(1).get(), nullptr), E_POINTER);
}

TEST_F(CollectionTest, BeforeAndAfterPlaceByIndexOrKey) {
    ASSERT_EQ(Add(Variant::I4(1), Variant::Str(u"a")), S_OK);
    ASSERT_EQ(Add(Variant::I4(3), Variant::Str(u"c")), S_OK);
    // Trace: [1,3], then 2 is put before position 2, giving [1,2,3]. The omitted key and after
    // count as absent.
    ASSERT_EQ(Add(Variant::I4(2), Missing(), Variant::I4(2), Missing()), S_OK);
    EXPECT_EQ(Values(), (std::vector<std::int32_t>{1, 2, 3}));
    // Key "A" finds "a" regardless of case, so 0 goes first. Then 4 goes after "c", and 5 goes
    // after position 5, which is the 4, so it ends up last.
    ASSERT_EQ(Add(Variant::I4(0), Variant(), Variant::Str(u"A")), S_OK);
    ASSERT_EQ(Add(Variant::I4(4), Variant(), Variant(), Variant::Str(u"c")), S_OK);
    ASSERT_EQ(Add(Variant::I4(5), Variant(), Missing(), Variant::I2(5)), S_OK);
    EXPECT_EQ(Values(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(CollectionTest, RefusedAddsChangeNothing) {
    ASSERT_EQ(Add(Variant::I4(1), Variant::Str(u"Key")), S_OK);
    struct Case {
        const char* name;
        Variant key, before, after;
        HRESULT hr;
    };
    std::vector<Case> cases;
    cases.push_back({"key in use", Variant::Str(u"key"), Variant(), Variant(), CTL_E_KEYALREADYUSED});
    cases.push_back({"before and after", Variant(), Variant::I4(1), Variant::I4(1), CTL_E_ILLEGALFUNCTIONCALL});
    // With one item, before 2 and after 0 both fall outside 1..1.
    cases.push_back({"before out of range", Variant(), Variant::I4(2), Variant(), CTL_E_SUBSCRIPTOUTOFRANGE});
    cases.push_back({"after out of range", Variant(), Variant(), Variant::I4(0), CTL_E_SUBSCRIPTOUTOFRANGE});
    cases.push_back({"before unknown key", Variant(), Variant::Str(u"x"), Variant(), CTL_E_SUBSCRIPTOUTOFRANGE});
    // A key must be a string; an I4 key gives DISP_E_TYPEMISMATCH.
    cases.push_back({"key not a string", Variant::I4(5), Variant(), Variant(), DISP_E_TYPEMISMATCH});
    for (auto& c : cases) {
        auto probe = Probe::CreateObject();
        EXPECT_EQ(Add(Variant::Object(ComPtr<IDispatch>(probe.get())), std::move(c.key), std::move(c.before),
                      std::move(c.after)),
                  c.hr)
            << c.name;
        EXPECT_EQ(Count(), 1) << c.name;
        // The test's own pointer is the only reference left, so the refused Add kept nothing.
        EXPECT_EQ(probe->Refs(), 1u) << c.name << ": the refused item is not held";
    }
    EXPECT_EQ(coll->Add(nullptr, nullptr, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(Count(), 1);
}

TEST_F(CollectionTest, ItemsAreCopiesThatHoldTheirObjects) {
    auto probe = Probe::CreateObject();
    ASSERT_EQ(Add(Variant::Object(ComPtr<IDispatch>(probe.get())), Variant::Str(u"obj")), S_OK);
    ASSERT_EQ(Add(Variant::Str(u"text")), S_OK);
    // The collection holds one reference, and the test's probe holds the other.
    EXPECT_EQ(probe->Refs(), 2u);
    {
        Variant v;
        ASSERT_EQ(ItemOf(Variant::Str(u"obj"), &v), S_OK);
        EXPECT_EQ(v.vt(), VT_DISPATCH);
        EXPECT_EQ(v->pdispVal, static_cast<IDispatch*>(probe.get()));
        EXPECT_EQ(probe->Refs(), 3u) << "Item hands out a reference of its own";
        Variant s1, s2;
        ASSERT_EQ(ItemOf(Variant::I4(2), &s1), S_OK);
        ASSERT_EQ(ItemOf(Variant::I4(2), &s2), S_OK);
        // Each string read gets its own copy, so the two pointers differ.
        EXPECT_NE(s1->bstrVal, s2->bstrVal) << "each call gets its own string";
    }
    EXPECT_EQ(probe->Refs(), 2u);
    coll = nullptr;
    // Releasing the collection drops its reference to the object item.
    EXPECT_EQ(probe->Refs(), 1u) << "the collection releases its items";
}

TEST_F(CollectionTest, ByReferenceItemsStayReferences) {
    std::int32_t local = 5;
    float real = 1.5f;
    // The vector has two I4 elements with lower bound 0. The collection stores only a pointer to
    // the ids variable, never the array itself.
    SAFEARRAY* ids = SafeArrayCreateVector(VT_I4, 0, 2);
    ASSERT_EQ(Add(ByRef(VT_I4, &local), Variant::Str(u"local")), S_OK);
    ASSERT_EQ(Add(ByRef(VT_R4, &real), Variant::Str(u"real")), S_OK);
    ASSERT_EQ(Add(ByRef(VT_ARRAY | VT_I4, &ids), Variant::Str(u"ids")), S_OK);
    local = 6;
    Variant v;
    ASSERT_EQ(ItemOf(Variant::Str(u"local"), &v), S_OK);
    ASSERT_EQ(v.vt(), VT_BYREF | VT_I4);
    EXPECT_EQ(v->plVal, &local);
    *v->plVal = 7;  // a holder writes the caller's variable through it
    EXPECT_EQ(local, 7);
    ASSERT_EQ(ItemOf(Variant::Str(u"ids"), &v), S_OK);
    EXPECT_EQ(v.vt(), VT_BYREF | VT_ARRAY | VT_I4);
    EXPECT_EQ(v->pparray, &ids);
    coll = nullptr;
    EXPECT_EQ(SafeArrayDestroy(ids), S_OK) << "the collection did not own the array";
}

TEST_F(CollectionTest, RemoveByIndexOrKeyReleasesTheItem) {
    auto probe = Probe::CreateObject();
    ASSERT_EQ(Add(Variant::I4(1), Variant::Str(u"a")), S_OK);
    ASSERT_EQ(Add(Variant::Object(ComPtr<IDispatch>(probe.get())), Variant::Str(u"b")), S_OK);
    ASSERT_EQ(Add(Variant::I4(3), Variant::Str(u"c")), S_OK);
    // Removal by key also ignores case, and removing the item gives back the collection's
    // reference to the probe.
    EXPECT_EQ(coll->Remove(Variant::Str(u"B").get()), S_OK);
    EXPECT_EQ(probe->Refs(), 1u);
    EXPECT_EQ(coll->Remove(Variant::I4(1).get()), S_OK);
    EXPECT_EQ(Values(), std::vector<std::int32_t>{3});
    // After two removals only [3] is left, so index 2 is out of range.
    EXPECT_EQ(coll->Remove(Variant::I4(2).get()), CTL_E_SUBSCRIPTOUTOFRANGE);
    EXPECT_EQ(coll->Remove(Variant::Str(u"a").get()), CTL_E_SUBSCRIPTOUTOFRANGE);
    ASSERT_EQ(Add(Variant::I4(4), Variant::Str(u"a")), S_OK) << "a removed key is free again";
    EXPECT_EQ(coll->Remove(nullptr), E_POINTER);
}

TEST_F(CollectionTest, EnumeratorWalksASnapshot) {
    for (std::int32_t i : {1, 2, 3}) ASSERT_EQ(Add(Variant::I4(i)), S_OK);
    ComPtr<IUnknown> unk;
    ASSERT_EQ(coll->_NewEnum(unk.put()), S_OK);
    // The enumerator is taken from three items. The later add and remove do not show in it, so it
    // still yields 1, 2 and 3.
    auto e = unk.as<IEnumVARIANT>();
    ASSERT_EQ(Add(Variant::I4(4)), S_OK);
    ASSERT_EQ(coll->Remove(Variant::I4(1).get()), S_OK);

    VARIANT got[2];
    ULONG fetched = 0;
    ASSERT_EQ(e->Next(2, got, &fetched), S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(got[0].lVal, 1);
    EXPECT_EQ(got[1].lVal, 2);
    // When fewer items remain than were asked for, Next returns S_FALSE and reports how many it
    // fetched.
    ASSERT_EQ(e->Next(2, got, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(got[0].lVal, 3);
    ASSERT_EQ(e->Reset(), S_OK);
    // Skip(3) after Reset moves to the end, so the next Next fetches nothing and returns S_FALSE.
    EXPECT_EQ(e->Skip(3), S_OK);
    EXPECT_EQ(e->Next(1, got, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
}

TEST_F(CollectionTest, IsCreatableByClass) {
    // Creates the collection through the class table rather than CreateCollection, and checks that
    // it also offers IDispatch.
    auto made = comrt::CreateInstance<_Collection>(CLSID_Collection);
    Variant item = Variant::Str(u"x"), key = Variant::Str(u"k"), none;
    ASSERT_EQ(made->Add(item.get(), key.get(), none.get(), none.get()), S_OK);
    std::int32_t n = 0;
    ASSERT_EQ(made->Count(&n), S_OK);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(made.try_as<IDispatch>());
}

}  // namespace
