// The reference host as one object: it registers the host classes, loads the
// component, builds the data model through the eight Init members, computes
// items and shows the result. One Host at a time per process.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hosttypes/comps.h"
#include "refhost/base.h"
#include "refhost/model.h"

namespace refhost {

using hosttypes::IKernelInformation;

// Programmatic identifiers of the component's classes.
inline constexpr char ProgIdKernelInformation[] = "DDCKRNH5F2B0301.KernelInformation";
inline constexpr char ProgIdDataModel[] = "DDCKRNH5F2B0301.DDDataModel";

class Host {
public:
    // Registers the host classes in the class table; E_UNEXPECTED (thrown as
    // comrt::ComError) while another Host exists.
    Host();
    // Revokes the host classes and lets go of the component.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Loads the module from its file, finds the two classes in its type
    // library resource ("TYPELIB" 1) and creates one object of each.
    // Failures: the loader's code, RESOURCE_E_NOTFOUND without a type library,
    // E_UNEXPECTED for a type library that cannot be read,
    // TYPE_E_ELEMENTNOTFOUND when it lacks one of the classes.
    HRESULT LoadModule(const std::string& path);
    // The same through the registry: `<progid>\CLSID`, then CoCreateInstance.
    HRESULT LoadRegistered();
    // The module's DllRegisterServer / DllUnregisterServer.
    static HRESULT Register(const std::string& path);
    static HRESULT Unregister(const std::string& path);
    // Uses `model` as the component (a test's fake, for example).
    void AttachModel(ComPtr<IDDDataModel> model);

    // One Init member with the component model and the two lists; the three
    // relation kinds all run InitRelations. E_UNEXPECTED without a component.
    HRESULT Init(ItemKind kind);
    // Variables, commands, menus, edit displays, methods, relations, arrays,
    // collections; stops at the first failure.
    HRESULT InitAll();
    // Computes the first registered item of that name from a fresh attribute
    // state (object and reference kept). TYPE_E_ELEMENTNOTFOUND for an
    // unknown name.
    HRESULT Compute(std::string_view name);
    // Every registered item in registration order; all are tried, the first
    // failure is returned (see ComputeFailures).
    HRESULT ComputeAll();
    // Failures of the last ComputeAll: item name and code.
    const std::vector<std::pair<std::string, HRESULT>>& ComputeFailures() const noexcept;
    // Sets the live value of the first variable of that name.
    // TYPE_E_ELEMENTNOTFOUND for an unknown name.
    HRESULT SetValue(std::string_view name, const Variant& value);

    // Runs the body of a registered method under `script` (ExecuteMethodBody
    // with the method's item; InAbort False, or True as an abort exit would
    // run it) and gives the transcript, ending with ["RETURN"] when the body
    // returned normally. The script's values are set when the run starts; a
    // variable that it does not list keeps the host's value (0 on a fresh
    // host). TYPE_E_ELEMENTNOTFOUND for an unknown method, E_UNEXPECTED
    // without a component.
    MethodRunResult RunMethod(std::string_view method, const MethodScript& script = {}, bool inAbort = false);

    // The host's objects; calls made through these are traced.
    ComPtr<IDDComponentModel> ComponentModel() const;
    ComPtr<IDDItemTable> Items() const;
    ComPtr<IDDErrorLog> ErrorLog() const;
    ComPtr<IDDReferenceList> CommandList() const;
    ComPtr<IDDReferenceList> RelationList() const;
    ComPtr<IDDKernel> Kernel() const;
    // The component's two objects (null until loaded or attached).
    ComPtr<IKernelInformation> KernelInformation() const;
    ComPtr<IDDDataModel> DataModel() const;

    // The same objects as the host sees them (untraced access for tests).
    DDComponentModel& Model() const noexcept;
    DDItemTable& ItemTable() const noexcept;
    DDErrorLog& Log() const noexcept;
    DDReferenceList& Commands() const noexcept;
    DDReferenceList& Relations() const noexcept;
    DDKernel& KernelObject() const noexcept;
    // The first registered item of that name (and kind), or null.
    ItemBase* FindItem(std::string_view name, std::optional<std::int32_t> kind = std::nullopt) const;
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindItem(name, FaceKind<T>()));
    }

    // The identity answers of KernelInformation by member name ({} without
    // one); a failed member gives {"Error": "0x..."}, an icon {"Type",
    // "Width", "Height", "Images": [{"Width", "Height", "BitCount", "ByteSize"}]}.
    nlohmann::ordered_json IdentityJson();
    // The same for a person.
    std::string IdentityText();
    // Computes every item, then {"identity", "items", "commandList",
    // "relationList", "errorLog"} (+ "computeFailures" when a compute failed).
    nlohmann::ordered_json DumpJson();
    // The same for a person.
    std::string DumpText();
    // The same two of the items as the last ComputeAll left them, without
    // computing again; "errorLog" holds what was reported since it began.
    nlohmann::ordered_json ComputedJson();
    std::string ComputedText();

private:
    template <class T>
    static std::optional<std::int32_t> FaceKind() {
        if constexpr (requires { T::Traits::kind; })
            return T::Traits::kind;
        else
            return std::nullopt;
    }

    // The error log's length when the last ComputeAll began.
    std::size_t ComputeLogMark() const noexcept;

    struct State;
    std::unique_ptr<State> s_;
};

// Text of a result code: "0x80004005".
std::string HexCode(HRESULT hr);

}  // namespace refhost
