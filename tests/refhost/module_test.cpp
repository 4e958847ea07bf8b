// Loading a component module from its file and through the registry, its
// identity answers, and the ddhost command line end to end (all with the
// fake component built as a module).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "host_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;

// A registry file of the test's own; the previous choice comes back after.
class ScratchRegistry {
public:
    // Saves any earlier COMRT_REGISTRY, then builds a path in the temp folder from the process id
    // and the running test's name, so two tests or two runs never share a file. It removes any
    // file left at that path, so every test starts with no registry. It then points COMRT_REGISTRY
    // at the path; ddhost runs started with popen inherit the variable and use the same file.
    ScratchRegistry() {
        if (const char* p = std::getenv("COMRT_REGISTRY")) previous_ = p;
        path_ = std::filesystem::temp_directory_path() /
                ("refhost-registry-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove(path_);
        ::setenv("COMRT_REGISTRY", path_.c_str(), 1);
    }
    // Removes the registry file and a ".lock" file beside it. It then puts COMRT_REGISTRY back as
    // it was, or unsets it, so later tests see the environment they had before.
    ~ScratchRegistry() {
        std::filesystem::remove(path_);
        std::filesystem::remove(path_.string() + ".lock");
        if (previous_)
            ::setenv("COMRT_REGISTRY", previous_->c_str(), 1);
        else
            ::unsetenv("COMRT_REGISTRY");
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    // Stays empty when COMRT_REGISTRY was unset, so the destructor unsets it again instead of
    // setting it to an empty string.
    std::optional<std::string> previous_;
};

// gtest runs TearDown before the fixture is destroyed, so the scratch registry is still in place
// when the live-object check runs. Any object a test leaves alive fails it at that point.
class ModuleTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(LiveObjects(), 0u); }
    ScratchRegistry registry;
};

TEST_F(ModuleTest, LoadsTheModuleAndAnswersItsIdentity) {
    Host host;
    ASSERT_EQ(host.LoadModule(FAKE_MODULE_PATH), S_OK);
    ASSERT_TRUE(host.KernelInformation());
    ASSERT_TRUE(host.DataModel());
    const Json identity = host.IdentityJson();
    EXPECT_EQ(identity["DeviceName"], "FAKE V01");
    EXPECT_EQ(identity["ManufacturerName"], "Fake maker");
    // An empty string and a null are separate answers: ExternalHelpFile must be "" while
    // ExtMenuEntry must be JSON null.
    EXPECT_EQ(identity["ExternalHelpFile"], "");
    EXPECT_TRUE(identity["ExtMenuEntry"].is_null());
    EXPECT_EQ(identity["StdMenuEntry"]["1"], "menu_a");
    EXPECT_EQ(identity["StdMenuEntry"]["12"], "");
    // Twelve menu keys, with key "12" present but empty, so empty slots are kept in the answer
    // instead of dropped.
    EXPECT_EQ(identity["StdMenuEntry"].size(), 12u);
    // The leading space is part of the version text and is compared as it is.
    EXPECT_EQ(identity["GetLocalVersion"], " 0.0.1");
    // A failing icon call is recorded as an object carrying its error code, and the rest of the
    // identity is still produced.
    EXPECT_EQ(identity["ManufacturerIcon"], Json::parse(R"({"Error": "0x80004001"})"));
    EXPECT_EQ(identity["DeviceIcon"], Json::parse(R"({"Type": 3, "Width": 16, "Height": 16,
        "Images": [{"Width": 16, "Height": 16, "BitCount": 1, "ByteSize": 176}]})"));

    // The data model must be initialised before Compute, and the computed variable then has a
    // label.
    ASSERT_EQ(host.InitAll(), S_OK);
    ASSERT_EQ(host.Compute("dev_var"), S_OK);
    EXPECT_TRUE(host.Find<DDVariable>("dev_var")->Label().has_value());
}

// A failed load leaves no data model, and InitAll then answers E_UNEXPECTED instead of touching a
// missing module.
TEST_F(ModuleTest, LoadFailuresComeBackAsCodes) {
    Host host;
    EXPECT_TRUE(FAILED(host.LoadModule("/nonexistent/module.dll")));
    EXPECT_FALSE(host.DataModel());
    EXPECT_EQ(host.InitAll(), E_UNEXPECTED);
    // Nothing registered yet.
    EXPECT_TRUE(FAILED(host.LoadRegistered()));
}

// Register writes into the scratch registry file. The first Host lives only inside the block
// because a second Host cannot exist while one is alive.
TEST_F(ModuleTest, RegisterThenLoadThroughTheRegistryThenUnregister) {
    ASSERT_EQ(Host::Register(FAKE_MODULE_PATH), S_OK);
    {
        Host host;
        ASSERT_EQ(host.LoadRegistered(), S_OK);
        ASSERT_EQ(host.InitAll(), S_OK);
        // After InitAll the item table holds 17 entries.
        EXPECT_EQ(host.ItemTable().Entries().size(), 17u);
        EXPECT_EQ(host.IdentityJson()["DeviceName"], "FAKE V01");
    }
    ASSERT_EQ(Host::Unregister(FAKE_MODULE_PATH), S_OK);
    Host host;
    // Once unregistered, the lookup fails with REGDB_E_KEYMISSING and not with a generic failure.
    EXPECT_EQ(host.LoadRegistered(), REGDB_E_KEYMISSING);
    EXPECT_TRUE(FAILED(Host::Register("/nonexistent/module.dll")));
}

