// Run-time reference paths, evaluated through the kernel at every call.
#include "structure/paths.h"

#include "server/host_calls.h"

namespace ddk {

using comrt::check;
using comrt::Need;
using comrt::Variant;

namespace {

// One member look-up from the current item; a skipped step (no current item,
// or an item without a collection face) leaves Nothing.
ComPtr<IDDItem> MemberStep(IDDKernel* kernel, const ComPtr<IDDItem>& current, Text member) {
    if (!current) return {};
    ComPtr<IDDCollection> collection;
    check(current->get_AsCollection(collection.put()));
    if (!collection) return {};
    Variant name = Variant::Str(member);
    ComPtr<IDispatch> found;
    check(kernel->ResolveMember(collection.addressof(), name.get(), found.put()));
    return TakeAs<IDDItem>(found);
}

ComPtr<IDDItem> ElementStep(IDDKernel* kernel, const ComPtr<IDDItem>& current, Variant* index) {
    if (!current || !index) return {};
    ComPtr<IDDArray> array;
    check(current->get_AsArray(array.put()));
    if (!array) return {};
    ComPtr<IDispatch> found;
    check(kernel->ResolveElement(array.addressof(), index->get(), found.put()));
    return TakeAs<IDDItem>(found);
}

// The start item's generic face; Nothing when the kernel knows no such item.
template <class Face>
ComPtr<IDDItem> StartItem(const ComPtr<Face>& start) {
    ComPtr<IDDItem> item;
    if (start) check(start->get_AsItem(item.put()));
    return item;
}

}  // namespace

PathResult EvaluatePath(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                        const PathSite& site) {
    IDDKernel* kernel = Need(Kernel);
    const ReferencePath& path = site.path;
    ComPtr<IDDItem> current;

    // Every Nothing check follows its step, also a step skipped after an
    // earlier Nothing: the site's text is then reported again.
    const auto nothingCheck = [&] {
        if (current) return true;
        ReportError(ComponentModel, site.nothingText);
        return false;
    };

    if (path.startKind == hosttypes::ItemKind_Collection) {
        auto start = NewReference(path.start, hosttypes::ItemKind_Collection);
        ComPtr<IDispatch> resolved;
        check(kernel->ResolveCollection(start.addressof(), resolved.put()));
        current = StartItem(TakeAs<IDDCollection>(resolved));

        current = MemberStep(kernel, current, path.first);
        nothingCheck();
        current = MemberStep(kernel, current, path.second);
        if (!nothingCheck()) return {};
    } else {
        auto start = NewReference(path.start, hosttypes::ItemKind_Array);
        ComPtr<IDispatch> resolved;
        check(kernel->ResolveArray(start.addressof(), resolved.put()));
        current = StartItem(TakeAs<IDDArray>(resolved));

        auto indexReference = NewReference(path.indexVariable, hosttypes::ItemKind_Variable);
        ComPtr<IDispatch> indexObject;
        check(kernel->ResolveVariable(indexReference.addressof(), indexObject.put()));
        const auto indexVariable = TakeAs<IDDVariable>(indexObject);
        // Passed on exactly as read: the kernel answers for any value.
        std::optional<Variant> index;
        if (indexVariable) check(indexVariable->get_Value(index.emplace().put()));

        current = ElementStep(kernel, current, index ? &*index : nullptr);
        const bool found = nothingCheck();
        if (path.first.empty()) {
            if (!found) return {};
        } else {
            current = MemberStep(kernel, current, path.first);
            if (!nothingCheck()) return {};
        }
    }

    PathResult result;
    check(current->get_Reference(result.reference.put()));
    if (!result.reference) {
        // An item without a reference names nothing the slot could hold.
        ReportError(ComponentModel, site.nothingText);
        return {};
    }
    if (site.variablesText) {
        std::int32_t kind = -1;
        check(result.reference->get_Kind(&kind));
        if (kind != hosttypes::ItemKind_Variable) {
            ReportError(ComponentModel, *site.variablesText);
            return {};
        }
    }
    result.item = std::move(current);
    return result;
}

}  // namespace ddk
