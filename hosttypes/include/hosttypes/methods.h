// The host's method run: the method context of one run with its second face,
// and the character arrays that a method body creates for its text and status
// locals. Members stand in slot order. Arguments go by value unless they are
// pointers to the caller's variables ("by reference"); object results are new
// counted references.
#pragma once

#include <cstdint>

#include "comrt/collection.h"
#include "comrt/types.h"
#include "hosttypes/items.h"

namespace hosttypes {

// A fixed number of byte elements. Status buffers (3 elements) and the
// additional-status buffer (25) are filled by the host; display strings
// carry a text that the body puts and the host reads back.
struct IDDCharArray : IDispatch {
    static constexpr IID iid = MakeGuid("{E89BA353-53C6-4EFB-8F96-E8B5B987449C}");
    // The element count, set once after creation.
    virtual HRESULT put_Size(std::int32_t value) = 0;
    virtual HRESULT get_Size(std::int32_t* result) = 0;
    // The contents as text; a text put in is read back whole.
    virtual HRESULT get_Text(BSTR* result) = 0;
    virtual HRESULT put_Text(BSTR value) = 0;
    // One element, 0-based; an index outside the size is E_INVALIDARG.
    virtual HRESULT get_Element(std::int32_t index, std::uint8_t* result) = 0;

protected:
    ~IDDCharArray() = default;
};

// The context of one method run: its abort-method list and abort state, the
// status reactions, the prompts, the device traffic and the variable values.
// ids arguments are a Variant: the 16-bit 0 when the prompt shows no variable
// by number, else a reference to the body's 32-bit id array (VT_BYREF |
// VT_ARRAY | VT_I4) whose element n identifies the variable shown as %{n}.
struct IDDMethodContext : IDispatch {
    static constexpr IID iid = MakeGuid("{5AFF905E-32F9-4CDA-B077-3DC1C6A0B9C7}");

    // Abort list and abort state.
    virtual HRESULT AbortRequested(VARIANT_BOOL* result) = 0;
    // The abort methods in the order of registration, as references (kind
    // Method) in a list of its own: later changes of the run's list do not
    // reach a list already handed out.
    virtual HRESULT AbortMethods(IDDReferenceList** result) = 0;
    virtual HRESULT AddAbortMethod(BSTR name, VARIANT_BOOL* result) = 0;
    virtual HRESULT RemoveAbortMethod(BSTR name, VARIANT_BOOL* result) = 0;
    virtual HRESULT RemoveAllAbortMethods() = 0;
    // After either, AbortRequested answers True.
    virtual HRESULT ProcessAbort() = 0;
    virtual HRESULT Abort(VARIANT_BOOL* result) = 0;

    // Status reactions: byte masks and codes, 32-bit action codes.
    virtual HRESULT SetStatusBitsAction(std::uint8_t mask, std::int32_t action) = 0;
    virtual HRESULT SetXmtrStatusBitsAction(std::uint8_t mask, std::int32_t action) = 0;
    virtual HRESULT SetAllResponseCodesAction(std::int32_t action) = 0;
    virtual HRESULT SetXmtrAllResponseCodesAction(std::int32_t action) = 0;
    virtual HRESULT SetNoDeviceAction(std::int32_t action) = 0;
    virtual HRESULT SetXmtrNoDeviceAction(std::int32_t action) = 0;
    virtual HRESULT SetResponseCodeAction(std::uint8_t code, std::int32_t action) = 0;
    virtual HRESULT SetRetryCount(std::int32_t count) = 0;

    // Prompts. The locals table is the platform's keyed collection: key = the
    // local's name, item = a Variant referring to the local.
    virtual HRESULT SetLocals(_Collection** locals) = 0;
    virtual HRESULT Acknowledge(BSTR text, VARIANT ids, std::int32_t* result) = 0;
    virtual HRESULT Delay(std::int32_t seconds, BSTR text, VARIANT ids) = 0;
    virtual HRESULT ShowMessage(BSTR text, VARIANT ids) = 0;
    // Options separated by ";"; the result is the chosen option, from 0.
    virtual HRESULT SelectFromList(BSTR text, VARIANT ids, BSTR options, std::int32_t* result) = 0;
    virtual HRESULT EditDeviceVariable(BSTR text, VARIANT ids, BSTR variable, std::int32_t* result) = 0;
    // local: VT_BYREF | VT_R4 referring to a float local, written by the host.
    virtual HRESULT EditLocalVariable(BSTR text, VARIANT ids, VARIANT local, std::int32_t* result) = 0;
    virtual HRESULT DisplayResponseCode(std::int32_t command, std::int16_t code) = 0;
    virtual HRESULT DisplayStatusBit(BSTR variable, std::int32_t bit) = 0;
    virtual HRESULT GetLocalizedText(BSTR text, BSTR* result) = 0;

    // Device traffic. The reply's response code goes to element 0 of the
    // status buffer, its values to the host's variables.
    virtual HRESULT Send(std::int32_t command, IDDCharArray** status, std::int32_t* result) = 0;
    virtual HRESULT SendTransaction(std::int32_t command, std::int32_t transaction, IDDCharArray** status,
                                    std::int32_t* result) = 0;
    virtual HRESULT SendCommand(std::int32_t command, std::int32_t* result) = 0;
    // Data byte k of the additional device status in element k of additional.
    virtual HRESULT ReadAdditionalStatus(IDDCharArray** status, IDDCharArray** additional, std::int32_t* result) = 0;

    // Values, by variable name.
    virtual HRESULT GetIntegerValue(BSTR variable, std::int16_t* result) = 0;
    virtual HRESULT GetFloatValue(BSTR variable, double* result) = 0;
    virtual HRESULT SetIntegerValue(BSTR variable, std::int16_t value, VARIANT_BOOL* result) = 0;
    virtual HRESULT AssignInteger(BSTR variable, std::int16_t value, VARIANT_BOOL* result) = 0;
    virtual HRESULT SetFloatValue(BSTR variable, float value, VARIANT_BOOL* result) = 0;
    virtual HRESULT AssignFloat(BSTR variable, float value, VARIANT_BOOL* result) = 0;
    virtual HRESULT CopyVariable(BSTR destination, BSTR source, VARIANT_BOOL* result) = 0;
    virtual HRESULT AssignVariable(BSTR destination, BSTR source, VARIANT_BOOL* result) = 0;
    virtual HRESULT GetVariableId(BSTR variable, std::int16_t* result) = 0;
    virtual HRESULT SaveValues(std::int32_t* result) = 0;

protected:
    ~IDDMethodContext() = default;
};

// A second face of the context object; the bodies hold it and call nothing.
struct IDDMethodContext2 : IDispatch {
    static constexpr IID iid = MakeGuid("{01E31822-B09F-4258-ACF4-70C3459032B8}");

protected:
    ~IDDMethodContext2() = default;
};

}  // namespace hosttypes
