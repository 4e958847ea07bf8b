// Arrays, their element lists and elements: positions, objects handed back,
// the fresh state of a compute, resolution and the dump.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;

class ArrayTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }
    // Returns the host's own arr_a object as its concrete class, so tests can read state that the
    // COM interface does not expose; it dereferences whatever Find returns.
    DDArray& Array() const { return *host->Find<DDArray>("arr_a"); }
};

// Builds a detached element with the given index and a reference to dev_var as a variable, typed
// as the interface so it can go straight into Add.
ComPtr<IDDArrayElement> NewElement(std::int16_t index) {
    auto e = DDArrayElement::CreateObject();
    e->Set(index, MakeReference(u"dev_var", ItemKind_Variable));
    return ComPtr<IDDArrayElement>(std::move(e));
}

// Collects the indexes of a list's elements in list order; an element whose index was never set is
// recorded as -1.
std::vector<std::int16_t> Indexes(const DDArrayElementList& list) {
    std::vector<std::int16_t> indexes;
    for (const auto& e : list.Elements()) indexes.push_back(HostCast<DDArrayElement>(e)->Index().value_or(-1));
    return indexes;
}

TEST_F(ArrayTest, ElementListAddTakesBeforeOrAfter) {
    // Before and After are 1-based positions in the list, with 0 meaning "not given"; giving both
    // is refused, and giving neither appends.
    struct Case {
        int initial;  // elements 1, 2, 3... before the call
        std::int32_t before, after;
        HRESULT hr;
        std::vector<std::int16_t> order;  // 9 is the added element
    };
    // Traced example: {3, 3, 0} puts 9 before the third element, giving 1, 2, 9, 3. An empty list
    // accepts Before 1 as the front, but rejects After 1 because it has no first element.
    // Positions past the count, and negative ones, return E_INVALIDARG.
    const Case cases[] = {
        {3, 0, 0, S_OK, {1, 2, 3, 9}},          {3, 1, 0, S_OK, {9, 1, 2, 3}},
        {3, 3, 0, S_OK, {1, 2, 9, 3}},          {3, 0, 1, S_OK, {1, 9, 2, 3}},
        {3, 0, 3, S_OK, {1, 2, 3, 9}},          {0, 1, 0, S_OK, {9}},
        {0, 0, 0, S_OK, {9}},                   {3, 4, 0, E_INVALIDARG, {1, 2, 3}},
        {3, 0, 4, E_INVALIDARG, {1, 2, 3}},     {3, 1, 1, E_INVALIDARG, {1, 2, 3}},
        {3, -1, 0, E_INVALIDARG, {1, 2, 3}},    {0, 0, 1, E_INVALIDARG, {}},
    };
    // Each case builds its own list, so one case's result never feeds into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " elements, Before " + std::to_string(c.before) + ", After " +
                     std::to_string(c.after));
        auto list = DDArrayElementList::CreateObject();
        for (int i = 1; i <= c.initial; ++i) list->Append(NewElement(static_cast<std::int16_t>(i)));
        auto added = NewElement(9);
        // Add takes its positions through pointers, so the table's values are copied into locals
        // first.
        std::int32_t before = c.before, after = c.after;
        EXPECT_EQ(list->Add(added.addressof(), &before, &after), c.hr);
        // In the failing rows the expected order is the initial one, so a refused Add must leave
        // the list exactly as it was.
        EXPECT_EQ(Indexes(*list), c.order);
    }
    // A null element has no place in the list.
    auto list = DDArrayElementList::CreateObject();
    IDDArrayElement* none = nullptr;
    std::int32_t zero = 0;
    // Passing a pointer to a null element pointer is refused with E_POINTER before the positions
    // are even checked.
    EXPECT_EQ(list->Add(&none, &zero, &zero), E_POINTER);
    EXPECT_TRUE(list->Elements().empty());
}

