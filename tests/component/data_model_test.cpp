// DDDataModel's Compute members, ExecuteMethodBody, the validity members and
// GetCompilerAttrs on the reference host.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "comrt/collection.h"
#include "host_support.h"

namespace ddk::testing {
namespace {

using comrt::BStr;
using comrt::ComPtr;

// These tests start the reference host and check IDDDataModel's Compute members,
// ExecuteMethodBody, the two validity members and GetCompilerAttrs. The fixture looks items up by
// name and turns them into typed faces. ExpectUnchanged makes one traced call and checks that the
// in/out variable and the result are both the object passed in. CheckMember runs ExpectUnchanged
// over names that should not match, then over the item's own name, and then checks E_POINTER when
// a pointer is missing. Other tests compare ComputeVarType with ComputeVarAttrs trace by trace,
// call ExecuteMethodBody with many names, expect VARIANT_TRUE from the validity members, and
// expect a new empty collection from every GetCompilerAttrs call.
template <class Face>
using ComputeMember = HRESULT (IDDDataModel::*)(IDDKernel*, IDDComponentModel*, BSTR*, Face**, Face**);

class DataModel : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        // Every test runs after the host's InitAll has succeeded; if InitAll fails, ASSERT_EQ ends
        // the test before any item is looked up.
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    // Finds the item by name on the host and converts its TypedFace to Face with as<Face>. A name
    // the host does not know throws ComError(E_INVALIDARG) instead of returning an empty pointer,
    // so a misspelled name fails the test.
    template <class Face>
    ComPtr<Face> FaceOf(std::string_view name) {
        refhost::ItemBase* item = host().FindItem(name);
        if (!item) throw comrt::ComError(E_INVALIDARG);
        return item->TypedFace().template as<Face>();
    }

    // Calls the member with the host's kernel and model, `name` (nullopt: a
    // null string) and the item face `obj`; checks that Obj stays the object
    // passed in and that the result is that object. A name that matches no
    // item must call nothing.
    template <class Face>
    void ExpectUnchanged(ComputeMember<Face> member, std::optional<std::u16string_view> name, Face* obj,
                         const std::string& title, bool matches = false) {
        SCOPED_TRACE(title);
        // A nullopt name gives a default BStr, so the member receives a null BSTR, not an empty
        // string.
        BStr text = name ? BStr(*name) : BStr();
        // The string pointer is saved so the check below can show that the member did not replace
        // or free the name it was given.
        const BSTR before = text.get();
        Face* variable = ComPtr<Face>(obj).detach();  // the host's variable owns a reference
        ComPtr<Face> result;
        // The trace is cleared and then switched on, so the entries hold only the calls this one
        // member call makes.
        refhost::Trace::Clear();
        refhost::Trace::On();
        const HRESULT hr = (model()->*member)(host().Kernel().get(), host().ComponentModel().get(), text.addressof(),
                                              &variable, result.put());
        refhost::Trace::Off();
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(variable, obj);
        EXPECT_EQ(result.get(), obj);
        EXPECT_EQ(text.get(), before) << "Name is the host's own";
        // Only a name that does not match may be held to making no calls; the item's own name may
        // reach the host.
        if (!matches) {
            EXPECT_TRUE(refhost::Trace::Entries().empty()) << "a name that matches nothing calls nothing";
        }
        // attach takes over whatever pointer the variable holds now and releases it with the
        // temporary. This balances the reference that detach handed out above.
        ComPtr<Face>::attach(variable);
    }

