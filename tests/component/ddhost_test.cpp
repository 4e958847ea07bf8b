// ddhost run against the component's own methods: a script that does not
// fit the device or its prompts is refused with exit code 2 and a message
// that names the key or the prompt; --json gives what every call returned.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ddk::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// These tests run the ddhost program as a child process through std::system, with the component
// module passed in. They send its standard output and error to files in a fresh temporary folder
// and read them back into an Outcome. The fixture creates that folder with mkdtemp in SetUp,
// removes it in TearDown, and writes each script to its own numbered file. One test gives scripts
// that do not fit and expects exit code 2 and an error text that names the cause. The other runs
// with --json and pairs each entry of "calls" with the "returns" entry at the same index.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A scratch folder with the script files of a test.
class DdhostScripts : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in the string's own buffer, so afterwards pattern holds the
        // created folder's path; a null return fails SetUp.
        std::string pattern = (fs::temp_directory_path() / "ddhost-scripts-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir_ = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A script file holding `text`; its path.
    std::string Script(const std::string& text) {
        // next_ gives each script a new name: script0.json, script1.json, and so on within one
        // test.
        const fs::path path = dir_ / ("script" + std::to_string(next_++) + ".json");
        // The temporary stream is flushed and closed at the end of this statement, before ddhost
        // can read the file.
        std::ofstream(path) << text;
        return path.string();
    }
    const fs::path& dir() const { return dir_; }

    Outcome Ddhost(const std::string& args) {
        // Both capture files are overwritten by every run, so an Outcome always holds only the
        // latest run's output.
        const std::string out = (dir_ / "out").string(), err = (dir_ / "err").string();
        const std::string command = std::string("'") + DDHOST_PATH + "' --module '" + DDK_COMPONENT_MODULE + "' " +
                                    args + " > '" + out + "' 2> '" + err + "'";
        const int raw = std::system(command.c_str());
        // A normal exit gives its exit code; any other end, such as a signal, gives -1.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
    }

private:
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path dir_;
    int next_ = 0;
};

TEST_F(DdhostScripts, ScriptsThatDoNotFitAreRefusedByName) {
    const std::string choose = "SelectFromList \"Choose 'Analog Output' level:\"";
    struct Case {
        const char* title;
        std::string script;
        std::string says;
    } const cases[] = {
        {"an index past the options", R"({"answers": [7]})",
         "ddhost: bad script: answers[0] (7) is outside the 5 options (0 to 4) of " + choose + " (0x8004DE02)"},
        {"a negative index", R"({"answers": [-1]})", "answers[0] (-1) is outside the 5 options (0 to 4) of " + choose},
        {"a value for a choice", R"({"answers": [{"value": 1}]})", "answers[0] is no index for " + choose},
        {"an index for an edit", R"({"answers": [3, 0]})", "answers[1] is no {\"value\": v} for EditDeviceVariable"},
        {"no answer", R"({})", "ddhost: bad script: no answer left for " + choose + " (0x8004DE01)"},
        {"an unknown variable", R"({"values": {"loopCurrent": 4, "no_such": 1}})",
         "ddhost: bad script: values: no variable named \"no_such\""},
        {"an unknown command", R"({"answers": [4], "sends": {"40": {}, "250": {"response_code": 0}}})",
         "ddhost: bad script: sends.250: the device has no command 250"},
        {"a reply to an unknown variable", R"({"sends": {"40": [{}, {"values": {"no_such": 1}}]}})",
         "ddhost: bad script: sends.40[1].values: no variable named \"no_such\""},
        {"a single reply to an unknown variable", R"({"sends": {"40": {"values": {"no_such": 1}}}})",
         "ddhost: bad script: sends.40.values: no variable named \"no_such\""},
        {"no JSON", "{\n  \"answers\": [1,\n}", "ddhost: the script is no JSON: "},
        {"an empty file", "", "ddhost: the script "},
    };
    // Every case runs loop_test with its script and must end with exit code 2 and an error text
    // that contains the expected words.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string path = Script(c.script);
        const Outcome o = Ddhost("run loop_test --script '" + path + "'");
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    }
    // Where the fault is: the file, line and column.
    const std::string broken = Script("{\n  \"answers\": [1,\n}");
    EXPECT_NE(Ddhost("run loop_test --script '" + broken + "'").err.find(broken + " line 3, column 1: "),
              std::string::npos);
    // A file holding only white space is reported as empty, with its path.
    const std::string empty = Script("  \n");
    EXPECT_NE(Ddhost("run loop_test --script '" + empty + "'").err.find("the script " + empty + " is empty"),
              std::string::npos);
    const Outcome folder = Ddhost("run loop_test --script '" + dir().string() + "'");
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("the script " + dir().string() + " is a folder, not a file"), std::string::npos)
        << folder.err;
}

TEST_F(DdhostScripts, JsonGivesWhatEveryCallReturned) {
    const Outcome o = Ddhost(
        "run loop_test --json --script '" +
        Script(R"({"answers": [0, 0, 3, {"value": 5}, 4], "sends": {"40": [{"response_code": 3}, {"response_code": 0}]}})") +
        "'");
    ASSERT_EQ(o.status, 0) << o.err;
    const Json run = Json::parse(o.out);
    const Json& calls = run["calls"];
    const Json& returns = run["returns"];
    ASSERT_EQ(returns.size(), calls.size());
    std::vector<Json> chosen, sent, edits, abortChecks;
    // calls[i][0] is the member's name, and returns[i] is what that call gave back.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string member = calls[i][0];
        if (member == "SelectFromList") chosen.push_back(returns[i]);
        if (member == "Send") sent.push_back(returns[i]);
        if (member == "EditDeviceVariable") edits.push_back(returns[i]);
        if (member == "AbortRequested" || member == "ProcessAbort") abortChecks.push_back(returns[i]);
        // These members return nothing, so their entries must be JSON null.
        if (member == "SetLocals" || member == "Acknowledge" || member == "RETURN") {
            EXPECT_TRUE(returns[i].is_null()) << i;
        }
    }
    // The edit's {"value": 5} is not among the list answers, so the list calls return the four
    // indexes 0, 0, 3 and 4.
    EXPECT_EQ(chosen, (std::vector<Json>{0, 0, 3, 4}));
    EXPECT_EQ(edits, std::vector<Json>{0}) << "an edit returns its result, not the value it stored";
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], 3) << "a send returns the device's response code";
    EXPECT_EQ(sent[1], 0);
    // Every abort check answers False until "End" makes the body abort.
    const auto abort = std::find(abortChecks.begin(), abortChecks.end(), nullptr);
    ASSERT_NE(abort, abortChecks.end());
    EXPECT_TRUE(std::all_of(abortChecks.begin(), abort, [](const Json& r) { return r == false; }));
    EXPECT_EQ(*std::next(abort), true);
}

}  // namespace
}  // namespace ddk::testing
