// Basic setup: the damping of the primary variable, asked for until it lies
// within the limits of its kind, then written.
#include "methods/basic_setup.h"
#include "methods/output_methods.h"

namespace ddk {

namespace {

// Member DIGITAL_UNITS with the three texts handed to ResolveDeviceVariableMember; the name it
// yields fills slot 2 of s.varid for the damping prompt.
constexpr MemberSite DampingUnitsSite{
    u"DIGITAL_UNITS",
    u"5F2B0301methods_basic.dd:3763,1947: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:3763,1983: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:3763,1983: reference must evaluate to Variable",
};

// The damping variable where it is edited and where each limit is tested.
struct DampingSites {
    // Resolved to the name passed to EditDeviceVariable for the user to change.
    MemberSite edited;
    // Resolved to the name whose float value must not lie below range.low.
    MemberSite lowerLimit;
    // Resolved to the name whose float value must not lie above range.high.
    MemberSite upperLimit;
};

// Picked whenever primary_variable_code is 6; every site names DAMPING_VALUE, and the entries
// differ only in their texts.
constexpr DampingSites TemperatureDampingSites{
    {u"DAMPING_VALUE", u"5F2B0301methods_basic.dd:3763,2267: reference must evaluate to collections",
     u"5F2B0301methods_basic.dd:3763,2303: reference evaluates to Nothing",
     u"5F2B0301methods_basic.dd:3763,2303: reference must evaluate to Variable"},
    {u"DAMPING_VALUE", u"5F2B0301methods_basic.dd:3763,2670: reference must evaluate to collections",
     u"5F2B0301methods_basic.dd:3763,2706: reference evaluates to Nothing",
     u"5F2B0301methods_basic.dd:3763,2706: reference must evaluate to Variable"},
    {u"DAMPING_VALUE", u"5F2B0301methods_basic.dd:3763,2754: reference must evaluate to collections",
     u"5F2B0301methods_basic.dd:3763,2790: reference evaluates to Nothing",
     u"5F2B0301methods_basic.dd:3763,2790: reference must evaluate to Variable"},
};
// Picked for any primary_variable_code other than 6, for the edit and for the check alike.
constexpr DampingSites FlowDampingSites{
    {u"DAMPING_VALUE", u"5F2B0301methods_basic.dd:3763,2543: reference must evaluate to collections",
     u"5F2B0301methods_basic.dd:3763,2579: reference evaluates to Nothing",
     u"5F2B0301methods_basic.dd:3763,2579: reference must evaluate to Variable"},
    {u"DAMPING_VALUE", u"5F2B0301methods_basic.dd:3763,2930: reference must evaluate to collections",
     u"5F2B0301methods_basic.dd:3763,2966: reference evaluates to Nothing",
     u"5F2B0301methods_basic.dd:3763,2966: reference must evaluate to Variable"},
    {u"DAMPING_VALUE", u"5F2B0301methods_basic.dd:3763,3014: reference must evaluate to collections",
     u"5F2B0301methods_basic.dd:3763,3050: reference evaluates to Nothing",
     u"5F2B0301methods_basic.dd:3763,3050: reference must evaluate to Variable"},
};

// True only for code 6; the integer is read from the host again at each call.
bool IsTemperature(MethodRun& m) { return m.GetIntegerValue(u"primary_variable_code") == 6; }

}  // namespace

// Any call that returns true ends the section at once with true; otherwise the damping is edited
// and checked until it passes, and the result of command 34 is returned.
bool PrimaryDamping(BasicSetup& s) {
    MethodRun& m = s.m;
    do {
        // Cleared on each pass so that only a failed limit check repeats the loop.
        s.doagain = 0;
        // Slots 0 to 2 of s.varid get the upper range value, the lower range value and the damping
        // units, which the edit receives through s.varid.
        if (m.GetVariableId(u"upperRange_value", s.varid, 0)) return true;
        if (m.GetVariableId(u"lowerRange_value", s.varid, 1)) return true;
        if (m.GetVariableId(m.ResolveDeviceVariableMember(DampingUnitsSite), s.varid, 2)) return true;
        const bool editsTemperature = IsTemperature(m);
        const DampingSites& edit = editsTemperature ? TemperatureDampingSites : FlowDampingSites;
        if (m.EditDeviceVariable(editsTemperature ? TemperatureDampingEdit : FlowDampingEdit,
                                 m.ResolveDeviceVariableMember(edit.edited), s.varid))
            return true;
        // The code is read again after the edit rather than reused, so the limits follow the
        // host's value at the time of the check.
        const bool checksTemperature = IsTemperature(m);
        const DampingSites& check = checksTemperature ? TemperatureDampingSites : FlowDampingSites;
        const DampingRange& range = checksTemperature ? TemperatureDampingRange : FlowDampingRange;
        const std::u16string lowerName = m.ResolveDeviceVariableMember(check.lowerLimit);
        const std::u16string upperName = m.ResolveDeviceVariableMember(check.upperLimit);
        // The variable holds a single: each bound is met in single
        // precision, and a value that is not a number meets neither.
        const bool notBelow = CompareWithSingleBound(m.GetFloatValue(lowerName), range.low) >= 0;
        const bool notAbove = CompareWithSingleBound(m.GetFloatValue(upperName), range.high) <= 0;
        // An entry above range.high makes the upper comparison positive, so notAbove is false and
        // the out-of-range text is shown; an entry equal to either bound passes, since both tests
        // include zero.
        if (!(notBelow && notAbove)) {
            if (m.Acknowledge(range.outOfRange)) return true;
            // Only here is doagain set, so the edit is asked for again after the message.
            s.doagain = 1;
        }
    } while (s.doagain == 1);
    // Reached only once the value lies within both bounds.
    return m.SendAndShow(34, s.status);
}

}  // namespace ddk
