// The variable mapping: which device variable the primary, secondary, third
// and fourth variables report, chosen from lists that the transmitter mode
// and the process fluid allow, written with command 51.
#include <iterator>
#include <span>

#include "methods/parameter_frame.h"
#include "methods/parameter_methods.h"

namespace ddk {

namespace {

// One slot: its code variable, its prompt and the host-local choice variable
// that offers its codes under each mode and fluid.
struct Slot {
    Text code;
    Text prompt;
    Text withTemperature;           // with temperature sensor, temperature-compensated fluid
    Text withTemperatureNoDensity;  // with temperature sensor, any other fluid
    Text withoutTemperature;        // without temperature sensor
};

constexpr Slot Slots[] = {
    {u"primary_variable_code",
     u"|en|Primary Variable"
     u"\r\n"
     u"\r\n"
     u"Select the measurement type for the 'Primary Variable'."
     u"\r\n"
     u"The 'Primary Variable' will control the 'Analog Output' of the device.",
     u"primary_variable_code_local_ex", u"primary_variable_code_local_ex", u"primary_variable_code_local_ex_no_PT"},
    {u"secondary_variable_code",
     u"|en|Secondary Variable"
     u"\r\n"
     u"\r\n"
     u"Select the 'Measurement Type' for the 'Secondary Variable'."
     u"\r\n"
     u"The 'Secondary Variable' is only available via HART communication.",
     u"secondary_variable_code_local_ex", u"secondary_variable_code_local_ex_with_PT_no_PD",
     u"secondary_variable_code_local_ex_no_PT"},
    {u"tertiary_variable_code",
     u"|en|Third Variable"
     u"\r\n"
     u"\r\n"
     u"Select the 'Measurement Type' for the 'Third Variable'."
     u"\r\n"
     u"The 'Third Variable' is only available via HART communication.",
     u"tertiary_variable_code_local_ex", u"tertiary_variable_code_local_ex_with_PT_no_PD",
     u"tertiary_variable_code_local_ex_no_PT"},
    {u"quaternary_variable_code",
     u"|en|Fourth Variable"
     u"\r\n"
     u"\r\n"
     u"Select the 'Measurement Type' for the 'Fourth Variable'."
     u"\r\n"
     u"The 'Fourth Variable' is only available via HART communication.",
     u"fourth_variable_code_local_ex", u"fourth_variable_code_local_ex_with_PT_no_PD",
     u"fourth_variable_code_local_ex_no_PT"},
};

constexpr std::int16_t ProcessTemperature = 6;

// The codes of command 51 that refuse the mapping: its whole table but
// success (none is a warning).
constexpr std::uint8_t MappingRefusals[] = {2, 5, 6, 7, 16, 32};

}  // namespace

ComPtr<IDDMethod> MethodAttrs_variable_mapping_method(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Variable Mapping");
}

void MethodBody_variable_mapping_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status});

    // The user edits the choice variable, which then goes to the slot's code.
    const auto choose = [&](const Slot& slot, Text choice) {
        if (m.EditDeviceVariable(slot.prompt, choice)) return true;
        m.SetIntegerValue(slot.code, m.GetIntegerValue(choice));
        return false;
    };

    if (ParameterOpening(m)) return;
    if (m.GetIntegerValue(u"transmitter_mode") == 1) {
        const Slot& primary = Slots[0];
        m.SetIntegerValue(primary.withTemperature, m.GetIntegerValue(primary.code));
        if (choose(primary, primary.withTemperature)) return;
        // Both reads are made whatever the first gives.
        const bool saturatedSteam = m.GetIntegerValue(u"processFluid") == 2;
        const bool compensated = m.GetIntegerValue(u"processFluid") == 3 || saturatedSteam;
        for (const Slot& slot : std::span(Slots).subspan(1)) {
            const Text choice = compensated ? slot.withTemperature : slot.withTemperatureNoDensity;
            m.SetIntegerValue(choice, m.GetIntegerValue(slot.code));
            if (choose(slot, choice)) return;
        }
    } else {
        // Without a temperature sensor the process temperature is offered
        // no longer: a slot mapped to it starts at volume flow.
        for (const Slot& slot : Slots) {
            if (m.GetIntegerValue(slot.code) == ProcessTemperature)
                m.SetIntegerValue(slot.withoutTemperature, 0);
            else
                m.SetIntegerValue(slot.withoutTemperature, m.GetIntegerValue(slot.code));
            if (choose(slot, slot.withoutTemperature)) return;
        }
    }
    if (m.SendAndShow(51, status)) return;
    // A mapping the device refused is not kept.
    const bool refused = Among(status.ResponseCode(), MappingRefusals);
    if (m.SendAndShow(15, status)) return;
    if (!refused) m.SaveValues();
}

}  // namespace ddk