// The getters must return the very object that was put, and ComPtr equality here compares identity
// rather than content.
TEST_F(ArrayTest, ObjectsHandBackWhatTheyWereGiven) {
    ComPtr<IDDArray> array(&Array());
    auto list = ComPtr<IDDArrayElementList>(DDArrayElementList::CreateObject());
    ASSERT_EQ(array->putref_Elements(list.get()), S_OK);
    ComPtr<IDDArrayElementList> got;
    ASSERT_EQ(array->get_Elements(got.put()), S_OK);
    EXPECT_EQ(got, list);
    // A null putref is refused, and the next get still returns the list put earlier, so a refusal
    // does not clear the old value.
    EXPECT_EQ(array->putref_Elements(nullptr), E_POINTER);
    ASSERT_EQ(array->get_Elements(got.put()), S_OK);
    EXPECT_EQ(got, list);

    auto element = ComPtr<IDDArrayElement>(DDArrayElement::CreateObject());
    std::int16_t index = 0;
    ASSERT_EQ(element->get_Index(&index), S_OK);
    EXPECT_EQ(index, 0);  // never put
    // The index is a signed 16-bit value, and a negative one is stored unchanged.
    ASSERT_EQ(element->put_Index(-250), S_OK);
    ASSERT_EQ(element->get_Index(&index), S_OK);
    EXPECT_EQ(index, -250);
    auto reference = MakeReference(u"coll_a", ItemKind_Collection);
    ASSERT_EQ(element->putref_Reference(reference.get()), S_OK);
    ComPtr<IDDReference> gotReference;
    ASSERT_EQ(element->get_Reference(gotReference.put()), S_OK);
    EXPECT_EQ(gotReference, reference);

    std::int32_t zero = 0;
    // With both positions 0 the element is appended, and it then sits at position 1 because
    // get_Item counts from 1.
    ASSERT_EQ(list->Add(element.addressof(), &zero, &zero), S_OK);
    ComPtr<IDDArrayElement> gotElement;
    ASSERT_EQ(list->get_Item(1, gotElement.put()), S_OK);
    EXPECT_EQ(gotElement, element);
    // Position 2 lies past a count of 1 and is rejected with E_INVALIDARG.
    EXPECT_EQ(list->get_Item(2, gotElement.put()), E_INVALIDARG);
    std::int32_t count = 0;
    ASSERT_EQ(list->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
}

// A compute must clear Help and hand the array a new, empty element list, so nothing from before
// the compute survives.
TEST_F(ArrayTest, AComputeStartsWithoutHelpAndWithANewEmptyList) {
    ComPtr<IDDArray> array(&Array());
    ASSERT_EQ(array->put_Help(BStr(u"Help|fr|Aide").get()), S_OK);
    // Appending through the concrete list bypasses the COM Add and its position rules.
    Array().ElementList()->Append(1, MakeReference(u"dev_var", ItemKind_Variable));
    ComPtr<IDDArrayElementList> before;
    ASSERT_EQ(array->get_Elements(before.put()), S_OK);
    ASSERT_EQ(host->Compute("arr_a"), S_OK);
    EXPECT_FALSE(Array().Help().has_value());
    ComPtr<IDDArrayElementList> after;
    ASSERT_EQ(array->get_Elements(after.put()), S_OK);
    // The list after the compute is a different object, not the old one emptied, so a caller
    // holding the old list keeps its contents.
    EXPECT_NE(after, before);
    EXPECT_TRUE(Array().ElementList()->Elements().empty());
    // After the compute the dump carries only name and kind, because Help and Elements count as
    // never put.
    EXPECT_EQ(Array().Dump(), (Json{{"name", "arr_a"}, {"kind", "Array"}}));
}

TEST_F(ArrayTest, ElementsOfAForeignListAreNotFound) {
    // A list of the right interface that is not the host's own class; each of its methods returns
    // E_NOTIMPL.
    class ForeignList final : public comrt::ComObject<ForeignList, IDDArrayElementList> {
    public:
        HRESULT Add(IDDArrayElement**, std::int32_t*, std::int32_t*) override { return E_NOTIMPL; }
        HRESULT get_Count(std::int32_t*) override { return E_NOTIMPL; }
        HRESULT get_Item(std::int32_t, IDDArrayElement**) override { return E_NOTIMPL; }
        HRESULT get__NewEnum(IUnknown**) override { return E_NOTIMPL; }
    };
    ComPtr<IDDArray> array(&Array());
    ASSERT_EQ(array->putref_Elements(ForeignList::Create().get()), S_OK);
    // The putref is accepted, yet ElementList reports null because the list put is not the host's
    // class.
    EXPECT_EQ(Array().ElementList(), nullptr);
    Variant index = Variant::I2(0);
    ComPtr<IDispatch> result;
    // Resolution still succeeds, but it finds no element and returns a null result rather than an
    // error.
    ASSERT_EQ(host->Kernel()->ResolveElement(array.addressof(), index.get(), result.put()), S_OK);
    EXPECT_FALSE(result);
    // The dump cannot read a foreign list, so it shows the placeholder string "<object>" instead
    // of an array.
    EXPECT_EQ(Array().Dump()["Elements"], "<object>");
}

TEST_F(ArrayTest, DumpShowsHelpAndEachElementAsPut) {
    ComPtr<IDDArray> array(&Array());
    ASSERT_EQ(array->put_Help(BStr(u"Help|fr|Aide").get()), S_OK);
    auto list = ComPtr<IDDArrayElementList>(DDArrayElementList::CreateObject());
    ASSERT_EQ(array->putref_Elements(list.get()), S_OK);
    // An empty list that was put appears as [], unlike the compute case where the key is left out
    // entirely.
    EXPECT_EQ(Array().Dump()["Elements"], Json::array()) << "a list put shows also when empty";

    auto full = ComPtr<IDDArrayElement>(DDArrayElement::CreateObject());
    ASSERT_EQ(full->put_Index(12), S_OK);
    ASSERT_EQ(full->putref_Reference(MakeReference(u"coll_a", ItemKind_Collection).get()), S_OK);
    ASSERT_EQ(full->put_Description(BStr(u"Corrected Volume Flow").get()), S_OK);
    // An empty help string counts as put and is dumped as "", which is distinct from an unset
    // Help.
    ASSERT_EQ(full->put_Help(BStr(u"").get()), S_OK);
    auto bare = ComPtr<IDDArrayElement>(DDArrayElement::CreateObject());  // a path that found nothing
    ASSERT_EQ(bare->put_Index(7), S_OK);
    std::int32_t zero = 0;
    ASSERT_EQ(list->Add(full.addressof(), &zero, &zero), S_OK);
    ASSERT_EQ(list->Add(bare.addressof(), &zero, &zero), S_OK);

    // Element fields are dumped in a fixed key order. Fields never put are omitted, except
    // Reference, which appears as null when not put. The reference's kind is dumped as a number.
    EXPECT_EQ(Array().Dump(), Json::parse(R"({
        "name": "arr_a", "kind": "Array", "Help": "Help|fr|Aide",
        "Elements": [
            {"Index": 12, "Description": "Corrected Volume Flow", "Help": "",
             "Reference": {"Name": "coll_a", "Kind": 9}},
            {"Index": 7, "Reference": null}
        ]
    })"));
}

}  // namespace
}  // namespace refhost::testing
