// ddhost: loads the device-description component into the reference host and
// shows what it answers.
//
//   ddhost [--module PATH | --registered] info [--json]
//   ddhost [--module PATH | --registered] dump [--json] [--set NAME=VALUE]...
//   ddhost [--module PATH | --registered] run METHOD [--script FILE] [--json]
//   ddhost [--module PATH] register | unregister
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "comrt/classtable.h"
#include "comrt/registry.h"
#include "comrt/unicode.h"
#include "refhost/commands.h"
#include "refhost/host.h"
#include "refhost/variables.h"

namespace {

using refhost::HexCode;
using refhost::Host;

// Used as the file name next to the executable, or alone when the executable's path cannot be
// read.
constexpr char kModuleName[] = "DDCKRNH5F2B0301.dll";

// The component next to this executable.
std::string DefaultModule() {
    std::error_code ec;
    // On Linux, /proc/self/exe links to the running executable. If it cannot be read, the bare
    // name is returned and the loader resolves it its own way.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return kModuleName;
    return (self.parent_path() / kModuleName).string();
}

// Reports a failure and gives the exit code; `why` explains the code.
int Fail(const std::string& what, HRESULT hr, const std::string& why = {}) {
    // Always gives exit code 1. The reason is appended after ": " only when it is not empty, so
    // callers may pass an empty reason.
    std::cerr << "ddhost: " << what << " failed: " << HexCode(hr) << (why.empty() ? "" : ": " + why) << "\n";
    return 1;
}

// Bad input: the message and exit code 2.
int Refuse(const std::string& message) {
    // Exit code 2 marks bad input, apart from the 1 that Fail gives for failed work.
    std::cerr << "ddhost: " << message << "\n";
    return 2;
}

// The text of a live value: a JSON value where it reads as one (1, 1.0,
// "1" for the text 1, true, null), else the text itself, so that nan, inf
// and abc stay texts. An integer that a double cannot hold exactly stays
// text with every digit. Lists and objects are no values.
std::optional<comrt::Variant> ParseValue(const std::string& text) {
    // Parsing with exceptions off yields a discarded value for text that is not JSON, so abc, nan
    // or inf become strings. For example, 1 becomes a number, "1" becomes the text 1, and abc
    // stays the text abc.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return comrt::Variant::Str(comrt::ToUtf16(text));
    // 2^53 is the limit below which a double holds every integer exactly. For example,
    // 9007199254740993 is above it, so it stays text with all its digits.
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    // True only for text made of digits and minus signs, that is, text written as an integer.
    const bool integerText = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > kExact)
        return comrt::Variant::Str(comrt::ToUtf16(text));
    if (json.is_number_integer() && !json.is_number_unsigned() && json.get<std::int64_t>() < -std::int64_t(kExact))
        return comrt::Variant::Str(comrt::ToUtf16(text));
    // An integer too wide for 64 bits is parsed as a float. The integer spelling shows it was not
    // written as one, e.g. 99999999999999999999 stays text.
    if (json.is_number_float() && integerText)  // beyond 64 bits
        return comrt::Variant::Str(comrt::ToUtf16(text));
    // Only ScriptValue can give nullopt here, and RunDump reports that case as a list or an
    // object.
    return refhost::ScriptValue(json);
}

// Filled in by the command-line parser. module starts as DefaultModule(), and sets keeps the --set
// arguments in the order given.
struct Options {
    std::string module;
    bool registered = false;
    bool json = false;
    std::vector<std::string> sets;
    std::string method;
    std::string script;
};

// Shown as the footer of the run subcommand's help.
constexpr char kScriptHelp[] = R"(Script (JSON; every key may be left out):
  {"values":   {VARIABLE: value, ...},
   "answers":  [answer, ...],
   "sends":    {COMMAND: reply or [reply, ...], ...},
   "abort_at": N or null}
