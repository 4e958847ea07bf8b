// The variable recipe's blocks, run on a registered variable of the real
// model, against the host calls they must make.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host_support.h"
#include "variables/recipe.h"

namespace ddk::testing {
namespace {

using hosttypes::IDDVarType;

// Every Recipe test runs its blocks on this variable, which Variable() looks up by this name in
// the host's model.
constexpr char Subject[] = "dummy_variable";  // a variable no code path reads

// Each test starts from a host whose InitAll has succeeded, and Run clears the trace first, so
// Lines() holds only the calls made by the blocks under test.
class Recipe : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        // ASSERT_EQ in SetUp is fatal, so GoogleTest skips the test body when InitAll fails rather
        // than running it on a half-built model.
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    // The variable is looked up by name on every call rather than cached, so after Restart() it is
    // the variable of the new host.
    refhost::DDVariable& Variable() { return *host().Find<refhost::DDVariable>(Subject); }

    // Runs the blocks on the subject variable as a procedure would, with the
    // trace on; returns the result code.
    HRESULT Run(const std::function<void(VarAttrs&)>& blocks) {
        // The variable is fetched before the trace is cleared, so any call the lookup records is
        // wiped along with older lines.
        IDDVariable* obj = &Variable();
        // Clear comes before On so the trace starts empty and holds only the calls made inside the
        // guarded lambda.
        refhost::Trace::Clear();
        refhost::Trace::On();
        // Guarded runs the lambda and returns an HRESULT. The failure sweep shows that a failing
        // host call inside the blocks ends the lambda and that its code is what Guarded returns.
        const HRESULT hr = comrt::Guarded([&] {
            // VarAttrs is built from the kernel, the component model and the subject. The
            // null-argument test shows that a null variable alone is enough for Guarded to return
            // E_POINTER.
            VarAttrs v(host().Kernel(), host().ComponentModel(), obj);
            blocks(v);
            // This is reached only when every block has returned, and it checks that the recipe
            // hands back the same variable it was given.
            EXPECT_EQ(v.Result().get(), obj);
        });
        // The trace is switched off before returning, so calls a test makes afterwards, such as
        // Type() or get_Kind, add no lines.
        refhost::Trace::Off();
        return hr;
    }

    static std::vector<std::string> Lines() { return refhost::Trace::Lines(); }

    // The lines of the trace from `first` on, `count` of them.
    static std::vector<std::string> Slice(std::size_t first, std::size_t count) {
        const auto lines = Lines();
        // The end is clamped to the trace size, so a short trace yields fewer lines. The start is
        // not clamped, so `first` must not exceed the number of lines.
        return {lines.begin() + static_cast<std::ptrdiff_t>(first),
                lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), first + count))};
    }

    // This reads the type object the variable holds at this moment. Comparing it before and after
    // a block shows whether the block replaced the type.
    ComPtr<IDDVarType> Type() { return Variable().VarType(); }
};

// Classes first clears all 13 flags, 0 through 12, after one Class get. That makes 14 lines, which
// is why the class-order test slices from index 14.
std::vector<std::string> ClearedClasses() {
    std::vector<std::string> lines{"IDDVariable.Class get"};
    for (int i = 0; i <= 12; ++i) lines.push_back("IDDClassSet.Flag put(" + std::to_string(i) + ", False)");
    return lines;
}

