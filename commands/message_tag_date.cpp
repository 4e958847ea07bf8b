// Message, tag, descriptor, date and final assembly number, read and written.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// Each read and its write carry the same reply.
constexpr auto Message = Reply(Var(u"message"));
// Read by 13 and written by 18; tag, descriptor and date keep this order in both directions
// because FillList preserves row order.
constexpr auto TagDescriptorDate = Reply(Var(u"tag"), Var(u"descriptor"), Var(u"date"));
// Read by 16 and written by 19 as a single item.
constexpr auto FinalAssemblyNumber = Reply(Var(u"final_assembly_number"));

// Shared by the three reads 12, 13 and 16; DefineResponseCodes adds these codes one by one in this
// order.
constexpr ResponseCodeDef ReadCodes[] = {
    NoSpecificError,
    AccessRestricted,
    Busy,
};

// Used by writes 17 and 19. It holds the read codes plus the short-request, device-specific and
// write-protect codes.
constexpr ResponseCodeDef WriteCodes[] = {
    NoSpecificError,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
    Busy,
};
// The write codes plus InvalidDateCode, used only by 18, the one write here whose reply includes
// the date.
constexpr ResponseCodeDef WriteTagDescriptorDateCodes[] = {
    NoSpecificError,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    InvalidDateCode,
    AccessRestricted,
    Busy,
};

}  // namespace

ComPtr<IDDCommand> CmdAttrs_read_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDCommand*& Obj) {
    // Reads pass an empty request span, so FillList adds nothing and the request list created for
    // the transaction stays empty.
    return DefineCommand(Kernel, ComponentModel, Obj, 12, CommandOperation_Read, {}, Message, ReadCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_tag_descriptor_date(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 13, CommandOperation_Read, {}, TagDescriptorDate, ReadCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_final_assembly_number(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 16, CommandOperation_Read, {}, FinalAssemblyNumber, ReadCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDCommand*& Obj) {
    // Each write passes Echo of its reply as the request. A change to one of the shared replies
    // above therefore alters both directions of 17, 18 or 19.
    return DefineCommand(Kernel, ComponentModel, Obj, 17, CommandOperation_Write, Echo(Message), Message, WriteCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_tag_descriptor_date(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 18, CommandOperation_Write, Echo(TagDescriptorDate),
                         TagDescriptorDate, WriteTagDescriptorDateCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_final_assembly_number(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 19, CommandOperation_Write, Echo(FinalAssemblyNumber),
                         FinalAssemblyNumber, WriteCodes);
}

}  // namespace ddk
