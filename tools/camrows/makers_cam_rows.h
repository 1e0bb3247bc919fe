// The cam rows as the makers print them, read from their files in
// makers/cams (one file a make): each row's text exactly as printed, with its
// list and 0-based place, and each list's stated count of rows. The cam
// generator and the catalogs tests both read them from there.
//
// A make's file holds, line by line:
//   # ...                            a note, not read
//   make <caption>                   the make, as the catalog names it
//   printed whole | printed in part  whether every row of every list is the
//                                    maker's, or the others are rows of ours
//   list <group label> <rows>        each group's list and its stated count
//                                    (0: the make has no list of that group)
//   <group label> <place> "<row>"    a row the maker prints, at its place
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogs/cams/cam_catalog.h"

namespace plemvar::cam_rows_printed {

struct PrintedCamRow {
  CatalogEngineGroup group;
  std::size_t index;
  std::string row;
};

struct PrintedCamMake {
  std::string make;
  std::string file;                   // the file's name in makers/cams
  bool whole = false;                 // every row of every list printed
  std::array<std::size_t, 9> sizes{}; // rows of each list, in group order
  std::vector<PrintedCamRow> rows;    // in the file's order
};

// Every make's printed rows, or what stops them being read.
struct PrintedCamMakes {
  std::vector<PrintedCamMake> makes;  // in the order of their files' names
  std::string fault;                  // empty when every file was read whole
};

namespace detail {

inline std::optional<CatalogEngineGroup> GroupLabelled(std::string_view label) {
  for (CatalogEngineGroup g : kCatalogEngineGroups)
    if (catalogEngineGroupLabel(g) == label) return g;
  return std::nullopt;
}

// "<group label> <number>" at the start of `text`: the longest group label
// followed by a blank and a whole number; the rest of the text after it.
inline std::optional<std::pair<CatalogEngineGroup, std::size_t>> GroupAndNumber(std::string_view text,
                                                                                std::string_view& rest) {
  for (std::size_t blank = text.rfind(' '); blank != std::string_view::npos && blank > 0;
       blank = text.rfind(' ', blank - 1)) {
    const std::optional<CatalogEngineGroup> g = GroupLabelled(text.substr(0, blank));
    if (!g) continue;
    std::string_view number = text.substr(blank + 1);
    number = number.substr(0, number.find(' '));
    if (number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    rest = text.substr(blank + 1 + number.size());
    return std::pair{*g, static_cast<std::size_t>(std::stoul(std::string(number)))};
  }
  return std::nullopt;
}

// Reads one make's file; a fault is returned as "<file>:<line>: <what>".
inline std::string ReadMake(const std::filesystem::path& path, PrintedCamMake& make) {
  const std::string name = path.filename().string();
  make.file = name;
  std::ifstream in(path);
  if (!in) return name + ": cannot be read";
  std::optional<bool> whole;
  std::set<CatalogEngineGroup> listed;
  std::set<std::pair<CatalogEngineGroup, std::size_t>> places;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const std::string where = name + ":" + std::to_string(lineNo) + ": ";
    if (line.empty() || line.starts_with("#")) continue;
    if (line.starts_with("make ")) {
      if (!make.make.empty()) return where + "the make is named twice";
      make.make = line.substr(5);
      continue;
    }
    if (line == "printed whole" || line == "printed in part") {
      if (whole) return where + "\"printed whole\" or \"printed in part\" stands twice";
      whole = line == "printed whole";
      continue;
    }
    std::string_view rest;
    if (line.starts_with("list ")) {
      const auto list = GroupAndNumber(std::string_view(line).substr(5), rest);
      if (!list || !rest.empty()) return where + "a list is \"list <group label> <rows>\"";
      if (!listed.insert(list->first).second) return where + "the list of a group stands twice";
      make.sizes[static_cast<std::size_t>(list->first)] = list->second;
      continue;
    }
    const auto place = GroupAndNumber(line, rest);
    if (!place || rest.size() < 3 || rest[0] != ' ' || rest[1] != '"' || rest.back() != '"' ||
        rest.find('"', 2) != rest.size() - 1)
      return where + "a row is <group label> <place> \"<row text>\"";
    if (!listed.count(place->first)) return where + "a row before its list's count";
    if (place->second >= make.sizes[static_cast<std::size_t>(place->first)])
      return where + "place " + std::to_string(place->second) + " is beyond its list";
    if (!places.insert(*place).second) return where + "place " + std::to_string(place->second) + " stands twice";
    make.rows.push_back({place->first, place->second, std::string(rest.substr(2, rest.size() - 3))});
  }
  if (in.bad() || !in.eof()) return name + ": could not be read to its end";
  if (make.make.empty()) return name + ": the make is not named";
  if (!whole) return name + ": says neither \"printed whole\" nor \"printed in part\"";
  if (listed.size() != kCatalogEngineGroups.size()) return name + ": a group's list count is missing";
  make.whole = *whole;
  if (make.whole)
    for (CatalogEngineGroup g : kCatalogEngineGroups)
      if (std::count_if(make.rows.begin(), make.rows.end(), [&](const PrintedCamRow& r) { return r.group == g; }) !=
          static_cast<std::ptrdiff_t>(make.sizes[static_cast<std::size_t>(g)]))
        return name + ": printed whole, but the " + std::string(catalogEngineGroupLabel(g)) + " list lacks a row";
  return {};
}

}  // namespace detail

// Reads every "*.txt" file of `folder`, a make each.
inline PrintedCamMakes ReadPrintedCamMakes(const std::filesystem::path& folder) {
  PrintedCamMakes all;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (entry->path().extension() == ".txt") files.push_back(entry->path());
  if (error) {
    all.fault = folder.string() + ": " + error.message();
    return all;
  }
  if (files.empty()) {
    all.fault = folder.string() + ": holds no make's file";
    return all;
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    PrintedCamMake make;
    all.fault = detail::ReadMake(file, make);
    if (!all.fault.empty()) return all;
    for (const PrintedCamMake& m : all.makes)
      if (m.make == make.make) {
        all.fault = make.file + ": the make \"" + make.make + "\" is also in " + m.file;
        return all;
      }
    all.makes.push_back(std::move(make));
  }
  return all;
}

}  // namespace plemvar::cam_rows_printed