// The exact trace of a typical sequence. Unsigned(3) writes kind 3 and size 3, then the defaults:
// scaling factor I2 1, display and edit format "%G", and arithmetic option 0. Each type write is
// preceded by a fresh VarType get.
TEST_F(Recipe, StandardOrderMakesExactlyTheBlocksCalls) {
    ASSERT_EQ(Run([](VarAttrs& v) {
                  v.Label(u"Dev id|fr|Id instrument");
                  v.Help(u"Help");
                  v.Classes({VariableClass_Device});
                  v.Handling({HandlingFlag_Read});
                  v.Unsigned(3);
              }),
              S_OK);
    std::vector<std::string> expected{"IDDVariable.Label put(\"Dev id|fr|Id instrument\")",
                                      "IDDVariable.Help put(\"Help\")"};
    for (auto& line : ClearedClasses()) expected.push_back(line);
    // Handling clears flags 0 and 1 before setting any. HandlingFlag_Read lands on index 1, and
    // VariableClass_Device lands on class flag 8.
    for (const char* line : {"IDDVariable.Class get", "IDDClassSet.Flag put(8, True)",
                             "IDDVariable.Handling put(0, False)", "IDDVariable.Handling put(1, False)",
                             "IDDVariable.Handling put(1, True)", "IDDVariable.VarType get", "IDDVarType.Kind put(3)",
                             "IDDVariable.VarType get", "IDDVarType.Size put(3)", "IDDVariable.VarType get",
                             "IDDVarType.ScalingFactor put(I2 1)", "IDDVariable.VarType get",
                             "IDDVarType.DisplayFormat put(\"%G\")", "IDDVariable.VarType get",
                             "IDDVarType.EditFormat put(\"%G\")", "IDDVariable.VarType get",
                             "IDDVarType.ArithmeticOption put(0)"})
        expected.push_back(line);
    // The whole trace is compared, so any extra, missing or reordered host call fails the test.
    EXPECT_EQ(Lines(), expected);
}

// The flags are written in the order given, not sorted (8, 10, then 9), and each flag put has its
// own Class get.
TEST_F(Recipe, ClassesKeepTheGivenOrderWithAFreshGetEach) {
    ASSERT_EQ(Run([](VarAttrs& v) { v.Classes({VariableClass_Device, VariableClass_Diagnostic, VariableClass_Dynamic}); }),
              S_OK);
    EXPECT_EQ(Slice(14, 6), (std::vector<std::string>{"IDDVariable.Class get", "IDDClassSet.Flag put(8, True)",
                                                      "IDDVariable.Class get", "IDDClassSet.Flag put(10, True)",
                                                      "IDDVariable.Class get", "IDDClassSet.Flag put(9, True)"}));
}

// The clearing writes come first (0 then 1), then the given flags in list order: Read as index 1,
// then Write as index 0.
TEST_F(Recipe, HandlingReadBeforeWriteAfterClearingBoth) {
    ASSERT_EQ(Run([](VarAttrs& v) { v.Handling({HandlingFlag_Read, HandlingFlag_Write}); }), S_OK);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"IDDVariable.Handling put(0, False)", "IDDVariable.Handling put(1, False)",
                                                 "IDDVariable.Handling put(1, True)", "IDDVariable.Handling put(0, True)"}));
}

// Unlike the kinds in the next test, Float and Integer start with a new DDVarType put by reference
// into the variable before any type write. Float writes kind 0 and no size; Integer(2) writes kind
// 2 and size 2.
TEST_F(Recipe, FloatAndIntegerPutANewTypeAndWriteThroughTheVariable) {
    for (bool isFloat : {true, false}) {
        SCOPED_TRACE(isFloat ? "Float" : "Integer");
        // The type is captured before Run so the test can show that the variable ends up holding a
        // different type object.
        const ComPtr<IDDVarType> before = Type();
        ASSERT_EQ(Run([&](VarAttrs& v) { isFloat ? v.Float() : v.Integer(2); }), S_OK);
        const auto lines = Lines();
        // This guards the direct indexing of the first four lines below.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], "new DDVarType");
        EXPECT_EQ(lines[1], "IDDVariable.VarType putref(<DDVarType>)");
        EXPECT_EQ(lines[2], "IDDVariable.VarType get");
        EXPECT_EQ(lines[3], isFloat ? "IDDVarType.Kind put(0)" : "IDDVarType.Kind put(2)");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDVarType.Size put(2)"), isFloat ? 0 : 1);
        // The writes landed on the new type object the host now holds.
        EXPECT_NE(Type(), before);
        // The starting value of -1 is neither expected kind, so an out parameter left unwritten
        // would fail the check.
        std::int32_t kind = -1;
        // This reads straight from the host's current type object with the trace off. It shows
        // that the writes went to the new type, not only that they appear in the trace.
        ASSERT_EQ(static_cast<IDDVarType*>(Type().get())->get_Kind(&kind), S_OK);
        EXPECT_EQ(kind, isFloat ? 0 : 2);
    }
}

