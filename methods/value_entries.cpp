// Entries asked for until their value lies in its range.
#include "methods/value_entries.h"

namespace ddk {

namespace {

// The diameter range of a units code; none for codes other than inches and
// millimetres.
struct DiameterRange {
    std::int16_t units;
    double lowest;
    double highest;
    Text message;
};

constexpr DiameterRange DiameterRanges[] = {
    {47, 0.25, 24.0, u"Enter value between 0.25 in and 24.00 in."},
    {49, 6.35, 609.6, u"Enter value between 6.35 mm and 609.60 mm."},
};

const DiameterRange* DiameterRangeOf(std::int16_t units) {
    for (const DiameterRange& range : DiameterRanges)
        if (range.units == units) return &range;
    return nullptr;
}

}  // namespace

bool WithinSingleRange(MethodRun& m, Text variable, double lowest, double highest) {
    // The host holds the value in single precision, so each bound is taken
    // as the host would hold it: exactly the documented bounds pass.
    const bool notBelow = CompareWithSingleBound(m.GetFloatValue(variable), lowest) >= 0;
    const bool notAbove = CompareWithSingleBound(m.GetFloatValue(variable), highest) <= 0;
    return notBelow && notAbove;
}

bool EnterPipeDiameter(MethodRun& m, Int& pipeIdagain) {
    do {
        pipeIdagain = 0;
        if (m.EditDeviceVariable(u"|en|Pipe Inside Diameter"
                                 u"\r\n"
                                 u"\r\n"
                                 u"Enter the 'Mating Pipe Inside Diameter':",
                                 u"pipeId"))
            return true;
        if (const DiameterRange* range = DiameterRangeOf(m.GetIntegerValue(u"pipeIdUnits"))) {
            if (!WithinSingleRange(m, u"pipeId", range->lowest, range->highest)) {
                if (m.Acknowledge(range->message)) return true;
                pipeIdagain = 1;
            }
        }
    } while (pipeIdagain == 1);
    return false;
}

bool EnterPositiveValue(MethodRun& m, const PositiveEntry& entry) {
    // Compared in double precision: 0, negative values and not-a-number are
    // refused.
    const auto positive = [&] { return m.GetFloatValue(entry.variable) > 0.0; };
    do {
        if (m.EditDeviceVariable(entry.prompt, entry.variable)) return true;
        if (!positive())
            if (m.Acknowledge(entry.message)) return true;
    } while (!positive());
    return false;
}

}  // namespace ddk
