// A small stand-in for the component: it registers a few items of every
// kind the way the real one does and computes some variables with the real
// recipe's calls (label, help, cleared classes, handling, type, own and
// borrowed entries), so that the host can be tested on its own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "comrt/object.h"
#include "hosttypes/hosttypes.h"

namespace fake {

using comrt::ComPtr;
using namespace hosttypes;

inline constexpr CLSID CLSID_FakeKernelInformation = MakeGuid("{3F6A2C10-5B7D-4E21-9A33-0C1D2E3F4A51}");
inline constexpr CLSID CLSID_FakeDataModel = MakeGuid("{3F6A2C11-5B7D-4E21-9A33-0C1D2E3F4A52}");

// Registered items, in registration order per Init member:
//   variables   code_table, dev_var, float_var, self_ref, ping, pong, lost_ref
//   commands    cmd_a, cmd_b            (on the command list)
//   menus       menu_a
//   edit display edit_a
//   methods     meth_a
//   relations   unit_a, wao_a, refresh_a (unit and refresh on the relation list)
//   arrays      arr_a
//   collections coll_a
//
// Computes:
//   code_table  enumeration 0 "Zero", 1 "One|fr|Un", 2 "Two"; class Local
//   dev_var     label, help, class Device, handling Read, kind 4 size 1,
//               entry 1 borrowed from code_table, own entry 5 "Five"
//   float_var   a new type object, Float, scaling 1, "%G", min I2 3, max I4 16777215
//   self_ref    resolves itself, then sets its label
//   ping/pong   each resolves the other, then sets its label
//   lost_ref    resolves "no_such_table"; reports the null result to the error log
// Every Compute member counts its calls per name (also for names it does not know).
class FakeDataModel final : public comrt::ComObject<FakeDataModel, IDDDataModel> {
public:
    FakeDataModel() = default;

    // Compute calls per item name since creation.
    std::map<std::u16string, int> computeCalls;
    // What ExecuteMethodBody runs for every method name (nothing when empty);
    // a thrown ComError is its result.
    std::function<void(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)> methodBody;
    int Computed(std::u16string_view name) const;

    HRESULT GetCompilerAttrs(_Collection** result) override;
    HRESULT InitVariables(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT InitCommands(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT InitCollections(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT InitMenus(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT InitEditDisplays(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT InitMethods(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT InitRelations(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT InitArrays(IDDComponentModel* cm, IDDReferenceList* cl, IDDReferenceList* rl) override;
    HRESULT ComputeArrayAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDArray** obj,
                              IDDArray** result) override;
    HRESULT ComputeCmdAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDCommand** obj,
                            IDDCommand** result) override;
    HRESULT ComputeCollectionAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDCollection** obj,
                                   IDDCollection** result) override;
    HRESULT ComputeEditDisplayAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDEditDisplay** obj,
                                    IDDEditDisplay** result) override;
    HRESULT ComputeMenuAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDMenu** obj,
                             IDDMenu** result) override;
    HRESULT ComputeMethodAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDMethod** obj,
                               IDDMethod** result) override;
    HRESULT ComputeRefreshSpecifier(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDRefreshRelation** obj,
                                    IDDRefreshRelation** result) override;
    HRESULT ComputeUnitSpecifier(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDUnitRelation** obj,
                                 IDDUnitRelation** result) override;
    HRESULT ComputeVarAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDVariable** obj,
                            IDDVariable** result) override;
    HRESULT ComputeWriteAsOneSpecifier(IDDKernel* k, IDDComponentModel* cm, BSTR* name,
                                       IDDWriteAsOneRelation** obj, IDDWriteAsOneRelation** result) override;
    HRESULT ExecuteMethodBody(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDItem** obj,
                              VARIANT_BOOL* inAbort) override;
    HRESULT ComputeMethodValidity(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDMethod** obj,
                                  VARIANT_BOOL* result) override;
    HRESULT ComputeVarType(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDVariable** obj,
                           IDDVariable** result) override;
    HRESULT ComputeVarValidity(IDDKernel* k, IDDComponentModel* cm, BSTR* name, IDDVariable** obj,
                               VARIANT_BOOL* result) override;

private:
    template <class Face>
    HRESULT Counted(BSTR* name, Face** obj, Face** result);
};

// Fixed identity answers; the manufacturer icon fails with E_NOTIMPL.
class FakeKernelInformation final : public comrt::ComObject<FakeKernelInformation, IKernelInformation> {
public:
    HRESULT get_ManufacturerIcon(IPictureDisp** result) override;
    HRESULT get_ManufacturerName(BSTR* result) override;
    HRESULT get_DeviceIcon(IPictureDisp** result) override;
    HRESULT get_DeviceName(BSTR* result) override;
    HRESULT get_DeviceDescription(BSTR* result) override;
    HRESULT get_ExternalHelpFile(BSTR* result) override;
    HRESULT StdMenuEntry(std::int32_t MenuId, BSTR* result) override;
    HRESULT ExtMenuEntry(std::int32_t* Index, BSTR* result) override;
    HRESULT GetExtMenuDescription(std::int32_t* Index, std::int32_t* ApplicationID, BSTR* Name,
                                  BSTR* Description) override;
    HRESULT get_ServerPath(BSTR* result) override;
    HRESULT get_ServerName(BSTR* result) override;
    HRESULT GetLocalVersion(BSTR* result) override;
};

// The bytes of a 16x16 icon with one 1-bit image, as an icon file.
const std::uint8_t* IconFile(std::size_t* size);

}  // namespace fake
