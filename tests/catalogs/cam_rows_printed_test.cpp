// Every cam row a maker prints stands in the catalog at its place, unchanged:
// a list printed whole row for row and nothing else, a list printed in part
// with each printed row at its 0-based index.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <string_view>
#include <vector>

#include "cam_rows_printed_makes.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::cam_rows_printed;

namespace {

constexpr auto& kMakes = kPrintedCamMakes;

std::string Where(const PrintedCamMake& m, CatalogEngineGroup g) {
  return std::string(m.make) + " / " + std::string(catalogEngineGroupLabel(g));
}

}  // namespace

TEST(CatalogsCamRowsPrinted, ListsPrintedWholeStandRowForRow) {
  int wholeMakes = 0;
  for (const PrintedCamMake* m : kMakes) {
    if (!m->whole) continue;
    ++wholeMakes;
    for (std::size_t k = 0; k < kCatalogEngineGroups.size(); ++k) {
      const CatalogEngineGroup g = kCatalogEngineGroups[k];
      std::vector<std::string_view> printed(m->sizes[k]);
      for (const PrintedCamRow& r : m->rows)
        if (r.group == g) printed.at(r.index) = r.row;
      auto rows = camRows(m->make, g);
      EXPECT_EQ(std::vector<std::string_view>(rows.begin(), rows.end()), printed) << Where(*m, g);
    }
  }
  EXPECT_EQ(wholeMakes, 5);  // OEM, Super Stock Industries, TRW, Cam Techniques, Edelbrock
}

TEST(CatalogsCamRowsPrinted, RowsPrintedInPartStandAtTheirPlaces) {
  for (const PrintedCamMake* m : kMakes) {
    for (std::size_t k = 0; k < kCatalogEngineGroups.size(); ++k)
      EXPECT_EQ(camRows(m->make, kCatalogEngineGroups[k]).size(), m->sizes[k]) << Where(*m, kCatalogEngineGroups[k]);
    for (const PrintedCamRow& r : m->rows) {
      auto rows = camRows(m->make, r.group);
      ASSERT_LT(r.index, rows.size()) << Where(*m, r.group);
      EXPECT_EQ(rows[r.index], r.row) << Where(*m, r.group) << " #" << r.index;
    }
  }
}

// Every cam make has its printed rows, each place named once, so that a row
// cannot stand in the data twice with two texts.
TEST(CatalogsCamRowsPrinted, EveryMakeEachPlaceOnce) {
  EXPECT_EQ(std::size(kMakes), camMakes().size());
  for (const PrintedCamMake* m : kMakes) {
    EXPECT_NE(findCamMake(m->make), nullptr) << m->make;
    std::map<std::tuple<CatalogEngineGroup, std::size_t>, int> seen;
    for (const PrintedCamRow& r : m->rows) EXPECT_EQ((++seen[{r.group, r.index}]), 1) << m->make << r.row;
  }
}
