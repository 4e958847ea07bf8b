// transfer_function_code and material_code: the HART common tables of
// transfer functions and of materials. transfer_function and wettedMaterial
// borrow their entry texts from them.
#include "variables/code_table_recipe.h"
#include "variables/code_tables.h"

namespace ddk {

namespace {

// 233 stores its German piece before its French piece.
constexpr EnumEntryDef TransferFunctionCode[] = {
    Entry(0, u"Linear" u"|fr|Linéaire" u"|de|Linear" u"|kt|rinia", u"Linear" u"|fr|Linéaire" u"|kt|rinia"),
    Entry(1, u"Sq root" u"|fr|Racine carrée" u"|de|Radiziert" u"|kt|sukuwhea ru-to",
             u"Square root" u"|fr|Racine carrée" u"|de|Radiziert" u"|kt|sukuwhea ru-to"),
    Entry(2, u"Sq root to 3rd powr" u"|de|Rad:3. Potenz" u"|kt|sukuwhearu-to 3zi kinnzi",
             u"Square Root to the Third Power" u"|fr|Racine carrée à la puissance 3"
             u"|de|Radiziert zur dritten Potenz" u"|kt|sukuwhea ru-to 3zi kinnzi"),
    Entry(3, u"Sq root to 5th powr" u"|de|Rad:5. Potenz" u"|kt|sukuwhearu-to 5zi kinnzi",
             u"Square Root to the Fifth Power" u"|fr|Racine carrée à la puissance 5"
             u"|de|Radiziert zur fünften Potenz" u"|kt|sukuwhea ru-to 5zi kinnzi"),
    Entry(4, u"Spcl curve" u"|fr|Courbe spéc" u"|de|Sonderkurve" u"|kt|supesyaru ka-bu",
             u"Special curve" u"|fr|Courbe spéciale" u"|de|Sonderkurve" u"|kt|supesyaru ka-bu"),
    Entry(5, u"Square" u"|fr|Carré" u"|de|Quadrat", u"Square"),
    Entry(230, u"discrete (switch)", u"Discrete (Switch)- binary on/off"),
    Entry(231, u"Sq root+ spcl curve" u"|fr|Rac carrée + cs" u"|de|Radiz.+ Sonderkurve"
               u"|kt|sukuwhea ru-to + supesyaru ka-bu",
               u"Square Root Plus Special Curve" u"|fr|Racine carrée plus courbe spéciale"
               u"|de|Radiziert plus Sonderkurve" u"|kt|sukuwhea ru-to purasu supesyaru ka-bu"),
    Entry(232, u"Sq R to 3rd P+SCurv" u"|fr|R carrée p 3 + cs" u"|de|Rad:3.Pot.+Sonderk."
               u"|kt|3zi kinnzi + supesyaru ka-bu",
               u"Square Root to the Third Power Plus Special Curve"
               u"|fr|Racine carrée à la puissance 3 plus courbe spéciale"
               u"|de|Radiziert zur dritten Potenz plus Sonderkurve"
               u"|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"),
    Entry(233, u"Sq R to 5th P+SC" u"|de|Rad:5.Pot.+Sondk" u"|fr|R carrée p 5 + cs"
               u"|kt|5zi kinnzi + supesyaru ka-bu",
               u"Square Root to the Fifth Power Plus Special Curve"
               u"|fr|Racine carrée à la puissance 5 plus courbe spéciale"
               u"|de|Radiziert zur fünften Potenz plus Sonderkurve"
               u"|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"),
    Entry(250, u"Not used" u"|fr|Non utilisé" u"|de|Nicht verwendet" u"|kt|siyousinai"),
    Entry(251, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi"),
    Entry(252, u"Unknown" u"|fr|Inconnu" u"|de|Unbekannt" u"|kt|mikakuninn"),
    Entry(253, u"Spcl" u"|fr|Spécial" u"|de|Sonder" u"|kt|supesyaru"),

};

// Material codes of 1 byte each, in rising value order: 0 to 28, 30 to 38, 234 to 237, 239 and 250
// to 253. Together these make the 47 entries the static_assert below counts. Codes 29 and 238 have
// no entry, so a stored 29 or 238 finds no text here. Each text is one u"" string joined from
// adjacent literals, with every language piece after the first marked by a |xx| tag. Some entries,
// such as 38, 234 and 235, carry only the untagged piece.
constexpr EnumEntryDef MaterialCode[] = {
    Entry(0, u"Carbon Steel" u"|fr|Acier carbone" u"|de|Stahl" u"|kt|ka-bonn suti-ru",
             u"Carbon Steel" u"|de|Stahl" u"|kt|ka-bonn suti-ru"),
    Entry(1, u"304 SST" u"|fr|Inox 304" u"|de|1.4301" u"|kt|304 .b.SST.e.",
             u"304 Stainless steel, 18-20% Chromium, 8-10.5% Nickel."
             u"|de|Edelstahl 304, 18-20% Chrom, 8-10,5% Nickel."
             u"|kt|304 sutennresu suti-ru, 18-20% kuromu, 8-10.5% niltukeru"),
    Entry(2, u"316 SST" u"|fr|Inox 316" u"|de|1.4401" u"|kt|316 .b.SST.e.",
             u"316 Stainless steel, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdenum."
             u"|de|Edelstahl 316, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän."
             u"|kt|316 sutennresu suti-ru, 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn"),
    Entry(3, u"Hast-C" u"|de|Hast-C" u"|kt|hasuteroi .b.C.e.",
             u"Hastelloy C- Nickel-molybdenum-chromium alloy."
             u"|kt|hasuteroi .b.C.e.- niltukeru moribudenn kuromu goukinn"),
    Entry(4, u"Monel" u"|de|Monel" u"|kt|moneru", u"Monel" u"|kt|moneru"),
    Entry(5, u"Tantalum" u"|fr|Tantale" u"|de|Tantal" u"|kt|tanntaru",
             u"Tantalum" u"|fr|Tantale" u"|de|Tantal" u"|kt|tanntaru"),
    Entry(6, u"Titanium" u"|fr|Titane" u"|de|Titan" u"|kt|titann",
             u"Titanium" u"|fr|Titane" u"|de|Titan" u"|kt|titann"),
    Entry(7, u"Pt-Ir" u"|de|Pt-Ir" u"|kt|.b.Pt-Ir.e.",
             u"Platinum-Iridium" u"|fr|Platine-iridium" u"|de|Platin-Iridium" u"|kt|purathina iridiumu"),
    Entry(8, u"Alloy 20" u"|de|Alloy 20" u"|kt|aroi 20", u"Alloy 20" u"|kt|aroi 20"),
    Entry(9, u"Co-Cr-Ni" u"|de|Co-Cr-Ni" u"|kt|.b.Co-Cr-Ni.e.",
             u"Cobalt-Chromium-Nickel alloy." u"|fr|Alliage cobalt-chrome-nickel."
             u"|de|Kobalt-Chrom-Nickel-Legierung." u"|kt|kobaruto kuromu niltukeru goukinn"),
    Entry(10, u"PTFE" u"|de|PTFE" u"|kt|.b.PTFE.e.",
              u"Poly Tetra Fluoro Ethylene- Material, also known by the trademark name Teflon"
              u"|fr|Polytétrafluoroéthylène, connu aussi sous le nom de Téflon"
              u"|kt|poritetora huroroetirenn, tore-doma-kune-muha tehuronndesu"),
    Entry(11, u"Viton" u"|de|Viton" u"|kt|baitonn", u"Viton" u"|kt|baitonn"),
    Entry(12, u"Buna-N" u"|de|Buna-N" u"|kt|.b.Buna-N.e.", u"Buna-N" u"|kt|.b.Buna-N.e."),
    Entry(13, u"Ethyl-Prop" u"|fr|Éthyl-prop" u"|de|Ethyl-Prop" u"|kt|etiru puro",
              u"Ethylene Propylene" u"|fr|Éthylène-propylène" u"|kt|etirenn puropirenn"),
    Entry(14, u"Urethane" u"|fr|Uréthane" u"|de|Urethan" u"|kt|uretann",
              u"Urethane" u"|fr|Uréthane" u"|de|Urethan" u"|kt|uretann"),
    Entry(15, u"Gold monel" u"|fr|Monel doré" u"|de|Gold-Monel" u"|kt|ko-rudo moneru",
              u"Gold plated Monel" u"|fr|Monel plaqué or" u"|de|Vergoldetes Monel" u"|kt|kinnmeltuki moneru"),
    Entry(16, u"Tefzel" u"|de|Tefzel" u"|kt|tefuzeru", u"Tefzel" u"|kt|tefuzeru"),
    Entry(17, u"Ryton" u"|de|Ryton" u"|kt|raitonn", u"Ryton" u"|kt|raitonn"),
    Entry(18, u"Ceramic" u"|fr|Céramique" u"|de|Keramik" u"|kt|seramiltuku",
              u"Ceramic" u"|fr|Céramique" u"|de|Keramik" u"|kt|seramiltuku"),
    Entry(19, u"316L SST" u"|fr|Inox 316L" u"|de|1.4404" u"|kt|316.b.L SST.e.",
              u"316L Stainless steel, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdenum, low carbon."
              u"|fr|Acier inoxydable 316L, chrome 16-18%, nickel 10-14%, molybdène 2-3%, bas carbone."
              u"|de|Edelstahl 316L, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän, kohlenstoffarm."
              u"|kt|316.b.L .e.sutennresu suti-ru, 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn, teitannso"),
    Entry(20, u"PVC" u"|de|PVC" u"|kt|.b.PVC.e.", u"PVC" u"|kt|.b.PVC.e."),
    Entry(21, u"Nitrile Rubber" u"|fr|Caoutchouc nitrile" u"|de|Nitrile Gummi" u"|kt|nitoriru gomu",
              u"Nitrile Rubber" u"|fr|Caoutchouc nitrile" u"|de|Nitril Gummi" u"|kt|nitoriru gomu"),
    Entry(22, u"Kalrez" u"|de|Kalrez" u"|kt|karureltuzu", u"Kalrez" u"|kt|karureltuzu"),
    Entry(23, u"Inconel" u"|de|Inconel" u"|kt|innkoneru", u"Inconel" u"|kt|innkoneru"),
    Entry(24, u"Kynar" u"|de|Kynar" u"|kt|kaina-", u"Kynar" u"|kt|kaina-"),
    Entry(25, u"Al" u"|de|Al" u"|kt|aruminiumu", u"Aluminum" u"|fr|Aluminium" u"|de|Aluminium" u"|kt|aruminiumu"),
    Entry(26, u"Nickel" u"|de|Nickel" u"|kt|niltukeru", u"Nickel" u"|kt|niltukeru"),
    Entry(27, u"FEP" u"|de|FEP" u"|kt|.b.FEP.e.",
              u"Perfluoraethylenpropylene." u"|fr|Poly(éthylène/propylène) perfluoré." u"|de|Perfluoräthylenpropylen."),
    Entry(28, u"316 SST Ti" u"|fr|Inox 316 Ti" u"|de|1.4571" u"|kt|316 .b.SST Ti.e.",
              u"316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan."
              u"|fr|Acier inoxydable 316 Ti, chrome 16-18%, Nickel 10-14%, Molybdène 2-3%."
              u"|de|Edelstahl Ti, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän."
              u"|kt|316 sutennresu suti-ru .b.Ti.e., 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn"),
    Entry(30, u"Hast-C276" u"|de|Hast-C276" u"|kt|hasuteroi .b.C276.e.",
              u"Hastelloy C276- Nickel-molybdenum-chromium alloy."
              u"|kt|hasuteroi .b.C276.e.- niltukeru moribudenn kuromu goukinn"),
    Entry(31, u"4401" u"|kt|4401",
              u"4401- Material that may be referenced by Klinger compound No. C4401"
              u"|fr|4401 Matériau pouvant être référencé par Klinger compound No. C4401"
              u"|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf"
              u"|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"),
    Entry(32, u"Thermotork" u"|kt|sa-moto-ku",
              u"Thermotork- Material trademarked by Armstrong World Industries Inc."
              u"|fr|Thermotork - matériau de marque déposée Armstrong World Industries Inc."
              u"|de|Thermotork - Material mit Warenzeichen von Armstrong World Industries Inc."
              u"|kt|sa-moto-ku- zaisitu, .b.Armstrong World Industries Inc..e.no tore-doma-kudesu"),
    Entry(33, u"Grafoil" u"|kt|gurafwoiru",
              u"Grafoil- Material trademarked by Union Carbide"
              u"|fr|Grafoil - matériau de marque déposée Union Carbide"
              u"|de|Grafoil - Material mit Warenzeichen von Union Carbide"
              u"|kt|gurafwoiru- zaisitu, .b.Union Carbide.e.no tore-doma-kudesu"),
    Entry(34, u"PTFE coated 316L SST" u"|fr|Revêtement PTFE 316L, acier inoxydable"
              u"|de|PTFE-beschichtet 316L Stainless Steel" u"|kt|.b.PTFE .e.ko-to 316.b.L SST.e.",
              u"Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon"
              u"|fr|Revêtement polytetrafluoroéthylène 316L acier inoxydable matériau ; PTFE connu aussi sous le nom de Téflon"
              u"|de|Polytetrafluoroethylen-beschichtet 316L Stainless steel - Material; PTFE auch unter dem Warenzeichen Teflon bekannt"
              u"|kt|poritetora huroroetirenn ko-to 316.b.L .e.sutennresu suti-ru- .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"),
    Entry(35, u"Gold plated Hast C276" u"|fr|Hast C276 plaqué or" u"|de|Hast C276 vergoldet"
              u"|kt|kinnmeltuki hasuteroi .b.C276.e.",
              u"Gold plated Hastelloy C276" u"|fr|Hastelloy C276 plaqué or" u"|de|Vergoldetes Hastelloy C276"
              u"|kt|kinnmeltuki hasuteroi .b.C276.e."),
    Entry(36, u"PTFE Glass" u"|fr|PTFE verre" u"|de|PTFE Glas" u"|kt|.b.PTFE .e.garasu",
              u"Glass filled Poly Tetra Fluoro Ethylene" u"|fr|Polytétrafluoroéthylène chargé de verre"
              u"|de|Glasgefülltes Polytetrafluorethylen" u"|kt|garasu zyuutenn poritetora huroroetirenn"),
    Entry(37, u"PTFE Graphite" u"|fr|PTFE graphite" u"|de|PTFE Graphit" u"|kt|.b.PTFE .e.gurafwaito",
              u"Graphite filled Poly Tetra Fluoro Ethylene" u"|fr|Polytétrafluoroéthylène chargé de graphite"
              u"|de|Graphitgefülltes Polytetrafluorethylen" u"|kt|gurafwaito zyuutenn poritetora huroroetirenn"),
    Entry(38, u"Aflas", u"Aflas"),
    Entry(234, u"PTFE/Hastelloy",
               u"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."),
    Entry(235, u"SST CF-8M", u"Stainless Steel CF-8M."),
    Entry(236, u"Hastelloy C/SST" u"|fr|Hast-C276/inox" u"|de|Hast-C276/Edelstahl", u"Hastelloy C/Stainless Steel."),
    Entry(237, u"gold plated SST" u"|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"),
    Entry(239, u"Monel-400" u"|de|Monel-400" u"|kt|moneru .b.400.e.",
               u"Monel 400- Nickel-copper alloy." u"|kt|moneru .b.400.e.- niltukeru dou goukinn"),
    Entry(250, u"Not used" u"|fr|Non utilisé" u"|de|Nicht verwendet" u"|kt|siyousinai"),
    Entry(251, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi"),
    Entry(252, u"Unknown" u"|fr|Inconnu" u"|de|Unbekannt" u"|kt|mikakuninn"),
    Entry(253, u"Spcl" u"|fr|Spécial" u"|de|Sonder" u"|kt|supesyaru"),

};

// Size 1 sets the check's limit to 1 << 8 = 256, so every TransferFunctionCode value must lie in
// 0..255. The 253 is the highest stored value, the Spcl entry, not the entry count of 14. Adding
// an entry above it, say 254, needs this 253 raised to 254; otherwise MatchesCatalogue reaches
// MaxEnumValueIsNotTheHighestValue and the build stops.
constexpr CodeTableDef TransferFunctionCodeTable{1, 253, TransferFunctionCode};
// MaterialCode has the same Size and highest value as the transfer function table: its last entry
// is also 253, though it holds 47 entries against 14. The span takes its length from the array, so
// only the static_assert below ties that length to a fixed count.
constexpr CodeTableDef MaterialCodeTable{1, 253, MaterialCode};
// Evaluated while compiling. MatchesCatalogue is consteval, and a failed check calls one of the
// non-constexpr functions in code_table_check, so the build stops with that function's name in the
// error. The 14 is 6 entries at 0 to 5, 4 at 230 to 233 and 4 at 250 to 253. An entry with an
// empty description or a non-empty table field also fails here.
static_assert(MatchesCatalogue(TransferFunctionCodeTable, 14));
// 47 is 29 entries at 0 to 28, 9 at 30 to 38, 4 at 234 to 237, 1 at 239 and 4 at 250 to 253.
// Adding or removing a material without changing this count stops the build at
// EntryCountDiffersFromCatalogue. A repeated value, say a second 25, stops it at
// ValueTwiceOrOutsideSize, because the inner loop compares each entry with every earlier one.
static_assert(MatchesCatalogue(MaterialCodeTable, 47));

}  // namespace

// Builds the transfer function variable. CodeTable wraps Obj in a VarAttrs, marks it Local,
// declares it enumerated over 1-byte codes up to 253 with the 14 entries, and returns
// VarAttrs::Result(). The by-value ComPtr arguments bind to CodeTable's const references, so no
// further copies of them are made in that call.
ComPtr<IDDVariable> VarAttrs_transfer_function_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj) {
    // TransferFunctionCodeTable and the array its span views both have static storage, so the span
    // passed on stays valid for as long as the program runs.
    return CodeTable(Kernel, ComponentModel, Obj, TransferFunctionCodeTable);
}

// Takes the same path as the transfer function variable, but over MaterialCodeTable: Local class,
// 1-byte codes, highest value 253 and 47 entries.
ComPtr<IDDVariable> VarAttrs_material_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    // Only the table differs from the call above. The enumeration's Size and MaxEnumValue come
    // from the fields of MaterialCodeTable, not from the entries themselves.
    return CodeTable(Kernel, ComponentModel, Obj, MaterialCodeTable);
}

}  // namespace ddk
