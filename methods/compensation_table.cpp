// The temperature and density table of a user-defined temperature-compensated
// liquid: two to five points entered, written with one transaction of command
// 168 chosen by their number, and read back with command 167.
#include <iterator>

#include "methods/flow_simulation_methods.h"

namespace ddk {

namespace {

struct Point {
    Text temperaturePrompt;
    Text temperature;
    Text densityPrompt;
    Text density;
};

constexpr Point Points[] = {
    {u"Enter 'Temp Point 1':", u"temp_point_1", u"Enter 'Density Point 1':", u"density_point_1"},
    {u"Enter 'Temp Point 2':", u"temp_point_2", u"Enter 'Density Point 2':", u"density_point_2"},
    {u"Enter 'Temp Point 3':", u"temp_point_3", u"Enter 'Density Point 3':", u"density_point_3"},
    {u"Enter 'Temp Point 4':", u"temp_point_4", u"Enter 'Density Point 4':", u"density_point_4"},
    {u"Enter 'Temp Point 5':", u"temp_point_5", u"Enter 'Density Point 5':", u"density_point_5"},
};

constexpr std::int32_t FewestPoints = 2;
constexpr std::int32_t MostPoints = static_cast<std::int32_t>(std::size(Points));

// The method's own texts for codes of command 168, in the order tested.
struct Refusal {
    std::uint8_t code;
    Text text;
};

constexpr Refusal Refusals[] = {
    {2, u"Temperature or density units are invalid"},
    {3, u"Number of points must be from 2-5"},
    {4, u"Number of points must be from 2-5"},
    {9, u"Temperature values must increase point-to-point."},
    {11, u"At least one density value is too small."},
    {16, u"Access restricted"},
};

}  // namespace

ComPtr<IDDMethod> MethodAttrs_configureTable_method_basic(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Configure Temperature/Density Points");
}

void MethodBody_configureTable_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Int retry(u"retry");
    CharArray status(u"status", 3);
    Ids var_ids(u"var_ids", 2);
    CharArray disp_string1(u"disp_string1", 60);
    CharArray disp_string2(u"disp_string2", 60);
    Int slen1(u"slen1");
    Int select(u"select");
    Int slen2(u"slen2");
    Int number(u"number");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&retry, &status, &var_ids, &disp_string1, &disp_string2, &slen1, &select, &slen2, &number});

    // The table in `transaction` of command 168; a refusal is shown where the
    // method has a text for it and ends the run.
    const auto writeTable = [&](std::int32_t transaction) {
        if (m.SendTransaction(168, transaction, status)) return true;
        if (status.ResponseCode() == 0) return false;
        for (const Refusal& refusal : Refusals)
            if (status.ResponseCode() == refusal.code && m.Acknowledge(refusal.text)) return true;
        return m.ProcessAbort();
    };
    const auto refuse = [&](Text text) {
        if (m.Acknowledge(text)) return true;
        return m.ProcessAbort();
    };

    slen1 = 60;
    slen2 = 60;
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    m.AddAbortMethod(u"return_to_normal1");
    if (m.GetIntegerValue(u"processFluid") != 3)
        if (refuse(u"'Process Fluid' must be set to 'Temp Comp Liquid'")) return;
    if (m.GetIntegerValue(u"mv_liquid") == 1)
        if (refuse(u"'Temp Comp Liquid' must be set to 'User Defined'")) return;
    if (m.EditDeviceVariable(u"Select 'Temperature Unit':", u"tcomp_liquid_temperature_units")) return;
    if (m.EditDeviceVariable(u"Select 'Process Density Unit':", u"tcomp_liquid_measProcDensityUnits")) return;
    if (m.EditDeviceVariable(u"Select 'Number of Points':", u"tcomp_number")) return;
    number = m.GetIntegerValue(u"tcomp_number");
    // Any other number goes out as it is; the device's reply decides.
    if (number < FewestPoints || number > MostPoints)
        if (writeTable(MostPoints - FewestPoints)) return;
    // One test per number, each made on the local as it is then.
    for (std::int32_t n = FewestPoints; n <= MostPoints; ++n) {
        if (number != n) continue;
        for (std::int32_t k = 0; k < n; ++k) {
            if (m.EditDeviceVariable(Points[k].temperaturePrompt, Points[k].temperature)) return;
            if (m.EditDeviceVariable(Points[k].densityPrompt, Points[k].density)) return;
        }
        if (writeTable(n - FewestPoints)) return;
    }
    if (m.SendCommand(167)) return;
    m.SaveValues();
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
