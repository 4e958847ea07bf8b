// Meter body and installation: flange type, wetted material and display
// (128, 129), meter body number (130, 131) and its suffix (165), the
// K-factors (134, 139), the pipe inside diameter (143) and the further
// values read together by 152.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// A read and its write carry the same reply.
constexpr auto StaticDataMaterial = Reply(Var(u"flangeType"), Var(u"displayInstallation"), Var(u"wettedMaterial"));
// Read by 130 and written by 131.
constexpr auto MeterBodyNumber = Reply(Var(u"meterBodyNumber"));
// Read together by 134. Command 139 writes only the reference value, through ReferenceKfactor
// below.
constexpr auto Kfactors = Reply(Var(u"referenceKfactor"), Var(u"compensatedKfactor"));
constexpr auto ReferenceKfactor = Reply(Var(u"referenceKfactor"));
// Written by 143 with the units item ahead of the diameter; no read of this pair is defined here.
constexpr auto PipeId = Reply(Var(u"pipeIdUnits"), Var(u"pipeId"));
// Read-only reply of 152. It repeats items written elsewhere, such as weld_or_cast by 165,
// densityRatio by 164 and the base density pair by 171, so a renamed variable must be renamed here
// too.
constexpr auto AdditionalData =
    Reply(Var(u"shed_at_urv"), Var(u"densityRatio"), Var(u"weld_or_cast"), Var(u"requiredDensity"),
          Var(u"signalStrength"), Var(u"minimumLFC"), Var(u"baseDensityUnits"), Var(u"baseDensityValue"));
// Written by 165 through CmdAttrs_write_model_number; the same item also appears inside the 152
// reply.
constexpr auto BodyNumberSuffix = Reply(Var(u"weld_or_cast"));

// The device's own codes are English only.
constexpr auto WriteStaticDataMaterialCodes = StandardCodesWith<0, 5, 6, 7, 16, 32>({
    {9, ResponseCodeType_MiscError, u"Invalid Flange Type"},
    {11, ResponseCodeType_MiscError, u"Invalid Wetted Material"},
    {13, ResponseCodeType_MiscError, u"Invalid Display Option"},
});

}  // namespace

ComPtr<IDDCommand> CmdAttrs_read_static_data_material(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Like every read in this file, it sends no request items and lists only codes 0 and 6.
    return DefineCommand(Kernel, ComponentModel, Obj, 128, CommandOperation_Read, {}, StaticDataMaterial,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_static_data_material(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Adds the three device-specific codes 9, 11 and 13 to the standard set. Unlike 131, 139 and
    // 143, it has no codes 3 or 4.
    return DefineCommand(Kernel, ComponentModel, Obj, 129, CommandOperation_Write, Echo(StaticDataMaterial),
                         StaticDataMaterial, WriteStaticDataMaterialCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_meterBodyNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 130, CommandOperation_Read, {}, MeterBodyNumber,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_meterBodyNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj) {
    // Same code set as 139; both differ from 143 only by lacking code 2.
    return DefineCommand(Kernel, ComponentModel, Obj, 131, CommandOperation_Write, Echo(MeterBodyNumber),
                         MeterBodyNumber, StandardCodes<0, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_Kfactors(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 134, CommandOperation_Read, {}, Kfactors, StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_referenceKfactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj) {
    // The echoed request holds only the reference K-factor, so the compensated value reported by
    // 134 is not sent by this command.
    return DefineCommand(Kernel, ComponentModel, Obj, 139, CommandOperation_Write, Echo(ReferenceKfactor),
                         ReferenceKfactor, StandardCodes<0, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_pipeId(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDCommand*& Obj) {
    // Carries code 2 like 165, and also codes 3 and 4, which 165 lacks.
    return DefineCommand(Kernel, ComponentModel, Obj, 143, CommandOperation_Write, Echo(PipeId), PipeId,
                         StandardCodes<0, 2, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_additional_data(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // Sends nothing and returns all eight items in the order of AdditionalData.
    return DefineCommand(Kernel, ComponentModel, Obj, 152, CommandOperation_Read, {}, AdditionalData,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_model_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    // Whatever the function name says, the echoed reply holds only weld_or_cast. Its codes match
    // those of 171.
    return DefineCommand(Kernel, ComponentModel, Obj, 165, CommandOperation_Write, Echo(BodyNumberSuffix),
                         BodyNumberSuffix, StandardCodes<0, 2, 6, 7, 16, 32>);
}

}  // namespace ddk
