// The "Edelbrock" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

inline constexpr PrintedCamRow kEdelbrockRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 194/214   398/442   107/117   112    H "},
    {CatalogEngineGroup::SBChevy, 1, " 204/214   420/442   107/117   112    H "},
    {CatalogEngineGroup::SBChevy, 2, " 214/214   442/442   107/117   112    H "},
    {CatalogEngineGroup::SBChevy, 3, " 232/234   488/488   106/110   108    H "},
    {CatalogEngineGroup::SBChevy, 4, " 234/244   488/510   107/117   112    H "},
    {CatalogEngineGroup::SBChevy, 5, " 202/212   435/462   107/117   112    HR"},
    {CatalogEngineGroup::BBChevy, 0, " 218/228   500/500   109/119   114    H "},
    {CatalogEngineGroup::BBChevy, 1, " 220/232   527/553   112/118   115    H "},
    {CatalogEngineGroup::BBChevy, 2, " 240/246   559/571   107/117   112    H "},
    {CatalogEngineGroup::Ford289_302, 0, " 204/214   488/472   107/117   112    H "},
    {CatalogEngineGroup::Ford289_302, 1, " 214/224   472/496   107/117   112    H "},
    {CatalogEngineGroup::Ford289_302, 2, " 224/234   496/520   107/117   112    H "},
    {CatalogEngineGroup::Ford351W, 0, " 204/214   448/472   107/117   112    H "},
    {CatalogEngineGroup::Ford351W, 1, " 224/234   496/520   106/114   110    H "},
    {CatalogEngineGroup::Ford351_400, 0, " 204/214   484/510   107/117   112    H "},
    {CatalogEngineGroup::FordFE, 0, " 194/204   460/480   105/115   110    H "},
    {CatalogEngineGroup::Ford429_460, 0, " 194/204   460/480   105/115   110    H "},
    {CatalogEngineGroup::Ford429_460, 1, " 234/244   556/581   103/113   108    H "},
    {CatalogEngineGroup::MoparA, 0, " 204/240   420/420   106/114   110    H "},
    {CatalogEngineGroup::MoparA, 1, " 222/232   447/450   107/117   112    H "},
    {CatalogEngineGroup::MoparBRB, 0, " 204/214   420/442   107/117   112    H "},
    {CatalogEngineGroup::MoparBRB, 1, " 230/230   480/480   108/110   109    H "},
};

// Every list printed whole: the catalog holds no row of ours.
inline constexpr PrintedCamMake kEdelbrock{"Edelbrock", true, {6, 3, 3, 2, 1, 1, 2, 2, 2}, kEdelbrockRows};

}  // namespace plemvar::cam_rows_printed
