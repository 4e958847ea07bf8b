// The temperature-compensation pages of a liquid, in twins: the `_hh` set
// that Manual_Setup_hh lists while the meter compensates a liquid, whose
// liquid and pressure may be edited, and the read-only `_hh1` set; and the
// temperature/density grids of two to five points.
#include <cstddef>

#include "menus/configuration.h"

namespace ddk {

using namespace setup_values;

namespace {

constexpr Text TcompLiquidLabel = u"TComp Liquid";
// German before French, no Japanese section.
constexpr Text ProcessConditionsLabel = u"Process Conditions"
                                        u"|de|Prozeßbedingungen"
                                        u"|fr|Conditions du processus";
// The same text as the value 0 of mv_liquid.
constexpr Text UserDefinedLabel = u"User Defined";
constexpr Text TableGridLabel = u"Configure Temperature/Density Points";

constexpr Text TemperaturePoints[] = {u"temp_point_1", u"temp_point_2", u"temp_point_3", u"temp_point_4",
                                      u"temp_point_5"};
constexpr Text DensityPoints[] = {u"density_point_1", u"density_point_2", u"density_point_3", u"density_point_4",
                                  u"density_point_5"};

constexpr MenuEntryDef UserDefinedHead[] = {
    VariableRef(u"tcomp_liquid_temperature_units", DisplayReadOnly),
    VariableRef(u"tcomp_liquid_measProcDensityUnits", DisplayReadOnly),
    VariableRef(u"tcomp_number", DisplayReadOnly),
};

// What the twins of a pair do not share.
struct TcompLiquidTwin {
    Qualifiers liquid;  // of mv_liquid
    Text processGroup;  // listed for any liquid but the user-defined one
    Text userDefined;   // listed for the user-defined liquid
};
constexpr TcompLiquidTwin EditableLiquid{DisplayOnly, u"process_group_hh", u"user_defined_group_hh"};
constexpr TcompLiquidTwin ReadOnlyLiquid{DisplayReadOnly, u"process_group_hh1", u"user_defined_group_hh1"};

ComPtr<IDDMenu> TcompLiquid(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                            IDDMenu*& Obj, const TcompLiquidTwin& twin) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(TcompLiquidLabel);
    m.NewList();
    m.Add(VariableRef(u"mv_liquid", twin.liquid));
    // Two decisions of their own, each reading the liquid anew.
    if (m.Holds(MvLiquid != 0)) m.Add(MenuRef(twin.processGroup));
    if (m.Holds(MvLiquid == 0)) m.Add(MenuRef(twin.userDefined));
    return m.Result();
}

ComPtr<IDDMenu> ProcessGroup(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                             IDDMenu*& Obj, Qualifiers pressure) {
    const MenuEntryDef entries[] = {VariableRef(u"processPress", pressure)};
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessConditionsLabel, entries);
}

// The units, the number of points and the read-only grid of that number;
// only the `_hh` twin offers the method that enters the table.
ComPtr<IDDMenu> UserDefinedGroup(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                 IDDMenu*& Obj, bool withTableMethod) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(UserDefinedLabel);
    m.NewList();
    m.Add(UserDefinedHead);
    // Four decisions of their own, each reading the number anew.
    if (m.Holds(TcompNumber == 2)) m.Add(MenuRef(u"table_grid_21_screen_hh"));
    if (m.Holds(TcompNumber == 3)) m.Add(MenuRef(u"table_grid_31_screen_hh"));
    if (m.Holds(TcompNumber == 4)) m.Add(MenuRef(u"table_grid_41_screen_hh"));
    if (m.Holds(TcompNumber == 5)) m.Add(MenuRef(u"table_grid_51_screen_hh"));
    if (withTableMethod) m.Add(MethodRef(u"configureTable_method_basic"));
    return m.Result();
}

// A grid of `points` pairs: all temperatures first, then all densities, in
// ascending point number, every entry with the same qualifiers.
ComPtr<IDDMenu> TableGrid(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                          IDDMenu*& Obj, std::size_t points, Qualifiers qualifiers) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(TableGridLabel);
    m.NewList();
    for (std::size_t i = 0; i < points; ++i) m.Add(VariableRef(TemperaturePoints[i], qualifiers));
    for (std::size_t i = 0; i < points; ++i) m.Add(VariableRef(DensityPoints[i], qualifiers));
    return m.Result();
}

}  // namespace

ComPtr<IDDMenu> MenuAttrs_tcomp_liquid_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj) {
    return TcompLiquid(Kernel, ComponentModel, Obj, EditableLiquid);
}

ComPtr<IDDMenu> MenuAttrs_tcomp_liquid_hh1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    return TcompLiquid(Kernel, ComponentModel, Obj, ReadOnlyLiquid);
}

ComPtr<IDDMenu> MenuAttrs_process_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    return ProcessGroup(Kernel, ComponentModel, Obj, DisplayOnly);
}

ComPtr<IDDMenu> MenuAttrs_process_group_hh1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj) {
    return ProcessGroup(Kernel, ComponentModel, Obj, DisplayReadOnly);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_2_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 2, NoQualifiers);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_3_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 3, NoQualifiers);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_4_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 4, NoQualifiers);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_5_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 5, NoQualifiers);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_21_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 2, DisplayReadOnly);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_31_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 3, DisplayReadOnly);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_41_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 4, DisplayReadOnly);
}

ComPtr<IDDMenu> MenuAttrs_table_grid_51_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj) {
    return TableGrid(Kernel, ComponentModel, Obj, 5, DisplayReadOnly);
}

ComPtr<IDDMenu> MenuAttrs_user_defined_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    return UserDefinedGroup(Kernel, ComponentModel, Obj, true);
}

ComPtr<IDDMenu> MenuAttrs_user_defined_group_hh1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return UserDefinedGroup(Kernel, ComponentModel, Obj, false);
}

}  // namespace ddk
