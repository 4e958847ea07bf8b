/*
 * Exercises the file-backed registry: where its path comes from, and how keys and values are
 * stored, named, listed and deleted. It also covers how the text file is parsed, rewritten, locked
 * and protected. Each RegistryTest gets a fresh TempRegistry whose file() lies under dir()/sub,
 * and results are checked against that file's text. Damaged or unwritable files must fail with
 * REGDB_E_READREGDB or REGDB_E_WRITEREGDB, leave the file as it was and explain themselves in
 * RegLastError. The two-process tests re-run this binary filtered down to a RegistryChild test,
 * which acts only when COMRT_TEST_CHILD names its role.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "comrt/registry.h"
#include "test_support.h"

// This is the POSIX environment array, copied into the child's environment by SpawnChild.
extern char** environ;

namespace {

using comrt::test::TempRegistry;

// Reads the whole file as bytes so that tests can compare it exactly with what they wrote or
// expect.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts this test program again, running only `filter`, with the child role
// in the environment; returns the running child.
pid_t SpawnChild(const std::string& filter, const std::string& role) {
    // The child gets the parent's full environment plus its role, so it reaches the same registry
    // file as the parent.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("COMRT_TEST_CHILD=" + role);
    // envp holds pointers into env's strings, so it is built only after env stops growing, because
    // a later push_back could move them. posix_spawn needs the array to end in a null pointer.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // This is Linux's link to the running executable, so the child is this same test program.
    std::string self = "/proc/self/exe";
    std::string filterArg = "--gtest_filter=" + filter;
    std::string outputArg = "--gtest_brief=1";
    char* argv[] = {self.data(), filterArg.data(), outputArg.data(), nullptr};
    pid_t pid = 0;
    // Returns -1 when spawning fails, which callers reject with ASSERT_GT(child, 0).
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    return pid;
}

int WaitChild(pid_t pid) {
    int status = 0;
    // Gives the exit code, or -1 if waiting failed or the child did not exit normally, for example
    // when killed by a signal. gtest exits 0 when the filtered test passes.
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Empty when the variable is unset, so ordinary runs match no role.
std::string ChildRole() {
    const char* r = std::getenv("COMRT_TEST_CHILD");
    return r ? r : "";
}

class RegistryTest : public ::testing::Test {
protected:
    TempRegistry registry;
};

// Sets an environment variable for the length of a test.
class EnvVar {
public:
    // A null value unsets the variable. Any earlier value is saved first so that the destructor
    // can put it back. name is kept only as a pointer and must outlive the object.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Restores or removes the variable, so nested EnvVars undo their changes in reverse order of
    // creation.
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // Not copyable, because two copies would each restore the variable.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(RegistryTest, PathComesFromTheEnvironment) {
    // Inside the fixture, the registry path already leads to the temporary file.
    EXPECT_EQ(comrt::RegistryPath(), registry.file());
    // Removing the override exposes the fallbacks: XDG_CONFIG_HOME first, then HOME/.config.
    EnvVar noOverride("COMRT_REGISTRY", nullptr);
    {
        EnvVar xdg("XDG_CONFIG_HOME", "/tmp/xdg");
        EXPECT_EQ(comrt::RegistryPath(), "/tmp/xdg/comrt/registry");
    }
    // The scope above has restored XDG_CONFIG_HOME, so it is unset here to make the HOME fallback
    // the one used.
    EnvVar noXdg("XDG_CONFIG_HOME", nullptr);
    EnvVar home("HOME", "/tmp/home");
    EXPECT_EQ(comrt::RegistryPath(), "/tmp/home/.config/comrt/registry");
}

TEST_F(RegistryTest, ValuesAreStoredUnderKeysCreatedAsNeeded) {
    // No file exists before the first write. The first RegSetValue creates the file, its folder
    // and every missing key on the path.
    EXPECT_FALSE(std::filesystem::exists(registry.file()));
    // An empty value name addresses the key's default value, which is kept apart from named
    // values.
    ASSERT_EQ(comrt::RegSetValue("CLSID\\{X}\\InprocServer32", "", "/lib/module.so"), S_OK);
    ASSERT_EQ(comrt::RegSetValue("CLSID\\{X}\\InprocServer32", "ThreadingModel", "Apartment"), S_OK);
    EXPECT_TRUE(std::filesystem::exists(registry.file())) << "the parent folder is created";
    EXPECT_TRUE(comrt::RegKeyExists("CLSID"));
    EXPECT_TRUE(comrt::RegKeyExists("CLSID\\{X}"));
    std::string data;
    ASSERT_EQ(comrt::RegGetValue("CLSID\\{X}\\InprocServer32", "", &data), S_OK);
    EXPECT_EQ(data, "/lib/module.so");
    ASSERT_EQ(comrt::RegGetValue("CLSID\\{X}\\InprocServer32", "ThreadingModel", &data), S_OK);
    EXPECT_EQ(data, "Apartment");
    // Setting an existing value replaces its data rather than adding a second entry.
    ASSERT_EQ(comrt::RegSetValue("CLSID\\{X}\\InprocServer32", "ThreadingModel", "Both"), S_OK);
    ASSERT_EQ(comrt::RegGetValue("CLSID\\{X}\\InprocServer32", "ThreadingModel", &data), S_OK);
    EXPECT_EQ(data, "Both") << "setting again replaces";
}

TEST_F(RegistryTest, MissingKeysAndValuesAreReported) {
    std::string data = "unchanged";
    // A missing key, a key with no default value and a missing named value all give
    // REGDB_E_KEYMISSING and leave the output string untouched.
    EXPECT_EQ(comrt::RegGetValue("Nowhere", "", &data), REGDB_E_KEYMISSING);
    ASSERT_EQ(comrt::RegCreateKey("Somewhere"), S_OK);
    EXPECT_TRUE(comrt::RegKeyExists("Somewhere"));
    EXPECT_EQ(comrt::RegGetValue("Somewhere", "", &data), REGDB_E_KEYMISSING) << "a key without default value";
    EXPECT_EQ(comrt::RegGetValue("Somewhere", "name", &data), REGDB_E_KEYMISSING);
    EXPECT_EQ(data, "unchanged");
    EXPECT_FALSE(comrt::RegKeyExists("Nowhere"));
    std::vector<std::string> names;
    EXPECT_EQ(comrt::RegEnumKeys("Nowhere", &names), REGDB_E_KEYMISSING);
    // A null output pointer is refused even for a key that exists.
    EXPECT_EQ(comrt::RegGetValue("Somewhere", "", nullptr), E_POINTER);
}

TEST_F(RegistryTest, NamesIgnoreLetterCaseAndKeepTheirSpelling) {
    // This call differs only in letter case, so it finds the same key and value and replaces the
    // data.
    ASSERT_EQ(comrt::RegSetValue("Software\\Maker", "Name", "one"), S_OK);
    ASSERT_EQ(comrt::RegSetValue("SOFTWARE\\maker", "NAME", "two"), S_OK);
    std::string data;
    ASSERT_EQ(comrt::RegGetValue("software\\MAKER", "name", &data), S_OK);
    EXPECT_EQ(data, "two");
    std::vector<std::string> names;
    // Listing shows the spelling from when each key was first created, not the spelling of later
    // calls.
    ASSERT_EQ(comrt::RegEnumKeys("", &names), S_OK);
    EXPECT_EQ(names, std::vector<std::string>{"Software"});
    ASSERT_EQ(comrt::RegEnumKeys("software", &names), S_OK);
    EXPECT_EQ(names, std::vector<std::string>{"Maker"});
}

TEST_F(RegistryTest, SubKeysAreListedInOrderOfCreation) {
    // Only direct children are listed, in creation order rather than sorted, so the deeper key
    // does not appear under Root.
    for (const char* k : {"Root\\b", "Root\\a", "Root\\c", "Root\\a\\deeper"}) ASSERT_EQ(comrt::RegCreateKey(k), S_OK);
    std::vector<std::string> names;
    ASSERT_EQ(comrt::RegEnumKeys("Root", &names), S_OK);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(RegistryTest, DeleteTreeRemovesEverythingBelow) {
    ASSERT_EQ(comrt::RegSetValue("A\\B\\C", "", "x"), S_OK);
    ASSERT_EQ(comrt::RegSetValue("A\\D", "", "y"), S_OK);
    // Paths ignore letter case here too, and the sibling D must survive.
    EXPECT_EQ(comrt::RegDeleteTree("a\\b"), S_OK);
    EXPECT_FALSE(comrt::RegKeyExists("A\\B\\C"));
    EXPECT_FALSE(comrt::RegKeyExists("A\\B"));
    EXPECT_TRUE(comrt::RegKeyExists("A\\D"));
    // S_FALSE means nothing was there, whether the key was already deleted or never existed.
    EXPECT_EQ(comrt::RegDeleteTree("A\\B"), S_FALSE);
    EXPECT_EQ(comrt::RegDeleteTree("Q\\R"), S_FALSE);
    // An empty path names the root and is refused.
    EXPECT_EQ(comrt::RegDeleteTree(""), E_INVALIDARG) << "the whole registry is not deleted by accident";
}

TEST_F(RegistryTest, DeleteValueKeepsTheKey) {
    ASSERT_EQ(comrt::RegSetValue("K", "v", "1"), S_OK);
    // Value names ignore letter case as key names do.
    EXPECT_EQ(comrt::RegDeleteValue("K", "V"), S_OK);
    std::string data;
    EXPECT_EQ(comrt::RegGetValue("K", "v", &data), REGDB_E_KEYMISSING);
    EXPECT_TRUE(comrt::RegKeyExists("K"));
    // Deleting a missing value, or a value of a missing key, is not an error.
    EXPECT_EQ(comrt::RegDeleteValue("K", "v"), S_FALSE);
    EXPECT_EQ(comrt::RegDeleteValue("None", "v"), S_FALSE);
}

TEST_F(RegistryTest, MalformedKeyPathsAreRefused) {
    // Doubled, leading and trailing separators and control characters are refused when setting or
    // creating keys, and such keys are never reported as existing.
    for (const char* k : {"A\\\\B", "\\A", "A\\", "A\nB", "A\x01"}) {
        EXPECT_EQ(comrt::RegSetValue(k, "", "x"), E_INVALIDARG) << k;
        EXPECT_EQ(comrt::RegCreateKey(k), E_INVALIDARG) << k;
        EXPECT_FALSE(comrt::RegKeyExists(k)) << k;
    }
}

TEST_F(RegistryTest, AnyTextSurvivesTheFile) {
    // Quotes, backslashes, line breaks, control bytes, brackets, =, @, non-ASCII text and a
    // leading # all have to round-trip through the file's syntax.
    const std::string tricky[] = {"", "with \"quotes\"", "back\\slash\\", "two\nlines\r\n", "tab\tand\x01", "= [x] @",
                                  "UTF-8 \xC3\xA9\xE2\x82\xAC", "#not a comment"};
    int n = 0;
    for (const auto& text : tricky) {
        // The prefix keeps every name distinct and non-empty, so the empty text does not land in
        // the default value.
        std::string name = "v" + std::to_string(n++) + text;  // names may hold the same characters
        // The key name itself carries brackets, =, @ and a quote.
        ASSERT_EQ(comrt::RegSetValue("Key [1]\\=@\"", name, text), S_OK);
        std::string data;
        ASSERT_EQ(comrt::RegGetValue("Key [1]\\=@\"", name, &data), S_OK) << name;
        EXPECT_EQ(data, text);
    }
}

TEST_F(RegistryTest, FileIsReadableText) {
    ASSERT_EQ(comrt::RegSetValue("CLSID\\{A4C4671C-499F-101B-BB78-00AA00383CBB}\\InprocServer32", "", "/x/y.so"), S_OK);
    ASSERT_EQ(comrt::RegSetValue("CLSID\\{A4C4671C-499F-101B-BB78-00AA00383CBB}\\InprocServer32", "ThreadingModel",
                                 "Apartment"),
              S_OK);
    std::string text = ReadFile(registry.file());
    // A key is a bracketed line, the default value is written @=, and each named value is a quoted
    // name = quoted data on its own line.
    EXPECT_NE(text.find("[CLSID\\{A4C4671C-499F-101B-BB78-00AA00383CBB}\\InprocServer32]\n@=\"/x/y.so\"\n"
                        "\"ThreadingModel\"=\"Apartment\"\n"),
              std::string::npos)
        << text;
    // Writing goes through a temporary file that does not stay behind.
    for (const auto& e : std::filesystem::directory_iterator(registry.dir() / "sub"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A hand-written file is read line by line; any line it cannot read makes the
// whole file damaged, reported to every call and never overwritten.
TEST_F(RegistryTest, HandWrittenFilesAreReadStrictly) {
    // A case with key set must read back name and data; a case without key describes a damaged
    // file.
    struct Case {
        const char* title;
        const char* text;
        const char* key = nullptr;  // what reads; none for a damaged file
        const char* name = nullptr;
        const char* data = nullptr;
    };
    // The escapes case decodes \x41 with exactly two hex digits, plus \t, \" and \\; a one-digit
    // \x escape is refused.
    const Case cases[] = {
        {"comments, blank lines and CRLF", "# comment\n\n; another\n[A\\B]\r\n@=\"default\"\r\n", "A\\B", "",
         "default"},
        {"escapes", "[A]\n\"x\"=\"1\\x41\\t\\\"\\\\\"\n", "A", "x", "1A\t\"\\"},
        {"unterminated value", "[A]\n\"unterminated=\"x\n"},
        {"text after the value", "[A]\n@=\"x\" y\n"},
        {"no equals sign", "[A]\n@\"x\"\n"},
        {"unquoted name", "[A]\nx=\"1\"\n"},
        {"empty name", "[A]\n\"\"=\"1\"\n"},
        {"unquoted value", "[A]\n@=x\n"},
        {"unknown escape", "[A]\n@=\"\\q\"\n"},
        {"short hex escape", "[A]\n@=\"\\x4\"\n"},
        {"unclosed key", "[A\n@=\"x\"\n"},
        {"empty key name", "[A\\\\B]\n@=\"x\"\n"},
    };
    // The folder has to exist before the file can be written by hand.
    std::filesystem::create_directories(registry.dir() / "sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case replaces the whole file, so nothing from an earlier case carries over.
        std::ofstream(registry.file(), std::ios::binary | std::ios::trunc) << c.text;
        std::string data;
        if (c.key) {
            ASSERT_EQ(comrt::RegGetValue(c.key, c.name, &data), S_OK);
            EXPECT_EQ(data, c.data);
            continue;
        }
        // A damaged file fails reads and writes alike with the same code, and the write must leave
        // the hand-written text in place.
        EXPECT_EQ(comrt::RegGetValue("A", "", &data), REGDB_E_READREGDB);
        EXPECT_EQ(comrt::RegSetValue("A", "", "x"), REGDB_E_READREGDB);
        EXPECT_EQ(ReadFile(registry.file()), c.text);
    }
}

TEST_F(RegistryTest, UnwritablePlaceIsReported) {
    // A directory at the file's path cannot be read as a registry, so even a write fails as a read
    // error.
    std::filesystem::create_directories(registry.dir() / "sub" / "registry");  // a folder where the file should be
    EXPECT_EQ(comrt::RegSetValue("A", "", "x"), REGDB_E_READREGDB);
    // Files cannot be created in /proc, so this write fails at the writing stage instead.
    EnvVar place("COMRT_REGISTRY", "/proc/comrt-registry");
    EXPECT_EQ(comrt::RegSetValue("A", "", "x"), REGDB_E_WRITEREGDB);
}

TEST_F(RegistryTest, DamagedFileIsNamedWithItsLine) {
    std::filesystem::create_directories(registry.dir() / "sub");
    struct Case {
        const char* text;
        const char* says;
    } const cases[] = {
        {"# head\n[A]\n\"x\"=\"1\"\n\"unterminated=\"x\n", ": line 4: "},
        {"[A\\\\B]\n", ": line 1: "},
        {"[A]\n@\"x\"\n", ": line 2: "},
        {"[A]\n@=\"x\" trailing\n", ": line 2: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(registry.file(), std::ios::trunc) << c.text;
        std::string data;
        EXPECT_EQ(comrt::RegGetValue("A", "", &data), REGDB_E_READREGDB);
        // Line numbers count from 1 and include comment lines. rfind at position 0 checks that the
        // message starts with the path and the line number.
        EXPECT_EQ(comrt::RegLastError().rfind(registry.file() + c.says, 0), 0u) << comrt::RegLastError();
        EXPECT_EQ(comrt::RegSetValue("A", "", "y"), REGDB_E_READREGDB);
        EXPECT_EQ(ReadFile(registry.file()), c.text) << "never overwritten";
    }
}

TEST_F(RegistryTest, CommentLinesStayWithWhatFollowsThem) {
    std::filesystem::create_directories(registry.dir() / "sub");
    // The comment and blank lines before [A] sit at the head of the file, and # last words ends
    // the file after B's value.
    std::ofstream(registry.file()) << "# my registry\n\n; keep this key\n[A]\n# the default\n@=\"1\"\n"
                                      "[B]\n\"x\"=\"2\"\n# last words\n";
    // Changing A's default keeps its comment and the new value goes after A's existing values.
    // Deleting B's only value keeps [B] and the trailing comment.
    ASSERT_EQ(comrt::RegSetValue("A", "", "one"), S_OK);
    ASSERT_EQ(comrt::RegSetValue("A", "new", "3"), S_OK);
    ASSERT_EQ(comrt::RegDeleteValue("B", "x"), S_OK);
    EXPECT_EQ(ReadFile(registry.file()),
              "# my registry\n\n; keep this key\n[A]\n# the default\n@=\"one\"\n\"new\"=\"3\"\n[B]\n# last words\n");
    // Deleting A removes its header line, its values and the comment just above it, while the
    // blank line and the file's first comment stay.
    ASSERT_EQ(comrt::RegDeleteTree("A"), S_OK);
    EXPECT_EQ(ReadFile(registry.file()), "# my registry\n\n[B]\n# last words\n")
        << "a key's comments go with the key";
}

// Every write gives back the lines it read: a file's head does not grow.
TEST_F(RegistryTest, RewritingKeepsTheFileAsItWas) {
    struct Case {
        const char* title;
        const char* before;  // none: no file yet
        const char* after;
    } const cases[] = {
        {"new file", nullptr, "# comrt registry\n\n[A]\n@=\"1\"\n"},
        {"head without a blank line", "# comrt registry\n[A]\n@=\"0\"\n", "# comrt registry\n[A]\n@=\"1\"\n"},
        {"no head", "[A]\n@=\"0\"\n", "[A]\n@=\"1\"\n"},
        {"only comments", "# mine\n", "# mine\n[A]\n@=\"1\"\n"},
    };
    std::filesystem::create_directories(registry.dir() / "sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::filesystem::remove(registry.file());
        if (c.before) std::ofstream(registry.file()) << c.before;
        // Three identical writes must give identical files. Only a new file gets the default head,
        // and existing files keep exactly the lines they had, with the key appended after
        // comment-only content.
        for (int round = 0; round < 3; ++round) {
            ASSERT_EQ(comrt::RegSetValue("A", "", "1"), S_OK);
            EXPECT_EQ(ReadFile(registry.file()), c.after) << "write " << round + 1;
        }
    }
}

TEST_F(RegistryTest, WritesGoThroughASymbolicLinkAndKeepTheMode) {
    namespace fs = std::filesystem;
    fs::create_directories(registry.dir() / "sub");
    fs::create_directories(registry.dir() / "real");
    const fs::path target = registry.dir() / "real" / "registry";
    std::ofstream(target) << "[A]\n@=\"old\"\n";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative link target is resolved against the link's own folder, not the working directory.
    fs::create_symlink("../real/registry", registry.file());  // relative to the link's folder

    // The write must replace the target's content, keep the link a link, keep the target's mode
    // and put the lock beside the target.
    ASSERT_EQ(comrt::RegSetValue("A", "", "new"), S_OK);
    EXPECT_TRUE(fs::is_symlink(registry.file())) << "the link stays a link";
    EXPECT_NE(ReadFile(target.string()).find("@=\"new\""), std::string::npos) << ReadFile(target.string());
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(fs::exists(target.string() + ".lock")) << "the lock is the target's";
    for (const auto& e : fs::directory_iterator(registry.dir() / "real"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

    // A link whose target does not exist yet makes the target.
    fs::remove(target);
    // A dangling link makes the write create the target file.
    ASSERT_EQ(comrt::RegSetValue("B", "", "x"), S_OK);
    EXPECT_TRUE(fs::is_symlink(registry.file()));
    EXPECT_TRUE(fs::is_regular_file(target));

    // A loop of links is reported, not followed forever.
    fs::remove(target);
    // target now points back at the link, forming a loop. Resolving it fails as a read error whose
    // message names the loop.
    fs::create_symlink("../sub/registry", target);
    EXPECT_EQ(comrt::RegSetValue("C", "", "x"), REGDB_E_READREGDB);
    EXPECT_NE(comrt::RegLastError().find("too many symbolic links"), std::string::npos) << comrt::RegLastError();
}

TEST_F(RegistryTest, AReadOnlyFileIsNotChanged) {
    namespace fs = std::filesystem;
    fs::create_directories(registry.dir() / "sub");
    const std::string text = "[A]\n@=\"kept\"\n";
    std::ofstream(registry.file()) << text;
    // Without owner write permission the write is refused with a fixed message. The file's text
    // and mode stay as they were, and reads still work.
    fs::permissions(registry.file(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(comrt::RegSetValue("A", "", "changed"), REGDB_E_WRITEREGDB);
    EXPECT_EQ(comrt::RegLastError(), registry.file() + " is read-only");
    EXPECT_EQ(ReadFile(registry.file()), text);
    EXPECT_EQ(fs::status(registry.file()).permissions(), fs::perms::owner_read | fs::perms::group_read);
    std::string data;
    EXPECT_EQ(comrt::RegGetValue("A", "", &data), S_OK) << "reading goes on";
    EXPECT_EQ(data, "kept");
}

TEST_F(RegistryTest, ALockThatCannotBeTakenStopsTheWrite) {
    // A directory where the lock file goes makes the lock impossible to open. The registry file
    // must not appear, so nothing is written without the lock.
    std::filesystem::create_directories(registry.file() + ".lock");  // a folder where the lock file should be
    EXPECT_EQ(comrt::RegSetValue("A", "", "x"), REGDB_E_WRITEREGDB);
    EXPECT_EQ(comrt::RegLastError().rfind(registry.file() + ".lock: cannot open the lock file: ", 0), 0u)
        << comrt::RegLastError();
    EXPECT_FALSE(std::filesystem::exists(registry.file())) << "nothing written unlocked";
}

// ------------------------------------------------------------ two processes

TEST_F(RegistryTest, ChangesAreSeenByAnotherProcess) {
    // The parent writes first; the child reads that value and writes a reply. After the child
    // exits the parent reads the reply, so each side sees the other's changes.
    ASSERT_EQ(comrt::RegSetValue("Shared", "fromParent", "hello"), S_OK);
    pid_t child = SpawnChild("RegistryChild.ReadsAndWrites", "read-write");
    ASSERT_GT(child, 0);
    ASSERT_EQ(WaitChild(child), 0);
    std::string data;
    ASSERT_EQ(comrt::RegGetValue("Shared", "fromChild", &data), S_OK);
    EXPECT_EQ(data, "hello back");
}

TEST_F(RegistryTest, ConcurrentWritersLoseNothing) {
    // Both processes write 40 distinct keys at the same time. If each read and rewrite of the file
    // were not serialised, one side's rewrite could drop keys the other had just added.
    pid_t child = SpawnChild("RegistryChild.WritesMany", "write-many");
    ASSERT_GT(child, 0);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(comrt::RegSetValue("Parent\\" + std::to_string(i), "", "p"), S_OK);
    ASSERT_EQ(WaitChild(child), 0);
    std::vector<std::string> names;
    ASSERT_EQ(comrt::RegEnumKeys("Parent", &names), S_OK);
    EXPECT_EQ(names.size(), 40u);
    ASSERT_EQ(comrt::RegEnumKeys("Child", &names), S_OK);
    EXPECT_EQ(names.size(), 40u);
}

// The other side of the two-process tests; does nothing unless started by them.
TEST(RegistryChild, ReadsAndWrites) {
    // Skips in ordinary runs. Only a spawned child with this role does the work, and its exit code
    // reports the result.
    if (ChildRole() != "read-write") GTEST_SKIP() << "runs only as the child of a registry test";
    std::string data;
    ASSERT_EQ(comrt::RegGetValue("Shared", "fromParent", &data), S_OK);
    ASSERT_EQ(data, "hello");
    ASSERT_EQ(comrt::RegSetValue("Shared", "fromChild", data + " back"), S_OK);
}

TEST(RegistryChild, WritesMany) {
    // Writes its own keys while the parent writes under Parent.
    if (ChildRole() != "write-many") GTEST_SKIP() << "runs only as the child of a registry test";
    for (int i = 0; i < 40; ++i) ASSERT_EQ(comrt::RegSetValue("Child\\" + std::to_string(i), "", "c"), S_OK);
}

}  // namespace