values    live values when the run starts; a variable not listed holds 0
          (the host's value). A value is a number, a string, true/false or
          null; "NaN", "Infinity" and "-Infinity" stand for those numbers.
answers   consumed in order by the prompts that need one: SelectFromList
          takes a 0-based index; EditDeviceVariable takes {"value": v} and
          stores v in the variable (with "result": r, or only that, the
          edit returns r, as a cancelled edit would); EditLocalVariable
          takes {"value": v} and writes it to the local. Acknowledge,
          ShowMessage and Delay take none. A prompt without its answer
          ends the run (0x8004DE01, or 0x8004DE02 for an answer of the
          wrong kind).
sends     the device's replies by command number:
          {"response_code": c, "values": {VARIABLE: v, ...}}; a list gives
          the replies in order, the last one repeating. A command not
          listed answers 0 and changes nothing. The response code goes to
          element 0 of the status buffer, the values to the host's
          variables. ReadAdditionalStatus is answered by command 48: its
          data bytes are then device_specific_status_0 .. _5.
abort_at  an abort is pending from the AbortRequested call numbered N
          (counting every AbortRequested of the run from 1), and from any
          ProcessAbort or Abort on, for the rest of the run.
A run that makes more than 20000 calls on its contexts ends (0x8004DE03).
A script whose values, sends or replies name no variable or command of the
device, or with a SelectFromList index outside the prompt's options, is
refused. Script errors exit with 2, other failed runs with 1.
Transcript: every call on the method context, [member, arguments...];
["RUN_ABORT_METHOD", name] / ["END_ABORT_METHOD", name] around an abort
method, ["RETURN"] when the method returned normally. --json prints
{"method", "result", "calls", "returns"}; returns holds what each call gave
the body (an edit's result, a send's response code), null for nothing.)";

// ------------------------------------------------------------ explaining failures

constexpr const char* kExports[] = {"DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer",
                                    "DllUnregisterServer"};