// Ascii, PackedAscii and Date each yield exactly four lines, kind then size, with none of the
// scaling, format or arithmetic defaults. For example, Ascii(4) gives kind 7 and size 4.
TEST_F(Recipe, KindsWithoutArithmeticGetKindAndSizeOnly) {
    struct Case {
        const char* name;
        std::function<void(VarAttrs&)> block;
        int kind;
        int size;
    };
    const Case cases[] = {{"Ascii", [](VarAttrs& v) { v.Ascii(4); }, 7, 4},
                          {"PackedAscii", [](VarAttrs& v) { v.PackedAscii(32); }, 8, 32},
                          {"Date", [](VarAttrs& v) { v.Date(3); }, 11, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Run(c.block), S_OK);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"IDDVariable.VarType get",
                                                     "IDDVarType.Kind put(" + std::to_string(c.kind) + ")",
                                                     "IDDVariable.VarType get",
                                                     "IDDVarType.Size put(" + std::to_string(c.size) + ")"}));
    }
}

// Optional attributes are written after the defaults. A limit that fits 16 bits goes out as I2 and
// a wider one as I4: 32767 and -32768 are I2, while 32768, -32769 and 16777215 are I4. Formats
// given here come after the "%G" defaults and so overwrite them.
TEST_F(Recipe, OwnTypeAttributesFollowTheDefaultsInTheirOwnOrder) {
    struct Case {
        const char* name;
        std::function<void(VarAttrs&)> block;
        std::vector<std::string> tail;  // the calls after the four defaults, without the VarType gets
    };
    const Case cases[] = {
        {"limits that fit 16 bits", [](VarAttrs& v) { v.Unsigned(1, {MinValue(3), MaxValue(253)}); },
         {"IDDVarType.MinValue put(0, I2 3)", "IDDVarType.MaxValue put(0, I2 253)"}},
        {"a limit that needs 32 bits, then a format", [](VarAttrs& v) { v.Unsigned(3, {MaxValue(16777215), EditFormat(u"8u")}); },
         {"IDDVarType.MaxValue put(0, I4 16777215)", "IDDVarType.EditFormat put(\"8u\")"}},
        {"16-bit edges", [](VarAttrs& v) { v.Integer(2, {MinValue(-32768), MaxValue(32767)}); },
         {"IDDVarType.MinValue put(0, I2 -32768)", "IDDVarType.MaxValue put(0, I2 32767)"}},
        {"just past the edges", [](VarAttrs& v) { v.Integer(3, {MinValue(-32769), MaxValue(32768)}); },
         {"IDDVarType.MinValue put(0, I4 -32769)", "IDDVarType.MaxValue put(0, I4 32768)"}},
        {"formats replace the defaults", [](VarAttrs& v) { v.Float({DisplayFormat(u".3f"), EditFormat(u"8.3f")}); },
         {"IDDVarType.DisplayFormat put(\".3f\")", "IDDVarType.EditFormat put(\"8.3f\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Run(c.block), S_OK);
        std::vector<std::string> writes;
        for (const auto& line : Lines())
            if (line.rfind("IDDVarType.", 0) == 0) writes.push_back(line);
        // At least four writes must come before the tail, which keeps the index on the next line
        // in range.
        ASSERT_GE(writes.size(), c.tail.size() + 4);
        EXPECT_EQ(std::vector<std::string>(writes.end() - static_cast<std::ptrdiff_t>(c.tail.size()), writes.end()), c.tail);
        // The write just before the tail must be the last default, so the given attributes can
        // only follow the defaults.
        EXPECT_EQ(writes[writes.size() - c.tail.size() - 1], "IDDVarType.ArithmeticOption put(0)");
    }
}

// The entries are out of numeric order, and the second has no help text, so the test can show both
// the list order and the empty help.
constexpr EnumEntryDef OwnEntries[] = {Entry(1, u"One|fr|Un", u"first"), Entry(0, u"Zero")};

TEST_F(Recipe, OwnEntriesGoInListOrderWithTheirHelpOrEmpty) {
    // In Enumerated(1, 1, ...), the second argument is written as MaxEnumValue. Each entry is
    // created, filled with value, description and help, and then put by reference keyed by its own
    // value.
    ASSERT_EQ(Run([](VarAttrs& v) { v.Enumerated(1, 1, OwnEntries); }), S_OK);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "IDDVariable.VarType get", "IDDVarType.Kind put(4)", "IDDVariable.VarType get",
                           "IDDVarType.Size put(1)", "IDDVariable.VarType get", "IDDVarType.MaxEnumValue put(1)",
                           "new DDEnumEntry", "IDDEnumEntry.Value put(1)", "IDDEnumEntry.Description put(\"One|fr|Un\")",
                           "IDDEnumEntry.Help put(\"first\")", "IDDVariable.VarType get",
                           "IDDVarType.EnumEntry putref(1, <DDEnumEntry>)", "new DDEnumEntry", "IDDEnumEntry.Value put(0)",
                           "IDDEnumEntry.Description put(\"Zero\")", "IDDEnumEntry.Help put(\"\")",
                           "IDDVariable.VarType get", "IDDVarType.EnumEntry putref(0, <DDEnumEntry>)"}));
}

