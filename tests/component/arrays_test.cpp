// The device-variable arrays as the host receives them: their elements,
// the recipe's host calls, resolution of elements through the kernel, and
// failures of every host call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comrt/object.h"
#include "host_support.h"
#include "structure/arrays.h"
#include "structure/recipe.h"

namespace ddk::testing {
namespace {

using comrt::BStr;
using comrt::Variant;
using hosttypes::IDDArrayElement;
using hosttypes::IDDArrayElementList;
using hosttypes::IDDItem;

// Help text expected on both deviceVariables and burstVariables. The tests compare the whole
// string, so the host must get it unchanged, with every language-tagged section.
constexpr char16_t FieldDeviceVariableHelp[] =
    u"Field Device Variable- Digital measurement that changes with respect to time without user intervention."
    u"|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur."
    u"|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann."
    u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
    u"eikyousaremasenn.";
// Help text expected on primary_variables. The same string appears again in the expected trace and
// in the expected dump further down.
constexpr char16_t PrimaryVariablesHelp[] = u"Transmitter Variables that can be assigned to the PV Dynamic Variable.";

// One array element cut down to what the tests compare: its index, the name its reference targets
// and its description. The defaulted equality compares all three members, so vectors of these
// compare element by element, in order.
struct ExpectedElement {
    std::int16_t index;
    std::u16string collection;
    std::u16string description;
    friend bool operator==(const ExpectedElement&, const ExpectedElement&) = default;
};

// Lets gtest print a mismatching element readably, converting both UTF-16 strings to UTF-8.
void PrintTo(const ExpectedElement& e, std::ostream* os) {
    *os << e.index << " " << comrt::ToUtf8(e.collection) << " \"" << comrt::ToUtf8(e.description) << "\"";
}

// Every device-variable code in ascending order, with the arrays that carry it.
struct CodeRow {
    ExpectedElement element;
    // Whether deviceVariables, burstVariables and primary_variables, in that order, list this
    // code.
    bool device, burst, primary;
};
// Rows must stay in ascending index order, because ExpectedElements keeps this order and the tests
// expect the host to hold the elements the same way. Code 7 has no row, and 250 belongs only to
// burstVariables.
const CodeRow Codes[] = {
    {{0, u"volFlowRate", u"Volume Flow"}, true, true, true},
    {{1, u"sheddingRate", u"Shedding Frequency"}, true, true, false},
    {{2, u"pulseRate", u"Pulse Frequency"}, true, true, false},
    {{3, u"total", u"Total"}, true, true, false},
    {{4, u"velFlowRate", u"Velocity Flow"}, true, true, true},
    {{5, u"massFlowRate", u"Mass Flow"}, true, true, true},
    {{6, u"measProcessTemp", u"Process Temperature"}, true, true, true},
    {{8, u"measProcessDens", u"Process Density"}, true, true, false},
    {{9, u"coldJunctionTemp", u"Cold Junction Temperature"}, true, true, false},
    {{10, u"electronics_temperature", u"Electronics Temperature"}, true, true, false},
    {{11, u"signal_str", u"Signal Strength"}, true, true, false},
    {{12, u"correctedVolumeFlow", u"Corrected Volume Flow"}, true, true, true},
    {{250, u"scratchData", u"Not Used"}, false, true, false},
};

struct ArrayCase {
    const char* name;
    const char16_t* help;
    // Pointer to the CodeRow column that decides whether a code belongs to this array.
    bool CodeRow::*carries;
    // Must equal the indexes ExpectedElements yields for the same case, for example 0, 4, 5, 6 and
    // 12 for primary_variables.
    std::vector<std::int16_t> indexes;  // the valid indexes an index variable gets
};
// Tests also pick cases by position, with ArrayCases[0] being deviceVariables and ArrayCases[2]
// primary_variables, so the order of these rows matters.
const ArrayCase ArrayCases[] = {
    {"deviceVariables", FieldDeviceVariableHelp, &CodeRow::device, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
    {"burstVariables", FieldDeviceVariableHelp, &CodeRow::burst, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 250}},
    {"primary_variables", PrimaryVariablesHelp, &CodeRow::primary, {0, 4, 5, 6, 12}},
};

// Filters Codes through the case's member pointer and keeps table order. For primary_variables
// only the rows whose primary column is true pass, giving codes 0, 4, 5, 6 and 12.
std::vector<ExpectedElement> ExpectedElements(const ArrayCase& array) {
    std::vector<ExpectedElement> elements;
    for (const CodeRow& row : Codes)
        if (row.*array.carries) elements.push_back(row.element);
    return elements;
}

class Arrays : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        // Every test starts from a host whose items are all initialised; a failure here ends the
        // test before its body runs.
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    refhost::DDArray& Array(const char* name) {
        auto* array = host().Find<refhost::DDArray>(name);
        // Throwing instead of returning null lets callers chain on the reference; gtest reports
        // the uncaught exception as a failure of the test.
        if (!array) throw std::runtime_error(std::string("no array ") + name);
        return *array;
    }

