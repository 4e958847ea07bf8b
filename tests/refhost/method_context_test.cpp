// The scripted method context: transcripts, answers, replies, the abort
// state shared with abort methods, values, ids, locals tables, character
// arrays, and the method item's attributes.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "comrt/collection.h"
#include "comrt/safearray.h"
#include "comrt/variant.h"
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;
using comrt::check;

// What a test body works with: the arguments of ExecuteMethodBody.
struct Frame {
    IDDKernel* kernel;
    IDDComponentModel* model;
    BSTR* name;
    // Pointer to the item of the method being run; Open passes it straight to GetMethodContext.
    IDDItem** obj;
    // Set by the host to VARIANT_TRUE when RunMethod's third argument asks for an abort-method
    // run.
    VARIANT_BOOL* inAbort;

    // GetMethodContext with this frame's Obj and the given name.
    ComPtr<IDDMethodContext> Open(std::u16string_view method) const {
        // The name lives in a BStr so that addressof() can give GetMethodContext the BSTR* it
        // takes, valid until the call returns.
        BStr n(method);
        ComPtr<IDispatch> context;
        // A failing HRESULT goes through check, and its failure leaves the body. The fault test
        // shows this ending the run with that HRESULT.
        check(model->GetMethodContext(obj, n.addressof(), context.put()));
        // The context comes back as IDispatch and is queried here for the method-context
        // interface.
        return context.as<IDDMethodContext>();
    }
    // With no name given, the context is opened for the method the host is running, by the name it
    // passed in.
    ComPtr<IDDMethodContext> Open() const { return Open(comrt::View(*name)); }
};

// A VT_I2 zero stands for "no ids". The transcript records it as a plain 0, and the trace prints
// it as "I2 0".
VARIANT NoIds() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = 0;
    return v;
}

// An ids array of 32-bit integers from index 0, passed by reference.
class IdsArray {
public:
    // A vector of n 32-bit integers with lower bound 0. Elements never Set stay 0, and the
    // transcript lists those as null, as the ["loopCurrent", null, null] entry shows for
    // IdsArray(3) with only slot 0 set.
    explicit IdsArray(std::uint32_t n) : array_(SafeArrayCreateVector(VT_I4, 0, n)) {}
    // The object owns the array. Copies are deleted so that the destructor frees it exactly once.
    ~IdsArray() { SafeArrayDestroy(array_); }
    IdsArray(const IdsArray&) = delete;
    IdsArray& operator=(const IdsArray&) = delete;

    // SafeArrayPutElement takes the index by address and copies the value into the element.
    void Set(std::int32_t i, std::int32_t v) { check(SafeArrayPutElement(array_, &i, &v)); }
    // The returned VARIANT points at array_ without owning it, so it must not outlive this object
    // or be cleared with VariantClear.
    VARIANT ByRef() {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_BYREF | VT_ARRAY | VT_I4;
        v.pparray = &array_;
        return v;
    }

private:
    SAFEARRAY* array_;
};

// Creates the host's character array through its class id and sizes it. A size of 0 is accepted,
// while put_Size(-1) is refused with E_INVALIDARG.
ComPtr<IDDCharArray> NewCharArray(std::int32_t size) {
    auto array = comrt::CreateInstance<IDDCharArray>(CLSID_DDCharArray);
    check(array->put_Size(size));
    return array;
}

class MethodContextTest : public HostTest {
protected:
    // Every test here needs the host fully initialised, so a failing InitAll stops the test before
    // its body.
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }

    // Runs `body` as the body of meth_a under `script`.
    MethodRunResult Run(std::function<void(const Frame&)> body, const Json& script = Json::object()) {
        // Turns the JSON script into a MethodScript and runs the body under it. The default empty
        // object means no answers, values, sends or abort.
        return Run(std::move(body), MethodScript::FromJson(script));
    }
    MethodRunResult Run(std::function<void(const Frame&)> body, const MethodScript& script) {
        // The body is captured by value, so the installed callback does not depend on the caller's
        // std::function. Each call wraps the five raw arguments into a Frame.
        model->methodBody = [body](IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDItem** o, VARIANT_BOOL* a) {
            body(Frame{k, cm, n, o, a});
        };
        // The body runs inside RunMethod; its context calls make up the transcript returned in the
        // result.
        auto result = host->RunMethod("meth_a", script);
        // Cleared after the run because the body's captures usually refer to locals of the calling
        // test that are about to go away.
        model->methodBody = nullptr;
        return result;
    }

    // Reads the value the host holds for a device variable after a run and copies it into a
    // Variant the caller owns.
    Variant ValueOf(const char* variable) { return Variant(*Variable(variable).Value()); }
};

// ------------------------------------------------------------ transcript

