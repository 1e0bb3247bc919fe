// The "Super Stock Industries" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

inline constexpr PrintedCamRow kSuperStockRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 184/194   368/398   109/109   109    H "},
    {CatalogEngineGroup::SBChevy, 1, " 194/204   398/420   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 2, " 204/214   420/443   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 3, " 214/224   443/465   112/112   112    H "},
    {CatalogEngineGroup::SBChevy, 4, " 224/224   465/465   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 5, " 224/234   465/488   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 6, " 230/230   452/452   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 7, " 230/230   480/480   108/108   108    H "},
    {CatalogEngineGroup::SBChevy, 8, " 234/234   488/488   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 9, " 234/244   488/510   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 10, " 244/254   510/533   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 11, " 246/246   509/509   108/108   108    H "},
    {CatalogEngineGroup::SBChevy, 12, " 254/264   533/555   114/114   114    H "},
    {CatalogEngineGroup::SBChevy, 13, " 246/246   471/471   108/108   108    S "},
    {CatalogEngineGroup::SBChevy, 14, " 272/272   558/558   110/110   110    S "},
    {CatalogEngineGroup::SBChevy, 15, " 277/277   488/488   112/112   112    S "},
};

// Every list printed whole: the catalog holds no row of ours.
inline constexpr PrintedCamMake kSuperStock{"Super Stock Industries", true, {16, 0, 0, 0, 0, 0, 0, 0, 0}, kSuperStockRows};

}  // namespace plemvar::cam_rows_printed
