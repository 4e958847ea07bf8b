// The local display selection: a 16-bit mask of the values the LCD shows.
// The device variable offers two of its bits only while the transmitter's
// live configuration allows them; the host-local twin never offers them.
#include "variables/outputs_diagnostics.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// When the device variable offers a bit; the twin offers only the Always ones.
enum class Offered : std::uint8_t {
    Always,
    WhileDensityCalculated,  // a temperature-compensated fluid with the temperature sensor
    WhileTemperatureSensed,  // the temperature sensor
};

struct DisplayBit {
    BitEntryDef bit;  // empty help, no status class
    Offered offered;
};

// In the order put; bits 14 and 15 are not defined.
constexpr DisplayBit DisplayBits[] = {
    {Bit(4, u"Analog Output"), Offered::Always},
    {Bit(8192, u"Corrected Volume Flow"), Offered::Always},
    {Bit(512, u"Calculated Process Density"), Offered::WhileDensityCalculated},
    {Bit(2048, u"Electronics Temperature"), Offered::Always},
    {Bit(32, u"Mass Flow"), Offered::Always},
    {Bit(2, u"Percent of Range"), Offered::Always},
    {Bit(1, u"Primary Variable"), Offered::Always},
    {Bit(256, u"Process Temperature"), Offered::WhileTemperatureSensed},
    {Bit(1024, u"Pulse Frequency"), Offered::Always},
    {Bit(16, u"Shedding Frequency"), Offered::Always},
    {Bit(4096, u"Signal Strength"), Offered::Always},
    {Bit(8, u"Total"), Offered::Always},
    {Bit(64, u"Velocity Flow"), Offered::Always},
    {Bit(128, u"Volume Flow"), Offered::Always},
};

constexpr std::int16_t DisplaySize = 2;
constexpr std::int32_t HighestDisplayBit = 8192;

// transmitter_mode 1: "With Temperature Sensor".
Truth TemperatureSensed(VarAttrs& v) { return Equals(v.LiveValue(u"transmitter_mode"), 1); }

// processFluid 2 "Temp Comp Sat Steam" or 3 "Temp Comp Liquid", with the
// sensor. Every operand is read, in this order, whatever the earlier ones gave.
Truth DensityCalculated(VarAttrs& v) {
    const Truth steam = Equals(v.LiveValue(u"processFluid"), 2);
    const Truth liquid = Equals(v.LiveValue(u"processFluid"), 3);
    const Truth compensated = Or(steam, liquid);
    const Truth sensed = TemperatureSensed(v);
    return And(sensed, compensated);
}

bool IsOffered(VarAttrs& v, Offered offered) {
    switch (offered) {
        case Offered::WhileDensityCalculated:
            return Holds(DensityCalculated(v));
        case Offered::WhileTemperatureSensed:
            return Holds(TemperatureSensed(v));
        case Offered::Always:
            break;
    }
    return true;
}

}  // namespace

ComPtr<IDDVariable> VarAttrs_displayInstallation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Local Display");
    v.Classes({VariableClass_LocalDisplay});
    v.Help(u"Defines what information the LCD (if installed) will display.");
    v.BitEnumerated(DisplaySize, HighestDisplayBit, {});  // the type's settings; the bits follow one by one
    for (const DisplayBit& bit : DisplayBits)
        if (IsOffered(v, bit.offered)) v.Bits({&bit.bit, 1});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_displayInstallation_local(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Local Display");
    v.Classes({VariableClass_Local});
    v.Help(u"Defines what information the LCD (if installed) will display.");
    v.BitEnumerated(DisplaySize, HighestDisplayBit, {});
    for (const DisplayBit& bit : DisplayBits)
        if (bit.offered == Offered::Always) v.Bits({&bit.bit, 1});
    return v.Result();
}

}  // namespace ddk
