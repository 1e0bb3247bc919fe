// Every cam row a maker prints stands in the catalog at its place, unchanged:
// a list printed whole row for row and nothing else, a list printed in part
// with each printed row at its 0-based index.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <string_view>
#include <vector>

#include "cam_rows_printed.h"
#include "catalogs/cams/cam_catalog.h"
#include "sha256.h"

using namespace plemvar;
using namespace plemvar::cam_rows_printed;

namespace {

std::string Where(const PrintedCamMake& m, CatalogEngineGroup g) {
  return std::string(m.make) + " / " + std::string(catalogEngineGroupLabel(g));
}

// Each make's file as read, line by line without its notes: the make, how it
// is printed, each list's count and each row at its place.
std::string Read(const PrintedCamMake& m) {
  std::string text = "make " + m.make + "\n" + (m.whole ? "printed whole\n" : "printed in part\n");
  for (CatalogEngineGroup g : kCatalogEngineGroups)
    text += "list " + std::string(catalogEngineGroupLabel(g)) + " " + std::to_string(m.sizes[static_cast<std::size_t>(g)]) + "\n";
  for (const PrintedCamRow& r : m.rows)
    text += std::string(catalogEngineGroupLabel(r.group)) + " " + std::to_string(r.index) + " \"" + r.row + "\"\n";
  return text;
}

// The SHA-256 of each make's rows as copied from the maker's list, taken when
// they were checked against it: the tables are written from these copies, so
// a character changed in one would pass every other test.
struct Pinned {
  std::string_view file, sha256;
};
constexpr Pinned kPinned[] = {
    {"cam_motion.txt", "451646dcc667c46c639dcca24f896dd2f81b78e10a2d981fd35dad4518a565cd"},
    {"cam_techniques.txt", "2c9abcf91ec5aeaa79f51ede842f52649173eded81e7ba12611f7ca7d4a4ecbe"},
    {"competition_cams.txt", "31ccd0559895775e4af942b8504bbb9bde205a83580dbc1a2a4ccb01cddcca36"},
    {"crane.txt", "8e74dc5195d33c04b1b89f20d8c4862fa7f5d866c68309a9ed831c6de938741a"},
    {"crower.txt", "a8399b9aececd5449d4d087f63d0067860096d2f52f04a4c71a8db05c43bd981"},
    {"edelbrock.txt", "507e9791d08e1b6e80dac867f3e63327684981c370262871e2fa1cdf81c3a572"},
    {"isky.txt", "9df16f80b7cec5c574a993a800207d02db162c8dfeeb59ede1672d5bed8e6bd5"},
    {"lunati.txt", "e224352d81e12d2a24b687bf9c837b0e0dfd0debaabe298aac5f68cda83ea1f7"},
    {"oem.txt", "3f2e981f44c3572f8ffdc4fdaa36584ce613a77ef645cf42d47789b809dc23eb"},
    {"schneider.txt", "4433c25f035e61bafea4d4bd9754fa30698b876dbb8a8676d74a0c13b76518bc"},
    {"super_stock.txt", "b4ef9410f8e1e211a24d470e7622cdc6ea54f00e8703c9e612009aad42a4ee47"},
    {"trw.txt", "bd13ab3a1bb87b9e2278285dac7bff965a7992423b326c44e989e35d901d72d4"},
    {"ultradyne.txt", "86417e9fd9aaa21a90c54dddef86dd6874b4400678e67f44cf3443a13cdb123e"},
    {"wolverine.txt", "be74b8533555cce42249aa8f12a35823338d1246d49183e59ffea842f5270637"},
};

}  // namespace

// Every make's printed rows and stated counts are as they were copied from
// its list, character for character.
TEST(CatalogsCamRowsPrinted, EveryGivenRowAsCopied) {
  ASSERT_EQ(PrintedMakes().size(), std::size(kPinned));
  for (std::size_t k = 0; k < std::size(kPinned); ++k) {
    const PrintedCamMake& m = PrintedMakes()[k];
    EXPECT_EQ(m.file, kPinned[k].file);
    EXPECT_EQ(plemvar::testing::Sha256(Read(m)), kPinned[k].sha256)
        << "makers/cams/" << m.file << ": the " << m.make << " rows differ from the maker's list";
  }
}

TEST(CatalogsCamRowsPrinted, ListsPrintedWholeStandRowForRow) {
  int wholeMakes = 0;
  for (const PrintedCamMake& m : PrintedMakes()) {
    if (!m.whole) continue;
    ++wholeMakes;
    for (std::size_t k = 0; k < kCatalogEngineGroups.size(); ++k) {
      const CatalogEngineGroup g = kCatalogEngineGroups[k];
      std::vector<std::string> printed(m.sizes[k]);
      for (const PrintedCamRow& r : m.rows)
        if (r.group == g) printed.at(r.index) = r.row;
      auto rows = camRows(m.make, g);
      EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.end()), printed) << Where(m, g);
    }
  }
  EXPECT_EQ(wholeMakes, 5);  // OEM, Super Stock Industries, TRW, Cam Techniques, Edelbrock
}

TEST(CatalogsCamRowsPrinted, RowsPrintedInPartStandAtTheirPlaces) {
  for (const PrintedCamMake& m : PrintedMakes()) {
    for (std::size_t k = 0; k < kCatalogEngineGroups.size(); ++k)
      EXPECT_EQ(camRows(m.make, kCatalogEngineGroups[k]).size(), m.sizes[k]) << Where(m, kCatalogEngineGroups[k]);
    for (const PrintedCamRow& r : m.rows) {
      auto rows = camRows(m.make, r.group);
      ASSERT_LT(r.index, rows.size()) << Where(m, r.group);
      EXPECT_EQ(rows[r.index], r.row) << Where(m, r.group) << " #" << r.index;
    }
  }
}

// Every cam make has its printed rows, each place named once, so that a row
// cannot stand in the data twice with two texts.
TEST(CatalogsCamRowsPrinted, EveryMakeEachPlaceOnce) {
  EXPECT_EQ(PrintedMakes().size(), camMakes().size());
  for (const PrintedCamMake& m : PrintedMakes()) {
    EXPECT_NE(findCamMake(m.make), nullptr) << m.make;
    std::map<std::tuple<CatalogEngineGroup, std::size_t>, int> seen;
    for (const PrintedCamRow& r : m.rows) EXPECT_EQ((++seen[{r.group, r.index}]), 1) << m.make << r.row;
  }
}