    // The elements the host holds, with every element's help and reference kind checked on the way.
    std::vector<ExpectedElement> Elements(const char* name) {
        std::vector<ExpectedElement> out;
        const refhost::DDArrayElementList* list = Array(name).ElementList();
        // A missing list is recorded as a failure and yields an empty vector, so the caller's
        // comparison fails too instead of dereferencing null.
        EXPECT_NE(list, nullptr);
        if (!list) return out;
        for (const auto& face : list->Elements()) {
            // The list holds interface pointers. Casting back to the host's own element class
            // gives access to its stored values; anything else is reported and skipped.
            auto* e = refhost::HostCast<refhost::DDArrayElement>(face);
            EXPECT_NE(e, nullptr);
            if (!e) continue;
            const refhost::Target target = refhost::ReadTarget(e->Reference().get());
            EXPECT_EQ(target.kind, hosttypes::ItemKind_Collection);
            // The help must have been written and be the empty string, not left null.
            EXPECT_TRUE(e->Help() && !e->Help()->is_null() && e->Help()->view().empty()) << "help is the empty string";
            out.push_back({e->Index().value_or(-1), target.name.value_or(u"<none>"),
                           e->Description() ? std::u16string(e->Description()->view()) : u"<none>"});
        }
        return out;
    }
};

TEST_F(Arrays, EachArrayListsItsCodesInAscendingOrderWithHelp) {
    for (const ArrayCase& c : ArrayCases) {
        SCOPED_TRACE(c.name);
        // Computing runs the array's recipe through the host; help and elements are read only
        // afterwards.
        ASSERT_EQ(host().Compute(c.name), S_OK);
        ASSERT_TRUE(Array(c.name).Help().has_value());
        EXPECT_EQ(Array(c.name).Help()->view(), std::u16string_view(c.help));
        EXPECT_EQ(Elements(c.name), ExpectedElements(c));
    }
}

TEST_F(Arrays, RecipeMakesExactlyItsCallsPerElement) {
    // Clearing first and switching off right after the compute leaves exactly the calls made for
    // this one array in the trace.
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("primary_variables"), S_OK);
    refhost::Trace::Off();
    // The three calls before any element: the array's help, then a new element list that is put on
    // the array.
    std::vector<std::string> expected{
        "IDDArray.Help put(\"Transmitter Variables that can be assigned to the PV Dynamic Variable.\")",
        "new DDArrayElementList",
        "IDDArray.Elements putref(<DDArrayElementList>)",
    };
    // Each element adds the same nine calls in this order. primary_variables has five elements, so
    // 3 + 9 × 5 = 48 lines are expected.
    for (const ExpectedElement& e : ExpectedElements(ArrayCases[2])) {
        const std::string index = std::to_string(e.index);
        const std::string name = comrt::ToUtf8(e.collection);
        for (const std::string& line : {
                 std::string("new DDArrayElement"),
                 "IDDArrayElement.Index put(" + index + ")",
                 std::string("new DDReference"),
                 "IDDReference.SetTarget(\"" + name + "\", 9)",
                 "IDDArrayElement.Reference putref(<DDReference " + name + " 9>)",
                 "IDDArrayElement.Description put(\"" + comrt::ToUtf8(e.description) + "\")",
                 std::string("IDDArrayElement.Help put(\"\")"),
                 std::string("IDDArray.Elements get"),
                 "IDDArrayElementList.Add(<DDArrayElement " + index + ">, 0, 0)",
             })
            expected.push_back(line);
    }
    EXPECT_EQ(refhost::Trace::Lines(), expected);
}

