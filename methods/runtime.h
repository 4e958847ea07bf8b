// The frame that every method body runs in. A body declares its locals,
// opens a MethodRun over them and then reads like its description: one call
// per statement, its own texts and branches.
//
//   void MethodBody_method_refresh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
//                                  BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
//       MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {});
//       m.UsualSettings();
//       if (m.SendCommand(15)) return;
//       m.SaveValues();
//       if (m.Delay(1, u"Method Complete")) return;
//   }
//
// Every operation that is followed by the abort check returns true when that
// check has run the abort exit: the body must then return at once (any later
// call on the run fails with E_UNEXPECTED). Results that the description
// keeps in a local reach it only after the check, so an abort leaves the
// local as it was. Everything else (settings, value reads and writes, the
// abort list, texts, character arrays) is one host call and no check.
#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/catalogue.h"

namespace ddk {

using hosttypes::IDDCharArray;
using hosttypes::IDDMethodContext;
using hosttypes::IDDMethodContext2;

// A multilingual text, handed to the host whole.
using Text = std::u16string_view;

// Arithmetic faults of a method body end its run like a failing host call.
inline constexpr HRESULT CTL_E_OVERFLOW = MakeHResult(0x800A0006u);
inline constexpr HRESULT CTL_E_DIVISIONBYZERO = MakeHResult(0x800A000Bu);

// ------------------------------------------------------------ locals

// An integer local: signed 32-bit, 0 at the start.
struct Int {
    explicit Int(Text localName) : name(localName) {}
    Int(const Int&) = default;
    // One local assigned to another takes its value and keeps its own name.
    Int& operator=(const Int& other) {
        value = other.value;
        return *this;
    }
    Int& operator=(std::int32_t v) {
        value = v;
        return *this;
    }
    operator std::int32_t() const { return value; }

    Text name;
    std::int32_t value = 0;
};

// A float local: single precision, 0 at the start.
struct Float {
    explicit Float(Text localName) : name(localName) {}
    Float(const Float&) = default;
    // One local assigned to another takes its value and keeps its own name.
    Float& operator=(const Float& other) {
        value = other.value;
        return *this;
    }
    Float& operator=(float v) {
        value = v;
        return *this;
    }
    operator float() const { return value; }

    Text name;
    float value = 0.0f;
};

// A character array local: a host DDCharArray of a fixed element count,
// created and sized when the run opens.
class CharArray {
public:
    CharArray(Text localName, std::int32_t elements) : name(localName), size(elements) {}
    CharArray(const CharArray&) = delete;
    CharArray& operator=(const CharArray&) = delete;

    // IDDCharArray.Text get and put.
    comrt::BStr GetText() const;
    void PutText(Text text);
    // IDDCharArray.Element: one element as an unsigned byte, read anew.
    std::uint8_t Element(std::int32_t index) const;
    // Element 0 of a status buffer: the response code of the last reply.
    std::uint8_t ResponseCode() const { return Element(0); }
    // The variable holding the object, for a reference to this local.
    IDispatch** Reference() noexcept { return slot_.addressof(); }

    const Text name;
    const std::int32_t size;

private:
    friend class MethodRun;
    void Create();

    ComPtr<IDDCharArray> object_;
    // The variable that the locals table refers to: the very object above.
    ComPtr<IDispatch> slot_;
};

// The ids array: signed 32-bit integers from index 0, all 0 at the start.
class Ids {
public:
    Ids(Text localName, std::uint32_t elements);
    ~Ids();
    Ids(const Ids&) = delete;
    Ids& operator=(const Ids&) = delete;

    std::int32_t Get(std::int32_t element) const;
    void Set(std::int32_t element, std::int32_t value);
    SAFEARRAY** Reference() noexcept { return &array_; }

