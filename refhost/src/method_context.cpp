// The scripted method context: scripts, the state of a method run, the
// context objects over it, and the transcript.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "comrt/classtable.h"
#include "comrt/safearray.h"
#include "comrt/unicode.h"
#include "comrt/variant.h"
#include "internal.h"
#include "refhost/host.h"
#include "refhost/methods.h"
#include "refhost/model.h"

namespace refhost {

namespace {

using Json = nlohmann::ordered_json;

std::string Utf8(std::u16string_view text) { return comrt::ToUtf8(text); }
std::string Utf8(BSTR text) { return comrt::ToUtf8(comrt::View(text)); }

// A single-precision value as the shortest decimal that reads back as it.
Json FloatJson(float x) {
    // JSON has no literal for NaN or infinities, so they become these strings. ValueOf reads the
    // same three strings back as doubles.
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // to_chars on a float gives the shortest digits that read back as that float. Reparsing them
    // as a double keeps the dump short: 0.1f yields 0.1 rather than 0.10000000149011612. If
    // to_chars fails, the widened value is kept.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    double d = x;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

Json DoubleJson(double x) {
    // Non-finite doubles use the same string spellings as FloatJson.
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    return x;
}

// ------------------------------------------------------------ script parsing

struct ScriptError {
    std::string text;
};

// Every script-parsing helper reports through this throw. Parse and ScriptValue are where it is
// caught.
[[noreturn]] void Bad(std::string text) { throw ScriptError{std::move(text)}; }

Variant ValueOf(const nlohmann::json& v, const std::string& where) {
    if (v.is_null()) return Variant();
    if (v.is_boolean()) return Variant::Bool(v.get<bool>());
    // An integer that fits 32 bits becomes I4; any larger one becomes R8. For example, 7 gives I4
    // 7 and 3000000000 gives R8 3e9.
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
            return Variant::I4(static_cast<std::int32_t>(i));
        return Variant::R8(static_cast<double>(i));
    }
    if (v.is_number_unsigned()) return Variant::R8(v.get<double>());
    if (v.is_number_float()) return Variant::R8(v.get<double>());
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // These three strings become doubles, mirroring FloatJson and DoubleJson. Every other
        // string becomes a BSTR value.
        if (s == "NaN") return Variant::R8(std::numeric_limits<double>::quiet_NaN());
        if (s == "Infinity") return Variant::R8(std::numeric_limits<double>::infinity());
        if (s == "-Infinity") return Variant::R8(-std::numeric_limits<double>::infinity());
        return Variant::Str(comrt::ToUtf16(s));
    }
    // Arrays and objects land here. `where` names the path, such as "values.FLOW" or
    // "answers[2].value".
    Bad(where + ": a value must be a number, a string, a Boolean or null");
}

std::vector<std::pair<std::u16string, Variant>> ValuesOf(const nlohmann::json& v, const std::string& where) {
    if (!v.is_object()) Bad(where + " must be an object {VARIABLE: value}");
    std::vector<std::pair<std::u16string, Variant>> values;
    // The script is parsed as nlohmann::json, whose objects keep keys sorted. So values are taken,
    // and later applied, in key order rather than the order written.
    for (const auto& [name, value] : v.items())
        values.emplace_back(comrt::ToUtf16(name), ValueOf(value, where + "." + name));
    return values;
}

std::int64_t IntegerOf(const nlohmann::json& v, const std::string& where, std::int64_t lo, std::int64_t hi) {
    // Floating numbers such as 1.0 are rejected here, even when whole.
    if (!v.is_number_integer() && !v.is_number_unsigned()) Bad(where + " must be an integer");
    // A huge unsigned value is compared before get<std::int64_t> could turn it negative. For
    // example, 300 for response_code (hi 255) fails here.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
        Bad(where + " is out of range");
    const auto i = v.get<std::int64_t>();
    if (i < lo || i > hi) Bad(where + " is out of range");
    return i;
}

MethodReply ReplyOf(const nlohmann::json& v, const std::string& where) {
    if (!v.is_object()) Bad(where + " must be an object {\"response_code\": c, \"values\": {...}}");
    MethodReply reply;
    // Either key may be left out, in which case that field keeps MethodReply's default. Any other
    // key fails.
    for (const auto& [key, value] : v.items()) {
        if (key == "response_code")
            reply.responseCode = static_cast<std::uint8_t>(IntegerOf(value, where + ".response_code", 0, 255));
        else if (key == "values")
            reply.values = ValuesOf(value, where + ".values");
        else
            Bad(where + ": unknown key \"" + key + "\"");
    }
    return reply;
}

MethodScript ScriptOf(const nlohmann::json& j) {
    if (!j.is_object()) Bad("a script must be a JSON object");
    MethodScript s;
    for (const auto& [key, value] : j.items()) {
        // The top level takes only values, answers, sends and abort_at. Any other key ends parsing
        // with an error.
        if (key == "values") {
            s.values = ValuesOf(value, "values");
        } else if (key == "answers") {
            if (!value.is_array()) Bad("answers must be a list");
            for (std::size_t i = 0; i < value.size(); ++i) {
                const auto& a = value[i];
                const std::string where = "answers[" + std::to_string(i) + "]";
                MethodAnswer answer;
                // An object answer carries a value, a result or both. Any other JSON is read as a
                // list index.
                if (a.is_object()) {
                    for (const auto& [k, v] : a.items())
                        if (k != "value" && k != "result") Bad(where + ": unknown key \"" + k + "\"");
                    // The unknown-key check runs first, so {} fails with this message and {"x": 1}
                    // with the unknown-key one.
                    if (a.empty()) Bad(where + " must be an index or {\"value\": v, \"result\": r}");
                    if (a.contains("value")) answer.value = ValueOf(a["value"], where + ".value");
                    if (a.contains("result"))
                        answer.result = static_cast<std::int32_t>(
                            IntegerOf(a["result"], where + ".result", std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()));
                } else {
                    // A negative or too large index is accepted here. Whether it fits the list's
                    // options is checked only when it is used, in NextIndex.
                    answer.index = static_cast<std::int32_t>(IntegerOf(
                        a, where, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
                }
                s.answers.push_back(std::move(answer));
            }
        } else if (key == "sends") {
            if (!value.is_object()) Bad("sends must be an object {COMMAND: reply or [reply, ...]}");
            for (const auto& [command, replies] : value.items()) {
                std::int32_t number = 0;
                auto [end, ec] = std::from_chars(command.data(), command.data() + command.size(), number);
                // The whole key must be a decimal int32. "31" is accepted, while "31x", "" and
                // "0x1F" fail.
                if (ec != std::errc() || end != command.data() + command.size())
                    Bad("sends: \"" + command + "\" is no command number");
                auto& list = s.sends[number];
                const std::string where = "sends." + command;
                if (replies.is_array()) {
                    // An empty list is refused, because Send always reads at least the last reply
                    // of a list.
                    if (replies.empty()) Bad(where + " must hold at least one reply");
                    for (std::size_t i = 0; i < replies.size(); ++i)
                        list.push_back(ReplyOf(replies[i], where + "[" + std::to_string(i) + "]"));
                } else {
                    list.push_back(ReplyOf(replies, where));
                }
            }
        } else if (key == "abort_at") {
            // null leaves abort_at unset. Otherwise the lowest accepted value is 1, so 0 is
            // refused.
            if (!value.is_null())
                s.abortAt = static_cast<std::uint32_t>(
                    IntegerOf(value, "abort_at", 1, std::numeric_limits<std::uint32_t>::max()));
        } else {
            Bad("unknown key \"" + key + "\"");
        }
    }
    return s;
}

// The English section of a multilingual text: after a leading "|en|", up to
// the next language tag; a text without one is English as a whole.
std::u16string_view EnglishSection(std::u16string_view text) {
    auto isTag = [&](std::size_t i) {
        // A tag is '|', two lowercase letters, '|'. The i + 3 < size test keeps text[i + 3] inside
        // the view.
        return i + 3 < text.size() && text[i] == u'|' && text[i + 3] == u'|' && text[i + 1] >= u'a' &&
               text[i + 1] <= u'z' && text[i + 2] >= u'a' && text[i + 2] <= u'z';
    };
    std::size_t start = 0;
    // For example, "|en|Hi|de|Hallo" gives "Hi", and "Hi|de|Hallo" gives "Hi" as well, since
    // scanning stops at the first tag after the start.
    if (isTag(0)) start = 4;
    std::size_t end = start;
    while (end < text.size() && !isTag(end)) ++end;
    return text.substr(start, end - start);
}

}  // namespace

std::optional<MethodScript> MethodScript::Parse(const nlohmann::json& script, std::string& error) {
    try {
        return ScriptOf(script);
    } catch (const ScriptError& e) {
        // error is written only on failure, so a caller must check the optional before reading it.
        error = e.text;
        return std::nullopt;
    }
}

std::optional<Variant> ScriptValue(const nlohmann::json& value) {
    try {
        // The empty `where` only matters for the discarded message; callers get nullopt for any
        // value ValueOf refuses.
        return ValueOf(value, "");
    } catch (const ScriptError&) {
        return std::nullopt;
    }
}

MethodScript MethodScript::FromJson(const nlohmann::json& script) {
    std::string error;
    auto s = Parse(script, error);
    // The parse message is dropped here, so callers that need the reason use Parse instead.
    if (!s) comrt::Throw(E_INVALIDARG);
    return std::move(*s);
}

// ------------------------------------------------------------ the run

// What the contexts of one run share.
class MethodRuns::Run {
public:
    // The script is copied into the run, so a later SetScript on MethodRuns affects only the next
    // run.
    Run(ComPtr<DDItemTable> items, const MethodScript& script) : items_(std::move(items)), script_(script) {}
    // The script's values into the host's variables.
    void Seed() {
        // SetValue goes through NeedVariable, so a seeded name that is not a device variable
        // throws out of MethodRuns::NewContext before any context exists.
        for (const auto& [name, value] : script_.values) SetValue(name, value);
    }
    ~Run() { Revoke(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // ---- contexts

    void Opened() {
        // While a run goes on, the locals tables that the body makes are the host's.
        if (contexts_++ == 0 && !cookie_) {
            auto factory = comrt::ClassFactory::Create([](REFIID riid, void** ppv) {
                // For the run's lifetime, every object created under CLSID_Collection is a traced
                // DDLocalsTable, which lets LocalValue and LocalName read the body's locals.
                return CreateTraced<DDLocalsTable>("new DDLocalsTable", riid, ppv);
            });
            std::uint32_t cookie = 0;
            comrt::check(CoRegisterClassObject(CLSID_Collection, factory.get(), &cookie));
            cookie_ = cookie;
        }
    }
    void Closed() noexcept {
        // The last close releases the locals table and revokes the factory. Closes of nested
        // contexts leave both in place.
        if (--contexts_ == 0) {
            locals_ = nullptr;
            Revoke();
        }
    }
    bool Active() const noexcept { return contexts_ > 0; }

    // ---- transcript

    MethodCall& Record(Json call) {
        // Past MaxContextCalls every call is refused with SCRIPT_E_TOOMANYCALLS. The note is set
        // only once, so it keeps the first reason the run failed.
        if (transcript_.size() >= MaxContextCalls) {
            if (note_.empty()) note_ = "the run made more than " + std::to_string(MaxContextCalls) + " calls";
            comrt::Throw(SCRIPT_E_TOOMANYCALLS);
        }
        transcript_.push_back({std::move(call), nullptr, {}});
        // The returned reference stays valid only until the next Record or Mark appends to
        // transcript_. Callers fill in answer and shown before recording anything else.
        return transcript_.back();
    }
    // Mark skips the call limit, so the abort-method begin and end markers are always written.
    void Mark(Json call) { transcript_.push_back({std::move(call), nullptr, {}}); }
    const std::vector<MethodCall>& Transcript() const noexcept { return transcript_; }
    const std::string& Note() const noexcept { return note_; }

    // ---- answers and replies

    // `prompt` names the prompt in a note: its member and its text.
    const MethodAnswer& NextAnswer(const std::string& prompt) {
        // Answers are consumed strictly in script order, one per prompt. When none is left, the
        // note names the prompt and the run ends with SCRIPT_E_NOANSWER.
        if (nextAnswer_ >= script_.answers.size()) {
            note_ = "no answer left for " + prompt;
            comrt::Throw(SCRIPT_E_NOANSWER);
        }
        return script_.answers[nextAnswer_++];
    }
    // An index for a list of `options` options.
    std::int32_t NextIndex(const std::string& prompt, std::size_t options) {
        const MethodAnswer& a = NextAnswer(prompt);
        // nextAnswer_ was already advanced by NextAnswer, so minus one is the position of the
        // answer just taken.
        const std::string which = "answers[" + std::to_string(nextAnswer_ - 1) + "]";
        if (!a.index) WrongAnswer(which + " is no index for " + prompt);
        // The range is checked only when checkAnswers is set. With 3 options, index 3 fails with
        // "outside the 3 options (0 to 2)".
        if (script_.checkAnswers && (*a.index < 0 || static_cast<std::size_t>(*a.index) >= options))
            WrongAnswer(which + " (" + std::to_string(*a.index) + ") is outside the " + std::to_string(options) +
                        " options (0 to " + std::to_string(options - 1) + ") of " + prompt);
        return *a.index;
    }
    Variant NextValue(const std::string& prompt) {
        const MethodAnswer& a = NextAnswer(prompt);
        // A value answer must hold a value and no result. A result-only or combined answer is
        // refused here.
        if (!a.value || a.result)
            WrongAnswer("answers[" + std::to_string(nextAnswer_ - 1) + "] is no {\"value\": v} for " + prompt);
        return *a.value;
    }
    // A value for a local that holds a single: one that converts to a number.
    float NextSingle(const std::string& prompt) {
        const Variant value = NextValue(prompt);
        Variant single;
        // Any value VariantChangeType can make a VT_R4 from is accepted. A string "2.5" gives
        // 2.5f, while "abc" ends the run with SCRIPT_E_WRONGANSWER.
        if (FAILED(VariantChangeType(single.put(), value.get(), 0, VT_R4)))
            WrongAnswer("answers[" + std::to_string(nextAnswer_ - 1) + "].value is no number for " + prompt);
        return single->fltVal;
    }
    // An edit's answer: the value, where it gives one, and the result (0
    // unless it gives one).
    const MethodAnswer& NextEdit(const std::string& prompt) {
        const MethodAnswer& a = NextAnswer(prompt);
        // An edit accepts a value, a result or both; an index answer is refused.
        if (!a.value && !a.result)
            WrongAnswer("answers[" + std::to_string(nextAnswer_ - 1) + "] is no {\"value\": v} for " + prompt);
        return a;
    }

    // The device's reply to a command; its values go to the host's variables.
    std::uint8_t Send(std::int32_t command) {
        auto it = script_.sends.find(command);
        // A command with no scripted replies answers response code 0 and changes no variable.
        if (it == script_.sends.end()) return 0;
        std::size_t& used = repliesUsed_[command];
        // Replies are used in order, and the last one repeats. With two replies scripted, the
        // third send of that command gets the second reply again.
        const MethodReply& reply = it->second[std::min(used, it->second.size() - 1)];
        ++used;
        // Reply values are stored before the code returns. A name that is not a device variable
        // ends the run through NeedVariable.
        for (const auto& [name, value] : reply.values) SetValue(name, value);
        return reply.responseCode;
    }

    // ---- abort state

    bool AbortRequested() {
        ++abortRequests_;
        // Every query is counted. With abort_at 3, the third query and every later one report
        // true. Once pending, the state stays set, as it does after RequestAbort.
        if (script_.abortAt && abortRequests_ >= *script_.abortAt) abortPending_ = true;
        return abortPending_;
    }
    void RequestAbort() noexcept { abortPending_ = true; }
    std::vector<std::u16string>& AbortList() noexcept { return abortList_; }

    // ---- values

    // A name that is no variable of the device ends the run: a body that
    // goes on with a stand-in name must not read or edit a made-up value.
    Variant Value(std::u16string_view name) { return NeedVariable(name).Value(); }
    void SetValue(std::u16string_view name, Variant value) { NeedVariable(name).SetValue(std::move(value)); }
    DDVariable& NeedVariable(std::u16string_view name) {
        // The lookup asks only for variable items. Anything else, or no item at all, counts as an
        // unknown name.
        if (DDVariable* v = Variable(name)) return *v;
        UnknownName(name);
    }
    // The value where the name is a variable of the device.
    std::optional<Variant> Lookup(std::u16string_view name) const {
        // Lookup never throws. Placeholders and the additional-status bytes use it so that a
        // missing variable just stays unresolved or reads as 0.
        if (const DDVariable* v = Variable(name)) return v->Value();
        return std::nullopt;
    }

    // ---- ids

    std::int16_t IdOf(std::u16string_view name) {
        // Ids are per run and start at 1. The first new name gets 1 and the next 2, and asking for
        // a name again returns its earlier id.
        auto it = ids_.find(std::u16string(name));
        if (it != ids_.end()) return it->second;
        // Ids must fit int16, so once 32767 names hold ids, a new name fails with E_OUTOFMEMORY.
        if (idNames_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            comrt::Throw(E_OUTOFMEMORY);
        idNames_.emplace_back(name);
        const auto id = static_cast<std::int16_t>(idNames_.size());
        ids_.emplace(std::u16string(name), id);
        return id;
    }
    // The name an id was given for; the number itself for an unknown id, null for 0.
    Json NameOfId(std::int32_t id) const {
        if (id == 0) return nullptr;
        // Ids are one-based indexes into idNames_: id 2 gives the second name handed out, while an
        // id never handed out, such as 99, shows as 99.
        if (id > 0 && static_cast<std::size_t>(id) <= idNames_.size())
            return Utf8(idNames_[static_cast<std::size_t>(id) - 1]);
        return id;
    }

    // ---- locals

    void SetLocals(ComPtr<_Collection> table) { locals_ = std::move(table); }
    // The value of the local of that name in the last locals table (a
    // character array as its text); nullopt where there is none.
    std::optional<Variant> LocalValue(std::u16string_view key) const {
        auto* own = HostCast<DDLocalsTable>(locals_);
        // Only a table made by this host can be read. A foreign collection gives nullopt, and
        // Shown then falls back to device variables.
        if (!own) return std::nullopt;
        const auto items = own->Items();
        // The scan stops at the shorter of items and keys, skips entries with no key, and returns
        // at the first matching key.
        for (std::size_t i = 0; i < items.size() && i < own->Keys().size(); ++i) {
            if (!own->Keys()[i] || *own->Keys()[i] != key) continue;
            const Variant& item = items[i];
            // A local held by reference to a character array shows as its text. Any other
            // referenced object cannot be shown.
            if (item.vt() == (VT_BYREF | VT_DISPATCH) && item->ppdispVal) {
                if (auto* array = HostCast<DDCharArray>(*item->ppdispVal)) return Variant::Str(array->TextValue());
                return std::nullopt;
            }
            if (item.vt() & VT_ARRAY) return std::nullopt;
            Variant value;
            // VariantCopyInd follows a by-reference item, so a local bound by reference shows its
            // current value, not the value when SetLocals ran.
            if (FAILED(VariantCopyInd(value.put(), item.get()))) return std::nullopt;
            return value;
        }
        return std::nullopt;
    }
    // The key under which the last locals table holds a reference to `local`.
    Json LocalName(const float* local) const {
        auto* own = HostCast<DDLocalsTable>(locals_);
        if (!own) return nullptr;
        const auto items = own->Items();
        for (std::size_t i = 0; i < items.size() && i < own->Keys().size(); ++i)
            if (items[i].vt() == (VT_BYREF | VT_R4) && items[i]->pfltVal == local && own->Keys()[i])
                return Utf8(*own->Keys()[i]);
        return nullptr;
    }

private:
    [[noreturn]] void WrongAnswer(std::string note) {
        // The note is set before throwing, so ScriptNote can explain why the run ended.
        note_ = std::move(note);
        comrt::Throw(SCRIPT_E_WRONGANSWER);
    }
    [[noreturn]] void UnknownName(std::u16string_view name) {
        note_ = "no variable named \"" + Utf8(name) + "\"";
        comrt::Throw(DISP_E_UNKNOWNNAME);
    }
    DDVariable* Variable(std::u16string_view name) const {
        return dynamic_cast<DDVariable*>(items_->Find(name, hosttypes::ItemKind_Variable));
    }
    void Revoke() noexcept {
        // cookie_ is optional so that "not registered" is told apart from any cookie value
        // CoRegisterClassObject may return.
        if (cookie_) CoRevokeClassObject(*cookie_);
        cookie_.reset();
    }

    ComPtr<DDItemTable> items_;
    MethodScript script_;
    std::vector<MethodCall> transcript_;
    std::string note_;
    // Index of the next unused script answer, shared by all contexts of the run, abort methods
    // included.
    std::size_t nextAnswer_ = 0;
    // How many sends each command has made so far; Send uses it to pick that command's next reply.
    std::map<std::int32_t, std::size_t> repliesUsed_;
    std::uint32_t abortRequests_ = 0;
    bool abortPending_ = false;
    std::vector<std::u16string> abortList_;
    std::map<std::u16string, std::int16_t> ids_;
    std::vector<std::u16string> idNames_;
    ComPtr<_Collection> locals_;
    int contexts_ = 0;
    std::optional<std::uint32_t> cookie_;
};

// ------------------------------------------------------------ contexts

namespace {

using Run = MethodRuns::Run;

// A value as a placeholder shows it, in a printf-style format such as ".2f"
// or "1d" where one is given.
std::string Render(const Variant& value, std::string_view format) {
    // Strings are shown verbatim, and an empty value is shown as 0. A value that does not convert
    // to a double is shown as its JSON dump.
    if (value.vt() == VT_BSTR) return Utf8(value->bstrVal);
    Variant number;
    if (value.vt() == VT_EMPTY)
        number = Variant::R8(0);
    else if (FAILED(VariantChangeType(number.put(), value.get(), 0, VT_R8)))
        return VariantJson(*value).dump();
    const double x = number->dblVal;
    // A format is used only if it is nonempty, shorter than 12 characters, made of digits, '.' and
    // '-', and ends in one of fFeEgGdi. ".2f" passes; "x" or "" falls back to shortest round-trip
    // digits.
    const bool valid = !format.empty() && format.size() < 12 &&
                       std::all_of(format.begin(), format.end() - 1,
                                   [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }) &&
                       std::string_view("fFeEgGdi").find(format.back()) != std::string_view::npos;
    char buf[128];
    if (!valid) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    }
    const std::string spec = "%" + std::string(format);
    // %d and %i need an int, so the double is clamped to the int32 range and then truncated. For
    // example, 2.7 with "d" shows as "2", while NaN or an infinity shows "?".
    if (format.back() == 'd' || format.back() == 'i') {
        if (!std::isfinite(x)) return "?";
        std::snprintf(buf, sizeof buf, spec.c_str(), static_cast<int>(std::clamp(x, -2147483648.0, 2147483647.0)));
    } else {
        std::snprintf(buf, sizeof buf, spec.c_str(), x);
    }
    return buf;
}

// Command 48's reply items after the response code and the device status:
// the data bytes of the additional device status, in order.
constexpr std::u16string_view kAdditionalStatusItems[] = {
    u"device_specific_status_0", u"device_specific_status_1", u"device_specific_status_2",
    u"device_specific_status_3", u"device_specific_status_4", u"device_specific_status_5",
};
// ReadAdditionalStatus sends this command number, so the script's replies for it supply both the
// response code and the status variables.
constexpr std::int32_t kAdditionalStatusCommand = 48;

Json Text(BSTR text) { return Utf8(text); }

// A prompt as a note names it: its member and the first line of its text.
std::string Prompt(const char* member, const std::string& shown) {
    // Only the first line is kept, and a line over 60 characters is cut to 57 plus "...". This
    // keeps notes readable.
    std::string line = shown.substr(0, shown.find_first_of("\r\n"));
    if (line.size() > 60) line = line.substr(0, 57) + "...";
    return std::string(member) + " \"" + line + "\"";
}

std::int32_t I4(const Variant& v) {
    // An empty value reads as 0. A value that fails to convert to I4 throws through comrt::check.
    if (v.vt() == VT_EMPTY) return 0;
    Variant r;
    comrt::check(VariantChangeType(r.put(), v.get(), 0, VT_I4));
    return r->lVal;
}

// Every context of a run shares one Run. Each context is counted open on construction and closed
// on destruction, and every member records its call before acting.
class DDMethodContext final : public HostClass<DDMethodContext, HostObject, IDDMethodContext, IDDMethodContext2> {
public:
    DDMethodContext(std::shared_ptr<Run> run, std::u16string name, bool abortMethod)
        : HostClass("DDMethodContext"), run_(std::move(run)), name_(std::move(name)), abortMethod_(abortMethod) {
        // Opened runs first so the locals factory is registered before anything else. A nested
        // abort-method context is bracketed in the transcript by begin and end markers, which
        // ToText uses for indenting.
        run_->Opened();
        if (abortMethod_) run_->Mark(Json::array({"RUN_ABORT_METHOD", Utf8(name_)}));
    }
    ~DDMethodContext() override {
        if (abortMethod_) run_->Mark(Json::array({"END_ABORT_METHOD", Utf8(name_)}));
        run_->Closed();
    }

    std::string Describe() const override { return "<DDMethodContext " + Utf8(name_) + ">"; }

    // ---- abort list and abort state

    HRESULT AbortRequested(VARIANT_BOOL* result) override {
        return Get("IDDMethodContext.AbortRequested", result, [&] {
            MethodCall& c = run_->Record(Json::array({"AbortRequested"}));
            // The call is recorded before the abort state is read, so a refused call does not
            // count as a query toward abort_at.
            const bool pending = run_->AbortRequested();
            c.answer = pending;
            return pending ? VARIANT_TRUE : VARIANT_FALSE;
        });
    }
    HRESULT AbortMethods(hosttypes::IDDReferenceList** result) override {
        return Get("IDDMethodContext.AbortMethods", result, [&] {
            MethodCall& c = run_->Record(Json::array({"AbortMethods"}));
            // The returned list and the recorded answer both follow the current abort list, names
            // in insertion order.
            auto list = DDReferenceList::CreateObject();
            c.answer = Json::array();
            for (const auto& name : run_->AbortList()) {
                list->Append(MakeReference(name, hosttypes::ItemKind_Method));
                c.answer.push_back(Utf8(name));
            }
            return static_cast<hosttypes::IDDReferenceList*>(list.detach());
        });
    }
    HRESULT AddAbortMethod(BSTR name, VARIANT_BOOL* result) override {
        return Get(
            "IDDMethodContext.AddAbortMethod", result,
            [&] {
                run_->Record(Json::array({"AddAbortMethod", Text(name)}));
                // Duplicates are allowed; each add appends another copy at the end.
                run_->AbortList().emplace_back(comrt::View(name));
                return VARIANT_TRUE;
            },
            name);
    }
    HRESULT RemoveAbortMethod(BSTR name, VARIANT_BOOL* result) override {
        return Get(
            "IDDMethodContext.RemoveAbortMethod", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"RemoveAbortMethod", Text(name)}));
                auto& list = run_->AbortList();
                // Only the first matching name is removed, so a method added twice stays listed
                // once.
                auto it = std::find(list.begin(), list.end(), comrt::View(name));
                const bool found = it != list.end();
                if (found) list.erase(it);
                c.answer = found;
                return found ? VARIANT_TRUE : VARIANT_FALSE;
            },
            name);
    }
    HRESULT RemoveAllAbortMethods() override {
        return Member("IDDMethodContext.RemoveAllAbortMethods", [&] {
            run_->Record(Json::array({"RemoveAllAbortMethods"}));
            run_->AbortList().clear();
        });
    }
    HRESULT ProcessAbort() override {
        return Member("IDDMethodContext.ProcessAbort", [&] {
            run_->Record(Json::array({"ProcessAbort"}));
            run_->RequestAbort();
        });
    }
    HRESULT Abort(VARIANT_BOOL* result) override {
        return Get("IDDMethodContext.Abort", result, [&] {
            // Abort acts like ProcessAbort, marking the abort pending, but also returns true to
            // the body.
            run_->Record(Json::array({"Abort"}));
            run_->RequestAbort();
            return VARIANT_TRUE;
        });
    }

    // ---- reactions

    HRESULT SetStatusBitsAction(std::uint8_t mask, std::int32_t action) override {
        // The reaction setters only record their arguments; none of them changes how later sends
        // are answered.
        return Setting("SetStatusBitsAction", {mask, action});
    }
    HRESULT SetXmtrStatusBitsAction(std::uint8_t mask, std::int32_t action) override {
        return Setting("SetXmtrStatusBitsAction", {mask, action});
    }
    HRESULT SetAllResponseCodesAction(std::int32_t action) override {
        return Setting("SetAllResponseCodesAction", {action});
    }
    HRESULT SetXmtrAllResponseCodesAction(std::int32_t action) override {
        return Setting("SetXmtrAllResponseCodesAction", {action});
    }
    HRESULT SetNoDeviceAction(std::int32_t action) override { return Setting("SetNoDeviceAction", {action}); }
    HRESULT SetXmtrNoDeviceAction(std::int32_t action) override { return Setting("SetXmtrNoDeviceAction", {action}); }
    HRESULT SetResponseCodeAction(std::uint8_t code, std::int32_t action) override {
        return Setting("SetResponseCodeAction", {code, action});
    }
    HRESULT SetRetryCount(std::int32_t count) override { return Setting("SetRetryCount", {count}); }

    // ---- prompts

    HRESULT SetLocals(_Collection** locals) override {
        return Member(
            "IDDMethodContext.SetLocals",
            [&] {
                ComPtr<_Collection> table(comrt::Need(Deref(locals)));
                Json keys = Json::array();
                if (auto* own = HostCast<DDLocalsTable>(table)) {
                    // A key missing from the host's table is recorded as null, keeping one entry
                    // per local.
                    for (const auto& k : own->Keys()) keys.push_back(k ? Json(Utf8(*k)) : Json(nullptr));
                } else {
                    // A foreign collection does not tell its keys.
                    std::int32_t n = 0;
                    comrt::check(table->Count(&n));
                    // Only the count is known for a foreign collection, so every key is recorded
                    // as null.
                    for (std::int32_t i = 0; i < n; ++i) keys.push_back(nullptr);
                }
                run_->Record(Json::array({"SetLocals", std::move(keys)}));
                // The newest table replaces any earlier one for placeholders and LocalName
                // lookups.
                run_->SetLocals(std::move(table));
            },
            locals);
    }
    HRESULT Acknowledge(BSTR text, VARIANT ids, std::int32_t* result) override {
        return Get(
            "IDDMethodContext.Acknowledge", result,
            [&] {
                // Acknowledge records the prompt and always returns 0 without consuming a script
                // answer.
                run_->Record(Json::array({"Acknowledge", Text(text), Ids(ids)})).shown = Shown(text, ids);
                return std::int32_t{0};
            },
            text, ids);
    }
    HRESULT Delay(std::int32_t seconds, BSTR text, VARIANT ids) override {
        return Member(
            "IDDMethodContext.Delay",
            [&] {
                // Delay returns at once; the seconds are only recorded.
                run_->Record(Json::array({"Delay", seconds, Text(text), Ids(ids)})).shown = Shown(text, ids);
            },
            seconds, text, ids);
    }
    HRESULT ShowMessage(BSTR text, VARIANT ids) override {
        return Member(
            "IDDMethodContext.ShowMessage",
            [&] {
                run_->Record(Json::array({"ShowMessage", Text(text), Ids(ids)})).shown = Shown(text, ids);
            },
            text, ids);
    }
    HRESULT SelectFromList(BSTR text, VARIANT ids, BSTR options, std::int32_t* result) override {
        return Get(
            "IDDMethodContext.SelectFromList", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"SelectFromList", Text(text), Ids(ids), Text(options)}));
                c.shown = Shown(text, ids);
                // Options are counted by ';' in the English section: "A;B;C" gives 3 options, and
                // an empty list still counts as 1.
                const auto choices = EnglishSection(comrt::View(options));
                const std::int32_t index = run_->NextIndex(
                    Prompt("SelectFromList", c.shown),
                    static_cast<std::size_t>(std::count(choices.begin(), choices.end(), u';')) + 1);
                c.answer = index;
                return index;
            },
            text, ids, options);
    }
    HRESULT EditDeviceVariable(BSTR text, VARIANT ids, BSTR variable, std::int32_t* result) override {
        return Get(
            "IDDMethodContext.EditDeviceVariable", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"EditDeviceVariable", Text(text), Ids(ids), Text(variable)}));
                // The variable is checked before an answer is taken, so an unknown name ends the
                // run without using up an answer.
                run_->NeedVariable(comrt::View(variable));
                c.shown = Shown(text, ids);
                const MethodAnswer& a = run_->NextEdit(Prompt("EditDeviceVariable", c.shown));
                if (a.value) {
                    c.answer = VariantJson(**a.value);
                    run_->SetValue(comrt::View(variable), *a.value);
                }
                // With a result, the answer becomes {"value": v, "result": r}, with value null
                // when the answer gave none. The body receives the result, or 0 when none was
                // given.
                if (a.result) c.answer = Json{{"value", c.answer}, {"result", *a.result}};
                return a.result.value_or(0);
            },
            text, ids, variable);
    }
    HRESULT EditLocalVariable(BSTR text, VARIANT ids, VARIANT local, std::int32_t* result) override {
        return Get(
            "IDDMethodContext.EditLocalVariable", result,
            [&] {
                // The local must come by reference to a single, since the answer is written
                // straight through that pointer.
                if (local.vt != (VT_BYREF | VT_R4)) comrt::Throw(E_INVALIDARG);
                float* target = comrt::Need(local.pfltVal);
                MethodCall& c =
                    run_->Record(Json::array({"EditLocalVariable", Text(text), Ids(ids), run_->LocalName(target)}));
                c.shown = Shown(text, ids);
                *target = run_->NextSingle(Prompt("EditLocalVariable", c.shown));
                // The answer records the float as stored, so a value like 0.1 shows as it reads
                // back as a single.
                c.answer = FloatJson(*target);
                return std::int32_t{0};
            },
            text, ids, local);
    }
    HRESULT DisplayResponseCode(std::int32_t command, std::int16_t code) override {
        return Member(
            "IDDMethodContext.DisplayResponseCode",
            [&] {
                run_->Record(Json::array({"DisplayResponseCode", command, code}));
            },
            command, code);
    }
    HRESULT DisplayStatusBit(BSTR variable, std::int32_t bit) override {
        return Member(
            "IDDMethodContext.DisplayStatusBit",
            [&] {
                run_->Record(Json::array({"DisplayStatusBit", Text(variable), bit}));
            },
            variable, bit);
    }
    HRESULT GetLocalizedText(BSTR text, BSTR* result) override {
        return Get(
            "IDDMethodContext.GetLocalizedText", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"GetLocalizedText", Text(text)}));
                // The body receives only the English section: "|en|Yes|de|Ja" gives "Yes".
                const auto english = EnglishSection(comrt::View(text));
                c.answer = Utf8(english);
                return BStr(english).detach();
            },
            text);
    }

    // ---- device traffic

    HRESULT Send(std::int32_t command, IDDCharArray** status, std::int32_t* result) override {
        return Get(
            "IDDMethodContext.Send", result,
            [&] {
                // The status buffer is checked before recording, so a bad buffer fails the call
                // without a transcript entry.
                DDCharArray& buffer = StatusBuffer(status);
                MethodCall& c = run_->Record(Json::array({"Send", command}));
                Reply(c, buffer, command);
                return std::int32_t{0};
            },
            command, status);
    }
    HRESULT SendTransaction(std::int32_t command, std::int32_t transaction, IDDCharArray** status,
                            std::int32_t* result) override {
        return Get(
            "IDDMethodContext.SendTransaction", result,
            [&] {
                DDCharArray& buffer = StatusBuffer(status);
                MethodCall& c = run_->Record(Json::array({"SendTransaction", command, transaction}));
                Reply(c, buffer, command);
                return std::int32_t{0};
            },
            command, transaction, status);
    }
    HRESULT SendCommand(std::int32_t command, std::int32_t* result) override {
        return Get(
            "IDDMethodContext.SendCommand", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"SendCommand", command}));
                // The scripted response code is recorded but not handed to the body; the call
                // itself always returns 0.
                c.answer = run_->Send(command);
                return std::int32_t{0};
            },
            command);
    }
    HRESULT ReadAdditionalStatus(IDDCharArray** status, IDDCharArray** additional, std::int32_t* result) override {
        return Get(
            "IDDMethodContext.ReadAdditionalStatus", result,
            [&] {
                DDCharArray& buffer = StatusBuffer(status);
                // The additional-data buffer needs no minimum size, while the status buffer must
                // hold at least the response code.
                DDCharArray& data = StatusBuffer(additional, 0);
                MethodCall& c = run_->Record(Json::array({"ReadAdditionalStatus"}));
                // Send runs first so the reply's values are already stored when the six status
                // variables are read back. A missing variable gives 0, and only the low byte is
                // kept: 0x1234 gives 0x34.
                Reply(c, buffer, kAdditionalStatusCommand);
                std::vector<std::uint8_t> bytes;
                for (auto name : kAdditionalStatusItems)
                    bytes.push_back(static_cast<std::uint8_t>(I4(run_->Lookup(name).value_or(Variant())) & 0xFF));
                data.Fill(bytes);
                c.answer = Json::object(
                    {{"response_code", buffer.Elements().empty() ? 0 : buffer.Elements()[0]}, {"data", bytes}});
                return std::int32_t{0};
            },
            status, additional);
    }

    // ---- values

    HRESULT GetIntegerValue(BSTR variable, std::int16_t* result) override {
        return Get(
            "IDDMethodContext.GetIntegerValue", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"GetIntegerValue", Text(variable)}));
                const Variant value = run_->Value(comrt::View(variable));
                std::int16_t v = 0;
                // An empty variable reads as 0. A value that will not fit a short, such as 40000,
                // fails the call through comrt::check.
                if (value.vt() != VT_EMPTY) {
                    Variant r;
                    comrt::check(VariantChangeType(r.put(), value.get(), 0, VT_I2));
                    v = r->iVal;
                }
                c.answer = v;
                return v;
            },
            variable);
    }
    HRESULT GetFloatValue(BSTR variable, double* result) override {
        return Get(
            "IDDMethodContext.GetFloatValue", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"GetFloatValue", Text(variable)}));
                const Variant value = run_->Value(comrt::View(variable));
                double v = 0;
                if (value.vt() != VT_EMPTY) {
                    Variant r;
                    comrt::check(VariantChangeType(r.put(), value.get(), 0, VT_R8));
                    v = r->dblVal;
                }
                // A single-precision variable is recorded through FloatJson, so its answer shows
                // float digits rather than widened double ones.
                c.answer = value.vt() == VT_R4 ? FloatJson(value->fltVal) : DoubleJson(v);
                return v;
            },
            variable);
    }
    HRESULT SetIntegerValue(BSTR variable, std::int16_t value, VARIANT_BOOL* result) override {
        // The Set and Assign variants behave alike and differ only in the member name recorded.
        return Assign("SetIntegerValue", variable, value, result);
    }
    HRESULT AssignInteger(BSTR variable, std::int16_t value, VARIANT_BOOL* result) override {
        return Assign("AssignInteger", variable, value, result);
    }
    HRESULT SetFloatValue(BSTR variable, float value, VARIANT_BOOL* result) override {
        return Assign("SetFloatValue", variable, value, result);
    }
    HRESULT AssignFloat(BSTR variable, float value, VARIANT_BOOL* result) override {
        return Assign("AssignFloat", variable, value, result);
    }
    HRESULT CopyVariable(BSTR destination, BSTR source, VARIANT_BOOL* result) override {
        return Copy("CopyVariable", destination, source, result);
    }
    HRESULT AssignVariable(BSTR destination, BSTR source, VARIANT_BOOL* result) override {
        return Copy("AssignVariable", destination, source, result);
    }
    HRESULT GetVariableId(BSTR variable, std::int16_t* result) override {
        return Get(
            "IDDMethodContext.GetVariableId", result,
            [&] {
                MethodCall& c = run_->Record(Json::array({"GetVariableId", Text(variable)}));
                // Ids come from the run, so every context of a run hands out the same id for the
                // same name.
                const std::int16_t id = run_->IdOf(comrt::View(variable));
                c.answer = id;
                return id;
            },
            variable);
    }
    HRESULT SaveValues(std::int32_t* result) override {
        return Get("IDDMethodContext.SaveValues", result, [&] {
            // Nothing is saved; the call is only recorded and answers 0.
            run_->Record(Json::array({"SaveValues"}));
            return std::int32_t{0};
        });
    }

