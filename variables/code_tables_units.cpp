// units_code: the HART common table of unit codes. Description: the unit's
// symbol; help: its name. Entries go to the host in runs, one physical
// quantity after another, not in ascending order. 32 unit variables borrow
// their entry texts from here.
#include "variables/code_table_recipe.h"
#include "variables/code_tables.h"

namespace ddk {

namespace {

// Codes are unique but not contiguous: 156 to 159, 170 to 234 and 240 to 249 have no entry. Code
// 145 sits among the pressure units, and 250 to 253 close the array as values outside any physical
// quantity. Most entries carry a symbol and a name, each with optional |fr|, |de| and |kt|
// segments. Code 151 has a symbol only, and codes 145 to 149 carry untagged text alone.
constexpr EnumEntryDef UnitsCode[] = {
    // Temperature
    Entry(32, u"degC" u"|fr|°C" u"|de|°C" u"|kt|.b.degC.e.",
              u"Degrees Celsius" u"|fr|Degrés Celsius" u"|de|Grad Celsius" u"|kt|.b.Deg .e.serusiusu"),
    Entry(33, u"degF" u"|fr|°F" u"|de|°F" u"|kt|.b.degF.e.",
              u"Degrees Fahrenheit" u"|fr|Degrés Fahrenheit" u"|de|Grad Fahrenheit" u"|kt|.b.Deg .e.fwa-rennhaito"),
    Entry(34, u"degR" u"|fr|°R" u"|de|°R" u"|kt|.b.degR.e.",
              u"Degrees Rankine" u"|fr|Degrés Rankine" u"|de|Grad Rankine" u"|kt|.b.Deg .e.rannkinn"),
    Entry(35, u"Kelvin" u"|de|Kelvin" u"|kt|.b.Kelvin.e.",
              u"Degrees Kelvin" u"|fr|Degrés Kelvin" u"|de|Kelvin" u"|kt|.b.Deg .e.kerubinn"),
    // Pressure
    Entry(1, u"inH2O" u"|fr|inH20" u"|kt|.b.inH2O.e.",
             u"Inches of Water at 68 Degrees Fahrenheit" u"|fr|Pouces d'eau à 20°C (68°F)"
             u"|de|Inch Wassersäule bei 20°C (68°F)" u"|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"),
    Entry(2, u"inHg" u"|fr|inHg" u"|kt|.b.inHg.e.",
             u"Inches of Mercury at 0 Degrees Celsius" u"|fr|Pouces de mercure à 0°C"
             u"|de|Inch Quecksilbersäule bei 0°C" u"|kt|innti suiginntyuu .b.at 0 deg .e.serusiusu"),
    Entry(3, u"ftH2O" u"|kt|.b.ftH2O.e.",
             u"Feet of Water at 68 Degrees Fahrenheit" u"|fr|Pieds d'eau à 20°C (68°F)"
             u"|de|Fuß Wassersäule bei 20°C (68°F)" u"|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"),
    Entry(4, u"mmH2O" u"|kt|.b.mmH2O.e.",
             u"Millimeters of Water at 68 Degrees Fahrenheit" u"|fr|Millimètres d'eau à 20°C (68°F)"
             u"|de|Millimeter Wassersäule bei 20°C (68°F)" u"|kt|mirime-ta- suityuu .b.at 68 deg .e.fwa-rennhaito"),
    Entry(5, u"mmHg" u"|kt|.b.mmHg.e.",
             u"Millimeters of Mercury at 0 Degrees Celsius" u"|fr|Millimètres de mercure à 0°C"
             u"|de|Millimeter Quecksilbersäule bei 0°C" u"|kt|mirime-ta- suiginntyuu .b.at 0 deg .e.serusiusu"),
    Entry(6, u"psi" u"|kt|.b.psi.e.",
             u"Pounds Per Square Inch" u"|fr|Livres par pouce carré" u"|de|Pfund pro Quadratinch"
             u"|kt|ponndo pa- sukuwea innti"),
    Entry(7, u"bar" u"|kt|.b.bar.e.", u"Bars" u"|fr|Bars" u"|de|Bar" u"|kt|ba-ru"),
    Entry(8, u"mbar" u"|kt|.b.mbar.e.", u"Millibars" u"|fr|Millibars" u"|de|Millibar" u"|kt|miriba-ru"),
    Entry(9, u"g/Sqcm" u"|fr|g/cm2" u"|de|g/cm2" u"|kt|.b.g/cm2.e.",
             u"Grams Per Square Centimeter" u"|fr|Grammes par centimètre carré" u"|de|Gramm pro Quadratzentimeter"
             u"|kt|guramu pa- sukuwea senntime-ta-"),
    Entry(10, u"kg/Sqcm" u"|fr|kg/cm2" u"|de|kg/cm2" u"|kt|.b.kg/cm2.e.",
              u"Kilograms Per Square Centimeter" u"|fr|Kilogrammes par centimètre carré"
              u"|de|Kilogramm pro Quadratzentimeter" u"|kt|kiroguramu pa- sukuwea senntime-ta-"),
    Entry(11, u"Pa" u"|de|Pa" u"|kt|.b.Pa.e.", u"Pascals" u"|fr|Pascals" u"|de|Pascal" u"|kt|pasukaru"),
    Entry(12, u"kPa" u"|fr|kPa" u"|de|kPa" u"|kt|.b.kPa.e.",
              u"Kilopascals" u"|fr|Kilopascals" u"|de|Kilopascal" u"|kt|kiropasukaru"),
    Entry(13, u"torr" u"|de|Torr" u"|kt|.b.torr.e.",
              u"Torr at 0 Degrees Celsius" u"|fr|Torr à 0°C" u"|de|Torr bei 0°C" u"|kt|to-ru .b.at 0 deg .e.serusiusu"),
    Entry(14, u"atm" u"|de|atm" u"|kt|.b.atm.e.", u"Atmospheres" u"|fr|Atmosphères" u"|de|Atmosphären" u"|kt|kiatu"),
    Entry(145, u"inH2O @60DegF", u"Inches of Water at 60 Degrees Fahrenheit"),
    Entry(237, u"MPa" u"|kt|.b.MPa.e.", u"Megapascals" u"|fr|Mégapascals" u"|de|Megapascal" u"|kt|megapasukaru"),
    Entry(238, u"inH2O @4DegC" u"|fr|inH20 (4°C)" u"|de|inH2O (4°C)" u"|kt|.b.inH2O @4DegC.e.",
               u"Inches of Water at 4 Degrees Celsius" u"|fr|Pouces d'eau à 4°C" u"|de|Inch Wassersäule bei 4°C"
               u"|kt|innti suityuu .b.at 4 deg .e.serusiusu"),
    Entry(239, u"mmH2O @4DegC" u"|fr|mmH20 (4°C)" u"|de|mmH2O (4°C)" u"|kt|.b.mmH2O @4DegC.e.",
               u"Millimeters of Water at 4 Degrees Celsius" u"|fr|Millimètres d'eau à 4°C"
               u"|de|Millimeter Wassersäule bei 4°C" u"|kt|mirime-ta- suityuu .b.at 4 deg .e.serusiusu"),
    // Volume flow
    Entry(15, u"Cuft/min" u"|fr|ft3/min" u"|de|ft3/min" u"|kt|.b.ft3/min.e.",
              u"Cubic Feet Per Minute" u"|fr|Pieds cubes par minute" u"|de|Kubikfuß pro Minute"
              u"|kt|kyu-biltuku fwi-to pa- minitu"),
    Entry(16, u"gal/min" u"|de|gal/min" u"|kt|.b.gal/min.e.",
              u"Gallons Per Minute" u"|fr|Gallons par minute" u"|de|Gallonen pro Minute" u"|kt|garonn pa- minitu"),
    Entry(17, u"L/min" u"|fr|l/min" u"|de|l/min" u"|kt|.b.L/min.e.",
              u"Liters Per Minute" u"|fr|Litres par minute" u"|de|Liter pro Minute" u"|kt|riltuta- pa- minitu"),
    Entry(18, u"Impgal/min" u"|fr|GalUK/min" u"|de|UKgal/min" u"|kt|.b.Impgal/min.e.",
              u"Imperial Gallons Per Minute" u"|fr|Gallons impériaux par minute" u"|de|Britische Gallonen pro Minute"
              u"|kt|inperiaru garonn pa- minitu"),
    Entry(19, u"Cum/h" u"|fr|m3/h" u"|de|m3/h" u"|kt|.b.m3/h.e.",
              u"Cubic Meters Per Hour" u"|fr|Mètres cubes par heure" u"|de|Kubikmeter pro Stunde"
              u"|kt|kyu-biltuku me-ta- pa- awa-"),
    Entry(22, u"gal/s" u"|de|gal/s" u"|kt|.b.gal/s.e.",
              u"Gallons Per Second" u"|fr|Gallons par seconde" u"|de|Gallonen pro Sekunde" u"|kt|garonn pa- sekanndo"),
    Entry(23, u"MMgal/d" u"|fr|Mgal/jour" u"|de|Mgal/Tag" u"|kt|.b.MMgal/d.e.",
              u"Million Gallons Per Day" u"|fr|Millions de gallons par jour" u"|de|Millionen Gallonen pro Tag"
              u"|kt|mirionn garonn pa- dei"),
    Entry(24, u"L/s" u"|fr|l/s" u"|de|l/s" u"|kt|.b.L/s.e.",
              u"Liters Per Second" u"|fr|Litres par seconde" u"|de|Liter pro Sekunde" u"|kt|riltuta- pa- sekanndo"),
    Entry(25, u"ML/d" u"|fr|ML/jour" u"|de|ml/Tag" u"|kt|.b.ML/d.e.",
              u"Million Liters Per Day" u"|fr|Millions de litres par jour" u"|de|Millionen Liter pr.Tag"
              u"|kt|mirionn riltuta- pa- dei"),
    Entry(26, u"Cuft/s" u"|fr|ft3/s" u"|de|ft3/s" u"|kt|.b.ft3/s.e.",
              u"Cubic Feet Per Second" u"|fr|Pieds cubes par seconde" u"|de|Kubikfuß pro Sekunde"
              u"|kt|kyu-biltuku fwi-to pa- sekanndo"),
    Entry(27, u"Cuft/d" u"|fr|ft3/jour" u"|de|ft3/Tag" u"|kt|.b.ft3/d.e.",
              u"Cubic Feet Per Day" u"|fr|Pieds cubes par jour" u"|de|Kubikfuß pro Tag"
              u"|kt|kyu-biltuku fwi-to pa- dei"),
    Entry(28, u"Cum/s" u"|fr|m3/s" u"|de|m3/s" u"|kt|.b.m3/s.e.",
              u"Cubic Meters Per Second" u"|fr|Mètres cubes par seconde" u"|de|Kubikmeter pro Sekunde"
              u"|kt|kyu-biltuku me-ta- pa- sekanndo"),
    Entry(29, u"Cum/d" u"|fr|m3/jour" u"|de|m3/Tag" u"|kt|.b.m3/d.e.",
              u"Cubic Meters Per Day" u"|fr|Mètres cubes par jour" u"|de|Kubikmeter pro Tag"
              u"|kt|kyu-biltuku me-ta- pa- dei"),
    Entry(30, u"Impgal/h" u"|fr|GalUK/h" u"|de|UKgal/h" u"|kt|.b.Impgal/h.e.",
              u"Imperial Gallons Per Hour" u"|fr|Gallons impériaux par heure" u"|de|Britische Gallonen pro Stunde"
              u"|kt|inperiaru garonn pa- awa-"),
    Entry(31, u"Impgal/d" u"|fr|GalUK/jour" u"|de|UKgal/Tag" u"|kt|.b.Impgal/d.e.",
              u"Imperial Gallons Per Day" u"|fr|Gallons impériaux par jour" u"|de|Britische Gallonen pro Tag"
              u"|kt|inperiaru garonn pa- dei"),
    Entry(121, u"NmlCum/h" u"|fr|m3n/h" u"|de|Nm3/h" u"|kt|.b.Nml m3/h.e.",
               u"Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilo pascals) per hour."
               u"|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure."
               u"|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde."
               u"|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."),
    Entry(122, u"NmlL/h" u"|fr|ln/h" u"|de|Nl/h" u"|kt|.b.NmlL/h.e.",
               u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilo pascals)per hour."
               u"|fr|Litres normaux (273,15 °K, 101,325 kPa) par heure."
               u"|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde."
               u"|kt|no-maru riltuta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."),
    Entry(123, u"StdCuft/min" u"|fr|Std ft3/min" u"|de|Stdft3/min" u"|kt|.b.Std ft3/min.e.",
               u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute."
               u"|fr|Pieds cubes standard (32°F, 1 atm) par minute."
               u"|de|Standardkubikfuß (bei 32 Grad Fahrenheit, 1 Atmosphäre) pro Minute."
               u"|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm.e.) pa- minitu."),
    Entry(130, u"Cuft/h" u"|fr|ft3/h" u"|de|ft3/h" u"|kt|.b.ft3/h.e.",
               u"Cubic Feet Per Hour" u"|fr|Pieds cubes par heure" u"|de|Kubikfuß pro Stunde"
               u"|kt|kyu-biltuku fwi-to pa- awa-"),
    Entry(131, u"Cum/min" u"|fr|m3/min" u"|de|m3/min" u"|kt|.b.m3/min.e.",
               u"Cubic Meters Per Minute" u"|fr|Mètres cubes par minute" u"|de|Kubikmeter pro Minute"
               u"|kt|kyu-biltuku me-ta- pa- minitu"),
    Entry(132, u"bbl/s" u"|kt|.b.bbl/s.e.",
               u"Barrels Per Second (1 Barrel = 42 US Gallons)" u"|fr|Barils par seconde (1 baril = 42 gallons US)"
               u"|de|Barrel pro Sekunde (1 Barrel = 42 US-Gallonen)"
               u"|kt|ba-reru pa- sekanndo (1 ba-reru = 42 .b.US .e.garonn)"),
    Entry(133, u"bbl/min" u"|kt|.b.bbl/min.e.",
               u"Barrels Per Minute (1 Barrel = 42 US Gallons)" u"|fr|Barils par minute (1 baril = 42 gallons US)"
               u"|de|Barrel pro Minute (1 Barrel = 42 US-Gallonen)"
               u"|kt|ba-reru pa- minitu (1 ba-reru = 42 .b.US .e.garonn)"),
    Entry(134, u"bbl/h" u"|kt|.b.bbl/h.e.",
               u"Barrels Per Hour (1 Barrel = 42 US Gallons)" u"|fr|Barils par heure (1 baril = 42 gallons US)"
               u"|de|Barrel pro Stunde (1 Barrel = 42 US-Gallonen)"
               u"|kt|ba-reru pa- awa- (1 ba-reru = 42 .b.US .e.garonn)"),
    Entry(135, u"bbl/d" u"|fr|bbl/jour" u"|de|bbl/Tag" u"|kt|.b.bbl/d.e.",
               u"Barrels Per Day (1 Barrel = 42 US Gallons)" u"|fr|Barils par jour (1 baril = 42 gallons US)"
               u"|de|Barrel pro Tag (1 Barrel = 42 US-Gallonen)"
               u"|kt|ba-reru pa- dei (1 ba-reru = 42 .b.US .e.garonn)"),
    Entry(136, u"gal/h" u"|de|gal/h" u"|kt|.b.gal/h.e.",
               u"Gallons Per Hour" u"|fr|Gallons par heure" u"|de|Gallonen pro Stunde" u"|kt|garonn pa- awa-"),
    Entry(137, u"Impgal/s" u"|fr|GalUK/s" u"|de|UKgal/s" u"|kt|.b.Impgal/s.e.",
               u"Imperial Gallons Per Second" u"|fr|Gallons impériaux par seconde"
               u"|de|Britische Gallonen pro Sekunde" u"|kt|inperiaru garonn pa- sekanndo"),
    Entry(138, u"L/h" u"|fr|l/h" u"|de|l/h" u"|kt|.b.L/h.e.",
               u"Liters Per Hour" u"|fr|Litres par heure" u"|de|Liter pro Stunde" u"|kt|riltuta- pa- awa-"),
    Entry(235, u"gal/d" u"|fr|gal/jour" u"|de|gal/Tag" u"|kt|.b.gal/d.e.",
               u"Gallons Per Day" u"|fr|Gallons par jour" u"|de|Gallonen pro Tag" u"|kt|garonn pa- dei"),
    // Velocity
    Entry(20, u"ft/s" u"|de|ft/s" u"|kt|.b.ft/s.e.",
              u"Feet Per Second" u"|fr|Pieds par seconde" u"|de|Fuß pro Sekunde" u"|kt|fwi-to pa- sekanndo"),
    Entry(21, u"m/s" u"|de|m/s" u"|kt|.b.m/s.e.",
              u"Meters Per Second" u"|fr|Mètres par seconde" u"|de|Meter pro Sekunde" u"|kt|me-ta- pa- sekanndo"),
    Entry(114, u"in/s", u"Inches per Second- Unit for speed." u"|fr|Pouces par seconde" u"|de|Inch pro Sekunde"),
    Entry(115, u"in/min", u"Inches per minute- Unit for speed." u"|fr|Pouces par minute" u"|de|Inch pro Minute"),
    Entry(116, u"ft/min", u"Feet per Minute- Unit for speed." u"|fr|Pieds par minute" u"|de|Fuß pro Minute"),
    Entry(120, u"m/h" u"|de|m/h" u"|kt|.b.m/h.e.",
               u"Meters Per Hour" u"|fr|Mètres par heure" u"|de|Meter pro Stunde" u"|kt|me-ta- pa- awa-"),
    // Volume
    Entry(40, u"gal" u"|de|gal" u"|kt|.b.gal.e.", u"Gallons" u"|fr|Gallons" u"|de|Gallonen" u"|kt|garonn"),
    Entry(41, u"L" u"|fr|l" u"|de|l" u"|kt|.b.L.e.", u"Liters" u"|fr|Litres" u"|de|Liter" u"|kt|riltuta-"),
    Entry(42, u"Impgal" u"|fr|GalUK" u"|de|UKgal" u"|kt|.b.Impgal.e.",
              u"Imperial Gallons" u"|fr|Gallons impériaux" u"|de|Britische Gallonen" u"|kt|inperiaru garonn"),
    Entry(43, u"Cum" u"|fr|m3" u"|de|m3" u"|kt|.b.m3.e.",
              u"Cubic Meters" u"|fr|Mètres cubes" u"|de|Kubikmeter" u"|kt|kyu-biltuku me-ta-"),
    Entry(46, u"bbl" u"|fr|baril" u"|kt|.b.bbl.e.",
              u"Barrels (1 Barrel = 42 US Gallons)" u"|fr|Barils (1 baril = 42 gallons US)"
              u"|de|Barrel (1 Barrel = 42 US-Gallonen)" u"|kt|ba-reru (1 ba-reru = 42 .b.US .e.garonn)"),
    Entry(110, u"bush" u"|fr|boisseau" u"|kt|.b.bush.e.", u"Bushels" u"|fr|Boisseaux" u"|de|Bushel" u"|kt|bltusyeru"),
    Entry(111, u"Cuyd" u"|fr|yd3" u"|de|yd3" u"|kt|.b.yd3.e.",
               u"Cubic Yards" u"|fr|Yards cubes" u"|de|Kubikyard" u"|kt|kyu-biltuku ya-do"),
    Entry(112, u"Cuft" u"|fr|ft3" u"|de|ft3" u"|kt|.b.ft3.e.",
               u"Cubic Feet" u"|fr|Pieds cubes" u"|de|Kubikfuß" u"|kt|kyu-biltuku fwi-to"),
    Entry(113, u"Cuin" u"|fr|in3" u"|de|in3" u"|kt|.b.in3.e.",
               u"Cubic Inches" u"|fr|Pouces cubes" u"|de|Kubikinch" u"|kt|kyu-biltuku innti"),
    Entry(124, u"bbl(liq)" u"|fr|baril(liq)" u"|de|bbl(liq)" u"|kt|.b.bbl(liq).e.",
               u"Liquid Barrels (1 Barrel = 31.5 US Gallons)" u"|fr|Barils liquides (1 baril = 31,5 gallons US)"
               u"|de|Flüssigkeitsbarrel (1 Barrel = 31,5 US-Gallonen)"
               u"|kt|ekitai ba-reru (1 ba-reru = 31.5 .b.US .e.garonn)"),
    Entry(166, u"NmlCum" u"|fr|m3n" u"|de|Nm3" u"|kt|.b.Nml m3.e.",
               u"Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilo pascals)."
               u"|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa)."
               u"|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal)."
               u"|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)."),
    Entry(167, u"NmlL" u"|fr|ln" u"|de|Nl" u"|kt|.b.NmlL.e.",
               u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilo pascals)."
               u"|fr|Litres normaux (273,15 °K, 101,325 kPa)."
               u"|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal)."
               u"|kt|no-maru riltuta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)."),
    Entry(168, u"StdCuft" u"|fr|Std ft3" u"|de|Stdft3" u"|kt|.b.Std ft3.e.",
               u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere)." u"|fr|Pieds cubes standard (32°F, 1 atm)."
               u"|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck.)"
               u"|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm)..e."),
    Entry(236, u"hL" u"|fr|hl" u"|de|hl" u"|kt|.b.hL.e.",
               u"Hectoliters" u"|fr|Hectolitres" u"|de|Hektoliter" u"|kt|hekutoriltuta-"),
    // Length
    Entry(44, u"ft" u"|de|ft" u"|kt|.b.ft.e.", u"Feet" u"|fr|Pieds" u"|de|Fuß" u"|kt|fwi-to"),
    Entry(45, u"m" u"|de|m" u"|kt|.b.m.e.", u"Meters" u"|fr|Mètres" u"|de|Meter" u"|kt|me-ta-"),
    Entry(47, u"in" u"|fr|en" u"|de|Zoll" u"|kt|.b.in.e.", u"Inches" u"|fr|Pouces" u"|de|Inch" u"|kt|innti"),
    Entry(48, u"cm" u"|kt|.b.cm.e.", u"Centimeters" u"|fr|Centimètres" u"|de|Zentimeter" u"|kt|senntime-ta-"),
    Entry(49, u"mm" u"|kt|.b.mm.e.", u"Millimeters" u"|fr|Millimètres" u"|de|Millimeter" u"|kt|mirime-ta-"),
    // Time
    Entry(50, u"min" u"|de|min" u"|kt|.b.min.e.", u"Minutes" u"|fr|Minutes" u"|de|Minuten" u"|kt|funn"),
    Entry(51, u"s" u"|kt|.b.s.e.", u"Seconds" u"|fr|Secondes" u"|de|Sekunden" u"|kt|byou"),
    Entry(52, u"h" u"|de|h" u"|kt|.b.h.e.", u"Hours" u"|fr|Heures" u"|de|Stunden" u"|kt|zikann"),
    Entry(53, u"d" u"|fr|jour" u"|de|Tag" u"|kt|.b.d.e.", u"Days" u"|fr|Jours" u"|de|Tage" u"|kt|niti"),
    // Mass
    Entry(60, u"g" u"|de|g" u"|kt|.b.g.e.", u"Grams" u"|fr|Grammes" u"|de|Gramm" u"|kt|guramu"),
    Entry(61, u"kg" u"|kt|.b.kg.e.", u"Kilograms" u"|fr|Kilogrammes" u"|de|Kilogramm" u"|kt|kiroguramu"),
    Entry(62, u"MetTon" u"|fr|t" u"|de|t" u"|kt|.b.MetTon.e.",
              u"Metric Tons" u"|fr|Tonnes métriques" u"|de|Metrische Tonnen" u"|kt|metoriltuku tonn"),
    Entry(63, u"lb" u"|de|lb" u"|kt|.b.lb.e.", u"Pounds" u"|fr|Livres" u"|de|Pfund" u"|kt|ponndo"),
    Entry(64, u"STon" u"|fr|ShTon" u"|de|ShTon" u"|kt|.b.STon.e.",
              u"Short Tons (2000 Pounds)" u"|fr|Short tons (2000 livres)" u"|de|Kurztonnen (2000 Pfund)"
              u"|kt|syo-to tonn (2000ponndo)"),
    Entry(65, u"LTon" u"|de|LTon" u"|kt|.b.LTon.e.",
              u"Long Tons (2240 Pounds)" u"|fr|Tonnes longues (2240 livres)" u"|de|Langtonnen (2240 Pfund)"
              u"|kt|rongu tonn (2240ponndo)"),
    Entry(125, u"ounce" u"|fr|once" u"|de|Unze" u"|kt|.b.ounce.e.",
               u"Ounce of weight, on Earth (Avoirdupois)." u"|fr|Once de poids, sur terre (avoirdupoids)."
               u"|de|Gewichtsunze, auf Erde (Avoirdupois)."),
    // Mass flow
    Entry(70, u"g/s" u"|kt|.b.g/s.e.",
              u"Grams Per Second" u"|fr|Grammes par seconde" u"|de|Gramm pro Sekunde" u"|kt|guramu pa- sekanndo"),
    Entry(71, u"g/min" u"|de|g/min" u"|kt|.b.g/min.e.",
              u"Grams Per Minute" u"|fr|Grammes par minute" u"|de|Gramm pro Minute" u"|kt|guramu pa- minitu"),
    Entry(72, u"g/h" u"|de|g/h" u"|kt|.b.g/h.e.",
              u"Grams Per Hour" u"|fr|Grammes par heure" u"|de|Gramm pro Stunde" u"|kt|guramu pa- awa-"),
    Entry(73, u"kg/s" u"|kt|.b.kg/s.e.",
              u"Kilograms Per Second" u"|fr|Kilogrammes par seconde" u"|de|Kilogramm pro Sekunde"
              u"|kt|kiroguramu pa- sekanndo"),
    Entry(74, u"kg/min" u"|kt|.b.kg/min.e.",
              u"Kilograms Per Minute" u"|fr|Kilogrammes par minute" u"|de|Kilogramm pro Minute"
              u"|kt|kiroguramu pa- minitu"),
    Entry(75, u"kg/h" u"|de|kg/h" u"|kt|.b.kg/h.e.",
              u"Kilograms Per Hour" u"|fr|Kilogrammes par heure" u"|de|Kilogramm pro Stunde"
              u"|kt|kiroguramu pa- awa-"),
    Entry(76, u"kg/d" u"|fr|kg/jour" u"|de|kg/Tag" u"|kt|.b.kg/d.e.",
              u"Kilograms Per Day" u"|fr|Kilogrammes par jour" u"|de|Kilogramm pro Tag" u"|kt|kiroguramu pa- dei"),
    Entry(77, u"MetTon/min" u"|fr|t/min" u"|de|t/min" u"|kt|.b.MetTon/min.e.",
              u"Metric Tons Per Minute" u"|fr|Tonnes métriques par minute" u"|de|Metrische Tonnen pro Minute"
              u"|kt|metoriltuku tonn pa- minitu"),
    Entry(78, u"MetTon/h" u"|fr|t/h" u"|de|t/h" u"|kt|.b.MetTon/h.e.",
              u"Metric Tons Per Hour" u"|fr|Tonnes métriques par heure" u"|de|Metrische Tonnen pro Stunde"
              u"|kt|metoriltuku tonn pa- awa-"),
    Entry(79, u"MetTon/d" u"|fr|t/jour" u"|de|t/Tag" u"|kt|.b.MetTon/d.e.",
              u"Metric Tons Per Day" u"|fr|Tonnes métriques par jour" u"|de|Metrische Tonnen pro Tag"
              u"|kt|metoriltuku tonn pa- dei"),
    Entry(80, u"lb/s" u"|de|lb/s" u"|kt|.b.lb/s.e.",
              u"Pounds Per Second" u"|fr|Livres par seconde" u"|de|Pfund pro Sekunde" u"|kt|ponndo pa- sekanndo"),
    Entry(81, u"lb/min" u"|de|lb/min" u"|kt|.b.lb/min.e.",
              u"Pounds Per Minute" u"|fr|Livres par minute" u"|de|Pfund pro Minute" u"|kt|ponndo pa- minitu"),
    Entry(82, u"lb/h" u"|de|lb/h" u"|kt|.b.lb/h.e.",
              u"Pounds Per Hour" u"|fr|Livres par heure" u"|de|Pfund pro Stunde" u"|kt|ponndo pa- awa-"),
    Entry(83, u"lb/d" u"|fr|lb/jour" u"|de|lb/Tag" u"|kt|.b.lb/d.e.",
              u"Pounds Per Day" u"|fr|Livres par jour" u"|de|Pfund pro Tag" u"|kt|ponndo pa- dei"),
    Entry(84, u"STon/min" u"|fr|ShTon/min" u"|de|ShTon/min" u"|kt|.b.STon/min.e.",
              u"Short Tons (2000 Pounds) Per Minute" u"|fr|Short tons (2000 livres) par minute"
              u"|de|Kurztonnen (2000 Pfund) pro Minute" u"|kt|syo-to tonn (2000ponndo) pa- minitu"),
    Entry(85, u"STon/h" u"|fr|ShTon/h" u"|de|ShTon/h" u"|kt|.b.STon/h.e.",
              u"Short Tons (2000 Pounds) Per Hour" u"|fr|Short tons (2000 livres) par heure"
              u"|de|Kurztonnen (2000 Pfund) pro Stunde" u"|kt|syo-to tonn (2000ponndo) pa- awa-"),
    Entry(86, u"STon/d" u"|fr|ShTon/jour" u"|de|ShTon/Tag" u"|kt|.b.STon/d.e.",
              u"Short Tons (2000 Pounds) Per Day" u"|fr|Short tons (2000 livres) par jour"
              u"|de|Kurztonnen (2000 Pfund) pro Tag" u"|kt|syo-to tonn (2000ponndo) pa- dei"),
    Entry(87, u"LTon/h" u"|de|LTon/h" u"|kt|.b.LTon/h.e.",
              u"Long Tons (2240 Pounds) Per Hour" u"|fr|Tonnes longues (2240 livres) par heure"
              u"|de|Langtonnen (2240 Pfund) pro Stunde" u"|kt|rongu tonn (2240ponndo) pa- awa-"),
    Entry(88, u"LTon/d" u"|fr|LTon/jour" u"|de|LTon/Tag" u"|kt|.b.LTon/d.e.",
              u"Long Tons (2240 Pounds) Per Day" u"|fr|Tonnes longues (2240 livres) par jour"
              u"|de|Langtonnen (2240 Pfund) pro Tag" u"|kt|rongu tonn (2240ponndo) pa- dei"),
    // Density
    Entry(90, u"SGU" u"|kt|.b.SGU.e.",
              u"Specific Gravity Units" u"|fr|Unités de densité relative" u"|de|Einheiten der relativen Dichte"
              u"|kt|hizyuu tanni"),
    Entry(91, u"g/Cucm" u"|fr|g/cm3" u"|de|g/cm3" u"|kt|.b.g/cm3.e.",
              u"Grams Per Cubic Centimeter" u"|fr|Grammes par centimètre cube" u"|de|Gramm pro Kubikzentimeter"
              u"|kt|guramu pa- kyu-biltuku senntime-ta-"),
    Entry(92, u"kg/Cum" u"|fr|kg/m3" u"|de|kg/m3" u"|kt|.b.kg/m3.e.",
              u"Kilograms Per Cubic Meter" u"|fr|Kilogrammes par centimètre cube" u"|de|Kilogramm pro Kubikmeter"
              u"|kt|kiroguramu pa- kyu-biltuku me-ta-"),
    Entry(93, u"lb/gal" u"|fr|lb/gal" u"|de|lb/gal" u"|kt|.b.lb/gal.e.",
              u"Pounds Per Gallon" u"|fr|Livres par gallon" u"|de|Pfund pro Gallone" u"|kt|ponndo pa- garonn"),
    Entry(94, u"lb/Cuft" u"|fr|lb/ft3" u"|de|lb/ft3" u"|kt|.b.lb/ft3.e.",
              u"Pounds Per Cubic Foot" u"|fr|Livres par pied cube" u"|de|Pfund pro Kubikfuß"
              u"|kt|ponndo pa- kyu-biltuku fwi-to"),
    Entry(95, u"g/mL" u"|fr|g/ml" u"|de|g/ml" u"|kt|.b.g/mL.e.",
              u"Grams Per Milliliter" u"|fr|Grammes par millilitre" u"|de|Gramm pro Milliliter"
              u"|kt|guramu pa- mirime-ta-"),
    Entry(96, u"kg/L" u"|fr|kg/l" u"|de|kg/l" u"|kt|.b.kg/L.e.",
              u"Kilograms Per Liter" u"|fr|Kilogrammes par litre" u"|de|Kilogramm pro Liter"
              u"|kt|kiroguramu pa- riltuta-"),
    Entry(97, u"g/L" u"|fr|g/L" u"|de|g/l" u"|kt|.b.g/L.e.",
              u"Grams Per Liter" u"|fr|Grammes par litre" u"|de|Gramm pro Liter" u"|kt|guramu pa- riltuta-"),
    Entry(98, u"lb/Cuin" u"|fr|lb/in3" u"|de|lb/in3" u"|kt|.b.lb/in3.e.",
              u"Pounds Per Cubic Inch" u"|fr|Livres par pouce cube" u"|de|Pfund pro Kubikinch"
              u"|kt|ponndo pa- kyu-biltuku innti"),
    Entry(99, u"STon/Cuyd" u"|fr|ShTon/yd3" u"|de|ShTon/yd3" u"|kt|.b.STon/yd3.e.",
              u"Short Tons (2000 Pounds) Per Cubic Yard" u"|fr|Short tons (2000 livres) par yard cube"
              u"|de|Kurztonnen (2000 Pfund) pro Kubikyard" u"|kt|syo-to tonn (2000ponndo) pa- kyu-biltuku ya-do"),
    Entry(100, u"degTwad" u"|fr|°Twad" u"|kt|.b.degTwad.e.",
               u"Degrees Twaddell" u"|fr|Degrés Twaddell" u"|de|Grad Twaddell" u"|kt|.b.Deg Twaddell.e."),
    Entry(102, u"degBaum hv" u"|fr|°Baumé lourd" u"|kt|.b.degBaum hv.e.",
               u"Degrees Baume Heavy" u"|fr|Degrés Baumé lourd" u"|de|Grad Baumé schwer" u"|kt|.b.Deg Baume .e.zyuu"),
    Entry(103, u"degBaum lt" u"|fr|°Baumé léger" u"|kt|.b.degBaum lt.e.",
               u"Degrees Baume Light" u"|fr|Degrés Baumé léger" u"|de|Grad Baumé leicht" u"|kt|.b.Deg Baume .e.kei"),
    Entry(104, u"degAPI" u"|fr|°API" u"|kt|.b.degAPI.e.",
               u"Degrees API" u"|fr|Degrés API" u"|de|Grad API" u"|kt|.b.Deg API.e."),
    Entry(146, u"ug/L", u"Micrograms per Liter"),
    Entry(147, u"ug/Cum", u"Micrograms per Cubic Meter"),
    // Viscosity
    Entry(54, u"cSt" u"|kt|.b.cSt.e.", u"Centistokes" u"|fr|Centistokes" u"|de|Zentistokes" u"|kt|sennti sutoku-su"),
    Entry(55, u"cP" u"|fr|cP" u"|de|cP" u"|kt|.b.cP.e.",
              u"Centipoise" u"|fr|Centipoises" u"|de|Zentipoise" u"|kt|sennti poazu"),
    // Voltage
    Entry(36, u"mV" u"|kt|.b.mV.e.", u"Millivolts" u"|fr|Millivolts" u"|de|Millivolt" u"|kt|miriboruto"),
    Entry(58, u"V" u"|fr|V" u"|de|V" u"|kt|.b.V.e.", u"Volts" u"|fr|Volts" u"|de|Volt" u"|kt|boruto"),
    // Current
    Entry(39, u"mA" u"|kt|.b.mA.e.", u"Milliamperes" u"|fr|Milliampères" u"|de|Milliampere" u"|kt|mirianpea"),
    // Resistance
    Entry(37, u"ohm" u"|de|Ohm" u"|kt|.b.ohm.e.", u"Ohms" u"|fr|Ohms" u"|de|Ohm" u"|kt|o-mu"),
    Entry(163, u"kO" u"|kt|.b.kO.e.", u"Kilo ohms" u"|de|Kiloohm" u"|kt|kiroo-mu"),
    // Torque
    Entry(69, u"Nm", u"Newton meter- Unit for torque." u"|fr|Newtonmètre" u"|de|Newtonmeter"),
    // Energy
    Entry(89, u"datherm" u"|fr|Datherm" u"|de|Datherm" u"|kt|.b.datherm.e.",
              u"Deka therm." u"|fr|Deka therm." u"|de|Deka therm." u"|kt|.b.Deka therm..e."),
    Entry(126, u"ft lbf" u"|de|ft lbf" u"|kt|.b.ft lbf.e.",
               u"Foot Pound Force" u"|fr|Pied-livre force" u"|de|Fuß-Pfund-Kraft" u"|kt|fwi-to ponndo fwo-su"),
    Entry(128, u"kWh" u"|de|kWh" u"|kt|.b.kWh.e.",
               u"Kilowatt Hours" u"|fr|Kilowattheures" u"|de|Kilowattstunden" u"|kt|kirowltuto awa-"),
    Entry(162, u"Mcal" u"|de|Mcal" u"|kt|.b.Mcal.e.",
               u"Mega calorie" u"|fr|Mégacalorie" u"|de|Megakalorie" u"|kt|megakarori-"),
    Entry(164, u"MJ" u"|de|MJ" u"|kt|.b.MJ.e.", u"Mega joule" u"|fr|Mégajoule" u"|de|Megajoule" u"|kt|megazyu-ru"),
    Entry(165, u"Btu" u"|de|Btu" u"|kt|.b.Btu.e.",
               u"British thermal unit." u"|de|British thermal unit." u"|kt|igirisu onndo tanni."),
    // Power
    Entry(127, u"kW" u"|de|kW" u"|kt|.b.kW.e.", u"Kilowatts" u"|fr|Kilowatts" u"|de|Kilowatt" u"|kt|kirowltuto"),
    Entry(129, u"hp" u"|de|PS" u"|kt|.b.hp.e.",
               u"UK Horsepower (550 ft lbf/s)." u"|fr|Horse-power (0,74570 kw)." u"|de|Pferdestärke (0,74570 kW)."
               u"|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."),
    Entry(140, u"Mcal/h" u"|de|Mcal/h" u"|kt|.b.Mcal/h.e.",
               u"Mega calorie per hour" u"|fr|Mégacalorie par heure" u"|de|Megakalorie pro Stunde"
               u"|kt|megakarori- pa- awa-"),
    Entry(141, u"MJ/h" u"|de|MJ/h" u"|kt|.b.MJ/h.e.",
               u"Mega joule per hour" u"|fr|Mégajoule par heure" u"|de|Megajoule pro Stunde"
               u"|kt|megazyu-ru pa- awa-"),
    Entry(142, u"Btu/h" u"|de|Btu/h" u"|kt|.b.Btu/h.e.",
               u"British thermal unit per hour" u"|fr|British thermal unit par heure"
               u"|de|British thermal unit pro Stunde" u"|kt|igirisu onndo tanni pa- awa-"),
    // Angular velocity
    Entry(117, u"deg/s" u"|fr|Degrés/s" u"|de|Grad/s",
               u"Degrees per Second- Unit for angular frequency."
               u"|fr|Degrés par seconde : unité de fréquence angulaire."
               u"|de|Grad pro Sekunde: Einheit für Winkelfrequenz."),
    Entry(118, u"rev/s" u"|fr|t/s" u"|de|1/s",
               u"Revolutions per Second- Unit for rotation." u"|fr|Rotations par seconde : unité de rotation."
               u"|de|Umdrehungen pro Sekunde: Einheit für Rotation."),
    Entry(119, u"rpm" u"|fr|t/min" u"|de|1/min",
               u"Revolutions per Minute- Unit for rotation." u"|fr|Rotations par minute : unité de rotation."
               u"|de|Umdrehungen pro Minute: Einheit für Rotation."),
    // Other units
    Entry(38, u"Hz" u"|kt|.b.Hz.e.", u"Hertz" u"|fr|Hertz" u"|kt|herutu"),
    Entry(56, u"uMho" u"|fr|uMho" u"|de|uMho" u"|kt|.b.uMho.e.",
              u"Micro mhos" u"|fr|Micromhos" u"|de|Mikromho" u"|kt|maikuro mo-"),
    Entry(57, u"%" u"|kt|%", u"Percent" u"|fr|Pour-cent" u"|de|Prozent" u"|kt|pa-sennto"),
    Entry(59, u"pH" u"|kt|.b.pH.e.",
              u"pH- Measure of acidity or alkalinity" u"|fr|pH : mesure de l'acidité ou de l'alcalinité"
              u"|de|pH-Wert: Maß für den Säure- oder Basengehalt"
              u"|kt|.b.pH.e.- sannsei mataha arukarisei no sokutei"),
    Entry(66, u"mS/cm" u"|kt|.b.mS/cm.e.",
              u"milli siemens per centimeter" u"|fr|Microsiemens par centimètre" u"|de|Millisiemens pro Zentimeter"
              u"|kt|mirizi-mennsu pa- senntime-ta-"),
    Entry(67, u"uS/cm" u"|kt|.b.uS/cm.e.",
              u"micro siemens per centimeter" u"|fr|Microsiemens par centimètre" u"|de|Mikrosiemens pro Zentimeter"
              u"|kt|maikurozi-mennsu pa- senntime-ta-"),
    Entry(68, u"N", u"Newton- Unit of force."),
    Entry(101, u"degBrix" u"|fr|°Brix" u"|kt|.b.degBrix.e.",
               u"Degrees Brix" u"|fr|Degrés Brix" u"|de|Grad Brix" u"|kt|.b.Deg Brix.e."),
    Entry(105, u"% sol-wt" u"|fr|% sol-pds" u"|de|% Gew.-Fest." u"|kt|% .b.sol-wt.e.",
               u"Percent solids per weight" u"|fr|Pourcentage de solides en poids"
               u"|de|Prozent Feststoffe nach Gewicht" u"|kt|kokeibunn zyuuryou pa-sennto"),
    Entry(106, u"% sol-vol" u"|fr|% sol-vol" u"|de|% Vol.-Fest." u"|kt|% .b.sol-vol.e.",
               u"Percent solids per volume" u"|fr|Pourcentage de solides en volume"
               u"|de|Prozent Feststoffe nach Volumen" u"|kt|kokeibunn taiseki pa-sennto"),
    Entry(107, u"degBall" u"|fr|°Balling" u"|kt|.b.degBall.e.",
               u"Degrees Balling" u"|fr|Degrés Balling" u"|de|Grad Balling" u"|kt|.b.Deg Balling.e."),
    Entry(108, u"proof/vol" u"|fr|proof/vol" u"|kt|.b.proof/vol.e.",
               u"Proof per volume" u"|fr|Degré d'alcool par volume" u"|de|Proof pro Volumen"
               u"|kt|.b.proof.e. pa- boryu-mu"),
    Entry(109, u"proof/mass" u"|fr|proof/masse" u"|kt|.b.proof/mass.e.",
               u"Proof per mass" u"|fr|Degré d'alcool par masse" u"|de|Proof pro Masse" u"|kt|.b.proof.e. pa- masu"),
    Entry(139, u"ppm" u"|de|ppm" u"|kt|.b.ppm.e.",
               u"Parts per million" u"|fr|Parties par million" u"|de|Teile pro Million" u"|kt|hyakumannbunnritu"),
    Entry(143, u"deg",
               u"Degrees- Unit of angular measurement." u"|fr|Degré : unité de mesure angulaire."
               u"|de|Grad: Einheit für Winkelmessung."),
    Entry(144, u"rad", u"Radian- Unit of angular measurement."),
    Entry(148, u"%Cs", u"Percent Consistency"),
    Entry(149, u"Vol%", u"Volume Percent"),
    Entry(150, u"% Stm Qual" u"|fr|% qual vap" u"|de|% Dampfqual." u"|kt|% .b.Stm Qual.e.",
               u"Percent steam quality" u"|fr|Pourcentage de qualité de vapeur" u"|de|Prozent Dampfqualität"
               u"|kt|zyouki kannsodo pa-sennto"),
    Entry(151, u"ft.in16" u"|fr|ft.en16" u"|kt|.b.ft.in16.e."),
    Entry(152, u"Cuft/lb" u"|fr|ft3/lb" u"|de|ft3/lb" u"|kt|.b.ft3/lb.e.",
               u"Cubic feet per pound" u"|fr|Pieds cubes par livre" u"|de|Kubikfuß pro Pfund"
               u"|kt|kyu-biltuku fwi-to pa- ponndo"),
    Entry(153, u"pF" u"|kt|.b.pF.e.", u"Picofarads" u"|fr|Picofarads" u"|de|Pikofarad" u"|kt|pikofwarado"),
    Entry(154, u"mL/L", u"Mililiters per Liter"),
    Entry(155, u"uL/L", u"Microliters per Liter"),
    Entry(160, u"% plato" u"|fr|% Plato" u"|de|% Plato" u"|kt|% .b.plato.e.",
               u"Percent plato" u"|fr|Pourcentage Plato" u"|de|Prozent Plato" u"|kt|.b.plato .e.pa-sennto"),
    Entry(161, u"%LEL", u"Percent Lower Explosion Level"),
    Entry(169, u"ppb", u"Parts per Billion"),
    // Special codes
    Entry(250, u"Not used" u"|fr|Non utilisé" u"|de|Nicht verwendet" u"|kt|siyousinai"),
    Entry(251, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi"),
    Entry(252, u"Unknown" u"|fr|Inconnu" u"|de|Unbekannt" u"|kt|mikakuninn"),
    Entry(253, u"Spcl" u"|fr|Spécial" u"|de|Sonder" u"|kt|supesyaru"),

};