// A code-table variable of the model with an entry the host holds for 77.
void GiveTableEntry(refhost::Host& host, const char* table, std::int32_t value, const char16_t* text) {
    // The table must be a variable of the model; the assertion stops the helper otherwise. The
    // entry is given a value and a description but no help.
    auto* variable = host.Find<refhost::DDVariable>(table);
    ASSERT_NE(variable, nullptr);
    // Resolve once so that the kernel does not compute the table over our entry later.
    ComPtr<IDispatch> resolved;
    // The reference targets the table as ItemKind_Variable, which is the same target the recipe's
    // borrowed lookup sets later, shown in its trace as SetTarget(..., 0).
    auto reference = refhost::MakeReference(comrt::ToUtf16(table), hosttypes::ItemKind_Variable);
    ASSERT_EQ(host.KernelObject().ResolveVariable(reference.addressof(), resolved.put()), S_OK);
    auto entry = comrt::CreateInstance<hosttypes::IDDEnumEntry>(hosttypes::CLSID_DDEnumEntry);
    ASSERT_EQ(entry->put_Value(value), S_OK);
    ASSERT_EQ(entry->put_Description(comrt::BStr(text).get()), S_OK);
    // The entry is put keyed by `value` into the table's own type, so a lookup of that value
    // through the type finds it.
    ASSERT_EQ(variable->VarType()->putref_EnumEntry(value, entry.addressof()), S_OK);
}

// One entry of its own, and one whose description is taken from the table's entry for 77.
constexpr EnumEntryDef MixedEntries[] = {Entry(5, u"Own"), Borrowed(77, u"write_protect_code")};

