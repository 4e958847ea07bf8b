// The method frame.
#include "methods/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "comrt/collection.h"
#include "comrt/safearray.h"
#include "hosttypes/ids.h"
#include "server/dispatch.h"
#include "server/host_calls.h"

namespace ddk {

using comrt::BStr;
using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using comrt::Throw;
using comrt::Variant;
using hosttypes::IDDItemTable;
using hosttypes::IDDReference;
using hosttypes::IDDReferenceList;

namespace {

// An argument left out of a call.
Variant Missing() {
    // VT_ERROR with DISP_E_PARAMNOTFOUND is the COM form of an omitted optional argument.
    // HandOverLocals passes it as Collection.Add's before and after, so each item is appended at
    // the end.
    Variant v;
    VARIANT& r = *v.put();
    r.vt = VT_ERROR;
    r.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

// The locals-table item of a local: a variant that refers to it.
Variant ByReference(const Local& local) {
    Variant v;
    VARIANT& r = *v.put();
    // Each variant points at the local's own storage, so the host reads the value it holds at the
    // prompt, and whatever it writes through the reference lands in the local. A character array
    // is reached through its slot_ variable, an ids array through its SAFEARRAY pointer.
    std::visit(
        [&](auto* l) {
            using L = std::remove_pointer_t<decltype(l)>;
            if constexpr (std::is_same_v<L, Int>) {
                r.vt = VT_BYREF | VT_I4;
                r.plVal = &l->value;
            } else if constexpr (std::is_same_v<L, Float>) {
                r.vt = VT_BYREF | VT_R4;
                r.pfltVal = &l->value;
            } else if constexpr (std::is_same_v<L, CharArray>) {
                r.vt = VT_BYREF | VT_DISPATCH;
                r.ppdispVal = l->Reference();
            } else {
                r.vt = VT_BYREF | VT_ARRAY | VT_I4;
                r.pparray = l->Reference();
            }
        },
        local);
    return v;
}

Text NameOf(const Local& local) {
    // Every local kind has a name member, so one generic lambda serves all four alternatives.
    return std::visit([](auto* l) { return Text(l->name); }, local);
}

// Runs `each` with every entry of a reference list, in the list's order.
template <class Each>
void ForEachEntry(IDDReferenceList* list, Each&& each) {
    ComPtr<IUnknown> unknown;
    check(Need(list)->get__NewEnum(unknown.put()));
    auto entries = unknown.as<IEnumVARIANT>();
    for (;;) {
        Variant entry;
        ULONG fetched = 0;
        // Entries are fetched one at a time, and a fetch count of 0 marks the end of the list.
        check(entries->Next(1, entry.put(), &fetched));
        if (fetched == 0) break;
        if (entry.vt() != VT_DISPATCH && entry.vt() != VT_UNKNOWN) Throw(DISP_E_TYPEMISMATCH);
        // pdispVal shares storage with punkVal, so both VT_DISPATCH and VT_UNKNOWN entries are
        // read through punkVal and queried for IDDReference.
        auto reference = ComPtr<IUnknown>(entry->punkVal).as<IDDReference>();
        each(reference);
    }
}

}  // namespace

// ------------------------------------------------------------ locals

void CharArray::Create() {
    // The host object is sized once, when the run opens. slot_ then holds the same object as
    // IDispatch, so a reference handed out through Reference reaches this very array.
    object_ = CreateInstance<IDDCharArray>(hosttypes::CLSID_DDCharArray);
    check(object_->put_Size(size));
    slot_ = object_;
}

BStr CharArray::GetText() const {
    BStr text;
    check(Need(object_)->get_Text(text.put()));
    return text;
}

void CharArray::PutText(Text text) { check(Need(object_)->put_Text(BStr(text).get())); }

std::uint8_t CharArray::Element(std::int32_t index) const {
    std::uint8_t value = 0;
    // The element is read from the host on each call, so after a Send it reflects the latest
    // reply.
    check(Need(object_)->get_Element(index, &value));
    return value;
}

// SafeArrayCreateVector gives elements 0 to elements-1, zero-filled, and a null result is reported
// as out of memory. For example, Ids(u"varid", 2) holds ids[0] and ids[1], both 0.
Ids::Ids(Text localName, std::uint32_t elements) : name(localName), array_(SafeArrayCreateVector(VT_I4, 0, elements)) {
    if (!array_) Throw(E_OUTOFMEMORY);
}

Ids::~Ids() { SafeArrayDestroy(array_); }

std::int32_t Ids::Get(std::int32_t element) const {
    std::int32_t value = 0;
    // An index outside 0 to elements-1 makes the SafeArray call fail, and that HRESULT goes to
    // check.
    check(SafeArrayGetElement(array_, &element, &value));
    return value;
}

void Ids::Set(std::int32_t element, std::int32_t value) { check(SafeArrayPutElement(array_, &element, &value)); }

// ------------------------------------------------------------ the run

MethodRun::MethodRun(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
                     VARIANT_BOOL& InAbort, std::initializer_list<Local> locals)
    : kernel_(std::move(Kernel)), model_(std::move(ComponentModel)), obj_(Obj), inAbort_(InAbort), locals_(locals) {
    // Character arrays get their host objects before the context is fetched, in the order of
    // locals. Int, Float and Ids need no host object here.
    for (const Local& local : locals_)
        if (auto* array = std::get_if<CharArray*>(&local)) (*array)->Create();
    ComPtr<IDispatch> context;
    // The context is obtained with the caller's own Obj and Name variables, which the run also
    // keeps as references.
    check(Need(model_)->GetMethodContext(&obj_, &Name, context.put()));
    context_ = context.as<IDDMethodContext>();
    context2_ = context.as<IDDMethodContext2>();
}

IDDMethodContext* MethodRun::Context() const {
    // A body that went on after its abort exit is a fault of the body.
    if (exited_) Throw(E_UNEXPECTED);
    return Need(context_);
}

bool MethodRun::AbortCheck() {
    VARIANT_BOOL requested = VARIANT_FALSE;
    // Each checked operation ends here, and after the exit Context throws, so a second check
    // cannot run.
    check(Context()->AbortRequested(&requested));
    // There is no exit without a request, and none inside an abort method (InAbort True). There a
    // check always returns false, and only the body's own logic ends its loops.
    if (requested == VARIANT_FALSE || inAbort_ != VARIANT_FALSE) return false;
    AbortExit();
    return true;
}

void MethodRun::AbortExit() {
    // First pass: every registered abort method runs to its end, with this
    // run's item and InAbort True, in the order of the list fetched here.
    {
        ComPtr<IDDReferenceList> list;
        check(Context()->AbortMethods(list.put()));
        ForEachEntry(list.get(), [&](ComPtr<IDDReference>& entry) {
            ComPtr<IDDItemTable> items;
            // Each entry is looked up in the model's item table and read as a method; the body is
            // then dispatched by the entry's name.
            check(model_->get_Items(items.put()));
            ComPtr<IDispatch> found;
            check(Need(items)->GetItem(entry.addressof(), found.put()));
            ComPtr<IDDMethod> method;
            check(found.as<IDDItem>()->get_AsMethod(method.put()));
            BStr name;
            check(entry->get_Name(name.put()));
            // inAbort is a fresh True for each call, so the abort method's own checks never start
            // a nested exit.
            VARIANT_BOOL inAbort = VARIANT_TRUE;
            DispatchMethodBody(kernel_, model_, *name.addressof(), obj_, inAbort);
        });
    }
    // Second pass over the list as the abort methods left it.
    {
        ComPtr<IDDReferenceList> list;
        check(Context()->AbortMethods(list.put()));
        ForEachEntry(list.get(), [&](ComPtr<IDDReference>& entry) {
            ComPtr<IDispatch> resolved;
            check(Need(kernel_)->ResolveMethod(entry.addressof(), resolved.put()));
            if (resolved) resolved.as<IDDMethod>();
        });
    }
    // This is set only after both passes. From then on Context throws E_UNEXPECTED, so any further
    // call on this run fails.
    exited_ = true;
}

void MethodRun::HandOverLocals() {
    // A fresh Collection is built for each prompt, keyed by each local's name in the order of
    // locals, so the host sees the locals' current values under their description names.
    auto table = CreateInstance<_Collection>(CLSID_Collection);
    for (const Local& local : locals_) {
        Variant item = ByReference(local);
        Variant key = Variant::Str(NameOf(local));
        Variant before = Missing();
        Variant after = Missing();
        check(table->Add(item.get(), key.get(), before.get(), after.get()));
    }
    check(Context()->SetLocals(table.addressof()));
}

BStr MethodRun::Read(const PromptText& text) const {
    // The array's text is read when the prompt is made, so a PutText or LocalizeInto just before
    // it is what the user sees.
    if (text.array_) return text.array_->GetText();
    return BStr(text.literal_);
}

namespace {
// The ids argument: the 16-bit 0, or a reference to the ids array.
VARIANT IdsVariant(Ids* ids) {
    VARIANT v;
    VariantInit(&v);
    if (ids) {
        v.vt = VT_BYREF | VT_ARRAY | VT_I4;
        v.pparray = ids->Reference();
    } else {
        // Without an ids array the host receives a VT_I2 0, not an empty variant.
        v.vt = VT_I2;
        v.iVal = 0;
    }
    return v;
}
}  // namespace

void MethodRun::SetStatusBitsAction(std::uint8_t mask, std::int32_t action) {
    check(Context()->SetStatusBitsAction(mask, action));
}

void MethodRun::SetXmtrStatusBitsAction(std::uint8_t mask, std::int32_t action) {
    check(Context()->SetXmtrStatusBitsAction(mask, action));
}

void MethodRun::SetAllResponseCodesAction(std::int32_t action) { check(Context()->SetAllResponseCodesAction(action)); }

void MethodRun::SetXmtrAllResponseCodesAction(std::int32_t action) {
    check(Context()->SetXmtrAllResponseCodesAction(action));
}

void MethodRun::SetNoDeviceAction(std::int32_t action) { check(Context()->SetNoDeviceAction(action)); }

void MethodRun::SetXmtrNoDeviceAction(std::int32_t action) { check(Context()->SetXmtrNoDeviceAction(action)); }

void MethodRun::SetResponseCodeAction(std::uint8_t code, std::int32_t action) {
    check(Context()->SetResponseCodeAction(code, action));
}

void MethodRun::SetRetryCount(std::int32_t count) { check(Context()->SetRetryCount(count)); }

void MethodRun::UsualSettings() {
    // The four settings go to the host in this order, each as its own call with no abort check.
    SetStatusBitsAction(255, 0);
    SetAllResponseCodesAction(0);
    SetXmtrStatusBitsAction(255, 0);
    SetXmtrAllResponseCodesAction(0);
}

bool MethodRun::WriteProtectOpening() {
    if (SendCommand(15)) return true;
    // write_protect is read only after command 15 and its check. Only the value 1 refuses; any
    // other value goes on.
    if (GetIntegerValue(u"write_protect") == 1) {
        if (Acknowledge(WriteProtectText)) return true;
        // The result is true only where one of the two checks ran the exit; otherwise the body
        // continues.
        if (ProcessAbort()) return true;
    }
    return false;
}

bool MethodRun::LoopWarning(PromptText text) { return Acknowledge(text); }

bool MethodRun::Acknowledge(PromptText text, IdsArg ids) {
    // Every prompt first refreshes the locals table, so values changed since the last prompt reach
    // the host.
    HandOverLocals();
    const BStr prompt = Read(text);
    std::int32_t result = 0;
    // The host's result is not looked at; only the abort check decides the return.
    check(Context()->Acknowledge(prompt.get(), IdsVariant(ids.ids_), &result));
    return AbortCheck();
}

bool MethodRun::Delay(std::int32_t seconds, PromptText text, IdsArg ids) {
    HandOverLocals();
    const BStr prompt = Read(text);
    check(Context()->Delay(seconds, prompt.get(), IdsVariant(ids.ids_)));
    return AbortCheck();
}

bool MethodRun::ShowMessage(PromptText text, IdsArg ids) {
    HandOverLocals();
    const BStr prompt = Read(text);
    check(Context()->ShowMessage(prompt.get(), IdsVariant(ids.ids_)));
    return AbortCheck();
}

bool MethodRun::SelectFromList(PromptText text, PromptText options, Int& choice, IdsArg ids) {
    HandOverLocals();
    const BStr prompt = Read(text);
    const BStr list = Read(options);
    std::int32_t result = 0;
    check(Context()->SelectFromList(prompt.get(), IdsVariant(ids.ids_), list.get(), &result));
    if (AbortCheck()) return true;
    // choice is written only when no exit ran, so an abort leaves it at its old value.
    choice = result;
    return false;
}

bool MethodRun::EditDeviceVariable(PromptText text, Text variable, IdsArg ids) {
    HandOverLocals();
    const BStr prompt = Read(text);
    std::int32_t result = 0;
    check(Context()->EditDeviceVariable(prompt.get(), IdsVariant(ids.ids_), BStr(variable).get(), &result));
    return AbortCheck();
}

bool MethodRun::EditDeviceVariable(PromptText text, Text variable, Int& result, IdsArg ids) {
    HandOverLocals();
    const BStr prompt = Read(text);
    std::int32_t answer = 0;
    check(Context()->EditDeviceVariable(prompt.get(), IdsVariant(ids.ids_), BStr(variable).get(), &answer));
    if (AbortCheck()) return true;
    // Like choice above, result is written only after a check that did not exit.
    result = answer;
    return false;
}

bool MethodRun::EditLocalVariable(PromptText text, Float& local, IdsArg ids) {
    HandOverLocals();
    const BStr prompt = Read(text);
    VARIANT target;
    VariantInit(&target);
    target.vt = VT_BYREF | VT_R4;
    // The host edits local.value in place through this reference.
    target.pfltVal = &local.value;
    std::int32_t result = 0;
    check(Context()->EditLocalVariable(prompt.get(), IdsVariant(ids.ids_), target, &result));
    return AbortCheck();
}

bool MethodRun::DisplayResponseCode(std::int32_t command, std::int16_t code) {
    check(Context()->DisplayResponseCode(command, code));
    return AbortCheck();
}

bool MethodRun::DisplayResponseCode(std::int32_t command, CharArray& status) {
    // The unsigned byte 0 to 255 fits int16 unchanged. Element 0 is read again here, not cached
    // from the send.
    return DisplayResponseCode(command, static_cast<std::int16_t>(status.ResponseCode()));
}

bool MethodRun::DisplayStatusBit(Text variable, std::int32_t bit) {
    check(Context()->DisplayStatusBit(BStr(variable).get(), bit));
    return AbortCheck();
}

bool MethodRun::GetVariableId(Text variable, Ids& ids, std::int32_t element) {
    std::int16_t id = 0;
    check(Context()->GetVariableId(BStr(variable).get(), &id));
    if (AbortCheck()) return true;
    // The 16-bit id is widened into ids[element] only after the check.
    ids.Set(element, id);
    return false;
}

bool MethodRun::GetVariableIds(std::initializer_list<Text> variables, Ids& ids) {
    std::int32_t element = 0;
    // Elements fill from 0 in list order. The first exit stops the loop, leaving earlier elements
    // set and later ones as they were; for {a, b}, ids[0] gets a's id and ids[1] gets b's.
    for (Text variable : variables)
        if (GetVariableId(variable, ids, element++)) return true;
    return false;
}

bool MethodRun::Send(std::int32_t command, CharArray& status) {
    std::int32_t result = 0;
    // The address of status's own object is passed, so the host fills that array with the reply;
    // ResponseCode then reads element 0 from it.
    check(Context()->Send(command, status.object_.addressof(), &result));
    return AbortCheck();
}

bool MethodRun::Send(std::int32_t command, CharArray& status, Int& result) {
    std::int32_t answer = 0;
    check(Context()->Send(command, status.object_.addressof(), &answer));
    if (AbortCheck()) return true;
    result = answer;
    return false;
}

bool MethodRun::SendTransaction(std::int32_t command, std::int32_t transaction, CharArray& status) {
    std::int32_t result = 0;
    check(Context()->SendTransaction(command, transaction, status.object_.addressof(), &result));
    return AbortCheck();
}

bool MethodRun::SendCommand(std::int32_t command) {
    std::int32_t result = 0;
    check(Context()->SendCommand(command, &result));
    return AbortCheck();
}

bool MethodRun::ReadAdditionalStatus(CharArray& status, CharArray& additional) {
    std::int32_t result = 0;
    check(Context()->ReadAdditionalStatus(status.object_.addressof(), additional.object_.addressof(), &result));
    return AbortCheck();
}

bool MethodRun::ProcessAbort() {
    check(Context()->ProcessAbort());
    return AbortCheck();
}

bool MethodRun::Abort() {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->Abort(&result));
    return AbortCheck();
}

bool MethodRun::ReplyCheck(std::int32_t command, CharArray& status) {
    // A zero code returns false at once, with no host call and no abort check.
    if (status.ResponseCode() == 0) return false;
    return DisplayResponseCode(command, status);
}

bool MethodRun::SendAndShow(std::int32_t command, CharArray& status) {
    if (Send(command, status)) return true;
    return ReplyCheck(command, status);
}

bool MethodRun::AbortOnRefusal(std::int32_t command, CharArray& status) {
    if (status.ResponseCode() == 0) return false;
    if (DisplayResponseCode(command, status)) return true;
    // ProcessAbort follows only when the code was shown without an exit.
    return ProcessAbort();
}

bool MethodRun::GiveUpInAbort(std::int32_t& refusals, PromptText warning, std::int32_t limit) {
    // Outside an abort method nothing is counted. Inside one, refusals counts up and the limit is
    // met on the call that brings it to limit: with limit 5 and refusals starting at 0, the fifth
    // call acknowledges warning and returns true.
    if (inAbort_ == VARIANT_FALSE || ++refusals < limit) return false;
    // The acknowledgement's own result is dropped, since the body returns either way.
    static_cast<void>(Acknowledge(warning));
    return true;
}

bool MethodRun::EndAfterError(PromptText notice) {
    if (Delay(2, notice)) return true;
    return ProcessAbort();
}

bool MethodRun::EndAfterLastError(CharArray& notice) {
    // The localised text goes into the array first, and Delay then reads it from the array when it
    // prompts.
    LocalizeInto(notice, AbortingDueToLastErrorText);
    return EndAfterError(notice);
}

void MethodRun::AddAbortMethod(Text method) {
    VARIANT_BOOL result = VARIANT_FALSE;
    // The host's success flag is not looked at; only a failing HRESULT reaches check. The value
    // setters below work the same way.
    check(Context()->AddAbortMethod(BStr(method).get(), &result));
}

void MethodRun::RemoveAbortMethod(Text method) {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->RemoveAbortMethod(BStr(method).get(), &result));
}

