// The makers' own piston lists as makers/pistons holds them: for each make the
// rows its list gives, at their places, and what the list states of its
// blocks; and the number of different texts the whole catalog states. Read by
// the piston rows generator (tools/pistonrows) and by the catalog tests, so
// both work from one copy of the makers' figures.
//
// makers/pistons/<make>.txt, one item a line ('#' starts a comment line):
//   make <caption>                  the make as the piston picker names it
//   blocks <rows> <rows> ...        the rows of each block, in block order
//   ratio <block> <lowest> <highest>  the block's stated span of ratios
//   heights <block> <height> ...    every compression height the block prints
//   domes <block> <dome> ...        every dome the block uses, in cc
//   row <block> <row> "<text>"      a row of the maker's own, exactly as printed
// Blocks and rows are counted from 0. makers/pistons/catalog.txt:
//   texts <count>                   the different texts over all makes

#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"

namespace plemvar::makers_pistons {

struct GivenRow {
  std::size_t block = 0, index = 0;
  std::string text;
};

// What a make's list states of one block; empty where it states nothing.
struct StatedBlock {
  std::optional<std::pair<double, double>> ratio;
  std::vector<std::string> heights;
  std::vector<float> domes;
};

struct MakersList {
  std::string stem;  // "trw" of makers/pistons/trw.txt
  std::string make;  // "TRW"
  std::vector<std::size_t> blockSizes;
  std::vector<StatedBlock> stated;  // one for each block
  std::vector<GivenRow> rows;       // in the file's order
};

struct MakersPistons {
  std::vector<MakersList> lists;  // by file name
  std::size_t texts = 0;
};

namespace detail {

inline std::string ReadText(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    throw std::runtime_error("cannot read " + path.string() +
                             (std::filesystem::exists(path, error) ? ": not a file" : ": no such file"));
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  if (in) s << in.rdbuf();
  if (!in || in.bad()) throw std::runtime_error("cannot read " + path.string());
  return s.str();
}

// A count: digits only.
inline std::optional<std::size_t> Count(const std::string& word) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return static_cast<std::size_t>(LeadingValue(word));
}

// A figure: what LeadingValue reads of the whole word, and nothing else.
inline std::optional<double> Figure(const std::string& word) {
  if (word.empty() || word.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
  return LeadingValue(word);
}

}  // namespace detail

// One make's file. Throws std::runtime_error naming the file and line of the
// first thing it cannot read.
inline MakersList ReadMakersList(const std::filesystem::path& path) {
  MakersList list;
  list.stem = path.stem().string();
  std::istringstream in(detail::ReadText(path));
  std::string line;
  std::size_t n = 0;
  std::set<std::pair<std::size_t, std::size_t>> places;
  const auto fail = [&](const std::string& what) {
    throw std::runtime_error(path.string() + ":" + std::to_string(n) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string item;
    words >> item;
    if (item == "make") {
      std::getline(words >> std::ws, list.make);
      if (list.make.empty()) fail("a make without its caption");
      continue;
    }
    if (item == "blocks") {
      for (std::string w; words >> w;) {
        const auto rows = detail::Count(w);
        if (!rows) fail("not a count of rows: " + w);
        list.blockSizes.push_back(*rows);
      }
      list.stated.assign(list.blockSizes.size(), {});
      continue;
    }
    if (item != "ratio" && item != "heights" && item != "domes" && item != "row") fail("not an item of a list: " + line);
    std::string blockWord;
    words >> blockWord;
    const auto block = detail::Count(blockWord);
    if (!block || *block >= list.blockSizes.size()) fail("no block " + blockWord + " among the blocks listed before it");
    StatedBlock& stated = list.stated[*block];
    if (item == "row") {
      std::string indexWord, text;
      words >> indexWord;
      std::getline(words >> std::ws, text);
      const auto index = detail::Count(indexWord);
      if (!index || *index >= list.blockSizes[*block]) fail("no row " + indexWord + " in block " + blockWord);
      if (text.size() < 2 || text.front() != '"' || text.back() != '"') fail("a row's text not in double quotes");
      if (!places.insert({*block, *index}).second) fail("a second row at block " + blockWord + " row " + indexWord);
      list.rows.push_back({*block, *index, text.substr(1, text.size() - 2)});
      continue;
    }
    std::vector<std::string> values;
    for (std::string w; words >> w;) values.push_back(w);
    if (item == "ratio") {
      const auto lo = values.size() == 2 ? detail::Figure(values[0]) : std::nullopt;
      const auto hi = values.size() == 2 ? detail::Figure(values[1]) : std::nullopt;
      if (!lo || !hi || *lo > *hi) fail("a ratio span is its lowest and highest ratio: " + line);
      stated.ratio = {*lo, *hi};
    } else {
      for (const std::string& v : values) {
        const auto value = detail::Figure(v);
        if (!value) fail("not a figure: " + v);
        if (item == "heights") stated.heights.push_back(v);
        else stated.domes.push_back(static_cast<float>(*value));
      }
    }
  }
  if (list.make.empty() || list.blockSizes.empty()) throw std::runtime_error(path.string() + ": no make or no blocks");
  return list;
}

// Every make's file of the folder (each *.txt but catalog.txt) and the
// catalog's stated count of texts.
inline MakersPistons ReadMakersPistons(const std::filesystem::path& folder) {
  MakersPistons all;
  std::istringstream catalog(detail::ReadText(folder / "catalog.txt"));
  std::optional<std::size_t> texts;
  for (std::string line; std::getline(catalog, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string item, count;
    words >> item >> count;
    if (item == "texts") texts = detail::Count(count);
  }
  if (!texts) throw std::runtime_error((folder / "catalog.txt").string() + ": no stated count of texts");
  all.texts = *texts;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt" && entry.path().filename() != "catalog.txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) all.lists.push_back(ReadMakersList(file));
  return all;
}

}  // namespace plemvar::makers_pistons
