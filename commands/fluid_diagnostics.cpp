// Fluid diagnostic commands: 136 writes the diagnostic's switches, 157 reads
// its whole configuration with the alarm count, 159 writes the filters that
// open while gas is detected and 169 its alert outputs.
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// One definition serves both lists, so code 15 carries the same type and text for the control
// write and for both configuration writes.
constexpr ResponseCodeDef FeatureNotAvailable{15, ResponseCodeType_ModeError, u"Feature Not Available"};

// The two reset fields are written by 136 but do not appear in 157's reply.
constexpr auto KeenGasDiagnosticControl = Reply(Var(u"keenGasDiagnControl"), Var(u"keenGasDianLatch"),
                                                Var(u"keenDiagACKReset"), Var(u"keenDiagCounterReset"));
// The control write's standard list lacks codes 3 and 4, which the configuration writes include.
constexpr auto KeenGasDiagnosticControlCodes = StandardCodesWith<0, 2, 5, 6, 7, 16, 32>({FeatureNotAvailable});

// 157's reply holds the control write's first two fields, then the four fields written by 169,
// then the four written by 159, then keenDiagCounter, which no write here sets.
constexpr auto KeenGasDiagnosticConfiguration =
    Reply(Var(u"keenGasDiagnControl"), Var(u"keenGasDianLatch"), Var(u"keenGasDiagAlarmMode"),
          Var(u"keenGasDiagAlarmFreq"), Var(u"keenGasDiagAlarmAo"), Var(u"keenGasDiagDensity"),
          Var(u"keenDiagLowPass"), Var(u"keenDiagLowFlow"), Var(u"keenDiagTriggerLevel"),
          Var(u"keenGasDetectWindow"), Var(u"keenDiagCounter"));

// 159's fields, in the order 157 returns them.
constexpr auto KeenFluidFilterConfiguration = Reply(Var(u"keenDiagLowPass"), Var(u"keenDiagLowFlow"),
                                                    Var(u"keenDiagTriggerLevel"), Var(u"keenGasDetectWindow"));
// 169's fields, in the order 157 returns them.
constexpr auto KeenFluidDiagnosticConfiguration = Reply(Var(u"keenGasDiagAlarmMode"), Var(u"keenGasDiagAlarmFreq"),
                                                        Var(u"keenGasDiagAlarmAo"), Var(u"keenGasDiagDensity"));

// The two configuration writes answer alike.
constexpr auto ConfigurationWriteCodes = StandardCodesWith<0, 2, 3, 4, 5, 6, 7, 16, 32>({FeatureNotAvailable});

}  // namespace

ComPtr<IDDCommand> CmdAttrs_write_keen_gas_diagnostic_control(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCommand*& Obj) {
    // 136 echoes its four control fields as the request.
    return DefineCommand(Kernel, ComponentModel, Obj, 136, CommandOperation_Write, Echo(KeenGasDiagnosticControl),
                         KeenGasDiagnosticControl, KeenGasDiagnosticControlCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_keen_gas_diagnostic_configuration(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDCommand*& Obj) {
    // 157 reads the full configuration with codes 0 and 6 only.
    return DefineCommand(Kernel, ComponentModel, Obj, 157, CommandOperation_Read, {}, KeenGasDiagnosticConfiguration,
                         StandardCodes<0, 6>);
}

ComPtr<IDDCommand> CmdAttrs_write_keen_fluid_filter_configuration(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDCommand*& Obj) {
    // 159 writes the four filter fields and answers with the shared configuration codes.
    return DefineCommand(Kernel, ComponentModel, Obj, 159, CommandOperation_Write,
                         Echo(KeenFluidFilterConfiguration), KeenFluidFilterConfiguration, ConfigurationWriteCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_keen_fluid_diagnostic_configuration(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDCommand*& Obj) {
    // 169 writes the four alert fields and uses the same codes as 159.
    return DefineCommand(Kernel, ComponentModel, Obj, 169, CommandOperation_Write,
                         Echo(KeenFluidDiagnosticConfiguration), KeenFluidDiagnosticConfiguration,
                         ConfigurationWriteCodes);
}

}  // namespace ddk
