// Custom-liquid table commands: 167 reads the temperature/density table with
// the liquid choice, 168 writes the table in one of four transactions, one per
// table size (transaction t carries the first t + 2 point pairs).
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// The whole table, then the liquid choice; the rows of 168 are slices of it.
constexpr auto CustomFluidConfiguration =
    Reply(Var(u"tcomp_number"), Var(u"tcomp_liquid_temperature_units"), Var(u"tcomp_liquid_measProcDensityUnits"),
          Var(u"temp_point_1"), Var(u"density_point_1"), Var(u"temp_point_2"), Var(u"density_point_2"),
          Var(u"temp_point_3"), Var(u"density_point_3"), Var(u"temp_point_4"), Var(u"density_point_4"),
          Var(u"temp_point_5"), Var(u"density_point_5"), Var(u"mv_liquid"));

// Every reply of 168 is the whole table without the liquid choice; the
// request of transaction t is the three leading items and the first t + 2
// pairs.
constexpr std::span<const DataItemDef> CustomFluidTable = std::span(CustomFluidConfiguration).first(15);
constexpr std::span<const DataItemDef> CustomFluidRequest(std::size_t pairs) {
    return Echo(CustomFluidTable).first(3 + 2 * pairs);
}
constexpr TransactionDef WriteCustomFluidConfigurationTransactions[] = {
    {0, CustomFluidRequest(2), CustomFluidTable},
    {1, CustomFluidRequest(3), CustomFluidTable},
    {2, CustomFluidRequest(4), CustomFluidTable},
    {3, CustomFluidRequest(5), CustomFluidTable},
};
constexpr auto WriteCustomFluidConfigurationCodes = StandardCodesWith<0, 2, 3, 4, 5, 6, 7, 16, 32>({
    {9, ResponseCodeType_DataEntryError, u"Temperature values must increase point-to-point."},
    {11, ResponseCodeType_DataEntryError, u"At least one density value is too small."},
});

}  // namespace

ComPtr<IDDCommand> CmdAttrs_read_custom_fluid_configuration(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 167, CommandOperation_Read, {}, CustomFluidConfiguration,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_custom_fluid_configuration(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj,
                         CommandDef{168, CommandOperation_Write, WriteCustomFluidConfigurationTransactions,
                                    WriteCustomFluidConfigurationCodes});
}

}  // namespace ddk