    template <class Face>
    void CheckMember(const char* title, ComputeMember<Face> member, std::u16string_view own,
                     std::u16string_view other) {
        SCOPED_TRACE(title);
        const auto obj = FaceOf<Face>(comrt::ToUtf8(own));
        const std::string dump = host().FindItem(comrt::ToUtf8(own))->Dump().dump();

        std::u16string upper(own);
        // Flips the case of the first letter only: "device_id" becomes "Device_id", and
        // "rerangeEditDisplay" becomes "RerangeEditDisplay".
        upper[0] = static_cast<char16_t>(upper[0] >= u'a' && upper[0] <= u'z' ? upper[0] - 32 : upper[0] + 32);
        const std::u16string blank = std::u16string(own) + u" ";
        ExpectUnchanged(member, other, obj.get(), "another kind's item");
        ExpectUnchanged(member, std::u16string_view(upper), obj.get(), "other letter case");
        ExpectUnchanged(member, std::u16string_view(blank), obj.get(), "trailing blank");
        ExpectUnchanged(member, u"", obj.get(), "empty");
        ExpectUnchanged(member, std::nullopt, obj.get(), "null");
        // With a null Obj, the variable and the result must both stay null for a name that does
        // not match.
        ExpectUnchanged<Face>(member, other, nullptr, "null Obj, another kind's name");
        // The dump is compared before the own-name call below, so only the calls with names that
        // do not match must leave the item's dump unchanged.
        EXPECT_EQ(host().FindItem(comrt::ToUtf8(own))->Dump().dump(), dump);
        ExpectUnchanged(member, own, obj.get(), "its own item", true);

        // The host's variables must exist.
        BStr name(own);
        Face* variable = obj.get();
        // The result starts at the non-null value 1, so the next check shows that the member
        // writes null to its out parameter even when it returns E_POINTER.
        Face* result = reinterpret_cast<Face*>(1);
        // Kernel and model are null in all three calls; only the missing name, variable or result
        // pointer differs from call to call.
        EXPECT_EQ((model()->*member)(nullptr, nullptr, nullptr, &variable, &result), E_POINTER);
        EXPECT_EQ(result, nullptr);
        result = reinterpret_cast<Face*>(1);
        EXPECT_EQ((model()->*member)(nullptr, nullptr, name.addressof(), nullptr, &result), E_POINTER);
        EXPECT_EQ(result, nullptr);
        EXPECT_EQ((model()->*member)(nullptr, nullptr, name.addressof(), &variable, nullptr), E_POINTER);
    }
};

// Each row pairs a member with its own item and with an item of another kind; for example,
// ComputeVarType uses "units_code" and takes "root_menu" as the name that does not match.
TEST_F(DataModel, ComputeMembersAnswerWithTheObjectPassedIn) {
    CheckMember<IDDVariable>("ComputeVarAttrs", &IDDDataModel::ComputeVarAttrs, u"device_id", u"read_pv");
    CheckMember<IDDVariable>("ComputeVarType", &IDDDataModel::ComputeVarType, u"units_code", u"root_menu");
    CheckMember<IDDCommand>("ComputeCmdAttrs", &IDDDataModel::ComputeCmdAttrs, u"read_unique_identifier", u"device_id");
    CheckMember<IDDMenu>("ComputeMenuAttrs", &IDDDataModel::ComputeMenuAttrs, u"root_menu", u"loop_test");
    CheckMember<IDDEditDisplay>("ComputeEditDisplayAttrs", &IDDDataModel::ComputeEditDisplayAttrs,
                                u"rerangeEditDisplay", u"scaling_wao");
    CheckMember<IDDMethod>("ComputeMethodAttrs", &IDDDataModel::ComputeMethodAttrs, u"loop_test", u"root_menu");
    CheckMember<IDDRefreshRelation>("ComputeRefreshSpecifier", &IDDDataModel::ComputeRefreshSpecifier,
                                    u"lfcrefreshRelation", u"lfcUnitRelation");
    CheckMember<IDDUnitRelation>("ComputeUnitSpecifier", &IDDDataModel::ComputeUnitSpecifier, u"lfcUnitRelation",
                                 u"lfcrefreshRelation");
    CheckMember<IDDWriteAsOneRelation>("ComputeWriteAsOneSpecifier", &IDDDataModel::ComputeWriteAsOneSpecifier,
                                       u"scaling_wao", u"scaling_units_relation");
    CheckMember<IDDArray>("ComputeArrayAttrs", &IDDDataModel::ComputeArrayAttrs, u"deviceVariables", u"volFlowRate");
    CheckMember<IDDCollection>("ComputeCollectionAttrs", &IDDDataModel::ComputeCollectionAttrs, u"volFlowRate",
                               u"deviceVariables");
}

// Every registered name reaches its dispatcher without failing.
TEST_F(DataModel, EveryRegisteredItemComputes) {
    // Both the overall result and the host's list of failures are checked.
    EXPECT_EQ(host().ComputeAll(), S_OK);
    EXPECT_TRUE(host().ComputeFailures().empty());
}

TEST_F(DataModel, ComputeVarTypeIsComputeVarAttrs) {
    // "nobody" names no item, so the comparison also covers the path where no name matches.
    for (std::u16string_view name : {u"units_code", u"device_id", u"loopCurrent_local", u"nobody"}) {
        std::vector<std::string> traces[2];
        ComPtr<IDDVariable> results[2];
        const auto obj = FaceOf<IDDVariable>("device_id");
        // Index 0 collects the trace and result of ComputeVarAttrs, and index 1 those of
        // ComputeVarType.
        int i = 0;
        for (auto member : {&IDDDataModel::ComputeVarAttrs, &IDDDataModel::ComputeVarType}) {
            BStr text(name);
            IDDVariable* variable = ComPtr<IDDVariable>(obj).detach();
            refhost::Trace::Clear();
            refhost::Trace::On();
            EXPECT_EQ((model()->*member)(host().Kernel().get(), host().ComponentModel().get(), text.addressof(),
                                         &variable, results[i].put()),
                      S_OK);
            refhost::Trace::Off();
            traces[i++] = refhost::Trace::Lines();
            // Releases the reference that detach took for this round.
            ComPtr<IDDVariable>::attach(variable);
        }
        EXPECT_EQ(traces[0], traces[1]);
        EXPECT_EQ(results[0], results[1]);
    }
}

// The names include another letter case ("Loop_test"), another kind's item, an empty string and a
// null BSTR. Every one must return S_OK, leave Obj as it was and leave the abort flag False.
TEST_F(DataModel, ExecuteMethodBodyWithAnyNameSucceeds) {
    const auto method = host().FindItem("loop_test")->ItemFace();
    // method_refresh asks nothing, so it runs without a script.
    for (std::optional<std::u16string_view> name :
         {std::optional<std::u16string_view>(u"method_refresh"), std::optional<std::u16string_view>(u"Loop_test"),
          std::optional<std::u16string_view>(u"device_id"),
          std::optional<std::u16string_view>(u""), std::optional<std::u16string_view>()}) {
        BStr text = name ? BStr(*name) : BStr();
        IDDItem* obj = method.get();
        VARIANT_BOOL inAbort = VARIANT_FALSE;
        refhost::Trace::Clear();
        refhost::Trace::On();
        EXPECT_EQ(model()->ExecuteMethodBody(host().Kernel().get(), host().ComponentModel().get(), text.addressof(),
                                             &obj, &inAbort),
                  S_OK);
        refhost::Trace::Off();
        EXPECT_EQ(obj, method.get());
        EXPECT_EQ(inAbort, VARIANT_FALSE);
    }
    BStr text(u"loop_test");
    IDDItem* obj = method.get();
    VARIANT_BOOL inAbort = VARIANT_FALSE;
    // Kernel and model stay null here; a null name, Obj or abort-flag pointer each gives
    // E_POINTER.
    EXPECT_EQ(model()->ExecuteMethodBody(nullptr, nullptr, nullptr, &obj, &inAbort), E_POINTER);
    EXPECT_EQ(model()->ExecuteMethodBody(nullptr, nullptr, text.addressof(), nullptr, &inAbort), E_POINTER);
    EXPECT_EQ(model()->ExecuteMethodBody(nullptr, nullptr, text.addressof(), &obj, nullptr), E_POINTER);
}

TEST_F(DataModel, ValidityMembersAnswerTrue) {
    BStr name(u"loop_test");
    auto method = FaceOf<IDDMethod>("loop_test");
    auto variable = FaceOf<IDDVariable>("device_id");
    IDDMethod* methodVar = method.get();
    IDDVariable* variableVar = variable.get();
    struct Args {
        IDDKernel* kernel;
        IDDComponentModel* model;
        BSTR* name;
    };
    // The same checks run once with the host's kernel, model and name, and once with all three
    // null; both validity members answer True either way.
    for (const Args& a : {Args{host().Kernel().get(), host().ComponentModel().get(), name.addressof()},
                          Args{nullptr, nullptr, nullptr}}) {
        // Starting at 0 means VARIANT_TRUE (-1) must actually be written.
        VARIANT_BOOL result = 0;
        EXPECT_EQ(model()->ComputeMethodValidity(a.kernel, a.model, a.name, &methodVar, &result), S_OK);
        EXPECT_EQ(result, VARIANT_TRUE);
        result = 0;
        EXPECT_EQ(model()->ComputeVarValidity(a.kernel, a.model, a.name, &variableVar, &result), S_OK);
        EXPECT_EQ(result, VARIANT_TRUE);
        // A null Obj pointer is still accepted; only the call where the result pointer is also
        // null expects E_POINTER.
        EXPECT_EQ(model()->ComputeMethodValidity(a.kernel, a.model, a.name, nullptr, &result), S_OK);
        EXPECT_EQ(model()->ComputeVarValidity(a.kernel, a.model, a.name, nullptr, &result), S_OK);
    }
    EXPECT_EQ(model()->ComputeMethodValidity(nullptr, nullptr, nullptr, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(model()->ComputeVarValidity(nullptr, nullptr, nullptr, nullptr, nullptr), E_POINTER);
    // The validity calls must leave the variables they were handed unchanged.
    EXPECT_EQ(methodVar, method.get());
    EXPECT_EQ(variableVar, variable.get());
}

TEST_F(DataModel, CompilerAttributesAreNewEmptyCollections) {
    ComPtr<_Collection> first;
    ComPtr<_Collection> second;
    ASSERT_EQ(model()->GetCompilerAttrs(first.put()), S_OK);
    ASSERT_EQ(model()->GetCompilerAttrs(second.put()), S_OK);
    ASSERT_TRUE(first && second);
    // Two calls must give two separate objects, not one shared collection.
    EXPECT_NE(first.get(), second.get());
    for (const auto& c : {first, second}) {
        // Count starts at -1 so that a reported 0 has really been written.
        std::int32_t count = -1;
        ASSERT_EQ(c->Count(&count), S_OK);
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(model()->GetCompilerAttrs(nullptr), E_POINTER);
}

}  // namespace
}  // namespace ddk::testing