// Why the module at `path` did not load or did not serve: the loader's own
// reason, the exports it lacks, or what its type library is missing.
std::string ModuleProblem(const std::string& path, HRESULT hr) {
    void* module = nullptr;
    // The module is loaded once more only to find out why it failed, so this work happens only
    // after a failure.
    if (FAILED(CoLoadServerModule(path.c_str(), &module))) {
        // Loading again gives the loader's reason (it failed before, and fails
        // again). The file is loaded as CoLoadServerModule loads it: by its
        // real path where it has one, as the loader would search the library
        // folders, not this one, for a bare name.
        std::error_code ec;
        // canonical fails for a file that does not exist; the path is then used as given.
        const std::filesystem::path real = std::filesystem::canonical(path, ec);
        const std::string file = ec ? path : real.string();
        // If the file loads now, the loader has no reason to give, so a plain message is returned.
        // The handle is closed again so the module is not left loaded.
        if (void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            ::dlclose(handle);
            return "cannot load " + path;
        }
        const char* reason = ::dlerror();
        std::string why = reason ? reason : "cannot load " + path;
        // The path is put in front only when the loader's message does not already name the file.
        if (why.find(file) == std::string::npos) why = path + ": " + why;
        return why;
    }
    std::string missing;
    for (const char* name : kExports) {
        void* proc = nullptr;
        // Each missing export is collected, with ", " between names, so every missing export is
        // named, not just the first.
        if (FAILED(CoGetModuleProc(module, name, &proc))) missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (!missing.empty()) return path + " is no component module: it lacks the exports " + missing;
    // Once the module loads and has all exports, the code passed in picks the reason. Any other
    // code gives an empty reason, and Fail then prints none.
    if (hr == RESOURCE_E_NOTFOUND) return path + " holds no type library (resource TYPELIB 1)";
    if (hr == TYPE_E_ELEMENTNOTFOUND)
        return "the type library of " + path + " lacks the class KernelInformation or DDDataModel";
    if (hr == E_UNEXPECTED) return "the type library of " + path + " cannot be read";
    return {};
}

// The module that the registry names for the data model, or empty.
std::string RegisteredModule() {
    std::string clsid, path;
    // A two-step lookup: the data model's CLSID from its name, then the InprocServer32 path under
    // that CLSID. A failure in either step gives an empty result.
    if (FAILED(comrt::RegGetValue(std::string(refhost::ProgIdDataModel) + "\\CLSID", "", &clsid))) return {};
    if (FAILED(comrt::RegGetValue("CLSID\\" + clsid + "\\InprocServer32", "", &path))) return {};
    return path;
}

// Why a registry call failed, naming the file.
std::string RegistryProblem(HRESULT hr) {
    // Only registry read or write failures come with a text from the registry layer; other codes
    // give none.
    if (hr == REGDB_E_READREGDB || hr == REGDB_E_WRITEREGDB) return comrt::RegLastError();
    return {};
}

// Checks in order: with no --registered flag, the module's own problem; then a missing registry
// file, nothing registered, a registry read or write error, and finally the problem of the module
// the registry names.
int FailLoading(const Options& o, HRESULT hr) {
    if (!o.registered) return Fail("loading " + o.module, hr, ModuleProblem(o.module, hr));
    const std::string what = "loading the registered component";
    if (comrt::RegistryPath().empty())
        return Fail(what, hr,
                    "nothing is registered: there is no registry file, as neither COMRT_REGISTRY nor HOME is set");
    if (hr == REGDB_E_KEYMISSING || hr == REGDB_E_CLASSNOTREG)
        return Fail(what, hr, "nothing is registered in " + comrt::RegistryPath() + "; run `ddhost register` first");
    if (std::string why = RegistryProblem(hr); !why.empty()) return Fail(what, hr, why);
    const std::string module = RegisteredModule();
    return Fail(what, hr, module.empty() ? std::string() : ModuleProblem(module, hr));
}

HRESULT Load(Host& host, const Options& o) {
    // --registered and --module exclude each other on the command line, so the flag alone decides
    // the source.
    return o.registered ? host.LoadRegistered() : host.LoadModule(o.module);
}

int RunInfo(const Options& o) {
    Host host;
    // info needs only the loaded component; no items are registered.
    if (HRESULT hr = Load(host, o); FAILED(hr)) return FailLoading(o, hr);
    if (o.json)
        std::cout << host.IdentityJson().dump(2) << "\n";
    else
        std::cout << host.IdentityText();
    return 0;
}

int RunDump(const Options& o) {
    Host host;
    if (HRESULT hr = Load(host, o); FAILED(hr)) return FailLoading(o, hr);
    // Items are registered first, as both the name check and SetValue below look variables up.
    if (HRESULT hr = host.InitAll(); FAILED(hr)) return Fail("registering the items", hr);
    for (const auto& set : o.sets) {
        // The split is at the first '=', so a value may itself hold '='. An empty name (eq == 0)
        // is refused.
        const auto eq = set.find('=');
        if (eq == std::string::npos || eq == 0) return Refuse("--set needs NAME=VALUE, got \"" + set + "\"");
        const std::string name = set.substr(0, eq);
        if (!host.Find<refhost::DDVariable>(name))
            return Refuse("--set " + set + ": no variable named \"" + name + "\" (" + HexCode(TYPE_E_ELEMENTNOTFOUND) +
                          ")");
        const auto value = ParseValue(set.substr(eq + 1));
        if (!value) return Refuse("--set " + set + ": a list or an object is no value");
        if (HRESULT hr = host.SetValue(name, *value); FAILED(hr)) return Fail("setting the value of " + name, hr);
    }
    // Every item is computed even after failures. Each failure is reported, status becomes 1, and
    // the output is still printed.
    host.ComputeAll();
    int status = 0;
    for (const auto& [name, hr] : host.ComputeFailures()) status = Fail("computing " + name, hr);
    if (o.json)
        std::cout << host.ComputedJson().dump(2) << "\n";
    else
        std::cout << host.ComputedText();
    return status;
}

// ------------------------------------------------------------ method runs

// The script's text, or an error that names the file.
std::optional<std::string> ReadScript(const std::string& path, std::string& error) {
    std::string text;
    // With no --script, the script is the empty object, so every key takes its default.
    if (path.empty()) return std::string("{}");
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            error = "the script " + path + " is a folder, not a file";
            return std::nullopt;
        }
        // Binary mode keeps the bytes as they are, so the byte offsets in a parse error match the
        // text.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read the script " + path + ": " + std::strerror(errno);
            return std::nullopt;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A script holding only whitespace counts as empty, rather than reaching the parser as a JSON
    // error.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        error = "the script " + (path == "-" ? std::string("on the input") : path) + " is empty";
        return std::nullopt;
    }
    return text;
}

