// The dispatch scan and store, on a table of test procedures.
#include "server/dispatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "comrt/object.h"

namespace ddk::testing {
namespace {

using comrt::BStr;
using comrt::ComPtr;

// The interface each test procedure receives and returns. Id lets Describe print which object a
// pointer holds. The protected destructor means the object cannot be deleted through an ITestFace
// pointer.
struct ITestFace : IUnknown {
    static constexpr IID iid = MakeGuid("{5B8E2C61-0F3A-4D7E-9C21-7A4B6E0D3F15}");
    virtual int Id() = 0;

protected:
    ~ITestFace() = default;
};

// Counts its live instances in live. Each case can then check, after the run, that every reference
// taken during a dispatch was released back to zero.
class TestObject final : public comrt::ComObject<TestObject, ITestFace> {
public:
    explicit TestObject(int id) : id_(id) { ++live; }
    ~TestObject() override { --live; }
    int Id() override { return id_; }
    static inline int live = 0;

private:
    int id_;
};

// Only its presence matters: procedures receive it as Kernel. Every resolve method fails with
// E_NOTIMPL, since no case resolves anything through it.
class FakeKernel final : public comrt::ComObject<FakeKernel, IDDKernel> {
public:
    HRESULT ResolveVariable(hosttypes::IDDReference**, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveArray(hosttypes::IDDReference**, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveCollection(hosttypes::IDDReference**, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveElement(IDDArray**, VARIANT*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveMember(IDDCollection**, VARIANT*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveMethod(hosttypes::IDDReference**, IDispatch**) override { return E_NOTIMPL; }
};

// Like the kernel, it is only passed through to the procedures as ComponentModel; none of its
// methods is expected to succeed.
class FakeModel final : public comrt::ComObject<FakeModel, IDDComponentModel> {
public:
    HRESULT GetMethodContext(IDDItem**, BSTR*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_Items(hosttypes::IDDItemTable**) override { return E_NOTIMPL; }
    HRESULT get_ErrorLog(hosttypes::IDDErrorLog**) override { return E_NOTIMPL; }
};

// Fail throws this code, and the "failing procedure" case expects exactly this code back from the
// dispatch.
constexpr HRESULT ProcedureFailure = MakeHResult(0x80041234u);
// Each procedure appends one line here when it runs, naming itself and the object it got. A case
// can then check which procedure ran, or that none did. RunDispatch empties it before each run.
std::vector<std::string> calls;

std::string Describe(ITestFace* obj) { return obj ? std::to_string(obj->Id()) : "null"; }

// Reports " held" only when both kernel and model arrive non-null. It returns the object it was
// given, so a match leaves the caller's Obj as it was.
ComPtr<ITestFace> Touch(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, ITestFace*& Obj) {
    calls.push_back("touch " + Describe(Obj) + (Kernel && ComponentModel ? " held" : " unheld"));
    return ComPtr<ITestFace>(Obj);
}
ComPtr<ITestFace> Other(ComPtr<IDDKernel>, ComPtr<IDDComponentModel>, ITestFace*& Obj) {
    calls.push_back("other " + Describe(Obj));
    return ComPtr<ITestFace>(Obj);
}
// Returns a new object with id 2. The "result is stored into Obj" case expects that object to end
// up in the caller's variable as well as in the result.
ComPtr<ITestFace> Replace(ComPtr<IDDKernel>, ComPtr<IDDComponentModel>, ITestFace*& Obj) {
    calls.push_back("replace " + Describe(Obj));
    return TestObject::Create(2);
}
ComPtr<ITestFace> Fail(ComPtr<IDDKernel>, ComPtr<IDDComponentModel>, ITestFace*& Obj) {
    calls.push_back("fail " + Describe(Obj));
    comrt::Throw(ProcedureFailure);
}
// Returns null. The "procedure returns null" case expects E_POINTER, with Obj left at object 1 and
// an empty result.
ComPtr<ITestFace> Nothing(ComPtr<IDDKernel>, ComPtr<IDDComponentModel>, ITestFace*& Obj) {
    calls.push_back("nothing " + Describe(Obj));
    return nullptr;
}

using Row = CatalogueEntry<AttributeProcedure<ITestFace>>;
// Holds a row with no procedure ("pending") and two rows named "twice", so the scan's choice
// between equal names shows; the cases expect the first, Touch, to run. "last" sits at the end, so
// a match there needs the scan to reach the final row.
const Row Table[] = {
    {u"touch", Touch},     {u"pending", nullptr}, {u"replace", Replace}, {u"fail", Fail},
    {u"nothing", Nothing}, {u"twice", Touch},     {u"twice", Other},     {u"last", Other},
};

struct Case {
    const char* title;
    std::optional<std::u16string_view> name;  // nullopt: a null string
    bool withObj;
    HRESULT hr;
    std::vector<std::string> calls;
    std::string objAfter;  // the Obj variable after the call
    std::string result;
};

struct Outcome {
    HRESULT hr;
    std::string objAfter;
    std::string result;
};

// Builds the caller's side of one dispatch: a name string (null when the case has none), an Obj
// variable owning one reference to object 1, and an optional kernel and model. The dispatch runs
// under Guarded, so a thrown code comes back as the HRESULT.
Outcome RunDispatch(const Case& c, bool withKernel = true, bool withModel = true) {
    calls.clear();
    BStr name = c.name ? BStr(*c.name) : BStr();
    // The string's pointer is kept so that, after the call, the check can show the dispatch
    // neither replaced nor reallocated the caller's name.
    const BSTR nameBefore = name.get();
    // detach leaves the reference in the raw variable, as a caller's in/out parameter would hold
    // it. The attach below takes it back so it is released.
    ITestFace* obj = c.withObj ? TestObject::Create(1).detach() : nullptr;
    ComPtr<IDDKernel> kernel = withKernel ? FakeKernel::Create() : nullptr;
    ComPtr<IDDComponentModel> model = withModel ? FakeModel::Create() : nullptr;
    ComPtr<ITestFace> result;
    // When Fail throws, the assignment to result never happens, so result stays empty and Describe
    // prints "null" for it.
    const HRESULT hr = comrt::Guarded(
        [&] { result = DispatchAttributes<&Row::procedure>(Rows(Table), kernel, model, *name.addressof(), obj); });
    EXPECT_EQ(name.get(), nameBefore) << "the caller's name is left alone";
    Outcome outcome{hr, Describe(obj), Describe(result.get())};
    ComPtr<ITestFace>::attach(obj);  // the caller's variable owned a reference
    return outcome;
}

TEST(Dispatch, ExactNamesOnly) {
    // Each row gives the name, whether Obj starts as object 1, the expected HRESULT, the procedure
    // lines logged, then Obj and the result as Describe prints them. A different case, a blank, a
    // prefix, an empty or null name, or an embedded zero all give S_OK with nothing called. A null
    // Obj is refused with E_POINTER only when a procedure would run.
    const Case cases[] = {
        {"match", u"touch", true, S_OK, {"touch 1 held"}, "1", "1"},
        {"first of two equal names", u"twice", true, S_OK, {"touch 1 held"}, "1", "1"},
        {"last row", u"last", true, S_OK, {"other 1"}, "1", "1"},
        {"other case", u"Touch", true, S_OK, {}, "1", "1"},
        {"trailing blank", u"touch ", true, S_OK, {}, "1", "1"},
        {"leading blank", u" touch", true, S_OK, {}, "1", "1"},
        {"prefix", u"touc", true, S_OK, {}, "1", "1"},
        {"empty", u"", true, S_OK, {}, "1", "1"},
        {"null", std::nullopt, true, S_OK, {}, "1", "1"},
        {"with a zero inside", std::u16string_view(u"touch\0x", 7), true, S_OK, {}, "1", "1"},
        {"procedure not written yet", u"pending", true, S_OK, {}, "1", "1"},
        {"null Obj, no match", u"nobody", false, S_OK, {}, "null", "null"},
        {"null Obj, procedure not written yet", u"pending", false, S_OK, {}, "null", "null"},
        {"null Obj, procedure exists", u"touch", false, E_POINTER, {}, "null", "null"},
        {"result is stored into Obj", u"replace", true, S_OK, {"replace 1"}, "2", "2"},
        {"failing procedure", u"fail", true, ProcedureFailure, {"fail 1"}, "1", "null"},
        {"procedure returns null", u"nothing", true, E_POINTER, {"nothing 1"}, "1", "null"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunDispatch(c);
        EXPECT_EQ(outcome.hr, c.hr) << c.title;
        EXPECT_EQ(calls, c.calls) << c.title;
        EXPECT_EQ(outcome.objAfter, c.objAfter) << c.title;
        EXPECT_EQ(outcome.result, c.result) << c.title;
        // A count of zero after each case shows every reference from Create, detach, the
        // procedures and the result was released, on the failure paths too.
        EXPECT_EQ(TestObject::live, 0) << c.title << ": every reference released";
    }
}

// With a matching name, a missing kernel or model gives E_POINTER before the procedure runs and
// leaves Obj as object 1. With no match, both may be missing and the call still succeeds, passing
// Obj through.
TEST(Dispatch, NullKernelOrModelStopsOnlyACall) {
    const Case call{"call", u"touch", true, E_POINTER, {}, "1", "null"};
    // The two pairs are (kernel missing, model present) and (kernel present, model missing).
    for (auto [kernel, model] : {std::pair{false, true}, std::pair{true, false}}) {
        const Outcome outcome = RunDispatch(call, kernel, model);
        EXPECT_EQ(outcome.hr, E_POINTER);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(outcome.objAfter, "1");
    }
    const Case none{"no match", u"nobody", true, S_OK, {}, "1", "1"};
    const Outcome outcome = RunDispatch(none, false, false);
    EXPECT_EQ(outcome.hr, S_OK);
    EXPECT_EQ(outcome.result, "1");
    EXPECT_EQ(TestObject::live, 0);
}

}  // namespace
}  // namespace ddk::testing
