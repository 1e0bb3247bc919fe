// The "Crower" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

// Besides "H ", "R ", "S " and "HR", this make prints an "HM" code, at SBChevy places 53 through
// 60. Each list ends one place below its count in kCrower, for example Ford351W 22 of 23.
// Ford289_302 places 7, 13, 20, 28 and 29 carry the same texts as Ford351W places 2, 7, 12, 13 and
// 15. SBChevy 126 and MoparA 22 print the same figures, " 242/242 460/460", under "S " and "H ".
// Ford351W 18, " 228/226 474/485", has the longer intake duration but the higher exhaust lift.
inline constexpr PrintedCamRow kCrowerRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 180/184   371/384   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 9, " 214/224   444/467   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 15, " 224/224   460/460   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 52, " 252/252   504/504   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 53, " 200/200   425/425   114/114   114    HM"},
    {CatalogEngineGroup::SBChevy, 54, " 208/214   446/450   114/114   114    HM"},
    {CatalogEngineGroup::SBChevy, 55, " 214/214   447/456   112/112   112    HM"},
    {CatalogEngineGroup::SBChevy, 56, " 222/226   479/486   112/112   112    HM"},
    {CatalogEngineGroup::SBChevy, 57, " 224/228   485/509   110/110   110    HM"},
    {CatalogEngineGroup::SBChevy, 58, " 230/234   506/509   108/108   108    HM"},
    {CatalogEngineGroup::SBChevy, 59, " 236/242   510/518   108/108   108    HM"},
    {CatalogEngineGroup::SBChevy, 60, " 242/252   516/525   108/108   108    HM"},
    {CatalogEngineGroup::SBChevy, 61, " 200/210   435/460   114/114   114    HR"},
    {CatalogEngineGroup::SBChevy, 92, " 258/266   610/621   103/103   103    R "},
    {CatalogEngineGroup::SBChevy, 96, " 260/268   625/628   103/103   103    R "},
    {CatalogEngineGroup::SBChevy, 106, " 270/278   633/644   103/103   103    R "},
    {CatalogEngineGroup::SBChevy, 117, " 291/302   685/666   110/110   110    R "},
    {CatalogEngineGroup::SBChevy, 126, " 242/242   460/460   110/110   110    S "},
    {CatalogEngineGroup::SBChevy, 128, " 242/248   513/528   104/104   104    S "},
    {CatalogEngineGroup::SBChevy, 129, " 242/248   482/504   114/114   114    S "},
    {CatalogEngineGroup::SBChevy, 168, " 282/288   618/638   106/106   106    S "},
    {CatalogEngineGroup::BBChevy, 0, " 184/192   425/445   112/112   112    H "},
    {CatalogEngineGroup::BBChevy, 5, " 210/216   493/508   112/112   112    H "},
    {CatalogEngineGroup::BBChevy, 6, " 210/216   478/481   112/112   112    H "},
    {CatalogEngineGroup::BBChevy, 51, " 298/300   802/784   112/112   112    R "},
    {CatalogEngineGroup::BBChevy, 65, " 284/292   682/689   110/110   110    S "},
    {CatalogEngineGroup::Ford289_302, 0, " 180/184   395/400   112/112   112    H "},
    {CatalogEngineGroup::Ford289_302, 7, " 212/200   466/430   114/114   114    H "},
    {CatalogEngineGroup::Ford289_302, 13, " 226/210   486/462   114/114   114    H "},
    {CatalogEngineGroup::Ford289_302, 20, " 246/246   507/507   114/114   114    H "},
    {CatalogEngineGroup::Ford289_302, 21, " 211/211   437/437   115/115   115    HR"},
    {CatalogEngineGroup::Ford289_302, 28, " 232/242   528/530   112/112   112    R "},
    {CatalogEngineGroup::Ford289_302, 29, " 254/260   597/578   106/106   106    R "},
    {CatalogEngineGroup::Ford289_302, 40, " 266/276   605/619   107/107   107    S "},
    {CatalogEngineGroup::Ford351W, 0, " 192/198   426/430   112/112   112    H "},
    {CatalogEngineGroup::Ford351W, 2, " 212/200   466/430   114/114   114    H "},
    {CatalogEngineGroup::Ford351W, 7, " 226/210   486/462   114/114   114    H "},
    {CatalogEngineGroup::Ford351W, 12, " 246/246   507/507   114/114   114    H "},
    {CatalogEngineGroup::Ford351W, 13, " 232/242   528/530   112/112   112    R "},
    {CatalogEngineGroup::Ford351W, 15, " 254/260   597/578   106/106   106    R "},
    {CatalogEngineGroup::Ford351W, 18, " 228/226   474/485   112/112   112    S "},
    {CatalogEngineGroup::Ford351W, 22, " 276/278   622/629   108/108   108    S "},
    {CatalogEngineGroup::Ford351_400, 0, " 192/196   460/465   112/112   112    H "},
    {CatalogEngineGroup::Ford351_400, 6, " 214/224   512/538   112/112   112    H "},
    {CatalogEngineGroup::Ford351_400, 20, " 234/244   570/572   110/110   110    R "},
    {CatalogEngineGroup::Ford351_400, 26, " 294/302   783/724   112/112   112    R "},
    {CatalogEngineGroup::Ford351_400, 33, " 274/282   618/638   107/107   107    S "},
    {CatalogEngineGroup::FordFE, 0, " 186/192   445/466   112/112   112    H "},
    {CatalogEngineGroup::FordFE, 7, " 214/224   512/538   112/112   112    H "},
    {CatalogEngineGroup::FordFE, 12, " 224/234   538/562   112/112   112    H "},
    {CatalogEngineGroup::FordFE, 32, " 273/281   628/648   110/110   110    S "},
    {CatalogEngineGroup::Ford429_460, 0, " 191/195   453/460   112/112   112    H "},
    {CatalogEngineGroup::Ford429_460, 5, " 214/224   512/538   112/112   112    H "},
    {CatalogEngineGroup::Ford429_460, 8, " 224/234   538/562   112/112   112    H "},
    {CatalogEngineGroup::Ford429_460, 18, " 234/244   570/572   110/110   110    R "},
    {CatalogEngineGroup::Ford429_460, 23, " 282/280   757/721   110/110   110    R "},
    {CatalogEngineGroup::Ford429_460, 31, " 273/279   614/633   108/108   108    S "},
    {CatalogEngineGroup::MoparA, 0, " 184/188   372/380   112/112   112    H "},
    {CatalogEngineGroup::MoparA, 5, " 204/214   422/444   112/112   112    H "},
    {CatalogEngineGroup::MoparA, 8, " 214/224   444/467   112/112   112    H "},
    {CatalogEngineGroup::MoparA, 13, " 224/224   460/460   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 22, " 242/242   460/460   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 35, " 278/280   609/618   108/108   108    S "},
    {CatalogEngineGroup::MoparBRB, 0, " 186/192   376/394   112/112   112    H "},
    {CatalogEngineGroup::MoparBRB, 4, " 204/214   422/444   112/112   112    H "},
    {CatalogEngineGroup::MoparBRB, 7, " 214/224   444/467   112/112   112    H "},
    {CatalogEngineGroup::MoparBRB, 20, " 242/252   521/551   109/109   109    H "},
    {CatalogEngineGroup::MoparBRB, 36, " 289/292   635/642   110/110   110    S "},
};

// Lists printed in part: the rows not listed here are typical rows of ours.
inline constexpr PrintedCamMake kCrower{"Crower", false, {169, 66, 41, 23, 34, 33, 32, 36, 37}, kCrowerRows};

}  // namespace plemvar::cam_rows_printed
