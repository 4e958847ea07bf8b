// Steps on the host's faces that every item family takes alike.
#pragma once

#include <cstdint>
#include <string_view>

#include "comrt/comptr.h"
#include "hosttypes/hosttypes.h"

namespace ddk {

// A new DDReference targeting the item of that name and ItemKind.
comrt::ComPtr<hosttypes::IDDReference> NewReference(std::u16string_view name, std::int32_t kind);

// An object result taken through face I: no object stays empty; an object
// without I fails like any failing host call.
template <class I>
comrt::ComPtr<I> TakeAs(const comrt::ComPtr<IDispatch>& object) {
    return object ? object.template as<I>() : comrt::ComPtr<I>();
}

// The value of the variable of that name, resolved afresh through the
// kernel; no variable (or none with a value face) fails the call.
comrt::Variant LiveValue(const comrt::ComPtr<hosttypes::IDDKernel>& Kernel, std::u16string_view variable);

// One text into the host's error log.
void ReportError(const comrt::ComPtr<hosttypes::IDDComponentModel>& ComponentModel, std::u16string_view text);

}  // namespace ddk
