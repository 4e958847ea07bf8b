// The Host facade: class registration, loading the component, building and
// computing the data model.
#include "refhost/host.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "comrt/classtable.h"
#include "comrt/guid.h"
#include "comrt/registry.h"
#include "comrt/resources.h"
#include "comrt/unicode.h"
#include "internal.h"

namespace refhost {

// Formats an HRESULT as "0x" plus eight upper-case hex digits. The cast to unsigned prints a
// failure code by its bit pattern instead of as a negative number. The 16-byte buffer holds the 11
// characters this needs, terminator included.
std::string HexCode(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

namespace {

// Set while a Host exists in the process. HostToken claims it with an atomic exchange, so two
// Hosts built at once on different threads cannot both see false.
std::atomic<bool> hostExists{false};

// Claims the one Host of the process for as long as it lives.
struct HostToken {
    HostToken() {
        // exchange returns the previous value. A second Host built while the first lives therefore
        // sees true and throws E_UNEXPECTED. Because its constructor throws, its destructor never
        // runs, and the first Host keeps the claim.
        if (hostExists.exchange(true)) comrt::Throw(E_UNEXPECTED);
    }
    // Only a token whose constructor completed gets here, so only the owning Host ever clears the
    // flag.
    ~HostToken() { hostExists = false; }
    HostToken(const HostToken&) = delete;
    HostToken& operator=(const HostToken&) = delete;
};

struct ClassRegistration {
    // The cookies returned by registration are the ones handed back on revocation. In State this
    // member sits after the token, so classes are registered only once the claim holds and are
    // revoked before the claim is released.
    std::vector<std::uint32_t> cookies = RegisterHostClasses();
    ~ClassRegistration() { RevokeHostClasses(cookies); }
};

// The class identifier of `name` in a type library resource.
CLSID ClassIdOf(const nlohmann::json& lib, std::string_view name) {
    // The resource must be an object with a "classes" array, or the call throws E_UNEXPECTED.
    // Non-object entries and entries whose string "name" differs are skipped, and the first match
    // wins. A match without a string "clsid" throws E_UNEXPECTED, and no match at all throws
    // TYPE_E_ELEMENTNOTFOUND.
    const auto classes = lib.find("classes");
    if (classes == lib.end() || !classes->is_array()) comrt::Throw(E_UNEXPECTED);
    for (const auto& c : *classes) {
        if (!c.is_object()) continue;
        const auto n = c.find("name");
        const auto id = c.find("clsid");
        if (n == c.end() || !n->is_string() || n->get_ref<const std::string&>() != name) continue;
        if (id == c.end() || !id->is_string()) comrt::Throw(E_UNEXPECTED);
        CLSID clsid{};
        comrt::check(comrt::GuidFromString(id->get<std::string>(), &clsid));
        return clsid;
    }
    comrt::Throw(TYPE_E_ELEMENTNOTFOUND);
}

template <class I>
ComPtr<I> CreateFromModule(void* module, REFCLSID clsid) {
    // Gets the module's class factory for clsid, then creates an instance with a null outer (no
    // aggregation) and asks for interface I. Need also rejects a null pointer that comes back
    // alongside a success code.
    ComPtr<IClassFactory> factory;
    comrt::check(CoGetClassObjectFromModule(module, clsid, IClassFactory::iid, factory.put_void()));
    comrt::Need(factory);
    ComPtr<I> object;
    comrt::check(factory->CreateInstance(nullptr, I::iid, object.put_void()));
    comrt::Need(object);
    return object;
}

template <class I>
ComPtr<I> CreateRegistered(const char* progId) {
    std::string text;
    // Reads the default value of the key "<progId>\CLSID", for example "X.Y\CLSID" for progId
    // "X.Y", and parses it as a GUID before creating through the class machinery.
    comrt::check(comrt::RegGetValue(std::string(progId) + "\\CLSID", "", &text));
    CLSID clsid{};
    comrt::check(comrt::GuidFromString(text, &clsid));
    return comrt::CreateInstance<I>(clsid);
}

HRESULT CallModuleExport(const std::string& path, const char* name) {
    // Guarded turns anything thrown inside into the returned HRESULT. The same path serves both
    // register and unregister, since the two exports share the DllRegisterServerFn type.
    return comrt::Guarded([&] {
        void* module = nullptr;
        comrt::check(CoLoadServerModule(path.c_str(), &module));
        void* proc = nullptr;
        comrt::check(CoGetModuleProc(module, name, &proc));
        DllRegisterServerFn fn = nullptr;
        // The looked-up address is an object pointer, so its bits are copied into the
        // function-pointer variable rather than converted.
        std::memcpy(&fn, &proc, sizeof fn);
        // The export's own HRESULT goes through check, so a failing export becomes this call's
        // result.
        comrt::check(comrt::Need(fn)());
    });
}

}  // namespace

// Members are built in declaration order: the claim, then the class objects, then the model, the
// kernel over that model, and the two lists. They are destroyed in reverse, so the model outlives
// the kernel and the claim is released last.
struct Host::State {
    HostToken token;
    ClassRegistration classes;
    ComPtr<DDComponentModel> model = DDComponentModel::CreateObject();
    ComPtr<DDKernel> kernel = DDKernel::CreateObject(model);
    ComPtr<DDReferenceList> commands = DDReferenceList::CreateObject();
    ComPtr<DDReferenceList> relations = DDReferenceList::CreateObject();
    ComPtr<IKernelInformation> info;
    std::vector<std::pair<std::string, HRESULT>> failures;
    std::size_t computeLogMark = 0;

    // This body runs before any member is destroyed. Detaching the data model and dropping info
    // releases the component's objects while the host's model, kernel and registered classes still
    // exist.
    ~State() {
        // The component goes first; the host's objects follow, the class
        // objects last.
        kernel->SetDataModel(nullptr);
        info = nullptr;
    }
};

Host::Host() : s_(std::make_unique<State>()) {}

Host::~Host() = default;

// The type library is read as JSON from resource "TYPELIB" 1 in the loaded module. Parsing without
// exceptions marks malformed bytes as discarded, and that case throws E_UNEXPECTED.
HRESULT Host::LoadModule(const std::string& path) {
    return comrt::Guarded([&] {
        void* module = nullptr;
        comrt::check(CoLoadServerModule(path.c_str(), &module));
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
        comrt::check(comrt::FindModuleResource(comrt::ModuleFromLoadHandle(module), "TYPELIB", 1, &data, &size));
        const auto lib = nlohmann::json::parse(data, data + size, nullptr, false);
        if (lib.is_discarded() || !lib.is_object()) comrt::Throw(E_UNEXPECTED);
        // Both objects are created before either is stored. A failure on the second therefore
        // leaves the previously loaded info and data model in place.
        auto info = CreateFromModule<IKernelInformation>(module, ClassIdOf(lib, "KernelInformation"));
        auto dataModel = CreateFromModule<IDDDataModel>(module, ClassIdOf(lib, "DDDataModel"));
        s_->info = std::move(info);
        AttachModel(std::move(dataModel));
    });
}

HRESULT Host::LoadRegistered() {
    return comrt::Guarded([&] {
        // Same order as LoadModule: both objects exist before the Host adopts either one.
        auto info = CreateRegistered<IKernelInformation>(ProgIdKernelInformation);
        auto dataModel = CreateRegistered<IDDDataModel>(ProgIdDataModel);
        s_->info = std::move(info);
        AttachModel(std::move(dataModel));
    });
}

HRESULT Host::Register(const std::string& path) { return CallModuleExport(path, "DllRegisterServer"); }

HRESULT Host::Unregister(const std::string& path) { return CallModuleExport(path, "DllUnregisterServer"); }

void Host::AttachModel(ComPtr<IDDDataModel> model) { s_->kernel->SetDataModel(std::move(model)); }

// Picks the component's Init member for the kind. The three relation kinds share InitRelations. An
// unknown kind returns E_INVALIDARG, and a missing data model returns E_UNEXPECTED.
HRESULT Host::Init(ItemKind kind) {
    using InitMember = HRESULT (IDDDataModel::*)(IDDComponentModel*, IDDReferenceList*, IDDReferenceList*);
    InitMember member = nullptr;
    switch (kind) {
        case hosttypes::ItemKind_Variable: member = &IDDDataModel::InitVariables; break;
        case hosttypes::ItemKind_Command: member = &IDDDataModel::InitCommands; break;
        case hosttypes::ItemKind_Menu: member = &IDDDataModel::InitMenus; break;
        case hosttypes::ItemKind_EditDisplay: member = &IDDDataModel::InitEditDisplays; break;
        case hosttypes::ItemKind_Method: member = &IDDDataModel::InitMethods; break;
        case hosttypes::ItemKind_RefreshRelation:
        case hosttypes::ItemKind_UnitRelation:
        case hosttypes::ItemKind_WriteAsOneRelation: member = &IDDDataModel::InitRelations; break;
        case hosttypes::ItemKind_Array: member = &IDDDataModel::InitArrays; break;
        case hosttypes::ItemKind_Collection: member = &IDDDataModel::InitCollections; break;
        default: return E_INVALIDARG;
    }
    ComPtr<IDDDataModel> dataModel = s_->kernel->DataModel();
    if (!dataModel) return E_UNEXPECTED;
    // These counted copies keep the model and lists referenced for the duration of the component
    // call.
    ComPtr<IDDComponentModel> model(s_->model);
    ComPtr<IDDReferenceList> commands(s_->commands);
    ComPtr<IDDReferenceList> relations(s_->relations);
    return (dataModel.get()->*member)(model.get(), commands.get(), relations.get());
}

HRESULT Host::InitAll() {
    using namespace hosttypes;
    // Each Init member is called once. RefreshRelation alone stands for the three relation kinds,
    // since all of them reach InitRelations. The loop stops at the first failure and returns it;
    // the Inits that already succeeded are not undone.
    for (ItemKind kind : {ItemKind_Variable, ItemKind_Command, ItemKind_Menu, ItemKind_EditDisplay, ItemKind_Method,
                          ItemKind_RefreshRelation, ItemKind_Array, ItemKind_Collection}) {
        const HRESULT hr = Init(kind);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

HRESULT Host::Compute(std::string_view name) {
    // Looks up by name with no kind given. The compute is fresh, so the item's attributes are
    // reset first.
    ItemBase* item = FindItem(name);
    if (!item) return TYPE_E_ELEMENTNOTFOUND;
    return s_->kernel->Compute(*item, true);
}

HRESULT Host::ComputeAll() {
    s_->failures.clear();
    // Records how many log texts existed before this run. ComputeLogMark then lets a caller read
    // only the texts this run added.
    s_->computeLogMark = s_->model->ErrorLog().Texts().size();
    // A snapshot, so that whatever a compute does to the table cannot upset the walk.
    std::vector<ComPtr<IDDItem>> items;
    items.reserve(s_->model->ItemTable().Entries().size());
    // Entries without an item are skipped. Copying each face holds the item for the walk.
    for (const auto& e : s_->model->ItemTable().Entries())
        if (e.item) items.push_back(e.face);
    HRESULT first = S_OK;
    for (const auto& face : items) {
        // Every item is computed even after a failure. Each failure records the item's name and
        // code, and the first failing code is returned, or S_OK when none failed.
        ItemBase* item = HostCast<ItemBase>(face);
        const HRESULT hr = s_->kernel->Compute(*item, true);
        if (FAILED(hr)) {
            s_->failures.emplace_back(item->NameUtf8(), hr);
            if (SUCCEEDED(first)) first = hr;
        }
    }
    return first;
}

const std::vector<std::pair<std::string, HRESULT>>& Host::ComputeFailures() const noexcept { return s_->failures; }

std::size_t Host::ComputeLogMark() const noexcept { return s_->computeLogMark; }

HRESULT Host::SetValue(std::string_view name, const Variant& value) {
    // Only a variable of that name is accepted. Guarded turns a throw from SetValue into the
    // returned code.
    auto* variable = Find<DDVariable>(name);
    if (!variable) return TYPE_E_ELEMENTNOTFOUND;
    return comrt::Guarded([&] { variable->SetValue(value); });
}

// The previous run is forgotten and the script installed before the method runs. The transcript
// and note are collected whether the run succeeded or not; a "RETURN" call is appended only on
// success. Clearing the script at the end keeps it from reaching later runs. The lookup sits
// inside Guarded, so a missing method shows up in run.result rather than as a throw.
MethodRunResult Host::RunMethod(std::string_view method, const MethodScript& script, bool inAbort) {
    MethodRunResult run;
    run.method = std::string(method);
    MethodRuns& runs = s_->model->Methods();
    runs.ForgetLast();
    runs.SetScript(script);
    run.result = comrt::Guarded([&] {
        ItemBase* item = FindItem(method, hosttypes::ItemKind_Method);
        if (!item) comrt::Throw(TYPE_E_ELEMENTNOTFOUND);
        ComPtr<IDDDataModel> dataModel = s_->kernel->DataModel();
        if (!dataModel) comrt::Throw(E_UNEXPECTED);
        ComPtr<IDDKernel> kernel(s_->kernel);
        ComPtr<IDDComponentModel> model(s_->model);
        BStr name(comrt::ToUtf16(method));
        ComPtr<IDDItem> obj = item->ItemFace();
        // The component receives the abort flag by pointer as a VARIANT_BOOL, converted from the
        // bool argument.
        VARIANT_BOOL abortFlag = inAbort ? VARIANT_TRUE : VARIANT_FALSE;
        comrt::check(
            dataModel->ExecuteMethodBody(kernel.get(), model.get(), name.addressof(), obj.addressof(), &abortFlag));
    });
    run.calls = runs.Transcript();
    run.note = runs.ScriptNote();
    if (SUCCEEDED(run.result)) run.calls.push_back({nlohmann::ordered_json::array({"RETURN"}), nullptr, {}});
    runs.SetScript({});
    return run;
}

// These getters hand out counted interface pointers. KernelInformation is null until a load
// succeeds, and DataModel is null until a model is attached.
ComPtr<IDDComponentModel> Host::ComponentModel() const { return ComPtr<IDDComponentModel>(s_->model); }
ComPtr<IDDItemTable> Host::Items() const { return ComPtr<IDDItemTable>(&s_->model->ItemTable()); }
ComPtr<IDDErrorLog> Host::ErrorLog() const { return ComPtr<IDDErrorLog>(&s_->model->ErrorLog()); }
ComPtr<IDDReferenceList> Host::CommandList() const { return ComPtr<IDDReferenceList>(s_->commands); }
ComPtr<IDDReferenceList> Host::RelationList() const { return ComPtr<IDDReferenceList>(s_->relations); }
ComPtr<IDDKernel> Host::Kernel() const { return ComPtr<IDDKernel>(s_->kernel); }
ComPtr<IKernelInformation> Host::KernelInformation() const { return s_->info; }
ComPtr<IDDDataModel> Host::DataModel() const { return s_->kernel->DataModel(); }

// These return plain references with no count taken, valid only while this Host lives.
DDComponentModel& Host::Model() const noexcept { return *s_->model; }
DDItemTable& Host::ItemTable() const noexcept { return s_->model->ItemTable(); }
DDErrorLog& Host::Log() const noexcept { return s_->model->ErrorLog(); }
DDReferenceList& Host::Commands() const noexcept { return *s_->commands; }
DDReferenceList& Host::Relations() const noexcept { return *s_->relations; }
DDKernel& Host::KernelObject() const noexcept { return *s_->kernel; }

ItemBase* Host::FindItem(std::string_view name, std::optional<std::int32_t> kind) const {
    // The table is searched with the UTF-8 name converted to UTF-16. A given kind narrows the
    // match.
    return s_->model->ItemTable().Find(comrt::ToUtf16(name), kind);
}

}  // namespace refhost
