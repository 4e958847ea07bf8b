// The interfaces that the component implements for the host: its identity
// and its data model. Members stand in slot order after IDispatch's.
#pragma once

#include <cstdint>

#include "comrt/collection.h"
#include "comrt/picture.h"
#include "comrt/types.h"
#include "hosttypes/faces.h"
#include "hosttypes/items.h"
#include "hosttypes/variables.h"

namespace hosttypes {

// The component's identity as shown to the host: manufacturer and device icons as pictures, names
// and description as strings, its help file, its menu entries, and where and which build of the
// server it runs from.
struct IKernelInformation : IDispatch {
    static constexpr IID iid = MakeGuid("{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");
    virtual HRESULT get_ManufacturerIcon(IPictureDisp** result) = 0;
    virtual HRESULT get_ManufacturerName(BSTR* result) = 0;
    virtual HRESULT get_DeviceIcon(IPictureDisp** result) = 0;
    virtual HRESULT get_DeviceName(BSTR* result) = 0;
    virtual HRESULT get_DeviceDescription(BSTR* result) = 0;
    virtual HRESULT get_ExternalHelpFile(BSTR* result) = 0;
    // StdMenuEntry takes MenuId by value, while ExtMenuEntry takes Index as a pointer to the
    // caller's variable; both answer with a string.
    virtual HRESULT StdMenuEntry(std::int32_t MenuId, BSTR* result) = 0;
    virtual HRESULT ExtMenuEntry(std::int32_t* Index, BSTR* result) = 0;
    // Index and ApplicationID are the caller's variables; Name and Description receive new strings
    // for that extension menu entry.
    virtual HRESULT GetExtMenuDescription(std::int32_t* Index, std::int32_t* ApplicationID, BSTR* Name,
                                          BSTR* Description) = 0;
    virtual HRESULT get_ServerPath(BSTR* result) = 0;
    virtual HRESULT get_ServerName(BSTR* result) = 0;
    virtual HRESULT GetLocalVersion(BSTR* result) = 0;

protected:
    // Protected and non-virtual, so no caller can delete an implementation through this interface;
    // its lifetime is left to the reference counting that IDispatch inherits.
    ~IKernelInformation() = default;
};

// Compute members: Name and Obj are the host's own variables; the result is a
// new reference to what Obj holds after the call.
struct IDDDataModel : IDispatch {
    // The interface identifier, built at compile time by MakeGuid from the braced string.
    static constexpr IID iid = MakeGuid("{A2BFC9E3-753C-4753-9783-141CAB744611}");
    virtual HRESULT GetCompilerAttrs(_Collection** result) = 0;
    // Each Init method takes the same three arguments; the component model supplies the item table
    // through get_Items and the error log through get_ErrorLog, and the two reference lists are
    // host objects passed in with it.
    virtual HRESULT InitVariables(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                  IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitCommands(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                 IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitCollections(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                    IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitMenus(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                              IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitEditDisplays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                     IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitMethods(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitRelations(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                  IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitArrays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                               IDDReferenceList* RelationList) = 0;
    // Each Compute method also gets the kernel, which resolves a reference to the variable, array,
    // collection, element, member or method it names, or to null when the host knows none. Name is
    // the caller's string variable, passed by pointer.
    virtual HRESULT ComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                      IDDArray** Obj, IDDArray** result) = 0;
    virtual HRESULT ComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                    IDDCommand** Obj, IDDCommand** result) = 0;
    virtual HRESULT ComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDCollection** Obj, IDDCollection** result) = 0;
    virtual HRESULT ComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                            IDDEditDisplay** Obj, IDDEditDisplay** result) = 0;
    virtual HRESULT ComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                     IDDMenu** Obj, IDDMenu** result) = 0;
    virtual HRESULT ComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                       IDDMethod** Obj, IDDMethod** result) = 0;
    virtual HRESULT ComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                            IDDRefreshRelation** Obj, IDDRefreshRelation** result) = 0;
    virtual HRESULT ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDUnitRelation** Obj, IDDUnitRelation** result) = 0;
    virtual HRESULT ComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                    IDDVariable** Obj, IDDVariable** result) = 0;
    virtual HRESULT ComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                               IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** result) = 0;
    // Unlike the Compute members, this one gets the generic IDDItem rather than a typed face and
    // yields no result object; InAbort is the caller's flag, passed by pointer. The component
    // model's GetMethodContext takes such an item and a name.
    virtual HRESULT ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                      IDDItem** Obj, VARIANT_BOOL* InAbort) = 0;
    // The result here is a VARIANT_BOOL flag, not an object reference.
    virtual HRESULT ComputeMethodValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDMethod** Obj, VARIANT_BOOL* result) = 0;
    // Takes and yields the IDDVariable face, like ComputeVarAttrs.
    virtual HRESULT ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                   IDDVariable** Obj, IDDVariable** result) = 0;
    // As with method validity, the result is a VARIANT_BOOL flag.
    virtual HRESULT ComputeVarValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                       IDDVariable** Obj, VARIANT_BOOL* result) = 0;

protected:
    // Protected for the same reason as IKernelInformation's destructor: callers release the object
    // rather than delete it.
    ~IDDDataModel() = default;
};

}  // namespace hosttypes
