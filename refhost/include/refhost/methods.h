// Methods: the method item with its attributes, the character arrays that a
// method body creates, and the scripted method context of a method run.
//
// A method run begins when a body asks IDDComponentModel.GetMethodContext
// while no run is going on, and ends when the last context of the run is
// released. A GetMethodContext during a run is an abort method starting: it
// gets its own context over the same run state (one abort-method list, one
// abort state, one transcript). The run follows a MethodScript: values at the
// start, answers to prompts, replies to sends, and where an abort arrives.
// Every call on a context is traced and fault-injectable like any host call,
// and also written to the run's transcript.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comrt/collection.h"
#include "hosttypes/faces.h"
#include "hosttypes/methods.h"
#include "refhost/base.h"
#include "refhost/items.h"

namespace refhost {

using hosttypes::IDDCharArray;
using hosttypes::IDDMethodContext;
using hosttypes::IDDMethodContext2;

class DDItemTable;

// ------------------------------------------------------------ method items

class DDMethod final : public ItemClass<DDMethod, IDDMethod> {
public:
    DDMethod() noexcept = default;

    HRESULT put_Label(BSTR value) override;
    HRESULT put_Help(BSTR value) override;
    HRESULT put_Validity(VARIANT_BOOL value) override;

    const std::optional<BStr>& Label() const noexcept { return label_; }
    const std::optional<BStr>& Help() const noexcept { return help_; }
    const std::optional<bool>& Validity() const noexcept { return validity_; }
    // No label, help or validity.
    void ResetAttributes() override;

protected:
    // "Label", "Help" and "Validity", each where written.
    void DumpAttributes(nlohmann::ordered_json& out) const override;

private:
    std::optional<BStr> label_;
    std::optional<BStr> help_;
    std::optional<bool> validity_;
};

// ------------------------------------------------------------ character arrays

class DDCharArray final : public HostClass<DDCharArray, HostObject, IDDCharArray> {
public:
    DDCharArray() noexcept : HostClass("DDCharArray") {}

    // A negative count is E_INVALIDARG; a new size keeps the elements that fit.
    HRESULT put_Size(std::int32_t value) override;
    HRESULT get_Size(std::int32_t* result) override;
    // The text put last, whole; after the host filled the elements, the
    // elements up to the first 0 as characters.
    HRESULT get_Text(BSTR* result) override;
    // Keeps the text whole and puts its characters (low bytes) into the
    // elements that fit.
    HRESULT put_Text(BSTR value) override;
    // E_INVALIDARG outside 0 .. Size - 1.
    HRESULT get_Element(std::int32_t index, std::uint8_t* result) override;

    std::int32_t Size() const noexcept { return static_cast<std::int32_t>(elements_.size()); }
    const std::vector<std::uint8_t>& Elements() const noexcept { return elements_; }
    std::u16string TextValue() const;
    // The host fills the array from element 0 (what does not fit is dropped,
    // the rest becomes 0); the text put last is forgotten.
    void Fill(const std::vector<std::uint8_t>& bytes);
    // `<DDCharArray 3>`.
    std::string Describe() const override;

private:
    std::vector<std::uint8_t> elements_;
    std::optional<std::u16string> text_;
};

// ------------------------------------------------------------ locals tables

// The platform's keyed collection as the host offers it during a method run
// (it stands in the class table under CLSID_Collection while a run goes on),
// so that the host can read the keys of a locals table. It behaves as the
// platform's collection; its members are traced as "_Collection.<Member>".
class DDLocalsTable final : public HostClass<DDLocalsTable, HostObject, _Collection> {
public:
    DDLocalsTable();

    HRESULT Item(VARIANT* Index, VARIANT* result) override;
    HRESULT Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) override;
    HRESULT Count(std::int32_t* count) override;
    HRESULT Remove(VARIANT* Index) override;
    HRESULT _NewEnum(IUnknown** enumerator) override;

    // The keys in item order (absent for an item added without a key).
    const std::vector<std::optional<std::u16string>>& Keys() const noexcept { return keys_; }
    // The items in order, without tracing.
    std::vector<Variant> Items() const;

private:
    ComPtr<_Collection> inner_;
    std::vector<std::optional<std::u16string>> keys_;
};

// ------------------------------------------------------------ scripts