private:
    static std::string TraceName(std::string_view member) { return "IDDMethodContext." + std::string(member); }

    HRESULT Setting(std::string_view member, std::initializer_list<std::int32_t> args) {
        const std::string name = TraceName(member);
        auto body = [&] {
            Json call = Json::array({std::string(member)});
            for (std::int32_t a : args) call.push_back(a);
            run_->Record(std::move(call));
        };
        const auto* a = args.begin();
        // The reaction setters take one or two integers; the name and arguments go to Member for
        // its trace.
        return args.size() == 1 ? Member(name, body, a[0]) : Member(name, body, a[0], a[1]);
    }

    template <class T>
    HRESULT Assign(std::string_view member, BSTR variable, T value, VARIANT_BOOL* result) {
        // The variant is built before Get so that it can serve both as the traced argument and as
        // the stored value.
        const Variant v = [&] {
            if constexpr (std::is_same_v<T, float>)
                return Variant::R4(value);
            else
                return Variant::I2(value);
        }();
        return Get(
            TraceName(member), result,
            [&] {
                Json shown = std::is_same_v<T, float> ? FloatJson(v->fltVal) : Json(v->iVal);
                run_->Record(Json::array({std::string(member), Text(variable), std::move(shown)}));
                run_->SetValue(comrt::View(variable), v);
                return VARIANT_TRUE;
            },
            variable, *v);
    }

    HRESULT Copy(std::string_view member, BSTR destination, BSTR source, VARIANT_BOOL* result) {
        return Get(
            TraceName(member), result,
            [&] {
                run_->Record(Json::array({std::string(member), Text(destination), Text(source)}));
                // The source is read before the destination is written, and its value is stored
                // with its type unchanged. An unknown name on either side ends the run.
                run_->SetValue(comrt::View(destination), run_->Value(comrt::View(source)));
                return VARIANT_TRUE;
            },
            destination, source);
    }

    // A buffer that the host fills: one of its own character arrays, with
    // room for the response code where it is a status buffer.
    static DDCharArray& StatusBuffer(IDDCharArray** buffer, std::int32_t least = 1) {
        auto* own = HostCast<DDCharArray>(comrt::Need(Deref(buffer)));
        // The buffer must be a host-made character array with at least `least` elements; any other
        // fails with E_INVALIDARG.
        if (!own || own->Size() < least) comrt::Throw(E_INVALIDARG);
        return *own;
    }

    void Reply(MethodCall& c, DDCharArray& buffer, std::int32_t command) {
        // The device's response code fills the status buffer and is recorded as the call's answer.
        const std::uint8_t code = run_->Send(command);
        buffer.Fill({code});
        c.answer = code;
    }

    // The prompt as the user reads it: %{n} and %[fmt]{n} show the variable
    // whose id is ids element n, %{name} and %[fmt]{name} a local of the last
    // locals table or else a variable.
    std::string Shown(BSTR text, const VARIANT& ids) const {
        // Placeholders are read from the English section only. For example, "Flow %[.1f]{0}" with
        // ids element 0 naming FLOW = 12.34 shows "Flow 12.3".
        const std::u16string_view t = EnglishSection(comrt::View(text));
        const Json names = Ids(ids);
        std::string out;
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t close = std::u16string_view::npos;
            std::u16string_view format, key;
            if (t[i] == u'%' && i + 1 < t.size()) {
                std::size_t open = i + 1;
                if (t[open] == u'[') {
                    // A '[' with no ']' leaves the format empty, and parsing continues at the '['
                    // itself.
                    const std::size_t end = t.find(u']', open);
                    if (end != std::u16string_view::npos) {
                        format = t.substr(open + 1, end - open - 1);
                        open = end + 1;
                    }
                }
                if (open < t.size() && t[open] == u'{') {
                    close = t.find(u'}', open);
                    if (close != std::u16string_view::npos) key = t.substr(open + 1, close - open - 1);
                }
            }
            std::optional<Variant> value;
            if (close != std::u16string_view::npos && !key.empty()) {
                // An all-digit key indexes the ids array, and only an element that names a
                // variable is looked up. An id of 0 or an unknown id stays unresolved.
                if (std::all_of(key.begin(), key.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
                    const std::size_t n = std::stoul(Utf8(key));
                    if (names.is_array() && n < names.size() && names[n].is_string())
                        value = run_->Lookup(comrt::ToUtf16(names[n].get<std::string>()));
                } else {
                    // A named key is looked up as a local first and only then as a device
                    // variable.
                    value = run_->LocalValue(key);
                    if (!value) value = run_->Lookup(key);
                }
            }
            if (value) {
                out += Render(*value, Utf8(format));
                i = close + 1;
            } else {
                // An unresolved placeholder is copied literally, one character at a time, so
                // "%{missing}" appears unchanged.
                out += Utf8(t.substr(i, 1));
                ++i;
            }
        }
        return out;
    }

    // ids as the transcript shows them: 0, or the names of the variables
    // whose ids fill the array, in element order (null for an element of 0).
    Json Ids(const VARIANT& ids) const {
        // A short 0 means "no ids". Any scalar other than that, or any non-I4 array, is refused
        // with E_INVALIDARG.
        if (ids.vt == VT_I2 && ids.iVal == 0) return 0;
        SAFEARRAY* array = nullptr;
        if (ids.vt == (VT_BYREF | VT_ARRAY | VT_I4))
            array = *comrt::Need(ids.pparray);
        else if (ids.vt == (VT_ARRAY | VT_I4))
            array = ids.parray;
        else
            comrt::Throw(E_INVALIDARG);
        comrt::Need(array);
        std::int32_t lower = 0, upper = -1;
        comrt::check(SafeArrayGetLBound(array, 1, &lower));
        comrt::check(SafeArrayGetUBound(array, 1, &upper));
        Json names = Json::array();
        // Bounds come from the array itself, so non-zero lower bounds work, and an empty array
        // (upper below lower) gives [].
        for (std::int32_t i = lower; i <= upper; ++i) {
            std::int32_t id = 0;
            comrt::check(SafeArrayGetElement(array, &i, &id));
            names.push_back(run_->NameOfId(id));
        }
        return names;
    }

    std::shared_ptr<Run> run_;
    std::u16string name_;
    bool abortMethod_;
};

}  // namespace

