// The root of the online menu tree, its three overview pages and the
// navigation menus below them.
#include "menus/online.h"

namespace ddk {

namespace {

// Shared by all three overview pages, so the label does not show which page the root chose.
constexpr Text OverviewLabel = u"Overview";

// Reported by the non-QRV overview's guarded path. The first text is used when a hop reaches no
// item or the item has no reference. The second is used when the reference's kind is none of the
// four accepted kinds.
constexpr PathTexts At35_40{
    u"5F2B0301basic_menu.dd:  35, 40: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:  35, 40: reference must evaluate to variables, menus, edit displays, or methods "};
// The same two messages, used by the PVisPT overview's path.
constexpr PathTexts At49_40{
    u"5F2B0301basic_menu.dd:  49, 40: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:  49, 40: reference must evaluate to variables, menus, edit displays, or methods "};
// The same two messages, used by the PVisnotPT overview's path.
constexpr PathTexts At64_40{
    u"5F2B0301basic_menu.dd:  64, 40: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:  64, 40: reference must evaluate to variables, menus, edit displays, or methods "};

// Appended after the overview choice with no condition, so the root keeps these two menus even
// when no overview page was added.
constexpr MenuEntryDef RootTail[] = {
    MenuRef(u"Configure_hh"),
    MenuRef(u"Service_Tools_hh"),
};

constexpr MenuEntryDef OverviewNonQrvEntries[] = {
    MenuRef(u"device_status_menu"),
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", At35_40, DisplayReadOnly),
    VariableRef(u"loopCurrent", DisplayReadOnly),
    MenuRef(u"Device_Information_hh"),
};

// The two overview pages of a meter with temperature sensor: twins that
// differ in the path's position and the measured value shown fourth.
ComPtr<IDDMenu> OverviewQrv(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                            IDDMenu*& Obj, const PathTexts& at, Text measuredValue) {
    // A local array rather than a constant one, because the path texts and the fourth value change
    // per call. MenuRecipe finishes with it before returning.
    const MenuEntryDef entries[] = {
        MenuRef(u"device_status_menu"),
        VariableRef(u"primary_variable_code", DisplayReadOnly),
        GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", at, DisplayReadOnly),
        VariableRef(measuredValue, DisplayReadOnly),
        VariableRef(u"loopCurrent", DisplayReadOnly),
        MenuRef(u"Device_Information_hh"),
    };
    return MenuRecipe(Kernel, ComponentModel, Obj, OverviewLabel, entries);
}

constexpr MenuEntryDef ConfigureEntries[] = {
    MenuRef(u"Guided_Setup_hh"),
    MenuRef(u"Manual_Setup_hh"),
};

constexpr MenuEntryDef ServiceToolsEntries[] = {
    MenuRef(u"Alerts_menu_hh"), MenuRef(u"Variables_hh"), MenuRef(u"Trends_hh"),
    MenuRef(u"Maintenance_hh"), MenuRef(u"Simulate_hh"),
};

constexpr MenuEntryDef DeviceInformationEntries[] = {
    MenuRef(u"Identification_hh"),
    MenuRef(u"Revision_Numbers_hh"),
    MenuRef(u"Sensor_hh"),
    MenuRef(u"Alarm_Type_and_Security_hh"),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_root_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Online");
    m.NewList();
    // Three decisions of their own, each reading anew; the first one's THEN
    // branch is empty.
    if (!m.Holds(TransmitterMode == 1)) m.Add(MenuRef(u"Overview_hh_nonQRV"));
    // Worked cases: with mode 1 and code 6, this test is true And false, so only the next test
    // adds a page. With mode 2, the first test has already added the non-QRV page and both Ands
    // are false. With a null mode, the first test adds, and here null And a Boolean gives false or
    // null, so nothing more is added. The mode is read again in each test.
    if (m.Holds((TransmitterMode == 1) & (PrimaryVariableCode != 6))) m.Add(MenuRef(u"Overview_hh_QRV_PVisnotPT"));
    if (m.Holds((TransmitterMode == 1) & (PrimaryVariableCode == 6))) m.Add(MenuRef(u"Overview_hh_QRV_PVisPT"));
    m.Add(RootTail);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Overview_hh_nonQRV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, OverviewLabel, OverviewNonQrvEntries);
}

ComPtr<IDDMenu> MenuAttrs_Overview_hh_QRV_PVisPT(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return OverviewQrv(Kernel, ComponentModel, Obj, At49_40, u"volFlowValue");
}

ComPtr<IDDMenu> MenuAttrs_Overview_hh_QRV_PVisnotPT(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDMenu*& Obj) {
    return OverviewQrv(Kernel, ComponentModel, Obj, At64_40, u"procTempValue");
}

ComPtr<IDDMenu> MenuAttrs_Configure_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Configure", ConfigureEntries);
}

ComPtr<IDDMenu> MenuAttrs_Service_Tools_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Service Tools", ServiceToolsEntries);
}

ComPtr<IDDMenu> MenuAttrs_Device_Information_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Device Information", DeviceInformationEntries);
}

}  // namespace ddk
