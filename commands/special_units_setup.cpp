// Special units and setup summary: 132 reads and 135 writes one special-unit
// set, chosen by the transaction (0 volume flow, 1 mass flow, 2 corrected
// volume flow), whose number also travels as the last item of request and
// reply so that the device knows which set a frame concerns; 133 reads the
// setup summary.
#include <span>

#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// One reply per set, shared by its read and its write; the constant is the set number.
constexpr auto SpecialUnitsVf =
    Reply(Var(u"specialBaseVolumeUnit_VF"), Var(u"specialBaseTimeUnits_VF"), Var(u"specialUnitConvNumber_VF"),
          Var(u"specialFlowRateUnit_VF"), Var(u"specialVolumeUnit_VF"), Constant(0));
constexpr auto SpecialUnitsMf =
    Reply(Var(u"specialBaseVolumeUnit_MF"), Var(u"specialBaseTimeUnits_MF"), Var(u"specialUnitConvNumber_MF"),
          Var(u"specialFlowRateUnit_MF"), Var(u"specialVolumeUnit_MF"), Constant(1));
constexpr auto SpecialUnitsCvf =
    Reply(Var(u"specialBaseVolumeUnit_CVF"), Var(u"specialBaseTimeUnits_CVF"), Var(u"specialUnitConvNumber_CVF"),
          Var(u"specialFlowRateUnit_CVF"), Var(u"specialVolumeUnit_CVF"), Constant(2));

// A read sends the set number alone: the constant that ends its reply.
constexpr std::span<const DataItemDef> SetNumber(std::span<const DataItemDef> reply) { return reply.last(1); }

constexpr TransactionDef ReadSpecialUnitsTransactions[] = {
    {0, SetNumber(SpecialUnitsVf), SpecialUnitsVf},
    {1, SetNumber(SpecialUnitsMf), SpecialUnitsMf},
    {2, SetNumber(SpecialUnitsCvf), SpecialUnitsCvf},
};
constexpr TransactionDef WriteSpecialUnitsTransactions[] = {
    {0, Echo(SpecialUnitsVf), SpecialUnitsVf},
    {1, Echo(SpecialUnitsMf), SpecialUnitsMf},
    {2, Echo(SpecialUnitsCvf), SpecialUnitsCvf},
};

constexpr auto StaticDataSetup =
    Reply(Var(u"pulseOutputMode"), Var(u"pulseOutputFactorUnits"), Var(u"pulseOutputFactor"), Var(u"lineSizeUnits"),
          Var(u"lineSize"), Var(u"pipeIdUnits"), Var(u"pipeId"), Var(u"fixedProcTempUnits"), Var(u"fixedProcTemp"),
          Var(u"processFluid"), Var(u"totalizerControlCode"), Var(u"totalizerOptionCode"));

}  // namespace

ComPtr<IDDCommand> CmdAttrs_read_static_data_special_units(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj,
                         CommandDef{132, CommandOperation_Read, ReadSpecialUnitsTransactions, StandardCodes<0, 6>});
}

ComPtr<IDDCommand> CmdAttrs_read_static_data_setup(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 133, CommandOperation_Read, {}, StaticDataSetup,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_static_data_special_units(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDCommand*& Obj) {
    return DefineCommand(
        Kernel, ComponentModel, Obj,
        CommandDef{135, CommandOperation_Write, WriteSpecialUnitsTransactions, StandardCodes<0, 2, 5, 6, 7, 16, 32>});
}

}  // namespace ddk