// The script's JSON, or an error with the line and column of the fault.
std::optional<nlohmann::json> ParseScript(const std::string& path, const std::string& text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1, so at is the 0-based offset, capped at the text's length. For
        // example, in "{\n x" with byte 4: at is 3, one newline comes before it so line is 2,
        // start is 1, and column is 3 − 2 + 1 = 2.
        const std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t column = at - (start == std::string::npos || at == 0 ? 0 : start + 1) + 1;
        std::string reason = e.what();
        // Drops the library's text up to the ": " after "column", keeping only the reason, since
        // line and column are given in this tool's own form.
        if (auto colon = reason.find(": ", reason.find("column")); colon != std::string::npos)
            reason = reason.substr(colon + 2);
        error = "the script is no JSON: " + (path == "-" ? std::string("input") : path) + " line " +
                std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
        return std::nullopt;
    }
}

// What of the script the device does not have: a variable that `values` or a
// reply names, a command that `sends` names. Empty when all is there.
std::string ScriptMismatch(Host& host, const refhost::MethodScript& script, const nlohmann::json& json) {
    auto noVariable = [&](const std::u16string& name) { return !host.Find<refhost::DDVariable>(comrt::ToUtf8(name)); };
    for (const auto& [name, value] : script.values)
        if (noVariable(name)) return "values: no variable named \"" + comrt::ToUtf8(name) + "\"";
    // With no sends, no command has to be computed.
    const auto sends = json.find("sends");
    if (sends == json.end() || sends->empty()) return {};
    // Command numbers are attributes: the commands are computed to learn them
    // (from a snapshot, as a compute may add to the table).
    std::vector<refhost::DDCommand*> commands;
    for (const auto& e : host.ItemTable().Entries())
        if (auto* command = dynamic_cast<refhost::DDCommand*>(e.item)) commands.push_back(command);
    std::set<std::int32_t> numbers;
    for (auto* command : commands) {
        (void)host.Compute(command->NameUtf8());
        if (command->Number()) numbers.insert(*command->Number());
    }
    for (auto it = sends->begin(); it != sends->end(); ++it) {
        const std::string& key = it.key();
        const std::int32_t number = std::stoi(key);
        if (!numbers.count(number)) return "sends." + key + ": the device has no command " + key;
        const auto& list = script.sends.at(number);
        for (std::size_t i = 0; i < list.size(); ++i)
            for (const auto& [name, value] : list[i].values)
                if (noVariable(name))
                    return "sends." + key + (it->is_array() ? "[" + std::to_string(i) + "]" : std::string()) +
                           ".values: no variable named \"" + comrt::ToUtf8(name) + "\"";
    }
    return {};
}

int RunMethod(const Options& o) {
    std::string error;
    // The script is read, parsed and checked before the module loads, so a bad script is refused
    // (exit 2) without loading anything.
    const auto text = ReadScript(o.script, error);
    if (!text) return Refuse(error);
    const auto json = ParseScript(o.script, *text, error);
    if (!json) return Refuse(error);
    auto script = refhost::MethodScript::Parse(*json, error);
    if (!script) return Refuse("bad script: " + error);
    script->checkAnswers = true;
    Host host;
    if (HRESULT hr = Load(host, o); FAILED(hr)) return FailLoading(o, hr);
    if (HRESULT hr = host.InitAll(); FAILED(hr)) return Fail("registering the items", hr);
    // A missing method is not counted as bad input: the exit code is 1, not 2.
    if (!host.FindItem(o.method, hosttypes::ItemKind_Method)) {
        std::cerr << "ddhost: there is no method named \"" << o.method << "\"\n";
        return 1;
    }
    // This needs the registered items, so it runs after InitAll.
    if (const std::string mismatch = ScriptMismatch(host, *script, *json); !mismatch.empty())
        return Refuse("bad script: " + mismatch);
    const auto run = host.RunMethod(o.method, *script);
    if (o.json)
        std::cout << run.ToJson().dump(2) << "\n";
    else
        std::cout << run.ToText();
    // A missing answer or one of the wrong kind counts as a script error and exits with 2, after
    // the transcript has been printed.
    if (run.result == refhost::SCRIPT_E_NOANSWER || run.result == refhost::SCRIPT_E_WRONGANSWER)
        return Refuse("bad script: " + run.note + " (" + HexCode(run.result) + ")");
    if (FAILED(run.result))
        return Fail("running " + o.method + (run.note.empty() ? std::string() : " (" + run.note + ")"), run.result);
    return 0;
}

