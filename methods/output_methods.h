// The analog output, range and trim methods and the pulse output method:
// factory trim recall, damping, analog trim, the analog output wizard and the
// pulse output wizard.
#pragma once

#include <cstdint>

#include "methods/runtime.h"

namespace ddk {

ComPtr<IDDMethod> MethodAttrs_recallFactTrimMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj);
void MethodBody_recallFactTrimMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_set_damping_method_basic(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_set_damping_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                         IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_transmitter_dac_trim_basic(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_transmitter_dac_trim_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_ao_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj);
void MethodBody_ao_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_pulseOutputModeMethod_basic(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_pulseOutputModeMethod_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

// ------------------------------------------------------------ primary variable steps
// What the analog output wizard and the damping method share with the
// guided basic setup.

// The list that offers the primary variable: the process temperature only
// where the temperature sensor is fitted (transmitter_mode 1).
struct PrimaryVariableList {
    bool withTemperature;
    Text variable;
};
PrimaryVariableList PrimaryVariableListForMode(MethodRun& m);
// The user's pick from `list`, started at the current primary variable and
// copied into it. True where the abort exit ran.
[[nodiscard]] bool ChoosePrimaryVariable(MethodRun& m, Text list);
// The units of the primary variable held: each code tested on a reading of
// its own, the units of the matching one edited. True where the abort exit
// ran.
[[nodiscard]] bool EditPrimaryVariableUnits(MethodRun& m);

inline constexpr Text LowerRangePrompt =
    u"|en|Lower Range Value\r\n\r\n"
    u"Enter the 'Lower Range Value' for the 'Analog Output'\r\n"
    u"'Lower Sensor Limit' is %[.3f]{0} %{1}.";
inline constexpr Text UpperRangePrompt =
    u"|en|Upper Range Value\r\n\r\n"
    u"Enter the 'Upper Range Value' for the 'Analog Output'.\r\n"
    u"'Upper Sensor Limit' is %[.3f]{0} %{1}.\r\n"
    u"'Minimum Span' is %{2} %{1}.";
inline constexpr Text TemperatureUpperRangePrompt =
    u"|en|Upper Range Value\r\n\r\n"
    u"Enter the 'Upper Range Value' for the 'Analog Output'.\r\n"
    u"'Upper Sensor Limit' is %[.3f]{0} %{1}.\r\n";
inline constexpr Text ReenterRangeValuesQuestion = u"|en|Do you want to re-enter range values?";

// Replies of command 35 after which the range values may be entered again.
bool AsksToReenterRangeValues(std::uint8_t code);

// The damping limits of a primary variable kind, both included.
struct DampingRange {
    double low;
    double high;
    Text outOfRange;
};

inline constexpr DampingRange TemperatureDampingRange{0.4, 32.0, u"|en|Enter value between 0.4 and 32 seconds."};
inline constexpr DampingRange FlowDampingRange{0.2, 255.0, u"|en|Enter value between 0.2 and 255.0 seconds."};

inline constexpr Text TemperatureDampingEdit =
    u"Primary Variable Damping\r\n\r\n"
    u"Upper Range Value is equal %{0} %{2}\r\n"
    u"Lower Range Value is equal %{1} %{2}\r\n"
    u"Enter the 'First-order Damping' for the temperature 'Primary Variable':";
inline constexpr Text FlowDampingEdit =
    u"Primary Variable Damping\r\n\r\n"
    u"Upper Range Value is equal %{0} %{2}\r\n"
    u"Lower Range Value is equal %{1} %{2}\r\n"
    u"Enter the 'First-order Damping' for the flow 'Primary Variable':";

}  // namespace ddk