TEST_F(MethodContextTest, EveryMemberAppearsInTheTranscriptWithItsArguments) {
    // The answers are used in call order: 2 goes to SelectFromList, value 7 to EditDeviceVariable,
    // and value 1.25 to EditLocalVariable. Acknowledge, ShowMessage and Delay take none, or the 2
    // would not reach SelectFromList.
    const Json script = {{"answers", {2, {{"value", 7}}, {{"value", 1.25}}}}};
    // The local the body registers by reference. EditLocalVariable writes the script's 1.25
    // through the pointer into this variable.
    float flow = 0;
    const auto run = Run(
        [&](const Frame& f) {
            auto c = f.Open();
            VARIANT_BOOL b = 0;
            std::int32_t r = 0;
            std::int16_t id = 0;
            double d = 0;
            // The settings calls return nothing of interest; the transcript records each with its
            // arguments.
            check(c->SetStatusBitsAction(255, 0));
            check(c->SetXmtrStatusBitsAction(255, 1));
            check(c->SetAllResponseCodesAction(0));
            check(c->SetXmtrAllResponseCodesAction(0));
            check(c->SetNoDeviceAction(0));
            check(c->SetXmtrNoDeviceAction(0));
            check(c->SetResponseCodeAction(33, 2));
            check(c->SetRetryCount(1200));
            check(c->AddAbortMethod(BStr(u"return_to_normal").get(), &b));
            check(c->RemoveAbortMethod(BStr(u"return_to_normal").get(), &b));
            check(c->RemoveAllAbortMethods());
            // The id is placed in slot 0 of the ids array so that Acknowledge's transcript entry
            // names "loopCurrent" there.
            check(c->GetVariableId(BStr(u"loopCurrent").get(), &id));
            IdsArray ids(3);
            ids.Set(0, id);

            // Created during a run, this collection is the host's own locals table, so SetLocals
            // can list its keys.
            auto table = comrt::CreateInstance<_Collection>(CLSID_Collection);
            VARIANT local;
            VariantInit(&local);
            // A float local passed by reference under the key "flow_side". The same VARIANT goes
            // to EditLocalVariable later, and the transcript names it by that key.
            local.vt = VT_BYREF | VT_R4;
            local.pfltVal = &flow;
            Variant key = Variant::Str(u"flow_side");
            check(table->Add(&local, key.get(), nullptr, nullptr));
            _Collection* t = table.get();
            // SetLocals takes the table by address; the transcript lists its keys in table order.
            check(c->SetLocals(&t));

            // The prompt is kept whole in the transcript, including its "|en|" marker, and the ids
            // array is shown as variable names.
            check(c->Acknowledge(BStr(u"|en|Hello %{0}").get(), ids.ByRef(), &r));
            check(c->ShowMessage(BStr(u"Note").get(), NoIds()));
            check(c->Delay(3, BStr(u"Wait\r\nplease").get(), NoIds()));
            check(c->SelectFromList(BStr(u"Pick").get(), NoIds(), BStr(u"A;B;C").get(), &r));
            // The first answer, 2, arrives here because none of the three prompts before this call
            // consumed it.
            EXPECT_EQ(r, 2);
            check(c->EditDeviceVariable(BStr(u"Edit").get(), NoIds(), BStr(u"dev_var").get(), &r));
            check(c->EditLocalVariable(BStr(u"Flow").get(), NoIds(), local, &r));
            check(c->DisplayResponseCode(40, 6));
            check(c->DisplayStatusBit(BStr(u"device_specific_status_0").get(), 128));
            BStr text;
            // Only the text before the first language marker is returned, so "Yes|fr|Oui" gives
            // "Yes".
            check(c->GetLocalizedText(BStr(u"Yes|fr|Oui").get(), text.put()));
            EXPECT_EQ(text.view(), u"Yes");
            check(c->SetIntegerValue(BStr(u"dev_var").get(), 5, &b));
            check(c->AssignInteger(BStr(u"dev_var").get(), 6, &b));
            check(c->SetFloatValue(BStr(u"float_var").get(), 4.02f, &b));
            check(c->AssignFloat(BStr(u"float_var").get(), 0.0f, &b));
            check(c->CopyVariable(BStr(u"float_var").get(), BStr(u"dev_var").get(), &b));
            check(c->AssignVariable(BStr(u"dev_var").get(), BStr(u"float_var").get(), &b));
            check(c->GetIntegerValue(BStr(u"dev_var").get(), &id));
            check(c->GetFloatValue(BStr(u"float_var").get(), &d));
            check(c->SaveValues(&r));
            check(c->SendCommand(15, &r));
            // A three-element status buffer; Send and SendTransaction write the device's reply
            // into it.
            auto status = NewCharArray(3);
            IDDCharArray* s = status.get();
            check(c->Send(140, &s, &r));
            check(c->SendTransaction(140, 1, &s, &r));
            // A second, 25-element buffer receives the additional status read by
            // ReadAdditionalStatus.
            auto more = NewCharArray(25);
            IDDCharArray* m = more.get();
            check(c->ReadAdditionalStatus(&s, &m, &r));
            check(c->AbortRequested(&b));
            check(c->ProcessAbort());
            check(c->Abort(&b));
            ComPtr<IDDReferenceList> list;
            check(c->AbortMethods(list.put()));
        },
        script);

    // run.note explains why a run failed, which makes a failed assertion readable.
    ASSERT_EQ(run.result, S_OK) << run.note;
    // Out-pointers are not recorded, only arguments passed in. The list ends with ["RETURN"],
    // recorded when the body returns normally.
    const Json expected = Json::parse(R"([
        ["SetStatusBitsAction", 255, 0], ["SetXmtrStatusBitsAction", 255, 1],
        ["SetAllResponseCodesAction", 0], ["SetXmtrAllResponseCodesAction", 0],
        ["SetNoDeviceAction", 0], ["SetXmtrNoDeviceAction", 0],
        ["SetResponseCodeAction", 33, 2], ["SetRetryCount", 1200],
        ["AddAbortMethod", "return_to_normal"], ["RemoveAbortMethod", "return_to_normal"],
        ["RemoveAllAbortMethods"], ["GetVariableId", "loopCurrent"],
        ["SetLocals", ["flow_side"]],
        ["Acknowledge", "|en|Hello %{0}", ["loopCurrent", null, null]],
        ["ShowMessage", "Note", 0], ["Delay", 3, "Wait\r\nplease", 0],
        ["SelectFromList", "Pick", 0, "A;B;C"],
        ["EditDeviceVariable", "Edit", 0, "dev_var"],
        ["EditLocalVariable", "Flow", 0, "flow_side"],
        ["DisplayResponseCode", 40, 6], ["DisplayStatusBit", "device_specific_status_0", 128],
        ["GetLocalizedText", "Yes|fr|Oui"],
        ["SetIntegerValue", "dev_var", 5], ["AssignInteger", "dev_var", 6],
        ["SetFloatValue", "float_var", 4.02], ["AssignFloat", "float_var", 0.0],
        ["CopyVariable", "float_var", "dev_var"], ["AssignVariable", "dev_var", "float_var"],
        ["GetIntegerValue", "dev_var"], ["GetFloatValue", "float_var"], ["SaveValues"],
        ["SendCommand", 15], ["Send", 140], ["SendTransaction", 140, 1], ["ReadAdditionalStatus"],
        ["AbortRequested"], ["ProcessAbort"], ["Abort"], ["AbortMethods"],
        ["RETURN"]
    ])");
    // The dump with indent 1 shows the whole transcript when it differs.
    EXPECT_EQ(run.Calls(), expected) << run.Calls().dump(1);
    // The value 1.25 came from the third answer and was written through the local's float pointer.
    EXPECT_FLOAT_EQ(flow, 1.25f) << "EditLocalVariable writes the local";
    EXPECT_EQ(run.ToJson()["method"], "meth_a");
    EXPECT_EQ(run.ToJson()["result"], 0);
    // The edit stored its value; the copies carried it on.
    EXPECT_EQ(ValueOf("float_var")->vt, VT_I2);
    EXPECT_EQ(ValueOf("float_var")->iVal, 6);
}