// ------------------------------------------------------------ ddhost

struct Outcome {
    int status;
    std::string output;  // stdout and stderr
};

// `env` goes before the command (for example "env -u HOME").
Outcome Ddhost(const std::string& args, const std::string& env = {}) {
    // The shell runs `env` as a prefix, the ddhost path in single quotes, then the arguments; 2>&1
    // merges stderr into the captured output. Any stderr text therefore also reaches the JSON
    // parsers below.
    const std::string command = env + " '" + DDHOST_PATH + "' " + args + " 2>&1";
    // A status of -1 remains if popen fails.
    Outcome run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
    const int raw = ::pclose(pipe);
    // A child killed by a signal yields -1, which equals neither 0 nor any expected exit code.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The trailing space lets a subcommand be appended directly.
const std::string kModule = std::string("--module '") + FAKE_MODULE_PATH + "' ";

TEST_F(ModuleTest, DdhostInfo) {
    const Outcome json = Ddhost(kModule + "info --json");
    ASSERT_EQ(json.status, 0) << json.output;
    EXPECT_EQ(Json::parse(json.output)["DeviceName"], "FAKE V01");

    const Outcome text = Ddhost(kModule + "info");
    ASSERT_EQ(text.status, 0) << text.output;
    EXPECT_NE(text.output.find("DeviceName: FAKE V01\n"), std::string::npos) << text.output;
}

TEST_F(ModuleTest, DdhostDumpWithLiveValues) {
    struct Case {
        const char* value;
        Json expected;
    };
    // 5, -70000, 1.5 and "abc" keep their JSON types. 3000000000 comes back as a double.
    const Case cases[] = {{"5", 5}, {"-70000", -70000}, {"1.5", 1.5}, {"abc", "abc"}, {"3000000000", 3000000000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Outcome run = Ddhost(kModule + "dump --json --set dev_var=" + c.value);
        ASSERT_EQ(run.status, 0) << run.output;
        const Json dump = Json::parse(run.output);
        // The variable under test is the second item of the dump.
        ASSERT_EQ(dump["items"][1]["name"], "dev_var");
        EXPECT_EQ(dump["items"][1]["Value"], c.expected);
    }
    const Outcome text = Ddhost(kModule + "dump");
    ASSERT_EQ(text.status, 0) << text.output;
    EXPECT_NE(text.output.find("Variable dev_var\n"), std::string::npos) << text.output;
}

TEST_F(ModuleTest, DdhostFailuresExitNonZeroWithTheCode) {
    const Outcome missing = Ddhost("--module /nonexistent/module.dll info");
    EXPECT_NE(missing.status, 0);
    // Matches any printed code that begins with 0x8 without fixing which one.
    EXPECT_NE(missing.output.find("failed: 0x8"), std::string::npos) << missing.output;

    const Outcome unknown = Ddhost(kModule + "dump --set no_such=1");
    EXPECT_NE(unknown.status, 0);
    EXPECT_NE(unknown.output.find("0x8002802B"), std::string::npos) << unknown.output;

    // --module and --registered together are refused.
    const Outcome both = Ddhost(kModule + "--registered info");
    EXPECT_NE(both.status, 0);
}

// A value that parses as a JSON scalar is stored with that type, and anything else is kept as
// text. So "1" is an integer, "1.0" a float, "\"1\"" the string 1, and "nan", "inf" and "-0x10"
// stay text. 9007199254740992 fits a double exactly and comes back as a float. 9007199254740993,
// its negative and the 30-digit number do not, so they stay text.
TEST_F(ModuleTest, DdhostSetReadsAJsonValueElseText) {
    struct Case {
        const char* value;
        Json expected;  // with its JSON type
    } const cases[] = {
        {"1", 1},
        {"1.0", 1.0},
        {"\"1\"", "1"},
        {"true", true},
        {"nan", "nan"},
        {"inf", "inf"},
        {"abc", "abc"},
        {"-0x10", "-0x10"},
        {"9007199254740992", 9007199254740992.0},
        {"9007199254740993", "9007199254740993"},
        {"-9007199254740993", "-9007199254740993"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Single quotes keep the shell from stripping the double quotes of the "\"1\"" case.
        const Outcome run = Ddhost(kModule + "dump --json --set 'dev_var=" + c.value + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        const Json value = Json::parse(run.output)["items"][1]["Value"];
        EXPECT_EQ(value, c.expected);
        // Equality alone would accept 1 for 1.0, so the string and float types are compared as
        // well.
        EXPECT_EQ(value.is_string(), c.expected.is_string());
        EXPECT_EQ(value.is_number_float(), c.expected.is_number_float());
    }
}

TEST_F(ModuleTest, DdhostRefusesBadInputWithAClearMessage) {
    namespace fs = std::filesystem;
    // A per-process scratch folder; it holds a text file posing as a module, and it becomes the
    // working folder below.
    const fs::path scratch = fs::temp_directory_path() / ("ddhost-bad-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const std::string text = (scratch / "text.dll").string();
    // 200 'x' characters and a newline make a file the loader rejects with "invalid ELF header".
    std::ofstream(text) << std::string(200, 'x') << "\n";
    const std::string registryFile = registry.path().string();
    struct Case {
        std::string args;
        int status;
        std::string says;
        std::string env = {};
    } const cases[] = {
        {kModule + "dump --set nope=1", 2, "ddhost: --set nope=1: no variable named \"nope\" (0x8002802B)"},
        {kModule + "dump --set dev_var=[1]", 2, "ddhost: --set dev_var=[1]: a list or an object is no value"},
        {kModule + "dump --set =1", 2, "ddhost: --set needs NAME=VALUE, got \"=1\""},
        {"--module /nonexistent/module.dll info", 1,
         "ddhost: loading /nonexistent/module.dll failed: 0x800401F8: /nonexistent/module.dll: cannot open shared "
         "object file: No such file or directory"},
        {"--module '" + text + "' info", 1, "failed: 0x800401F8: " + text + ": invalid ELF header"},
        // A bare name is the file in the working folder, as the loader itself reads it.
        {"--module text.dll info", 1,
         "ddhost: loading text.dll failed: 0x800401F8: " + fs::canonical(text).string() + ": invalid ELF header"},
        {"--module '" + scratch.string() + "' dump", 1, "failed: 0x800401F8: " + scratch.string() + ": "},
        {"--module '" COMRT_LIBRARY_PATH "' info", 1,
         COMRT_LIBRARY_PATH " is no component module: it lacks the exports DllGetClassObject, DllCanUnloadNow, "
                            "DllRegisterServer, DllUnregisterServer"},
        {"--module '" COMRT_LIBRARY_PATH "' register", 1, "it lacks the exports DllGetClassObject"},
        {"--registered info", 1,
         "ddhost: loading the registered component failed: 0x80040152: nothing is registered in " + registryFile +
             "; run `ddhost register` first"},
        {"--registered info", 1,
         "ddhost: loading the registered component failed: 0x80040152: nothing is registered: there is no registry "
         "file, as neither COMRT_REGISTRY nor HOME is set",
         "env -u COMRT_REGISTRY -u XDG_CONFIG_HOME -u HOME"},
        {"foo", 106, "ddhost: unknown subcommand \"foo\"; the subcommands are info, dump, run, register, unregister"},
        {kModule + "frobnicate --json", 106, "ddhost: unknown subcommand \"frobnicate\""},
    };
    // The working folder is switched so the bare "text.dll" resolves to the scratch file, whose
    // canonical path appears in the message. The loop uses EXPECT only, so the folder is always
    // restored before the scratch folder is removed.
    const fs::path before = fs::current_path();
    fs::current_path(scratch);
    for (const auto& c : cases) {
        const Outcome o = Ddhost(c.args, c.env);
        EXPECT_EQ(o.status, c.status) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
    fs::current_path(before);
    fs::remove_all(scratch);
}

TEST_F(ModuleTest, DdhostNamesTheRegistryFileAndLine) {
    std::ofstream(registry.path()) << "# registry\n[DDCKRNH5F2B0301.DDDataModel\\CLSID]\n@=unquoted\n";
    const std::string file = registry.path().string();
    const Outcome load = Ddhost("--registered info");
    EXPECT_EQ(load.status, 1);
    EXPECT_NE(load.output.find("failed: 0x80040150: " + file + ": line 3: "), std::string::npos) << load.output;
    const Outcome reg = Ddhost(kModule + "register");
    EXPECT_EQ(reg.status, 1);
    EXPECT_NE(reg.output.find("failed: 0x80040150: " + file + ": line 3: "), std::string::npos) << reg.output;

    // A registry holding only a comment line, made owner-read-only, makes register fail with a
    // read-only message naming the file.
    std::ofstream(registry.path(), std::ios::trunc) << "# registry\n";
    std::filesystem::permissions(registry.path(), std::filesystem::perms::owner_read);
    const Outcome readOnly = Ddhost(kModule + "register");
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_NE(readOnly.output.find("failed: 0x80040151: " + file + " is read-only"), std::string::npos)
        << readOnly.output;
}

// The three ddhost runs share the scratch registry through the inherited COMRT_REGISTRY. Register,
// load by registry and unregister are each seen by the next run.
TEST_F(ModuleTest, DdhostRegistersTheModule) {
    const Outcome reg = Ddhost(kModule + "register");
    ASSERT_EQ(reg.status, 0) << reg.output;
    const Outcome info = Ddhost("--registered info --json");
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_EQ(Json::parse(info.output)["DeviceName"], "FAKE V01");
    const Outcome unreg = Ddhost(kModule + "unregister");
    ASSERT_EQ(unreg.status, 0) << unreg.output;
    EXPECT_NE(Ddhost("--registered info").status, 0);
}

}  // namespace
}  // namespace refhost::testing
