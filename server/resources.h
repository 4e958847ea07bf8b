// The module's resources: icon groups, string, version block, the default
// interface identifiers and the type library description.
#pragma once

#include <cstdint>

#include "comrt/resources.h"

namespace ddk {

inline constexpr std::uint32_t ManufacturerIconGroup = 100;
inline constexpr std::uint32_t DeviceIconGroup = 101;
inline constexpr std::uint32_t ComponentStringId = 1000;

// Handed to the runtime by the module (COMRT_MODULE_RESOURCES) when it is loaded.
extern const comrt::ResourceEntry ModuleResources[7];

}  // namespace ddk