// The component's own list replacement, without the host's fresh state in between.
TEST_F(Arrays, EveryRequestPutsANewListHoldingEachElementOnce) {
    // Calls the component directly twice, with no host().Compute in between, so the second request
    // meets the list the first one put.
    refhost::DDArray& array = Array("deviceVariables");
    BStr name(u"deviceVariables");
    ComPtr<IDDArray> obj(&array);
    std::vector<const refhost::DDArrayElementList*> lists;
    for (int request = 0; request < 2; ++request) {
        ComPtr<IDDArray> result;
        // The array goes in through one pointer argument and comes back through result.
        ASSERT_EQ(model()->ComputeArrayAttrs(host().Kernel().get(), host().ComponentModel().get(), name.addressof(),
                                             obj.addressof(), result.put()),
                  S_OK);
        // The component hands back the very array object it was given.
        EXPECT_EQ(result.get(), obj.get());
        lists.push_back(array.ElementList());
        // After each request the list holds every element exactly once, so the second request did
        // not add to the first list's elements.
        EXPECT_EQ(Elements("deviceVariables"), ExpectedElements(ArrayCases[0]));
    }
    // The second request put a different list object on the array.
    EXPECT_NE(lists[0], lists[1]);
}

// What an index variable walks: the element list's standard enumerator and each element's Index.
TEST_F(Arrays, EnumeratedIndexesAreTheValidCodes) {
    for (const ArrayCase& c : ArrayCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host().Compute(c.name), S_OK);
        ComPtr<IDDArray> array(&Array(c.name));
        ComPtr<IDDArrayElementList> list;
        ASSERT_EQ(array->get_Elements(list.put()), S_OK);
        ComPtr<IUnknown> unknown;
        // The enumerator comes back as IUnknown and is then queried for IEnumVARIANT.
        ASSERT_EQ(list->get__NewEnum(unknown.put()), S_OK);
        auto enumerator = unknown.as<IEnumVARIANT>();
        std::vector<std::int16_t> indexes;
        Variant item;
        ULONG fetched = 0;
        // The loop ends at the first call that returns anything but S_OK or fetches no item.
        while (enumerator->Next(1, item.put(), &fetched) == S_OK && fetched == 1) {
            // Each item must hold a dispatch pointer, which is then queried for the element
            // interface to read its Index.
            ASSERT_EQ(item.vt(), VT_DISPATCH);
            auto element = ComPtr<IDispatch>(item->pdispVal).as<IDDArrayElement>();
            std::int16_t index = -1;
            ASSERT_EQ(element->get_Index(&index), S_OK);
            indexes.push_back(index);
        }
        // The enumerated indexes must equal the case's valid codes in the same order, so
        // enumeration follows the order in which the elements were added.
        EXPECT_EQ(indexes, c.indexes);
    }
}

TEST_F(Arrays, KernelResolvesElementsToTheirCollections) {
    struct Case {
        const char* array;
        std::int16_t index;
        const char* item;  // null: no element of that index
    };
    // Index 7 is a code of no array, and 250 belongs only to burstVariables, so those cases expect
    // no element at all.
    const Case cases[] = {
        {"deviceVariables", 0, "volFlowRate"},   {"deviceVariables", 8, "measProcessDens"},
        {"deviceVariables", 12, "correctedVolumeFlow"}, {"deviceVariables", 7, nullptr},
        {"deviceVariables", 250, nullptr},      {"burstVariables", 250, "scratchData"},
        {"burstVariables", 7, nullptr},         {"primary_variables", 12, "correctedVolumeFlow"},
        {"primary_variables", 1, nullptr},
    };
    ComPtr<IDDKernel> kernel = host().Kernel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.array) + "[" + std::to_string(c.index) + "]");
        // Never computed before: resolution computes the array first.
        ComPtr<IDDArray> array(&Array(c.array));
        // The index is passed as a two-byte integer variant.
        Variant index = Variant::I2(c.index);
        ComPtr<IDispatch> result;
        // A missing element still gives S_OK, with a null result.
        ASSERT_EQ(kernel->ResolveElement(array.addressof(), index.get(), result.put()), S_OK);
        if (!c.item) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        // The resolved object is queried for IDDItem and cast back to the host's item class to
        // read its name and kind.
        auto* item = refhost::HostCast<refhost::ItemBase>(result.as<IDDItem>());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->NameUtf8(), c.item);
        EXPECT_EQ(item->Kind(), hosttypes::ItemKind_Collection);
    }
}

