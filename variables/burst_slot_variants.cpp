// Fixed burst-slot choice lists that configuration methods offer: for each
// of the four slots, all codes, the codes without the temperature sensor,
// and the codes without the process density.
#include <span>

#include "variables/host_local.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// Equal to the largest code in each list below, 250 for 'Not Used'. burst_slot_live.cpp uses 267
// for the same codes.
constexpr std::int32_t MaxBurstCode = 250;

// Holds the two texts that differ between slots. The code list is passed separately, so any slot
// can be combined with any list.
struct Slot {
    Text label;  // counts the slots from 0, the help from 1
    Text help;
};

// Label 'Burst Slot 0' for the slot its help calls the first. The help has an untagged English
// section plus '|fr|' and '|de|' sections, with no '|kt|' section.
constexpr Slot Slot1{
    u"Burst Slot 0",
    u"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field "
    u"Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, dont la valeur est fournie par "
    u"le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch "
    u"den Variablen Code erkannt wird."};
// Second slot, labelled 1. Its help differs from Slot1's only in the ordinal word and in dropping
// 'is' before 'identified'.
constexpr Slot Slot2{
    u"Burst Slot 1",
    u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the Field "
    u"Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, dont la valeur est fournie par "
    u"le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch "
    u"den Variablen Code erkannt wird."};
// Third slot, labelled 2. Its help has the same wording as Slot2 apart from the ordinal.
constexpr Slot Slot3{
    u"Burst Slot 2",
    u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the Field "
    u"Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La troisième d'un groupe d'adresses, dont la valeur est fournie par "
    u"le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch "
    u"den Variablen Code erkannt wird."};
// Fourth slot, labelled 3. Its help has the same wording as Slot2 apart from the ordinal.
constexpr Slot Slot4{
    u"Burst Slot 3",
    u"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the Field "
    u"Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe d'adresses, dont la valeur est fournie par "
    u"le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch "
    u"den Variablen Code erkannt wird."};

// The same set of codes that burst_slot_live.cpp offers when transmitter_mode is non-zero and
// processFluid is 2 or 3. The order differs: 8 comes before 6, and 9 comes after 12.
constexpr EnumEntryDef AllCodes[] = {
    Entry(0, u"Volume Flow"),
    Entry(1, u"Shedding Frequency"),
    Entry(2, u"Pulse Frequency"),
    Entry(3, u"Total"),
    Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),
    Entry(8, u"Process Density"),
    Entry(6, u"Process Temperature"),
    Entry(10, u"Electronics Temperature"),
    Entry(11, u"Signal Strength"),
    Entry(12, u"Corrected Volume Flow"),
    Entry(9, u"Cold Junction Temperature"),
    Entry(250, u"Not Used"),
};

// Drops codes 6, 8 and 9, so process density goes as well as the temperatures. This is exactly the
// set the live list gives when transmitter_mode is 0.
constexpr EnumEntryDef NoTemperatureCodes[] = {
    Entry(0, u"Volume Flow"),
    Entry(1, u"Shedding Frequency"),
    Entry(2, u"Pulse Frequency"),
    Entry(3, u"Total"),
    Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),
    Entry(10, u"Electronics Temperature"),
    Entry(11, u"Signal Strength"),
    Entry(12, u"Corrected Volume Flow"),
    Entry(250, u"Not Used"),
};

// Drops only code 8. It matches the live list for a non-zero transmitter_mode with processFluid
// other than 2 or 3. Code 9 sits after 12 here rather than right after 6.
constexpr EnumEntryDef NoDensityCodes[] = {
    Entry(0, u"Volume Flow"),
    Entry(1, u"Shedding Frequency"),
    Entry(2, u"Pulse Frequency"),
    Entry(3, u"Total"),
    Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),
    Entry(6, u"Process Temperature"),
    Entry(10, u"Electronics Temperature"),
    Entry(11, u"Signal Strength"),
    Entry(12, u"Corrected Volume Flow"),
    Entry(9, u"Cold Junction Temperature"),
    Entry(250, u"Not Used"),
};

// Builds one local variable from a slot's texts and one code list. It sets read and write
// handling, which the live lists in burst_slot_live.cpp do not set. Help is set before label here.
ComPtr<IDDVariable> BurstSlotVariant(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj, const Slot& slot, std::span<const EnumEntryDef> codes) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Help(slot.help);
    v.Label(slot.label);
    v.Classes({VariableClass_Local});
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    // A one-byte code with highest value MaxBurstCode. Every list passed in has 250 as its largest
    // code, so a list with a higher code would also need MaxBurstCode raised.
    v.Enumerated(1, MaxBurstCode, codes);
    return v.Result();
}

}  // namespace

// Twelve wrappers, one for each of the four slots with each of the three lists. The suffix picks
// the list: no suffix means AllCodes, _no_PT means NoTemperatureCodes, and _with_PT_no_PD means
// NoDensityCodes.
ComPtr<IDDVariable> VarAttrs_burst_variable_code1_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot1, AllCodes);
}

// Slot1 with NoTemperatureCodes. Despite the name, this list also lacks process density.
ComPtr<IDDVariable> VarAttrs_burst_variable_code1_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot1, NoTemperatureCodes);
}

// Slot1 with NoDensityCodes, which keeps the temperature codes 6 and 9.
ComPtr<IDDVariable> VarAttrs_burst_variable_code1_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot1, NoDensityCodes);
}

// Slot2 with the full list. The label reads 'Burst Slot 1' even though the function name ends in
// 2.
ComPtr<IDDVariable> VarAttrs_burst_variable_code2_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot2, AllCodes);
}

// Slot2 without codes 6, 8 and 9.
ComPtr<IDDVariable> VarAttrs_burst_variable_code2_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot2, NoTemperatureCodes);
}

// Slot2 without code 8 only.
ComPtr<IDDVariable> VarAttrs_burst_variable_code2_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot2, NoDensityCodes);
}

// Slot3 with the full list, labelled 'Burst Slot 2'.
ComPtr<IDDVariable> VarAttrs_burst_variable_code3_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot3, AllCodes);
}

// Slot3 without codes 6, 8 and 9.
ComPtr<IDDVariable> VarAttrs_burst_variable_code3_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot3, NoTemperatureCodes);
}

// Slot3 without code 8 only.
ComPtr<IDDVariable> VarAttrs_burst_variable_code3_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot3, NoDensityCodes);
}

// Slot4 with the full list, labelled 'Burst Slot 3'.
ComPtr<IDDVariable> VarAttrs_burst_variable_code4_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot4, AllCodes);
}

// Slot4 without codes 6, 8 and 9.
ComPtr<IDDVariable> VarAttrs_burst_variable_code4_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot4, NoTemperatureCodes);
}

// Slot4 without code 8 only. This is the last of the twelve combinations.
ComPtr<IDDVariable> VarAttrs_burst_variable_code4_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj) {
    return BurstSlotVariant(Kernel, ComponentModel, Obj, Slot4, NoDensityCodes);
}

}  // namespace ddk
