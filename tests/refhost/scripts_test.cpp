// The scripts around the build, run on a copy of themselves with stubs for
// the package manager, sudo, the locale tools and cmake on the PATH: nothing
// is installed or built for real.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The whole file is read as bytes. A log never written reads back as an empty string, which the
// refusal test relies on.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes a shebang and the body, then makes the file runnable by its owner and group.
void WriteScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// The status is the exit code, or -1 when the shell did not exit normally; out and err are what it
// wrote.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A copy of scripts/ under a scratch root, and stubs that log their
// arguments to calls.log and print what the real tools print, on standard
// output.
class ScriptsTest : public ::testing::Test {
protected:
    // mkdtemp makes a unique scratch directory per test. Each stub appends its own command line,
    // quoted, to calls.log. dpkg-query failing makes every package look missing, so the scripts go
    // on to install. The sudo stub runs its arguments, so sudo apt-get reaches the apt-get stub.
    // The locale stub lists no de_DE locale, so a test set-up has to generate one. The ddhost
    // wrapper runs the real host with the fake module and passes its arguments on.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ddk-scripts-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir_ = pattern;
        fs::create_directories(root() / "scripts");
        fs::create_directories(root() / "build" / "bin");
        fs::create_directories(stubs());
        for (const char* s : {"deps.sh", "run.sh", "test.sh"})
            fs::copy_file(fs::path(DDK_SOURCE_DIR) / "scripts" / s, root() / "scripts" / s);
        const std::string log = " >> '" + (dir_ / "calls.log").string() + "'\n";
        // Nothing is installed yet.
        WriteScript(stubs() / "dpkg-query", "exit 1\n");
        WriteScript(stubs() / "apt-get", "echo \"apt-get $*\"" + log +
                                             "echo 'Reading package lists... Done'\n"
                                             "echo 'Setting up cmake ...'\n");
        WriteScript(stubs() / "sudo", "exec \"$@\"\n");
        WriteScript(stubs() / "locale", "printf 'C\\nC.utf8\\nPOSIX\\n'\n");
        WriteScript(stubs() / "localedef", "echo \"localedef $*\"" + log + "echo 'generating locale'\n");
        WriteScript(stubs() / "cmake", "echo \"cmake $*\"" + log +
                                           "echo '-- Configuring done'\n"
                                           "echo '[100%] Built target ddhost'\n");
        // The built host: the real one with the fake component.
        WriteScript(root() / "build" / "bin" / "ddhost",
                    std::string("exec '") + DDHOST_PATH + "' --module '" + FAKE_MODULE_PATH + "' \"$@\"\n");
    }
    // An error_code is used so that a failed removal does not throw out of TearDown.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path root() const { return dir_ / "root"; }
    fs::path stubs() const { return dir_ / "stubs"; }
    std::string Calls() const { return ReadFile(dir_ / "calls.log"); }

    // The stubs come first on PATH, so they shadow the real tools. Both output streams go to files
    // that are read back after the shell returns.
    Outcome Run(const std::string& script, const std::string& args) {
        const std::string command = "PATH='" + stubs().string() + "':\"$PATH\" '" + (root() / "scripts" / script).string() +
                                    "' " + args + " > '" + (dir_ / "out").string() + "' 2> '" +
                                    (dir_ / "err").string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir_ / "out"), ReadFile(dir_ / "err")};
    }

private:
    fs::path dir_;
};

// The parse runs without exceptions, so output that is not JSON comes back discarded and is shown
// instead of thrown. Everything the stubs print goes to stderr, and stdout must hold the
// description alone.
TEST_F(ScriptsTest, RunJsonPrintsOnlyTheDescriptionWhileTheSetUpInstalls) {
    const Outcome o = Run("run.sh", "--json");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto dump = nlohmann::json::parse(o.out, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << o.out;
    EXPECT_EQ(dump["identity"]["DeviceName"], "FAKE V01");
    // What the set-up and the build printed went to standard error.
    for (const char* noise : {"Reading package lists", "Setting up cmake", "Built target ddhost", "building"})
        EXPECT_NE(o.err.find(noise), std::string::npos) << noise << "\n" << o.err;
    const std::string calls = Calls();
    EXPECT_NE(calls.find("apt-get install -y -qq cmake make g++"), std::string::npos) << calls;
    EXPECT_NE(calls.find("-DDDK_WERROR=OFF"), std::string::npos) << "the user's build keeps warnings warnings\n"
                                                                 << calls;
    EXPECT_EQ(calls.find("localedef"), std::string::npos) << "the main job needs no locale\n" << calls;
}

// deps.sh with --tests prints nothing on stdout. It must generate the de_DE UTF-8 locale and
// install packages including locales.
TEST_F(ScriptsTest, TheTestSetUpMakesACommaLocale) {
    const Outcome o = Run("deps.sh", "--tests");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(Calls().find("localedef -i de_DE -f UTF-8 de_DE.UTF-8"), std::string::npos) << Calls();
    EXPECT_NE(Calls().find("apt-get install -y -qq"), std::string::npos) << Calls();
    EXPECT_NE(Calls().find(" locales"), std::string::npos) << Calls();
}

// Each bad argument must end with exit status 2 and the quoted message. The log must stay empty,
// which shows the argument was refused before any stub was called.
TEST_F(ScriptsTest, UnknownArgumentsAreRefusedBeforeAnything) {
    struct Case {
        const char* script;
        const char* args;
        const char* says;
    } const cases[] = {
        {"test.sh", "--sanitise", "test.sh: unknown argument \"--sanitise\"; usage: scripts/test.sh [--sanitize]"},
        {"test.sh", "--sanitize extra", "test.sh: unknown argument \"extra\""},
        {"test.sh", "''", "test.sh: unknown argument \"\""},
        {"deps.sh", "--test", "deps.sh: unknown argument \"--test\"; usage: scripts/deps.sh [--tests]"},
        {"deps.sh", "--tests --tests", "deps.sh: unknown argument \"--tests\""},
        {"deps.sh", "--tests extra", "deps.sh: unknown argument \"extra\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.args);
        const Outcome o = Run(c.script, c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(Calls(), "") << "nothing installed, nothing built";
    }
}

}  // namespace
