// The device self test: command 41, then the additional status until the
// device stops answering busy, and the failure bits or the pass message.
#include <array>

#include "methods/service_methods.h"

namespace ddk {

namespace {

constexpr std::uint8_t Busy = 32;
constexpr std::int32_t ReadAdditionalDeviceStatus = 48;
constexpr std::array<std::int32_t, 8> StatusBits = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};

}  // namespace

ComPtr<IDDMethod> MethodAttrs_selfTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Self Test");
}

void MethodBody_selfTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                               IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Int number_of_tries(u"number_of_tries");
    CharArray status(u"status", 3);
    CharArray xmtr_status(u"xmtr_status", 25);
    Ids var_id(u"var_id", 1);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&number_of_tries, &status, &xmtr_status, &var_id});
    m.UsualSettings();
    if (m.LoopWarning()) return;
    m.SetRetryCount(3);
    number_of_tries = 0;
    if (m.SendCommand(41)) return;
    if (m.Delay(5, u"Performing self test...")) return;
    std::int32_t previous = 0;
    do {
        if (m.ReadAdditionalStatus(status, xmtr_status)) return;
        previous = number_of_tries;
        number_of_tries = previous + 1;
    } while (status.ResponseCode() == Busy && previous < 5);

    if (status.ResponseCode() == Busy) {
        if (m.ShowMessage(u"Aborting method. Device may be stuck in selftest.", var_id)) return;
    } else if (status.ResponseCode() != 0) {
        // A refused read leaves the status bytes of an earlier state: they
        // prove nothing, so the refusal is shown instead of a verdict.
        if (m.DisplayResponseCode(ReadAdditionalDeviceStatus, status)) return;
    } else if (xmtr_status.Element(0) != 0 || (xmtr_status.Element(2) & 0x01) != 0) {
        for (std::int32_t bit : StatusBits)
            if ((xmtr_status.Element(0) & bit) != 0)
                if (m.DisplayStatusBit(u"device_specific_status_0", bit)) return;
        if ((xmtr_status.Element(2) & 0x01) != 0)
            if (m.DisplayStatusBit(u"device_specific_status_2", 1)) return;
    } else {
        if (m.Acknowledge(u"Self test passed. Loop may be returned to automatic control.")) return;
    }
}

}  // namespace ddk