void MethodRun::RemoveAllAbortMethods() { check(Context()->RemoveAllAbortMethods()); }

std::int16_t MethodRun::GetIntegerValue(Text variable) {
    std::int16_t value = 0;
    // The value is read straight from the host on each call; nothing is cached in the run.
    check(Context()->GetIntegerValue(BStr(variable).get(), &value));
    return value;
}

double MethodRun::GetFloatValue(Text variable) {
    double value = 0.0;
    check(Context()->GetFloatValue(BStr(variable).get(), &value));
    return value;
}

void MethodRun::SetIntegerValue(Text variable, std::int16_t value) {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->SetIntegerValue(BStr(variable).get(), value, &result));
}

void MethodRun::AssignInteger(Text variable, std::int16_t value) {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->AssignInteger(BStr(variable).get(), value, &result));
}

void MethodRun::SetFloatValue(Text variable, float value) {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->SetFloatValue(BStr(variable).get(), value, &result));
}

void MethodRun::AssignFloat(Text variable, float value) {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->AssignFloat(BStr(variable).get(), value, &result));
}

void MethodRun::CopyVariable(Text destination, Text source) {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->CopyVariable(BStr(destination).get(), BStr(source).get(), &result));
}

void MethodRun::AssignVariable(Text destination, Text source) {
    VARIANT_BOOL result = VARIANT_FALSE;
    check(Context()->AssignVariable(BStr(destination).get(), BStr(source).get(), &result));
}

