// The dump: one object per item in table order, written attributes only,
// the two lists and the texts reported while dumping.
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;

class DumpTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(host->InitAll(), S_OK);
    }

    // Searches the dump's items linearly for a name and throws when it is absent, so a missing
    // item fails the test. The returned reference points into dump, which must outlive it.
    static const Json& Item(const Json& dump, const std::string& name) {
        for (const auto& item : dump["items"])
            if (item["name"] == name) return item;
        throw std::runtime_error("no item " + name);
    }
};

TEST_F(DumpTest, ShapeOfTheWhole) {
    const Json dump = host->DumpJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump.items()) keys.push_back(key);
    // The key order is compared because ordered_json keeps the order in which the dump inserted
    // the keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"identity", "items", "commandList", "relationList", "errorLog"}));
    EXPECT_EQ(dump["identity"], Json::object());  // an attached model has no identity object

    std::vector<std::string> names, kinds;
    for (const auto& item : dump["items"]) {
        names.push_back(item["name"]);
        kinds.push_back(item["kind"]);
    }
    // Table order follows registration: the seven variables, both commands, then the menu, edit
    // display and method, the three relations, the array and finally the collection.
    EXPECT_EQ(names, (std::vector<std::string>{"code_table", "dev_var", "float_var", "self_ref", "ping", "pong",
                                               "lost_ref", "cmd_a", "cmd_b", "menu_a", "edit_a", "meth_a", "unit_a",
                                               "wao_a", "refresh_a", "arr_a", "coll_a"}));
    // Spot checks at the first item of several kinds: index 0 is code_table, 7 is cmd_a, 10 is
    // edit_a, 13 is wao_a and 16 is coll_a.
    EXPECT_EQ(kinds[0], "Variable");
    EXPECT_EQ(kinds[7], "Command");
    EXPECT_EQ(kinds[10], "EditDisplay");
    EXPECT_EQ(kinds[13], "WriteAsOneRelation");
    EXPECT_EQ(kinds[16], "Collection");
    // Both commands are registered into the command list. The fake's relation init passes no list
    // for wao_a, so only unit_a and refresh_a appear in the relation list.
    EXPECT_EQ(dump["commandList"], Json::parse(R"(["cmd_a", "cmd_b"])"));
    EXPECT_EQ(dump["relationList"], Json::parse(R"(["unit_a", "refresh_a"])"));
    // lost_ref reports once per compute, and the dump computed it once.
    EXPECT_EQ(dump["errorLog"], Json::parse(R"(["fake.ddl:  12, 34: reference evaluates to Nothing"])"));
}

// ddhost computes once and then shows the items as they stand.
TEST_F(DumpTest, TheComputedDumpShowsTheLastComputeWithoutComputingAgain) {
    // ComputeAll runs before tracing and counting begin. The computed dump and text must then add
    // no counted calls and no trace entries.
    ASSERT_EQ(host->ComputeAll(), S_OK);
    StartTrace();
    const CallCounts before = CountedCalls();
    const Json computed = host->ComputedJson();
    const std::string text = host->ComputedText();
    EXPECT_EQ(CountedCalls().calls, before.calls);
    EXPECT_TRUE(Trace::Entries().empty());
    // What a dump that computes again shows, its error log included.
    Trace::Off();
    EXPECT_EQ(computed, host->DumpJson());
    EXPECT_EQ(computed["errorLog"], Json::parse(R"(["fake.ddl:  12, 34: reference evaluates to Nothing"])"));
    EXPECT_EQ(text, host->DumpText());
}

TEST_F(DumpTest, WrittenAttributesArePresentAndOthersAbsent) {
    // float_var gets a value, so its dump carries a Value key, while its unwritten Label and Class
    // stay absent.
    ASSERT_EQ(host->SetValue("float_var", Variant::R4(0.1f)), S_OK);
    const Json dump = host->DumpJson();
    // These are the attributes the dev_var procedure writes. Class and Handling list only the
    // flags set true. Entry 1's description is copied from code_table's entry 1, and both entries
    // carry the empty Help the procedure puts.
    EXPECT_EQ(Item(dump, "dev_var"), Json::parse(R"({
        "name": "dev_var", "kind": "Variable",
        "Label": "Dev id|fr|Id instrument",
        "Help": "Device identification",
        "Class": [8],
        "Handling": [1],
        "VarType": {"Kind": 4, "Size": 1, "MaxEnumValue": 5, "EnumEntry": [
            {"Value": 1, "Description": "One|fr|Un", "Help": ""},
            {"Value": 5, "Description": "Five", "Help": ""}]}
    })"));
    const Json& f = Item(dump, "float_var");
    EXPECT_FALSE(f.contains("Label"));
    EXPECT_FALSE(f.contains("Class"));  // the fake's float procedure has no classes block
    // MinValue and MaxValue are keyed by the range index the procedure passes, which is 0.
    EXPECT_EQ(f["VarType"], Json::parse(R"({"Kind": 0, "ScalingFactor": 1, "DisplayFormat": "%G",
        "EditFormat": "%G", "ArithmeticOption": 0, "MinValue": {"0": 3}, "MaxValue": {"0": 16777215}})"));
    EXPECT_EQ(f["Value"], 0.1);
    // self_ref writes only its Label, and the fake command compute writes nothing, so that object
    // holds just name and kind.
    EXPECT_EQ(Item(dump, "self_ref"), Json::parse(R"({"name": "self_ref", "kind": "Variable", "Label": "Self"})"));
    EXPECT_EQ(Item(dump, "cmd_a"), Json::parse(R"({"name": "cmd_a", "kind": "Command"})"));
}

