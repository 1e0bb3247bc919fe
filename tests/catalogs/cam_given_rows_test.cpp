// Every cam row a maker prints stands at its place, character for character,
// and a catalog printed whole holds those rows and no others.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "cam_given_rows.h"
#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

TEST(CatalogsCamGivenRows, EveryPrintedRowAtItsPlace) {
  for (const GivenCamRow& g : kGivenCamRows) {
    const auto rows = camRows(g.make, g.group);
    ASSERT_LT(g.index, rows.size()) << CamListName(g.make, g.group) << " #" << g.index;
    EXPECT_EQ(rows[g.index], g.row) << CamListName(g.make, g.group) << " #" << g.index;
  }
}

TEST(CatalogsCamGivenRows, CatalogsPrintedWholeHoldNoOtherRow) {
  for (std::string_view make : kCamMakesGivenWhole) {
    std::map<CatalogEngineGroup, std::size_t> printed;
    for (const GivenCamRow& g : kGivenCamRows)
      if (g.make == make) ++printed[g.group];
    for (CatalogEngineGroup group : kCatalogEngineGroups)
      EXPECT_EQ(camRows(make, group).size(), printed[group]) << CamListName(make, group);
  }
}

// Each printed place is named once, so that a row cannot stand in the data
// twice with two texts.
TEST(CatalogsCamGivenRows, EachPlaceOnce) {
  std::map<std::tuple<std::string_view, CatalogEngineGroup, std::size_t>, int> seen;
  for (const GivenCamRow& g : kGivenCamRows) EXPECT_EQ((++seen[{g.make, g.group, g.index}]), 1) << g.row;
}