TEST_F(Recipe, BorrowedDescriptionsComeThroughTheKernelWithEmptyHelp) {
    // The table entry is set up before Run, and Run clears the trace, so none of these calls
    // appear in Lines().
    GiveTableEntry(host(), "write_protect_code", 77, u"Borrowed|fr|Emprunté");
    ASSERT_EQ(Run([](VarAttrs& v) { v.Enumerated(1, 77, MixedEntries); }), S_OK);
    const auto lines = Lines();
    // The comparison starts at the borrowed entry's value write, which skips the lines of the own
    // entry.
    const auto from = std::find(lines.begin(), lines.end(), "IDDEnumEntry.Value put(77)");
    ASSERT_NE(from, lines.end());
    // For a borrowed entry, the recipe resolves a new reference through the kernel, walks AsItem,
    // AsVariable and VarType to the table's entry for the value, copies its description, and
    // writes an empty help.
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"IDDEnumEntry.Value put(77)", "new DDReference",
                                        "IDDReference.SetTarget(\"write_protect_code\", 0)",
                                        "IDDKernel.ResolveVariable(<DDReference write_protect_code 0>)",
                                        "IDDVariable.AsItem get", "IDDItem.AsVariable get", "IDDVariable.VarType get",
                                        "IDDVarType.EnumEntry get(77)", "IDDEnumEntry.Description get",
                                        "IDDEnumEntry.Description put(\"Borrowed|fr|Emprunté\")",
                                        "IDDEnumEntry.Help put(\"\")", "IDDVariable.VarType get",
                                        "IDDVarType.EnumEntry putref(77, <DDEnumEntry>)"}));
}

TEST_F(Recipe, ABorrowedEntryTheTableLacksFailsAfterTheEntriesBeforeIt) {
    // 78 is not given to the table here, so the borrowed lookup finds no entry.
    constexpr EnumEntryDef entries[] = {Entry(5, u"Own"), Borrowed(78, u"write_protect_code"), Entry(6, u"Later")};
    EXPECT_EQ(Run([&](VarAttrs& v) { v.Enumerated(1, 78, entries); }), E_POINTER);
    const auto lines = Lines();
    // Entry 5, which comes before the failing entry, is stored exactly once, and entry 6, which
    // comes after it, is never stored. The failure is only returned as E_POINTER and nothing is
    // logged.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDVarType.EnumEntry putref(5, <DDEnumEntry>)"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("putref(6") != std::string::npos; }),
              0);
    EXPECT_TRUE(host().Log().Texts().empty()) << "nothing goes to the error log";
}

TEST_F(Recipe, ATableTheHostDoesNotKnowFails) {
    constexpr EnumEntryDef entries[] = {Borrowed(1, u"no_such_table")};
    // A table name the host cannot find ends the block with the same E_POINTER as a missing entry.
    EXPECT_EQ(Run([&](VarAttrs& v) { v.Enumerated(1, 1, entries); }), E_POINTER);
}

// The trace shows the two booleans written as output-class flags 0 and 1, here False then True.
constexpr OutputClassDef PvOut[] = {{OutputKind_DynamicVariable, false, true}};
// The three entries cover an output class alone, flags alone, and no status class at all.
const BitEntryDef Bits[] = {
    {1, u"Out of limits", u"", {}, 0, PvOut},
    {64, u"Misc", u"help", {}, Flags({StatusClassFlag_Misc, StatusClassFlag_Hardware}), {}},
    {128, u"Plain", u"", {}, 0, {}},
};

