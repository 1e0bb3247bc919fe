// The "Competition Cams" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

// Each entry is a group, a place within that group's list, and the printed text. A list's last
// printed place is one less than that list's count in kCompetitionCams: SBChevy 169 of 170,
// MoparBRB 37 of 38. Some places share one text across lists; Ford351_400, FordFE and Ford429_460
// each hold " 206/206 468/468 …" at place 1. SBChevy 70 and 80 print the same figures under "HR"
// and "R ". BBChevy 36 and 61 likewise differ only in "H " and "HR". Ford351_400 places 36 and 37
// differ only in intake lift, 540 against 640.
inline constexpr PrintedCamRow kCompetitionCamsRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 192/200   390/390   108/108   108    H "},
    {CatalogEngineGroup::SBChevy, 7, " 206/206   425/425   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 14, " 212/212   444/444   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 15, " 212/212   440/440   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 20, " 218/212   454/444   115/115   115    H "},
    {CatalogEngineGroup::SBChevy, 49, " 246/250   396/396   106/106   106    H "},
    {CatalogEngineGroup::SBChevy, 50, " 246/250   420/420   106/106   106    H "},
    {CatalogEngineGroup::SBChevy, 54, " 247/255   399/399   106/106   106    H "},
    {CatalogEngineGroup::SBChevy, 58, " 200/206   472/480   110/110   110    HR"},
    {CatalogEngineGroup::SBChevy, 70, " 224/224   525/525   110/110   110    HR"},
    {CatalogEngineGroup::SBChevy, 80, " 224/224   525/525   110/110   110    R "},
    {CatalogEngineGroup::SBChevy, 81, " 230/236   522/564   110/110   110    R "},
    {CatalogEngineGroup::SBChevy, 125, " 224/224   468/468   110/110   110    S "},
    {CatalogEngineGroup::SBChevy, 169, " 276/280   615/622   106/106   106    S "},
    {CatalogEngineGroup::BBChevy, 0, " 203/212   460/485   110/110   110    H "},
    {CatalogEngineGroup::BBChevy, 16, " 226/218   525/514   115/115   115    H "},
    {CatalogEngineGroup::BBChevy, 36, " 248/254   560/580   110/110   110    H "},
    {CatalogEngineGroup::BBChevy, 43, " 200/206   510/510   110/110   110    HR"},
    {CatalogEngineGroup::BBChevy, 61, " 248/254   560/580   110/110   110    HR"},
    {CatalogEngineGroup::BBChevy, 64, " 236/242   639/646   110/110   110    R "},
    {CatalogEngineGroup::BBChevy, 90, " 286/286   748/714   110/110   110    R "},
    {CatalogEngineGroup::BBChevy, 102, " 288/316   819/816   116/116   116    R "},
    {CatalogEngineGroup::BBChevy, 103, " 288/320   867/816   118/118   118    R "},
    {CatalogEngineGroup::BBChevy, 104, " 289/289   782/720   110/110   110    R "},
    {CatalogEngineGroup::BBChevy, 105, " 289/289   782/720   112/112   112    R "},
    {CatalogEngineGroup::BBChevy, 119, " 260/260   629/629   110/110   110    S "},
    {CatalogEngineGroup::BBChevy, 131, " 280/286   637/656   110/110   110    S "},
    {CatalogEngineGroup::Ford289_302, 0, " 192/200   416/416   108/108   108    H "},
    {CatalogEngineGroup::Ford289_302, 2, " 203/216   434/467   110/110   110    H "},
    {CatalogEngineGroup::Ford289_302, 62, " 275/283   624/627   106/106   106    S "},
    {CatalogEngineGroup::Ford351W, 0, " 203/216   434/467   110/110   110    H "},
    {CatalogEngineGroup::Ford351W, 59, " 274/284   652/658   108/108   108    S "},
    {CatalogEngineGroup::Ford351_400, 0, " 203/216   465/495   110/110   110    H "},
    {CatalogEngineGroup::Ford351_400, 1, " 206/206   468/468   110/110   110    H "},
    {CatalogEngineGroup::Ford351_400, 36, " 260/260   540/640   110/110   110    S "},
    {CatalogEngineGroup::Ford351_400, 37, " 260/260   640/640   110/110   110    S "},
    {CatalogEngineGroup::Ford351_400, 45, " 277/282   675/675   107/107   107    S "},
    {CatalogEngineGroup::FordFE, 0, " 203/216   469/495   110/110   110    H "},
    {CatalogEngineGroup::FordFE, 1, " 206/206   468/468   110/110   110    H "},
    {CatalogEngineGroup::FordFE, 2, " 211/223   484/510   110/110   110    H "},
    {CatalogEngineGroup::FordFE, 43, " 286/286   678/678   108/108   108    S "},
    {CatalogEngineGroup::Ford429_460, 0, " 203/216   469/495   110/110   110    H "},
    {CatalogEngineGroup::Ford429_460, 1, " 206/206   468/468   110/110   110    H "},
    {CatalogEngineGroup::Ford429_460, 2, " 210/218   514/514   111/111   111    H "},
    {CatalogEngineGroup::Ford429_460, 38, " 288/312   882/825   114/114   114    R "},
    {CatalogEngineGroup::Ford429_460, 39, " 288/316   836/830   116/116   116    R "},
    {CatalogEngineGroup::Ford429_460, 40, " 288/320   882/830   118/118   118    R "},
    {CatalogEngineGroup::Ford429_460, 41, " 292/304   796/796   112/112   112    R "},
    {CatalogEngineGroup::Ford429_460, 42, " 292/320   882/830   120/120   120    R "},
    {CatalogEngineGroup::Ford429_460, 47, " 260/260   629/629   110/110   110    S "},
    {CatalogEngineGroup::Ford429_460, 54, " 286/296   692/692   110/110   110    S "},
    {CatalogEngineGroup::MoparA, 0, " 203/219   422/462   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 1, " 206/206   425/425   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 40, " 275/275   585/585   106/106   106    S "},
    {CatalogEngineGroup::MoparBRB, 0, " 205/219   422/462   110/110   110    H "},
    {CatalogEngineGroup::MoparBRB, 1, " 206/206   425/425   110/110   110    H "},
    {CatalogEngineGroup::MoparBRB, 34, " 265/265   562/562   108/108   108    S "},
    {CatalogEngineGroup::MoparBRB, 35, " 268/265   562/562   108/108   108    S "},
    {CatalogEngineGroup::MoparBRB, 37, " 290/290   650/650   108/108   108    S "},
};

// Lists printed in part: the rows not listed here are typical rows of ours.
inline constexpr PrintedCamMake kCompetitionCams{"Competition Cams", false, {170, 132, 63, 60, 46, 44, 55, 41, 38}, kCompetitionCamsRows};

}  // namespace plemvar::cam_rows_printed
