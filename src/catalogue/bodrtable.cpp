// clang-format off
// Made by scripts/bodrtable from bodr's elements.xml: do not edit, run the script.
// One line per proton number, bodr's text as it stands, the fields apart by tabs and "~"
// where bodr has no value. Fields: symbol, melting point K, boiling point K, first
// ionisation energy eV, electron affinity eV, covalent radius Å, van der Waals radius Å,
// Pauling electronegativity, block, discovery date, discovery country, discoverers (';').

#include "catalogue/bodrtable.h"

#include <array>
#include <cstring>
#include <string>

namespace BodrTable {

namespace {

const char table[] =
    "H\t14.01\t20.28\t13.5984\t0.75420375\t0.37\t1.2\t2.20\ts\t1766\tuk\tC. Cavendish\n" // 1
    "He\t0.95\t4.216\t24.5874\t0\t0.32\t1.4\t~\tp\t1895\tse,uk\tP. J. Janssen;J. N. Lockyer\n" // 2
    "Li\t453.7\t1615\t5.3917\t0.618049\t1.34\t2.2\t0.98\ts\t1817\tse\tA. Arfvedson\n" // 3
    "Be\t1560\t3243\t9.3227\t0\t0.90\t1.9\t1.57\ts\t1797\tfr\tNicholas Louis Vauquelin\n" // 4
    "B\t2365\t4275\t8.2980\t0.279723\t0.82\t1.8\t2.04\tp\t1808\tuk,fr\tLouis Joseph Gay-Lussac;Louis Jacques Thenard\n" // 5
    "C\t3825\t5100\t11.2603\t1.262118\t0.77\t1.7\t2.55\tp\t0\tancient\t~\n" // 6
    "N\t63.15\t77.344\t14.5341\t-0.07\t0.75\t1.6\t3.04\tp\t1772\tuk\tD. Rutherford\n" // 7
    "O\t54.8\t90.188\t13.6181\t1.4611120\t0.73\t1.55\t3.44\tp\t1774\tse,uk\tJ. Priestley\n" // 8
    "F\t53.55\t85\t17.4228\t3.4011887\t0.71\t1.5\t3.98\tp\t1886\tfr\tH. F. Moissan\n" // 9
    "Ne\t24.55\t27.1\t21.5645\t0\t0.69\t1.54\t~\tp\t1898\tuk\tW. Ramsay;M.W. Travers\n" // 10
    "Na\t371\t1156\t5.1391\t0.547926\t1.54\t2.4\t0.93\ts\t1807\tuk\tSir Humphrey Davy\n" // 11
    "Mg\t922\t1380\t7.6462\t0\t1.30\t2.2\t1.31\ts\t1808\tuk\tH. B. Davy\n" // 12
    "Al\t933.5\t2740\t5.9858\t0.43283\t1.18\t2.1\t1.61\tp\t1825\tdk\tH. Ch. Oersted\n" // 13
    "Si\t1683\t2630\t8.1517\t1.389521\t1.11\t2.1\t1.90\tp\t1823\tse\tJ. J. Berzelius\n" // 14
    "P\t317.3\t553\t10.4867\t0.7465\t1.06\t1.95\t2.19\tp\t1669\tde\tH. Brandt\n" // 15
    "S\t392.2\t717.82\t10.3600\t2.0771029\t1.02\t1.8\t2.58\tp\t0\tancient\t~\n" // 16
    "Cl\t172.17\t239.18\t12.9676\t3.612724\t0.99\t1.8\t3.16\tp\t1774\tse\tC. W. Scheele\n" // 17
    "Ar\t83.95\t87.45\t15.7596\t0\t0.97\t1.88\t~\tp\t1894\tuk\tW. Ramsay;J. Rayleigh\n" // 18
    "K\t336.8\t1033\t4.3407\t0.501459\t1.96\t2.8\t0.82\ts\t1807\tuk\tH. B. Davy\n" // 19
    "Ca\t1112\t1757\t6.1132\t0.02455\t1.74\t2.4\t1.00\ts\t1808\tuk\tH. B. Davy\n" // 20
    "Sc\t1814\t3109\t6.5615\t0.188\t1.44\t2.3\t1.36\td\t1879\tse\tL. Nilson\n" // 21
    "Ti\t1935\t3560\t6.8281\t0.084\t1.36\t2.15\t1.54\td\t1791\tuk\tW. Gregor\n" // 22
    "V\t2163\t3650\t6.7462\t0.525\t1.25\t2.05\t1.63\td\t1830\tse\tN. Sefström\n" // 23
    "Cr\t2130\t2945\t6.7665\t0.67584\t1.27\t2.05\t1.66\td\t1797\tfr\tNicholas Louis Vauquelin\n" // 24
    "Mn\t1518\t2235\t7.4340\t0\t1.39\t2.05\t1.55\td\t1774\tse\tC. W. Scheele\n" // 25
    "Fe\t1808\t3023\t7.9024\t0.151\t1.25\t2.05\t1.83\td\t0\tancient\t~\n" // 26
    "Co\t1768\t3143\t7.8810\t0.6633\t1.26\t2\t1.88\td\t1737\tse\tG. Brandt\n" // 27
    "Ni\t1726\t3005\t7.6398\t1.15716\t1.21\t2\t1.91\td\t1751\tse\tA. F. Cronstedt\n" // 28
    "Cu\t1356.6\t2840\t7.7264\t1.23578\t1.38\t2\t1.90\td\t0\tancient\t~\n" // 29
    "Zn\t692.73\t1180\t9.3942\t0\t1.31\t2.1\t1.65\td\t1746\tde\tAndreas Marggraf\n" // 30
    "Ga\t302.92\t2478\t5.9993\t0.41\t1.26\t2.1\t1.81\tp\t1875\tfr\tP. E. Lecoq de Boisbaudran\n" // 31
    "Ge\t1211.5\t3107\t7.8994\t1.232712\t1.22\t2.1\t2.01\tp\t1886\tde\tC. A. Winkler\n" // 32
    "As\t1090\t876\t9.7886\t0.814\t1.19\t2.05\t2.18\tp\t0\tancient\t~\n" // 33
    "Se\t494\t958\t9.7524\t2.02067\t1.16\t1.9\t2.55\tp\t1817\tse\tJ. J. Berzelius\n" // 34
    "Br\t265.95\t331.85\t11.8138\t3.3635880\t1.14\t1.9\t2.96\tp\t1826\tfr\tA. J. Balard\n" // 35
    "Kr\t116\t120.85\t13.9996\t0\t1.10\t2.02\t3.00\tp\t1898\tuk\tW. Ramsay;M. W. Travers\n" // 36
    "Rb\t312.63\t961\t4.1771\t0.485916\t2.11\t2.9\t0.82\ts\t1861\tde\tRobert W. Bunsen;Gustav R. Kirchhoff\n" // 37
    "Sr\t1042\t1655\t5.6949\t0.05206\t1.92\t2.55\t0.95\ts\t1790\tuk\tH. B. Davy\n" // 38
    "Y\t1795\t3611\t6.2173\t0.307\t1.62\t2.4\t1.22\td\t1794\tfi\tJohann Gadolin\n" // 39
    "Zr\t2128\t4682\t6.6339\t0.426\t1.48\t2.3\t1.33\td\t1789\tde\tMartin Heinrich Klaproth\n" // 40
    "Nb\t2742\t5015\t6.7589\t0.893\t1.37\t2.15\t1.6\td\t1801\tuk\tCh. Hatchett\n" // 41
    "Mo\t2896\t4912\t7.0924\t0.7472\t1.45\t2.1\t2.16\td\t1778\tse\tC. W. Scheele\n" // 42
    "Tc\t2477\t4538\t7.28\t0.55\t1.56\t2.05\t1.9\td\t1937\tit\tC. Perrier;E. G. Segre\n" // 43
    "Ru\t2610\t4425\t7.3605\t1.04638\t1.26\t2.05\t2.2\td\t1844\tru\tK. Klaus\n" // 44
    "Rh\t2236\t3970\t7.4589\t1.14289\t1.35\t2\t2.28\td\t1803\tuk\tW. Wollaston\n" // 45
    "Pd\t1825\t3240\t8.3369\t0.56214\t1.31\t2.05\t2.20\td\t1803\tuk\t~\n" // 46
    "Ag\t1235.1\t2436\t7.5762\t1.30447\t1.53\t2.1\t1.93\td\t0\tancient\t~\n" // 47
    "Cd\t594.26\t1040\t8.9938\t0\t1.48\t2.2\t1.69\td\t1817\tde\tF. Stromeyer\n" // 48
    "In\t429.78\t2350\t5.7864\t0.404\t1.44\t2.2\t1.78\tp\t1863\tde\tF. Reich;H.T. Richter\n" // 49
    "Sn\t505.12\t2876\t7.3439\t1.112066\t1.41\t2.25\t1.96\tp\t0\tancient\t~\n" // 50
    "Sb\t903.91\t1860\t8.6084\t1.047401\t1.38\t2.2\t2.05\tp\t0\tancient\t~\n" // 51
    "Te\t722.72\t1261\t9.0096\t1.970875\t1.35\t2.1\t2.1\tp\t1782\tde\tFranz Joseph Muller von Reichstein\n" // 52
    "I\t386.7\t457.5\t10.4513\t3.059038\t1.33\t2.1\t2.66\tp\t1811\tfr\tBernard Courtois\n" // 53
    "Xe\t161.39\t165.1\t12.1298\t0\t1.30\t2.16\t2.6\tp\t1898\tuk\tW. Ramsay;M. W. Travers\n" // 54
    "Cs\t301.54\t944\t3.8939\t0.471626\t2.25\t3\t0.79\ts\t1860\tde\tRobert Wilhelm Bunsen;Gustav Robert Kirchhoff\n" // 55
    "Ba\t1002\t2078\t5.2117\t0.14462\t1.98\t2.7\t0.89\ts\t1808\tuk\tHumphry Bartholomew Davy\n" // 56
    "La\t1191\t3737\t5.5769\t0.47\t1.69\t2.5\t1.10\tf\t1839\tse\tK. G. Mosander\n" // 57
    "Ce\t1071\t3715\t5.5387\t0.5\t~\t2.48\t1.12\tf\t1803\t~\tJöns Jacob Berzelius;W. Hisinger;M. Klaproth\n" // 58
    "Pr\t1204\t3785\t5.473\t0.5\t~\t2.47\t1.13\tf\t1885\t~\tCarl F. Auer von Welsbach\n" // 59
    "Nd\t1294\t3347\t5.5250\t0.5\t~\t2.45\t1.14\tf\t1885\t~\tCarl F. Auer von Welsbach\n" // 60
    "Pm\t1315\t3273\t5.582\t0.5\t~\t2.43\t~\tf\t1945\t~\tJ. A. Marinsky;C. D. Coryell;L. E. Glendenin\n" // 61
    "Sm\t1347\t2067\t5.6437\t0.5\t~\t2.42\t1.17\tf\t1879\t~\tP. Lecoq de Boisbaudran\n" // 62
    "Eu\t1095\t1800\t5.6704\t0.5\t~\t2.4\t~\tf\t1901\t~\tE. A. Demarcay\n" // 63
    "Gd\t1585\t3545\t6.1498\t0.5\t~\t2.38\t1.20\tf\t1880\t~\tJean de Marignac\n" // 64
    "Tb\t1629\t3500\t5.8638\t0.5\t~\t2.37\t~\tf\t1843\t~\tK. G. Mosander\n" // 65
    "Dy\t1685\t2840\t5.9389\t0.5\t~\t2.35\t1.22\tf\t1886\t~\tF. E. Lecoq de Boisbaudran\n" // 66
    "Ho\t1747\t2968\t6.0215\t0.5\t~\t2.33\t1.23\tf\t1878\t~\tJ. L. Soret;P.T. Cleve\n" // 67
    "Er\t1802\t3140\t6.1077\t0.5\t~\t2.32\t1.24\tf\t1843\t~\tK. G. Mosander\n" // 68
    "Tm\t1818\t2223\t6.1843\t0.5\t~\t2.3\t1.25\tf\t1879\t~\tP. T. Cleve\n" // 69
    "Yb\t1092\t1469\t6.2542\t0.5\t~\t2.28\t~\tf\t1878\t~\tJ. Ch. Marignac\n" // 70
    "Lu\t1936\t3668\t5.4259\t0.5\t1.60\t2.27\t1.27\tf\t1907\t~\tCarl F. Auer von Welsbach;G. Urbain\n" // 71
    "Hf\t2504\t4875\t6.8251\t0\t1.50\t2.25\t1.3\td\t1923\tdk\tD. Coster;G. Hevesy\n" // 72
    "Ta\t3293\t5730\t7.5496\t0.322\t1.38\t2.2\t1.5\td\t1802\tse\tA. Ekeberg\n" // 73
    "W\t3695\t5825\t7.8640\t0.815\t1.46\t2.1\t2.36\td\t1783\tes\tC. W. Scheele\n" // 74
    "Re\t3455\t5870\t7.8335\t0.15\t1.59\t2.05\t1.9\td\t1925\tde\tWalter Noddack;Ida Tacke-Noddack;Otto Berg\n" // 75
    "Os\t3300\t5300\t8.4382\t1.07780\t1.28\t2\t2.2\td\t1804\tuk\tS. Tennant\n" // 76
    "Ir\t2720\t4700\t8.9670\t1.56436\t1.37\t2\t2.20\td\t1804\tuk\tS. Tennant\n" // 77
    "Pt\t2042.1\t4100\t8.9588\t2.12510\t1.28\t2.05\t2.28\td\t1735\tuk\tA. de Ulloa\n" // 78
    "Au\t1337.58\t3130\t9.2255\t2.30861\t1.44\t2.1\t2.54\td\t0\tancient\t~\n" // 79
    "Hg\t234.31\t629.88\t10.4375\t0\t1.49\t2.05\t2.00\td\t0\tancient\t~\n" // 80
    "Tl\t577\t1746\t6.1082\t0.377\t1.48\t2.2\t1.62\tp\t1861\tuk\tW. Crookes\n" // 81
    "Pb\t600.65\t2023\t7.4167\t0.364\t1.47\t2.3\t2.33\tp\t0\tancient\t~\n" // 82
    "Bi\t544.59\t1837\t7.2855\t0.942363\t1.46\t2.3\t2.02\tp\t0\tancient\t~\n" // 83
    "Po\t527\t~\t8.414\t1.9\t~\t2\t2.0\tp\t1898\tfr\tM. Sklodowska-Curie;P. Curie\n" // 84
    "At\t575\t610\t0\t2.8\t~\t2\t2.2\tp\t1940\tus\tD. R. Corson;K. R. McKenzie;E. Segre\n" // 85
    "Rn\t202\t211.4\t10.7485\t0\t1.45\t2\t~\tp\t1898\tde\tE. Dorn\n" // 86
    "Fr\t300\t950\t4.0727\t~\t~\t2\t0.7\ts\t1939\tfr\tM. Perey\n" // 87
    "Ra\t973\t1413\t5.2784\t~\t~\t2\t0.9\ts\t1898\tfr\tM. Sklodowska-Curie;P. Curie\n" // 88
    "Ac\t1324\t3470\t5.17\t~\t~\t2\t1.1\tf\t1899\tfr\tA. L. Debierne\n" // 89
    "Th\t2028\t5060\t6.3067\t~\t~\t2.4\t1.3\tf\t1828\t~\tJ. J. Berzelius\n" // 90
    "Pa\t1845\t4300\t5.89\t~\t~\t2\t1.5\tf\t1917\t~\tO. Hahn;L. Meitern;W. Wollaston\n" // 91
    "U\t1408\t4407\t6.1941\t~\t~\t2.3\t1.38\tf\t1789\t~\tM. M. Klaproth\n" // 92
    "Np\t912\t4175\t6.2657\t~\t~\t2\t1.36\tf\t1940\t~\tE. M. McMillan;P. Aberson\n" // 93
    "Pu\t913\t3505\t6.0260\t~\t~\t2\t1.28\tf\t1940\t~\tGlenn T. Seaborg;E. M. McMillan;J. W. Kennedy;A.C. Wahl\n" // 94
    "Am\t1449\t2880\t5.9738\t~\t~\t2\t1.3\tf\t1945\t~\tGlenn T. Seaborg;L. O. Morgan;R. A. James;A. Ghiors\n" // 95
    "Cm\t1620\t3383\t5.9914\t~\t~\t2\t1.3\tf\t1944\t~\tGlenn T. Seaborg;R. A. James;A. Ghiors\n" // 96
    "Bk\t1258\t983\t6.1979\t~\t~\t2\t1.3\tf\t1949\t~\tGlenn T. Seaborg;A. Ghiors;S. G. Thompson\n" // 97
    "Cf\t1172\t1173\t6.2817\t~\t~\t2\t1.3\tf\t1950\t~\tGlenn T. Seaborg;A. Ghiors;S. G. Thompson\n" // 98
    "Es\t1130\t~\t6.42\t~\t~\t2\t1.3\tf\t1952\t~\tGlenn T. Seaborg;et al.\n" // 99
    "Fm\t1800\t~\t6.50\t~\t~\t2\t1.3\tf\t1953\t~\tGlenn T. Seaborg;et al.\n" // 100
    "Md\t1100\t~\t6.58\t~\t~\t2\t1.3\tf\t1955\t~\tGlenn T. Seaborg;Albert Ghiorso;Bernard Harvey;Gregory Choppin;Stanley G. Thompson\n" // 101
    "No\t1100\t~\t6.65\t~\t~\t2\t1.3\tf\t1958\t~\t~\n" // 102
    "Lr\t1900\t~\t4.9\t~\t~\t2\t~\tf\t1961\t~\tAlbert Ghiorso;Torbjorn Sikkeland;Almon Larsh;Robert M. Latimer\n" // 103
    "Rf\t~\t~\t6.0\t~\t~\t2\t~\td\t1964\tru,us\t~\n" // 104
    "Db\t~\t~\t~\t~\t~\t2\t~\td\t1967\tru,us\t~\n" // 105
    "Sg\t~\t~\t~\t~\t~\t2\t~\td\t1974\tru,us\tAlbert Ghiorso;et al.\n" // 106
    "Bh\t~\t~\t~\t~\t~\t2\t~\td\t1981\tru\tPeter Armbruster;Gottfried Münzenber;et al.\n" // 107
    "Hs\t~\t~\t~\t~\t~\t2\t~\td\t1984\tde\tPeter Armbruster;Gottfried Münzenber;et al.\n" // 108
    "Mt\t~\t~\t~\t~\t~\t2\t~\td\t1982\tde\tPeter Armbruster;Gottfried Münzenber;et al.\n" // 109
    "Ds\t~\t~\t~\t~\t~\t~\t~\td\t1994\tde\tS. Hofmann;V. Ninov;F. P. Hessberger;P. Armbruster;H. Folger;G. Münzenberg;H. J. Schött;et al.\n" // 110
    "Rg\t~\t~\t~\t~\t~\t~\t~\td\t1994\tde\tS. Hofmann;V. Ninov;F. P. Hessberger;P. Armbruster;H. Folger;G. Münzenberg;et al.\n" // 111
    "Cn\t~\t~\t~\t~\t~\t~\t~\td\t1996\tde\tFirst created at the Gesellschaft für Schwerionenforschung\n" // 112
    "Uut\t~\t~\t~\t~\t~\t~\t~\tp\t2003\tru,us\tRussian scientists at Dubna (JINR);American scientists at the Lawrence Livermore National Laboratory.\n" // 113
    "Fl\t~\t~\t~\t~\t~\t~\t~\tp\t1998\tru,us\tJoint Institute for Nuclear Research\n" // 114
    "Uup\t~\t~\t~\t~\t~\t~\t~\tp\t2004\tru,us\tRussian scientists at Dubna (JINR);American scientists at the Lawrence Livermore National Laboratory.\n" // 115
    "Lv\t~\t~\t~\t~\t~\t~\t~\tp\t2000\tru\tJoint Institute for Nuclear Research\n" // 116
    "Uus\t~\t~\t~\t~\t~\t~\t~\tp\t0\t~\t~\n" // 117
    "Uuo\t~\t~\t~\t~\t~\t~\t~\tp\t2002\tru,us\tRussian scientists at Dubna (JINR);American scientists at the Lawrence Livermore National Laboratory.\n" // 118
    ;

constexpr int FieldsPerRow = 12;

struct Rows
{
    std::string text = table; // the fields end in NUL here
    std::array<Row, 118> rows {};

    Rows()
    {
        char *at = text.data();
        for (Row &row : rows) {
            const char **fields[FieldsPerRow] = {&row.symbol, &row.meltingK, &row.boilingK,
                &row.ionisationEv, &row.affinityEv, &row.covalentAngstrom,
                &row.vanDerWaalsAngstrom, &row.pauling, &row.block, &row.discoveryDate,
                &row.discoveryCountry, &row.discoverers};
            for (const char **f : fields) {
                char *end = at + std::strcspn(at, "\t\n");
                *end = '\0';
                *f = std::strcmp(at, "~") == 0 ? nullptr : at;
                at = end + 1;
            }
        }
    }
};

} // namespace

const Row &row(int z)
{
    static const Rows all;
    return all.rows[size_t(z - 1)];
}

} // namespace BodrTable