int RunRegistration(const Options& o, bool registering) {
    // Registering needs a module file, so --registered is refused with exit code 2.
    if (o.registered) {
        std::cerr << "ddhost: " << (registering ? "register" : "unregister") << " needs a module file, not --registered\n";
        return 2;
    }
    const HRESULT hr = registering ? Host::Register(o.module) : Host::Unregister(o.module);
    if (FAILED(hr)) {
        // A registry read or write error is given first; only without one is the module itself
        // examined.
        std::string why = RegistryProblem(hr);
        if (why.empty()) why = ModuleProblem(o.module, hr);
        return Fail(std::string(registering ? "registering " : "unregistering ") + o.module, hr, why);
    }
    std::cout << (registering ? "registered " : "unregistered ") << o.module << " in " << comrt::RegistryPath()
              << "\n";
    return 0;
}

// The first word where a subcommand belongs when it names none, else nullopt.
std::optional<std::string> UnknownSubcommand(CLI::App& app, int argc, char** argv) {
    // Looks only when no subcommand was parsed. It skips options and the value after --module, and
    // returns the first other word that is no subcommand's name.
    if (!app.get_subcommands().empty()) return std::nullopt;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--module") {
            ++i;
            continue;
        }
        if (word.rfind("-", 0) == 0) continue;
        for (const auto* sub : app.get_subcommands({}))
            if (sub->get_name() == word) return std::nullopt;
        return word;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.module = DefaultModule();

    CLI::App app{"Reference host of the device-description component"};
    // Exactly one subcommand is required, so at most one of the parsed() checks below is true.
    app.require_subcommand(1);
    auto* moduleOption = app.add_option("--module", o.module, "the component's file (default: next to ddhost)");
    auto* registeredFlag = app.add_flag("--registered", o.registered, "use the component registered in the registry");
    // Giving both --module and --registered is a parse error.
    moduleOption->excludes(registeredFlag);

    auto* info = app.add_subcommand("info", "show the identity answers");
    info->add_flag("--json", o.json, "JSON for programs");
    auto* dump = app.add_subcommand("dump", "register and compute every item, then show them");
    dump->add_flag("--json", o.json, "JSON for programs");
    dump->add_option("--set", o.sets, "live value of a variable before computing, NAME=VALUE");
    auto* run = app.add_subcommand("run", "run one method's body from a script and print the transcript");
    run->add_option("METHOD", o.method, "the method's name")->required();
    run->add_option("--script", o.script, "the script file (JSON; - reads it from the input; default: {})");
    run->add_flag("--json", o.json, "JSON for programs");
    run->footer(kScriptHelp);
    auto* reg = app.add_subcommand("register", "call the module's self-registration");
    auto* unreg = app.add_subcommand("unregister", "call the module's self-unregistration");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A word in the subcommand's place gets this tool's own message listing the subcommands.
        // Every other parse error, including --help, goes to CLI11's exit handling.
        if (const auto word = UnknownSubcommand(app, argc, argv)) {
            std::cerr << "ddhost: unknown subcommand \"" << *word << "\"; the subcommands are";
            const char* separator = " ";
            for (const auto* sub : app.get_subcommands({})) {
                std::cerr << separator << sub->get_name();
                separator = ", ";
            }
            std::cerr << "\nRun with --help for more information.\n";
            return e.get_exit_code();
        }
        return app.exit(e);
    }

    // The status starts at 2 and is replaced by the one subcommand that runs.
    int status = 2;
    const HRESULT hr = comrt::Guarded([&] {
        if (info->parsed()) status = RunInfo(o);
        if (dump->parsed()) status = RunDump(o);
        if (run->parsed()) status = RunMethod(o);
        if (reg->parsed()) status = RunRegistration(o, true);
        if (unreg->parsed()) status = RunRegistration(o, false);
    });
    // If Guarded reports a failure, the run exits through Fail with 1, whatever status holds.
    if (FAILED(hr)) return Fail("running the host", hr);
    return status;
}
