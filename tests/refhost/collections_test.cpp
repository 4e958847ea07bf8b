// Collections, their member lists and members: objects handed back, the
// fresh state of a compute, resolution of members from the computed list and
// the dump.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;

class CollectionTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }
    // Returns the host's coll_a object as its concrete class, for checks that the COM interface
    // cannot make.
    DDCollection& Collection() const { return *host->Find<DDCollection>("coll_a"); }
};

// Builds a member with the given name; an empty target leaves the reference null, standing for a
// path that found nothing.
ComPtr<IDDCollectionMember> NewMember(std::u16string_view name, std::u16string_view target) {
    auto m = DDCollectionMember::CreateObject();
    m->Set(name, target.empty() ? ComPtr<IDDReference>() : MakeReference(target, ItemKind_Variable));
    return ComPtr<IDDCollectionMember>(std::move(m));
}

// Reads the names from the collection's Members, not from a list object, so the result reflects
// the member list the collection currently resolves from.
std::vector<std::u16string> Names(const DDCollection& collection) {
    std::vector<std::u16string> names;
    for (const auto& m : collection.Members()) names.push_back(m.name);
    return names;
}

// Each getter must return the same object that was put, and the member list is indexed from 1.
TEST_F(CollectionTest, ObjectsHandBackWhatTheyWereGiven) {
    ComPtr<IDDCollection> collection(&Collection());
    auto list = ComPtr<IDDCollectionMemberList>(DDCollectionMemberList::CreateObject());
    ASSERT_EQ(collection->putref_Members(list.get()), S_OK);
    ComPtr<IDDCollectionMemberList> got;
    ASSERT_EQ(collection->get_Members(got.put()), S_OK);
    EXPECT_EQ(got, list);
    // A null list is refused with E_POINTER, and the earlier list stays in place.
    EXPECT_EQ(collection->putref_Members(nullptr), E_POINTER);
    ASSERT_EQ(collection->get_Members(got.put()), S_OK);
    EXPECT_EQ(got, list);

    auto member = ComPtr<IDDCollectionMember>(DDCollectionMember::CreateObject());
    BStr name;
    ASSERT_EQ(member->get_Name(name.put()), S_OK);
    EXPECT_TRUE(name.is_null());  // never put
    ASSERT_EQ(member->put_Name(BStr(u"DIGITAL_UNITS").get()), S_OK);
    ASSERT_EQ(member->get_Name(name.put()), S_OK);
    // The name set here is read back unchanged through the BStr view.
    EXPECT_EQ(name.view(), u"DIGITAL_UNITS");
    auto reference = MakeReference(u"dev_var", ItemKind_Variable);
    ASSERT_EQ(member->putref_Reference(reference.get()), S_OK);
    ComPtr<IDDReference> gotReference;
    ASSERT_EQ(member->get_Reference(gotReference.put()), S_OK);
    EXPECT_EQ(gotReference, reference);

    ASSERT_EQ(list->Add(member.addressof()), S_OK);
    ComPtr<IDDCollectionMember> gotMember;
    ASSERT_EQ(list->get_Item(1, gotMember.put()), S_OK);
    EXPECT_EQ(gotMember, member);
    // Position 0 is rejected as well as positions past the count, which confirms that indexing
    // starts at 1.
    EXPECT_EQ(list->get_Item(0, gotMember.put()), E_INVALIDARG);
    EXPECT_EQ(list->get_Item(2, gotMember.put()), E_INVALIDARG);
    std::int32_t count = 0;
    ASSERT_EQ(list->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);

    // Both a pointer to a null member and a null pointer itself are refused, and neither changes
    // the count.
    IDDCollectionMember* none = nullptr;
    EXPECT_EQ(list->Add(&none), E_POINTER);
    EXPECT_EQ(list->Add(nullptr), E_POINTER);
    ASSERT_EQ(list->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
}

// Adding a member whose name is already taken neither replaces nor drops anything; the list keeps
// one entry per Add, in call order.
TEST_F(CollectionTest, MembersKeepTheOrderOfAddAlsoUnderTheSameName) {
    ComPtr<IDDCollection> collection(&Collection());
    ComPtr<IDDCollectionMemberList> list;
    ASSERT_EQ(collection->get_Members(list.put()), S_OK);
    // The two B members point at different items, so the lookup below shows which one of them
    // answers.
    for (auto [name, target] : {std::pair{u"B", u"dev_var"}, {u"A", u"float_var"}, {u"B", u"code_table"}}) {
        auto m = NewMember(name, target);
        ASSERT_EQ(list->Add(m.addressof()), S_OK);
    }
    EXPECT_EQ(Names(Collection()), (std::vector<std::u16string>{u"B", u"A", u"B"}));
    // The first of two members of one name answers.
    Variant name = Variant::Str(u"B");
    ComPtr<IDispatch> result;
    // Resolution by name returns the item that the first B member refers to, dev_var, and not
    // code_table.
    ASSERT_EQ(host->Kernel()->ResolveMember(collection.addressof(), name.get(), result.put()), S_OK);
    ASSERT_TRUE(result);
    EXPECT_EQ(HostCast<ItemBase>(result)->NameUtf8(), "dev_var");
}

// A compute must clear Label and Help and give the collection a new, empty member list.
TEST_F(CollectionTest, AComputeStartsWithoutLabelHelpOrMembers) {
    ComPtr<IDDCollection> collection(&Collection());
    ASSERT_EQ(collection->put_Label(BStr(u"Flow").get()), S_OK);
    ASSERT_EQ(collection->put_Help(BStr(u"Help|fr|Aide").get()), S_OK);
    // AddMember on the concrete class fills the current list without going through the COM Add.
    Collection().AddMember(u"DIGITAL_VALUE", MakeReference(u"dev_var", ItemKind_Variable));
    ComPtr<IDDCollectionMemberList> before;
    ASSERT_EQ(collection->get_Members(before.put()), S_OK);
    ASSERT_EQ(host->Compute("coll_a"), S_OK);
    EXPECT_FALSE(Collection().Label().has_value());
    EXPECT_FALSE(Collection().Help().has_value());
    ComPtr<IDDCollectionMemberList> after;
    ASSERT_EQ(collection->get_Members(after.put()), S_OK);
    // The list after the compute is a new object, so holders of the earlier list are not affected
    // by it.
    EXPECT_NE(after, before);
    EXPECT_TRUE(Collection().Members().empty());
    // With nothing put, the dump holds only name and kind.
    EXPECT_EQ(Collection().Dump(), (Json{{"name", "coll_a"}, {"kind", "Collection"}}));
}

TEST_F(CollectionTest, ResolveMemberAnswersFromTheListTheCollectionHoldsNow) {
    ComPtr<IDDCollection> collection(&Collection());
    // Each case names the member to look up and the item name expected back, or null when nothing
    // should be found.
    struct Case {
        const char16_t* member;
        const char* item;  // null: Nothing
    };
    // Each lookup returns S_OK, including the three that find nothing; those report a null result,
    // not an error.
    const Case cases[] = {
        {u"DIGITAL_VALUE", "dev_var"},
        {u"NO_REFERENCE", nullptr},  // a member whose path found nothing
        {u"MISSING", nullptr},       // a member that names an item the host does not know
        {u"ABSENT", nullptr},        // no such member
    };
    ComPtr<IDDCollectionMemberList> list;
    ASSERT_EQ(collection->get_Members(list.put()), S_OK);
    // The members are added through the list the collection already holds, so resolution must see
    // them without a new putref.
    for (auto m : {NewMember(u"DIGITAL_VALUE", u"dev_var"), NewMember(u"NO_REFERENCE", u""),
                   NewMember(u"MISSING", u"no_such_variable")})
        ASSERT_EQ(list->Add(m.addressof()), S_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(comrt::ToUtf8(c.member));
        Variant name = Variant::Str(c.member);
        ComPtr<IDispatch> result;
        ASSERT_EQ(host->Kernel()->ResolveMember(collection.addressof(), name.get(), result.put()), S_OK);
        if (!c.item) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        // A found result must also answer as IDDItem, not only as IDispatch.
        EXPECT_TRUE(result.try_as<IDDItem>());
        EXPECT_EQ(HostCast<ItemBase>(result)->NameUtf8(), c.item);
    }
    // A list put later replaces the members looked up.
    ASSERT_EQ(collection->putref_Members(ComPtr<IDDCollectionMemberList>(DDCollectionMemberList::CreateObject()).get()),
              S_OK);
    // The same name that resolved above now finds nothing, because lookups read the new, empty
    // list.
    Variant name = Variant::Str(u"DIGITAL_VALUE");
    ComPtr<IDispatch> result;
    ASSERT_EQ(host->Kernel()->ResolveMember(collection.addressof(), name.get(), result.put()), S_OK);
    EXPECT_FALSE(result);
}

TEST_F(CollectionTest, MembersOfAForeignListAreNotFound) {
    // A member list of the right interface but a foreign class, whose methods each return
    // E_NOTIMPL.
    class ForeignList final : public comrt::ComObject<ForeignList, IDDCollectionMemberList> {
    public:
        HRESULT Add(IDDCollectionMember**) override { return E_NOTIMPL; }
        HRESULT get_Count(std::int32_t*) override { return E_NOTIMPL; }
        HRESULT get_Item(std::int32_t, IDDCollectionMember**) override { return E_NOTIMPL; }
    };
    ComPtr<IDDCollection> collection(&Collection());
    ASSERT_EQ(collection->putref_Members(ForeignList::Create().get()), S_OK);
    // After the putref is accepted the collection holds no list of its own class, so MemberList is
    // null and Members is empty.
    EXPECT_EQ(Collection().MemberList(), nullptr);
    EXPECT_TRUE(Collection().Members().empty());
    Variant name = Variant::Str(u"DIGITAL_VALUE");
    ComPtr<IDispatch> result;
    // Lookup through a foreign list finds nothing, and still returns S_OK with a null result.
    ASSERT_EQ(host->Kernel()->ResolveMember(collection.addressof(), name.get(), result.put()), S_OK);
    EXPECT_FALSE(result);
    // The dump shows the placeholder "<object>" for a list it cannot read.
    EXPECT_EQ(Collection().Dump()["Members"], "<object>");
}

TEST_F(CollectionTest, DumpShowsLabelHelpAndEachMemberAsPut) {
    ComPtr<IDDCollection> collection(&Collection());
    ASSERT_EQ(collection->put_Label(BStr(u"Scratch Data").get()), S_OK);
    auto list = ComPtr<IDDCollectionMemberList>(DDCollectionMemberList::CreateObject());
    ASSERT_EQ(collection->putref_Members(list.get()), S_OK);
    // An empty list that was put is dumped as [], whereas an unput list is left out of the dump.
    EXPECT_EQ(Collection().Dump()["Members"], Json::array()) << "a list put shows also when empty";

    auto full = ComPtr<IDDCollectionMember>(DDCollectionMember::CreateObject());
    ASSERT_EQ(full->put_Name(BStr(u"DIGITAL_VALUE").get()), S_OK);
    ASSERT_EQ(full->putref_Reference(MakeReference(u"dev_var", ItemKind_Variable).get()), S_OK);
    ASSERT_EQ(full->put_Description(BStr(u"Volume Flow").get()), S_OK);
    // An empty help string is kept and dumped as "", separate from a Help never put.
    ASSERT_EQ(full->put_Help(BStr(u"").get()), S_OK);
    auto bare = ComPtr<IDDCollectionMember>(DDCollectionMember::CreateObject());  // a path that found nothing
    ASSERT_EQ(bare->put_Name(BStr(u"DEVICE_VARIABLE").get()), S_OK);
    ASSERT_EQ(list->Add(full.addressof()), S_OK);
    ASSERT_EQ(list->Add(bare.addressof()), S_OK);

    // Each member dumps Name, Description, Help and Reference in that order. Fields never put are
    // left out, except Reference, which shows null. The variable's kind is dumped as the number 0.
    EXPECT_EQ(Collection().Dump(), Json::parse(R"({
        "name": "coll_a", "kind": "Collection", "Label": "Scratch Data",
        "Members": [
            {"Name": "DIGITAL_VALUE", "Description": "Volume Flow", "Help": "",
             "Reference": {"Name": "dev_var", "Kind": 0}},
            {"Name": "DEVICE_VARIABLE", "Reference": null}
        ]
    })"));
}

TEST_F(CollectionTest, MemberCallsAreTraced) {
    auto member = ComPtr<IDDCollectionMember>(DDCollectionMember::CreateObject());
    auto list = ComPtr<IDDCollectionMemberList>(DDCollectionMemberList::CreateObject());
    ComPtr<IDDCollection> collection(&Collection());
    // Recording starts only here, so the objects created above leave no lines in the trace.
    StartTrace();
    ASSERT_EQ(collection->put_Label(BStr(u"AI").get()), S_OK);
    ASSERT_EQ(collection->putref_Members(list.get()), S_OK);
    ASSERT_EQ(member->put_Name(BStr(u"DAQ").get()), S_OK);
    // A member accepts a null reference put, and it is traced as putref(null).
    ASSERT_EQ(member->putref_Reference(nullptr), S_OK);
    ASSERT_EQ(member->put_Description(BStr(u"").get()), S_OK);
    ASSERT_EQ(member->put_Help(BStr(u"").get()), S_OK);
    ASSERT_EQ(list->Add(member.addressof()), S_OK);
    // Recording is stopped before the check, so Lines holds only the calls made since StartTrace.
    Trace::Off();
    // Each line names the interface and property, then put or putref, then the argument: strings
    // in quotes, objects as their class name, and members followed by their name.
    EXPECT_EQ(Trace::Lines(), (std::vector<std::string>{
                                  "IDDCollection.Label put(\"AI\")",
                                  "IDDCollection.Members putref(<DDCollectionMemberList>)",
                                  "IDDCollectionMember.Name put(\"DAQ\")",
                                  "IDDCollectionMember.Reference putref(null)",
                                  "IDDCollectionMember.Description put(\"\")",
                                  "IDDCollectionMember.Help put(\"\")",
                                  "IDDCollectionMemberList.Add(<DDCollectionMember DAQ>)",
                              }));
    // And each can be failed.
    Faults::FailFirst("IDDCollectionMemberList.Add", kInjected);
    EXPECT_EQ(list->Add(member.addressof()), kInjected);
    std::int32_t count = 0;
    // The failed Add left the count at 1, so a failing call adds nothing.
    ASSERT_EQ(list->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace refhost::testing