// Result codes of a run that its script cannot carry on.
// A prompt needs an answer and the script has none left.
inline constexpr HRESULT SCRIPT_E_NOANSWER = MakeHResult(0x8004DE01u);
// The next answer does not fit the prompt (a value for a selection, an index
// for an edit, or with checkAnswers an index outside the options).
inline constexpr HRESULT SCRIPT_E_WRONGANSWER = MakeHResult(0x8004DE02u);
// The run made more than MaxContextCalls calls on its contexts.
inline constexpr HRESULT SCRIPT_E_TOOMANYCALLS = MakeHResult(0x8004DE03u);
inline constexpr std::size_t MaxContextCalls = 20000;

// One reply of the device to a command.
struct MethodReply {
    std::uint8_t responseCode = 0;
    // Stored into the host's variables, in this order.
    std::vector<std::pair<std::u16string, Variant>> values;
};

// One answer to a prompt: an index (SelectFromList) or a value (the edits);
// an EditDeviceVariable answer may give the edit's result instead of or
// besides its value (a cancelled edit leaves the variable as it was).
struct MethodAnswer {
    std::optional<std::int32_t> index;
    std::optional<Variant> value;
    std::optional<std::int32_t> result;
};

// {"values": {VARIABLE: value}, "answers": [...], "sends": {COMMAND: reply or
// [reply, ...]}, "abort_at": N or null}; every key may be left out. A reply
// is {"response_code": c, "values": {VARIABLE: value}}. A value is a number,
// a string, a Boolean or null; the strings "NaN", "Infinity" and "-Infinity"
// stand for those floating values. An answer is an index or {"value": v},
// where an EditDeviceVariable answer may add or give only "result": r.
struct MethodScript {
    std::vector<std::pair<std::u16string, Variant>> values;
    std::vector<MethodAnswer> answers;
    std::map<std::int32_t, std::vector<MethodReply>> sends;
    // The AbortRequested call (from 1) from which an abort is pending.
    std::optional<std::uint32_t> abortAt;
    // An index outside the options of its SelectFromList is a wrong answer
    // instead of reaching the body (ddhost's runs; tests of a body's own
    // handling of such an index leave it off). Not part of the JSON.
    bool checkAnswers = false;

    // The script, or nullopt with `error` saying what is wrong.
    static std::optional<MethodScript> Parse(const nlohmann::json& script, std::string& error);
    // The same; a bad script throws comrt::ComError(E_INVALIDARG).
    static MethodScript FromJson(const nlohmann::json& script);
};

// A value as a script gives it (see MethodScript); nullopt for a list or an
// object.
std::optional<Variant> ScriptValue(const nlohmann::json& value);

// ------------------------------------------------------------ transcripts

// One call on a method context: [member, arguments...], and what the host
// answered (null where the call gives nothing the body uses).
struct MethodCall {
    nlohmann::ordered_json call;
    nlohmann::ordered_json answer;
    // A prompt as the user reads it: the English section, placeholders
    // filled with the values of that moment (empty for other calls).
    std::string shown;
};

struct MethodRunResult {
    std::string method;
    HRESULT result = S_OK;
    std::vector<MethodCall> calls;
    // Why the script could not carry the run on, when it could not.
    std::string note;

    // [[member, arguments...], ...].
    nlohmann::ordered_json Calls() const;
    // What each call gave the body, in the order of Calls: the host's
    // answer (the chosen index, a send's response code, a value read), for
    // an edit its result; null where the call gives nothing.
    nlohmann::ordered_json Returns() const;
    // {"method", "result", "calls", "returns"}.
    nlohmann::ordered_json ToJson() const;
    // The run as a dialog, for a person.
    std::string ToText() const;
};

// The method runs of one component model: the script that new runs follow
// and the run going on (or the last one).
class MethodRuns {
public:
    explicit MethodRuns(ComPtr<DDItemTable> items);
    ~MethodRuns();
    MethodRuns(const MethodRuns&) = delete;
    MethodRuns& operator=(const MethodRuns&) = delete;

    // The script of the runs that start from now on (at first, an empty one).
    void SetScript(MethodScript script);
    // A new context for GetMethodContext: over the run going on (an abort
    // method starts) or over a new run.
    ComPtr<IDispatch> NewContext(std::u16string_view name);
    // A run is going on (some context of it is alive).
    bool Active() const noexcept;
    // Forgets the last run (its transcript).
    void ForgetLast() noexcept;
    // The transcript of the run going on or the last one (empty without).
    std::vector<MethodCall> Transcript() const;
    // Why the script could not carry the last run on, or empty.
    std::string ScriptNote() const;

    class Run;

private:
    ComPtr<DDItemTable> items_;
    MethodScript script_;
    std::shared_ptr<Run> last_;
};

}  // namespace refhost
