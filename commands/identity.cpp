// Identity commands: 0 reads the identity, 11 reads it by tag.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// Both commands answer with the same identity.
constexpr auto UniqueIdentifier =
    Reply(Constant(254), Var(u"manufacturer_id"), Var(u"device_type"), Var(u"request_preambles"),
          Var(u"universal_revision"), Var(u"transmitter_revision"), Var(u"software_revision"),
          Var(u"hardware_revision", 0xF8), Var(u"physical_signaling_code", 0x07), Var(u"device_flags"),
          Var(u"device_id"));

// Command 0 lists three codes. Command 11 lists only NoSpecificError.
constexpr ResponseCodeDef ReadUniqueIdentifierCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    AccessRestricted,
};

// Command 11 sends only the tag.
constexpr DataItemDef ReadUniqueIdentifierWithTagRequest[] = {
    Var(u"tag"),
};
constexpr ResponseCodeDef ReadUniqueIdentifierWithTagCodes[] = {
    NoSpecificError,
};

}  // namespace

// Empty request. In the shared reply, the masks of hardware_revision and physical_signaling_code,
// 0xF8 and 0x07, share no bit and together cover all eight bits.
ComPtr<IDDCommand> CmdAttrs_read_unique_identifier(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 0, CommandOperation_Read, {}, UniqueIdentifier,
                         ReadUniqueIdentifierCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_unique_identifier_with_tag(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDCommand*& Obj) {
    // The operation is CommandOperation_Command, not Read, though the reply is the same
    // UniqueIdentifier that command 0 returns.
    return DefineCommand(Kernel, ComponentModel, Obj, 11, CommandOperation_Command, ReadUniqueIdentifierWithTagRequest,
                         UniqueIdentifier, ReadUniqueIdentifierWithTagCodes);
}

}  // namespace ddk