// ------------------------------------------------------------ MethodRuns

MethodRuns::MethodRuns(ComPtr<DDItemTable> items) : items_(std::move(items)) {}

MethodRuns::~MethodRuns() = default;

void MethodRuns::SetScript(MethodScript script) { script_ = std::move(script); }

ComPtr<IDispatch> MethodRuns::NewContext(std::u16string_view name) {
    // A context opened while a run is still active joins that run as an abort method. Otherwise it
    // starts a fresh run from the current script.
    const bool abortMethod = Active();
    if (!abortMethod) {
        // The previous run is dropped here, so its transcript and note are lost once a new run
        // starts.
        last_ = std::make_shared<Run>(items_, script_);
        last_->Seed();
    }
    // The context holds the run through shared_ptr, so the run lives as long as any of its
    // contexts even after last_ moves on.
    auto context = DDMethodContext::CreateObject(last_, std::u16string(name), abortMethod);
    return ComPtr<IDispatch>(static_cast<IDDMethodContext*>(context.get()));
}

bool MethodRuns::Active() const noexcept { return last_ && last_->Active(); }

void MethodRuns::ForgetLast() noexcept {
    // An active run is kept, since its contexts still record into it.
    if (!Active()) last_.reset();
}

std::vector<MethodCall> MethodRuns::Transcript() const {
    return last_ ? last_->Transcript() : std::vector<MethodCall>{};
}

