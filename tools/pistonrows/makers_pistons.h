// The makers' own piston lists as makers/pistons holds them: for each make the
// rows its list gives, at their places, what the list states of its blocks and
// the rows a stated figure sets apart from a rule of the catalog tests; and the
// number of different texts the whole catalog states. Read by the piston rows
// generator (tools/pistonrows) and by the catalog tests, so both work from one
// copy of the makers' figures.
//
// makers/pistons/<make>.txt, one item a line ('#' starts a comment line):
//   make <caption>                  the make as the piston picker names it
//   blocks <rows> <rows> ...        the rows of each block, in block order
//   ratio <block> <lowest> <highest>  the block's stated span of ratios
//   heights <block> <height> ...    every compression height the block prints
//   domes <block> <dome> ...        every dome the block uses, in cc
//   row <block> <row> "<text>"      a row of the maker's own, exactly as printed
//   apart <rule> <block> <row>[ <row>]: <reason>
//                                   a row, or a pair of rows, of a block that a
//                                   rule of the catalog tests leaves out, with
//                                   the maker's figure that holds it there (the
//                                   generator checks its form only). Rules:
//                                   short-block (a row: it stands proud of the
//                                   deck with every stroke and rod listed),
//                                   more-dome (a pair: the row of more dome,
//                                   then the other; the ratios lie closer than
//                                   the domes say), one-engine (a pair: the
//                                   maker's row, then ours beside it; no one
//                                   engine quotes both ratios), order (a row:
//                                   it and the row before it, one of them ours,
//                                   break the order the make's rows keep)
// Blocks and rows are counted from 0; each item but a row and an apart line
// stands once (a block's ratio, heights and domes once for each block), and
// each apart line once. A row's text is a piston row of the catalog's form; a
// reason holds no double quote. makers/pistons/catalog.txt:
//   texts <count>                   the different texts over all makes
// A line that is none of these, a figure that is none ("8.7.1"), words after
// an item, a line ending in CR LF or a byte that is not UTF-8 stops the
// reader with the file and line.

#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/numtext.h"

namespace plemvar::makers_pistons {

struct GivenRow {
  std::size_t block = 0, index = 0;
  std::string text;
  std::size_t line = 0;  // of the make's file
};

// What a make's list states of one block; empty where it states nothing.
struct StatedBlock {
  std::optional<std::pair<double, double>> ratio;
  std::vector<std::string> heights;
  std::vector<float> domes;
};

// The rules of the catalog tests a row or pair of rows may stand apart from,
// as the makers' files name them, with the rows each names.
inline constexpr std::pair<std::string_view, std::size_t> kApartRules[] = {
    {"short-block", 1}, {"more-dome", 2}, {"one-engine", 2}, {"order", 1}};

// A row, or a pair of rows, of one block that a rule leaves out, and why.
struct ApartRows {
  std::string rule;
  std::size_t block = 0;
  std::vector<std::size_t> rows;  // one, or a pair in the rule's order
  std::string reason;
  std::size_t line = 0;  // of the make's file
};

struct MakersList {
  std::string stem;  // "trw" of makers/pistons/trw.txt
  std::string make;  // "TRW"
  std::vector<std::size_t> blockSizes;
  std::vector<StatedBlock> stated;  // one for each block
  std::vector<GivenRow> rows;       // in the file's order
  std::vector<ApartRows> apart;     // in the file's order
  std::size_t blocksLine = 0;       // the line of the file that lists the blocks
};

struct MakersPistons {
  std::vector<MakersList> lists;  // by file name
  std::size_t texts = 0;
  std::size_t textsLine = 0;  // the line of catalog.txt that states it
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
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return static_cast<std::size_t>(LeadingValue(word));
}

// A figure: an optional minus, digits and at most one decimal point with
// digits after it.
inline std::optional<double> Figure(const std::string& word) {
  static const std::regex form(R"(-?[0-9]+(\.[0-9]+)?)");
  if (!std::regex_match(word, form)) return std::nullopt;
  return LeadingValue(word);
}

// What is wrong with a text as a piston row of the catalog, or nothing: the
// bore and compression height with three decimals at columns 2-6 and 12-16,
// then blanks, or a dome in cc and a ratio (with or without ":1"), 37 to 39
// printable characters in all.
inline std::optional<std::string> RowFormProblem(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7e) return "a byte that is no printable character in a row's text";
  if (text.find('"') != std::string::npos) return "a quote inside a row's text";
  static const std::regex form(R"( [0-9]\.[0-9]{3} {5}[0-9]\.[0-9]{3}( {22}| +-?[0-9]+(\.[0-9])?cc +[0-9]{1,2}\.[0-9]{1,2}(:1)? *))");
  if (text.size() < 37 || text.size() > 39 || !std::regex_match(text, form)) return "not a piston row: \"" + text + "\"";
  return std::nullopt;
}

