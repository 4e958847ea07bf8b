// Commands with their definitions: data-item positions, lists handed back,
// null arguments, the fresh state of a compute, the trace and the dump.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;

class CommandTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }
    DDCommand& Command() const { return *host->Find<DDCommand>("cmd_a"); }
    // Returns the command through its IDDCommand interface; the static_cast selects that base of
    // the concrete object.
    ComPtr<IDDCommand> Face() const { return ComPtr<IDDCommand>(static_cast<IDDCommand*>(&Command())); }
};

// Builds a data item whose reference names a variable. Any failure of the putref is reported, but
// the item is still returned for use.
ComPtr<IDDDataItem> NamedItem(const char16_t* name) {
    auto item = ComPtr<IDDDataItem>(DDDataItem::CreateObject());
    auto reference = MakeReference(name, ItemKind_Variable);
    EXPECT_EQ(item->putref_Reference(reference.addressof()), S_OK);
    return item;
}

// Lists each item's reference target name in list order, with "?" standing in for a target that
// has no name.
std::vector<std::u16string> Names(const DDDataItemList& list) {
    std::vector<std::u16string> names;
    for (const auto& i : list.Items())
        names.push_back(ReadTarget(HostCast<DDDataItem>(i)->Reference().get()).name.value_or(u"?"));
    return names;
}

TEST_F(CommandTest, DataItemListTakesBeforeOrAfter) {
    struct Case {
        int initial;  // items a, b, c before the call
        std::int32_t before, after;
        HRESULT hr;
        std::vector<std::u16string> order;  // x is the added item
    };
    // The position rules match those of the array element list. Traced example: {3, 3, 0} inserts
    // x before c, giving a, b, x, c. Both positions given, a position past the end, or After on an
    // empty list is rejected, and the list stays as it was.
    const Case cases[] = {
        {3, 1, 0, S_OK, {u"x", u"a", u"b", u"c"}},   {0, 1, 0, S_OK, {u"x"}},
        {3, 0, 0, S_OK, {u"a", u"b", u"c", u"x"}},   {3, 3, 0, S_OK, {u"a", u"b", u"x", u"c"}},
        {3, 0, 3, S_OK, {u"a", u"b", u"c", u"x"}},   {3, 4, 0, E_INVALIDARG, {u"a", u"b", u"c"}},
        {3, 1, 1, E_INVALIDARG, {u"a", u"b", u"c"}}, {0, 0, 1, E_INVALIDARG, {}},
    };
    const char16_t* names[] = {u"a", u"b", u"c"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " items, Before " + std::to_string(c.before) + ", After " +
                     std::to_string(c.after));
        auto list = DDDataItemList::CreateObject();
        std::int32_t zero = 0;
        // The initial items are appended with both positions 0; an ASSERT here stops the test if
        // setting up the list fails.
        for (int i = 0; i < c.initial; ++i) ASSERT_EQ(list->Add(NamedItem(names[i]).addressof(), &zero, &zero), S_OK);
        auto added = NamedItem(u"x");
        std::int32_t before = c.before, after = c.after;
        EXPECT_EQ(list->Add(added.addressof(), &before, &after), c.hr);
        EXPECT_EQ(Names(*list), c.order);
    }
    // A null item pointer, a null pointer to it, and a null Before pointer are each refused with
    // E_POINTER, and none of them adds anything.
    auto list = DDDataItemList::CreateObject();
    IDDDataItem* none = nullptr;
    std::int32_t one = 1, zero = 0;
    EXPECT_EQ(list->Add(&none, &one, &zero), E_POINTER);
    EXPECT_EQ(list->Add(nullptr, &one, &zero), E_POINTER);
    auto item = NamedItem(u"a");
    EXPECT_EQ(list->Add(item.addressof(), nullptr, &zero), E_POINTER);
    EXPECT_TRUE(list->Items().empty());
}