TEST_F(Arrays, DumpShowsHelpAndElements) {
    const auto dump = host().DumpJson();
    nlohmann::ordered_json primary;
    // Takes the dump entry named primary_variables. If there is none, primary stays null and the
    // comparison below fails.
    for (const auto& item : dump["items"])
        if (item["name"] == "primary_variables") primary = item;
    // Builds one element as the dump writes it: index, description, the empty help, and the
    // reference's target name with the same kind number the trace shows.
    auto element = [](int index, const char* name, const char* description) {
        return nlohmann::ordered_json{{"Index", index},
                                      {"Description", description},
                                      {"Help", ""},
                                      {"Reference", {{"Name", name}, {"Kind", 9}}}};
    };
    // The expected elements are the primary_variables codes in ascending order, as in the other
    // tests.
    const nlohmann::ordered_json expected{
        {"name", "primary_variables"},
        {"kind", "Array"},
        {"Help", "Transmitter Variables that can be assigned to the PV Dynamic Variable."},
        {"Elements",
         {element(0, "volFlowRate", "Volume Flow"), element(4, "velFlowRate", "Velocity Flow"),
          element(5, "massFlowRate", "Mass Flow"), element(6, "measProcessTemp", "Process Temperature"),
          element(12, "correctedVolumeFlow", "Corrected Volume Flow")}},
    };
    EXPECT_EQ(primary, expected);
}

// An array face that gives back no element list although the call succeeds.
class ListlessArray final : public comrt::ComObject<ListlessArray, IDDArray> {
public:
    // Reference and item access report E_NOTIMPL.
    HRESULT putref_Reference(hosttypes::IDDReference**) override { return E_NOTIMPL; }
    HRESULT get_Reference(hosttypes::IDDReference**) override { return E_NOTIMPL; }
    HRESULT get_AsItem(IDDItem**) override { return E_NOTIMPL; }
    // Accepting the help lets the recipe go on to ask for the list.
    HRESULT put_Help(BSTR) override { return S_OK; }
    // Succeeds but hands back a null list, which the recipe must answer with E_POINTER.
    HRESULT get_Elements(IDDArrayElementList** result) override {
        *result = nullptr;
        return S_OK;
    }
    // Putting a list is accepted and dropped, so a later get still yields null.
    HRESULT putref_Elements(IDDArrayElementList*) override { return S_OK; }
};

TEST_F(Arrays, ANullListFromTheHostEndsTheRecipeWithEPointer) {
    auto array = ListlessArray::Create();
    IDDArray* obj = array.get();
    // A single element, index 3 targeting the collection total, so the recipe needs the list.
    const ElementDef one[] = {{3, {u"total", hosttypes::ItemKind_Collection}, u"Total"}};
    // Guarded runs the recipe and turns what it throws into an HRESULT.
    const HRESULT hr = comrt::Guarded(
        [&] { (void)ArrayRecipe(host().Kernel(), host().ComponentModel(), obj, std::nullopt, one); });
    EXPECT_EQ(hr, E_POINTER);
    // The caller's array pointer is left as it was.
    EXPECT_EQ(obj, array.get());
}

// For each array, the sweep makes the host calls of its compute fail in turn and then checks the
// state left behind by each failure.
TEST(ArraysFaultSweep, EveryHostCallOfEveryArrayProcedure) {
    for (const ArrayCase& c : ArrayCases) {
        SweepTarget target;
        target.title = c.name;
        target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
        target.run = [name = std::string(c.name)](refhost::Host& host) { return host.Compute(name); };
        // The second argument is not used here.
        target.check = [&c](refhost::Host& host, std::size_t) {
            // The array keeps the elements appended before the failure, in order.
            std::size_t added = 0;
            // Counts the element-list Add calls that succeeded before the failing one.
            for (const auto& call : refhost::Trace::Entries())
                if (!call.failed && call.member == "IDDArrayElementList.Add") ++added;
            const auto* array = host.Find<refhost::DDArray>(c.name);
            ASSERT_NE(array, nullptr);
            std::vector<std::int16_t> indexes;
            for (const auto& e : array->ElementList()->Elements())
                indexes.push_back(refhost::HostCast<refhost::DDArrayElement>(e)->Index().value_or(-1));
            // The kept elements must be exactly the first valid codes, as many as were added. For
            // example, two successful Adds on primary_variables leave indexes 0 and 4.
            EXPECT_EQ(indexes, std::vector<std::int16_t>(c.indexes.begin(),
                                                         c.indexes.begin() + static_cast<std::ptrdiff_t>(added)));
        };
        const std::size_t calls = Sweep(target);
        // Three calls for the array plus nine per element: 48 for primary_variables, 111 for
        // deviceVariables and 120 for burstVariables.
        EXPECT_EQ(calls, 3 + 9 * c.indexes.size()) << c.name;
    }
}

}  // namespace
}  // namespace ddk::testing
