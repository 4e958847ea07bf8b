// Liquid selection and base density: 170 writes the liquid that the
// temperature compensation assumes, 171 the process density at base
// conditions.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

constexpr auto MvLiquid = Reply(Var(u"mv_liquid"));

constexpr auto BaseDensity = Reply(Var(u"baseDensityUnits"), Var(u"baseDensityValue"));

}  // namespace

ComPtr<IDDCommand> CmdAttrs_temperature_compensated_liquid_selection(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 170, CommandOperation_Write, Echo(MvLiquid), MvLiquid,
                         StandardCodes<0, 2, 5, 6, 7, 16, 32>);
}

// No code 5, unlike 170.
ComPtr<IDDCommand> CmdAttrs_write_base_density(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 171, CommandOperation_Write, Echo(BaseDensity), BaseDensity,
                         StandardCodes<0, 2, 6, 7, 16, 32>);
}

}  // namespace ddk
