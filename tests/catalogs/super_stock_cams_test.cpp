// The Super Stock Industries camshaft list against the maker's catalog: one
// small-block Chevy list of hydraulic and solid cams, nothing for other engines.

#include <gtest/gtest.h>

#include <string_view>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/engine_type_keys.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
constexpr std::string_view kMake = "Super Stock Industries";

}  // namespace

TEST(CatalogsSuperStockCams, OneSmallBlockChevyList) {
  ExpectCamListSizes(kMake, {{G::SBChevy, 16}});
  for (std::string_view key : engine_keys::All) {
    const bool smallBlockChevy = key == engine_keys::SBChevySmallJournal || key == engine_keys::SBChevyBigJournal;
    EXPECT_EQ(camRows(kMake, key).size(), smallBlockChevy ? 16u : 0u) << key;
  }
  EXPECT_TRUE(camRows(kMake, "").empty());
}

TEST(CatalogsSuperStockCams, LifterGroupBounds) {
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 13, {184, 254}, {194, 264}, {368, 533}, {398, 555}, {108, 114}, {108, 114}, {108, 114}},
      {G::SBChevy, "S ", 3, {246, 277}, {246, 277}, {471, 558}, {471, 558}, {108, 112}, {108, 112}, {108, 112}},
  });
}

// The ends of the list, the cams either side of the lifter change and the
// pairs that share their durations, in the catalog's order.
TEST(CatalogsSuperStockCams, RowsAsTheCatalogPrintsThem) {
  ExpectCamRowsAt(kMake, {
      {G::SBChevy, 0, " 184/194   368/398   109/109   109    H "},
      {G::SBChevy, 4, " 224/224   465/465   114/114   114    H "},
      {G::SBChevy, 5, " 224/234   465/488   114/114   114    H "},
      {G::SBChevy, 6, " 230/230   452/452   114/114   114    H "},
      {G::SBChevy, 7, " 230/230   480/480   108/108   108    H "},
      {G::SBChevy, 11, " 246/246   509/509   108/108   108    H "},
      {G::SBChevy, 12, " 254/264   533/555   114/114   114    H "},
      {G::SBChevy, 13, " 246/246   471/471   108/108   108    S "},
      {G::SBChevy, 15, " 277/277   488/488   112/112   112    S "},
  });
}

// Hydraulic then solid and no row twice (one centerline figure per cam:
// CamCenterlineHabits).
TEST(CatalogsSuperStockCams, EveryRowKeepsTheMakersHabits) {
  ExpectNoCamListHoldsATextTwice(kMake);
  ExpectCamLifterRuns(kMake, {{G::SBChevy, {{"H ", 13}, {"S ", 3}}}});
}
