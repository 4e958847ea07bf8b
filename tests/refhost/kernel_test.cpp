// The kernel: resolution by name and the kind of the call, computing an item
// once when it is first resolved and never again from inside its own compute.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

// Every kernel test starts with all kinds initialized, so each registered item is in the host's
// table before anything is resolved.
class KernelTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
        kernel = host->Kernel();
    }
    // The kernel is released before the base TearDown, which counts live host objects; still
    // holding it there would show up as a leak.
    void TearDown() override {
        kernel = nullptr;
        HostTest::TearDown();
    }

    // Builds a reference with the given name and kind, calls the chosen Resolve member through the
    // member pointer, checks its HRESULT against expected and returns the result, which may be
    // null.
    ComPtr<IDispatch> Resolve(HRESULT (IDDKernel::*member)(IDDReference**, IDispatch**), const char16_t* name,
                              std::int32_t kind, HRESULT expected = S_OK) {
        auto reference = MakeReference(name, kind);
        ComPtr<IDispatch> result;
        EXPECT_EQ((kernel.get()->*member)(reference.addressof(), result.put()), expected);
        return result;
    }

    ComPtr<IDDKernel> kernel;
};

// A miss is not an error: every case expects S_OK, and a wrong kind, an unknown name or a name
// differing only in case yields a null result.
TEST_F(KernelTest, ResolvesByNameAndTheKindOfTheCall) {
    struct Case {
        HRESULT (IDDKernel::*member)(IDDReference**, IDispatch**);
        const char16_t* name;
        IID face;  // GUID_NULL: no item
    };
    const Case cases[] = {
        {&IDDKernel::ResolveVariable, u"dev_var", IDDVariable::iid},
        {&IDDKernel::ResolveArray, u"arr_a", IDDArray::iid},
        {&IDDKernel::ResolveCollection, u"coll_a", IDDCollection::iid},
        {&IDDKernel::ResolveMethod, u"meth_a", IDDMethod::iid},
        {&IDDKernel::ResolveVariable, u"cmd_a", GUID_NULL},     // another kind
        {&IDDKernel::ResolveArray, u"dev_var", GUID_NULL},      // another kind
        {&IDDKernel::ResolveVariable, u"no_such", GUID_NULL},   // unknown
        {&IDDKernel::ResolveVariable, u"Dev_var", GUID_NULL},   // names are exact
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(comrt::ToUtf8(c.name));
        // The reference's own kind does not matter; the call's does.
        auto result = Resolve(c.member, c.name, ItemKind_Command);
        if (c.face == GUID_NULL) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        ComPtr<IUnknown> typed;
        ASSERT_EQ(result->QueryInterface(c.face, typed.put_void()), S_OK);
        // The typed face itself, not some other face of the item.
        EXPECT_EQ(static_cast<void*>(typed.get()), static_cast<void*>(result.get()));
    }
}

// Each of the four null cases (no reference pointer, a pointer to a null reference, no result
// pointer, a pointer to a null array) gives E_POINTER.
TEST_F(KernelTest, NullArgumentsAreRejected) {
    ComPtr<IDispatch> result;
    EXPECT_EQ(kernel->ResolveVariable(nullptr, result.put()), E_POINTER);
    IDDReference* none = nullptr;
    EXPECT_EQ(kernel->ResolveVariable(&none, result.put()), E_POINTER);
    auto reference = MakeReference(u"dev_var", 0);
    EXPECT_EQ(kernel->ResolveVariable(reference.addressof(), nullptr), E_POINTER);
    IDDArray* noArray = nullptr;
    Variant index = Variant::I2(0);
    EXPECT_EQ(kernel->ResolveElement(&noArray, index.get(), result.put()), E_POINTER);
}

// Traced: 0 before; the first resolve computes code_table once, giving its three entries; a second
// resolve and dev_var's borrowing resolve leave the count at 1; only an explicit Compute raises it
// to 2.
TEST_F(KernelTest, AnItemIsComputedOnceWhenFirstResolved) {
    EXPECT_EQ(model->Computed(u"code_table"), 0);
    Resolve(&IDDKernel::ResolveVariable, u"code_table", 0);
    EXPECT_EQ(model->Computed(u"code_table"), 1);
    EXPECT_EQ(TypeOf("code_table").enumEntries.entries.size(), 3u);
    Resolve(&IDDKernel::ResolveVariable, u"code_table", 0);
    ASSERT_EQ(host->Compute("dev_var"), S_OK);  // borrows from code_table
    EXPECT_EQ(model->Computed(u"code_table"), 1);
    // An explicit compute is another matter.
    ASSERT_EQ(host->Compute("code_table"), S_OK);
    EXPECT_EQ(model->Computed(u"code_table"), 2);
}

// self_ref resolves itself, and ping resolves pong, which resolves ping; each count stays at 1,
// and labels set after those resolves show each compute ran on to its end.
TEST_F(KernelTest, AResolveDuringTheItemsOwnComputeNeverRecomputes) {
    ASSERT_EQ(host->Compute("self_ref"), S_OK);
    EXPECT_EQ(model->Computed(u"self_ref"), 1);
    EXPECT_TRUE(Variable("self_ref").Label().has_value());

    ASSERT_EQ(host->Compute("ping"), S_OK);  // ping resolves pong, which resolves ping
    EXPECT_EQ(model->Computed(u"ping"), 1);
    EXPECT_EQ(model->Computed(u"pong"), 1);
    EXPECT_TRUE(Variable("pong").Label().has_value());
}

