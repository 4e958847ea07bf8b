// KernelInformation: the component's identity answers.
#pragma once

#include "comrt/object.h"
#include "hosttypes/comps.h"
#include "server/ids.h"
#include "server/server.h"

namespace ddk {

// Most members return a fixed string. The two icons are loaded from the module's resources, and
// ServerPath is taken from the folder the file was loaded from.
class KernelInformation final
    : public comrt::ComObject<KernelInformation, _KernelInformation, hosttypes::IKernelInformation> {
public:
    HRESULT get_ManufacturerIcon(IPictureDisp** result) override;
    HRESULT get_ManufacturerName(BSTR* result) override;
    HRESULT get_DeviceIcon(IPictureDisp** result) override;
    HRESULT get_DeviceName(BSTR* result) override;
    HRESULT get_DeviceDescription(BSTR* result) override;
    HRESULT get_ExternalHelpFile(BSTR* result) override;
    // Ids 1 to 12 give a menu name, and 7 to 12 give an empty one. Any other id, such as 0 or 13,
    // leaves result null and still returns S_OK.
    HRESULT StdMenuEntry(std::int32_t MenuId, BSTR* result) override;
    HRESULT ExtMenuEntry(std::int32_t* Index, BSTR* result) override;
    HRESULT GetExtMenuDescription(std::int32_t* Index, std::int32_t* ApplicationID, BSTR* Name,
                                  BSTR* Description) override;
    HRESULT get_ServerPath(BSTR* result) override;
    HRESULT get_ServerName(BSTR* result) override;
    HRESULT GetLocalVersion(BSTR* result) override;

private:
    friend class comrt::ComObject<KernelInformation, _KernelInformation, hosttypes::IKernelInformation>;
    KernelInformation() = default;

    ModuleLock lock_;
};

}  // namespace ddk