TEST_F(CommandTest, ObjectsPutAreTheObjectsGotBack) {
    // The transaction list is fixed to the command, while response codes, request items and reply
    // items are lists put from outside and returned as the same objects.
    ComPtr<IDDCommand> command = Face();
    // The transaction list is the command's own, the same at every get.
    ComPtr<IDDTransactionList> a, b;
    ASSERT_EQ(command->get_Transactions(a.put()), S_OK);
    ASSERT_EQ(command->get_Transactions(b.put()), S_OK);
    EXPECT_EQ(a, b);
    // The list handed out is the very object the concrete command holds, seen through its
    // interface.
    EXPECT_EQ(a.get(), static_cast<IDDTransactionList*>(&Command().TransactionList()));

    auto codes = ComPtr<IDDResponseCodeList>(DDResponseCodeList::CreateObject());
    ASSERT_EQ(command->putref_ResponseCodes(codes.get()), S_OK);
    ComPtr<IDDResponseCodeList> gotCodes;
    ASSERT_EQ(command->get_ResponseCodes(gotCodes.put()), S_OK);
    EXPECT_EQ(gotCodes, codes);
    EXPECT_EQ(command->putref_ResponseCodes(nullptr), E_POINTER);
    ASSERT_EQ(command->get_ResponseCodes(gotCodes.put()), S_OK);
    EXPECT_EQ(gotCodes, codes) << "a refused put changes nothing";

    auto transaction = ComPtr<IDDTransaction>(DDTransaction::CreateObject());
    auto request = ComPtr<IDDDataItemList>(DDDataItemList::CreateObject());
    auto reply = ComPtr<IDDDataItemList>(DDDataItemList::CreateObject());
    ASSERT_EQ(transaction->putref_RequestItems(request.get()), S_OK);
    ASSERT_EQ(transaction->putref_ReplyItems(reply.get()), S_OK);
    ComPtr<IDDDataItemList> got;
    ASSERT_EQ(transaction->get_RequestItems(got.put()), S_OK);
    EXPECT_EQ(got, request);
    ASSERT_EQ(transaction->get_ReplyItems(got.put()), S_OK);
    EXPECT_EQ(got, reply);
    // Request and reply lists both refuse a null put with E_POINTER.
    EXPECT_EQ(transaction->putref_RequestItems(nullptr), E_POINTER);
    EXPECT_EQ(transaction->putref_ReplyItems(nullptr), E_POINTER);

    ASSERT_EQ(a->Add(transaction.addressof()), S_OK);
    IDDTransaction* none = nullptr;
    // A pointer to a null transaction is refused, so the count stays at 1.
    EXPECT_EQ(a->Add(&none), E_POINTER);
    std::int32_t count = 0;
    ASSERT_EQ(a->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
    ComPtr<IDDTransaction> first;
    ASSERT_EQ(a->get_Item(1, first.put()), S_OK);
    EXPECT_EQ(first, transaction);
    // Transactions are indexed from 1, so position 2 of a one-element list is rejected.
    EXPECT_EQ(a->get_Item(2, first.put()), E_INVALIDARG);

    auto code = ComPtr<IDDResponseCode>(DDResponseCode::CreateObject());
    ASSERT_EQ(codes->Add(code.addressof()), S_OK);
    IDDResponseCode* noCode = nullptr;
    // The response code list also refuses a pointer to a null code.
    EXPECT_EQ(codes->Add(&noCode), E_POINTER);
    ComPtr<IDDResponseCode> gotCode;
    ASSERT_EQ(codes->get_Item(1, gotCode.put()), S_OK);
    EXPECT_EQ(gotCode, code);
}

TEST_F(CommandTest, DataItemKeepsWhatWasPut) {
    auto item = DDDataItem::CreateObject();
    IDDDataItem* face = item.get();
    // The Kind is passed through a pointer, and a null one is refused.
    EXPECT_EQ(face->put_Kind(nullptr), E_POINTER);
    std::int32_t kind = 0;
    ASSERT_EQ(face->put_Kind(&kind), S_OK);
    Variant constant = Variant::I2(254);
    // The constant VARIANT is passed by value by dereferencing the wrapper.
    ASSERT_EQ(face->put_Constant(*constant), S_OK);
    // A by-reference constant is stored as its value.
    std::int16_t target = 7;
    VARIANT byRef;
    byRef.vt = VT_I2 | VT_BYREF;
    byRef.piVal = &target;
    auto second = DDDataItem::CreateObject();
    ASSERT_EQ(second->put_Constant(byRef), S_OK);
    // Changing the target after the put must not reach the stored constant, which keeps 7 as a
    // plain VT_I2 value.
    target = 8;
    EXPECT_EQ(second->Constant()->vt(), VT_I2);
    EXPECT_EQ((*second->Constant())->iVal, 7);

    // A null reference is kept as put.
    IDDReference* none = nullptr;
    // A pointer to a null reference is accepted and recorded as put. The reference stays null, and
    // the dump shows it as null.
    ASSERT_EQ(face->putref_Reference(&none), S_OK);
    EXPECT_TRUE(item->ReferencePut());
    EXPECT_EQ(item->Reference(), nullptr);
    // A null pointer-to-pointer, unlike a pointer to a null reference, is refused.
    EXPECT_EQ(face->putref_Reference(nullptr), E_POINTER);
    // The mask 0xF8 appears in the dump as its decimal value, 248.
    ASSERT_EQ(face->put_Mask(0xF8), S_OK);
    ASSERT_EQ(face->put_IsInfo(VARIANT_TRUE), S_OK);
    ASSERT_EQ(face->put_IsIndex(VARIANT_FALSE), S_OK);
    EXPECT_EQ(item->Dump(), Json::parse(R"({"Kind": 0, "Constant": {"Type": "I2", "Value": 254},
                                            "Reference": null, "Mask": 248, "IsInfo": true, "IsIndex": false})"));
    // An item with nothing put dumps as an empty object.
    EXPECT_EQ(DDDataItem::CreateObject()->Dump(), Json::object());
}

TEST_F(CommandTest, ComputeStartsFromAFreshCommand) {
    ComPtr<IDDCommand> command = Face();
    ASSERT_EQ(command->put_Number(3), S_OK);
    ASSERT_EQ(command->put_Operation(0), S_OK);
    ComPtr<IDDTransactionList> transactions;
    ASSERT_EQ(command->get_Transactions(transactions.put()), S_OK);
    auto transaction = ComPtr<IDDTransaction>(DDTransaction::CreateObject());
    ASSERT_EQ(transactions->Add(transaction.addressof()), S_OK);
    auto codes = ComPtr<IDDResponseCodeList>(DDResponseCodeList::CreateObject());
    ASSERT_EQ(command->putref_ResponseCodes(codes.get()), S_OK);

    // The compute clears Number and Operation and empties the transaction list. It also marks
    // response codes as unput, while still leaving an empty list in place.
    ASSERT_EQ(host->Compute("cmd_a"), S_OK);
    DDCommand& c = Command();
    EXPECT_FALSE(c.Number());
    EXPECT_FALSE(c.Operation());
    EXPECT_TRUE(c.TransactionList().Transactions().empty());
    EXPECT_FALSE(c.ResponseCodesPut());
    ASSERT_NE(c.ResponseCodeList(), nullptr);
    EXPECT_TRUE(c.ResponseCodeList()->Codes().empty());
    // The list handed out before stays with whoever holds it.
    std::int32_t count = 0;
    ASSERT_EQ(transactions->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
    // The dump is reduced to name and kind, because nothing counts as put after the compute.
    EXPECT_EQ(c.Dump(), Json::parse(R"({"name": "cmd_a", "kind": "Command"})"));
}

TEST_F(CommandTest, DefinitionObjectsAreCreatableAndTraced) {
    const CLSID classes[] = {CLSID_DDTransaction, CLSID_DDDataItemList, CLSID_DDDataItem, CLSID_DDResponseCodeList,
                             CLSID_DDResponseCode};
    StartTrace();
    // Each class is created by CLSID and must be traced as "new" plus its class name, in creation
    // order.
    for (const CLSID& clsid : classes) {
        ComPtr<IUnknown> object;
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IUnknown::iid, object.put_void()), S_OK);
        EXPECT_TRUE(object);
    }
    auto item = comrt::CreateInstance<IDDDataItem>(CLSID_DDDataItem);
    auto list = comrt::CreateInstance<IDDDataItemList>(CLSID_DDDataItemList);
    // Before 1 with After 0 puts the item at the front of the empty list.
    std::int32_t kind = 1, before = 1, after = 0;
    auto reference = MakeReference(u"loopCurrent", ItemKind_Variable);
    // The setters' results are not checked here; the trace and the dumps below show that the calls
    // took effect.
    item->put_Kind(&kind);
    item->putref_Reference(reference.addressof());
    item->put_Mask(0);
    item->put_IsInfo(VARIANT_TRUE);
    list->Add(item.addressof(), &before, &after);
    auto transaction = comrt::CreateInstance<IDDTransaction>(CLSID_DDTransaction);
    transaction->put_Number(0);
    transaction->putref_ReplyItems(list.get());
    auto code = comrt::CreateInstance<IDDResponseCode>(CLSID_DDResponseCode);
    code->put_Value(32);
    code->put_Type(4);
    comrt::BStr busy(u"Busy");
    code->put_Description(busy.get());
    Trace::Off();
    // The trace shows data items by their reference's target name, and references by name followed
    // by kind.
    EXPECT_EQ(Trace::Lines(), (std::vector<std::string>{
                                  "new DDTransaction",
                                  "new DDDataItemList",
                                  "new DDDataItem",
                                  "new DDResponseCodeList",
                                  "new DDResponseCode",
                                  "new DDDataItem",
                                  "new DDDataItemList",
                                  "IDDDataItem.Kind put(1)",
                                  "IDDDataItem.Reference putref(<DDReference loopCurrent 0>)",
                                  "IDDDataItem.Mask put(0)",
                                  "IDDDataItem.IsInfo put(True)",
                                  "IDDDataItemList.Add(<DDDataItem loopCurrent>, 1, 0)",
                                  "new DDTransaction",
                                  "IDDTransaction.Number put(0)",
                                  "IDDTransaction.ReplyItems putref(<DDDataItemList>)",
                                  "new DDResponseCode",
                                  "IDDResponseCode.Value put(32)",
                                  "IDDResponseCode.Type put(4)",
                                  "IDDResponseCode.Description put(\"Busy\")",
                              }));
    // The transaction dump leaves out RequestItems, which was never put, and nests each reply
    // item's own dump.
    EXPECT_EQ(HostCast<DDTransaction>(transaction)->Dump(),
              Json::parse(R"({"Number": 0, "ReplyItems": [{"Kind": 1, "Reference": {"Name": "loopCurrent", "Kind": 0},
                                                            "Mask": 0, "IsInfo": true}]})"));
    EXPECT_EQ(HostCast<DDResponseCode>(code)->Dump(), Json::parse(R"({"Value": 32, "Type": 4, "Description": "Busy"})"));
}

// An injected failure must leave state untouched: the transaction is not added, and Number stays
// unset.
TEST_F(CommandTest, AFailedCallChangesNothing) {
    ComPtr<IDDCommand> command = Face();
    ComPtr<IDDTransactionList> transactions;
    ASSERT_EQ(command->get_Transactions(transactions.put()), S_OK);
    auto transaction = ComPtr<IDDTransaction>(DDTransaction::CreateObject());
    Faults::FailFirst("IDDTransactionList.Add", kInjected);
    EXPECT_EQ(transactions->Add(transaction.addressof()), kInjected);
    EXPECT_TRUE(Command().TransactionList().Transactions().empty());
    Faults::FailFirst("IDDCommand.Number put", kInjected);
    EXPECT_EQ(command->put_Number(1), kInjected);
    EXPECT_FALSE(Command().Number());
}

}  // namespace
}  // namespace refhost::testing
