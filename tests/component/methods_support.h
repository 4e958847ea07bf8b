// Scripted method runs on the reference host, and the transcripts they are
// compared with, written as pieces of JSON.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "comrt/unicode.h"
#include "comrt/variant.h"
#include "host_support.h"
#include "refhost/methods.h"

namespace ddk::testing {

using Json = nlohmann::ordered_json;

// A host with every item registered.
class MethodTest : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    refhost::MethodRunResult Run(std::string_view method, std::string_view script = "{}") {
        return host().RunMethod(method, Script(script));
    }

    // The body run as an abort method would be: ExecuteMethodBody with the
    // method's own item and InAbort True.
    refhost::MethodRunResult RunAsAbortMethod(std::string_view method, std::string_view script = "{}") {
        refhost::MethodRuns& runs = host().Model().Methods();
        runs.ForgetLast();
        runs.SetScript(Script(script));
        refhost::MethodRunResult run;
        run.method = std::string(method);
        ComPtr<IDDItem> obj = host().FindItem(method, hosttypes::ItemKind_Method)->ItemFace();
        comrt::BStr name(comrt::ToUtf16(method));
        VARIANT_BOOL inAbort = VARIANT_TRUE;
        run.result = model()->ExecuteMethodBody(host().Kernel().get(), host().ComponentModel().get(), name.addressof(),
                                                obj.addressof(), &inAbort);
        run.calls = runs.Transcript();
        if (SUCCEEDED(run.result)) {
            refhost::MethodCall end;
            end.call = Json::array({"RETURN"});
            run.calls.push_back(end);
        }
        runs.SetScript({});
        return run;
    }

    // The host's value of a variable as a number.
    double Number(std::string_view variable) {
        comrt::Variant number;
        EXPECT_EQ(VariantChangeType(number.put(), host().Find<refhost::DDVariable>(variable)->Value().get(), 0, VT_R8),
                  S_OK);
        return number->dblVal;
    }

    static refhost::MethodScript Script(std::string_view script) {
        return refhost::MethodScript::FromJson(nlohmann::json::parse(script));
    }
};

// A host whose primary-variable references can be made to name no variable:
// element 0 of deviceVariables (volume flow) or a member of a collection
// (the DIGITAL_UNITS of volume flow) pointed elsewhere.
class UnitReferenceTest : public MethodTest {
protected:
    void SetUp() override {
        MethodTest::SetUp();
        ASSERT_EQ(host().Compute("deviceVariables"), S_OK);
        ASSERT_EQ(host().Compute("volFlowRate"), S_OK);
    }
    void PointElementZeroAt(ComPtr<hosttypes::IDDReference> reference) {
        auto* array = host().Find<refhost::DDArray>("deviceVariables");
        ASSERT_NE(array, nullptr);
        for (const auto& element : array->ElementList()->Elements()) {
            auto* own = refhost::HostCast<refhost::DDArrayElement>(element);
            if (own && own->Index() == 0) own->Set(0, reference);
        }
    }
    void PointUnitsAt(ComPtr<hosttypes::IDDReference> reference) {
        PointMemberAt("volFlowRate", u"DIGITAL_UNITS", std::move(reference));
    }
    // The member `name` of a computed collection pointed elsewhere.
    void PointMemberAt(std::string_view collection, std::u16string_view name,
                       ComPtr<hosttypes::IDDReference> reference) {
        auto* found = host().Find<refhost::DDCollection>(collection);
        ASSERT_NE(found, nullptr);
        for (const auto& member : found->MemberList()->Entries()) {
            auto* own = refhost::HostCast<refhost::DDCollectionMember>(member);
            if (own && own->Name() && own->Name()->view() == name) own->Set(name, reference);
        }
    }
};

// One scripted run and the transcript it must give.
struct MethodCase {
    std::string title;
    std::string method;
    std::string script;
    std::string expected;  // the calls, comma-separated
    bool inAbort = false;  // run as an abort method
    HRESULT result = S_OK;
};

inline void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.title; }

class MethodCases : public MethodTest, public ::testing::WithParamInterface<MethodCase> {
protected:
    // Runs the case and compares its transcript; gives the run.
    refhost::MethodRunResult RunCase() {
        const MethodCase& c = GetParam();
        refhost::MethodRunResult run = c.inAbort ? RunAsAbortMethod(c.method, c.script) : Run(c.method, c.script);
        EXPECT_EQ(run.result, c.result) << run.note;
        Json calls = Json::array();
        for (const auto& call : run.calls) calls.push_back(call.call);
        EXPECT_EQ(calls, Json::parse("[" + c.expected + "]"));
        return run;
    }
};

