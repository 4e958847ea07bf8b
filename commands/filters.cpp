// Signal-processing filter commands: the low flow cutoff (138), the trigger
// level (145) and the low-pass corner frequency (146) read back, the digital
// filter control code (147) and the digital filter status (148).
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// In commands 138 and 146 the units come ahead of the value they qualify. Command 145 returns the
// trigger level with no units item.
constexpr auto LowFlowCutoff = Reply(Var(u"flowUnits"), Var(u"lowFlowCutoff"));
constexpr auto FilterTriggerLevel = Reply(Var(u"filterTriggerLevel"));
constexpr auto LpCornerFrequency = Reply(Var(u"frequencyUnits"), Var(u"lpCornerFrequency"));
// The control code is only written, by 147. Command 148 reads a separate variable,
// digitalFilterStatus, not this one.
constexpr auto DigitalFilterControlCode = Reply(Var(u"digitalFilterControlCode"));
constexpr auto DigitalFilterStatus = Reply(Var(u"digitalFilterStatus"));

// Write protection is a MiscError here, and code 14 tells that a stepped
// filter is at its limit.
constexpr auto WriteDigitalFilterControlCodeCodes = StandardCodesWith<0, 2, 5, 6, 16, 32>({
    {7, ResponseCodeType_MiscError, InWriteProtectModeText},
    {14, ResponseCodeType_DataEntryWarning, u"Filter Index at limit."},
});

}  // namespace

// 138 reads with an empty request and lists only codes 0 and 6.
ComPtr<IDDCommand> CmdAttrs_read_lowFlowCutoff(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 138, CommandOperation_Read, {}, LowFlowCutoff,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_read_filterTriggerLevel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDCommand*& Obj) {
    // 145 reads the same filterTriggerLevel variable that 208 in filter_settings.cpp writes.
    return DefineCommand(Kernel, ComponentModel, Obj, 145, CommandOperation_Read, {}, FilterTriggerLevel,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_read_lpCornerFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj) {
    // 146 reads the corner frequency with its units.
    return DefineCommand(Kernel, ComponentModel, Obj, 146, CommandOperation_Read, {}, LpCornerFrequency,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_digitalFilterControlCode(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // 147's request echoes the single control-code variable, and its codes come from the extended
    // list above.
    return DefineCommand(Kernel, ComponentModel, Obj, 147, CommandOperation_Write, Echo(DigitalFilterControlCode),
                         DigitalFilterControlCode, WriteDigitalFilterControlCodeCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_digitalFilterStatus(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    // 148 reads the status with codes 0 and 6.
    return DefineCommand(Kernel, ComponentModel, Obj, 148, CommandOperation_Read, {}, DigitalFilterStatus,
                         StandardCodes<0, 6>);
}

}  // namespace ddk
