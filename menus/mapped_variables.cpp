// The mapped-variable pages: one page per dynamic variable, each showing the
// variable's mapping code and the value of the device variable it selects.
#include "menus/online.h"

namespace ddk {

namespace {

// The two texts handed to GuardedPath for the primary variable's value path.
constexpr PathTexts At1147_42{
    u"5F2B0301basic_menu.dd:1147, 42: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1147, 42: reference must evaluate to variables, menus, edit displays, or methods "};

// References to the four dynamic-variable pages, followed by loopCurrent shown read-only.
constexpr MenuEntryDef MappedVariablesEntries[] = {
    MenuRef(u"pv_group_hh"),
    MenuRef(u"sv_group_hh"),
    MenuRef(u"tv_group_hh"),
    MenuRef(u"qv_group_hh"),
    VariableRef(u"loopCurrent", DisplayReadOnly),
};

// The primary page is fixed: its code and the guarded value path, with no decision list.
constexpr MenuEntryDef PvGroupEntries[] = {
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", At1147_42, DisplayReadOnly),
};

// What sets the secondary, third and fourth variable pages apart.
struct MappedPage {
    Text label;
    Text code;        // the page's own mapping code
    Text collection;  // the page's own dynamic-variable collection
    // step4, step9 and step10 hold the texts that ownValue passes to GuardedPath in the three
    // branches that show the page's own collection.
    PathTexts step4;
    PathTexts step9;
    PathTexts step10;
};

// Each page names its own code variable and collection, and has its own texts for the three
// guarded steps.
constexpr MappedPage SecondaryPage{
    u"Secondary Variable",
    u"secondary_variable_code",
    u"secondary_variable",
    {u"5F2B0301basic_menu.dd:1183, 65: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1183, 65: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"5F2B0301basic_menu.dd:1218, 65: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1218, 65: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"5F2B0301basic_menu.dd:1225, 65: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1225, 65: reference must evaluate to variables, menus, edit displays, or methods "},
};

constexpr MappedPage TertiaryPage{
    u"Third Variable",
    u"tertiary_variable_code",
    u"tertiary_variable",
    {u"5F2B0301basic_menu.dd:1277, 64: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1277, 64: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"5F2B0301basic_menu.dd:1312, 64: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1312, 64: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"5F2B0301basic_menu.dd:1319, 64: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1319, 64: reference must evaluate to variables, menus, edit displays, or methods "},
};

constexpr MappedPage QuaternaryPage{
    u"Fourth Variable",
    u"quaternary_variable_code",
    u"quaternary_variable",
    {u"5F2B0301basic_menu.dd:1371, 66: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1371, 66: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"5F2B0301basic_menu.dd:1406, 66: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1406, 66: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"5F2B0301basic_menu.dd:1413, 66: reference evaluates to Nothing",
     u"5F2B0301basic_menu.dd:1413, 66: reference must evaluate to variables, menus, edit displays, or methods "},
};

// A read-only path to the DIGITAL_VALUE of a named collection, without guard texts.
constexpr MenuEntryDef NamedValue(Text collection) {
    return UnguardedPath(collection, u"DIGITAL_VALUE", DisplayReadOnly);
}

// The page's code, then the first step of the decision list whose
// condition holds; later steps are not evaluated.
ComPtr<IDDMenu> MappedValuePage(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                IDDMenu*& Obj, const MappedPage& page) {
    // A live view of the page's own code variable; each Holds below reads it again.
    const Live own{page.code};
    // Builds the guarded path into the page's own collection, using the texts of the step that
    // chose it.
    const auto ownValue = [&](const PathTexts& at) {
        return GuardedPath(page.collection, u"DEVICE_VARIABLE", u"DIGITAL_VALUE", at, DisplayReadOnly);
    };
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(page.label);
    m.NewList();
    // The code entry is always first, and the chain below adds exactly one value entry after it.
    m.Add(VariableRef(page.code, DisplayReadOnly));
    // For example, own 8 shows measProcessDens; own 5 with a PrimaryVariableCode of 5 shows the
    // step4 path; own 5 with a PrimaryVariableCode of 0 falls through to own != 11 and shows the
    // step10 path; own 11 with a different primary code shows signalStrength. The second
    // PrimaryVariableCode test can hold only if a fresh read differs from the earlier one.
    if (m.Holds(own == 3))
        m.Add(VariableRef(u"totalValue", DisplayReadOnly));
    else if (m.Holds(own == 8))
        m.Add(NamedValue(u"measProcessDens"));
    else if (m.Holds(own == 10))
        m.Add(NamedValue(u"electronics_temperature"));
    else if (m.Holds(PrimaryVariableCode == own))
        m.Add(ownValue(page.step4));
    else if (m.Holds(own == 1))
        m.Add(NamedValue(u"sheddingRate"));
    else if (m.Holds(own == 2))
        m.Add(NamedValue(u"pulseRate"));
    else if (m.Holds(own == 6))
        m.Add(NamedValue(u"measProcessTemp"));
    else if (m.Holds(own == 9))
        m.Add(NamedValue(u"coldJunctionTemp"));
    else if (m.Holds(PrimaryVariableCode == own))
        m.Add(ownValue(page.step9));
    else if (m.Holds(own != 11))
        m.Add(ownValue(page.step10));
    else
        m.Add(VariableRef(u"signalStrength", DisplayReadOnly));
    return m.Result();
}

}  // namespace

// Lists the four variable pages and the loop current.
ComPtr<IDDMenu> MenuAttrs_Mapped_Variables_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Mapped Variables", MappedVariablesEntries);
}

ComPtr<IDDMenu> MenuAttrs_pv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Primary Variable", PvGroupEntries);
}

// The secondary, third and fourth pages share MappedValuePage and differ only in the MappedPage
// they pass.
ComPtr<IDDMenu> MenuAttrs_sv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MappedValuePage(Kernel, ComponentModel, Obj, SecondaryPage);
}

ComPtr<IDDMenu> MenuAttrs_tv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MappedValuePage(Kernel, ComponentModel, Obj, TertiaryPage);
}

ComPtr<IDDMenu> MenuAttrs_qv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MappedValuePage(Kernel, ComponentModel, Obj, QuaternaryPage);
}

}  // namespace ddk
