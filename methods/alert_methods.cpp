// The alert methods: the refresh of the status variables, and the method
// offered only while no alert bit is set.
#include <array>

#include "methods/service_methods.h"
#include "server/host_calls.h"

namespace ddk {

namespace {

using comrt::check;
using comrt::Need;

// One alert: a status variable name and the single bit of it that signals the alert.
struct AlertBit {
    Text variable;
    std::int32_t mask;
};

// Short names for the five status variables, so the table below fits in rows.
constexpr Text DS = u"device_status";
constexpr Text DSS0 = u"device_specific_status_0";
constexpr Text DSS1 = u"device_specific_status_1";
constexpr Text DSS2 = u"device_specific_status_2";
constexpr Text DSS3 = u"device_specific_status_3";

// In test order: failures, maintenance, advisories.
// clang-format off
constexpr std::array<AlertBit, 35> AlertBits = {{
    // Failure
    {DSS1, 0x01}, {DSS0, 0x08}, {DSS0, 0x20}, {DSS0, 0x10}, {DSS0, 0x80}, {DSS2, 0x01}, {DSS0, 0x02}, {DSS3, 0x80},
    {DSS0, 0x04}, {DSS0, 0x01}, {DSS2, 0x04}, {DSS2, 0x02}, {DSS0, 0x40}, {DSS1, 0x04}, {DSS1, 0x02},
    // Maintenance
    {DSS1, 0x10}, {DSS3, 0x08}, {DSS3, 0x04}, {DSS3, 0x02}, {DSS1, 0x20}, {DSS2, 0x08}, {DSS1, 0x40}, {DSS1, 0x08},
    {DSS1, 0x80}, {DS, 0x01}, {DS, 0x04}, {DS, 0x02},
    // Advisory
    {DS, 0x08}, {DSS2, 0x20}, {DSS2, 0x10}, {DSS3, 0x20}, {DSS3, 0x10}, {DSS3, 0x01}, {DSS2, 0x40}, {DSS3, 0x40},
}};
// clang-format on

// The live value of a variable, resolved afresh through the kernel, as an
// integer; an empty or null value sets no bit.
std::int32_t LiveBits(const ComPtr<IDDKernel>& Kernel, Text variable) {
    // LiveValue resolves the variable again on each call, so each table row reads the variable
    // anew.
    const comrt::Variant value = LiveValue(Kernel, variable);
    if (value.vt() == VT_EMPTY || value.vt() == VT_NULL) return 0;
    comrt::Variant number;
    // check receives the HRESULT of the conversion to a 32-bit integer. A value that cannot be
    // converted never reaches the return.
    check(VariantChangeType(number.put(), value.get(), 0, VT_I4));
    // The result is used only under a mask, so bits outside the row's mask are ignored.
    return number->lVal;
}

}  // namespace

ComPtr<IDDMethod> MethodAttrs_method_refresh_alert_hh(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Refresh Alerts");
}

void MethodBody_method_refresh_alert_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status});
    // Both status-bit tables and all response codes are set to action 0 before command 48 is sent.
    m.SetStatusBitsAction(255, 0);
    m.SetXmtrStatusBitsAction(255, 0);
    m.SetAllResponseCodesAction(0);
    if (m.Send(48, status)) return;
    // The reading message appears after the send, for a delay of 3.
    if (m.Delay(3, u"|en|Reading 'Device Status'...")) return;
}

ComPtr<IDDMethod> MethodAttrs_method_no_active_alerts_hh(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    // Validity is first set to true. If a read below throws, the method stays valid.
    check(Need(Obj)->put_Validity(VARIANT_TRUE));
    std::int32_t alerts = 0;
    // Rows are OR-ed together, and only zero or non-zero matters. For example, device_status
    // holding 0x04 gives alerts 0x04, and the method is hidden. Bits from different variables can
    // share a value, such as 0x01 from DS and DSS1, without harm.
    for (const AlertBit& bit : AlertBits) alerts |= LiveBits(Kernel, bit.variable) & bit.mask;
    // Only when none of the 35 masked bits is set does the method stay valid.
    check(Obj->put_Validity(alerts != 0 ? VARIANT_FALSE : VARIANT_TRUE));
    return MethodAttributes(Obj, u"|en|No Active Alerts");
}

void MethodBody_method_no_active_alerts_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {});
    // The body only confirms the state, because its attributes made it valid only when no alert
    // bit was set.
    if (m.Acknowledge(u"|en|No Active Alerts")) return;
}

}  // namespace ddk
