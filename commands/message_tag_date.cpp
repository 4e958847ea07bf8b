// Message, tag, descriptor, date and final assembly number, read and written.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// read_message: command 12.
constexpr DataItemDef ReadMessageReply[] = {
    ResponseCode,
    DeviceStatus,
    Var(u"message"),
};
constexpr ResponseCodeDef ReadMessageCodes[] = {
    NoSpecificError,
    AccessRestricted,
    Busy,
};

// read_tag_descriptor_date: command 13.
constexpr DataItemDef ReadTagDescriptorDateReply[] = {
    ResponseCode, DeviceStatus, Var(u"tag"), Var(u"descriptor"), Var(u"date"),
};
constexpr ResponseCodeDef ReadTagDescriptorDateCodes[] = {
    NoSpecificError,
    AccessRestricted,
    Busy,
};

// read_final_assembly_number: command 16.
constexpr DataItemDef ReadFinalAssemblyNumberReply[] = {
    ResponseCode,
    DeviceStatus,
    Var(u"final_assembly_number"),
};
constexpr ResponseCodeDef ReadFinalAssemblyNumberCodes[] = {
    NoSpecificError,
    AccessRestricted,
    Busy,
};

// write_message: command 17.
constexpr DataItemDef WriteMessageRequest[] = {
    Var(u"message"),
};
constexpr DataItemDef WriteMessageReply[] = {
    ResponseCode,
    DeviceStatus,
    Var(u"message"),
};
constexpr ResponseCodeDef WriteMessageCodes[] = {
    NoSpecificError,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
    Busy,
};

// write_tag_descriptor_date: command 18.
constexpr DataItemDef WriteTagDescriptorDateRequest[] = {
    Var(u"tag"),
    Var(u"descriptor"),
    Var(u"date"),
};
constexpr DataItemDef WriteTagDescriptorDateReply[] = {
    ResponseCode, DeviceStatus, Var(u"tag"), Var(u"descriptor"), Var(u"date"),
};
constexpr ResponseCodeDef WriteTagDescriptorDateCodes[] = {
    NoSpecificError,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    InvalidDateCode,
    AccessRestricted,
    Busy,
};

// write_final_assembly_number: command 19.
constexpr DataItemDef WriteFinalAssemblyNumberRequest[] = {
    Var(u"final_assembly_number"),
};
constexpr DataItemDef WriteFinalAssemblyNumberReply[] = {
    ResponseCode,
    DeviceStatus,
    Var(u"final_assembly_number"),
};
constexpr ResponseCodeDef WriteFinalAssemblyNumberCodes[] = {
    NoSpecificError,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
    Busy,
};

}  // namespace

ComPtr<IDDCommand> CmdAttrs_read_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 12, CommandOperation_Read, {}, ReadMessageReply,
                         ReadMessageCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_tag_descriptor_date(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 13, CommandOperation_Read, {}, ReadTagDescriptorDateReply,
                         ReadTagDescriptorDateCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_final_assembly_number(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 16, CommandOperation_Read, {}, ReadFinalAssemblyNumberReply,
                         ReadFinalAssemblyNumberCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 17, CommandOperation_Write, WriteMessageRequest,
                         WriteMessageReply, WriteMessageCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_tag_descriptor_date(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 18, CommandOperation_Write, WriteTagDescriptorDateRequest,
                         WriteTagDescriptorDateReply, WriteTagDescriptorDateCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_final_assembly_number(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 19, CommandOperation_Write, WriteFinalAssemblyNumberRequest,
                         WriteFinalAssemblyNumberReply, WriteFinalAssemblyNumberCodes);
}

}  // namespace ddk
