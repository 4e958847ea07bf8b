// The analog output of the primary variable: loop current, alarm type,
// channel flags, percent of range, transfer function and range values. The
// enumerations take their entry texts from the common code tables at every
// call.
#include "variables/device_variables.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

constexpr Text Milliamperes =
    u"mA"
    u"|kt|.b.mA.e.";
constexpr Text AlarmTypeLabel =
    u"AO Alrm typ"
    u"|fr|Type al SA"
    u"|de|An.ausg.Alarmtyp"
    u"|kt|.b.AO .e.ara-mutaipu";
constexpr Text PercentRangeLabel =
    u"PV % rnge"
    u"|fr|% échelle VP"
    u"|de|PV % Meßspanne"
    u"|kt|.b.PV %.e.rennzi";
constexpr Text Percent =
    u"%"
    u"|kt|%";
constexpr Text UpperRangeLabel =
    u"PV URV"
    u"|fr|VHE VP"
    u"|de|PV Meßende"
    u"|kt|.b.PV URL.e.";
constexpr Text LowerRangeLabel =
    u"PV LRV"
    u"|fr|VBE VP"
    u"|de|PV Meßanfang"
    u"|kt|.b.PV LRV.e.";

// The general "%G" is put first; these own formats then replace it.
constexpr Text ValueDisplayFormat = u".3f";
constexpr Text ValueEditFormat = u"8.3f";

constexpr std::int16_t CodeSize = 1;

constexpr EnumEntryDef AlarmSelections[] = {
    Borrowed(0, u"alarm_selection_code"),    // high
    Borrowed(1, u"alarm_selection_code"),    // low
    Borrowed(239, u"alarm_selection_code"),  // hold last output value
    Borrowed(251, u"alarm_selection_code"),  // none
};
constexpr std::int32_t HighestAlarmSelection = 251;

// Read through the table's enumeration entry, although it becomes a bit
// entry here; no status class.
constexpr BitEntryDef ChannelFlags[] = {
    {1, {}, u"", u"analog_channel_flags", 0, {}},  // analog output channel
};
constexpr std::int32_t HighestChannelFlag = 1;

constexpr EnumEntryDef TransferFunctions[] = {
    Borrowed(0, u"transfer_function_code"),  // linear
    Borrowed(1, u"transfer_function_code"),  // square root
};
constexpr std::int32_t HighestTransferFunction = 1;

}  // namespace

ComPtr<IDDVariable> VarAttrs_loopCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(LoopCurrentLabel);
    v.Help(LoopCurrentHelp);
    v.Classes({VariableClass_AnalogOutput, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    v.ConstantUnit(Milliamperes);
    v.Float({DisplayFormat(ValueDisplayFormat), EditFormat(ValueEditFormat)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_loop_alarm_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(AlarmTypeLabel);
    v.Help(AnalogOutputAlarmTypeHelp);
    v.Classes({VariableClass_AnalogOutput});
    v.Handling({HandlingFlag_Read});
    v.Enumerated(CodeSize, HighestAlarmSelection, AlarmSelections);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_loop_flags(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(ChannelFlagsLabel);
    v.Help(ChannelFlagsHelp);
    v.Classes({VariableClass_AnalogOutput});
    v.Handling({HandlingFlag_Read});
    v.BitEnumerated(CodeSize, HighestChannelFlag, ChannelFlags);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_percentRange(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(PercentRangeLabel);
    v.Help(PercentRangeHelp);
    v.Classes({VariableClass_Input, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    v.ConstantUnit(Percent);
    v.Float({DisplayFormat(ValueDisplayFormat)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_transfer_function(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(TransferFunctionLabel);
    v.Help(TransferFunctionHelp);
    v.Classes({VariableClass_Input});
    v.Handling({HandlingFlag_Read});
    v.Enumerated(CodeSize, HighestTransferFunction, TransferFunctions);
    return v.Result();
}

// The range values make no handling call and have no unit of their own: their
// unit comes through the scaling unit relation.
ComPtr<IDDVariable> VarAttrs_upperRange_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(UpperRangeLabel);
    v.Help(UpperRangeValueHelp);
    v.Classes({VariableClass_Input});
    v.Float({DisplayFormat(ValueDisplayFormat), EditFormat(ValueEditFormat)});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_lowerRange_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(LowerRangeLabel);
    v.Help(LowerRangeValueHelp);
    v.Classes({VariableClass_Input});
    v.Float({DisplayFormat(ValueDisplayFormat), EditFormat(ValueEditFormat)});
    return v.Result();
}

}  // namespace ddk
