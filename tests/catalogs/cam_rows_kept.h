// The rows, lifter groups and habits each rule of cam_rules_test.cpp leaves
// out, and the rows whose lifts a list states without printing them: makers'
// facts, read from the makers' files in makers/cams, each with its reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cam_rows_printed.h"
#include "catalogs/cams/cam_catalog.h"

namespace plemvar::catalog_facts {

using cam_rows_printed::CamApart;
using cam_rows_printed::CamRule;
using cam_rows_printed::StatedCamLifts;

// A fact of one make, with the make it is of.
template <typename Fact>
struct OfMake {
  std::string_view make;
  std::string_view file;
  const Fact* fact;
};

// Every make's rows, lifter groups and habits set apart from `rule`.
inline std::vector<OfMake<CamApart>> CamApartFrom(CamRule rule) {
  std::vector<OfMake<CamApart>> all;
  for (const cam_rows_printed::PrintedCamMake& m : cam_rows_printed::PrintedMakes())
    for (const CamApart& a : m.apart)
      if (a.rule == rule) all.push_back({m.make, m.file, &a});
  return all;
}

// Every make's rows whose lifts a list states without printing the row.
inline std::vector<OfMake<StatedCamLifts>> CamLiftsStated() {
  std::vector<OfMake<StatedCamLifts>> all;
  for (const cam_rows_printed::PrintedCamMake& m : cam_rows_printed::PrintedMakes())
    for (const StatedCamLifts& l : m.lifts) all.push_back({m.make, m.file, &l});
  return all;
}

}  // namespace plemvar::catalog_facts