// The fields are 1 and 253, as in the other code tables. 253, the Spcl entry, is the highest code
// and not the count. Because the array is not sorted, the highest code sits at the end here only
// because the special codes are listed last.
constexpr CodeTableDef UnitsCodeTable{1, 253, UnitsCode};
// 174 is the number of entries, counted run by run: 4 temperature, 18 pressure, 28 volume flow, 6
// velocity, 14 volume, 5 length, 4 time, 7 mass, 19 mass flow and 16 density. Then come 2
// viscosity, 2 voltage, 1 current, 2 resistance, 1 torque, 6 energy, 5 power, 3 angular velocity,
// 27 other and 4 special. Adding a unit changes this count, and a code above 253 would also change
// the highest code in the table above.
static_assert(MatchesCatalogue(UnitsCodeTable, 174));

}  // namespace

// Passes its arguments unchanged to CodeTable with the units table. That table is the single
// source of the entry texts that other unit variables borrow, so a change to a symbol or name here
// reaches each of them.
ComPtr<IDDVariable> VarAttrs_units_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    // Obj is a reference to a pointer, so any value CodeTable stores into it is visible to the
    // caller once this returns.
    return CodeTable(Kernel, ComponentModel, Obj, UnitsCodeTable);
}

}  // namespace ddk
