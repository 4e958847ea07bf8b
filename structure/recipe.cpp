// The collection and array recipe.
#include "structure/recipe.h"

#include "hosttypes/ids.h"
#include "server/host_calls.h"

namespace ddk {

using comrt::BStr;
using comrt::check;
using comrt::CreateInstance;
using comrt::Need;
using hosttypes::IDDArrayElement;
using hosttypes::IDDArrayElementList;
using hosttypes::IDDCollectionMember;
using hosttypes::IDDCollectionMemberList;

// With no path, a new plain reference is built from the target's name and kind. With a path, the
// target is ignored. The result is then the path's reference, which is null once EvaluatePath has
// reported.
ComPtr<IDDReference> MemberReference(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     const Target& target, const PathSite* path) {
    if (!path) return NewReference(target.name, target.kind);
    return EvaluatePath(Kernel, ComponentModel, *path).reference;
}

// If a host call fails partway, check throws. Obj then keeps the new list and whatever members
// were added before the failure.
ComPtr<IDDCollection> CollectionRecipe(const ComPtr<IDDKernel>& Kernel,
                                       const ComPtr<IDDComponentModel>& ComponentModel, IDDCollection*& Obj,
                                       std::optional<Text> label, std::optional<Text> help,
                                       std::span<const MemberDef> members) {
    Need(Obj);
    if (label) check(Obj->put_Label(comrt::TextArg(*label).get()));
    if (help) check(Obj->put_Help(comrt::TextArg(*help).get()));
    {
        // Replaced on every call, so that a second request never doubles the members.
        auto list = CreateInstance<IDDCollectionMemberList>(hosttypes::CLSID_DDCollectionMemberList);
        check(Obj->putref_Members(list.get()));
    }
    for (const MemberDef& def : members) {
        auto member = CreateInstance<IDDCollectionMember>(hosttypes::CLSID_DDCollectionMember);
        check(member->put_Name(comrt::TextArg(def.name).get()));
        // A path that reported leaves the member without a reference; it is listed all the same.
        if (ComPtr<IDDReference> reference = MemberReference(Kernel, ComponentModel, def.target, def.path))
            check(member->putref_Reference(reference.get()));
        check(member->put_Description(comrt::TextArg(def.description).get()));
        check(member->put_Help(comrt::TextArg(def.help).get()));
        // The list is read back from Obj for each member, as in ArrayRecipe, so each member goes
        // to the list Obj holds at that moment.
        ComPtr<IDDCollectionMemberList> list;
        check(Obj->get_Members(list.put()));
        check(Need(list)->Add(member.addressof()));
    }
    return ComPtr<IDDCollection>(Obj);
}

ComPtr<IDDArray> ArrayRecipe(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                             IDDArray*& Obj, std::optional<Text> help, std::span<const ElementDef> elements) {
    Need(Obj);
    if (help) check(Obj->put_Help(comrt::TextArg(*help).get()));
    {
        // Replaced on every call, so that a second request never doubles the elements.
        auto list = CreateInstance<IDDArrayElementList>(hosttypes::CLSID_DDArrayElementList);
        check(Obj->putref_Elements(list.get()));
    }
    for (const ElementDef& def : elements) {
        auto element = CreateInstance<IDDArrayElement>(hosttypes::CLSID_DDArrayElement);
        // def.index is passed as written, so elements need not be numbered from zero or without
        // gaps.
        check(element->put_Index(def.index));
        if (ComPtr<IDDReference> reference = MemberReference(Kernel, ComponentModel, def.target, def.path))
            check(element->putref_Reference(reference.get()));
        check(element->put_Description(comrt::TextArg(def.description).get()));
        // Elements always get an empty Help, unlike collection members, which take def.help.
        check(element->put_Help(comrt::TextArg(u"").get()));
        // Appended to the list the array holds now, not to the one created above.
        ComPtr<IDDArrayElementList> list;
        check(Obj->get_Elements(list.put()));
        // Both counts are passed to Add starting at zero and are not read afterwards.
        std::int32_t before = 0;
        std::int32_t after = 0;
        check(Need(list)->Add(element.addressof(), &before, &after));
    }
    return ComPtr<IDDArray>(Obj);
}

}  // namespace ddk
