// Process fluid, conditions and density commands: the fixed process
// temperature (142), the process fluid (144), the fixed process density
// (149, 150), the base conditions (160, 161), the process conditions
// (162, 163) and the density ratio (164). Every write sends the items its
// reply echoes behind the two status items.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// A read and its write share their reply.
constexpr auto FixedProcTemp = Reply(Var(u"fixedProcTempUnits"), Var(u"fixedProcTemp"));
// Written alone by 144; no read of the fluid is defined here.
constexpr auto ProcessFluid = Reply(Var(u"processFluid"));
// Read by 149 and written by 150, with the units before the value.
constexpr auto ProcessDensity = Reply(Var(u"fixedProcDensityUnits"), Var(u"fixedProcessDensity"));
// Two unit-value pairs followed by baseCompr, read by 160 and written by 161 in this order.
constexpr auto BaseConditions =
    Reply(Var(u"baseTempUnits"), Var(u"baseTemp"), Var(u"basePressUnits"), Var(u"basePress"), Var(u"baseCompr"));
// Pressure units, pressure and processCompr, for 162 and 163. Unlike the base conditions, it has
// no temperature.
constexpr auto ProcessConditions = Reply(Var(u"processPressUnits"), Var(u"processPress"), Var(u"processCompr"));
// Written by 164. The same variable is also read back inside the 152 reply of the meter body
// commands.
constexpr auto DensityRatio = Reply(Var(u"densityRatio"));

}  // namespace

ComPtr<IDDCommand> CmdAttrs_write_fixedProcessTemperature(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Only a write exists for the fixed temperature. Its echoed request sends the units together
    // with the value.
    return DefineCommand(Kernel, ComponentModel, Obj, 142, CommandOperation_Write, Echo(FixedProcTemp), FixedProcTemp,
                         StandardCodes<0, 2, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_processFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    // Lacks codes 3 and 4 of 142, like 170 and 203.
    return DefineCommand(Kernel, ComponentModel, Obj, 144, CommandOperation_Write, Echo(ProcessFluid), ProcessFluid,
                         StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_processDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 149, CommandOperation_Read, {}, ProcessDensity,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_processDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // Carries code 4 but not code 3, unlike 142, 161 and 163, which have both.
    return DefineCommand(Kernel, ComponentModel, Obj, 150, CommandOperation_Write, Echo(ProcessDensity), ProcessDensity,
                         StandardCodes<0, 2, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_base_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // Reads 160 and 162 send no request items and list only codes 0 and 6.
    return DefineCommand(Kernel, ComponentModel, Obj, 160, CommandOperation_Read, {}, BaseConditions,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_base_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj) {
    // Same code set as 142 and 163.
    return DefineCommand(Kernel, ComponentModel, Obj, 161, CommandOperation_Write, Echo(BaseConditions), BaseConditions,
                         StandardCodes<0, 2, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_process_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 162, CommandOperation_Read, {}, ProcessConditions,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_process_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    // The request echoes all three items, so the pressure units, the pressure and its
    // compressibility go out together.
    return DefineCommand(Kernel, ComponentModel, Obj, 163, CommandOperation_Write, Echo(ProcessConditions),
                         ProcessConditions, StandardCodes<0, 2, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_density_ratio(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj) {
    // The only write here without code 2; otherwise its codes match 161.
    return DefineCommand(Kernel, ComponentModel, Obj, 164, CommandOperation_Write, Echo(DensityRatio), DensityRatio,
                         StandardCodes<0, 3, 4, 5, 6, 7, 16, 32>);
}

}  // namespace ddk
