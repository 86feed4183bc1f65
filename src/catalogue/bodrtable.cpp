// clang-format off
// Made by scripts/bodrtable from bodr's elements.xml: do not edit, run the script.
// One row per proton number, bodr's text as it stands; nullptr where bodr has no value.
// Columns: symbol, melting point K, boiling point K, first ionisation energy eV,
// electron affinity eV, covalent radius Å, van der Waals radius Å, Pauling
// electronegativity, block, discovery date, discovery country, discoverers (';').

#include "catalogue/bodrtable.h"

namespace BodrTable {

static const Row rows[118] = {
    {"H", "14.01", "20.28", "13.5984", "0.75420375", "0.37", "1.2", "2.20", "s", "1766", "uk", "C. Cavendish"}, // 1
    {"He", "0.95", "4.216", "24.5874", "0", "0.32", "1.4", nullptr, "p", "1895", "se,uk", "P. J. Janssen;J. N. Lockyer"}, // 2
    {"Li", "453.7", "1615", "5.3917", "0.618049", "1.34", "2.2", "0.98", "s", "1817", "se", "A. Arfvedson"}, // 3
    {"Be", "1560", "3243", "9.3227", "0", "0.90", "1.9", "1.57", "s", "1797", "fr", "Nicholas Louis Vauquelin"}, // 4
    {"B", "2365", "4275", "8.2980", "0.279723", "0.82", "1.8", "2.04", "p", "1808", "uk,fr", "Louis Joseph Gay-Lussac;Louis Jacques Thenard"}, // 5
    {"C", "3825", "5100", "11.2603", "1.262118", "0.77", "1.7", "2.55", "p", "0", "ancient", nullptr}, // 6
    {"N", "63.15", "77.344", "14.5341", "-0.07", "0.75", "1.6", "3.04", "p", "1772", "uk", "D. Rutherford"}, // 7
    {"O", "54.8", "90.188", "13.6181", "1.4611120", "0.73", "1.55", "3.44", "p", "1774", "se,uk", "J. Priestley"}, // 8
    {"F", "53.55", "85", "17.4228", "3.4011887", "0.71", "1.5", "3.98", "p", "1886", "fr", "H. F. Moissan"}, // 9
    {"Ne", "24.55", "27.1", "21.5645", "0", "0.69", "1.54", nullptr, "p", "1898", "uk", "W. Ramsay;M.W. Travers"}, // 10
    {"Na", "371", "1156", "5.1391", "0.547926", "1.54", "2.4", "0.93", "s", "1807", "uk", "Sir Humphrey Davy"}, // 11
    {"Mg", "922", "1380", "7.6462", "0", "1.30", "2.2", "1.31", "s", "1808", "uk", "H. B. Davy"}, // 12
    {"Al", "933.5", "2740", "5.9858", "0.43283", "1.18", "2.1", "1.61", "p", "1825", "dk", "H. Ch. Oersted"}, // 13
    {"Si", "1683", "2630", "8.1517", "1.389521", "1.11", "2.1", "1.90", "p", "1823", "se", "J. J. Berzelius"}, // 14
    {"P", "317.3", "553", "10.4867", "0.7465", "1.06", "1.95", "2.19", "p", "1669", "de", "H. Brandt"}, // 15
    {"S", "392.2", "717.82", "10.3600", "2.0771029", "1.02", "1.8", "2.58", "p", "0", "ancient", nullptr}, // 16
    {"Cl", "172.17", "239.18", "12.9676", "3.612724", "0.99", "1.8", "3.16", "p", "1774", "se", "C. W. Scheele"}, // 17
    {"Ar", "83.95", "87.45", "15.7596", "0", "0.97", "1.88", nullptr, "p", "1894", "uk", "W. Ramsay;J. Rayleigh"}, // 18
    {"K", "336.8", "1033", "4.3407", "0.501459", "1.96", "2.8", "0.82", "s", "1807", "uk", "H. B. Davy"}, // 19
    {"Ca", "1112", "1757", "6.1132", "0.02455", "1.74", "2.4", "1.00", "s", "1808", "uk", "H. B. Davy"}, // 20
    {"Sc", "1814", "3109", "6.5615", "0.188", "1.44", "2.3", "1.36", "d", "1879", "se", "L. Nilson"}, // 21
    {"Ti", "1935", "3560", "6.8281", "0.084", "1.36", "2.15", "1.54", "d", "1791", "uk", "W. Gregor"}, // 22
    {"V", "2163", "3650", "6.7462", "0.525", "1.25", "2.05", "1.63", "d", "1830", "se", "N. Sefström"}, // 23
    {"Cr", "2130", "2945", "6.7665", "0.67584", "1.27", "2.05", "1.66", "d", "1797", "fr", "Nicholas Louis Vauquelin"}, // 24
    {"Mn", "1518", "2235", "7.4340", "0", "1.39", "2.05", "1.55", "d", "1774", "se", "C. W. Scheele"}, // 25
    {"Fe", "1808", "3023", "7.9024", "0.151", "1.25", "2.05", "1.83", "d", "0", "ancient", nullptr}, // 26
    {"Co", "1768", "3143", "7.8810", "0.6633", "1.26", "2", "1.88", "d", "1737", "se", "G. Brandt"}, // 27
    {"Ni", "1726", "3005", "7.6398", "1.15716", "1.21", "2", "1.91", "d", "1751", "se", "A. F. Cronstedt"}, // 28
    {"Cu", "1356.6", "2840", "7.7264", "1.23578", "1.38", "2", "1.90", "d", "0", "ancient", nullptr}, // 29
    {"Zn", "692.73", "1180", "9.3942", "0", "1.31", "2.1", "1.65", "d", "1746", "de", "Andreas Marggraf"}, // 30
    {"Ga", "302.92", "2478", "5.9993", "0.41", "1.26", "2.1", "1.81", "p", "1875", "fr", "P. E. Lecoq de Boisbaudran"}, // 31
    {"Ge", "1211.5", "3107", "7.8994", "1.232712", "1.22", "2.1", "2.01", "p", "1886", "de", "C. A. Winkler"}, // 32
    {"As", "1090", "876", "9.7886", "0.814", "1.19", "2.05", "2.18", "p", "0", "ancient", nullptr}, // 33
    {"Se", "494", "958", "9.7524", "2.02067", "1.16", "1.9", "2.55", "p", "1817", "se", "J. J. Berzelius"}, // 34
    {"Br", "265.95", "331.85", "11.8138", "3.3635880", "1.14", "1.9", "2.96", "p", "1826", "fr", "A. J. Balard"}, // 35
    {"Kr", "116", "120.85", "13.9996", "0", "1.10", "2.02", "3.00", "p", "1898", "uk", "W. Ramsay;M. W. Travers"}, // 36
    {"Rb", "312.63", "961", "4.1771", "0.485916", "2.11", "2.9", "0.82", "s", "1861", "de", "Robert W. Bunsen;Gustav R. Kirchhoff"}, // 37
    {"Sr", "1042", "1655", "5.6949", "0.05206", "1.92", "2.55", "0.95", "s", "1790", "uk", "H. B. Davy"}, // 38
    {"Y", "1795", "3611", "6.2173", "0.307", "1.62", "2.4", "1.22", "d", "1794", "fi", "Johann Gadolin"}, // 39
    {"Zr", "2128", "4682", "6.6339", "0.426", "1.48", "2.3", "1.33", "d", "1789", "de", "Martin Heinrich Klaproth"}, // 40
    {"Nb", "2742", "5015", "6.7589", "0.893", "1.37", "2.15", "1.6", "d", "1801", "uk", "Ch. Hatchett"}, // 41
    {"Mo", "2896", "4912", "7.0924", "0.7472", "1.45", "2.1", "2.16", "d", "1778", "se", "C. W. Scheele"}, // 42
    {"Tc", "2477", "4538", "7.28", "0.55", "1.56", "2.05", "1.9", "d", "1937", "it", "C. Perrier;E. G. Segre"}, // 43
    {"Ru", "2610", "4425", "7.3605", "1.04638", "1.26", "2.05", "2.2", "d", "1844", "ru", "K. Klaus"}, // 44
    {"Rh", "2236", "3970", "7.4589", "1.14289", "1.35", "2", "2.28", "d", "1803", "uk", "W. Wollaston"}, // 45
    {"Pd", "1825", "3240", "8.3369", "0.56214", "1.31", "2.05", "2.20", "d", "1803", "uk", nullptr}, // 46
    {"Ag", "1235.1", "2436", "7.5762", "1.30447", "1.53", "2.1", "1.93", "d", "0", "ancient", nullptr}, // 47
    {"Cd", "594.26", "1040", "8.9938", "0", "1.48", "2.2", "1.69", "d", "1817", "de", "F. Stromeyer"}, // 48
    {"In", "429.78", "2350", "5.7864", "0.404", "1.44", "2.2", "1.78", "p", "1863", "de", "F. Reich;H.T. Richter"}, // 49
    {"Sn", "505.12", "2876", "7.3439", "1.112066", "1.41", "2.25", "1.96", "p", "0", "ancient", nullptr}, // 50
    {"Sb", "903.91", "1860", "8.6084", "1.047401", "1.38", "2.2", "2.05", "p", "0", "ancient", nullptr}, // 51
    {"Te", "722.72", "1261", "9.0096", "1.970875", "1.35", "2.1", "2.1", "p", "1782", "de", "Franz Joseph Muller von Reichstein"}, // 52
    {"I", "386.7", "457.5", "10.4513", "3.059038", "1.33", "2.1", "2.66", "p", "1811", "fr", "Bernard Courtois"}, // 53
    {"Xe", "161.39", "165.1", "12.1298", "0", "1.30", "2.16", "2.6", "p", "1898", "uk", "W. Ramsay;M. W. Travers"}, // 54
    {"Cs", "301.54", "944", "3.8939", "0.471626", "2.25", "3", "0.79", "s", "1860", "de", "Robert Wilhelm Bunsen;Gustav Robert Kirchhoff"}, // 55
    {"Ba", "1002", "2078", "5.2117", "0.14462", "1.98", "2.7", "0.89", "s", "1808", "uk", "Humphry Bartholomew Davy"}, // 56
    {"La", "1191", "3737", "5.5769", "0.47", "1.69", "2.5", "1.10", "f", "1839", "se", "K. G. Mosander"}, // 57
    {"Ce", "1071", "3715", "5.5387", "0.5", nullptr, "2.48", "1.12", "f", "1803", nullptr, "Jöns Jacob Berzelius;W. Hisinger;M. Klaproth"}, // 58
    {"Pr", "1204", "3785", "5.473", "0.5", nullptr, "2.47", "1.13", "f", "1885", nullptr, "Carl F. Auer von Welsbach"}, // 59
    {"Nd", "1294", "3347", "5.5250", "0.5", nullptr, "2.45", "1.14", "f", "1885", nullptr, "Carl F. Auer von Welsbach"}, // 60
    {"Pm", "1315", "3273", "5.582", "0.5", nullptr, "2.43", nullptr, "f", "1945", nullptr, "J. A. Marinsky;C. D. Coryell;L. E. Glendenin"}, // 61
    {"Sm", "1347", "2067", "5.6437", "0.5", nullptr, "2.42", "1.17", "f", "1879", nullptr, "P. Lecoq de Boisbaudran"}, // 62
    {"Eu", "1095", "1800", "5.6704", "0.5", nullptr, "2.4", nullptr, "f", "1901", nullptr, "E. A. Demarcay"}, // 63
    {"Gd", "1585", "3545", "6.1498", "0.5", nullptr, "2.38", "1.20", "f", "1880", nullptr, "Jean de Marignac"}, // 64
    {"Tb", "1629", "3500", "5.8638", "0.5", nullptr, "2.37", nullptr, "f", "1843", nullptr, "K. G. Mosander"}, // 65
    {"Dy", "1685", "2840", "5.9389", "0.5", nullptr, "2.35", "1.22", "f", "1886", nullptr, "F. E. Lecoq de Boisbaudran"}, // 66
    {"Ho", "1747", "2968", "6.0215", "0.5", nullptr, "2.33", "1.23", "f", "1878", nullptr, "J. L. Soret;P.T. Cleve"}, // 67
    {"Er", "1802", "3140", "6.1077", "0.5", nullptr, "2.32", "1.24", "f", "1843", nullptr, "K. G. Mosander"}, // 68
    {"Tm", "1818", "2223", "6.1843", "0.5", nullptr, "2.3", "1.25", "f", "1879", nullptr, "P. T. Cleve"}, // 69
    {"Yb", "1092", "1469", "6.2542", "0.5", nullptr, "2.28", nullptr, "f", "1878", nullptr, "J. Ch. Marignac"}, // 70
    {"Lu", "1936", "3668", "5.4259", "0.5", "1.60", "2.27", "1.27", "f", "1907", nullptr, "Carl F. Auer von Welsbach;G. Urbain"}, // 71
    {"Hf", "2504", "4875", "6.8251", "0", "1.50", "2.25", "1.3", "d", "1923", "dk", "D. Coster;G. Hevesy"}, // 72
    {"Ta", "3293", "5730", "7.5496", "0.322", "1.38", "2.2", "1.5", "d", "1802", "se", "A. Ekeberg"}, // 73
    {"W", "3695", "5825", "7.8640", "0.815", "1.46", "2.1", "2.36", "d", "1783", "es", "C. W. Scheele"}, // 74
    {"Re", "3455", "5870", "7.8335", "0.15", "1.59", "2.05", "1.9", "d", "1925", "de", "Walter Noddack;Ida Tacke-Noddack;Otto Berg"}, // 75
    {"Os", "3300", "5300", "8.4382", "1.07780", "1.28", "2", "2.2", "d", "1804", "uk", "S. Tennant"}, // 76
    {"Ir", "2720", "4700", "8.9670", "1.56436", "1.37", "2", "2.20", "d", "1804", "uk", "S. Tennant"}, // 77
    {"Pt", "2042.1", "4100", "8.9588", "2.12510", "1.28", "2.05", "2.28", "d", "1735", "uk", "A. de Ulloa"}, // 78
    {"Au", "1337.58", "3130", "9.2255", "2.30861", "1.44", "2.1", "2.54", "d", "0", "ancient", nullptr}, // 79
    {"Hg", "234.31", "629.88", "10.4375", "0", "1.49", "2.05", "2.00", "d", "0", "ancient", nullptr}, // 80
    {"Tl", "577", "1746", "6.1082", "0.377", "1.48", "2.2", "1.62", "p", "1861", "uk", "W. Crookes"}, // 81
    {"Pb", "600.65", "2023", "7.4167", "0.364", "1.47", "2.3", "2.33", "p", "0", "ancient", nullptr}, // 82
    {"Bi", "544.59", "1837", "7.2855", "0.942363", "1.46", "2.3", "2.02", "p", "0", "ancient", nullptr}, // 83
    {"Po", "527", nullptr, "8.414", "1.9", nullptr, "2", "2.0", "p", "1898", "fr", "M. Sklodowska-Curie;P. Curie"}, // 84
    {"At", "575", "610", "0", "2.8", nullptr, "2", "2.2", "p", "1940", "us", "D. R. Corson;K. R. McKenzie;E. Segre"}, // 85
    {"Rn", "202", "211.4", "10.7485", "0", "1.45", "2", nullptr, "p", "1898", "de", "E. Dorn"}, // 86
    {"Fr", "300", "950", "4.0727", nullptr, nullptr, "2", "0.7", "s", "1939", "fr", "M. Perey"}, // 87
    {"Ra", "973", "1413", "5.2784", nullptr, nullptr, "2", "0.9", "s", "1898", "fr", "M. Sklodowska-Curie;P. Curie"}, // 88
    {"Ac", "1324", "3470", "5.17", nullptr, nullptr, "2", "1.1", "f", "1899", "fr", "A. L. Debierne"}, // 89
    {"Th", "2028", "5060", "6.3067", nullptr, nullptr, "2.4", "1.3", "f", "1828", nullptr, "J. J. Berzelius"}, // 90
    {"Pa", "1845", "4300", "5.89", nullptr, nullptr, "2", "1.5", "f", "1917", nullptr, "O. Hahn;L. Meitern;W. Wollaston"}, // 91
    {"U", "1408", "4407", "6.1941", nullptr, nullptr, "2.3", "1.38", "f", "1789", nullptr, "M. M. Klaproth"}, // 92
    {"Np", "912", "4175", "6.2657", nullptr, nullptr, "2", "1.36", "f", "1940", nullptr, "E. M. McMillan;P. Aberson"}, // 93
    {"Pu", "913", "3505", "6.0260", nullptr, nullptr, "2", "1.28", "f", "1940", nullptr, "Glenn T. Seaborg;E. M. McMillan;J. W. Kennedy;A.C. Wahl"}, // 94
    {"Am", "1449", "2880", "5.9738", nullptr, nullptr, "2", "1.3", "f", "1945", nullptr, "Glenn T. Seaborg;L. O. Morgan;R. A. James;A. Ghiors"}, // 95
    {"Cm", "1620", "3383", "5.9914", nullptr, nullptr, "2", "1.3", "f", "1944", nullptr, "Glenn T. Seaborg;R. A. James;A. Ghiors"}, // 96
    {"Bk", "1258", "983", "6.1979", nullptr, nullptr, "2", "1.3", "f", "1949", nullptr, "Glenn T. Seaborg;A. Ghiors;S. G. Thompson"}, // 97
    {"Cf", "1172", "1173", "6.2817", nullptr, nullptr, "2", "1.3", "f", "1950", nullptr, "Glenn T. Seaborg;A. Ghiors;S. G. Thompson"}, // 98
    {"Es", "1130", nullptr, "6.42", nullptr, nullptr, "2", "1.3", "f", "1952", nullptr, "Glenn T. Seaborg;et al."}, // 99
    {"Fm", "1800", nullptr, "6.50", nullptr, nullptr, "2", "1.3", "f", "1953", nullptr, "Glenn T. Seaborg;et al."}, // 100
    {"Md", "1100", nullptr, "6.58", nullptr, nullptr, "2", "1.3", "f", "1955", nullptr, "Glenn T. Seaborg;Albert Ghiorso;Bernard Harvey;Gregory Choppin;Stanley G. Thompson"}, // 101
    {"No", "1100", nullptr, "6.65", nullptr, nullptr, "2", "1.3", "f", "1958", nullptr, nullptr}, // 102
    {"Lr", "1900", nullptr, "4.9", nullptr, nullptr, "2", nullptr, "f", "1961", nullptr, "Albert Ghiorso;Torbjorn Sikkeland;Almon Larsh;Robert M. Latimer"}, // 103
    {"Rf", nullptr, nullptr, "6.0", nullptr, nullptr, "2", nullptr, "d", "1964", "ru,us", nullptr}, // 104
    {"Db", nullptr, nullptr, nullptr, nullptr, nullptr, "2", nullptr, "d", "1967", "ru,us", nullptr}, // 105
    {"Sg", nullptr, nullptr, nullptr, nullptr, nullptr, "2", nullptr, "d", "1974", "ru,us", "Albert Ghiorso;et al."}, // 106
    {"Bh", nullptr, nullptr, nullptr, nullptr, nullptr, "2", nullptr, "d", "1981", "ru", "Peter Armbruster;Gottfried Münzenber;et al."}, // 107
    {"Hs", nullptr, nullptr, nullptr, nullptr, nullptr, "2", nullptr, "d", "1984", "de", "Peter Armbruster;Gottfried Münzenber;et al."}, // 108
    {"Mt", nullptr, nullptr, nullptr, nullptr, nullptr, "2", nullptr, "d", "1982", "de", "Peter Armbruster;Gottfried Münzenber;et al."}, // 109
    {"Ds", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "d", "1994", "de", "S. Hofmann;V. Ninov;F. P. Hessberger;P. Armbruster;H. Folger;G. Münzenberg;H. J. Schött;et al."}, // 110
    {"Rg", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "d", "1994", "de", "S. Hofmann;V. Ninov;F. P. Hessberger;P. Armbruster;H. Folger;G. Münzenberg;et al."}, // 111
    {"Cn", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "d", "1996", "de", "First created at the Gesellschaft für Schwerionenforschung"}, // 112
    {"Uut", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p", "2003", "ru,us", "Russian scientists at Dubna (JINR);American scientists at the Lawrence Livermore National Laboratory."}, // 113
    {"Fl", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p", "1998", "ru,us", "Joint Institute for Nuclear Research"}, // 114
    {"Uup", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p", "2004", "ru,us", "Russian scientists at Dubna (JINR);American scientists at the Lawrence Livermore National Laboratory."}, // 115
    {"Lv", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p", "2000", "ru", "Joint Institute for Nuclear Research"}, // 116
    {"Uus", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p", "0", nullptr, nullptr}, // 117
    {"Uuo", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p", "2002", "ru,us", "Russian scientists at Dubna (JINR);American scientists at the Lawrence Livermore National Laboratory."}, // 118
};

const Row &row(int z)
{
    return rows[z - 1];
}

} // namespace BodrTable
