// Output, alarm, burst and damping: the factory trim recall, the burst
// configuration with the alarm level, the alarm level write, the temperature
// sensor failure response and the two dampings.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// Single item echoed by 181, the factory trim recall.
constexpr auto RecallType = Reply(Var(u"recallType"));
// Read by 202. The last item, alarmLevelSelect, is the one that 203 writes on its own; the burst
// settings themselves have no write defined here.
constexpr auto BurstModeConfig =
    Reply(Var(u"burst_mode_select"), Var(u"burst_command_number"), Var(u"burst_variable_code_1"),
          Var(u"burst_variable_code_2"), Var(u"burst_variable_code_3"), Var(u"burst_variable_code_4"),
          Var(u"response_preambles"), Var(u"alarmLevelSelect"));
constexpr auto AlarmLevelSelect = Reply(Var(u"alarmLevelSelect"));
constexpr auto TcplFailureResponse = Reply(Var(u"tcplFailureResponse"));
// Read by 218: the failure response and both dampings, which 217, 219 and 220 each write
// separately.
constexpr auto Stuff = Reply(Var(u"tcplFailureResponse"), Var(u"flowDampingValue"), Var(u"procTempDampingValue"));
constexpr auto FlowDamping = Reply(Var(u"flowDampingValue"));
constexpr auto ProcTempDamping = Reply(Var(u"procTempDampingValue"));

// The damping writes report a short request as a data entry error.
constexpr auto DampingCodes = StandardCodesWith<0, 3, 4, 6, 7, 8, 16, 32>({TooFewDataBytes});

}  // namespace

ComPtr<IDDCommand> CmdAttrs_factory_trim_recall(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj) {
    // Codes 0, 2, 5, 6, 7, 16 and 32, the same set as 203 and 217.
    return DefineCommand(Kernel, ComponentModel, Obj, 181, CommandOperation_Write, Echo(RecallType), RecallType,
                         StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_burst_mode_config(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj) {
    // Read with no request items and with codes 0 and 6 only.
    return DefineCommand(Kernel, ComponentModel, Obj, 202, CommandOperation_Read, {}, BurstModeConfig,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_alarm_level_select(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    // Sets the alarm level alone, without resending the burst items that 202 returns with it.
    return DefineCommand(Kernel, ComponentModel, Obj, 203, CommandOperation_Write, Echo(AlarmLevelSelect),
                         AlarmLevelSelect, StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_tcpl_failure_response(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Writes only the first item of the 218 reply.
    return DefineCommand(Kernel, ComponentModel, Obj, 217, CommandOperation_Write, Echo(TcplFailureResponse),
                         TcplFailureResponse, StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_stuff(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDCommand*& Obj) {
    // Returns the three items in Stuff's order, with no request items.
    return DefineCommand(Kernel, ComponentModel, Obj, 218, CommandOperation_Read, {}, Stuff, StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_writeFlowDamping(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDCommand*& Obj) {
    // DampingCodes is the only set in this file with code 8 and TooFewDataBytes. Commands 219 and
    // 220 share it, so a change to it affects both dampings.
    return DefineCommand(Kernel, ComponentModel, Obj, 219, CommandOperation_Write, Echo(FlowDamping), FlowDamping,
                         DampingCodes);
}

ComPtr<IDDCommand> CmdAttrs_writeProcTempDamping(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // The request carries only the process temperature damping; the flow damping goes through 219.
    return DefineCommand(Kernel, ComponentModel, Obj, 220, CommandOperation_Write, Echo(ProcTempDamping),
                         ProcTempDamping, DampingCodes);
}

}  // namespace ddk