    const Text name;

private:
    SAFEARRAY* array_;
};

// One method local as the locals table lists it.
using Local = std::variant<Int*, Float*, CharArray*, Ids*>;

// The text of a prompt or option list: a stored literal, or the text that a
// character array holds when the prompt is made.
class PromptText {
public:
    PromptText(Text literal) : literal_(literal) {}
    PromptText(const char16_t* literal) : literal_(literal) {}
    PromptText(CharArray& array) : array_(&array) {}

private:
    friend class MethodRun;
    Text literal_;
    CharArray* array_ = nullptr;
};

// The ids argument of a prompt: none (the 16-bit 0) or the ids array.
class IdsArg {
public:
    IdsArg() = default;
    IdsArg(Ids& ids) : ids_(&ids) {}

private:
    friend class MethodRun;
    Ids* ids_ = nullptr;
};

// ------------------------------------------------------------ texts

inline constexpr Text WriteProtectText =
    u"|en|Aborting..."
    u"\r\n"
    u"'Write Protection' is enabled, it must be disabled prior to this operation.";
inline constexpr Text LoopWarningText = u"|en|Warning- Remove loop from automatic control.";
inline constexpr Text ReturnLoopText = u"Return loop to automatic control.";
inline constexpr Text LoopMayReturnText = u"Note - Loop may be returned to automatic control.";
// An abort run that gave up on a device refusing to leave its fixed output.
inline constexpr Text OutputMayStillBeFixedText = u"|en|Warning: Field device output may still be fixed at its last value.";
// An abort run that gave up on a device refusing every display selection.
inline constexpr Text DisplayNotAcceptedText = u"|en|Warning: Field device did not accept the display selection.";
// The localised notice before a method ends itself after a refused command.
inline constexpr Text AbortingDueToLastErrorText =
    u"Aborting method due to last error"
    u"|fr|Abandon dû à la dernière erreur"
    u"|de|Abbruch Vorgang wg. letzt. Fehler"
    u"|kt|era-niyori tyuusisimasita";

// ------------------------------------------------------------ member references

// One place of a body that names deviceVariables[primary_variable_code].MEMBER:
// the member and the site's own three texts.
struct MemberSite {
    Text member;
    Text elementText;   // "...: reference must evaluate to collections"
    Text nothingText;   // "...: reference evaluates to Nothing"
    Text variableText;  // "...: reference must evaluate to Variable"
};

// The name a body goes on with when such a reference does not evaluate.
inline constexpr Text NothingName = u"!Nothing!";

// ------------------------------------------------------------ the run

class MethodRun {
public:
    // The start of a body: the character arrays are created and sized in
    // the order of `locals`, then the method context is obtained from
    // ComponentModel with Obj and Name and held with its second face.
    // `locals` is also the order of every locals table.
    MethodRun(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
              VARIANT_BOOL& InAbort, std::initializer_list<Local> locals);
    MethodRun(const MethodRun&) = delete;
    MethodRun& operator=(const MethodRun&) = delete;

    // Status reactions and communication settings.
    void SetStatusBitsAction(std::uint8_t mask, std::int32_t action);
    void SetXmtrStatusBitsAction(std::uint8_t mask, std::int32_t action);
    void SetAllResponseCodesAction(std::int32_t action);
    void SetXmtrAllResponseCodesAction(std::int32_t action);
    void SetNoDeviceAction(std::int32_t action);
    void SetXmtrNoDeviceAction(std::int32_t action);
    void SetResponseCodeAction(std::uint8_t code, std::int32_t action);
    void SetRetryCount(std::int32_t count);
    // Status bits (255, 0), all response codes (0), transmitter status bits
    // (255, 0), transmitter response codes (0).
    void UsualSettings();

    // Command 15, then a write-protected device is refused: the notice,
    // ProcessAbort and their checks. Any other write_protect goes straight on.
    [[nodiscard]] bool WriteProtectOpening();
    // The acknowledged warning that opens a method.
    [[nodiscard]] bool LoopWarning(PromptText text = LoopWarningText);

    // Prompting operations: locals table, SetLocals, character-array texts
    // read, the prompt, the abort check, then the result into its local.
    [[nodiscard]] bool Acknowledge(PromptText text, IdsArg ids = {});
    [[nodiscard]] bool Delay(std::int32_t seconds, PromptText text, IdsArg ids = {});
    [[nodiscard]] bool ShowMessage(PromptText text, IdsArg ids = {});
    [[nodiscard]] bool SelectFromList(PromptText text, PromptText options, Int& choice, IdsArg ids = {});
    [[nodiscard]] bool EditDeviceVariable(PromptText text, Text variable, IdsArg ids = {});
    [[nodiscard]] bool EditDeviceVariable(PromptText text, Text variable, Int& result, IdsArg ids = {});
    [[nodiscard]] bool EditLocalVariable(PromptText text, Float& local, IdsArg ids = {});

    // Other checked operations.
    [[nodiscard]] bool DisplayResponseCode(std::int32_t command, std::int16_t code);
    // The same with the response code in element 0 of `status`, read anew.
    [[nodiscard]] bool DisplayResponseCode(std::int32_t command, CharArray& status);
    [[nodiscard]] bool DisplayStatusBit(Text variable, std::int32_t bit);
    // The variable's id, widened to 32 bits, goes to ids[element] after the check.
    [[nodiscard]] bool GetVariableId(Text variable, Ids& ids, std::int32_t element);
    // The same for each variable in turn, into the elements from 0 on.
    [[nodiscard]] bool GetVariableIds(std::initializer_list<Text> variables, Ids& ids);
    [[nodiscard]] bool Send(std::int32_t command, CharArray& status);
    [[nodiscard]] bool Send(std::int32_t command, CharArray& status, Int& result);
    [[nodiscard]] bool SendTransaction(std::int32_t command, std::int32_t transaction, CharArray& status);
    [[nodiscard]] bool SendCommand(std::int32_t command);
    [[nodiscard]] bool ReadAdditionalStatus(CharArray& status, CharArray& additional);
    [[nodiscard]] bool ProcessAbort();
    [[nodiscard]] bool Abort();

