// The collection and array recipe: every ArrayAttrs_<item> and
// CollectionAttrs_<item> procedure passes its item's data to one helper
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
#include "structure/paths.h"
#include "variables/recipe.h"

namespace ddk {

using hosttypes::IDDReference;

// One element of a reference array, in the description's order.
struct ElementDef {
    std::int16_t index;
    Target target;     // plain reference: the element's item name and kind
    Text description;  // u"" where the description gives none
    // A run-time reference path in place of the plain target, evaluated at
    // every call with the Nothing check alone.
    const PathSite* path = nullptr;
};

// One member of a collection, in the description's order.
struct MemberDef {
    Text name;
    Target target;     // plain reference: the member's item name and kind
    Text description;  // u"" where the description gives none
    Text help;         // u"" where the description gives none
    const PathSite* path = nullptr;  // as ElementDef::path
};

// The reference of a member or element: a new plain reference, or, for a
// path, the reference of the item it ends in (null after the path reported).
ComPtr<IDDReference> MemberReference(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     const Target& target, const PathSite* path);

// The collection recipe. IDDCollection.Label and .Help where given; a new
// DDCollectionMemberList put with IDDCollection.Members; then per member: a
// new DDCollectionMember, its Name, its Reference (not put when a path
// reported), Description and Help, and IDDCollectionMemberList.Add on the
// list read back from Obj. Returns Obj.
ComPtr<IDDCollection> CollectionRecipe(const ComPtr<IDDKernel>& Kernel,
                                       const ComPtr<IDDComponentModel>& ComponentModel, IDDCollection*& Obj,
                                       std::optional<Text> label, std::optional<Text> help,
                                       std::span<const MemberDef> members);

// The array recipe. IDDArray.Help where `help` is given; a new
// DDArrayElementList put with IDDArray.Elements; then per element: a new
// DDArrayElement, its Index, Reference (not put when a path reported),
// Description and the empty Help, and
// IDDArrayElementList.Add(element, 0, 0) on the list read back from Obj.
// Returns Obj. Kernel and ComponentModel serve run-time reference paths only.
ComPtr<IDDArray> ArrayRecipe(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                             IDDArray*& Obj, std::optional<Text> help, std::span<const ElementDef> elements);

}  // namespace ddk
