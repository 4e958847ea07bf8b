// The collection and array recipe: every ArrayAttrs_<item> (and, later,
// CollectionAttrs_<item>) procedure passes its item's data to one helper
// here, which makes exactly the recipe's host calls in the recipe's order.
//
//   ComPtr<IDDArray> ArrayAttrs_deviceVariables(ComPtr<IDDKernel> Kernel,
//                                               ComPtr<IDDComponentModel> ComponentModel, IDDArray*& Obj) {
//       return ArrayRecipe(Kernel, ComponentModel, Obj, FieldDeviceVariableHelp, DeviceVariableElements);
//   }
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "server/catalogue.h"
#include "variables/recipe.h"

namespace ddk {

using hosttypes::IDDReference;

// One element of a reference array, in the description's order.
struct ElementDef {
    std::int16_t index;
    Target target;     // plain reference: the element's item name and kind
    Text description;  // u"" where the description gives none
};

// The reference of a collection member or array element that names a plain
// target: a new DDReference with SetTarget(name, kind). The target is not
// resolved here.
ComPtr<IDDReference> PlainReference(const Target& target);

// The array recipe. IDDArray.Help where `help` is given; a new
// DDArrayElementList put with IDDArray.Elements; then per element: a new
// DDArrayElement, its Index, Reference, Description and the empty Help, and
// IDDArrayElementList.Add(element, 0, 0) on the list read back from Obj.
// Returns Obj. Kernel and ComponentModel serve run-time reference paths only.
ComPtr<IDDArray> ArrayRecipe(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                             IDDArray*& Obj, std::optional<Text> help, std::span<const ElementDef> elements);

}  // namespace ddk