// The name of a case as a test name.
inline std::string CaseName(const ::testing::TestParamInfo<MethodCase>& info) { return info.param.title; }

// A transcript from its pieces, each a comma-separated list of calls.
inline Json Calls(std::initializer_list<std::string_view> pieces) {
    std::string text = "[";
    for (std::string_view piece : pieces) {
        if (piece.empty()) continue;
        if (text.size() > 1) text += ",";
        text += piece;
    }
    return Json::parse(text + "]");
}

inline std::string Text(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) {
        if (piece.empty()) continue;
        if (!text.empty()) text += ",";
        text += piece;
    }
    return text;
}

// The pieces every method shares.
inline constexpr std::string_view Check = R"(["AbortRequested"])";
inline constexpr std::string_view Usual = R"(["SetStatusBitsAction",255,0],["SetAllResponseCodesAction",0],)"
                                          R"(["SetXmtrStatusBitsAction",255,0],["SetXmtrAllResponseCodesAction",0])";
inline constexpr std::string_view LoopWarning =
    R"(["Acknowledge","|en|Warning- Remove loop from automatic control.",0],["AbortRequested"])";
inline constexpr std::string_view WriteProtectRefusal =
    R"(["Acknowledge","|en|Aborting...\r\n'Write Protection' is enabled, it must be disabled prior to this )"
    R"(operation.",0],["AbortRequested"],["ProcessAbort"],["AbortRequested"])";
// The abort exit with an empty list.
inline constexpr std::string_view EmptyExit = R"(["AbortMethods"],["AbortMethods"])";
inline constexpr std::string_view Return = R"(["RETURN"])";

// SetLocals with a method's keys, e.g. Locals(R"("status","choice")").
inline std::string Locals(std::string_view keys) { return R"(["SetLocals",[)" + std::string(keys) + "]]"; }

// The write-protect opening of a writable device and the loop warning.
inline std::string Opening(std::string_view keys) {
    return Text(
        {R"(["SendCommand",15],["AbortRequested"],["GetIntegerValue","write_protect"])", Locals(keys), LoopWarning});
}

// An abort method run by an abort exit.
inline std::string AbortMethod(std::string_view name, std::initializer_list<std::string_view> body) {
    std::string text = R"(["RUN_ABORT_METHOD",")" + std::string(name) + R"("])";
    for (std::string_view piece : body)
        if (!piece.empty()) text += "," + std::string(piece);
    return text + R"(,["END_ABORT_METHOD",")" + std::string(name) + R"("])";
}

// The abort methods that output methods register, as an abort exit runs them.
inline std::string ReturnToNormalRun() {
    return AbortMethod(
        "return_to_normal",
        {R"(["GetLocalizedText","NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être )"
         R"(remise en mode automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - )"
         R"(.e.ru-puwo o-tokonntoro-runi modositekudasai"])",
         Locals(R"("disp_string1","slen1")"), R"(["Acknowledge","NOTE-Loop may be returned to automatic control",0])",
         Check});
}

inline std::string LeaveFixedRun() {
    const std::string locals = Locals(R"("status","var_id","disp_string1","slen1")");
    return AbortMethod("leave_fixed_current_mode",
                       {R"(["AssignFloat","loopCurrent",0.0],["SetAllResponseCodesAction",0])", locals,
                        R"(["Delay",3,"|en|Returning field device to original output...",0])", Check, R"(["Send",40])",
                        Check, locals, R"(["Acknowledge","Return loop to automatic control.",0])", Check});
}

// ProcessAbort, its check and the abort exit running one abort method.
inline std::string EndWith(const std::string& abortMethod) {
    return Text({R"(["ProcessAbort"])", Check, R"(["AbortMethods"])", abortMethod, R"(["AbortMethods"])", Return});
}

// A sweep over a method body run from `script`: every failure must reach
// the host with nothing leaked and no abort method run.
inline SweepTarget BodySweepTarget(std::string method, std::string script) {
    SweepTarget target;
    target.title = method;
    target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
    target.run = [method, script](refhost::Host& host) {
        return host.RunMethod(method, refhost::MethodScript::FromJson(nlohmann::json::parse(script))).result;
    };
    target.check = [](refhost::Host&, std::size_t) {
        std::size_t contexts = 0;
        for (const std::string& line : refhost::Trace::Lines())
            contexts += line.starts_with("IDDComponentModel.GetMethodContext");
        EXPECT_LE(contexts, 1u) << "an abort method ran";
    };
    return target;
}

}  // namespace ddk::testing
