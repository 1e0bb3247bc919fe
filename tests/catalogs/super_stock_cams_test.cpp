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

// Hydraulic then solid and no row twice (one centerline figure per cam:
// CamCenterlineHabits).
TEST(CatalogsSuperStockCams, EveryRowKeepsTheMakersHabits) {
  ExpectNoCamListHoldsATextTwice(kMake);
  ExpectCamLifterRuns(kMake, {{G::SBChevy, {{"H ", 13}, {"S ", 3}}}});
}