TEST_F(Recipe, BitsGetTheirStatusClassesInTheirOwnOrder) {
    // BitEnumerated(1, 128, ...) writes kind 5, size 1 and MaxBitValue 128, then each bit entry in
    // list order with null Action and Class.
    ASSERT_EQ(Run([](VarAttrs& v) { v.BitEnumerated(1, 128, Bits); }), S_OK);
    std::vector<std::string> lines = Lines();
    // Drop the type gets that precede every type write.
    std::erase(lines, "IDDVariable.VarType get");
    // Any entry with flags or output classes gets a new status class and a new output-class list,
    // even with no output classes. Each output class is added through fresh StatusClass and
    // OutputClasses gets. An entry with neither gets an explicit null status class.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "IDDVarType.Kind put(5)", "IDDVarType.Size put(1)", "IDDVarType.MaxBitValue put(128)",
                  // an output class, no flag
                  "new DDBitEntry", "IDDBitEntry.Value put(1)", "IDDBitEntry.Description put(\"Out of limits\")",
                  "IDDBitEntry.Help put(\"\")", "IDDBitEntry.Action putref(null)", "IDDBitEntry.Class putref(null)",
                  "new DDStatusClass", "IDDBitEntry.StatusClass putref(<DDStatusClass>)", "IDDBitEntry.StatusClass get",
                  "new DDOutputClassList", "IDDStatusClass.OutputClasses putref(<DDOutputClassList>)",
                  "new DDOutputClass", "IDDOutputClass.Kind put(0)", "IDDOutputClass.Flag put(0, False)",
                  "IDDOutputClass.Flag put(1, True)", "IDDBitEntry.StatusClass get", "IDDStatusClass.OutputClasses get",
                  "IDDOutputClassList.Add(<DDOutputClass>)", "IDDVarType.BitEntry putref(1, <DDBitEntry>)",
                  // flags only, ascending whatever order they were given in
                  "new DDBitEntry", "IDDBitEntry.Value put(64)", "IDDBitEntry.Description put(\"Misc\")",
                  "IDDBitEntry.Help put(\"help\")", "IDDBitEntry.Action putref(null)", "IDDBitEntry.Class putref(null)",
                  "new DDStatusClass", "IDDBitEntry.StatusClass putref(<DDStatusClass>)", "IDDBitEntry.StatusClass get",
                  "new DDOutputClassList", "IDDStatusClass.OutputClasses putref(<DDOutputClassList>)",
                  "IDDBitEntry.StatusClass get", "IDDStatusClass.Flag put(0, True)", "IDDBitEntry.StatusClass get",
                  "IDDStatusClass.Flag put(5, True)", "IDDVarType.BitEntry putref(64, <DDBitEntry>)",
                  // no status class: an explicit null
                  "new DDBitEntry", "IDDBitEntry.Value put(128)", "IDDBitEntry.Description put(\"Plain\")",
                  "IDDBitEntry.Help put(\"\")", "IDDBitEntry.Action putref(null)", "IDDBitEntry.Class putref(null)",
                  "IDDBitEntry.StatusClass putref(null)", "IDDVarType.BitEntry putref(128, <DDBitEntry>)"}));
}

TEST_F(Recipe, EditActionsAreOneNewListOfNewReferences) {
    // ItemKind_Method appears in the trace as 4. The list is built in full and only then put by
    // reference onto the variable, with no VarType get involved.
    ASSERT_EQ(Run([](VarAttrs& v) { v.EditActions({{u"warning_message", hosttypes::ItemKind_Method}}); }), S_OK);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"new DDReferenceList", "new DDReference",
                                                 "IDDReference.SetTarget(\"warning_message\", 4)",
                                                 "IDDReferenceList.Add(<DDReference warning_message 4>, 1, 0)",
                                                 "IDDVariable.EditActions putref(<DDReferenceList>)"}));
}

TEST_F(Recipe, EveryFailingCallEndsTheBlocksWithItsCodeAndLeaksNothing) {
    const auto blocks = [](VarAttrs& v) {
        v.Label(u"L");
        v.Classes({VariableClass_Local});
        v.Handling({HandlingFlag_Read});
        v.BitEnumerated(1, 128, Bits);
        v.EditActions({{u"warning_message", hosttypes::ItemKind_Method}});
    };
    // A clean run first counts the traced calls, which sets how many failure points the sweep
    // tries.
    ASSERT_EQ(Run(blocks), S_OK);
    const std::size_t total = Lines().size();
    // n counts from 1. For each n, the n-th traced call fails, and the trace must end at exactly
    // that call, which proves no later call runs.
    for (std::size_t n = 1; n <= total; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n));
        // Each pass restarts the host so that writes from the previous pass do not carry over.
        // InitAll is repeated because SetUp ran only once.
        Restart();
        ASSERT_EQ(host().InitAll(), S_OK);
        refhost::Faults::FailNth(n, SweepFailure);
        EXPECT_EQ(Run(blocks), SweepFailure);
        EXPECT_EQ(Lines().size(), n) << "nothing runs after the failed call";
    }
}