// The injected failure makes the first resolve return kInjected and leaves code_table uncomputed,
// so the next resolve computes again (count 2); three entries, not six, show that the retry starts
// from a fresh type.
TEST_F(KernelTest, AFailedComputeOnResolveIsTheResolvesFailureAndIsRetried) {
    Faults::FailFirst("IDDVarType.Size put", kInjected);
    Resolve(&IDDKernel::ResolveVariable, u"code_table", 0, kInjected);
    Faults::Reset();
    auto result = Resolve(&IDDKernel::ResolveVariable, u"code_table", 0);
    EXPECT_TRUE(result);
    EXPECT_EQ(model->Computed(u"code_table"), 2);
    EXPECT_EQ(TypeOf("code_table").enumEntries.entries.size(), 3u);
}

// With the model detached, resolution still finds the item but nothing computes it, while Compute
// and Init refuse with E_UNEXPECTED.
TEST_F(KernelTest, WithoutAComponentItemsResolveUncomputed) {
    host->AttachModel(nullptr);
    EXPECT_TRUE(Resolve(&IDDKernel::ResolveVariable, u"code_table", 0));
    EXPECT_EQ(model->Computed(u"code_table"), 0);
    EXPECT_EQ(host->Compute("code_table"), E_UNEXPECTED);
    EXPECT_EQ(host->Init(ItemKind_Variable), E_UNEXPECTED);
}

// Index 3 is listed twice and the first wins; 5 names a missing item; 6 names dev_var with the
// command kind, so it does not resolve as a variable.
TEST_F(KernelTest, ElementsResolveByTheir16BitIndex) {
    auto* array = host->Find<DDArray>("arr_a");
    ASSERT_NE(array, nullptr);
    array->ElementList()->Append(0, MakeReference(u"dev_var", ItemKind_Variable));
    array->ElementList()->Append(3, MakeReference(u"code_table", ItemKind_Variable));
    array->ElementList()->Append(3, MakeReference(u"float_var", ItemKind_Variable));  // first match wins
    array->ElementList()->Append(5, MakeReference(u"missing", ItemKind_Variable));
    array->ElementList()->Append(6, MakeReference(u"dev_var", ItemKind_Command));  // wrong kind

    struct Case {
        Variant index;
        const char* item;  // null: no item
    };
    // I4 3, R8 3.0 and the string "3" all convert to 3; 65539 is 65536 + 3, out of 16-bit range,
    // and finds nothing rather than wrapping to 3; "x" and Null do not convert, yet every case
    // still returns S_OK.
    const Case cases[] = {
        {Variant::I2(0), "dev_var"},        {Variant::I4(3), "code_table"}, {Variant::R8(3.0), "code_table"},
        {Variant::Str(u"3"), "code_table"}, {Variant::I2(7), nullptr},      {Variant::I2(5), nullptr},
        {Variant::I2(6), nullptr},          {Variant::I4(65539), nullptr},  {Variant::Str(u"x"), nullptr},
        {Variant::Null(), nullptr},
    };
    ComPtr<IDDArray> face(array);
    for (const auto& c : cases) {
        SCOPED_TRACE(Format(*c.index));
        Variant index = c.index;
        ComPtr<IDispatch> result;
        ASSERT_EQ(kernel->ResolveElement(face.addressof(), index.get(), result.put()), S_OK);
        if (!c.item) {
            EXPECT_FALSE(result);
            continue;
        }
        auto item = result.as<IDDItem>();
        EXPECT_EQ(HostCast<ItemBase>(item)->NameUtf8(), c.item);
    }
    // The array was computed on first resolution without losing its elements,
    // and so was the element's item.
    EXPECT_EQ(model->Computed(u"arr_a"), 1);
    EXPECT_EQ(model->Computed(u"code_table"), 1);
}

// "Value" differs only in case, and the empty string and the integer 1 match no member name; each
// still returns S_OK with a null result.
TEST_F(KernelTest, MembersResolveByTheirExactName) {
    auto* collection = host->Find<DDCollection>("coll_a");
    ASSERT_NE(collection, nullptr);
    collection->AddMember(u"value", MakeReference(u"dev_var", ItemKind_Variable));
    collection->AddMember(u"units", MakeReference(u"float_var", ItemKind_Variable));
    ComPtr<IDDCollection> face(collection);

    struct Case {
        Variant member;
        const char* item;
    };
    const Case cases[] = {
        {Variant::Str(u"value"), "dev_var"}, {Variant::Str(u"units"), "float_var"}, {Variant::Str(u"Value"), nullptr},
        {Variant::Str(u""), nullptr},        {Variant::I2(1), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format(*c.member));
        Variant member = c.member;
        ComPtr<IDispatch> result;
        ASSERT_EQ(kernel->ResolveMember(face.addressof(), member.get(), result.put()), S_OK);
        if (!c.item) {
            EXPECT_FALSE(result);
            continue;
        }
        EXPECT_EQ(HostCast<ItemBase>(result)->NameUtf8(), c.item);
    }
    // Resolving through the collection computed it (once) and the member's item.
    EXPECT_EQ(model->Computed(u"coll_a"), 1);
    EXPECT_EQ(model->Computed(u"dev_var"), 1);
}

}  // namespace
}  // namespace refhost::testing
