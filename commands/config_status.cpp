// Configuration status and temperature test: the configuration status
// bytes, the recorded electronics temperature extremes, and the density test
// calculation's temperature write and density read.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// Four status bytes in order 0 to 3, read whole by command 183.
constexpr auto ConfigStatus = Reply(Var(u"configurationStatus0"), Var(u"configurationStatus1"),
                                    Var(u"configurationStatus2"), Var(u"configurationStatus3"));
constexpr auto TestCalcTemperature = Reply(Var(u"testCalcTempUnit"), Var(u"testCalcTempValue"));
constexpr auto TestDensity = Reply(Var(u"testCalcDensity"));

// Standard codes 0, 2, 3, 4, 5 and 6, plus code 9 typed ModeError with its own text; only command
// 213 uses this list.
constexpr auto TestCalcTemperatureCodes =
    StandardCodesWith<0, 2, 3, 4, 5, 6>({{9, ResponseCodeType_ModeError, u"Xmtr in wrong mode/wrong fluid"}});

// The request carries a fixed 0, and the reply echoes it; no variable stands
// for it.
constexpr DataItemDef MinMaxTempsRequest[] = {Constant(0)};
// Four items: the echoed 0, then units, minimum and maximum.
constexpr auto MinMaxTemps = Reply(Constant(0), Var(u"minMaxUnits"), Var(u"minRecordedTemp"), Var(u"maxRecordedTemp"));

}  // namespace

// Command 183 takes no request data and allows only standard codes 0 and 6.
ComPtr<IDDCommand> CmdAttrs_read_config_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 183, CommandOperation_Read, {}, ConfigStatus,
                         StandardCodes<0, 6>);
}

// Command 213 sends unit and value and gets the same two back, with Echo building the request from
// the reply.
ComPtr<IDDCommand> CmdAttrs_write_test_calc_temperature(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 213, CommandOperation_Write, Echo(TestCalcTemperature),
                         TestCalcTemperature, TestCalcTemperatureCodes);
}

// Command 215 is a read that still has request data, the fixed 0 from MinMaxTempsRequest; it
// allows standard codes 0, 2 and 6.
ComPtr<IDDCommand> CmdAttrs_read_min_max_temps(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 215, CommandOperation_Read, MinMaxTempsRequest, MinMaxTemps,
                         StandardCodes<0, 2, 6>);
}

// Command 216 matches 183 in shape: an empty request, a one-item reply, and codes 0 and 6.
ComPtr<IDDCommand> CmdAttrs_read_test_density(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 216, CommandOperation_Read, {}, TestDensity, StandardCodes<0, 6>);
}

}  // namespace ddk