    // After a send and its check: a non-zero response code in `status` is
    // shown for `command` (element 0 read anew), with its check.
    [[nodiscard]] bool ReplyCheck(std::int32_t command, CharArray& status);
    // Send, then ReplyCheck.
    [[nodiscard]] bool SendAndShow(std::int32_t command, CharArray& status);
    // The same, and then ProcessAbort with its check where a code was shown.
    [[nodiscard]] bool AbortOnRefusal(std::int32_t command, CharArray& status);
    // One more refusal in a loop that only the device's answer ends. Run as
    // an abort method no check can end it, so there it gives up at `limit`
    // refusals: `warning` is acknowledged and true says the body must return.
    static constexpr std::int32_t RefusalsInAbort = 5;
    [[nodiscard]] bool GiveUpInAbort(std::int32_t& refusals, PromptText warning, std::int32_t limit = RefusalsInAbort);
    // A method ending itself: the notice shown for 2 seconds, then
    // ProcessAbort, each with its check.
    [[nodiscard]] bool EndAfterError(PromptText notice);
    // The same with the localised "Aborting method due to last error", put
    // into `notice` first.
    [[nodiscard]] bool EndAfterLastError(CharArray& notice);

    // Abort list.
    void AddAbortMethod(Text method);
    void RemoveAbortMethod(Text method);
    void RemoveAllAbortMethods();

    // Values, by variable name.
    std::int16_t GetIntegerValue(Text variable);
    double GetFloatValue(Text variable);
    void SetIntegerValue(Text variable, std::int16_t value);
    void AssignInteger(Text variable, std::int16_t value);
    void SetFloatValue(Text variable, float value);
    void AssignFloat(Text variable, float value);
    void CopyVariable(Text destination, Text source);
    void AssignVariable(Text destination, Text source);
    void SaveValues();

    // The description name of the variable that
    // deviceVariables[primary_variable_code].MEMBER denotes now, evaluated
    // afresh through the kernel; NothingName where it does not evaluate, with
    // the site's text reported where the reference is of the wrong kind or
    // the member is missing. No abort check.
    std::u16string ResolveDeviceVariableMember(const MemberSite& site);

    // The text in the user's language.
    comrt::BStr GetLocalizedText(Text text);
    // A character array receives the localised form of a multilingual text.
    void LocalizeInto(CharArray& array, Text text);

private:
    // The abort check after a checked operation; true when the exit ran.
    bool AbortCheck();
    void AbortExit();
    void HandOverLocals();
    comrt::BStr Read(const PromptText& text) const;
    IDDMethodContext* Context() const;

    ComPtr<IDDKernel> kernel_;
    ComPtr<IDDComponentModel> model_;
    IDDItem*& obj_;
    VARIANT_BOOL& inAbort_;
    std::vector<Local> locals_;
    ComPtr<IDDMethodContext> context_;
    ComPtr<IDDMethodContext2> context2_;
    bool exited_ = false;
};

// ------------------------------------------------------------ reply codes

// A response code is one of `codes` (e.g. a command's error codes).
bool Among(std::uint8_t code, std::span<const std::uint8_t> codes);

// ------------------------------------------------------------ arithmetic

// x, or an overflow error where it is not a finite number.
double Finite(double x);
// a / b; a zero divisor is a division-by-zero error, a result that is not
// finite an overflow error.
double Divide(double a, double b);
// x rounded to single precision; a value beyond the single range is an
// overflow error. A value that is not a number stays one.
float ToSingle(double x);
// A value read from a single-precision variable against a bound written in
// decimal: both are taken in single precision (the value as the variable
// holds it, also where the host hands it over wider), so that a variable
// holding exactly the bound meets it. A value beyond the single range stays
// outside every bound; not-a-number is unordered and so passes no test.
std::partial_ordering CompareWithSingleBound(double value, double bound);

// ------------------------------------------------------------ attributes

// IDDMethod.Label (also where it is ""), then IDDMethod.Help where the
// method has one; returns Obj.
ComPtr<IDDMethod> MethodAttributes(IDDMethod*& Obj, Text label, std::optional<Text> help = std::nullopt);

}  // namespace ddk
