// The service, test and abort methods: abort methods, the edit-action
// warning, the revision display, the refresh and alert methods, self test,
// loop test, scaled analog trim and pulse output test.
#pragma once

#include "methods/runtime.h"

namespace ddk {

// Each method here is a pair: MethodAttrs_ gives the method's attributes from Obj, and MethodBody_
// runs it. The shown attribute functions do this by returning MethodAttributes(Obj, title).
// scaled_dac_trim registers return_to_normal as an abort method until command 40 has fixed the
// output.
ComPtr<IDDMethod> MethodAttrs_return_to_normal(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMethod*& Obj);
// In the shown bodies, the named locals are handed to a MethodRun together with Name, Obj and
// InAbort. The body returns as soon as any step returns true.
void MethodBody_return_to_normal(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                 IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_return_to_normal1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMethod*& Obj);
void MethodBody_return_to_normal1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                  IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_method_canceled(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj);
void MethodBody_method_canceled(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort);

// setTransmitterMode_method registers exitTransmitterMode before it probes mode 1 with command
// 195. It is removed once the user's choice has been handled, but after a refused probe it stays
// registered, because the selection step never runs.
ComPtr<IDDMethod> MethodAttrs_exitTransmitterMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMethod*& Obj);
void MethodBody_exitTransmitterMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_return_to_auto(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMethod*& Obj);
void MethodBody_return_to_auto(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                               IDDItem*& Obj, VARIANT_BOOL& InAbort);

// scaled_dac_trim registers leave_fixed_current_mode right after command 40 sets 4 mA. It is still
// registered when that method calls ProcessAbort at its normal end.
ComPtr<IDDMethod> MethodAttrs_leave_fixed_current_mode(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_leave_fixed_current_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                         IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_leavePulseOutTestMethod(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_leavePulseOutTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_warning_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj);
void MethodBody_warning_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_METHOD_show_dd_rev(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj);
void MethodBody_METHOD_show_dd_rev(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_method_refresh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMethod*& Obj);
void MethodBody_method_refresh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                               IDDItem*& Obj, VARIANT_BOOL& InAbort);

// The self test sends command 41 and waits with a delay of 5. It then reads additional status
// (command 48) up to six times while the response code is 32. Finally it reports one of four
// outcomes: still busy, a refused read, each set failure bit, or a pass.
ComPtr<IDDMethod> MethodAttrs_selfTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMethod*& Obj);
void MethodBody_selfTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                               IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_method_refresh_alert_hh(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_method_refresh_alert_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_method_no_active_alerts_hh(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_method_no_active_alerts_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_loop_test(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMethod*& Obj);
void MethodBody_loop_test(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
                          VARIANT_BOOL& InAbort);

// The scaled trim holds the output at 4 mA and at 20 mA with command 40. Each reference reading is
// converted to mA and sent with command 45 for the low point and command 46 for the high point.
ComPtr<IDDMethod> MethodAttrs_scaled_dac_trim(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj);
void MethodBody_scaled_dac_trim(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_pulseOutTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj);
void MethodBody_pulseOutTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace ddk
