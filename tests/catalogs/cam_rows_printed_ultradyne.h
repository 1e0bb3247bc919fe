// The "Ultradyne" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

// Ultradyne's list is printed in part, so any place not named here, such as SBChevy #1 between #0
// and #2, is a row of ours. The cam rules check those rows. Pairs of two printed rows are skipped,
// and NeighboursLiftFollowDuration skips any pair with one. The same text may stand in several
// lists, for example " 207/217   432/454 ..." at SBChevy #2, MoparA #0 and MoparBRB #0. Each of
// those is named at its own place. The Ford351W count in kUltradyne is 0, and no entry names that
// list.
inline constexpr PrintedCamRow kUltradyneRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 192/199   393/401   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 2, " 207/217   432/454   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 6, " 217/217   454/454   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 8, " 221/221   454/454   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 9, " 221/230   454/454   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 11, " 231/239   485/507   108/108   108    H "},
    {CatalogEngineGroup::SBChevy, 17, " 247/255   530/551   106/106   106    H "},
    {CatalogEngineGroup::SBChevy, 20, " 257/265   535/535   107/107   107    H "},
    {CatalogEngineGroup::SBChevy, 21, " 206/216   447/447   112/112   112    HR"},
    {CatalogEngineGroup::SBChevy, 30, " 253/261   573/573   106/106   106    HR"},
    {CatalogEngineGroup::SBChevy, 31, " 235/243   513/535   110/110   110    M "},
    {CatalogEngineGroup::SBChevy, 43, " 276/280   600/624   107/107   107    M "},
    {CatalogEngineGroup::SBChevy, 44, " 242/254   556/556   112/112   112    R "},
    {CatalogEngineGroup::SBChevy, 47, " 249/259   626/626   106/106   106    R "},
    {CatalogEngineGroup::SBChevy, 48, " 249/259   556/556   110/110   110    R "},
    {CatalogEngineGroup::SBChevy, 79, " 288/296   715/715   110/110   110    R "},
    {CatalogEngineGroup::SBChevy, 80, " 232/232   470/470   110/110   110    S "},
    {CatalogEngineGroup::SBChevy, 82, " 243/251   518/530   106/106   106    S "},
    {CatalogEngineGroup::SBChevy, 83, " 243/251   518/530   110/110   110    S "},
    {CatalogEngineGroup::SBChevy, 85, " 247/255   525/540   108/108   108    S "},
    {CatalogEngineGroup::SBChevy, 86, " 247/255   525/540   106/106   106    S "},
    {CatalogEngineGroup::SBChevy, 90, " 251/259   530/551   104/104   104    S "},
    {CatalogEngineGroup::SBChevy, 91, " 251/259   530/551   106/106   106    S "},
    {CatalogEngineGroup::SBChevy, 105, " 288/296   605/605   110/110   110    S "},
    {CatalogEngineGroup::BBChevy, 0, " 207/217   490/515   112/112   112    H "},
    {CatalogEngineGroup::BBChevy, 25, " 255/264   685/670   107/107   107    R "},
    {CatalogEngineGroup::BBChevy, 26, " 255/264   685/670   110/110   110    R "},
    {CatalogEngineGroup::BBChevy, 27, " 255/264   630/630   110/110   110    R "},
    {CatalogEngineGroup::BBChevy, 38, " 270/280   710/710   110/110   110    R "},
    {CatalogEngineGroup::BBChevy, 39, " 270/280   710/710   112/112   112    R "},
    {CatalogEngineGroup::BBChevy, 55, " 290/306   750/750   114/114   114    R "},
    {CatalogEngineGroup::BBChevy, 56, " 292/280   725/710   114/114   114    R "},
    {CatalogEngineGroup::BBChevy, 57, " 292/300   778/778   114/114   114    R "},
    {CatalogEngineGroup::BBChevy, 60, " 294/286   810/738   114/114   114    R "},
    {CatalogEngineGroup::BBChevy, 66, " 255/263   612/630   107/107   107    S "},
    {CatalogEngineGroup::BBChevy, 67, " 255/263   612/630   110/110   110    S "},
    {CatalogEngineGroup::BBChevy, 77, " 288/296   685/685   112/112   112    S "},
    {CatalogEngineGroup::Ford289_302, 0, " 207/217   461/485   112/112   112    H "},
    {CatalogEngineGroup::Ford289_302, 31, " 280/288   667/645   110/110   110    S "},
    {CatalogEngineGroup::Ford351_400, 0, " 207/217   499/524   112/112   112    H "},
    {CatalogEngineGroup::Ford351_400, 25, " 286/294   672/672   110/110   110    S "},
    {CatalogEngineGroup::FordFE, 0, " 207/207   507/507   112/112   112    H "},
    {CatalogEngineGroup::FordFE, 15, " 271/279   652/652   108/108   108    S "},
    {CatalogEngineGroup::Ford429_460, 0, " 204/208   470/464   112/112   112    H "},
    {CatalogEngineGroup::Ford429_460, 15, " 286/286   640/640   110/110   110    S "},
    {CatalogEngineGroup::MoparA, 0, " 207/217   432/454   112/112   112    H "},
    {CatalogEngineGroup::MoparA, 1, " 217/217   454/454   112/112   112    H "},
    {CatalogEngineGroup::MoparA, 2, " 221/221   454/454   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 4, " 247/255   530/551   106/106   106    H "},
    {CatalogEngineGroup::MoparA, 14, " 276/282   613/595   105/105   105    S "},
    {CatalogEngineGroup::MoparBRB, 0, " 207/217   432/454   112/112   112    H "},
    {CatalogEngineGroup::MoparBRB, 1, " 217/217   454/454   112/112   112    H "},
    {CatalogEngineGroup::MoparBRB, 2, " 221/230   454/454   112/112   112    H "},
    {CatalogEngineGroup::MoparBRB, 3, " 231/239   485/507   108/108   108    H "},
    {CatalogEngineGroup::MoparBRB, 17, " 280/280   624/624   108/108   108    S "},
};

// Lists printed in part: the rows not listed here are typical rows of ours.
inline constexpr PrintedCamMake kUltradyne{"Ultradyne", false, {106, 78, 32, 0, 26, 16, 16, 15, 18}, kUltradyneRows};

}  // namespace plemvar::cam_rows_printed