TEST_F(Recipe, LiveValuesAreReadThroughANewReferenceEachTime) {
    // The value is set to 1 before Run, so both comparisons below see 1: not equal to 0, and equal
    // to 1.
    ASSERT_EQ(host().SetValue("transmitter_mode", comrt::Variant::I2(1)), S_OK);
    std::vector<Truth> seen;
    ASSERT_EQ(Run([&](VarAttrs& v) {
                  seen.push_back(NotEquals(v.LiveValue(u"transmitter_mode"), 0));
                  seen.push_back(Equals(v.LiveValue(u"transmitter_mode"), 1));
              }),
              S_OK);
    EXPECT_EQ(seen, (std::vector<Truth>{Truth::True, Truth::True}));
    const auto lines = Lines();
    // Two reads make two references and two value gets, so LiveValue never reuses an earlier read.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "new DDReference"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDVariable.Value get"), 2);
}

TEST(LiveValueComparison, EmptyIsZeroTextNeverMatchesNullPropagates) {
    using comrt::Variant;
    struct Case {
        const char* name;
        Variant value;
        std::int32_t constant;
        Truth equals;
    };
    // An empty value counts as 0, Null yields Null, text never equals a number, floats are
    // compared exactly (2.5 is not 2), and True equals -1.
    const Case cases[] = {
        {"empty equals 0", Variant(), 0, Truth::True},
        {"empty is not 1", Variant(), 1, Truth::False},
        {"null", Variant::Null(), 0, Truth::Null},
        {"text never equals a number", Variant::Str(u"1"), 1, Truth::False},
        {"16-bit", Variant::I2(3), 3, Truth::True},
        {"32-bit", Variant::I4(70000), 70000, Truth::True},
        {"float", Variant::R4(2.0f), 2, Truth::True},
        {"float between", Variant::R4(2.5f), 2, Truth::False},
        {"True is -1", Variant::Bool(true), -1, Truth::True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Equals(c.value, c.constant), c.equals);
        // NotEquals must be the negation of Equals for every case, the Null case included.
        EXPECT_EQ(NotEquals(c.value, c.constant), Not(c.equals));
    }
}

TEST(LiveValueComparison, OrAndFollowThreeValuedLogic) {
    constexpr Truth T = Truth::True, F = Truth::False, N = Truth::Null;
    struct Case {
        Truth a, b, orResult, andResult;
    };
    // Or is True when either side is True, and And is False when either side is False. Otherwise
    // any Null makes the result Null.
    const Case cases[] = {{T, T, T, T}, {T, F, T, F}, {F, F, F, F}, {T, N, T, N},
                          {N, T, T, N}, {F, N, N, F}, {N, F, N, F}, {N, N, N, N}};
    for (const Case& c : cases) {
        EXPECT_EQ(Or(c.a, c.b), c.orResult);
        EXPECT_EQ(And(c.a, c.b), c.andResult);
    }
    // A Null result does not count as holding.
    EXPECT_FALSE(Holds(N));
}

TEST(RecipeArguments, ANullVariableIsRefused) {
    IDDVariable* obj = nullptr;
    // Constructing VarAttrs with a null variable is enough to fail. The kernel and model are null
    // here too, and no host is involved.
    EXPECT_EQ(comrt::Guarded([&] { VarAttrs v(nullptr, nullptr, obj); }), E_POINTER);
}

}  // namespace
}  // namespace ddk::testing
