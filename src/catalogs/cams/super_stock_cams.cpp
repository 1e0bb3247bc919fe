// The "Super Stock Industries" camshafts: one list, for the small-block Chevy
// engines only.
//
// Every row is the maker's own list row; none is a typical row of ours.

#include "catalogs/cams/cam_tables.h"

namespace plemvar::cam_tables {

namespace {

// SB Chevy, 16 rows.
constexpr std::string_view kSBChevy[] = {
    " 184/194   368/398   109/109   109    H ",
    " 194/204   398/420   112/112   112    H ",
    " 204/214   420/443   112/112   112    H ",
    " 214/224   443/465   112/112   112    H ",
    " 224/224   465/465   114/114   114    H ",
    " 224/234   465/488   114/114   114    H ",
    " 230/230   452/452   114/114   114    H ",
    " 230/230   480/480   108/108   108    H ",
    " 234/234   488/488   114/114   114    H ",
    " 234/244   488/510   114/114   114    H ",
    " 244/254   510/533   114/114   114    H ",
    " 246/246   509/509   108/108   108    H ",
    " 254/264   533/555   114/114   114    H ",
    " 246/246   471/471   108/108   108    S ",
    " 272/272   558/558   110/110   110    S ",
    " 277/277   488/488   112/112   112    S ",
};

}  // namespace

const CamCatalog& SuperStock() {
  // The maker lists cams for the small-block Chevy alone.
  static constexpr CamCatalog catalog{
      .sbChevy = kSBChevy,
      .bbChevy = {},
      .ford289_302 = {},
      .ford351W = {},
      .ford351_400 = {},
      .fordFE = {},
      .ford429_460 = {},
      .moparA = {},
      .moparBRB = {},
  };
  return catalog;
}

}  // namespace plemvar::cam_tables
