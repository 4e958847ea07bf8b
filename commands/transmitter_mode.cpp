// Transmitter mode and measurement options: the meter factor, the
// transmitter mode, the low flow cutoff response and the velocity
// measurement base, one read and one write each.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// Each read and its write carry the same reply.
constexpr auto InstallationEffect = Reply(Var(u"installationEffect"));
// Each of these replies has three rows. Echo leaves a single request row for the write, and the
// read sends an empty request.
constexpr auto XmtrMode = Reply(Var(u"transmitter_mode"));
constexpr auto LfcResponse = Reply(Var(u"lfcResponse"));
constexpr auto VelMeasBase = Reply(Var(u"velocityMeasBase"));

}  // namespace

// Every read here uses StandardCodes<0, 6>, and each write is numbered one above its read:
// 191/192, 194/195, 198/199, 200/201.
ComPtr<IDDCommand> CmdAttrs_read_installation_effect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    // Kernel and ComponentModel reach DefineCommand but serve run-time items only, and none of
    // these replies has one.
    return DefineCommand(Kernel, ComponentModel, Obj, 191, CommandOperation_Read, {}, InstallationEffect,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_installation_effect(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Unlike the other three writes, this one answers 3 and 4 (value too high or too low) instead
    // of 2. Code 5 in these lists comes from the device-specific table with the MiscError type.
    return DefineCommand(Kernel, ComponentModel, Obj, 192, CommandOperation_Write, Echo(InstallationEffect),
                         InstallationEffect, StandardCodes<0, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_xmtr_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 194, CommandOperation_Read, {}, XmtrMode, StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_xmtr_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDCommand*& Obj) {
    // The same code list as the LfcResponse and VelMeasBase writes: 0, 2, 5, 6, 7, 16, 32.
    return DefineCommand(Kernel, ComponentModel, Obj, 195, CommandOperation_Write, Echo(XmtrMode), XmtrMode,
                         StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_lfc_response(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 198, CommandOperation_Read, {}, LfcResponse, StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_lfc_response(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 199, CommandOperation_Write, Echo(LfcResponse), LfcResponse,
                         StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_vel_meas_base(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 200, CommandOperation_Read, {}, VelMeasBase, StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_vel_meas_base(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 201, CommandOperation_Write, Echo(VelMeasBase), VelMeasBase,
                         StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

}  // namespace ddk
