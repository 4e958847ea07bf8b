// ddhost: loads the device-description component into the reference host and
// shows what it answers.
//
//   ddhost [--module PATH | --registered] info [--json]
//   ddhost [--module PATH | --registered] dump [--json] [--set NAME=VALUE]...
//   ddhost [--module PATH | --registered] run METHOD [--script FILE] [--json]
//   ddhost [--module PATH] register | unregister
#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "comrt/registry.h"
#include "comrt/unicode.h"
#include "refhost/host.h"

namespace {

using refhost::HexCode;
using refhost::Host;

constexpr char kModuleName[] = "DDCKRNH5F2B0301.dll";

// The component next to this executable.
std::string DefaultModule() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return kModuleName;
    return (self.parent_path() / kModuleName).string();
}

// Reports a failure and gives the exit code.
int Fail(const std::string& what, HRESULT hr) {
    std::cerr << "ddhost: " << what << " failed: " << HexCode(hr) << "\n";
    return 1;
}

// An integer if it looks like one, else a floating value, else the text.
comrt::Variant ParseValue(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    std::int64_t i = 0;
    if (auto [end, ec] = std::from_chars(first, last, i); ec == std::errc() && end == last && !text.empty()) {
        if (i >= INT32_MIN && i <= INT32_MAX) return comrt::Variant::Int(static_cast<std::int32_t>(i));
        return comrt::Variant::R8(static_cast<double>(i));
    }
    double d = 0;
    if (auto [end, ec] = std::from_chars(first, last, d); ec == std::errc() && end == last && !text.empty())
        return comrt::Variant::R8(d);
    return comrt::Variant::Str(comrt::ToUtf16(text));
}

struct Options {
    std::string module;
    bool registered = false;
    bool json = false;
    std::vector<std::string> sets;
    std::string method;
    std::string script;
};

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
Transcript: every call on the method context, [member, arguments...];
["RUN_ABORT_METHOD", name] / ["END_ABORT_METHOD", name] around an abort
method, ["RETURN"] when the method returned normally. --json prints
{"method", "result", "calls"}.)";

HRESULT Load(Host& host, const Options& o) {
    return o.registered ? host.LoadRegistered() : host.LoadModule(o.module);
}

std::string LoadWhat(const Options& o) { return o.registered ? std::string("loading the registered component") : "loading " + o.module; }

int RunInfo(const Options& o) {
    Host host;
    if (HRESULT hr = Load(host, o); FAILED(hr)) return Fail(LoadWhat(o), hr);
    if (o.json)
        std::cout << host.IdentityJson().dump(2) << "\n";
    else
        std::cout << host.IdentityText();
    return 0;
}

int RunDump(const Options& o) {
    Host host;
    if (HRESULT hr = Load(host, o); FAILED(hr)) return Fail(LoadWhat(o), hr);
    if (HRESULT hr = host.InitAll(); FAILED(hr)) return Fail("registering the items", hr);
    for (const auto& set : o.sets) {
        const auto eq = set.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << "ddhost: --set needs NAME=VALUE, got \"" << set << "\"\n";
            return 2;
        }
        const std::string name = set.substr(0, eq);
        if (HRESULT hr = host.SetValue(name, ParseValue(set.substr(eq + 1))); FAILED(hr))
            return Fail("setting the value of " + name, hr);
    }
    host.ComputeAll();
    int status = 0;
    for (const auto& [name, hr] : host.ComputeFailures()) status = Fail("computing " + name, hr);
    if (o.json)
        std::cout << host.DumpJson().dump(2) << "\n";
    else
        std::cout << host.DumpText();
    return status;
}

int RunMethod(const Options& o) {
    std::string text;
    if (o.script.empty()) {
        text = "{}";
    } else if (o.script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(o.script, std::ios::binary);
        if (!in) {
            std::cerr << "ddhost: cannot read the script " << o.script << "\n";
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        std::cerr << "ddhost: the script is no JSON\n";
        return 2;
    }
    std::string error;
    const auto script = refhost::MethodScript::Parse(json, error);
    if (!script) {
        std::cerr << "ddhost: bad script: " << error << "\n";
        return 2;
    }
    Host host;
    if (HRESULT hr = Load(host, o); FAILED(hr)) return Fail(LoadWhat(o), hr);
    if (HRESULT hr = host.InitAll(); FAILED(hr)) return Fail("registering the items", hr);
    if (!host.FindItem(o.method, hosttypes::ItemKind_Method)) {
        std::cerr << "ddhost: there is no method named \"" << o.method << "\"\n";
        return 1;
    }
    const auto run = host.RunMethod(o.method, *script);
    if (o.json)
        std::cout << run.ToJson().dump(2) << "\n";
    else
        std::cout << run.ToText();
    if (FAILED(run.result))
        return Fail("running " + o.method + (run.note.empty() ? std::string() : " (" + run.note + ")"), run.result);
    return 0;
}

int RunRegistration(const Options& o, bool registering) {
    if (o.registered) {
        std::cerr << "ddhost: " << (registering ? "register" : "unregister") << " needs a module file, not --registered\n";
        return 2;
    }
    const HRESULT hr = registering ? Host::Register(o.module) : Host::Unregister(o.module);
    if (FAILED(hr)) return Fail(std::string(registering ? "registering " : "unregistering ") + o.module, hr);
    std::cout << (registering ? "registered " : "unregistered ") << o.module << " in " << comrt::RegistryPath()
              << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.module = DefaultModule();

    CLI::App app{"Reference host of the device-description component"};
    app.require_subcommand(1);
    auto* moduleOption = app.add_option("--module", o.module, "the component's file (default: next to ddhost)");
    auto* registeredFlag = app.add_flag("--registered", o.registered, "use the component registered in the registry");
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

    CLI11_PARSE(app, argc, argv);

    int status = 2;
    const HRESULT hr = comrt::Guarded([&] {
        if (info->parsed()) status = RunInfo(o);
        if (dump->parsed()) status = RunDump(o);
        if (run->parsed()) status = RunMethod(o);
        if (reg->parsed()) status = RunRegistration(o, true);
        if (unreg->parsed()) status = RunRegistration(o, false);
    });
    if (FAILED(hr)) return Fail("running the host", hr);
    return status;
}