std::string MethodRuns::ScriptNote() const { return last_ ? last_->Note() : std::string(); }

// ------------------------------------------------------------ results

Json MethodRunResult::Calls() const {
    Json out = Json::array();
    for (const auto& c : calls) out.push_back(c.call);
    return out;
}

Json MethodRunResult::Returns() const {
    Json out = Json::array();
    for (const auto& c : calls) {
        // An edit gives the body its result (0 unless the script gave one);
        // its answer shows the value stored.
        const std::string member = c.call.at(0).get<std::string>();
        // Edit calls give the body a result, not the stored value: an EditDeviceVariable answer of
        // 5 returns 0, and {"value": 5, "result": 2} returns 2. A null answer stays null.
        if (member.rfind("Edit", 0) == 0 && !c.answer.is_null())
            out.push_back(c.answer.is_object() && c.answer.contains("result") ? c.answer["result"] : Json(0));
        else
            out.push_back(c.answer);
    }
    return out;
}

Json MethodRunResult::ToJson() const {
    nlohmann::ordered_json out;
    out["method"] = method;
    out["result"] = result;
    out["calls"] = Calls();
    out["returns"] = Returns();
    return out;
}

namespace {

bool IsPrompt(const std::string& member) {
    // These members are recorded as [member, (seconds,) text, ids, ...] and carry shown text,
    // which ToText lays out differently.
    return member == "Acknowledge" || member == "ShowMessage" || member == "Delay" || member == "SelectFromList" ||
           member == "EditDeviceVariable" || member == "EditLocalVariable";
}

// A text argument, one line per stored line.
void TextLines(std::ostringstream& out, const std::string& indent, const std::string& text) {
    std::size_t start = 0;
    while (true) {
        // Lines are split on '\n' with a trailing '\r' dropped. An empty text still prints one "|
        // " line.
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << indent << "| " << line << "\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Strings print without JSON quotes; everything else prints as its JSON dump.
std::string Plain(const nlohmann::ordered_json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

std::string MethodRunResult::ToText() const {
    std::ostringstream out;
    out << "Method " << method << "\n";
    std::string indent = "  ";
    for (const auto& c : calls) {
        const std::string member = c.call.at(0).get<std::string>();
        if (member == "RUN_ABORT_METHOD") {
            out << indent << ">> abort method " << Plain(c.call.at(1)) << "\n";
            // Each abort-method level indents by three more spaces, and its end marker takes them
            // back, never going below the two-space base.
            indent += "   ";
            continue;
        }
        if (member == "END_ABORT_METHOD") {
            if (indent.size() > 2) indent.resize(indent.size() - 3);
            out << indent << "<< end of abort method " << Plain(c.call.at(1)) << "\n";
            continue;
        }
        // A RETURN entry carries no arguments or answer, so it prints as a bare line.
        if (member == "RETURN") {
            out << indent << "returned\n";
            continue;
        }
        if (IsPrompt(member)) {
            // [member, (seconds,) text, ids, (options | variable | local)]
            std::size_t at = 1;
            out << indent << member;
            if (member == "Delay") out << " " << Plain(c.call.at(at++)) << " s";
            const std::string text = Plain(c.call.at(at++));
            const auto& ids = c.call.at(at++);
            // Ids are shown only when there are any; the 0 that means "none" is left out.
            if (!(ids.is_number() && ids.get<int>() == 0)) out << " ids " << ids.dump();
            if (member == "EditDeviceVariable") out << " variable " << Plain(c.call.at(at));
            if (member == "EditLocalVariable") out << " local " << Plain(c.call.at(at));
            out << "\n";
            // The text with placeholders filled in is preferred, falling back to the raw argument
            // when nothing was rendered.
            TextLines(out, indent + "  ", c.shown.empty() ? text : c.shown);
            if (member == "SelectFromList")
                out << indent << "  options: " << Utf8(EnglishSection(comrt::ToUtf16(Plain(c.call.at(at))))) << "\n";
            if (!c.answer.is_null()) out << indent << "  -> " << c.answer.dump() << "\n";
            continue;
        }
        // Other members print as member(arg, ...) with JSON arguments and an arrow to the answer
        // when there is one.
        out << indent << member;
        if (c.call.size() > 1) {
            out << "(";
            for (std::size_t i = 1; i < c.call.size(); ++i) out << (i > 1 ? ", " : "") << c.call[i].dump();
            out << ")";
        }
        if (!c.answer.is_null()) out << " -> " << c.answer.dump();
        out << "\n";
    }
    // The run's result is printed as hex, followed by the script note when there is one.
    out << "Result: " << HexCode(result);
    if (!note.empty()) out << " (" << note << ")";
    out << "\n";
    return out.str();
}

}  // namespace refhost
