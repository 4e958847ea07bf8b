/*
 * Wraps three host calls that the item families share: building a DDReference from a name and an
 * ItemKind, reading a variable's current value through the kernel by such a reference, and logging
 * a text to the component model's error log. Each host HRESULT passes through check before any
 * result is used.
 */
#include "server/host_calls.h"

#include "hosttypes/ids.h"

namespace ddk {

using comrt::BStr;
using comrt::check;
using comrt::ComPtr;
using comrt::Need;

ComPtr<hosttypes::IDDReference> NewReference(std::u16string_view name, std::int32_t kind) {
    auto reference = comrt::CreateInstance<hosttypes::IDDReference>(hosttypes::CLSID_DDReference);
    comrt::TextArg target(name);
    check(reference->SetTarget(target.addressof(), &kind));
    return reference;
}

comrt::Variant LiveValue(const ComPtr<hosttypes::IDDKernel>& Kernel, std::u16string_view variable) {
    auto reference = NewReference(variable, hosttypes::ItemKind_Variable);
    ComPtr<IDispatch> resolved;
    check(Need(Kernel)->ResolveVariable(reference.addressof(), resolved.put()));
    comrt::Variant value;
    // ResolveVariable hands back a plain IDispatch, and the value is read through its IDDVariable
    // face.
    check(resolved.as<hosttypes::IDDVariable>()->get_Value(value.put()));
    return value;
}

void ReportError(const ComPtr<hosttypes::IDDComponentModel>& ComponentModel, std::u16string_view text) {
    ComPtr<hosttypes::IDDErrorLog> log;
    check(Need(ComponentModel)->get_ErrorLog(log.put()));
    comrt::TextArg message(text);
    check(Need(log)->ReportError(message.addressof()));
}

}  // namespace ddk