void MethodRun::SaveValues() {
    std::int32_t result = 0;
    check(Context()->SaveValues(&result));
}

BStr MethodRun::GetLocalizedText(Text text) {
    BStr localized;
    check(Context()->GetLocalizedText(BStr(text).get(), localized.put()));
    return localized;
}

namespace {
// The ItemKind of an item's own reference; -1 for an item without one.
std::int32_t KindOf(const ComPtr<IDDItem>& item, ComPtr<IDDReference>& reference) {
    check(item->get_Reference(reference.put()));
    std::int32_t kind = -1;
    if (reference) check(reference->get_Kind(&kind));
    return kind;
}
}  // namespace

std::u16string MethodRun::ResolveDeviceVariableMember(const MemberSite& site) {
    IDDKernel* kernel = Need(kernel_);
    // This is called for its exited_ test: after the abort exit it throws before any kernel call.
    Context();
    auto arrayReference = NewReference(u"deviceVariables", hosttypes::ItemKind_Array);
    ComPtr<IDispatch> resolved;
    check(kernel->ResolveArray(arrayReference.addressof(), resolved.put()));
    auto array = TakeAs<IDDArray>(resolved);

    // A missing array or element is no report, only Nothing.
    ComPtr<IDDCollection> collection;
    if (array) {
        // The element index is primary_variable_code as read now, passed as a 16-bit integer.
        Variant index = Variant::I2(GetIntegerValue(u"primary_variable_code"));
        ComPtr<IDispatch> found;
        check(kernel->ResolveElement(array.addressof(), index.get(), found.put()));
        // An absent element is not reported. An element that is not a collection is reported with
        // elementText and leaves collection null, so both cases end in NothingName.
        if (const auto element = TakeAs<IDDItem>(found)) {
            ComPtr<IDDReference> reference;
            if (KindOf(element, reference) != hosttypes::ItemKind_Collection)
                ReportError(model_, site.elementText);
            else
                check(element->get_AsCollection(collection.put()));
        }
    }
    if (!collection) return std::u16string(NothingName);

    Variant member = Variant::Str(site.member);
    ComPtr<IDispatch> found;
    check(kernel->ResolveMember(collection.addressof(), member.get(), found.put()));
    const auto item = TakeAs<IDDItem>(found);
    // A member that does not resolve is reported with nothingText.
    if (!item) {
        ReportError(model_, site.nothingText);
        return std::u16string(NothingName);
    }
    ComPtr<IDDReference> reference;
    // The item's own reference must be of the variable kind; any other kind, or no reference at
    // all (kind -1), is reported with variableText.
    if (KindOf(item, reference) != hosttypes::ItemKind_Variable) {
        ReportError(model_, site.variableText);
        return std::u16string(NothingName);
    }
    BStr name;
    check(reference->get_Name(name.put()));
    // The returned name is the description name of the variable the member denotes at this moment.
    return std::u16string(name.view());
}

