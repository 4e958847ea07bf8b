// The kernel: resolution of references at evaluation time, and computing
// items through the component's Compute members.
#include "comrt/variant.h"
#include "refhost/model.h"
#include "refhost/variables.h"

namespace refhost {

namespace {

// All Compute members share this shape and differ only in the face type they pass and return.
template <class Face>
using ComputeMember = HRESULT (IDDDataModel::*)(IDDKernel*, IDDComponentModel*, BSTR*, Face**, Face**);

// One Compute member call with the host's own Name and Obj variables.
template <class Face>
void CallCompute(IDDDataModel* dataModel, ComputeMember<Face> member, IDDKernel* kernel, IDDComponentModel* model,
                 ItemBase& item) {
    // The component gets the name from the item's reference target, or an empty string when the
    // target has none. It also gets the item's own face of type Face. Whatever it returns in
    // result is released on return.
    Target storage;
    BStr name(ViewTarget(item.Reference().get(), storage).name.value_or(std::u16string_view()));
    ComPtr<Face> obj;
    comrt::check(item.Identity()->QueryInterface(Face::iid, obj.put_void()));
    ComPtr<Face> result;
    comrt::check((dataModel->*member)(kernel, model, name.addressof(), obj.addressof(), result.put()));
}

}  // namespace

DDKernel::DDKernel(ComPtr<DDComponentModel> model) noexcept : HostClass("DDKernel"), model_(std::move(model)) {}

// Without a data model this returns E_UNEXPECTED and leaves the item's state untouched. hold keeps
// the item alive through the call.
HRESULT DDKernel::Compute(ItemBase& item, bool fresh) {
    if (!dataModel_) return E_UNEXPECTED;
    ComPtr<IDispatch> hold = item.TypedFace();
    // Marked before the call, so that resolving the item during its own
    // compute never computes it again.
    item.computeState = ComputeState::Computing;
    const HRESULT hr = comrt::Guarded([&] {
        if (fresh) item.ResetAttributes();
        RunCompute(item);
    });
    // A failed compute returns to Never, so the next resolve tries it again.
    item.computeState = SUCCEEDED(hr) ? ComputeState::Computed : ComputeState::Never;
    return hr;
}

// Dispatches on Kind(). An unknown kind throws E_INVALIDARG, which Compute's Guarded returns as
// the result.
void DDKernel::RunCompute(ItemBase& item) {
    // Held for the call, whatever the component does meanwhile; the kernel
    // and its model are held by whoever calls the kernel.
    ComPtr<IDDDataModel> dataModel = dataModel_;
    IDDDataModel* dm = dataModel.get();
    IDDKernel* k = this;
    IDDComponentModel* m = model_.get();
    using namespace hosttypes;
    switch (item.Kind()) {
        case ItemKind_Variable: return CallCompute<IDDVariable>(dm, &IDDDataModel::ComputeVarAttrs, k, m, item);
        case ItemKind_Command: return CallCompute<IDDCommand>(dm, &IDDDataModel::ComputeCmdAttrs, k, m, item);
        case ItemKind_Menu: return CallCompute<IDDMenu>(dm, &IDDDataModel::ComputeMenuAttrs, k, m, item);
        case ItemKind_EditDisplay:
            return CallCompute<IDDEditDisplay>(dm, &IDDDataModel::ComputeEditDisplayAttrs, k, m, item);
        case ItemKind_Method: return CallCompute<IDDMethod>(dm, &IDDDataModel::ComputeMethodAttrs, k, m, item);
        case ItemKind_RefreshRelation:
            return CallCompute<IDDRefreshRelation>(dm, &IDDDataModel::ComputeRefreshSpecifier, k, m, item);
        case ItemKind_UnitRelation:
            return CallCompute<IDDUnitRelation>(dm, &IDDDataModel::ComputeUnitSpecifier, k, m, item);
        case ItemKind_WriteAsOneRelation:
            return CallCompute<IDDWriteAsOneRelation>(dm, &IDDDataModel::ComputeWriteAsOneSpecifier, k, m, item);
        case ItemKind_Array: return CallCompute<IDDArray>(dm, &IDDDataModel::ComputeArrayAttrs, k, m, item);
        case ItemKind_Collection:
            return CallCompute<IDDCollection>(dm, &IDDDataModel::ComputeCollectionAttrs, k, m, item);
        default: comrt::Throw(E_INVALIDARG);
    }
}

void DDKernel::EnsureComputed(ItemBase& item) {
    // Only an item still in the Never state is computed, and without a reset. An item already
    // Computing is left alone, which stops recursion when the item resolves itself. A failure is
    // thrown through check.
    if (item.computeState == ComputeState::Never && dataModel_) comrt::check(Compute(item, false));
}

// The reference is required. A target without a name, or no item of that name and kind, gives a
// null result rather than an error. The face is taken before EnsureComputed, so the returned
// object stays held whatever the compute does to the table.
HRESULT DDKernel::Resolve(std::string_view member, IDDReference** reference, std::int32_t kind,
                          IDispatch** result) {
    return Get(
        member, result,
        [&]() -> IDispatch* {
            Target storage;
            const TargetView t = ViewTarget(comrt::Need(Deref(reference)), storage);
            if (!t.name) return nullptr;
            ItemBase* item = model_->ItemTable().Find(*t.name, kind);
            if (!item) return nullptr;
            ComPtr<IDispatch> face = item->TypedFace();
            EnsureComputed(*item);
            return face.detach();
        },
        reference);
}

HRESULT DDKernel::ResolveVariable(IDDReference** reference, IDispatch** result) {
    return Resolve("IDDKernel.ResolveVariable", reference, hosttypes::ItemKind_Variable, result);
}
HRESULT DDKernel::ResolveArray(IDDReference** reference, IDispatch** result) {
    return Resolve("IDDKernel.ResolveArray", reference, hosttypes::ItemKind_Array, result);
}
HRESULT DDKernel::ResolveCollection(IDDReference** reference, IDispatch** result) {
    return Resolve("IDDKernel.ResolveCollection", reference, hosttypes::ItemKind_Collection, result);
}
HRESULT DDKernel::ResolveMethod(IDDReference** reference, IDispatch** result) {
    return Resolve("IDDKernel.ResolveMethod", reference, hosttypes::ItemKind_Method, result);
}

// The array must be a host DDArray, or the call gives E_INVALIDARG. It is computed before lookup.
// The index is converted to a 2-byte integer, so a string "3" finds the element with Index 3. A
// failed conversion or no matching element gives null. The first element with that index wins.
HRESULT DDKernel::ResolveElement(IDDArray** array, VARIANT* index, IDispatch** result) {
    return Get(
        "IDDKernel.ResolveElement", result,
        [&]() -> IDispatch* {
            ComPtr<IDDArray> hold(comrt::Need(Deref(array)));
            const VARIANT& wanted = Deref(index);
            auto* own = HostCast<DDArray>(hold);
            if (!own) comrt::Throw(E_INVALIDARG);
            EnsureComputed(*own);
            Variant i2;
            if (FAILED(VariantChangeType(i2.put(), &wanted, 0, VT_I2))) return nullptr;
            ComPtr<IDDReference> target;
            bool found = false;
            // Only the host's own elements are looked up; a foreign list has none.
            const DDArrayElementList* list = own->ElementList();
            if (!list) return nullptr;
            for (const auto& e : list->Elements()) {
                auto* element = HostCast<DDArrayElement>(e);
                if (element && element->Index() == i2->iVal) {
                    target = element->Reference();
                    found = true;
                    break;
                }
            }
            if (!found) return nullptr;
            return ResolveItem(target.get());
        },
        array, index);
}

// The collection must be a host DDCollection, or the call gives E_INVALIDARG, and it is computed
// first. The member is converted to a string, so the number 5 looks up "5". A failed conversion or
// an unknown name gives null.
HRESULT DDKernel::ResolveMember(IDDCollection** collection, VARIANT* member, IDispatch** result) {
    return Get(
        "IDDKernel.ResolveMember", result,
        [&]() -> IDispatch* {
            ComPtr<IDDCollection> hold(comrt::Need(Deref(collection)));
            const VARIANT& wanted = Deref(member);
            auto* own = HostCast<DDCollection>(hold);
            if (!own) comrt::Throw(E_INVALIDARG);
            EnsureComputed(*own);
            Variant name;
            if (FAILED(VariantChangeType(name.put(), &wanted, 0, VT_BSTR))) return nullptr;
            const DDCollectionMember* found = own->FindMember(comrt::View(name->bstrVal));
            if (!found) return nullptr;
            // Held: computing the item it names may replace the member list.
            const ComPtr<IDDReference> target = found->Reference();
            return ResolveItem(target.get());
        },
        collection, member);
}

// Both name and kind are required here; either missing gives null. Unlike Resolve, the result is
// the item's generic IDDItem face, taken before the item is computed.
IDispatch* DDKernel::ResolveItem(IDDReference* reference) {
    Target storage;
    const TargetView t = ViewTarget(reference, storage);
    if (!t.name || !t.kind) return nullptr;
    ItemBase* item = model_->ItemTable().Find(*t.name, *t.kind);
    if (!item) return nullptr;
    ComPtr<IDDItem> face = item->ItemFace();
    EnsureComputed(*item);
    return ComPtr<IDispatch>(face).detach();
}

}  // namespace refhost
