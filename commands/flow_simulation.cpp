// Flow simulation commands: 189 writes the simulation settings, 190 reads the
// mode back, 193 reads the largest flow the internal generator can simulate.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// 189's request is built by Echo from this reply, so it carries all five settings in this order.
constexpr auto FlowSimulation = Reply(Var(u"simulation_enable"), Var(u"simulation_units"),
                                      Var(u"simulation_flow_min"), Var(u"simulation_flow_max"),
                                      Var(u"simulation_ramp_time"));
// Code 8 has its own text; 15 is a warning.
constexpr auto FlowSimulationCodes = StandardCodesWith<0, 2, 3, 4, 5, 6, 7, 16, 32>({
    {8, ResponseCodeType_DataEntryWarning, u"Simulation Ramp Time set to nearest value"},
    {9, ResponseCodeType_DataEntryError, u"Low Simulation is too small"},
    {10, ResponseCodeType_DataEntryError, u"Low Simulation Value is too large"},
    {11, ResponseCodeType_DataEntryError, u"High Simulation Value is too small"},
    {12, ResponseCodeType_DataEntryError, u"High Simulation Value is too large"},
    {13, ResponseCodeType_DataEntryError, u"Simulation Ramp Time is too small"},
    {15, ResponseCodeType_DataEntryWarning, u"Simulation Ramp Time is too large"},
});

// 190 returns simulation_enable alone, the first of the five settings 189 writes.
constexpr auto SimulationMode = Reply(Var(u"simulation_enable"));

// The percent limit comes with the fixed units code 57 (percent), which no
// variable receives.
constexpr auto SimUpperLimit =
    Reply(Constant(57), Var(u"simUpperLimitPercent"), Var(u"simUnitsCode"), Var(u"simUpperLimitPV"));

}  // namespace

// Codes 9 to 13 are entry errors and 8 is a warning. Code 14 is not in the list.
ComPtr<IDDCommand> CmdAttrs_flow_simulation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 189, CommandOperation_Write, Echo(FlowSimulation),
                         FlowSimulation, FlowSimulationCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_simulation_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // 190 lists codes 0 and 6.
    return DefineCommand(Kernel, ComponentModel, Obj, 190, CommandOperation_Read, {}, SimulationMode,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_read_sim_upper_limit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // 193 adds code 16 to 0 and 6.
    return DefineCommand(Kernel, ComponentModel, Obj, 193, CommandOperation_Read, {}, SimUpperLimit,
                         StandardCodes<0, 6, 16>);
}

}  // namespace ddk
