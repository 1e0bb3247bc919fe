// The "Edelbrock" camshafts: the maker lists a few hydraulic grinds per engine,
// and one hydraulic roller for the small-block Chevy.

// Every row is the maker's own list row; none is ours.

#include "catalogs/cams/cam_tables.h"

namespace plemvar::cam_tables {

namespace {

// SB Chevy, 6 rows.
constexpr std::string_view kSBChevy[] = {
    " 194/214   398/442   107/117   112    H ",
    " 204/214   420/442   107/117   112    H ",
    " 214/214   442/442   107/117   112    H ",
    " 232/234   488/488   106/110   108    H ",
    " 234/244   488/510   107/117   112    H ",
    " 202/212   435/462   107/117   112    HR",
};

// BB Chevy, 3 rows.
constexpr std::string_view kBBChevy[] = {
    " 218/228   500/500   109/119   114    H ",
    " 220/232   527/553   112/118   115    H ",
    " 240/246   559/571   107/117   112    H ",
};

// Ford 289-302, 3 rows.
constexpr std::string_view kFord289_302[] = {
    " 204/214   488/472   107/117   112    H ",
    " 214/224   472/496   107/117   112    H ",
    " 224/234   496/520   107/117   112    H ",
};

// Ford 351W, 2 rows.
constexpr std::string_view kFord351W[] = {
    " 204/214   448/472   107/117   112    H ",
    " 224/234   496/520   106/114   110    H ",
};

// Ford 351-400, 1 row.
constexpr std::string_view kFord351_400[] = {
    " 204/214   484/510   107/117   112    H ",
};

// Ford FE block, 1 row.
constexpr std::string_view kFordFE[] = {
    " 194/204   460/480   105/115   110    H ",
};

// Ford 429-460, 2 rows.
constexpr std::string_view kFord429_460[] = {
    " 194/204   460/480   105/115   110    H ",
    " 234/244   556/581   103/113   108    H ",
};

// Mopar A block, 2 rows.
constexpr std::string_view kMoparA[] = {
    " 204/240   420/420   106/114   110    H ",
    " 222/232   447/450   107/117   112    H ",
};

// Mopar B/RB, 2 rows.
constexpr std::string_view kMoparBRB[] = {
    " 204/214   420/442   107/117   112    H ",
    " 230/230   480/480   108/110   109    H ",
};

}  // namespace

const CamCatalog& Edelbrock() {
  static constexpr CamCatalog catalog{
      .sbChevy = kSBChevy,
      .bbChevy = kBBChevy,
      .ford289_302 = kFord289_302,
      .ford351W = kFord351W,
      .ford351_400 = kFord351_400,
      .fordFE = kFordFE,
      .ford429_460 = kFord429_460,
      .moparA = kMoparA,
      .moparBRB = kMoparBRB,
  };
  return catalog;
}

}  // namespace plemvar::cam_tables
