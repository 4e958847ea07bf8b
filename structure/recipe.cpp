// The collection and array recipe.
#include "structure/recipe.h"

#include "hosttypes/ids.h"

namespace ddk {

using comrt::BStr;
using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using hosttypes::IDDArrayElement;
using hosttypes::IDDArrayElementList;

ComPtr<IDDReference> PlainReference(const Target& target) {
    auto reference = CreateInstance<IDDReference>(hosttypes::CLSID_DDReference);
    BStr name(target.name);
    std::int32_t kind = target.kind;
    check(reference->SetTarget(name.addressof(), &kind));
    return reference;
}

ComPtr<IDDArray> ArrayRecipe(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                             IDDArray*& Obj, std::optional<Text> help, std::span<const ElementDef> elements) {
    Need(Obj);
    if (help) check(Obj->put_Help(BStr(*help).get()));
    {
        // Replaced on every call, so that a second request never doubles the elements.
        auto list = CreateInstance<IDDArrayElementList>(hosttypes::CLSID_DDArrayElementList);
        check(Obj->putref_Elements(list.get()));
    }
    for (const ElementDef& def : elements) {
        auto element = CreateInstance<IDDArrayElement>(hosttypes::CLSID_DDArrayElement);
        check(element->put_Index(def.index));
        ComPtr<IDDReference> reference = PlainReference(def.target);
        check(element->putref_Reference(reference.get()));
        check(element->put_Description(BStr(def.description).get()));
        check(element->put_Help(BStr(u"").get()));
        // Appended to the list the array holds now, not to the one created above.
        ComPtr<IDDArrayElementList> list;
        check(Obj->get_Elements(list.put()));
        std::int32_t before = 0;
        std::int32_t after = 0;
        check(Need(list)->Add(element.addressof(), &before, &after));
    }
    return ComPtr<IDDArray>(Obj);
}

}  // namespace ddk