// Whether a text is well-formed UTF-8.
inline bool Utf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// The lines of a file, each with its number from 1, but comment and empty
// lines; stops at a line it cannot take as a line of text.
inline std::vector<std::pair<std::size_t, std::string>> ItemLines(const std::filesystem::path& path) {
  std::vector<std::pair<std::size_t, std::string>> lines;
  std::istringstream in(ReadText(path));
  std::size_t n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error(path.string() + ":" + std::to_string(n) + ": " + what);
    };
    if (!line.empty() && line.back() == '\r') fail("a line that ends in CR LF");
    if (!Utf8(line)) fail("a byte that is not UTF-8");
    if (line.empty() || line[0] == '#') continue;
    lines.push_back({n, line});
  }
  return lines;
}

// "apart <rule> <block> <row>[ <row>]: <reason>", its block and rows among
// `blockSizes`; `fail` throws with the file and line.
template <typename Fail>
ApartRows ApartLine(const std::string& line, const std::vector<std::size_t>& blockSizes, const Fail& fail) {
  static const std::string form = "an apart line is \"apart <rule> <block> <row>[ <row>]: <reason>\": ";
  const std::size_t colon = line.find(':');
  if (colon == std::string::npos) fail(form + line);
  std::istringstream head(line.substr(0, colon));
  std::vector<std::string> words;
  for (std::string w; head >> w;) words.push_back(w);
  ApartRows a;
  a.rule = words.size() > 1 ? words[1] : "";
  const auto rule = std::find_if(std::begin(kApartRules), std::end(kApartRules),
                                 [&](const auto& r) { return r.first == a.rule; });
  if (rule == std::end(kApartRules)) fail("no rule is named \"" + a.rule + "\": " + line);
  std::string joined;
  for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
  if (words.size() != 3 + rule->second || joined != line.substr(0, colon)) fail(form + line);
  const auto block = Count(words[2]);
  if (!block || *block >= blockSizes.size()) fail("no block " + words[2] + " among the blocks listed before it");
  a.block = *block;
  for (std::size_t w = 3; w < words.size(); ++w) {
    const auto row = Count(words[w]);
    if (!row || *row >= blockSizes[*block]) fail("no row " + words[w] + " in block " + words[2]);
    a.rows.push_back(*row);
  }
  if (a.rows.size() == 2 && a.rows[0] == a.rows[1]) fail("a pair of one row: " + line);
  a.reason = line.substr(colon + 1);
  if (a.reason.size() < 2 || a.reason[0] != ' ' || a.reason[1] == ' ' || a.reason.back() == ' ')
    fail("an apart line names its reason after \": \": " + line);
  a.reason.erase(0, 1);
  if (a.reason.find('"') != std::string::npos) fail("a double quote in a reason: " + line);
  return a;
}

}  // namespace detail