TEST_F(MethodContextTest, TheTextFormShowsPromptsAsTheUserReadsThem) {
    const auto run = Run(
        [](const Frame& f) {
            // The script answers 1 to the selection and starts float_var at 4 and dev_var at 7,
            // both used by the Acknowledge formatting below.
            auto c = f.Open();
            std::int32_t r = 0;
            check(
                c->SelectFromList(BStr(u"Line one\r\nLine two").get(), NoIds(), BStr(u"Yes;No|fr|Oui;Non").get(), &r));

            // The local "low" is read by %[.3f]{low} and prints as 1.500.
            float low = 1.5f;
            auto message = NewCharArray(60);
            check(message->put_Text(BStr(u"hello").get()));
            // slot holds the array's IDispatch pointer so the local can be a VT_BYREF |
            // VT_DISPATCH reference to it. It must stay alive until the run ends.
            IDispatch* slot = message.get();
            auto table = comrt::CreateInstance<_Collection>(CLSID_Collection);
            Variant lowItem, messageItem;
            lowItem.put()->vt = VT_BYREF | VT_R4;
            lowItem.get()->pfltVal = &low;
            messageItem.put()->vt = VT_BYREF | VT_DISPATCH;
            messageItem.get()->ppdispVal = &slot;
            Variant lowKey = Variant::Str(u"low"), messageKey = Variant::Str(u"msg");
            check(table->Add(lowItem.get(), lowKey.get(), nullptr, nullptr));
            check(table->Add(messageItem.get(), messageKey.get(), nullptr, nullptr));
            _Collection* t = table.get();
            check(c->SetLocals(&t));
            std::int16_t id = 0;
            // The first id the host gives out in this run is 1, as the text form shows. It goes in
            // slot 0 of the ids array.
            check(c->GetVariableId(BStr(u"float_var").get(), &id));
            IdsArray ids(1);
            ids.Set(0, id);
            // Worked example: {0} takes ids slot 0, float_var = 4, giving "4.00"; {low} and {msg}
            // name locals, giving "1.500" and "hello"; {dev_var} names a device variable, giving
            // 7; {9} matches nothing and stays as written; the lone % stays; the French part is
            // dropped.
            check(c->Acknowledge(
                BStr(u"|en|At %[.2f]{0} mA, low %[.3f]{low}, %{msg}, %[1d]{dev_var}, %{9}, 100%|fr|A").get(),
                ids.ByRef(), &r));
        },
        {{"answers", {1}}, {"values", {{"float_var", 4}, {"dev_var", 7}}}});
    // In the text form, each prompt line appears after "| ", options appear in their English part
    // only, and an answer or id appears after "->".
    EXPECT_EQ(run.ToText(),
              "Method meth_a\n"
              "  SelectFromList\n"
              "    | Line one\n"
              "    | Line two\n"
              "    options: Yes;No\n"
              "    -> 1\n"
              "  SetLocals([\"low\",\"msg\"])\n"
              "  GetVariableId(\"float_var\") -> 1\n"
              "  Acknowledge ids [\"float_var\"]\n"
              "    | At 4.00 mA, low 1.500, hello, 7, %{9}, 100%\n"
              "  returned\n"
              "Result: 0x00000000\n");
    // The transcript keeps the texts whole.
    EXPECT_EQ(run.Calls()[3][1], "|en|At %[.2f]{0} mA, low %[.3f]{low}, %{msg}, %[1d]{dev_var}, %{9}, 100%|fr|A");
}

TEST_F(MethodContextTest, EnglishSectionOfLocalizedTexts) {
    // Each pair holds a localized text and the part the host should return. The last cases show
    // that a single bar without a language code is no marker, and that an empty text gives an
    // empty text.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"NOTE-Loop|fr|NOTA|de|HINWEIS|kt|.b.NOTE", u"NOTE-Loop"},
        {u"|en|Aborting...\r\nmore", u"Aborting...\r\nmore"},
        {u"|en|English|fr|Fran", u"English"},
        {u"Proceed;Change|fr|Exécuter;Modifier", u"Proceed;Change"},
        {u"plain | text", u"plain | text"},
        {u"", u""},
    };
    std::vector<std::u16string> got;
    const auto run = Run([&](const Frame& f) {
        auto c = f.Open();
        // The texts are collected inside the run and compared after it, so one failure does not
        // hide the others.
        for (const auto& [text, english] : cases) {
            BStr out;
            check(c->GetLocalizedText(BStr(text).get(), out.put()));
            got.emplace_back(out.view());
        }
    });
    ASSERT_EQ(run.result, S_OK);
    // Streaming the index in names the case that failed.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(got[i], cases[i].second) << i;
}

// ------------------------------------------------------------ answers

TEST_F(MethodContextTest, AScriptThatCannotCarryTheRunOnEndsItWithItsCode) {
    // Each case gives the answers for two SelectFromList prompts and the run result they should
    // lead to.
    struct Case {
        const char* title;
        Json answers;
        HRESULT expected;
    } const cases[] = {
        {"no answer left", Json::array({0}), SCRIPT_E_NOANSWER},
        {"a value for a selection", Json::array({0, {{"value", 1}}}), SCRIPT_E_WRONGANSWER},
        {"enough answers", Json::array({0, 3}), S_OK},
    };
    // FromJson scripts do not check answer ranges, so 3 reaches the body even though "A;B" has
    // only two options.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::int32_t> chosen;
        const auto run = Run(
            [&](const Frame& f) {
                auto ctx = f.Open();
                for (int i = 0; i < 2; ++i) {
                    std::int32_t r = -1;
                    // A missing or wrong answer fails the call. check then leaves the body, and
                    // the run ends with the script's code.
                    check(ctx->SelectFromList(BStr(u"Pick").get(), NoIds(), BStr(u"A;B").get(), &r));
                    chosen.push_back(r);
                }
            },
            {{"answers", c.answers}});
        EXPECT_EQ(run.result, c.expected);
        // A run ended by the script carries a note; a finished run carries none.
        EXPECT_EQ(run.note.empty(), c.expected == S_OK) << run.note;
        // A run ended by the script has no RETURN at the end of its transcript.
        EXPECT_EQ(run.Calls().back() == Json::array({"RETURN"}), c.expected == S_OK);
        if (c.expected == S_OK) {
            EXPECT_EQ(chosen, (std::vector<std::int32_t>{0, 3}));
        }
    }
}

// An edit may give its result: alone it leaves the variable as it was (a
// cancelled edit); an edit of a local takes a value only.
TEST_F(MethodContextTest, AnEditAnswerMayGiveItsResult) {
    // Three edits of dev_var, which starts at 1. {"result": 2} only sets r; {"value": 5, "result":
    // -1} gives r = -1; {"value": 6} stores 6 and gives r = 0.
    std::vector<std::int32_t> results;
    const auto run = Run(
        [&](const Frame& f) {
            auto c = f.Open();
            for (int i = 0; i < 3; ++i) {
                std::int32_t r = -7;
                check(c->EditDeviceVariable(BStr(u"Edit").get(), NoIds(), BStr(u"dev_var").get(), &r));
                results.push_back(r);
            }
        },
        {{"values", {{"dev_var", 1}}},
         {"answers", Json::array({{{"result", 2}}, {{"value", 5}, {"result", -1}}, {{"value", 6}}})}});
    ASSERT_EQ(run.result, S_OK) << run.note;
    EXPECT_EQ(results, (std::vector<std::int32_t>{2, -1, 0}));
    // The third answer's value is the last one written, so dev_var reads 6 after the run.
    EXPECT_EQ(ValueOf("dev_var")->lVal, 6);

    // Answers for editing a local. A numeric string is taken as a number, while a result or a
    // non-numeric value is refused with the note shown.
    struct LocalCase {
        Json answer;
        const char* note;  // empty: the local takes the value
    } const locals[] = {
        {{{"value", "2.5"}}, ""},
        {{{"value", 1}, {"result", 1}}, "answers[0] is no {\"value\": v} for EditLocalVariable \"Flow\""},
        {{{"value", "abc"}}, "answers[0].value is no number for EditLocalVariable \"Flow\""},
    };
    for (const auto& l : locals) {
        SCOPED_TRACE(l.answer.dump());
        // The local starts at 0, so a refused answer leaves it at 0 and an accepted one writes
        // 2.5.
        float local = 0;
        const auto edit = Run(
            [&](const Frame& f) {
                auto c = f.Open();
                VARIANT v;
                VariantInit(&v);
                v.vt = VT_BYREF | VT_R4;
                v.pfltVal = &local;
                std::int32_t r = 0;
                check(c->EditLocalVariable(BStr(u"Flow").get(), NoIds(), v, &r));
            },
            {{"answers", Json::array({l.answer})}});
        // A non-empty note marks a case the host must refuse.
        EXPECT_EQ(edit.result, *l.note ? SCRIPT_E_WRONGANSWER : S_OK);
        EXPECT_EQ(edit.note, l.note);
        EXPECT_FLOAT_EQ(local, *l.note ? 0.0f : 2.5f);
    }
}

