// DDDataModel: the host's entry to the item registry, the name dispatchers
// and the method bodies. Every member is a thin frame around one routine.
#pragma once

#include "comrt/object.h"
#include "hosttypes/comps.h"
#include "server/ids.h"
#include "server/server.h"

namespace ddk {

using hosttypes::IDDArray;
using hosttypes::IDDCollection;
using hosttypes::IDDCommand;
using hosttypes::IDDComponentModel;
using hosttypes::IDDEditDisplay;
using hosttypes::IDDItem;
using hosttypes::IDDKernel;
using hosttypes::IDDMenu;
using hosttypes::IDDMethod;
using hosttypes::IDDReferenceList;
using hosttypes::IDDRefreshRelation;
using hosttypes::IDDUnitRelation;
using hosttypes::IDDVariable;
using hosttypes::IDDWriteAsOneRelation;

// ComObject receives the class itself, the empty default dispatch interface _DDDataModel from
// ids.h and the host's IDDDataModel; each method below is marked override, so its signature must
// match a member of those faces exactly or the build fails.
class DDDataModel final : public comrt::ComObject<DDDataModel, _DDDataModel, hosttypes::IDDDataModel> {
public:
    // This is the one member without a kernel or component model argument, and its only output is
    // the _Collection written through result.
    HRESULT GetCompilerAttrs(_Collection** result) override;
    // Every Init method takes the same three arguments, the component model plus a command list
    // and a relation list, and has no out parameter, so whatever it produces reaches the host
    // through those objects or the returned HRESULT.
    HRESULT InitVariables(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                          IDDReferenceList* RelationList) override;
    HRESULT InitCommands(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                         IDDReferenceList* RelationList) override;
    HRESULT InitCollections(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                            IDDReferenceList* RelationList) override;
    HRESULT InitMenus(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                      IDDReferenceList* RelationList) override;
    HRESULT InitEditDisplays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                             IDDReferenceList* RelationList) override;
    HRESULT InitMethods(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                        IDDReferenceList* RelationList) override;
    HRESULT InitRelations(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                          IDDReferenceList* RelationList) override;
    HRESULT InitArrays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                       IDDReferenceList* RelationList) override;
    // Each attribute and specifier member receives Name and Obj as pointers to the caller's
    // variables, plus a separate result slot; DispatchArrayAttrs and its siblings in dispatch.h
    // take that same Name and Obj by reference and return Obj's final value.
    HRESULT ComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                              IDDArray** result) override;
    HRESULT ComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCommand** Obj,
                            IDDCommand** result) override;
    HRESULT ComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                   IDDCollection** Obj, IDDCollection** result) override;
    HRESULT ComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                    IDDEditDisplay** Obj, IDDEditDisplay** result) override;
    HRESULT ComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                             IDDMenu** result) override;
    HRESULT ComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                               IDDMethod** result) override;
    HRESULT ComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                    IDDRefreshRelation** Obj, IDDRefreshRelation** result) override;
    HRESULT ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                 IDDUnitRelation** Obj, IDDUnitRelation** result) override;
    HRESULT ComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                            IDDVariable** result) override;
    HRESULT ComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                       IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** result) override;
    // There is no result slot here: Name, Obj and InAbort arrive by pointer, the same three that
    // DispatchMethodBody takes by reference, so a body can change the caller's Obj or its abort
    // flag.
    HRESULT ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                              VARIANT_BOOL* InAbort) override;
    // Both validity members answer with a VARIANT_BOOL through result rather than with an item
    // face.
    HRESULT ComputeMethodValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                                  VARIANT_BOOL* result) override;
    // ComputeVarType has exactly the parameter list of ComputeVarAttrs: an IDDVariable in Obj and
    // one out through result.
    HRESULT ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                           IDDVariable** result) override;
    HRESULT ComputeVarValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                               VARIANT_BOOL* result) override;

private:
    // The constructor is private and ComObject is a friend, so instances come only from that
    // base's own creation path, never from a plain new or a stack object.
    friend class comrt::ComObject<DDDataModel, _DDDataModel, hosttypes::IDDDataModel>;
    DDDataModel() = default;

    // lock_ is constructed and destroyed with each object, so whatever ModuleLock holds lasts
    // exactly as long as the DDDataModel it sits in.
    ModuleLock lock_;
};

}  // namespace ddk