// One make's file. Throws std::runtime_error naming the file and line of the
// first thing it cannot read.
inline MakersList ReadMakersList(const std::filesystem::path& path) {
  MakersList list;
  list.stem = path.stem().string();
  std::set<std::pair<std::size_t, std::size_t>> places;
  std::map<std::string, std::size_t> given;  // item (and block) -> its line
  std::size_t n = 0;
  const auto fail = [&](const std::string& what) {
    throw std::runtime_error(path.string() + ":" + std::to_string(n) + ": " + what);
  };
  for (const auto& [number, line] : detail::ItemLines(path)) {
    n = number;
    if (line[0] == ' ' || line[0] == '\t') fail("a line that starts with a blank");
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    const std::string& item = words[0];
    if (item != "make" && item != "blocks" && item != "ratio" && item != "heights" && item != "domes" && item != "row" &&
        item != "apart")
      fail("not an item of a list: " + line);
    if (item == "apart") {
      list.apart.push_back(detail::ApartLine(line, list.blockSizes, fail));
      list.apart.back().line = n;
      const ApartRows& a = list.apart.back();
      for (std::size_t k = 0; k + 1 < list.apart.size(); ++k)
        if (list.apart[k].rule == a.rule && list.apart[k].block == a.block && list.apart[k].rows == a.rows)
          fail("a second apart line of these rows from " + a.rule + " (the first at line " +
               std::to_string(list.apart[k].line) + ")");
      continue;
    }
    if (item == "make" || item == "blocks") {
      if (!given.emplace(item, n).second) fail("a second " + item + " line (the first at line " + std::to_string(given[item]) + ")");
      if (item == "make") {
        list.make = line.substr(line.find_first_not_of(' ', 4) == std::string::npos ? line.size() : line.find_first_not_of(' ', 4));
        if (list.make.empty()) fail("a make without its caption");
        continue;
      }
      for (std::size_t w = 1; w < words.size(); ++w) {
        const auto rows = detail::Count(words[w]);
        if (!rows) fail("not a count of rows: " + words[w]);
        list.blockSizes.push_back(*rows);
      }
      if (list.blockSizes.empty()) fail("blocks without their counts of rows");
      list.stated.assign(list.blockSizes.size(), {});
      list.blocksLine = n;
      continue;
    }
    const std::string blockWord = words.size() > 1 ? words[1] : "";
    const auto block = detail::Count(blockWord);
    if (!block || *block >= list.blockSizes.size()) fail("no block " + blockWord + " among the blocks listed before it");
    StatedBlock& stated = list.stated[*block];
    if (item == "row") {
      const std::size_t open = line.find('"');
      std::istringstream head(line.substr(0, open == std::string::npos ? line.size() : open));
      std::string w, indexWord, more;
      head >> w >> w >> indexWord >> more;
      const auto index = detail::Count(indexWord);
      if (!index || *index >= list.blockSizes[*block]) fail("no row " + indexWord + " in block " + blockWord);
      const std::size_t close = open == std::string::npos ? open : line.rfind('"');
      if (open == std::string::npos || close == open || !more.empty()) fail("a row's text not in double quotes");
      if (line.find_first_not_of(' ', close + 1) != std::string::npos) fail("words after a row's text");
      const std::string text = line.substr(open + 1, close - open - 1);
      if (const auto problem = detail::RowFormProblem(text)) fail(*problem);
      if (!places.insert({*block, *index}).second) fail("a second row at block " + blockWord + " row " + indexWord);
      list.rows.push_back({*block, *index, text, n});
      continue;
    }
    if (!given.emplace(item + " " + blockWord, n).second)
      fail("a second " + item + " line of block " + blockWord + " (the first at line " +
           std::to_string(given[item + " " + blockWord]) + ")");
    const std::vector<std::string> values(words.begin() + 2, words.end());
    if (item == "ratio") {
      const auto lo = values.size() == 2 ? detail::Figure(values[0]) : std::nullopt;
      const auto hi = values.size() == 2 ? detail::Figure(values[1]) : std::nullopt;
      if (!lo || !hi || *lo > *hi) fail("a ratio span is its lowest and highest ratio: " + line);
      stated.ratio = {*lo, *hi};
      continue;
    }
    if (values.empty()) fail(item + " without a figure");
    for (const std::string& v : values) {
      const auto value = detail::Figure(v);
      if (!value || (item == "heights" && !std::regex_match(v, std::regex(R"([0-9]\.[0-9]{3})")))) fail("not a figure: " + v);
      if (item == "heights") stated.heights.push_back(v);
      else stated.domes.push_back(static_cast<float>(*value));
    }
  }
  if (list.make.empty() || list.blockSizes.empty()) throw std::runtime_error(path.string() + ": no make or no blocks");
  return list;
}

// Every make's file of the folder (each *.txt but catalog.txt) and the
// catalog's stated count of texts.
inline MakersPistons ReadMakersPistons(const std::filesystem::path& folder) {
  MakersPistons all;
  const std::filesystem::path catalog = folder / "catalog.txt";
  for (const auto& [n, line] : detail::ItemLines(catalog)) {
    const auto fail = [&, n = n](const std::string& what) {
      throw std::runtime_error(catalog.string() + ":" + std::to_string(n) + ": " + what);
    };
    std::istringstream words(line);
    std::string item, count, more;
    words >> item >> count >> more;
    if (item != "texts") fail("not an item of the catalog: " + line);
    if (all.textsLine != 0) fail("a second texts line (the first at line " + std::to_string(all.textsLine) + ")");
    const auto texts = detail::Count(count);
    if (!texts || !more.empty()) fail("texts is one count: " + line);
    all.texts = *texts;
    all.textsLine = n;
  }
  if (all.textsLine == 0) throw std::runtime_error(catalog.string() + ": no stated count of texts");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt" && entry.path().filename() != "catalog.txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) all.lists.push_back(ReadMakersList(file));
  return all;
}

}  // namespace plemvar::makers_pistons
