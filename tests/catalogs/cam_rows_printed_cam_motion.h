// The "Cam Motion" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

inline constexpr PrintedCamRow kCamMotionRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 206/206   422/422   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 6, " 215/214   443/443   110/110   110    H "},
    {CatalogEngineGroup::SBChevy, 23, " 241/249   390/410   109/109   109    H "},
    {CatalogEngineGroup::SBChevy, 50, " 258/268   615/630   106/106   106    R "},
    {CatalogEngineGroup::SBChevy, 62, " 284/284   705/630   107/107   107    R "},
    {CatalogEngineGroup::SBChevy, 75, " 256/265   548/563   107/107   107    S "},
    {CatalogEngineGroup::SBChevy, 76, " 261/269   555/570   108/108   108    S "},
    {CatalogEngineGroup::SBChevy, 77, " 261/269   555/570   107/107   107    S "},
    {CatalogEngineGroup::SBChevy, 78, " 264/274   555/570   107/107   107    S "},
    {CatalogEngineGroup::SBChevy, 80, " 274/282   570/570   107/107   107    S "},
    {CatalogEngineGroup::BBChevy, 0, " 206/206   428/428   110/110   110    H "},
    {CatalogEngineGroup::BBChevy, 37, " 274/282   646/646   109/109   109    S "},
    {CatalogEngineGroup::Ford289_302, 0, " 200/200   440/440   110/110   110    H "},
    {CatalogEngineGroup::Ford289_302, 35, " 256/260   584/568   107/107   107    S "},
    {CatalogEngineGroup::Ford351W, 0, " 206/206   450/450   110/110   110    H "},
    {CatalogEngineGroup::Ford351W, 21, " 284/284   736/672   108/108   108    R "},
    {CatalogEngineGroup::Ford351W, 28, " 260/266   568/566   108/108   108    S "},
    {CatalogEngineGroup::Ford351_400, 0, " 200/200   426/426   109/109   109    H "},
    {CatalogEngineGroup::Ford351_400, 25, " 260/268   571/571   108/108   108    S "},
    {CatalogEngineGroup::Ford429_460, 0, " 206/206   436/436   110/110   110    H "},
    {CatalogEngineGroup::Ford429_460, 27, " 274/282   657/657   109/109   109    S "},
    {CatalogEngineGroup::MoparA, 0, " 209/209   428/428   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 2, " 214/214   443/443   110/110   110    H "},
    {CatalogEngineGroup::MoparA, 25, " 261/269   592/570   108/108   108    S "},
    {CatalogEngineGroup::MoparBRB, 0, " 209/209   428/428   110/110   110    H "},
    {CatalogEngineGroup::MoparBRB, 2, " 214/214   443/443   110/110   110    H "},
    {CatalogEngineGroup::MoparBRB, 36, " 274/280   600/563   109/109   109    S "},
};

// Lists printed in part: the rows not listed here are typical rows of ours.
inline constexpr PrintedCamMake kCamMotion{"Cam Motion", false, {81, 38, 36, 29, 26, 0, 28, 26, 37}, kCamMotionRows};

}  // namespace plemvar::cam_rows_printed