TEST_F(MethodContextTest, CheckedAnswersFallWithinTheOptionsOfTheirPrompt) {
    // Each case gives the scripted index and whether the script checks answers against the
    // prompt's options.
    struct Case {
        const char* title;
        std::int32_t index;
        bool checked;
        const char* note;  // empty: the index reaches the body
    } const cases[] = {
        {"the first option", 0, true, ""},
        {"the last option", 2, true, ""},
        {"past the last", 3, true, "answers[0] (3) is outside the 3 options (0 to 2) of SelectFromList \"Pick one\""},
        {"negative", -1, true, "answers[0] (-1) is outside the 3 options (0 to 2) of SelectFromList \"Pick one\""},
        {"past the last, unchecked", 3, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // checkAnswers is set after FromJson, because a script built from JSON leaves ranges
        // unchecked.
        MethodScript script = MethodScript::FromJson({{"answers", {c.index}}});
        script.checkAnswers = c.checked;
        std::int32_t chosen = -1;
        const auto run = Run(
            [&](const Frame& f) {
                // The range comes from the English options "A;B;C", which is 3 options with
                // indexes 0 to 2, not from the four French ones. The note quotes the English
                // prompt's first line only, "Pick one".
                check(f.Open()->SelectFromList(BStr(u"|en|Pick one\nor another|fr|Choisir").get(), NoIds(),
                                               BStr(u"|en|A;B;C|fr|W;X;Y;Z").get(), &chosen));
            },
            script);
        // A non-empty note marks a case where the index is refused.
        const bool refused = *c.note != '\0';
        EXPECT_EQ(run.result, refused ? SCRIPT_E_WRONGANSWER : S_OK);
        EXPECT_EQ(run.note, c.note);
        if (!refused) {
            EXPECT_EQ(chosen, c.index);
        }
        // What each call returned stands beside it.
        EXPECT_EQ(run.Returns(), refused ? Json::array({nullptr}) : Json::array({c.index, nullptr}));
    }
}

TEST_F(MethodContextTest, ARunawayBodyIsStopped) {
    // The body never ends by itself. The host refuses the call after MaxContextCalls recorded
    // calls, and check then leaves the loop.
    const auto run = Run([](const Frame& f) {
        auto c = f.Open();
        VARIANT_BOOL pending = 0;
        while (true) check(c->AbortRequested(&pending));
    });
    EXPECT_EQ(run.result, SCRIPT_E_TOOMANYCALLS);
    EXPECT_EQ(run.calls.size(), MaxContextCalls);
}

// ------------------------------------------------------------ device replies

TEST_F(MethodContextTest, RepliesGoToTheStatusBufferAndTheHostsVariables) {
    // Command 40 has a list of replies, used one per send; command 15 has a single reply. Each
    // reply gives a response code and may set device variables.
    const Json script = {
        {"values", {{"dev_var", 1}}},
        {"sends",
         {{"40", Json::array({{{"response_code", 6}}, {{"response_code", 0}, {"values", {{"float_var", 4.5}}}}})},
          {"15", {{"response_code", 16}, {"values", {{"dev_var", 9}}}}}}}};
    std::vector<int> codes;
    const auto run = Run(
        [&](const Frame& f) {
            auto c = f.Open();
            auto status = NewCharArray(3);
            IDDCharArray* s = status.get();
            std::int32_t r = 0;
            std::uint8_t code = 0;
            // Three sends of 40 give codes 6, then 0, then 0 again, because after the list is used
            // up its last reply repeats.
            for (int i = 0; i < 3; ++i) {
                check(c->Send(40, &s, &r));
                // Element 0 of the status buffer holds the reply's response code.
                check(status->get_Element(0, &code));
                codes.push_back(code);
            }
            check(c->Send(41, &s, &r));  // not listed: 0, nothing changes
            check(status->get_Element(0, &code));
            codes.push_back(code);
            // SendTransaction uses the reply listed for its command number, 15, giving code 16 and
            // setting dev_var to 9.
            check(c->SendTransaction(15, 0, &s, &r));
            check(status->get_Element(0, &code));
            codes.push_back(code);
        },
        script);
    ASSERT_EQ(run.result, S_OK) << run.note;
    // Codes in order: the two listed replies for 40, the repeated last one, 0 for the unlisted 41,
    // and 16 for 15.
    EXPECT_EQ(codes, (std::vector<int>{6, 0, 0, 0, 16})) << "the last reply repeats";
    // float_var was set by the second reply of command 40.
    EXPECT_EQ(ValueOf("float_var")->dblVal, 4.5);
    EXPECT_EQ(ValueOf("dev_var")->lVal, 9);
}

TEST_F(MethodContextTest, BuffersMustBeTheHostsCharacterArrays) {
    // Each case makes one call with an argument the host must refuse, and gives the HRESULT
    // expected.
    struct Case {
        const char* title;
        std::function<HRESULT(IDDMethodContext*)> call;
        HRESULT expected;
    } const cases[] = {
        {"null buffer",
         [](IDDMethodContext* c) {
             std::int32_t r = 0;
             return c->Send(40, nullptr, &r);
         },
         E_POINTER},
        {"buffer without elements",
         [](IDDMethodContext* c) {
             auto empty = NewCharArray(0);
             IDDCharArray* e = empty.get();
             std::int32_t r = 0;
             return c->Send(40, &e, &r);
         },
         E_INVALIDARG},
        {"ids of another kind",
         [](IDDMethodContext* c) {
             // A VT_I4 scalar is neither the VT_I2 "no ids" form nor an ids array by reference, so
             // it is refused.
             Variant ids = Variant::I4(0);
             return c->ShowMessage(BStr(u"x").get(), *ids);
         },
         E_INVALIDARG},
        {"edit of a local that is no float reference",
         [](IDDMethodContext* c) {
             std::int32_t r = 0;
             // The local passed here is the VT_I2 "no ids" value, not a float reference, so the
             // edit is refused.
             return c->EditLocalVariable(BStr(u"x").get(), NoIds(), NoIds(), &r);
         },
         E_INVALIDARG},
        {"null locals table", [](IDDMethodContext* c) { return c->SetLocals(nullptr); }, E_POINTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        HRESULT hr = S_OK;
        // The body stores the HRESULT instead of checking it, so the run goes on to RETURN. The
        // answer is there so the local edit case would have one if it got past the argument check.
        const auto run = Run([&](const Frame& f) { hr = c.call(f.Open().get()); }, {{"answers", {{{"value", 1}}}}});
        EXPECT_EQ(hr, c.expected);
        // The refused call leaves no entry, so only RETURN remains in the transcript.
        EXPECT_EQ(run.Calls(), Json::array({Json::array({"RETURN"})})) << "a refused call is not in the transcript";
    }
}

// ------------------------------------------------------------ values and ids

TEST_F(MethodContextTest, ValuesStartFromTheScriptAndConvertOnRead) {
    // Each case gives the script's starting values, the variable read, and the expected integer
    // and float reads.
    struct Read {
        const char* title;
        Json values;
        const char16_t* variable;
        HRESULT integerResult;
        std::int16_t integer;
        double real;  // NaN: expect NaN
    } const reads[] = {
        {"integer", {{"dev_var", 300}}, u"dev_var", S_OK, 300, 300.0},
        // the platform's conversion rounds half to even
        {"float", {{"float_var", 2.5}}, u"float_var", S_OK, 2, 2.5},
        {"never set", Json::object(), u"pong", S_OK, 0, 0.0},
        {"beyond 16 bits", {{"dev_var", 70000}}, u"dev_var", DISP_E_OVERFLOW, 0, 70000.0},
        {"not a number", {{"float_var", "NaN"}}, u"float_var", DISP_E_OVERFLOW, 0, std::nan("")},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.title);
        const auto run = Run(
            [&](const Frame& f) {
                auto c = f.Open();
                std::int16_t i = -1;
                double d = -1;
                // The integer read's HRESULT is compared rather than checked, so an expected
                // overflow does not end the body.
                EXPECT_EQ(c->GetIntegerValue(BStr(r.variable).get(), &i), r.integerResult);
                if (r.integerResult == S_OK) {
                    EXPECT_EQ(i, r.integer);
                }
                // The float read is expected to succeed in every case, so it is checked.
                check(c->GetFloatValue(BStr(r.variable).get(), &d));
                // NaN never compares equal, so that case is tested with isnan.
                if (std::isnan(r.real)) {
                    EXPECT_TRUE(std::isnan(d));
                } else {
                    EXPECT_EQ(d, r.real);
                }
            },
            {{"values", r.values}});
        EXPECT_EQ(run.result, S_OK);
    }
}

// A name that is no variable of the device has no value to read, write or
// edit: the call fails and names it, while an id is still given for it.
TEST_F(MethodContextTest, ANameThatIsNoVariableFailsEveryValueAccess) {
    // Each case makes one value access through the unknown name and returns its HRESULT.
    struct Case {
        const char* title;
        std::function<HRESULT(IDDMethodContext*)> call;
    };
    const BStr unknown(u"!Nothing!");
    const BStr known(u"dev_var");
    // b is shared by reference among the cases that write; its value is not examined.
    VARIANT_BOOL b = 0;
    const Case cases[] = {
        {"integer read", [&](IDDMethodContext* c) { std::int16_t v = 0; return c->GetIntegerValue(unknown.get(), &v); }},
        {"float read", [&](IDDMethodContext* c) { double v = 0; return c->GetFloatValue(unknown.get(), &v); }},
        {"integer write", [&](IDDMethodContext* c) { return c->SetIntegerValue(unknown.get(), 1, &b); }},
        {"integer assignment", [&](IDDMethodContext* c) { return c->AssignInteger(unknown.get(), 1, &b); }},
        {"float write", [&](IDDMethodContext* c) { return c->SetFloatValue(unknown.get(), 1.0f, &b); }},
        {"float assignment", [&](IDDMethodContext* c) { return c->AssignFloat(unknown.get(), 1.0f, &b); }},
        {"copy into it", [&](IDDMethodContext* c) { return c->CopyVariable(unknown.get(), known.get(), &b); }},
        {"copy from it", [&](IDDMethodContext* c) { return c->CopyVariable(known.get(), unknown.get(), &b); }},
        {"edit", [&](IDDMethodContext* c) {
             std::int32_t r = 0;
             return c->EditDeviceVariable(BStr(u"Edit").get(), NoIds(), unknown.get(), &r);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        HRESULT hr = S_OK;
        std::int16_t id = 0;
        const auto run = Run(
            [&](const Frame& f) {
                auto context = f.Open();
                // The id is taken before the failing call. Even an unknown name gets a nonzero id.
                check(context->GetVariableId(unknown.get(), &id));
                hr = c.call(context.get());
            },
            {{"values", {{"dev_var", 4}}}, {"answers", {{{"result", 0}}}}});
        EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
        EXPECT_NE(id, 0);
        EXPECT_EQ(run.note, R"(no variable named "!Nothing!")");
        // Whichever side of the copy names the unknown variable, dev_var keeps the 4 it started
        // with.
        EXPECT_EQ(ValueOf("dev_var")->lVal, 4) << "nothing was written";
    }
}

TEST_F(MethodContextTest, AScriptNamingNoVariableFailsWhereTheValueIsSet) {
    std::int32_t r = 0;
    HRESULT sendResult = S_OK;
    // The reply for command 40 sets a variable the device does not have, so the Send itself fails
    // with DISP_E_UNKNOWNNAME.
    auto run = Run([&](const Frame& f) {
        auto c = f.Open();
        auto status = NewCharArray(3);
        IDDCharArray* s = status.get();
        sendResult = c->Send(40, &s, &r);
    },
                   {{"sends", {{"40", {{"response_code", 0}, {"values", {{"no_such_variable", 3}}}}}}}});
    EXPECT_EQ(sendResult, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(run.note, R"(no variable named "no_such_variable")");

    // The script's starting values name an unknown variable. The run fails with that code even
    // though the body only opens a context.
    run = Run([](const Frame& f) { f.Open(); }, {{"values", {{"no_such_variable", 3}}}});
    EXPECT_EQ(run.result, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(run.note, R"(no variable named "no_such_variable")");
}

TEST_F(MethodContextTest, IdsAreStablePerNameAndNameThePromptsVariables) {
    std::vector<std::int16_t> ids;
    const auto run = Run([&](const Frame& f) {
        auto c = f.Open();
        // The first and third names are the same, so they must get the same id; the unknown name
        // gets an id of its own.
        for (const char16_t* name : {u"loopCurrent", u"unknown_thing", u"loopCurrent"}) {
            std::int16_t id = 0;
            check(c->GetVariableId(BStr(name).get(), &id));
            ids.push_back(id);
        }
        // Slot 0 gets the unknown name's id, slot 1 stays 0 and is listed as null, slot 2 gets
        // loopCurrent's id, and slot 3 gets a number never given out, which is listed as the
        // number itself.
        IdsArray array(4);
        array.Set(0, ids[1]);
        array.Set(2, ids[0]);
        array.Set(3, 999);  // never given out
        check(c->ShowMessage(BStr(u"%{0} %{2}").get(), array.ByRef()));
    });
    ASSERT_EQ(run.result, S_OK);
    EXPECT_NE(ids[0], 0);
    EXPECT_NE(ids[1], 0);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(ids[0], ids[2]);
    // Entry 3 is the ShowMessage, after the three GetVariableId calls.
    EXPECT_EQ(run.Calls()[3],
              Json::parse(R"(["ShowMessage", "%{0} %{2}", ["unknown_thing", null, "loopCurrent", 999]])"));
}

// ------------------------------------------------------------ abort state and abort methods

TEST_F(MethodContextTest, AnAbortIsPendingFromItsRequestOnForTheWholeRun) {
    // abort_at counts AbortRequested calls from 1: with 3, the first two answer false and every
    // later one true. Null means never.
    struct Case {
        const char* title;
        Json abortAt;
        bool processAbortAfter;  // ProcessAbort after the second request
        std::vector<bool> expected;
    } const cases[] = {
        {"never", nullptr, false, {false, false, false, false}},
        {"from the third", 3, false, {false, false, true, true}},
        {"from the first", 1, false, {true, true, true, true}},
        {"after ProcessAbort", nullptr, true, {false, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<bool> answers;
        const auto run = Run(
            [&](const Frame& f) {
                auto ctx = f.Open();
                for (int i = 0; i < 4; ++i) {
                    VARIANT_BOOL pending = 0;
                    check(ctx->AbortRequested(&pending));
                    answers.push_back(pending == VARIANT_TRUE);
                    // ProcessAbort between the second and third requests makes every later request
                    // answer true.
                    if (i == 1 && c.processAbortAfter) check(ctx->ProcessAbort());
                }
            },
            {{"abort_at", c.abortAt}});
        EXPECT_EQ(run.result, S_OK);
        EXPECT_EQ(answers, c.expected);
    }
}

TEST_F(MethodContextTest, AbortMethodsShareTheRunOfTheMethodThatAborts) {
    std::vector<std::vector<std::u16string>> lists;
    // Collects the names of the abort-method list, checking that each entry is a method, and
    // returns the list so it can be looked at again later.
    auto names = [&](IDDMethodContext* c) {
        ComPtr<IDDReferenceList> list;
        check(c->AbortMethods(list.put()));
        std::vector<std::u16string> n;
        for (const auto& r : HostCast<DDReferenceList>(list)->Entries()) {
            EXPECT_EQ(ReadTarget(r.get()).kind, ItemKind_Method);
            n.push_back(*ReadTarget(r.get()).name);
        }
        lists.push_back(n);
        return list;
    };
    bool abortSeenInside = false;
    // abort_at is 1, so the very first AbortRequested answers true.
    const auto run = Run(
        [&](const Frame& f) {
            auto c = f.Open();
            VARIANT_BOOL b = 0;
            check(c->AddAbortMethod(BStr(u"first").get(), &b));
            check(c->AddAbortMethod(BStr(u"second").get(), &b));
            check(c->AbortRequested(&b));
            // ASSERT_EQ inside the body only leaves the body, not the test.
            ASSERT_EQ(b, VARIANT_TRUE);
            auto snapshot = names(c.get());
            for (const auto& abortMethod : {u"first", u"second"}) {
                // Opening a context for an abort method's name runs it within the same run. The
                // transcript brackets its calls with RUN_ABORT_METHOD and END_ABORT_METHOD.
                auto inner = f.Open(abortMethod);
                VARIANT_BOOL pending = 0;
                check(inner->AbortRequested(&pending));
                abortSeenInside = pending == VARIANT_TRUE;
                // The abort-method list is shared, so this empties the list the outer context
                // reports. The later names call finds it empty.
                check(inner->RemoveAllAbortMethods());  // seen by the outer context too
            }
            names(c.get());
            // The list handed out before the removal keeps both of its entries.
            EXPECT_EQ(HostCast<DDReferenceList>(snapshot)->Entries().size(), 2u) << "a list handed out stays";
        },
        {{"abort_at", 1}});
    ASSERT_EQ(run.result, S_OK) << run.note;
    EXPECT_TRUE(abortSeenInside) << "the abort stays pending in abort methods";
    // The first AbortMethods call lists both methods; the second, after the abort methods cleared
    // the list, lists none.
    EXPECT_EQ(lists, (std::vector<std::vector<std::u16string>>{{u"first", u"second"}, {}}));
    const Json expected = Json::parse(R"([
        ["AddAbortMethod", "first"], ["AddAbortMethod", "second"], ["AbortRequested"], ["AbortMethods"],
        ["RUN_ABORT_METHOD", "first"], ["AbortRequested"], ["RemoveAllAbortMethods"], ["END_ABORT_METHOD", "first"],
        ["RUN_ABORT_METHOD", "second"], ["AbortRequested"], ["RemoveAllAbortMethods"], ["END_ABORT_METHOD", "second"],
        ["AbortMethods"], ["RETURN"]
    ])");
    EXPECT_EQ(run.Calls(), expected) << run.Calls().dump();
}

TEST_F(MethodContextTest, EachRunStartsAfresh) {
    std::vector<std::int16_t> firstIds;
    // The body runs twice and checks that nothing carries over: the abort list starts empty
    // although the first run added "x", and no abort is pending although the first run called
    // ProcessAbort.
    auto body = [&](const Frame& f) {
        auto c = f.Open();
        std::int16_t id = 0;
        VARIANT_BOOL b = 0;
        check(c->GetVariableId(BStr(u"later").get(), &id));
        firstIds.push_back(id);
        ComPtr<IDDReferenceList> list;
        check(c->AbortMethods(list.put()));
        EXPECT_TRUE(HostCast<DDReferenceList>(list)->Entries().empty());
        check(c->AddAbortMethod(BStr(u"x").get(), &b));
        check(c->AbortRequested(&b));
        EXPECT_EQ(b, VARIANT_FALSE);
        check(c->ProcessAbort());
    };
    EXPECT_EQ(Run(body).result, S_OK);
    EXPECT_EQ(Run(body).result, S_OK);
    // The id given for the same name is the same in both runs.
    EXPECT_EQ(firstIds[0], firstIds[1]);
}

// ------------------------------------------------------------ faults and objects

TEST_F(MethodContextTest, AFailedContextCallChangesNothingAndEndsTheRun) {
    // The first Send of the run fails with kInjected before doing anything.
    Faults::FailFirst("IDDMethodContext.Send", kInjected);
    const auto run = Run(
        [](const Frame& f) {
            auto c = f.Open();
            auto status = NewCharArray(3);
            IDDCharArray* s = status.get();
            std::int32_t r = 0;
            // check leaves the body on the injected failure, so the run's result is kInjected.
            check(c->Send(40, &s, &r));
        },
        {{"sends", {{"40", {{"response_code", 0}, {"values", {{"dev_var", 4}}}}}}}});
    EXPECT_EQ(run.result, kInjected);
    // The failed call is not recorded, so the transcript is empty, without even RETURN.
    EXPECT_TRUE(run.calls.empty()) << run.Calls().dump();
    // The reply's dev_var = 4 was never applied, so dev_var still has no value.
    EXPECT_EQ(ValueOf("dev_var")->vt, VT_EMPTY);
}

TEST_F(MethodContextTest, ContextCallsAreTracedHostCalls) {
    // Tracing is on for the run only, so the lines read afterwards come from it alone.
    StartTrace();
    Run([](const Frame& f) {
        auto c = f.Open();
        check(c->SetRetryCount(3));
        check(c->Delay(1, BStr(u"Wait").get(), NoIds()));
    });
    Trace::Off();
    // The trace shows GetMethodContext with the method item and its name, and each context call
    // with its arguments.
    EXPECT_EQ(LinesOf("IDDComponentModel.GetMethodContext"),
              std::vector<std::string>{"IDDComponentModel.GetMethodContext(<DDMethod meth_a>, \"meth_a\")"});
    EXPECT_EQ(LinesOf("IDDMethodContext.SetRetryCount"), std::vector<std::string>{"IDDMethodContext.SetRetryCount(3)"});
    EXPECT_EQ(LinesOf("IDDMethodContext.Delay"), std::vector<std::string>{"IDDMethodContext.Delay(1, \"Wait\", I2 0)"});
}

TEST_F(MethodContextTest, TheLocalsTableIsTheHostsOnlyDuringARun) {
    // Outside a run, a collection made through CLSID_Collection is not the host's locals table.
    EXPECT_EQ(HostCast<DDLocalsTable>(comrt::CreateInstance<_Collection>(CLSID_Collection)), nullptr);
    std::vector<std::optional<std::u16string>> keys;
    const auto run = Run([&](const Frame& f) {
        auto c = f.Open();
        auto table = comrt::CreateInstance<_Collection>(CLSID_Collection);
        auto* own = HostCast<DDLocalsTable>(table);
        ASSERT_NE(own, nullptr);
        std::int32_t a = 0, b = 0, d = 0;
        // Adds a local by reference under key, placed according to before and after. An empty
        // Variant means no placement.
        auto add = [&](std::int32_t* local, const char16_t* key, Variant before, Variant after) {
            Variant item;
            item.put()->vt = VT_BYREF | VT_I4;
            item.get()->plVal = local;
            Variant k = Variant::Str(key);
            check(table->Add(item.get(), k.get(), before.get(), after.get()));
        };
        add(&a, u"a", Variant(), Variant());
        // Before index 1, that is, before "a", giving [b, a].
        add(&b, u"b", Variant::I4(1), Variant());      // before the first
        // After "B", which matches "b", giving [b, d, a]. Removing "A" then takes out "a", leaving
        // [b, d].
        add(&d, u"d", Variant(), Variant::Str(u"B"));  // after "b" (keys ignore case)
        Variant removed = Variant::Str(u"A");
        check(table->Remove(removed.get()));
        keys = own->Keys();
        _Collection* t = table.get();
        check(c->SetLocals(&t));
    });
    ASSERT_EQ(run.result, S_OK);
    EXPECT_EQ(keys, (std::vector<std::optional<std::u16string>>{u"b", u"d"}));
    EXPECT_EQ(run.Calls()[0], Json::parse(R"(["SetLocals", ["b", "d"]])"));
    // Once the run is over, CLSID_Collection again gives a collection that is not the host's.
    EXPECT_EQ(HostCast<DDLocalsTable>(comrt::CreateInstance<_Collection>(CLSID_Collection)), nullptr);
}

TEST_F(MethodContextTest, AForeignLocalsTableIsListedWithoutKeys) {
    const auto run = Run([](const Frame& f) {
        auto c = f.Open();
        ComPtr<_Collection> table;
        // CreateCollection gives a collection that is not the host's locals table.
        check(comrt::CreateCollection(table.put()));
        Variant item = Variant::I4(1), key = Variant::Str(u"k");
        check(table->Add(item.get(), key.get(), nullptr, nullptr));
        _Collection* t = table.get();
        check(c->SetLocals(&t));
    });
    // The host cannot read the keys of a foreign table, so its one item is listed as null.
    EXPECT_EQ(run.Calls()[0], Json::parse(R"(["SetLocals", [null]])"));
}

TEST_F(MethodContextTest, NullArgumentsOfGetMethodContextAreRefused) {
    BStr name(u"meth_a");
    ComPtr<IDispatch> context;
    // A null item pointer is refused.
    EXPECT_EQ(host->ComponentModel()->GetMethodContext(nullptr, name.addressof(), context.put()), E_POINTER);
    IDDItem* item = nullptr;
    // A valid pointer to a null item with a null name is refused too, and the context is left
    // null.
    EXPECT_EQ(host->ComponentModel()->GetMethodContext(&item, nullptr, context.put()), E_POINTER);
    EXPECT_EQ(context, nullptr);
}

TEST_F(MethodContextTest, AMethodCanBeRunAsAnAbortMethodWouldBe) {
    std::vector<VARIANT_BOOL> seen;
    // The body is installed directly here, to look at the raw arguments the host passes.
    model->methodBody = [&](IDDKernel*, IDDComponentModel*, BSTR* name, IDDItem** obj, VARIANT_BOOL* inAbort) {
        EXPECT_EQ(comrt::View(*name), u"meth_a");
        EXPECT_EQ(*obj, host->FindItem("meth_a")->ItemFace().get());
        seen.push_back(*inAbort);
    };
    EXPECT_EQ(host->RunMethod("meth_a").result, S_OK);
    // The third argument asks for an abort-method run, which the body sees as inAbort being
    // VARIANT_TRUE.
    EXPECT_EQ(host->RunMethod("meth_a", {}, true).result, S_OK);
    model->methodBody = nullptr;
    EXPECT_EQ(seen, (std::vector<VARIANT_BOOL>{VARIANT_FALSE, VARIANT_TRUE}));
}

TEST_F(MethodContextTest, RunningAnUnknownMethodIsRefused) {
    const auto run = host->RunMethod("no_such_method");
    // An unknown method name is refused before any body runs, so no calls are recorded.
    EXPECT_EQ(run.result, TYPE_E_ELEMENTNOTFOUND);
    EXPECT_TRUE(run.calls.empty());
}

// ------------------------------------------------------------ character arrays

TEST_F(MethodContextTest, CharacterArrays) {
    // Four elements, indexes 0 to 3; 4 and -1 are out of range.
    auto array = NewCharArray(4);
    std::uint8_t e = 0xFF;
    BStr text;
    check(array->get_Text(text.put()));
    EXPECT_EQ(text.view(), u"");
    EXPECT_EQ(array->get_Element(4, &e), E_INVALIDARG);
    EXPECT_EQ(array->get_Element(-1, &e), E_INVALIDARG);
    EXPECT_EQ(array->put_Size(-1), E_INVALIDARG);

    // The text is longer than the four elements, yet it reads back whole.
    check(array->put_Text(BStr(u"Hello world").get()));
    check(array->get_Text(text.put()));
    EXPECT_EQ(text.view(), u"Hello world") << "a text put is read back whole";
    check(array->get_Element(1, &e));
    EXPECT_EQ(e, 'e');

    // Fill sets raw bytes. The text stops at the first 0, while element 3 still holds 7.
    HostCast<DDCharArray>(array)->Fill({'O', 'K', 0, 7});
    check(array->get_Text(text.put()));
    EXPECT_EQ(text.view(), u"OK") << "filled elements read up to the first 0";
    check(array->get_Element(3, &e));
    EXPECT_EQ(e, 7);
}

// ------------------------------------------------------------ method items

TEST_F(MethodContextTest, MethodAttributesAreDumpedWhereWrittenAndResetOnCompute) {
    auto* method = host->Find<DDMethod>("meth_a");
    ASSERT_NE(method, nullptr);
    ComPtr<IDDMethod> face(method);
    // Written before the dump, which computes from a fresh state, so neither this label nor this
    // validity shows in it.
    check(face->put_Label(BStr(u"").get()));
    check(face->put_Validity(VARIANT_FALSE));
    // Returns the dumped entry for meth_a, or an empty JSON value if the dump has none.
    auto dumped = [&] {
        const Json dump = host->DumpJson();
        for (const auto& item : dump["items"])
            if (item["name"] == "meth_a") return item;
        return Json();
    };
    // DumpJson computes every item first, from a fresh state: the fake sets
    // nothing, so only what is written afterwards shows.
    EXPECT_EQ(dumped(), Json::parse(R"({"name": "meth_a", "kind": "Method"})"));
    check(face->put_Label(BStr(u"Loop Test").get()));
    check(face->put_Help(BStr(u"Help|fr|Aide").get()));
    check(face->put_Validity(VARIANT_TRUE));
    // Dump is read directly here, without the computing step DumpJson runs, so the attributes just
    // written show.
    EXPECT_EQ(method->Dump(),
              Json::parse(R"({"name": "meth_a", "kind": "Method", "Label": "Loop Test", "Help": "Help|fr|Aide",
                              "Validity": true})"));
}

// ------------------------------------------------------------ scripts

TEST(MethodScriptTest, BadScriptsAreRefusedWithAReason) {
    // Each text breaks one rule: a top-level array, an unknown key, a non-integer answer, an
    // unknown answer key, a non-numeric command, a response code above 255, an empty reply list,
    // an unknown reply key, an array value, or an abort_at below 1.
    const char* const bad[] = {
        R"([])",
        R"({"answer": []})",
        R"({"answers": [1.5]})",
        R"({"answers": [{"val": 1}]})",
        R"({"sends": {"x": {"response_code": 0}}})",
        R"({"sends": {"40": {"response_code": 256}}})",
        R"({"sends": {"40": []}})",
        R"({"sends": {"40": {"code": 1}}})",
        R"({"values": {"a": [1]}})",
        R"({"abort_at": 0})",
    };
    for (const char* text : bad) {
        std::string error;
        // Each bad script must also come with a reason in error.
        EXPECT_FALSE(MethodScript::Parse(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // The good script has a null value, a string answer value, a reply list for command 48, and a
    // null abort_at, which gives no abort.
    const auto good = MethodScript::Parse(
        nlohmann::json::parse(R"({"values": {"a": 1, "b": "NaN", "c": null}, "answers": [0, {"value": "x"}],
                                  "sends": {"48": [{"response_code": 32}, {"values": {"d": 2}}]}, "abort_at": null})"),
        error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->answers.size(), 2u);
    EXPECT_EQ(good->sends.at(48).size(), 2u);
    EXPECT_FALSE(good->abortAt);
    // Values keep their order, so index 1 is "b", whose "NaN" string became a NaN double.
    EXPECT_TRUE(std::isnan(good->values[1].second->dblVal));
}

}  // namespace
}  // namespace refhost::testing

// ------------------------------------------------------------ ddhost run

namespace refhost::testing {
namespace {

struct Outcome {
    // The exit code, or -1 if the process could not be started or did not exit normally.
    int status;
    std::string output;  // stdout and stderr
};

Outcome Ddhost(const std::string& args) {
    // The paths are wrapped in single quotes so the shell keeps spaces in them, and 2>&1 merges
    // the error output into what the pipe reads.
    const std::string command =
        std::string("'") + DDHOST_PATH + "' --module '" + FAKE_MODULE_PATH + "' " + args + " 2>&1";
    Outcome run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
    const int raw = ::pclose(pipe);
    // WEXITSTATUS is valid only after a normal exit, which WIFEXITED checks.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A script file that lives as long as the test.
class ScriptFile {
public:
    // The process id and a counter keep file names apart between parallel test processes and
    // between files in one test.
    explicit ScriptFile(const std::string& text)
        : path_(::testing::TempDir() + "ddhost_script_" + std::to_string(::getpid()) + "_" + std::to_string(next_++) +
                ".json") {
        // The temporary stream is flushed and closed at the end of this statement, before any
        // ddhost run reads the file.
        std::ofstream(path_) << text;
    }
    // Removes the file when the test's ScriptFile goes out of scope.
    ~ScriptFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    // One counter shared by all ScriptFile objects in the process.
    static inline int next_ = 0;
    std::string path_;
};

TEST(DdhostRunTest, PrintsTheTranscriptForPeopleAndPrograms) {
    // A script that only sets dev_var, with no answers, sends or abort, so the body ends at once.
    ScriptFile script(R"({"values": {"dev_var": 1}, "answers": [], "sends": {}, "abort_at": null})");
    // With --json, the output has the same method, result, calls and returns as a run's JSON.
    const Outcome json = Ddhost("run meth_a --json --script '" + script.path() + "'");
    ASSERT_EQ(json.status, 0) << json.output;
    EXPECT_EQ(nlohmann::ordered_json::parse(json.output),
              nlohmann::ordered_json::parse(
                  R"({"method": "meth_a", "result": 0, "calls": [["RETURN"]], "returns": [null]})"));

    // Without a script or --json, ddhost prints the text form.
    const Outcome text = Ddhost("run meth_a");
    ASSERT_EQ(text.status, 0) << text.output;
    EXPECT_EQ(text.output, "Method meth_a\n  returned\nResult: 0x00000000\n");
}

TEST(DdhostRunTest, RefusesWhatItCannotRun) {
    ScriptFile bad(R"({"answers": [1.5]})");
    ScriptFile notJson("{");
    // Each case gives the arguments, the exit code expected and a phrase the output must contain.
    struct Case {
        std::string args;
        int status;
        const char* says;
    } const cases[] = {
        {"run no_such_method", 1, "no method named \"no_such_method\""},
        {"run meth_a --script '" + bad.path() + "'", 2, "bad script: answers[0] must be an integer"},
        {"run meth_a --script '" + notJson.path() + "'", 2, "the script is no JSON"},
        {"run meth_a --script /no/such/file.json", 2, "cannot read the script"},
        {"run", 106, "METHOD is required"},
    };
    for (const auto& c : cases) {
        const Outcome o = Ddhost(c.args);
        EXPECT_EQ(o.status, c.status) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
}

}  // namespace
}  // namespace refhost::testing
