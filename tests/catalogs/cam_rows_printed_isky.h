// The "Isky" cam rows as the maker prints them, each at its place.
// Each row is copied as it stands in the maker's printed list: a row changes
// only where that list reads otherwise, never to suit a rule or a row of ours.
#pragma once

#include "cam_rows_printed.h"

namespace plemvar::cam_rows_printed {

// Each entry names a list, a 0-based place in it, and the row text. A test reads camRows for that
// make and list, asserts the place is below the list's stated count in kIsky, and expects that
// exact text there. Entry 117 is the last of the 118 SBChevy rows, so 117 < 118 holds. Gaps
// between places, such as BBChevy 0 then 2, are rows of ours. Entries feed the SHA-256 text in
// array order, padding spaces included. Moving or editing one fails the pinned hash, as does
// adding one. Each list and place pair may appear only once.
inline constexpr PrintedCamRow kIskyRows[] = {
    {CatalogEngineGroup::SBChevy, 0, " 202/202   425/425   108/108   108    H "},
    {CatalogEngineGroup::SBChevy, 1, " 202/202   425/425   106/118   112    H "},
    {CatalogEngineGroup::SBChevy, 83, " 286/292   685/685   108/108   108    R "},
    {CatalogEngineGroup::SBChevy, 84, " 286/292   685/654   108/108   108    R "},
    {CatalogEngineGroup::SBChevy, 95, " 254/254   505/505   108/108   108    S "},
    {CatalogEngineGroup::SBChevy, 96, " 254/254   507/507   108/108   108    S "},
    {CatalogEngineGroup::SBChevy, 97, " 254/254   525/525   108/108   108    S "},
    {CatalogEngineGroup::SBChevy, 98, " 254/254   505/505   108/108   108    S "},
    {CatalogEngineGroup::SBChevy, 117, " 284/284   585/585   108/108   108    S "},
    {CatalogEngineGroup::BBChevy, 0, " 202/202   490/490   106/118   112    H "},
    {CatalogEngineGroup::BBChevy, 2, " 208/194   485/455   114/114   114    H "},
    {CatalogEngineGroup::BBChevy, 3, " 208/208   488/488   108/108   108    H "},
    {CatalogEngineGroup::BBChevy, 4, " 214/214   525/525   108/108   108    H "},
    {CatalogEngineGroup::BBChevy, 6, " 216/216   510/510   117/111   114    H "},
    {CatalogEngineGroup::BBChevy, 7, " 221/221   542/542   108/108   108    H "},
    {CatalogEngineGroup::BBChevy, 10, " 232/232   565/565   108/108   108    H "},
    {CatalogEngineGroup::BBChevy, 14, " 244/244   590/590   108/108   108    H "},
    {CatalogEngineGroup::BBChevy, 15, " 244/244   510/510   108/108   108    H "},
    {CatalogEngineGroup::BBChevy, 48, " 288/310   831/805   114/114   114    R "},
    {CatalogEngineGroup::BBChevy, 52, " 240/240   530/530   108/108   108    S "},
    {CatalogEngineGroup::BBChevy, 53, " 250/250   560/560   108/108   108    S "},
    {CatalogEngineGroup::BBChevy, 61, " 286/286   654/654   108/108   108    S "},
    {CatalogEngineGroup::Ford289_302, 0, " 202/202   450/450   106/118   112    H "},
    {CatalogEngineGroup::Ford289_302, 30, " 274/274   608/608   108/108   108    S "},
    {CatalogEngineGroup::Ford351W, 0, " 194/194   400/400   108/108   108    H "},
    {CatalogEngineGroup::Ford351W, 5, " 216/216   470/470   111/105   108    H "},
    {CatalogEngineGroup::Ford351_400, 0, " 202/202   492/492   106/118   112    H "},
    {CatalogEngineGroup::Ford351_400, 1, " 208/194   485/455   114/114   114    H "},
    {CatalogEngineGroup::Ford351_400, 2, " 208/208   488/488   108/108   108    H "},
    {CatalogEngineGroup::Ford351_400, 3, " 214/214   525/525   108/108   108    H "},
    {CatalogEngineGroup::Ford351_400, 5, " 216/216   510/510   115/109   108    H "},
    {CatalogEngineGroup::Ford351_400, 6, " 221/221   542/542   108/108   108    H "},
    {CatalogEngineGroup::Ford351_400, 8, " 232/232   565/565   108/108   108    H "},
    {CatalogEngineGroup::Ford351_400, 16, " 240/240   530/530   108/108   108    S "},
    {CatalogEngineGroup::Ford351_400, 17, " 250/250   560/560   108/108   108    S "},
    {CatalogEngineGroup::Ford351_400, 19, " 284/284   682/682   108/108   108    S "},
    {CatalogEngineGroup::FordFE, 0, " 202/202   492/492   106/118   112    H "},
    {CatalogEngineGroup::FordFE, 1, " 202/208   492/488   110/110   110    H "},
    {CatalogEngineGroup::FordFE, 2, " 208/194   485/455   114/114   114    H "},
    {CatalogEngineGroup::FordFE, 3, " 208/208   488/488   108/108   108    H "},
    {CatalogEngineGroup::FordFE, 4, " 214/214   525/525   108/108   108    H "},
    {CatalogEngineGroup::FordFE, 6, " 216/216   510/510   115/109   112    H "},
    {CatalogEngineGroup::FordFE, 7, " 221/221   542/542   108/108   108    H "},
    {CatalogEngineGroup::FordFE, 9, " 232/232   565/565   108/108   108    H "},
    {CatalogEngineGroup::FordFE, 12, " 240/240   530/530   108/108   108    S "},
    {CatalogEngineGroup::FordFE, 13, " 250/250   560/560   108/108   108    S "},
    {CatalogEngineGroup::FordFE, 17, " 276/276   632/632   108/108   108    S "},
    {CatalogEngineGroup::Ford429_460, 0, " 202/208   492/488   110/110   110    H "},
    {CatalogEngineGroup::Ford429_460, 1, " 202/202   492/492   106/118   112    H "},
    {CatalogEngineGroup::Ford429_460, 2, " 208/194   485/455   114/114   114    H "},
    {CatalogEngineGroup::Ford429_460, 3, " 208/208   488/488   108/108   108    H "},
    {CatalogEngineGroup::Ford429_460, 4, " 214/214   525/525   108/108   108    H "},
    {CatalogEngineGroup::Ford429_460, 7, " 216/216   510/510   115/109   112    H "},
    {CatalogEngineGroup::Ford429_460, 8, " 221/221   542/542   108/108   108    H "},
    {CatalogEngineGroup::Ford429_460, 10, " 232/232   565/565   108/108   108    H "},
    {CatalogEngineGroup::Ford429_460, 19, " 240/240   530/530   108/108   108    S "},
    {CatalogEngineGroup::Ford429_460, 20, " 250/250   560/560   108/108   108    S "},
    {CatalogEngineGroup::Ford429_460, 23, " 274/274   665/665   108/108   108    S "},
    {CatalogEngineGroup::MoparA, 0, " 186/186   375/375   108/108   108    H "},
    {CatalogEngineGroup::MoparA, 24, " 274/274   580/580   104/104   104    S "},
    {CatalogEngineGroup::MoparBRB, 0, " 202/202   425/425   106/118   112    H "},
    {CatalogEngineGroup::MoparBRB, 28, " 282/282   590/590   104/104   104    S "},
};

// Lists printed in part: the rows not listed here are typical rows of ours.
inline constexpr PrintedCamMake kIsky{"Isky", false, {118, 62, 31, 6, 20, 18, 24, 25, 29}, kIskyRows};

}  // namespace plemvar::cam_rows_printed