void MethodRun::LocalizeInto(CharArray& array, Text text) { array.PutText(GetLocalizedText(text).view()); }

// ------------------------------------------------------------ reply codes

bool Among(std::uint8_t code, std::span<const std::uint8_t> codes) {
    // This is a linear search; an empty span matches no code.
    return std::ranges::find(codes, code) != codes.end();
}

// ------------------------------------------------------------ arithmetic

double Finite(double x) {
    // Infinities and NaN both fail isfinite, so either becomes an overflow error.
    if (!std::isfinite(x)) Throw(CTL_E_OVERFLOW);
    return x;
}

double Divide(double a, double b) {
    // The zero test comes first, so 0/0 is a division-by-zero error, not an overflow. 1e308 /
    // 1e-10 has finite operands but an infinite quotient, so Finite reports overflow.
    if (b == 0.0) Throw(CTL_E_DIVISIONBYZERO);
    return Finite(a / b);
}

float ToSingle(double x) {
    // NaN is tested first because the range comparison below is false for NaN and would otherwise
    // throw.
    if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
    // The negated comparison also fails for infinities, so they become overflow errors.
    if (!(std::fabs(x) <= std::numeric_limits<float>::max())) Throw(CTL_E_OVERFLOW);
    return static_cast<float>(x);
}

std::partial_ordering CompareWithSingleBound(double value, double bound) {
    // Within single range the value is rounded to float and widened back. A variable holding 0.1f
    // arrives as about 0.100000001490116, and the bound 0.1 also rounds to 0.1f, so the two
    // compare equal rather than greater. Beyond the range the value is kept as it is, outside any
    // bound ToSingle accepts.
    const double held =
        std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<double>(static_cast<float>(value)) : value;
    return held <=> static_cast<double>(ToSingle(bound));
}

// ------------------------------------------------------------ attributes

ComPtr<IDDMethod> MethodAttributes(IDDMethod*& Obj, Text label, std::optional<Text> help) {
    // The label is put even when empty; Help is put only where one is given.
    check(Need(Obj)->put_Label(BStr(label).get()));
    if (help) check(Obj->put_Help(BStr(*help).get()));
    return ComPtr<IDDMethod>(Obj);
}

}  // namespace ddk
