// Explicit compute: from a fresh attribute state every time, with the item's
// identity and live value kept.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

class ComputeTest : public HostTest {
protected:
    // Every test starts from a host whose items are all registered, and a failed InitAll stops the
    // test before any compute runs.
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }
};

// dev_var gets a value and is computed twice. Its item object and reference must survive the
// second compute, while its class set and var type are replaced. The count of 2 shows both
// computes reached the fake's procedure.
TEST_F(ComputeTest, EntriesDoNotPileUpAndIdentityIsKept) {
    auto& dev = Variable("dev_var");
    const ComPtr<IDDReference> reference = dev.Reference();
    ASSERT_EQ(host->SetValue("dev_var", Variant::I2(5)), S_OK);
    ASSERT_EQ(host->Compute("dev_var"), S_OK);
    // These sub-objects are captured after the first compute so that the second compute can be
    // checked for handing out new ones.
    const ComPtr<IDDClassSet> firstClasses = dev.ClassSet();
    const ComPtr<IDDVarType> firstType = dev.VarType();
    ASSERT_EQ(host->Compute("dev_var"), S_OK);

    EXPECT_EQ(host->Find<DDVariable>("dev_var"), &dev);  // the same object
    EXPECT_EQ(dev.Reference(), reference);
    EXPECT_NE(dev.ClassSet(), firstClasses);  // fresh sub-objects
    EXPECT_NE(dev.VarType(), firstType);
    // The dev_var procedure writes exactly two entries, values 1 and 5. Any other count would mean
    // the entries from the first compute were kept alongside the new ones.
    EXPECT_EQ(TypeOf("dev_var").enumEntries.entries.size(), 2u);
    // The value set before either compute is still there afterwards.
    EXPECT_EQ(dev.Value()->vt, VT_I2);  // the live value is no attribute
    EXPECT_EQ(dev.Value()->iVal, 5);
    EXPECT_EQ(model->Computed(u"dev_var"), 2);
}

TEST_F(ComputeTest, AttributesOfAnEarlierComputeDoNotLinger) {
    ASSERT_EQ(host->Compute("dev_var"), S_OK);
    // The dev_var procedure calls Handling, so this shows a compute really ran before the
    // hand-written attributes are added.
    ASSERT_TRUE(Variable("dev_var").Handling().Written());
    // Write something the procedure never writes; a fresh compute drops it.
    auto variable = ComPtr<IDDVariable>(&Variable("dev_var"));
    // The constant unit and edit actions are written straight through the COM face. The dev_var
    // procedure writes neither, so only a reset compute can remove them, while the Label it does
    // write comes back.
    ASSERT_EQ(variable->put_ConstantUnit(BStr(u"mA").get()), S_OK);
    ASSERT_EQ(variable->putref_EditActions(ComPtr<IDDReferenceList>(DDReferenceList::CreateObject()).get()), S_OK);
    ASSERT_EQ(host->Compute("dev_var"), S_OK);
    EXPECT_FALSE(Variable("dev_var").ConstantUnit().has_value());
    EXPECT_FALSE(Variable("dev_var").EditActions().has_value());
    EXPECT_TRUE(Variable("dev_var").Label().has_value());
}

// An element and a member are added by hand. The fake's array and collection computes only count
// the call and hand the object back, so the host must empty these lists itself.
TEST_F(ComputeTest, ArraysAndCollectionsStartEmptyAgain) {
    auto* array = host->Find<DDArray>("arr_a");
    auto* collection = host->Find<DDCollection>("coll_a");
    array->ElementList()->Append(1, MakeReference(u"dev_var", 0));
    collection->AddMember(u"value", MakeReference(u"dev_var", 0));
    ASSERT_EQ(host->Compute("arr_a"), S_OK);
    ASSERT_EQ(host->Compute("coll_a"), S_OK);
    EXPECT_TRUE(array->ElementList()->Elements().empty());
    EXPECT_TRUE(collection->Members().empty());
}

TEST_F(ComputeTest, ComputeAllGoesInRegistrationOrderAndCollectsFailures) {
    // On a clean pass, each listed item is computed exactly once in the walk.
    ASSERT_EQ(host->ComputeAll(), S_OK);
    EXPECT_TRUE(host->ComputeFailures().empty());
    for (const char16_t* name : {u"code_table", u"dev_var", u"cmd_a", u"menu_a", u"edit_a", u"meth_a", u"unit_a",
                                 u"wao_a", u"refresh_a", u"arr_a", u"coll_a"})
        EXPECT_EQ(model->Computed(name), 1) << comrt::ToUtf8(name);

    // code_table is the first entry of the fake's variable table, so the first Label put belongs
    // to it. ComputeAll returns that injected error, records only that one failure, and still
    // computes the later items, which is why coll_a reaches 2.
    Faults::FailFirst("IDDVariable.Label put", kInjected);  // the first variable's label
    EXPECT_EQ(host->ComputeAll(), kInjected);
    ASSERT_EQ(host->ComputeFailures().size(), 1u);
    EXPECT_EQ(host->ComputeFailures()[0].first, "code_table");
    EXPECT_EQ(model->Computed(u"coll_a"), 2);  // the walk went on
}

TEST_F(ComputeTest, UnknownNamesAreReported) {
    // Unknown names, SetValue on an item that is not a variable, and an out-of-range item kind all
    // come back as error codes rather than throwing.
    EXPECT_EQ(host->Compute("no_such"), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(host->SetValue("no_such", Variant::I2(1)), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(host->SetValue("cmd_a", Variant::I2(1)), TYPE_E_ELEMENTNOTFOUND);  // not a variable
    EXPECT_EQ(host->Init(static_cast<ItemKind>(10)), E_INVALIDARG);
}

}  // namespace
}  // namespace refhost::testing
