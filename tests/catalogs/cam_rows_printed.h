// The cam rows as the makers print them: each row at its list and 0-based
// place. A make whose lists are printed whole lists every row; the others
// list the rows the maker prints and leave the rest to typical rows of ours.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogs/cams/cam_catalog.h"

namespace plemvar::cam_rows_printed {

struct PrintedCamRow {
  CatalogEngineGroup group;
  std::size_t index;
  std::string_view row;
};

struct PrintedCamMake {
  std::string_view make;
  bool whole;                          // every row of every list printed
  std::array<std::size_t, 9> sizes;    // rows of each list, in group order
  std::span<const PrintedCamRow> rows;
};

}  // namespace plemvar::cam_rows_printed
