/*
 * Routes each of the host's data-model members to one item kind's registry routine or dispatcher.
 * The Init members hand the component model and the command and relation reference lists to the
 * Build…Registry routine of their kind. The Compute members hand the kernel, the model and the
 * host's Name and Obj to the Dispatch… routine of their kind and return the object it yields.
 * ExecuteMethodBody runs the method body dispatcher, and the validity members answer true without
 * consulting any table. Every member except GetCompilerAttrs first keeps self() in a local for the
 * whole call.
 */
#include "server/data_model.h"

#include "comrt/collection.h"
#include "server/dispatch.h"
#include "server/registry.h"

namespace ddk {

namespace {

using comrt::ComPtr;
using comrt::Guarded;
using comrt::Need;

using Registry = void (*)(ComPtr<IDDComponentModel>, ComPtr<IDDReferenceList>, ComPtr<IDDReferenceList>);

// The frame of an Init member: hold the arguments, run the registry routine.
HRESULT Init(Registry registry, IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
             IDDReferenceList* RelationList) noexcept {
    // The same three arguments are wrapped in ComPtr for every kind's registry routine. The lambda
    // returns nothing, so the member's HRESULT comes only from Guarded.
    return Guarded([&] {
        registry(ComPtr<IDDComponentModel>(ComponentModel), ComPtr<IDDReferenceList>(CommandList),
                 ComPtr<IDDReferenceList>(RelationList));
    });
}

// A dispatcher takes the arguments of an attribute procedure plus Name, which it uses to choose
// the catalogue row; the row's procedure never receives Name.
template <class Face>
using Dispatcher = ComPtr<Face> (*)(ComPtr<IDDKernel>, ComPtr<IDDComponentModel>, BSTR&, Face*&);

// The frame of a Compute member: null result unless the dispatcher returns;
// Name and Obj go on as the host's own variables.
template <class Face>
HRESULT Compute(Dispatcher<Face> dispatcher, IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                Face** Obj, Face** result) noexcept {
    // The out pointer is checked and cleared before any work. A null result gets E_POINTER without
    // the dispatcher running, and a failure inside Guarded before the final assignment leaves
    // *result null rather than stale.
    if (!result) return E_POINTER;
    *result = nullptr;
    return Guarded([&] {
        // Name and Obj pass through Need and are dereferenced, so the dispatcher gets the host's
        // own BSTR and pointer variables by reference. Detach then hands value's reference to
        // *result for the caller to release.
        ComPtr<Face> value =
            dispatcher(ComPtr<IDDKernel>(Kernel), ComPtr<IDDComponentModel>(ComponentModel), *Need(Name), *Need(Obj));
        *result = value.detach();
    });
}

// The validity members: the description computes no validity for them, so
// every item is valid.
HRESULT Validity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, VARIANT_BOOL* result) noexcept {
    // Kernel and ComponentModel are wrapped like the other frames' arguments but not used, and
    // Name and Obj are never touched. With no Guarded frame, the only possible failure is
    // E_POINTER for a null result.
    if (!result) return E_POINTER;
    const ComPtr<IDDKernel> kernel(Kernel);
    const ComPtr<IDDComponentModel> model(ComponentModel);
    *result = VARIANT_TRUE;
    return S_OK;
}

}  // namespace

// Answers with a newly created Collection instance and adds nothing to it. Creation runs inside
// Guarded, so a failed creation leaves *result null.
HRESULT DDDataModel::GetCompilerAttrs(_Collection** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return Guarded([&] { *result = comrt::CreateInstance<_Collection>(CLSID_Collection).detach(); });
}

// The eight Init members differ only in the registry routine they pass, and each keeps self() in
// hold until Init returns.
HRESULT DDDataModel::InitVariables(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                   IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildVariableRegistry, ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitCommands(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                  IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildCommandRegistry, ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitCollections(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                     IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildCollectionRegistry, ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitMenus(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                               IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildMenuRegistry, ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitEditDisplays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                      IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildEditDisplayRegistry, ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitMethods(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                 IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildMethodRegistry, ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitRelations(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                   IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildRelationRegistry, ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitArrays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                IDDReferenceList* RelationList) {
    const auto hold = self();
    return Init(BuildArrayRegistry, ComponentModel, CommandList, RelationList);
}

// The ten Compute…Attrs and …Specifier members each pick their kind's dispatcher and interface
// type, so Obj and result are typed for the kind that dispatcher serves.
HRESULT DDDataModel::ComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                                       IDDArray** result) {
    const auto hold = self();
    return Compute<IDDArray>(DispatchArrayAttrs, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCommand** Obj,
                                     IDDCommand** result) {
    const auto hold = self();
    return Compute<IDDCommand>(DispatchCmdAttrs, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                            IDDCollection** Obj, IDDCollection** result) {
    const auto hold = self();
    return Compute<IDDCollection>(DispatchCollectionAttrs, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                             IDDEditDisplay** Obj, IDDEditDisplay** result) {
    const auto hold = self();
    return Compute<IDDEditDisplay>(DispatchEditDisplayAttrs, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                                      IDDMenu** result) {
    const auto hold = self();
    return Compute<IDDMenu>(DispatchMenuAttrs, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                        IDDMethod** Obj, IDDMethod** result) {
    const auto hold = self();
    return Compute<IDDMethod>(DispatchMethodAttrs, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                             IDDRefreshRelation** Obj, IDDRefreshRelation** result) {
    const auto hold = self();
    return Compute<IDDRefreshRelation>(DispatchRefreshSpecifier, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDUnitRelation** Obj, IDDUnitRelation** result) {
    const auto hold = self();
    return Compute<IDDUnitRelation>(DispatchUnitSpecifier, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                     IDDVariable** Obj, IDDVariable** result) {
    const auto hold = self();
    return Compute<IDDVariable>(DispatchVarAttrs, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** result) {
    const auto hold = self();
    return Compute<IDDWriteAsOneRelation>(DispatchWriteAsOneSpecifier, Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                       VARIANT_BOOL* InAbort) {
    const auto hold = self();
    // Unlike Compute, there is no result to clear. Name, Obj and InAbort all pass through Need and
    // reach the body as the host's variables, and the HRESULT is Guarded's.
    return Guarded([&] {
        DispatchMethodBody(ComPtr<IDDKernel>(Kernel), ComPtr<IDDComponentModel>(ComponentModel), *Need(Name),
                           *Need(Obj), *Need(InAbort));
    });
}

// The whole attribute set, not only the type: the variable has one procedure.
HRESULT DDDataModel::ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                    IDDVariable** result) {
    const auto hold = self();
    // ComputeVarAttrs takes its own self() hold, so a type request runs the variable's full
    // attribute procedure and returns the same object that call would.
    return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj, result);
}

HRESULT DDDataModel::ComputeMethodValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDMethod** Obj, VARIANT_BOOL* result) {
    const auto hold = self();
    // Name and Obj are ignored, so every method reports VARIANT_TRUE whatever its name.
    return Validity(Kernel, ComponentModel, result);
}

HRESULT DDDataModel::ComputeVarValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                        IDDVariable** Obj, VARIANT_BOOL* result) {
    const auto hold = self();
    // As with methods, the answer never depends on Name or Obj: every variable is reported valid.
    return Validity(Kernel, ComponentModel, result);
}

}  // namespace ddk