// Builds a var type by hand with bit entry 16. Its class and action are null, its status class has
// flag 13 and one output class of kind 2 with flag 0 true and flag 1 false. The dump shows null
// references as JSON null and lists only true flags.
TEST_F(DumpTest, SubObjectsOfBitEntriesAndIndexTypes) {
    auto type = comrt::CreateInstance<IDDVarType>(CLSID_DDVarType);
    auto bit = comrt::CreateInstance<IDDBitEntry>(CLSID_DDBitEntry);
    ASSERT_EQ(bit->put_Value(16), S_OK);
    ASSERT_EQ(bit->putref_Class(nullptr), S_OK);
    ASSERT_EQ(bit->putref_Action(nullptr), S_OK);
    auto status = comrt::CreateInstance<IDDStatusClass>(CLSID_DDStatusClass);
    auto outputs = comrt::CreateInstance<IDDOutputClassList>(CLSID_DDOutputClassList);
    auto output = comrt::CreateInstance<IDDOutputClass>(CLSID_DDOutputClass);
    ASSERT_EQ(output->put_Kind(2), S_OK);
    std::int32_t manual = 0, bad = 1;
    ASSERT_EQ(output->put_Flag(&manual, VARIANT_TRUE), S_OK);
    ASSERT_EQ(output->put_Flag(&bad, VARIANT_FALSE), S_OK);
    ASSERT_EQ(outputs->Add(output.addressof()), S_OK);
    ASSERT_EQ(status->putref_OutputClasses(outputs.get()), S_OK);
    std::int32_t flag = 13;
    ASSERT_EQ(status->put_Flag(&flag, VARIANT_TRUE), S_OK);
    ASSERT_EQ(bit->putref_StatusClass(status.get()), S_OK);
    ASSERT_EQ(type->putref_BitEntry(16, bit.addressof()), S_OK);

    auto indexes = comrt::CreateInstance<IDDIndexList>(CLSID_DDIndexList);
    // The indexes 5, 2, 2 must come out in insertion order with the duplicate kept.
    for (std::int16_t i : {5, 2, 2}) {
        Variant v = Variant::I2(i);
        ASSERT_EQ(indexes->Add(v.get()), S_OK);
    }
    ASSERT_EQ(type->putref_ValidIndexes(indexes.get()), S_OK);
    auto* array = host->Find<DDArray>("arr_a");
    // An indexed array is dumped as the array's name and kind, not as its whole contents.
    ASSERT_EQ(type->putref_IndexedArray(array), S_OK);

    // HostCast reaches the concrete DDVarType, whose Dump gives this sub-object's JSON on its own.
    EXPECT_EQ(HostCast<DDVarType>(type)->Dump(), Json::parse(R"({
        "BitEntry": [{"Value": 16, "Class": null,
                      "StatusClass": {"Flag": [13], "OutputClasses": [{"Kind": 2, "Flag": [0]}]},
                      "Action": null}],
        "IndexedArray": {"Name": "arr_a", "Kind": 8},
        "ValidIndexes": [5, 2, 2]
    })"));
}

TEST_F(DumpTest, TextShowsEveryItemWithWholeTexts) {
    const std::string text = host->DumpText();
    // The text writes each item as its kind and name on one line, with its attributes two spaces
    // deeper. Enum entries sit deeper still, and an empty Help is printed as a pair of quotes.
    EXPECT_NE(text.find("Variable dev_var\n  Label: Dev id|fr|Id instrument\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Class: 8\n"), std::string::npos);
    EXPECT_NE(text.find("      - Value: 1\n        Description: One|fr|Un\n        Help: \"\"\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Command cmd_b\n"), std::string::npos);
    // A short command list is joined on one line with commas, and error log lines are indented
    // under their heading.
    EXPECT_NE(text.find("Command list: cmd_a, cmd_b\n"), std::string::npos);
    EXPECT_NE(text.find("  fake.ddl:  12, 34: reference evaluates to Nothing\n"), std::string::npos);
}

TEST_F(DumpTest, TextKeepsMultiLineTextsAndLongListsReadable) {
    // The value holds both a bare newline and a CRLF. Each further line is indented one level
    // below Value, and its own leading spaces are kept, which gives six spaces before "indented
    // line".
    ASSERT_EQ(host->SetValue("dev_var", Variant::Str(u"first line\nsecond line\r\n  indented line")), S_OK);
    // Twelve extra commands make the command list too long for one line, so it switches to one
    // entry per line.
    for (int i = 0; i < 12; ++i)
        host->Commands().Append(MakeReference(u"command_number_" + comrt::ToUtf16(std::to_string(i)), ItemKind_Command));
    const std::string text = host->DumpText();
    // Every further line of a text stands below its attribute, one level deeper.
    EXPECT_NE(text.find("Variable dev_var\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  Value: first line\n    second line\n      indented line\n"), std::string::npos) << text;
    // A list too long for one line shows one entry a line; a short one stays on its line.
    EXPECT_NE(text.find("\nCommand list:\n  - cmd_a\n  - cmd_b\n  - command_number_0\n  - command_number_1\n"),
              std::string::npos)
        << text;
    // The relation list follows the last command entry directly and stays on one line because it
    // is short.
    EXPECT_NE(text.find("  - command_number_11\nRelation list: unit_a, refresh_a\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace refhost::testing
