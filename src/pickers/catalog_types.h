// Shared shapes of the parts catalogs: a picker's makes and a make's lists of
// rows filed by engine type.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace plemvar {

// One make option of a parts picker: its caption and the maker name that OK
// stores in the combination (the two differ for a few makes).
struct PickerMake {
  std::string_view caption;
  std::string_view makerName;
};

// A list of catalog rows in list order. Rows are never empty texts.
using CatalogRows = std::span<const std::string_view>;

// One list of a make filed under one engine type key. Two keys may share the
// same rows.
struct KeyedRows {
  std::string_view engineType;
  CatalogRows rows;
};

// The rows filed under `engineType`, compared whole and with case; none for an
// unknown key or "".
constexpr CatalogRows FindKeyedRows(std::span<const KeyedRows> lists, std::string_view engineType) {
  for (const KeyedRows& list : lists)
    if (list.engineType == engineType) return list.rows;
  return {};
}

// The index of the make captioned `caption` in `makes`, or -1.
constexpr int MakeIndex(std::span<const PickerMake> makes, std::string_view caption) {
  for (std::size_t i = 0; i < makes.size(); ++i)
    if (makes[i].caption == caption) return static_cast<int>(i);
  return -1;
}

// The maker name stored for the make captioned `caption`; "" for a caption
// that is none of `makes`.
constexpr std::string_view MakerNameOf(std::span<const PickerMake> makes, std::string_view caption) {
  int i = MakeIndex(makes, caption);
  return i < 0 ? std::string_view{} : makes[static_cast<std::size_t>(i)].makerName;
}

}  // namespace plemvar
