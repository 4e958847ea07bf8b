// Filter setting commands: the low flow cutoff and low-pass filter settings
// read together (207), and the trigger level (208), the low flow cutoff
// setting (209) and the low-pass filter setting (210) written one by one.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// 207 returns both settings. 209 and 210 write the same two variables one at a time, so a value
// written by either comes back through 207 in the same variable.
constexpr auto FilterSettings = Reply(Var(u"lowFlowCutSetting"), Var(u"lpCornerSetting"));
// filterTriggerLevel is also returned by command 145 in filters.cpp.
constexpr auto TriggerLevelSetting = Reply(Var(u"filterTriggerLevel"));
constexpr auto LowFlowCutSetting = Reply(Var(u"lowFlowCutSetting"));
constexpr auto LowPassFiltSetting = Reply(Var(u"lpCornerSetting"));

}  // namespace

ComPtr<IDDCommand> CmdAttrs_read_filter_settings(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // The read lists only codes 0 and 6.
    return DefineCommand(Kernel, ComponentModel, Obj, 207, CommandOperation_Read, {}, FilterSettings,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_triggel_level_setting(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Echo makes the request the same single variable the reply returns.
    return DefineCommand(Kernel, ComponentModel, Obj, 208, CommandOperation_Write, Echo(TriggerLevelSetting),
                         TriggerLevelSetting, StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_low_flow_cut_setting(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Of the three writes, only 209 adds code 3 to the standard list.
    return DefineCommand(Kernel, ComponentModel, Obj, 209, CommandOperation_Write, Echo(LowFlowCutSetting),
                         LowFlowCutSetting, StandardCodes<0, 2, 3, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_low_pass_filt_setting(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // 210 uses the same code list as 208.
    return DefineCommand(Kernel, ComponentModel, Obj, 210, CommandOperation_Write, Echo(LowPassFiltSetting),
                         LowPassFiltSetting, StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

}  // namespace ddk
