// The "Crane" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

// Some of these rows print two unequal figures before the last one. Example: " 107/117 112", where
// 112 is the midpoint of 107 and 117. Rows with a single centerline repeat it three times. The
// last place of each list is one less than that list's count in kCrane, for example SBChevy 123 of
// 124. One text can stand in several lists: " 204/216 427/454 107/117 112 H " is SBChevy 6, MoparA
// 2 and MoparBRB 1. MoparA 19, " 194/184 407/384", prints the longer duration and higher lift on
// the intake side.
inline constexpr PrintedCamRow kCraneRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 184/194   378/401   104/104   104    H "},
    {CatalogEngineGroup::SBChevy, 3, " 195/202   390/410   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 6, " 204/216   427/454   107/117   112    H "},
    {CatalogEngineGroup::SBChevy, 7, " 210/210   440/440   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 9, " 210/216   440/454   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 10, " 216/216   454/454   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 11, " 216/228   454/480   107/117   112    H "},
    {CatalogEngineGroup::SBChevy, 12, " 218/218   450/450   106/106   106    H "},
    {CatalogEngineGroup::SBChevy, 13, " 222/222   447/447   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 16, " 222/234   467/494   109/119   114    H "},
    {CatalogEngineGroup::SBChevy, 19, " 228/228   480/480   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 22, " 228/234   480/494   106/106   106    H "},
    {CatalogEngineGroup::SBChevy, 28, " 236/242   390/410   106/106   106    H "},
    {CatalogEngineGroup::SBChevy, 31, " 238/246   480/495   107/117   112    H "},
    {CatalogEngineGroup::SBChevy, 36, " 256/256   525/525   108/108   108    H "},
    {CatalogEngineGroup::SBChevy, 37, " 184/194   384/407   106/106   106    HR"},
    {CatalogEngineGroup::SBChevy, 38, " 184/204   384/429   103/113   108    HR"},
    {CatalogEngineGroup::SBChevy, 40, " 194/204   407/429   111/111   111    HR"},
    {CatalogEngineGroup::SBChevy, 42, " 204/214   429/452   112/112   112    HR"},
    {CatalogEngineGroup::SBChevy, 70, " 260/268   670/625   106/106   106    R "},
    {CatalogEngineGroup::SBChevy, 71, " 260/268   625/625   106/106   106    R "},
    {CatalogEngineGroup::SBChevy, 72, " 260/270   625/625   106/106   106    R "},
    {CatalogEngineGroup::SBChevy, 73, " 260/270   625/625   104/104   104    R "},
    {CatalogEngineGroup::SBChevy, 80, " 264/272   670/630   106/106   106    R "},
    {CatalogEngineGroup::SBChevy, 89, " 280/276   675/620   104/104   104    R "},
    {CatalogEngineGroup::SBChevy, 123, " 288/288   617/617   108/108   108    S "},
    {CatalogEngineGroup::BBChevy, 0, " 192/203   398/430   111/111   111    H "},
    {CatalogEngineGroup::BBChevy, 63, " 286/318   810/800   116/116   116    R "},
    {CatalogEngineGroup::BBChevy, 70, " 292/299   782/726   112/112   112    R "},
    {CatalogEngineGroup::BBChevy, 72, " 234/234   434/434   117/117   117    S "},
    {CatalogEngineGroup::BBChevy, 90, " 280/288   679/699   110/110   110    S "},
    {CatalogEngineGroup::Ford289_302, 0, " 182/187   368/380   109/109   109    H "},
    {CatalogEngineGroup::Ford289_302, 31, " 280/288   639/658   108/108   108    S "},
    {CatalogEngineGroup::Ford351W, 0, " 192/204   427/456   105/115   110    H "},
    {CatalogEngineGroup::Ford351W, 38, " 276/284   650/660   108/108   108    S "},
    {CatalogEngineGroup::Ford351W, 39, " 280/288   639/658   108/108   108    S "},
    {CatalogEngineGroup::Ford351_400, 0, " 192/198   428/433   110/110   110    H "},
    {CatalogEngineGroup::Ford351_400, 1, " 192/204   461/493   109/119   114    H "},
    {CatalogEngineGroup::Ford351_400, 41, " 286/286   651/651   108/108   108    S "},
    {CatalogEngineGroup::FordFE, 0, " 186/186   408/408   113/113   113    H "},
    {CatalogEngineGroup::FordFE, 29, " 286/286   663/663   108/108   108    S "},
    {CatalogEngineGroup::Ford429_460, 0, " 192/204   456/487   105/115   110    H "},
    {CatalogEngineGroup::Ford429_460, 21, " 288/304   857/823   114/114   114    R "},
    {CatalogEngineGroup::Ford429_460, 26, " 286/286   644/644   108/108   108    S "},
    {CatalogEngineGroup::MoparA, 0, " 182/192   373/400   112/112   112    H "},
    {CatalogEngineGroup::MoparA, 2, " 204/216   427/454   107/117   112    H "},
    {CatalogEngineGroup::MoparA, 3, " 210/210   440/440   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 5, " 216/216   454/454   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 6, " 216/228   454/480   107/117   112    H "},
    {CatalogEngineGroup::MoparA, 9, " 222/234   467/494   109/119   114    H "},
    {CatalogEngineGroup::MoparA, 12, " 228/228   480/480   112/112   112    H "},
    {CatalogEngineGroup::MoparA, 19, " 194/184   407/384   107/107   107    HR"},
    {CatalogEngineGroup::MoparA, 20, " 204/194   429/407   112/112   112    HR"},
    {CatalogEngineGroup::MoparA, 21, " 204/214   429/452   112/112   112    HR"},
    {CatalogEngineGroup::MoparA, 47, " 288/288   620/620   108/108   108    S "},
    {CatalogEngineGroup::MoparBRB, 0, " 192/192   392/390   113/113   113    H "},
    {CatalogEngineGroup::MoparBRB, 1, " 204/216   427/454   107/117   112    H "},
    {CatalogEngineGroup::MoparBRB, 3, " 210/210   440/440   110/110   110    H "},
    {CatalogEngineGroup::MoparBRB, 4, " 216/216   454/454   110/110   110    H "},
    {CatalogEngineGroup::MoparBRB, 5, " 216/228   454/480   107/117   112    H "},
    {CatalogEngineGroup::MoparBRB, 6, " 222/234   467/494   109/119   114    H "},
    {CatalogEngineGroup::MoparBRB, 8, " 228/228   480/480   112/112   112    H "},
    {CatalogEngineGroup::MoparBRB, 17, " 204/214   429/452   112/112   112    HR"},
    {CatalogEngineGroup::MoparBRB, 45, " 288/288   620/620   106/106   106    S "},
};

// Lists printed in part: the rows not listed here are typical rows of ours.
inline constexpr PrintedCamMake kCrane{"Crane", false, {124, 91, 32, 40, 42, 30, 27, 48, 46}, kCraneRows};

}  // namespace plemvar::cam_rows_printed
