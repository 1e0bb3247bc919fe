// Writes the piston table sources (src/catalogs/pistons/*_pistons.cpp) from
// the repository's own files, in one pass that gives the same tables every
// time it runs on the same files:
//
//   makers/pistons/<make>.txt   the maker's own rows at their places and what
//       the maker's list states of each block (its ratio span, and where it
//       lists them every height and dome it uses);
//   makers/pistons/catalog.txt  the catalog's stated count of texts;
//   tools/pistonrows/pistons/<make>.txt   each source as it is written, but
//       a block's rows: "    ours <bore> <height> <dome>" for each row of ours
//       in order (its bore, and the piston it keeps where no drawn one fits),
//       the maker's own rows standing at their places among them;
//   tools/pistonrows/builds.txt   the stock rod and the stroker cranks of
//       each engine type.
//
// A missing or unreadable file, a line it cannot read (named by file and
// line) or a stated figure the rows cannot meet stops it with a message and
// exit 1, before any table is written.
//
// The pass: each block's pistons of ours are drawn afresh from the makers'
// own pistons of its engine type (DrawBlock: their compression heights and
// domes together, as often as the makers list them, seeded by the make and
// block), and one that its build would quote beyond the block's stated span
// is settled a few thousandths of height or to another dome of the block
// (SettleHeights, SettleDomes). Every block is one engine: its typical
// pistons quote the compression ratio the program's own formula gives for the
// build each is made for (a crank the block takes and the engine type's stock
// rod that put it at the deck, or else a rod the catalog lists that does,
// which its compression height picks, and the engine type's gasket) with one
// chamber for the whole block, so pistons of other heights, made for other
// cranks and rods, quote other ratios, as the makers' own do. The chamber is
// fitted so that the block's stated ratio span holds and the maker's own rows
// are met as closely as the span allows; a stated end of the span that no
// piston of the block reaches is quoted by one typical piston near it. Rows
// of ours beside a row of the maker's own (one bore and height, domes 4 cc or
// more apart) share its engine: where the block's chamber fits no engine with
// that row, they quote their builds' ratios with the chamber nearest the
// block's with which they do, towards the one the maker's row implies (a
// block where that breaks a rule the tables keep quotes its own engine
// alone). Many pistons are sold by several makers under one text: rows of
// ours then take another list's piston of their bore where it suits their
// block and its text quotes their build's ratio, until the catalog shows as
// many different texts as it states.
//
//   pistonrows <repository> <output folder> [--report]
//
// writes <output folder>/<make>_pistons.cpp for every make; --report also
// prints each block's chamber and each make's pairs of pistons as read back.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/engine_combination.h"
#include "app/engine_types.h"
#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "pickers/rod_catalog.h"
#include "comment_lines.h"
#include "makers_pistons.h"
#include "piston_builds.h"

namespace fs = std::filesystem;
using namespace plemvar;
using namespace plemvar::piston_builds;

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "pistonrows: " << what << '\n';
  std::exit(1);
}

std::string ReadFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error))
    Fail("cannot read " + path.string() + (fs::exists(path, error) ? ": not a file" : ": no such file"));
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  if (in) s << in.rdbuf();
  if (!in || in.bad()) Fail("cannot read " + path.string());
  return s.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// ---- The maker's own rows and the stated spans --------------------------------

// The text of the brace group that opens at `open`, without its braces.
std::string BraceGroup(const std::string& text, std::size_t open, std::size_t* after = nullptr) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) {
      if (after) *after = i + 1;
      return text.substr(open + 1, i - open - 1);
    }
  }
  Fail("unbalanced braces");
}

// The top-level items of a brace group's text, split at the commas outside
// braces and brackets.
std::vector<std::string> TopLevelItems(const std::string& text) {
  std::vector<std::string> items;
  int depth = 0;
  std::string item;
  for (char c : text) {
    if (c == '{' || c == '(') ++depth;
    if (c == '}' || c == ')') --depth;
    if (c == ',' && depth == 0) {
      items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  if (item.find_first_not_of(" \n") != std::string::npos) items.push_back(item);
  return items;
}

struct Span {
  double lo = 0, hi = 0;
  bool stated = false;
  bool heightsStated = false, domesStated = false;  // the list gives every height, every dome
};

// ---- The builds ----------------------------------------------------------------

// What a piston of each engine type is built for beside the program's own
// tables (tools/pistonrows/builds.txt), read once at the start.
EngineBuilds& Engines() {
  static EngineBuilds builds;
  return builds;
}

// The engine type keys a block's selector names, in order.
std::vector<std::string_view> SelectorKeys(const std::string& selector) {
  namespace k = engine_keys;
  if (selector.starts_with("ForSBChevy(")) return {k::SBChevySmallJournal, k::SBChevyBigJournal};
  if (selector.starts_with("ForBBChevy(")) return {k::BBChevyCastIron, k::BBChevyAluminum};
  if (selector.starts_with("ForMoparBRB(")) return {k::MoparB, k::MoparRB};
  std::vector<std::string_view> keys;
  const std::regex keyRe(R"(k::(\w+))");
  for (std::sregex_iterator it(selector.begin(), selector.end(), keyRe), end; it != end; ++it) {
    const auto key = EngineKeyNamed((*it)[1].str());
    if (!key) Fail("unknown engine key k::" + (*it)[1].str());
    keys.push_back(*key);
  }
  if (keys.empty()) Fail("no engine key in " + selector);
  return keys;
}

// The program's compression ratio of a build with a chamber of `chamber` cc
// (tenths of a cc, as a head row gives it).
double RatioWithChamber(const EngineCombination& build, int chamberTenths) {
  // One build to work on, assigned again for each ratio (which reuses its
  // texts' storage), and the head text of each chamber, written once.
  static EngineCombination e;
  static std::vector<std::string> heads(4000);
  e = build;
  if (chamberTenths >= 0 && chamberTenths < static_cast<int>(heads.size())) {
    std::string& head = heads[chamberTenths];
    if (head.empty()) head = SignedText(chamberTenths / 10.0);
    e.HEAD = head;
  } else {
    e.HEAD = SignedText(chamberTenths / 10.0);
  }
  return ComputeCompressionRatio(e).ratio;
}

// A ratio in tenths, and back as the text a row shows ("10.2").
int Tenths(double ratio) { return static_cast<int>(std::floor(ratio * 10 + 0.5)); }
std::string TenthsText(int tenths) {
  return Columns(SignedText(tenths / 10), 2, 9) + "." + Columns(SignedText(tenths % 10), 2, 2);
}

// ---- The tables ------------------------------------------------------------------

// Why a row of ours quotes another ratio than its build's: beyond its block's
// stated span, bounded by the maker's own rows, or quoting a stated end.
enum class Note { None, Beyond, ByTheMakers, Highest, Lowest };
std::string NoteText(Note n) {
  switch (n) {
    case Note::Beyond: return "beyond";
    case Note::ByTheMakers: return "by the maker's own";
    case Note::Highest: return "highest";
    case Note::Lowest: return "lowest";
    default: return {};
  }
}

struct Row {
  bool given = false;
  std::string text;                 // as written (given rows: as the maker lists it)
  std::string boreText, heightText, domeText;  // ours: as the data file gives them
  float bore = 0, height = 0, dome = 0;
  std::optional<double> shown;      // the ratio the row shows, read back
  EngineCombination build;          // the build it is made for, but the chamber
  double typical = 0;               // its ratio with the engine type's typical chamber
  double model = 0;                 // its ratio with the block's chamber
  int tenths = 0;                   // the ratio it quotes, in tenths
  Note note = Note::None;           // why it quotes another ratio than its build's
  int engineOf = -1;                // the maker's row whose engine it is quoted in; -1: the block's
  int engineChamber = 0;            // that engine's chamber, tenths of a cc
};

// The pairs of a block's rows that some rule of BreaksOf can read, found once
// for the rows as they stand (what they are, not what they quote).
struct RulePairs {
  struct Key {
    float bore, height, dome;
    bool given, shows;
    double typical;
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> of;                                 // the rows they were found for
  std::vector<std::pair<std::size_t, std::size_t>> all;  // in the order of the rows
  std::vector<std::vector<std::size_t>> withRow;        // indices into `all`, by row
  // By row of ours: the rows of the maker's own showing a ratio with more
  // piston (more dome at its bore and height, or more bore at its height and
  // dome) and with less, and the rows of ours with more.
  std::vector<std::vector<std::size_t>> makersAbove, makersBelow, oursAbove;
  // By row of ours: the rows of the maker's own showing a ratio at its bore
  // and height with a dome 4 cc or more away, which it must share an engine
  // with; and the rows of ours at its bore and height (itself included).
  std::vector<std::vector<std::size_t>> makersBeside, oursAlike;
  std::vector<bool> inAMakersEngine;  // some row of ours of its bore and height has such rows
  // By row of the maker's own: the chamber, in tenths of a cc, with which its
  // build quotes the ratio it shows (0 until found).
  mutable std::vector<int> implied;
};

struct Block {
  std::string array;  // kBlockN
  std::vector<std::string_view> keys;
  std::vector<Row> rows;
  Span span;
  int chamberTenths = 0;
  std::vector<std::size_t> endRows;  // rows of ours quoting a stated end their build does not reach
  mutable RulePairs pairs;           // found again whenever the rows differ from those it was found for
  // While the rows stay as fitted: each row's build's ratio and the block's
  // weighing, by chamber (FitChamber starts them afresh).
  std::map<int, std::vector<double>> ratios;
  std::map<int, struct ChamberEval> weighed;  // by chamber and whether in the makers' engines
  // By the first row of ours of a bore and height beside a maker's row, and
  // by chamber: the pairs with the maker's rows that fit (-1 until found).
  std::map<std::size_t, std::vector<int>> groupFits;
  // Whether rows of ours beside a row of the maker's own may be quoted in its
  // engine (QuoteInTheMakersEngines); off where that breaks a rule.
  bool inTheMakersEngines = true;
};

// The ratio of each row's build with a chamber (0 for a row of the maker's
// own that shows none).
const std::vector<double>& RatiosAt(Block& block, int chamberTenths) {
  std::vector<double>& at = block.ratios[chamberTenths];
  if (at.size() != block.rows.size()) {
    at.assign(block.rows.size(), 0);
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
      const Row& r = block.rows[i];
      if (!r.given || r.shown) at[i] = RatioWithChamber(r.build, chamberTenths);
    }
  }
  return at;
}

struct Make {
  std::string stem;      // "ross" of ross.txt and ross_pistons.cpp
  std::string function;  // "Ross"
  std::string caption;
  std::vector<std::string> lines;  // the data file
  std::vector<Block> blocks;
  std::string makersOwn;  // which rows are the maker's own, as the table's comment says
};

// Numbers as a comment lists them: "0, 3-5, 8, 9".
std::string NumberList(const std::vector<std::size_t>& numbers) {
  std::string out;
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t last = k;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    if (last < k + 2) last = k;  // a run of three or more is written as one
    out += (out.empty() ? "" : ", ") + SignedText(static_cast<int>(numbers[k])).substr(1);
    if (last > k) out += "-" + SignedText(static_cast<int>(numbers[last])).substr(1);
    k = last + 1;
  }
  return out;
}

// Which rows of a make are the maker's own, for the comment of its table.
std::string MakersOwnRows(const makers_pistons::MakersList& list) {
  std::vector<std::vector<std::size_t>> given(list.blockSizes.size());
  for (const makers_pistons::GivenRow& r : list.rows) given[r.block].push_back(r.index);
  std::vector<std::size_t> whole;
  std::string parts;
  for (std::size_t b = 0; b < given.size(); ++b) {
    std::sort(given[b].begin(), given[b].end());
    if (given[b].size() == list.blockSizes[b]) whole.push_back(b);
    else if (!given[b].empty())
      parts += "; block " + SignedText(static_cast<int>(b)).substr(1) + " rows " + NumberList(given[b]);
  }
  if (whole.size() == given.size()) return "Maker's own rows: every row, as the maker lists them.";
  std::string text = "Maker's own rows: ";
  if (!whole.empty()) text += (whole.size() == 1 ? "block " : "blocks ") + NumberList(whole) + " in full";
  text += (whole.empty() ? parts.substr(2) : parts) +
          " (blocks and rows counted from 0). Every other row is a typical row of ours, within the maker's stated "
          "counts, spans and order; swap in the maker's own rows when they are known.";
  return text;
}

// The widest gap between the ratios of two of the makers' own pistons of one
// block, bore and dome at other compression heights (pistons for other
// engines): two of ours differ by no more. Set once the makes are read.
double& WidestHeightGap() {
  static double gap = 0;
  return gap;
}
void FindWidestHeightGap(const std::vector<Make>& makes) {
  double gap = 0;
  for (const Make& make : makes)
    for (const Block& block : make.blocks)
      for (const Row& x : block.rows)
        for (const Row& y : block.rows)
          if (x.given && y.given && x.shown && y.shown && x.bore == y.bore && x.dome == y.dome && x.height != y.height)
            gap = std::max(gap, std::abs(*x.shown - *y.shown));
  WidestHeightGap() = gap;
}

std::string StandardRow(const std::string& bore, const std::string& height, const std::string& dome, int tenths) {
  const std::string ratio = TenthsText(tenths);
  return " " + bore + "     " + height + "    " + std::string(5 - std::min<std::size_t>(5, dome.size()), ' ') + dome +
         "cc" + std::string(9 - std::min<std::size_t>(9, ratio.size()), ' ') + ratio + ":1";
}

// A make's data file with the maker's own list of the same name.
Make ReadMake(const fs::path& data, const makers_pistons::MakersList& list) {
  Make make;
  make.stem = data.stem().string();
  make.lines = SplitLines(ReadFile(data));
  const std::string all = ReadFile(data);
  std::smatch m;
  if (!std::regex_search(all, m, std::regex(R"(std::span<const PistonBlock> (\w+)\(\) \{ return kBlocks; \})")))
    Fail(data.string() + ": no table function");
  make.function = m[1];
  make.caption = list.make;
  make.makersOwn = MakersOwnRows(list);
  std::map<std::pair<std::size_t, std::size_t>, std::string> given;  // (block, row) -> text
  for (const makers_pistons::GivenRow& r : list.rows) given[{r.block, r.index}] = r.text;

  // The selectors, in block order.
  const std::size_t table = all.find("constexpr PistonBlock kBlocks[] = {");
  const std::string entries = BraceGroup(all, all.find('{', table));
  std::map<std::string, std::string> selectorOf;
  for (const std::string& entry : TopLevelItems(entries)) {
    const std::size_t open = entry.find('{');
    if (open == std::string::npos) continue;
    const auto parts = TopLevelItems(BraceGroup(entry, open));
    std::string selector = parts.at(0);
    selector.erase(0, selector.find_first_not_of(" \n"));
    std::string array = parts.at(1);
    array.erase(std::remove_if(array.begin(), array.end(), [](char c) { return c == ' ' || c == '\n'; }), array.end());
    selectorOf[array] = selector;
  }

  const fs::path makersFile = "makers/pistons/" + list.stem + ".txt";
  const auto at = [](const fs::path& file, std::size_t n) { return file.string() + ":" + std::to_string(n) + ": "; };
  // Each block's rows: the maker's own at their places, and the rows of ours
  // of the data file, in order, at the others.
  Block* block = nullptr;
  std::vector<Row> ours;
  std::size_t n = 0;
  for (const std::string& line : make.lines) {
    ++n;
    if (!line.empty() && line.back() == '\r') Fail(at(data, n) + "a line that ends in CR LF");
    if (!makers_pistons::detail::Utf8(line)) Fail(at(data, n) + "a byte that is not UTF-8");
    if (line.starts_with("constexpr std::string_view kBlock")) {
      make.blocks.emplace_back();
      block = &make.blocks.back();
      block->array = line.substr(27, line.find('[') - 27);
      block->keys = SelectorKeys(selectorOf.at(block->array));
      ours.clear();
      continue;
    }
    if (block && line == "};") {
      const std::size_t b = make.blocks.size() - 1;
      const std::size_t size = b < list.blockSizes.size() ? list.blockSizes[b] : 0;
      std::size_t givenHere = 0;
      for (const auto& [place, text] : given) givenHere += place.first == b;
      if (b < list.blockSizes.size() && ours.size() + givenHere != size)
        Fail(at(makersFile, list.blocksLine) + "the list states " + std::to_string(size) + " rows of block " +
             std::to_string(b) + ", " + std::to_string(givenHere) + " of them the maker's own; " + data.string() +
             " holds " + std::to_string(ours.size()) + " rows of ours");
      for (std::size_t i = 0, next = 0; i < size; ++i) {
        const auto it = given.find({b, i});
        Row r;
        if (it == given.end()) r = ours[next++];
        else r.given = true, r.text = it->second;
        const PistonRowFields f = readPistonRow(r.text);
        r.bore = f.PistonBore;
        r.height = f.CompHeight;
        r.dome = f.DomeVolume;
        if (r.given && Columns(r.text, 17, static_cast<int>(r.text.size())).find_first_not_of(' ') != std::string::npos)
          r.shown = ColumnValue(r.text, 28, static_cast<int>(r.text.size()));
        r.build = BuildFor(Engines(), block->keys, r.bore, r.height, r.dome);
        r.typical = RatioWithChamber(r.build, static_cast<int>(TypicalChamber(block->keys[0]) * 10));
        // One gasket for the whole block: the engine type's at the block's first bore.
        r.build.GASKET = TypicalGasket(block->keys[0], block->rows.empty() ? r.bore : block->rows[0].bore, r.build.STROKE);
        block->rows.push_back(r);
      }
      block = nullptr;
      continue;
    }
    if (!block || !line.starts_with("    ")) continue;
    static const std::regex oursForm(R"(    ours ([0-9]\.[0-9]{3}) ([0-9]\.[0-9]{3}) (-?[0-9]{1,2}\.[0-9]))");
    std::smatch o;
    if (!std::regex_match(line, o, oursForm)) Fail(at(data, n) + "not \"ours <bore> <height> <dome>\": " + line);
    Row r;
    r.boreText = o[1], r.heightText = o[2], r.domeText = o[3];
    r.text = StandardRow(r.boreText, r.heightText, r.domeText, 0);
    ours.push_back(r);
  }
  if (make.blocks.size() != list.blockSizes.size())
    Fail(at(makersFile, list.blocksLine) + "the list states " + std::to_string(list.blockSizes.size()) + " blocks, " +
         data.string() + " holds " + std::to_string(make.blocks.size()));
  // Rows of ours are quoted within the ratio span the maker's list states of
  // their block.
  for (std::size_t b = 0; b < make.blocks.size(); ++b) {
    const makers_pistons::StatedBlock& stated = list.stated[b];
    Span& span = make.blocks[b].span;
    if (stated.ratio) span = {stated.ratio->first, stated.ratio->second, true};
    span.heightsStated = !stated.heights.empty();
    span.domesStated = !stated.domes.empty();
    for (const Row& r : make.blocks[b].rows)
      if (!r.given && !span.stated)
        Fail(at(makersFile, list.blocksLine) + "block " + std::to_string(b) + " holds rows of ours but states no ratio span");
  }
  return make;
}

// ---- One engine per block -----------------------------------------------------------

bool Ours(const Row& r) { return !r.given; }
bool Shows(const Row& r) { return r.given ? r.shown.has_value() : true; }
double Shown(const Row& r) { return r.given ? *r.shown : r.tenths / 10.0; }

// What a block's rows, as quoted, break of the rules every typical row keeps:
// more dome or more bore never quotes less, 10 cc more dome quotes at least
// 0.03 points a cc more, two of ours of one bore and dome never differ by more
// than the makers' own widest such gap, of two of ours the one whose build gives 1.5 points more
// never quotes 0.3 less; and the pairs that do not read as one engine.
struct Breaks {
  int rules = 0;
  int pairs = 0;       // pairs of one bore and height, domes 4 cc or more apart, one of ours
  int notOneEngine = 0;
  int notTheMakers = 0;  // of those, pairs of one of ours and one of the maker's that fit no engine
};
// The pairs of rows a rule may apply to: at least one of ours, both showing a
// ratio, and one bore and height, or one height and dome, or two of ours of one
// bore and dome or whose builds differ by more than 1.5 points.
const RulePairs& PairsOf(const Block& block) {
  const auto& rows = block.rows;
  std::vector<RulePairs::Key> of;
  of.reserve(rows.size());
  for (const Row& r : rows) of.push_back({r.bore, r.height, r.dome, r.given, Shows(r), r.typical});
  RulePairs& p = block.pairs;
  if (p.of == of && !of.empty()) return p;
  p.of = std::move(of);
  p.all.clear();
  p.withRow.assign(rows.size(), {});
  for (std::size_t a = 0; a < rows.size(); ++a)
    for (std::size_t b = a + 1; b < rows.size(); ++b) {
      const Row& x = rows[a];
      const Row& y = rows[b];
      if (!(Ours(x) || Ours(y)) || !Shows(x) || !Shows(y)) continue;
      const bool oneEngine = x.bore == y.bore && x.height == y.height;
      const bool oneTop = x.height == y.height && x.dome == y.dome && x.bore != y.bore;
      const bool bothOurs = Ours(x) && Ours(y) &&
                            ((x.bore == y.bore && x.dome == y.dome) || x.typical > y.typical + 1.5 || y.typical > x.typical + 1.5);
      if (!oneEngine && !oneTop && !bothOurs) continue;
      p.withRow[a].push_back(p.all.size());
      p.withRow[b].push_back(p.all.size());
      p.all.push_back({a, b});
    }
  p.makersAbove.assign(rows.size(), {});
  p.makersBelow.assign(rows.size(), {});
  p.oursAbove.assign(rows.size(), {});
  p.makersBeside.assign(rows.size(), {});
  p.oursAlike.assign(rows.size(), {});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    if (!Ours(r)) continue;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      const Row& o = rows[j];
      if (o.given && o.shown) {
        const bool samePiston = o.bore == r.bore && o.height == r.height;
        const bool sameTop = o.height == r.height && o.dome == r.dome;
        if ((samePiston && o.dome > r.dome) || (sameTop && o.bore > r.bore)) p.makersAbove[i].push_back(j);
        if ((samePiston && o.dome < r.dome) || (sameTop && o.bore < r.bore)) p.makersBelow[i].push_back(j);
      }
      if (j != i && Ours(o)) {
        const bool samePiston = o.bore == r.bore && o.height == r.height && o.dome > r.dome;
        const bool sameTop = o.height == r.height && o.dome == r.dome && o.bore > r.bore;
        if (samePiston || sameTop) p.oursAbove[i].push_back(j);
      }
      if (o.bore == r.bore && o.height == r.height) {
        if (o.given && o.shown && std::abs(static_cast<double>(o.dome) - r.dome) >= 4 - 1e-4)
          p.makersBeside[i].push_back(j);
        if (Ours(o)) p.oursAlike[i].push_back(j);
      }
    }
  }
  p.implied.assign(rows.size(), 0);
  p.inAMakersEngine.assign(rows.size(), false);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t o : p.oursAlike[i])
      if (!p.makersBeside[o].empty()) p.inAMakersEngine[i] = true;
  return p;
}

Breaks BreaksOf(const Block& block, const RulePairs& pairs, std::vector<std::string>* what = nullptr,
               std::size_t only = std::numeric_limits<std::size_t>::max()) {
  Breaks br;
  const auto tell = [&](std::size_t a, std::size_t b, const char* rule) {
    if (what) what->push_back(std::string(rule) + " #" + std::to_string(a) + " #" + std::to_string(b));
  };
  const auto& rows = block.rows;
  const auto check = [&](std::size_t a, std::size_t b) {
    const Row& x = rows[a];
    const Row& y = rows[b];
    const double px = Shown(x), py = Shown(y);
    if (x.bore == y.bore && x.height == y.height) {
      const Row& more = x.dome > y.dome ? x : y;
      const Row& less = x.dome > y.dome ? y : x;
      const double pm = Shown(more), pl = Shown(less);
      const double cc = static_cast<double>(more.dome) - less.dome;
      if (cc > 0 && pm < pl) ++br.rules, tell(a, b, "less for more dome");
      if (cc >= 10 - 1e-4 && pm - pl < 0.03 * cc - 1e-9) ++br.rules, tell(a, b, "too little for more dome");
      if (cc >= 4 - 1e-4) {
        ++br.pairs;
        if (!ReadsAsOneEngine(x.bore, x.dome, px, y.dome, py)) ++br.notOneEngine, tell(a, b, "not one engine");
        if (Ours(x) != Ours(y) && !FitsOneEngine(x.bore, x.dome, px, y.dome, py))
          ++br.notTheMakers, tell(a, b, "not the maker's engine");
      }
    }
    if (x.height == y.height && x.dome == y.dome && x.bore != y.bore) {
      const bool xBigger = x.bore > y.bore;
      if ((xBigger && px < py) || (!xBigger && py < px)) ++br.rules, tell(a, b, "less for more bore");
    }
    if (Ours(x) && Ours(y)) {
      if (x.bore == y.bore && x.dome == y.dome && std::abs(px - py) > WidestHeightGap() + 1e-9)
        ++br.rules, tell(a, b, "height");
      if ((x.typical > y.typical + 1.5 && px < py - 0.3 - 1e-9) || (y.typical > x.typical + 1.5 && py < px - 0.3 - 1e-9))
        ++br.rules, tell(a, b, "against the build");
    }
  };
  if (only < rows.size()) {
    for (std::size_t k : pairs.withRow[only]) check(pairs.all[k].first, pairs.all[k].second);
  } else {
    for (const auto& [a, b] : pairs.all) check(a, b);
  }
  return br;
}
Breaks BreaksOf(const Block& block, std::vector<std::string>* what = nullptr) {
  return BreaksOf(block, PairsOf(block), what);
}

// The chamber, in tenths of a cc, with which the build of the maker's row at
// `m` quotes the ratio it shows.
int ImpliedChamber(const Block& block, std::size_t m) {
  const RulePairs& pairs = PairsOf(block);
  int& c = pairs.implied[m];
  if (c != 0) return c;
  const Row& g = block.rows[m];
  // A larger chamber quotes less: the last chamber quoting at least the
  // shown ratio, or the next one where that is nearer.
  int lo = 1, hi = 3999;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    (RatioWithChamber(g.build, mid) >= *g.shown ? lo : hi) = mid;
  }
  c = std::abs(RatioWithChamber(g.build, hi) - *g.shown) < std::abs(RatioWithChamber(g.build, lo) - *g.shown) ? hi : lo;
  return c;
}

// Rows of ours beside a row of the maker's own (one bore and height, domes
// 4 cc or more apart) share its engine. Where their builds' ratios with the
// block's chamber fit no engine with the maker's rows, the rows of ours of
// that bore and height are quoted at the build the maker's row implies: their
// builds' ratios with a chamber between the block's and the one with which
// that row's build quotes its ratio, the nearest to the block's with which
// every pair fits (or else most do).
void QuoteInTheMakersEngines(Block& block) {
  const RulePairs& pairs = PairsOf(block);
  const auto& rows = block.rows;
  std::vector<bool> done(rows.size(), false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (done[i] || !Ours(rows[i]) || pairs.makersBeside[i].empty()) continue;
    const std::vector<std::size_t>& alike = pairs.oursAlike[i];
    for (std::size_t o : alike) done[o] = true;
    // The pairs that fit with each row of ours quoting `tenths(o)`.
    const auto fitting = [&](auto tenths) {
      int n = 0;
      for (std::size_t o : alike)
        for (std::size_t m : pairs.makersBeside[o])
          n += FitsOneEngine(rows[o].bore, rows[o].dome, tenths(o) / 10.0, rows[m].dome, *rows[m].shown);
      return n;
    };
    int all = 0;
    for (std::size_t o : alike) all += static_cast<int>(pairs.makersBeside[o].size());
    int best = fitting([&](std::size_t o) { return rows[o].tenths; });
    if (best == all) continue;
    int engineOf = -1, chamber = 0;
    std::set<std::size_t> makers;
    for (std::size_t o : alike) makers.insert(pairs.makersBeside[o].begin(), pairs.makersBeside[o].end());
    // From the block's chamber towards the one each maker's row implies, the
    // first with which every pair fits, or else the one with which most do.
    // The pairs that fit with the rows quoted with each chamber, found once.
    std::vector<int>& fitsAt = block.groupFits[i];
    fitsAt.resize(4000, -1);
    for (std::size_t m : makers) {
      const int implied = ImpliedChamber(block, m);
      if (implied == block.chamberTenths) continue;
      const int step = implied > block.chamberTenths ? 1 : -1;
      for (int c = block.chamberTenths + step; c > 0 && c < 4000; c += step) {
        if (fitsAt[c] < 0) {
          const std::vector<double>& ratios = RatiosAt(block, c);
          fitsAt[c] = fitting([&](std::size_t o) { return Tenths(ratios[o]); });
        }
        const int n = fitsAt[c];
        if (n > best || (n == best && engineOf >= 0 &&
                         std::abs(c - block.chamberTenths) < std::abs(chamber - block.chamberTenths))) {
          best = n;
          engineOf = static_cast<int>(m);
          chamber = c;
        }
        if (n == all || c == implied) break;
      }
    }
    if (engineOf < 0) continue;
    for (std::size_t o : alike) {
      Row& r = block.rows[o];
      r.model = RatioWithChamber(r.build, chamber);
      r.tenths = Tenths(r.model);
      r.engineOf = engineOf;
      r.engineChamber = chamber;
    }
  }
}

// The ratios a block quotes with a chamber: each row of ours its build's,
// rounded to a tenth; a row beyond the stated span at the span's end; a stated
// end no row reaches quoted by the row of ours nearest to it. Returns the rows
// moved off their build's ratio, or -1 when no row is left to quote an end.
int QuoteWithChamber(Block& block, int chamberTenths) {
  block.chamberTenths = chamberTenths;
  block.endRows.clear();
  int moved = 0;
  const std::vector<double>& ratios = RatiosAt(block, chamberTenths);
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    Row& r = block.rows[i];
    r.note = Note::None;
    r.engineOf = -1;
    r.engineChamber = 0;
    if (!Ours(r)) continue;
    r.model = ratios[i];
    r.tenths = Tenths(r.model);
  }
  if (block.inTheMakersEngines) QuoteInTheMakersEngines(block);
  if (!block.span.stated) return 0;
  const RulePairs& pairs = PairsOf(block);
  const int lo = Tenths(block.span.lo), hi = Tenths(block.span.hi);
  for (Row& r : block.rows) {
    if (!Ours(r) || (r.tenths >= lo && r.tenths <= hi)) continue;
    r.tenths = std::clamp(r.tenths, lo, hi);
    r.note = Note::Beyond;
    ++moved;
  }
  // A row of ours never quotes less than a row of the maker's own with less
  // dome or bore, nor more than one with more.
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    Row& r = block.rows[i];
    if (!Ours(r)) continue;
    int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    for (std::size_t j : pairs.makersAbove[i]) most = std::min(most, Tenths(*block.rows[j].shown));
    for (std::size_t j : pairs.makersBelow[i]) least = std::max(least, Tenths(*block.rows[j].shown));
    if (least > most) continue;
    const int bounded = std::clamp(r.tenths, least, most);
    if (bounded == r.tenths) continue;
    r.tenths = bounded;
    if (r.note == Note::None) ++moved;
    r.note = Note::ByTheMakers;
  }
  // A row of ours that quotes less for the maker's own sake takes the rows of
  // ours with less dome or bore down with it, each by as much less as its
  // build gives (at most to the span's lower end).
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
      Row& r = block.rows[i];
      for (std::size_t j : pairs.oursAbove[i]) {
        const Row& o = block.rows[j];
        const int below = o.note != Note::ByTheMakers
                              ? o.tenths
                              : std::max(o.tenths - std::max(0, Tenths(o.model - r.model)), std::min(lo, o.tenths));
        if (r.tenths <= below) continue;
        r.tenths = below;
        if (r.note == Note::None) ++moved;
        r.note = Note::ByTheMakers;
        lowered = true;
      }
    }
  }
  for (const int end : {hi, lo}) {
    bool reached = false;
    for (const Row& r : block.rows)
      if (Shows(r) && std::abs(Shown(r) - end / 10.0) < 1e-9) reached = true;
    if (reached) continue;
    // The row of ours nearest the end, of those that can quote it without
    // breaking a rule.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < block.rows.size(); ++i)
      if (Ours(block.rows[i]) && block.rows[i].note != Note::Highest && block.rows[i].note != Note::Lowest) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return std::abs(block.rows[a].model - end / 10.0) < std::abs(block.rows[b].model - end / 10.0);
    });
    // Rather one that stays one engine with the pistons of its bore and height.
    std::size_t best = block.rows.size(), fallback = block.rows.size();
    for (std::size_t i : order) {
      Row& r = block.rows[i];
      const int was = r.tenths;
      const Breaks before = BreaksOf(block, pairs, nullptr, i);
      r.tenths = end;
      const Breaks after = BreaksOf(block, pairs, nullptr, i);
      r.tenths = was;
      if (after.rules > before.rules) continue;
      if (fallback == block.rows.size()) fallback = i;
      if (after.notOneEngine <= before.notOneEngine && after.notTheMakers <= before.notTheMakers) {
        best = i;
        break;
      }
    }
    if (best == block.rows.size()) best = fallback;
    if (best == block.rows.size()) return -1;  // no row of ours can quote it
    if (block.rows[best].note == Note::None) ++moved;
    block.rows[best].tenths = end;
    block.rows[best].note = end == hi ? Note::Highest : Note::Lowest;
    block.endRows.push_back(best);
  }
  return moved;
}

// A chamber, in tenths of a cc, that serves a block as well as its fitted one,
// and how far the maker's own rows are from their builds' ratios with it.
struct Candidate {
  int chamberTenths;
  double fit;
};
std::vector<Candidate> EquallyGoodChambers(Block& block);

// What a block's rows quote with a chamber, as the fitting weighs it.
struct ChamberEval {
  int moved = -1;  // rows moved off their build's ratio; -1 when no row is left to quote an end
  int beyond = 0;  // rows beyond the stated span
  Breaks breaks;
  double fit = 0;  // the squared misses of the maker's own rows
  // All but the closeness to the maker's own rows and to the typical chamber.
  double Primary() const {
    return breaks.rules * 1e7 + beyond * 1e5 + (moved - beyond) * 1e3 +
           (breaks.notOneEngine + breaks.notTheMakers) * 2000.0;
  }
};

// The least that the rows of ours whose build's ratio with a chamber lies
// below the stated span, and those above it (but those that may be quoted in
// the engine of a maker's row beside them), add to the chamber's score: each
// is moved off its build's ratio (1e3), and stays marked beyond the span
// (1e5 in all) unless a row of the maker's own or of ours bounds it or it
// quotes a stated end, which at most two rows do. A larger chamber lowers
// every ratio, so the first never falls and the second never rises as the
// chamber grows.
std::pair<double, double> LeastCostBeyond(Block& block, int chamberTenths) {
  if (!block.span.stated) return {0, 0};
  const int lo = Tenths(block.span.lo), hi = Tenths(block.span.hi);
  const RulePairs& pairs = PairsOf(block);
  const std::vector<double>& ratios = RatiosAt(block, chamberTenths);
  int below = 0, above = 0, freeBelow = 0, freeAbove = 0;
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    // A row that may be quoted in the engine of a maker's row beside it may
    // quote inside the span whatever the chamber.
    if (!Ours(block.rows[i]) || pairs.inAMakersEngine[i]) continue;
    const int t = Tenths(ratios[i]);
    const bool free = pairs.makersAbove[i].empty() && pairs.makersBelow[i].empty() && pairs.oursAbove[i].empty();
    below += t < lo, freeBelow += t < lo && free;
    above += t > hi, freeAbove += t > hi && free;
  }
  const auto cost = [](int all, int free) { return std::max(0, free - 2) * 99e3 + all * 1e3; };
  return {cost(below, freeBelow), cost(above, freeAbove)};
}

// The block's rows quoted with a chamber and weighed; each chamber is weighed
// once while the block's rows stay as they are (FitChamber starts afresh).
const ChamberEval& Weigh(Block& block, int chamberTenths) {
  const int key = 2 * chamberTenths + block.inTheMakersEngines;
  const auto known = block.weighed.find(key);
  if (known != block.weighed.end()) return known->second;
  ChamberEval e;
  e.moved = QuoteWithChamber(block, chamberTenths);
  if (e.moved >= 0) {
    for (const Row& r : block.rows) e.beyond += r.note == Note::Beyond;
    e.breaks = BreaksOf(block);
    const std::vector<double>& ratios = RatiosAt(block, chamberTenths);
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
      const Row& r = block.rows[i];
      if (!r.given || !r.shown) continue;
      const double d = ratios[i] - *r.shown;
      e.fit += d * d;
    }
  }
  return block.weighed.emplace(key, e).first->second;
}

// The chamber with the least score, and that score, with the block quoting
// its rows in the makers' engines or not, as it stands.
std::pair<int, double> BestChamber(Block& block) {
  double maxDome = -1e9;
  for (const Row& r : block.rows) maxDome = std::max<double>(maxDome, r.dome);
  const int typical = static_cast<int>(TypicalChamber(block.keys[0]) * 10);
  const int first = std::max(50, static_cast<int>((maxDome + 8) * 10)), last = 3000;
  double bestScore = std::numeric_limits<double>::max();
  int best = typical;
  const auto score = [&](int c) {
    const ChamberEval& e = Weigh(block, c);
    if (e.moved < 0) return;
    const double s = e.breaks.rules * 1e7 + e.beyond * 1e5 + (e.moved - e.beyond) * 1e3 +
                     (e.breaks.notOneEngine + e.breaks.notTheMakers) * 2000 +
                     e.fit + std::abs(c - typical) * 1e-6;
    // The least score, and of equal scores the smallest chamber.
    if (s < bestScore || (s == bestScore && c < best)) {
      bestScore = s;
      best = c;
    }
  };
  // A chamber whose rows beyond the span cost more than the best score
  // cannot win: start at the typical chamber, skip the small chambers whose
  // rows lie too far above the span and stop where they lie too far below it.
  if (typical >= first && typical <= last) score(typical);
  const auto hopeless = [&](double cost) { return cost > bestScore; };
  int from = first;
  if (hopeless(LeastCostBeyond(block, first).second)) {
    int lo = first, hi = last + 1;  // too far above at lo; not at hi
    while (hi - lo > 1) {
      const int mid = lo + (hi - lo) / 2;
      (hopeless(LeastCostBeyond(block, mid).second) ? lo : hi) = mid;
    }
    from = hi;
  }
  for (int c = from; c <= last; ++c) {
    if (hopeless(LeastCostBeyond(block, c).first)) break;
    score(c);
  }
  return {best, bestScore};
}

// Fits the block's chamber, in tenths of a cc: the one with which its rows of
// ours break no rule, need the fewest rows moved off their build's ratio, read
// as one engine in the most pairs (with the maker's rows beside them too), and
// come nearest the maker's own rows. Its rows of ours beside a row of the
// maker's own are quoted in that row's engine unless that breaks a rule the
// block's own engine keeps.
void FitChamber(Block& block, bool inTheMakersEngines = true) {
  block.ratios.clear();
  block.weighed.clear();
  block.groupFits.clear();
  bool any = false;
  for (const Row& r : block.rows) any = any || Ours(r);
  if (!any) return;
  block.inTheMakersEngines = inTheMakersEngines;
  auto [best, score] = BestChamber(block);
  if (block.inTheMakersEngines && Weigh(block, best).breaks.rules > 0) {
    block.inTheMakersEngines = false;
    const auto [alone, aloneScore] = BestChamber(block);
    if (aloneScore < score) best = alone;
    else block.inTheMakersEngines = true;
  }
  if (QuoteWithChamber(block, best) < 0) Fail("no chamber quotes the stated span of " + block.array);
}

// Every chamber that serves the block as well as the fitted one but for the
// closeness to the maker's own rows, nearest first.
std::vector<Candidate> EquallyGoodChambers(Block& block) {
  const int fitted = block.chamberTenths;
  std::vector<Candidate> good;
  if (fitted == 0) return good;
  const double best = Weigh(block, fitted).Primary();
  for (int c = std::max(1, fitted - 150); c <= fitted + 150; ++c) {
    const auto [below, above] = LeastCostBeyond(block, c);
    if (std::max(below, above) > best) continue;  // its rows beyond the span cost more than the fitted chamber's all
    const ChamberEval& e = Weigh(block, c);
    if (e.moved >= 0 && e.Primary() <= best) good.push_back({c, e.fit});
  }
  std::stable_sort(good.begin(), good.end(), [&](const Candidate& a, const Candidate& b) {
    return std::abs(a.chamberTenths - fitted) < std::abs(b.chamberTenths - fitted);
  });
  QuoteWithChamber(block, fitted);
  return good;
}

}  // namespace

namespace {

// Comment lines of at most 80 columns holding `text`, as one text.
std::string CommentLines(const std::string& text) {
  std::string out;
  for (const std::string& line : tablegen::CommentLines(text)) out += line + '\n';
  return out;
}

// What a block's comment says of its engine: the chamber and gasket its rows
// of ours are quoted with, and the stated span end only one row quotes.
std::string EngineNote(const Block& block) {
  const Row* ours = nullptr;
  for (const Row& r : block.rows)
    if (Ours(r)) ours = ours ? ours : &r;
  if (!ours || block.chamberTenths == 0) return {};
  std::string text = "One engine: each row of ours quotes the ratio of the build its compression height suits "
                     "(a crank the block takes and the stock rod, or else a listed rod, that put it at the deck) with a " +
                     SignedText(block.chamberTenths / 10.0).substr(1) + " cc chamber and a " +
                     SignedText(ours->build.GASKET).substr(1) + " in. gasket.";
  // The rows of ours quoted in the engine of a maker's row beside them.
  std::map<std::pair<int, int>, std::vector<std::size_t>> engines;  // (maker's row, chamber) -> rows
  for (std::size_t i = 0; i < block.rows.size(); ++i)
    if (block.rows[i].engineOf >= 0 && block.rows[i].note == Note::None)
      engines[{block.rows[i].engineOf, block.rows[i].engineChamber}].push_back(i);
  const auto number = [](std::size_t i) { return SignedText(static_cast<int>(i)).substr(1); };
  for (const auto& [engine, rows] : engines) {
    std::string list;
    for (std::size_t k = 0; k < rows.size(); ++k)
      list += (k == 0 ? "" : k + 1 == rows.size() ? " and " : ", ") + number(rows[k]);
    text += std::string(rows.size() == 1 ? " Row " : " Rows ") + list + ", beside the maker's row " +
            number(static_cast<std::size_t>(engine.first)) + ", quote" + (rows.size() == 1 ? "s" : "") +
            " the engine it implies, with a chamber of " + SignedText(engine.second / 10.0).substr(1) + " cc.";
  }
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    const Row& r = block.rows[i];
    if (r.note != Note::Highest && r.note != Note::Lowest) continue;
    text += " The stated " + NoteText(r.note) + " ratio, " + TenthsText(r.tenths).substr(TenthsText(r.tenths).find_first_not_of(' ')) +
            ", which no build of the block reaches, is quoted by row " + SignedText(static_cast<int>(i)).substr(1) +
            " alone.";
  }
  return CommentLines(text);
}

// The table source of a make: its data file with each block's rows written
// out and its engine said.
std::string Written(const Make& make) {
  std::string out;
  std::size_t b = 0;
  bool inBlock = false;
  for (std::size_t n = 0; n < make.lines.size(); ++n) {
    const std::string& line = make.lines[n];
    if (line.starts_with("#include") && (n == 0 || !make.lines[n - 1].starts_with("#include")))
      out += CommentLines(make.makersOwn) + '\n' + CommentLines("Written by tools/pistonrows from tools/pistonrows/pistons/" + make.stem +
                          ".txt: change that file or the generator and write the tables again.") +
             '\n';
    if (line.starts_with("constexpr std::string_view kBlock")) {
      out += EngineNote(make.blocks[b]) + line + '\n';
      for (const Row& r : make.blocks[b].rows)
        out += "    \"" + (r.given ? r.text : StandardRow(r.boreText, r.heightText, r.domeText, r.tenths)) + "\",\n";
      inBlock = true;
      continue;
    }
    if (inBlock && line.starts_with("    ")) continue;  // a row of ours, written above
    if (inBlock && line == "};") inBlock = false, ++b;
    out += line;
    if (n + 1 < make.lines.size()) out += '\n';
  }
  return out;
}

}  // namespace

namespace {

// Settling the data: a piston of ours whose build quotes a ratio beyond its
// block's stated span takes the nearest dome the block already uses that brings
// it inside, where its place in the list and the block's dome span allow.
// Returns the pistons changed.
std::optional<bool> SamePistonsAtEveryBore(const Block& block);

int SettleDomes(Block& block) {
  if (!block.span.stated || block.chamberTenths == 0) return 0;
  // A block that carries the same pistons at every bore keeps them.
  if (SamePistonsAtEveryBore(block) == true) return 0;
  const int lo = Tenths(block.span.lo), hi = Tenths(block.span.hi);
  std::map<float, std::string> domes;  // the domes the block uses, as written
  std::map<float, int> holders;
  for (const Row& r : block.rows) {
    const std::string text = r.given ? Columns(r.text, 21, 25) : r.domeText;
    if (text.find_first_not_of(' ') == std::string::npos) continue;  // a row with no dome shown
    std::string dome = text.substr(text.find_first_not_of(' '));
    if (dome.find('.') == std::string::npos) dome += ".0";  // ours show one decimal
    domes[r.dome] = dome;
    ++holders[r.dome];
  }
  int changed = 0;
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    Row& r = block.rows[i];
    if (r.note != Note::Beyond) continue;
    if (holders[r.dome] == 1) continue;  // the block keeps every dome it lists
    const bool up = r.tenths == lo;  // its build quotes too little: more dome
    std::vector<float> tries;
    for (const auto& [d, text] : domes)
      if (up ? d > r.dome : d < r.dome) tries.push_back(d);
    std::sort(tries.begin(), tries.end(), [&](float a, float b) { return std::abs(a - r.dome) < std::abs(b - r.dome); });
    for (float d : tries) {
      bool fits = true;
      for (std::size_t j : {i - 1, i + 1}) {
        if (j >= block.rows.size()) continue;
        const Row& n = block.rows[j];
        if (n.bore != r.bore || n.height != r.height) continue;
        if ((n.dome > r.dome) != (n.dome > d) || (n.dome < r.dome) != (n.dome < d) || n.dome == d) fits = false;
      }
      for (const Row& n : block.rows)
        if (n.bore == r.bore && n.height == r.height && n.dome == d) fits = false;
      if (!fits) continue;
      EngineCombination e = r.build;
      e.VOLP = d;
      const int q = Tenths(RatioWithChamber(e, block.chamberTenths));
      if (q < lo || q > hi) continue;
      --holders[r.dome];
      ++holders[d];
      r.dome = d;
      r.build = e;
      r.domeText = domes[d];
      r.text = StandardRow(r.boreText, r.heightText, r.domeText, 0);
      r.typical = RatioWithChamber(BuildFor(Engines(), block.keys, r.bore, r.height, r.dome),
                                   static_cast<int>(TypicalChamber(block.keys[0]) * 10));
      ++changed;
      break;
    }
  }
  return changed;
}

// A height in thousandths of an inch as a row shows it ("1.545").
std::string HeightText(int thousandths) {
  const std::string fraction = SignedText(1000 + thousandths % 1000).substr(2);
  return SignedText(thousandths / 1000).substr(1) + "." + fraction;
}

// Settling the data: the pistons of ours of one bore and compression height
// whose builds quote a ratio beyond their block's stated span are made for
// another engine: they take the nearest height, within 15 thousandths, whose
// build brings them all inside, where the block's order and its height span
// allow (a block whose list states every height it uses keeps them, and so
// does a height a row of the maker's own shows). Returns the pistons changed.
int SettleHeights(Block& block) {
  if (!block.span.stated || block.chamberTenths == 0 || block.span.heightsStated) return 0;
  // A block that carries the same pistons at every bore keeps them.
  if (SamePistonsAtEveryBore(block) == true) return 0;
  const int lo = Tenths(block.span.lo), hi = Tenths(block.span.hi);
  float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
  for (const Row& r : block.rows) lowest = std::min(lowest, r.height), highest = std::max(highest, r.height);
  int changed = 0;
  std::set<std::pair<float, float>> tried;  // (bore, height)
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    const Row& first = block.rows[i];
    if (first.note != Note::Beyond || !tried.insert({first.bore, first.height}).second) continue;
    if (first.height == lowest || first.height == highest) continue;
    std::vector<std::size_t> group;
    bool held = false;
    for (std::size_t j = 0; j < block.rows.size(); ++j) {
      const Row& o = block.rows[j];
      if (o.bore != first.bore || o.height != first.height) continue;
      if (o.given) held = true;
      else group.push_back(j);
    }
    if (held) continue;
    const int was = static_cast<int>(std::lround(first.height * 1000.0));
    for (int step = 1; step <= 15; ++step)
      for (int sign : {1, -1}) {
        const int t = was + sign * step;
        const float h = static_cast<float>(t / 1000.0);
        if (!(h > lowest && h < highest)) continue;
        // No row of the bore at that height, nor between it and the old one.
        bool crosses = false;
        for (const Row& o : block.rows)
          if (o.bore == first.bore && o.height != first.height &&
              (std::min(h, first.height) <= o.height && o.height <= std::max(h, first.height)))
            crosses = true;
        if (crosses) continue;
        EngineCombination build = BuildFor(Engines(), block.keys, first.bore, h, first.dome);
        if (build.DECK - build.ROD - build.STROKE / 2 - h < -1e-6) continue;  // proud of the deck
        bool inside = true;
        for (std::size_t j : group) {
          EngineCombination e = build;
          e.VOLP = block.rows[j].dome;
          e.GASKET = block.rows[j].build.GASKET;
          const int q = Tenths(RatioWithChamber(e, block.chamberTenths));
          inside = inside && q >= lo && q <= hi;
        }
        if (!inside) continue;
        const std::string text = HeightText(t);
        for (std::size_t j : group) {
          Row& r = block.rows[j];
          const float gasket = r.build.GASKET;
          r.height = h;
          r.heightText = text;
          r.build = BuildFor(Engines(), block.keys, r.bore, h, r.dome);
          r.typical = RatioWithChamber(r.build, static_cast<int>(TypicalChamber(block.keys[0]) * 10));
          r.build.GASKET = gasket;
          r.text = StandardRow(r.boreText, r.heightText, r.domeText, 0);
          ++changed;
        }
        step = 16;
        break;
      }
  }
  return changed;
}

}  // namespace

namespace {

// The pistons of each bore of a block, as sorted (height, dome) lists.
std::map<float, std::vector<std::pair<float, float>>> PistonsByBore(const Block& block) {
  std::map<float, std::vector<std::pair<float, float>>> by;
  for (const Row& r : block.rows) by[r.bore].push_back({r.height, r.dome});
  for (auto& [bore, pistons] : by) std::sort(pistons.begin(), pistons.end());
  return by;
}

// Whether a block carries the same pistons at every bore (true), different
// pistons at each bore (false), or neither.
std::optional<bool> SamePistonsAtEveryBore(const Block& block) {
  const auto by = PistonsByBore(block);
  if (by.size() < 2) return std::nullopt;
  std::set<std::vector<std::pair<float, float>>> sets;
  for (const auto& [bore, pistons] : by) sets.insert(pistons);
  if (sets.size() == 1) return true;
  if (sets.size() == by.size()) return false;
  return std::nullopt;
}

// The lowest and highest ratio a block quotes, in tenths.
std::pair<int, int> QuotedEnds(const Block& block) {
  std::pair<int, int> ends{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  for (const Row& r : block.rows) {
    if (!Shows(r)) continue;
    const int t = r.given ? Tenths(*r.shown) : r.tenths;
    ends = {std::min(ends.first, t), std::max(ends.second, t)};
  }
  return ends;
}

int Sign(double x) { return (x > 0) - (x < 0); }

// The steps of the block's order from row `a` - 1 to row `b` + 1: for two
// rows of one bore whether the height rises, falls or stays, and at one height
// whether the dome does.
// `at(k)` is the row at place k of `n`.
template <class At>
std::vector<int> OrderSteps(std::size_t n, At at, std::size_t a, std::size_t b) {
  std::vector<int> steps;
  for (std::size_t k = std::max<std::size_t>(a, 1); k <= b + 1 && k < n; ++k) {
    const Row& p = at(k - 1);
    const Row& q = at(k);
    if (p.bore != q.bore) steps.push_back(9);
    else steps.push_back(3 * Sign(q.height - p.height) + (q.height == p.height ? Sign(q.dome - p.dome) : 0));
  }
  return steps;
}

// A text another make lists that a row of ours can take instead of its own.
struct Reuse {
  std::string text, heightText, domeText;
  float height, dome;
  int tenths;
};

// Many pistons are sold by several makers under one text. A row of ours whose
// text no other row shows may take another piston of its bore where that
// piston suits its block: its compression height and dome are ones the block
// may use (a block whose test lists every height or dome it uses keeps
// exactly those, the others keep their highest and lowest), the rows of ours
// around it keep every step of the block's order, and the ratio it quotes is
// its build's with the block's chamber within the rounding of a tenth and
// breaks none of the block's rules.
struct TextReuse {
  std::vector<Make>& makes;
  std::size_t target;
  std::map<std::string, int>& uses;
  std::map<std::string, std::set<std::string>> makesOf;  // text -> stems of the makes that show it
  std::map<std::string, std::vector<std::string>> byBore;  // bore text -> standard texts shown
  std::map<std::tuple<const Block*, float, float, float>, Row> builds;  // by block, bore, height and dome

  // What a block's rows are, as a row of ours taking another text reads them.
  struct Summary {
    std::set<std::string> texts;
    std::map<std::tuple<float, float, float>, int> pistons;  // (bore, height, dome) -> rows
    std::map<std::string, int> heights;                     // as written -> rows
    std::map<float, int> domes;
  };
  std::map<const Block*, Summary> summaries;  // dropped when a block's rows change
  const Summary& SummaryOf(const Block& block) {
    const auto known = summaries.find(&block);
    if (known != summaries.end()) return known->second;
    Summary s;
    for (const Row& o : block.rows) {
      s.texts.insert(o.text);
      ++s.pistons[{o.bore, o.height, o.dome}];
      ++s.heights[Columns(o.text, 12, 16)];
      ++s.domes[o.dome];
    }
    return summaries.emplace(&block, std::move(s)).first->second;
  }

  TextReuse(std::vector<Make>& m, std::size_t t, std::map<std::string, int>& u) : makes(m), target(t), uses(u) {
    for (const Make& make : makes)
      for (const Block& block : make.blocks)
        for (const Row& r : block.rows) makesOf[r.text].insert(make.stem);
    for (const auto& [text, stems] : makesOf)
      if (text.size() == 38 && text[0] == ' ' && text[2] == '.' && text[12] == '.' && text[23] == '.' &&
          text.ends_with(":1") && text[34] == '.' && Columns(text, 26, 27) == "cc")
        byBore[Columns(text, 2, 6)].push_back(text);
  }

  // Whether the block's rows of ours may take other pistons at all.
  static bool Open(const Block& block) {
    // A block that carries the same pistons at every bore keeps them.
    return block.chamberTenths != 0 && block.span.stated && SamePistonsAtEveryBore(block) != true;
  }

  // The row at `i` may give up its text.
  bool Movable(const Block& block, std::size_t i) {
    const Row& r = block.rows[i];
    return i > 0 && i + 1 < block.rows.size() && Ours(r) && r.note != Note::Highest && r.note != Note::Lowest &&
           uses[r.text] == 1;
  }

  // The block's rows with the row at `i` showing the piston of `height` and
  // `dome` (as its columns show them) at the ratio `tenths`, when that fits;
  // `miss` gets how far the ratio is from its build's.
  std::optional<std::vector<Row>> Try(const Make& make, const Block& block, std::size_t i, const std::string& heightText,
                                      const std::string& domeText, int tenths, double* miss) {
    const Row& r = block.rows[i];
    const std::string t = StandardRow(r.boreText, heightText, domeText, tenths);
    const int lo = Tenths(block.span.lo), hi = Tenths(block.span.hi);
    if (tenths < lo || tenths > hi) return std::nullopt;
    if (makesOf[t].count(make.stem)) return std::nullopt;  // a list shows another list's text, not its own again
    const PistonRowFields f = readPistonRow(t);
    const Summary& sum = SummaryOf(block);
    if (sum.texts.count(t)) return std::nullopt;
    const auto same = sum.pistons.find({r.bore, f.CompHeight, f.DomeVolume});
    if (same != sum.pistons.end() &&
        same->second > (r.height == f.CompHeight && r.dome == f.DomeVolume ? 1 : 0))
      return std::nullopt;  // another row of the block is that piston
    const std::map<std::string, int>& heights = sum.heights;
    const std::map<float, int>& domes = sum.domes;
    const auto count = [](const auto& m, const auto& k) {
      const auto it = m.find(k);
      return it == m.end() ? 0 : it->second;
    };
    const bool keepDomes = block.span.domesStated;
    const bool keepHeights = block.span.heightsStated;
    if (keepHeights ? !heights.count(heightText)
                    : (heightText < heights.begin()->first || heightText > heights.rbegin()->first))
      return std::nullopt;
    if (keepDomes ? !domes.count(f.DomeVolume)
                  : (f.DomeVolume < domes.begin()->first || f.DomeVolume > domes.rbegin()->first))
      return std::nullopt;
    if (heightText != r.heightText && count(heights, r.heightText) < 2 &&
        (keepHeights || r.heightText == heights.begin()->first || r.heightText == heights.rbegin()->first))
      return std::nullopt;
    if (f.DomeVolume != r.dome && count(domes, r.dome) < 2 &&
        (keepDomes || r.dome == domes.begin()->first || r.dome == domes.rbegin()->first))
      return std::nullopt;
    Row c = r;
    c.heightText = heightText;
    c.domeText = domeText;
    c.height = f.CompHeight;
    c.dome = f.DomeVolume;
    c.text = t;
    const auto key = std::make_tuple(&block, c.bore, c.height, c.dome);
    auto built = builds.find(key);
    if (built == builds.end()) {
      Row b = c;
      b.build = BuildFor(Engines(), block.keys, c.bore, c.height, c.dome);
      b.typical = RatioWithChamber(b.build, static_cast<int>(TypicalChamber(block.keys[0]) * 10));
      b.build.GASKET = r.build.GASKET;
      b.model = RatioWithChamber(b.build, block.chamberTenths);
      built = builds.emplace(key, b).first;
    }
    c.build = built->second.build;
    c.typical = built->second.typical;
    c.model = built->second.model;
    *miss = std::abs(c.model - tenths / 10.0);
    if (*miss > 0.05 + 1e-9) return std::nullopt;
    c.tenths = tenths;
    c.note = Note::None;
    c.engineOf = -1;  // quoted at its build's ratio in the block's engine
    c.engineChamber = 0;
    // The run of rows of ours of its bore around it, in an order that keeps
    // every step of the block's order as it was.
    std::size_t a = i, b = i;
    while (a > 1 && Ours(block.rows[a - 1]) && block.rows[a - 1].bore == r.bore) --a;
    while (b + 2 < block.rows.size() && Ours(block.rows[b + 1]) && block.rows[b + 1].bore == r.bore) ++b;
    const std::size_t n = block.rows.size();
    const std::vector<int> steps = OrderSteps(n, [&](std::size_t k) -> const Row& { return block.rows[k]; }, a, b);
    // The run as it would stand, sorted each way in turn (each sort starting
    // from the order the one before left).
    std::vector<const Row*> run;
    for (std::size_t k = a; k <= b; ++k) run.push_back(k == i ? &c : &block.rows[k]);
    const auto at = [&](std::size_t k) -> const Row& { return k >= a && k <= b ? *run[k - a] : block.rows[k]; };
    bool ordered = false;
    for (int way = 0; way < 5 && !ordered; ++way) {
      if (way > 0) {
        const bool tallFirst = way == 1 || way == 2, bigFirst = way == 1 || way == 3;
        std::stable_sort(run.begin(), run.end(), [&](const Row* x, const Row* y) {
          if (x->height != y->height) return tallFirst == (x->height > y->height);
          return bigFirst == (x->dome > y->dome);
        });
      }
      ordered = OrderSteps(n, at, a, b) == steps;
    }
    if (!ordered) return std::nullopt;
    Block trial;  // the block's rows and what they are read with, not what the fitting keeps
    trial.array = block.array;
    trial.keys = block.keys;
    trial.span = block.span;
    trial.chamberTenths = block.chamberTenths;
    trial.endRows = block.endRows;
    trial.rows.reserve(n);
    for (std::size_t k = 0; k < n; ++k) trial.rows.push_back(at(k));
    const Breaks before = BreaksOf(block), after = BreaksOf(trial);
    if (after.rules > before.rules || after.notOneEngine > before.notOneEngine ||
        after.notTheMakers > before.notTheMakers)
      return std::nullopt;
    if (QuotedEnds(block) != QuotedEnds(trial)) return std::nullopt;
    if (SamePistonsAtEveryBore(block) == false && SamePistonsAtEveryBore(trial) != false) return std::nullopt;
    return std::move(trial.rows);
  }

  void Put(const Make& make, Block& block, std::vector<Row> rows) {
    summaries.erase(&block);
    std::map<std::string, int> was;
    for (const Row& r : block.rows) ++was[r.text];
    for (const Row& r : rows) --was[r.text];
    for (const auto& [text, n] : was) {
      if (n == 0) continue;
      if ((uses[text] -= n) == 0) {
        uses.erase(text);
        makesOf[text].erase(make.stem);
      } else {
        makesOf[text].insert(make.stem);
      }
    }
    block.rows = std::move(rows);
  }

  // A row of ours takes the text of another row of its bore, one row at a
  // time in catalog order.
  void TakeShownTexts() {
    for (Make& make : makes)
      for (Block& block : make.blocks) {
        if (!Open(block)) continue;
        for (std::size_t i = 0; i < block.rows.size(); ++i) {
          if (uses.size() <= target) return;
          if (!Movable(block, i)) continue;
          std::optional<std::vector<Row>> best;
          double bestMiss = 1;
          for (const std::string& t : byBore[block.rows[i].boreText]) {
            if (!uses.count(t)) continue;
            std::string dome = Columns(t, 21, 25);
            dome.erase(0, dome.find_first_not_of(' '));
            double miss = 1;
            auto rows = Try(make, block, i, Columns(t, 12, 16), dome, Tenths(ColumnValue(t, 28, 38)), &miss);
            if (rows && miss < bestMiss) best = std::move(rows), bestMiss = miss;
          }
          if (best) Put(make, block, std::move(*best));
        }
      }
  }

  // Two rows of ours of one bore in different blocks take one piston that
  // suits both at one ratio: the pistons tried are those some row of the bore
  // shows.
  void ShareNewTexts() {
    struct Place {
      Make* make;
      Block* block;
      std::string text;  // the row's text now, which only it shows
    };
    std::map<std::string, std::vector<Place>> reach;  // a text no row shows -> rows of ours that can take it
    for (Make& make : makes)
      for (Block& block : make.blocks) {
        if (!Open(block)) continue;
        for (std::size_t i = 0; i < block.rows.size(); ++i) {
          if (!Movable(block, i)) continue;
          std::set<std::pair<std::string, std::string>> pistons;
          for (const std::string& t : byBore[block.rows[i].boreText]) {
            std::string dome = Columns(t, 21, 25);
            dome.erase(0, dome.find_first_not_of(' '));
            pistons.insert({Columns(t, 12, 16), dome});
          }
          for (const auto& [height, dome] : pistons) {
            const Row& r = block.rows[i];
            const PistonRowFields f = readPistonRow(StandardRow(r.boreText, height, dome, 0));
            const auto key = std::make_tuple(static_cast<const Block*>(&block), r.bore, f.CompHeight, f.DomeVolume);
            double model;
            auto built = builds.find(key);
            if (built != builds.end()) {
              model = built->second.model;
            } else {
              EngineCombination e = BuildFor(Engines(), block.keys, r.bore, f.CompHeight, f.DomeVolume);
              e.GASKET = r.build.GASKET;
              model = RatioWithChamber(e, block.chamberTenths);
            }
            const std::string t = StandardRow(r.boreText, height, dome, Tenths(model));
            if (!uses.count(t)) reach[t].push_back({&make, &block, r.text});
          }
        }
      }
    for (auto& [t, places] : reach) {
      if (uses.size() <= target) return;
      if (places.size() < 2) continue;
      const auto find = [](const Place& p) -> std::size_t {
        for (std::size_t i = 0; i < p.block->rows.size(); ++i)
          if (p.block->rows[i].text == p.text) return i;
        return p.block->rows.size();
      };
      for (std::size_t x = 0; x < places.size() && !uses.count(t); ++x)
        for (std::size_t y = x + 1; y < places.size() && !uses.count(t); ++y) {
          Place& p = places[x];
          Place& q = places[y];
          if (p.block == q.block) continue;
          const std::size_t i = find(p), j = find(q);
          if (i == p.block->rows.size() || j == q.block->rows.size()) continue;
          if (!Movable(*p.block, i) || !Movable(*q.block, j)) continue;
          const std::string height = Columns(t, 12, 16);
          std::string dome = Columns(t, 21, 25);
          dome.erase(0, dome.find_first_not_of(' '));
          const int tenths = Tenths(ColumnValue(t, 28, 38));
          double miss = 1;
          auto first = Try(*p.make, *p.block, i, height, dome, tenths, &miss);
          if (!first) continue;
          const std::vector<Row> kept = p.block->rows;
          Put(*p.make, *p.block, std::move(*first));
          auto second = Try(*q.make, *q.block, j, height, dome, tenths, &miss);
          if (second) Put(*q.make, *q.block, std::move(*second));
          else Put(*p.make, *p.block, kept);
        }
    }
  }
};

}  // namespace

namespace {

// ---- Drawing the pistons of ours as the makers' own lists show them ------------

// A piston as a list gives it: compression height in thousandths of an inch,
// dome in tenths of a cc.
using Piston = std::pair<int, int>;

// A dome in tenths of a cc as a row of ours shows it ("-5.0", "15.2").
std::string DomeText(int tenths) {
  const std::string whole = SignedText(std::abs(tenths) / 10).substr(1);
  return (tenths < 0 ? "-" : "") + whole + "." + SignedText(std::abs(tenths) % 10).substr(1);
}

// The makers' own pistons of each engine type (a block's first key), every
// given row that shows a dome, as often as the makers list them.
std::map<std::string_view, std::vector<Piston>> MakersPistons(const std::vector<Make>& makes) {
  std::map<std::string_view, std::vector<Piston>> pool;
  for (const Make& make : makes)
    for (const Block& block : make.blocks)
      for (const Row& r : block.rows)
        if (r.given && r.shown)
          pool[block.keys[0]].push_back({static_cast<int>(std::lround(r.height * 1000.0)),
                                         static_cast<int>(std::lround(r.dome * 10.0))});
  return pool;
}

// A small generator of its own, so that the draw is the same on every library.
struct Draw {
  std::uint64_t state;
  explicit Draw(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::size_t Below(std::size_t n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::size_t>(state % n);
  }
};

// Redrawing the data: the pistons of ours in each block are drawn afresh from
// the makers' own pistons of the block's engine type (their compression
// heights and domes together, as often as the makers list them), put on the
// bore the row has. Rows of ours beside a row of the maker's own (one bore and
// height) stay as they are. A row that holds something the list states (an
// end of the block's height or dome span, or a height or dome the list names
// where it names every one) keeps its piston, which may move inside its run.
// The other rows, in runs of one bore between the rows that stay, take
// pistons that keep the block's order (height falling, then dome falling),
// stay inside the block's spans, fit a short block, repeat no piston of the
// bore, and quote inside the block's stated ratio span with its chamber; a
// run that no such draw fits, or whose order is the maker's own odd one,
// keeps its pistons. `attempt` picks another draw. Returns the pistons
// changed.
int RedrawPistons(const Make& make, Block& block, std::size_t b, int attempt, const std::vector<Piston>& pool) {
  if (!block.span.stated || block.chamberTenths == 0 || pool.empty()) return 0;
  auto& rows = block.rows;
  const std::size_t n = rows.size();
  const auto pistonOf = [](const Row& r) {
    return Piston{static_cast<int>(std::lround(r.height * 1000.0)), static_cast<int>(std::lround(r.dome * 10.0))};
  };
  int lowH = std::numeric_limits<int>::max(), highH = std::numeric_limits<int>::min();
  int lowD = lowH, highD = highH;
  std::set<int> heights, domes;
  for (const Row& r : rows) {
    const Piston p = pistonOf(r);
    lowH = std::min(lowH, p.first), highH = std::max(highH, p.first);
    lowD = std::min(lowD, p.second), highD = std::max(highD, p.second);
    heights.insert(p.first), domes.insert(p.second);
  }
  const bool namedHeights = block.span.heightsStated, namedDomes = block.span.domesStated;
  // The block's order inside a bore: height falling, and at one height the
  // domes the way most of its rows take them.
  int domesRise = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (rows[i].bore == rows[i - 1].bore && rows[i].height == rows[i - 1].height)
      domesRise += Sign(rows[i].dome - rows[i - 1].dome);
  const auto before = [&](const Piston& x, const Piston& y) {
    return x.first != y.first ? x.first > y.first : domesRise > 0 ? x.second < y.second : x.second > y.second;
  };
  // The rows that stay where they are: the maker's own, and ours beside
  // them. Of the others, a row holding a stated figure keeps its piston (it
  // may move inside its run, which is sorted again).
  std::vector<bool> fixed(n, false), held(n, false);
  std::set<int> heldH, heldD;
  for (std::size_t i = 0; i < n; ++i) {
    if (rows[i].given) {
      fixed[i] = true, heldH.insert(pistonOf(rows[i]).first), heldD.insert(pistonOf(rows[i]).second);
      continue;
    }
    for (const Row& o : rows)
      if (o.given && o.bore == rows[i].bore && o.height == rows[i].height) fixed[i] = true;
    if (fixed[i]) heldH.insert(pistonOf(rows[i]).first), heldD.insert(pistonOf(rows[i]).second);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (fixed[i]) continue;
    const Piston p = pistonOf(rows[i]);
    bool hold = false;
    if ((p.first == lowH || p.first == highH || namedHeights) && !heldH.count(p.first)) hold = true;
    if ((p.second == lowD || p.second == highD || namedDomes) && !heldD.count(p.second)) hold = true;
    if (hold) held[i] = true, heldH.insert(p.first), heldD.insert(p.second);
  }
  const int lo = Tenths(block.span.lo), hi = Tenths(block.span.hi);
  std::uint64_t seed = 14695981039346656037ull;  // the make's name and the block's place
  for (char c : make.stem) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  Draw draw(seed ^ (b * 7919) ^ (static_cast<std::uint64_t>(attempt) << 32));
  // The pistons the block's list may use.
  std::vector<Piston> usable;
  for (const Piston& p : pool) {
    if (p.first < lowH || p.first > highH || p.second < lowD || p.second > highD) continue;
    if (namedHeights && !heights.count(p.first)) continue;
    if (namedDomes && !domes.count(p.second)) continue;
    usable.push_back(p);
  }
  if (usable.empty()) return 0;
  int changed = 0;
  for (std::size_t i = 0; i < n;) {
    if (fixed[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && !fixed[end] && rows[end].bore == rows[i].bore) ++end;
    const float bore = rows[i].bore;
    // The run's bounds: the rows of its bore just before and after it.
    std::optional<Piston> above, below;
    if (i > 0 && rows[i - 1].bore == bore) above = pistonOf(rows[i - 1]);
    if (end < n && rows[end].bore == bore) below = pistonOf(rows[end]);
    // A run whose order is the maker's own odd one keeps it.
    bool orderly = true;
    for (std::size_t k = i; k < end; ++k) {
      const Piston p = pistonOf(rows[k]);
      if (k > 0 && rows[k - 1].bore == bore && !before(pistonOf(rows[k - 1]), p)) orderly = false;
    }
    if (below && !before(pistonOf(rows[end - 1]), *below)) orderly = false;
    // The other pistons of the bore, which the run repeats none of, and the
    // run's own held pistons.
    std::set<Piston> taken, keep;
    for (std::size_t k = 0; k < n; ++k)
      if ((k < i || k >= end) && rows[k].bore == bore) taken.insert(pistonOf(rows[k]));
    for (std::size_t k = i; k < end; ++k)
      if (held[k]) keep.insert(pistonOf(rows[k]));
    const std::size_t want = end - i - keep.size();
    std::vector<Piston> fits;
    if (orderly && want > 0) {
      std::set<Piston> seen;
      for (const Piston& p : usable) {
        if (taken.count(p) || keep.count(p) || !seen.insert(p).second) continue;
        if ((above && !before(*above, p)) || (below && !before(p, *below))) continue;
        EngineCombination e = BuildFor(Engines(), block.keys, bore, p.first / 1000.0f, p.second / 10.0f);
        if (e.DECK - e.ROD - e.STROKE / 2 - e.CH < -1e-6) continue;  // proud of the deck
        e.GASKET = rows[i].build.GASKET;
        const int q = Tenths(RatioWithChamber(e, block.chamberTenths));
        if (q < lo || q > hi) continue;
        fits.push_back(p);
      }
    }
    // As often as the makers list each: draw from the pool, keeping those that fit.
    std::vector<Piston> weighted;
    for (const Piston& p : usable)
      if (std::find(fits.begin(), fits.end(), p) != fits.end()) weighted.push_back(p);
    std::set<Piston> picked = keep;
    for (int tries = 0; picked.size() < end - i && tries < 400 && !weighted.empty(); ++tries)
      picked.insert(weighted[draw.Below(weighted.size())]);
    if (want == 0 || picked.size() < end - i) {
      i = end;
      continue;
    }
    std::vector<Piston> run(picked.begin(), picked.end());
    std::sort(run.begin(), run.end(), before);
    for (std::size_t k = i; k < end; ++k) {
      const Piston& p = run[k - i];
      Row& r = rows[k];
      if (pistonOf(r) != p) ++changed;
      r.heightText = HeightText(p.first);
      r.domeText = DomeText(p.second);
      r.text = StandardRow(r.boreText, r.heightText, r.domeText, 0);
      const PistonRowFields f = readPistonRow(r.text);
      r.height = f.CompHeight;
      r.dome = f.DomeVolume;
      const float gasket = r.build.GASKET;
      r.build = BuildFor(Engines(), block.keys, r.bore, r.height, r.dome);
      r.typical = RatioWithChamber(r.build, static_cast<int>(TypicalChamber(block.keys[0]) * 10));
      r.build.GASKET = gasket;
    }
    i = end;
  }
  return changed;
}

// Draws the pistons of ours of a block afresh (RedrawPistons), unless the
// block carries the same pistons at every bore. A block keeps its pistons
// where the drawn ones would break a rule, read less as one engine, quote
// more rows off the block's chamber, give fewer pairs of one bore and height
// (several domes at one height, as the makers list them) or carry the same
// piston at two bores where it carried different ones; it tries a few draws.
void DrawBlock(const Make& make, Block& block, std::size_t b, const std::vector<Piston>& pool) {
  const std::optional<bool> same = SamePistonsAtEveryBore(block);
  if (same == true) return;
  const auto standing = [&] {
    const ChamberEval& e = Weigh(block, block.chamberTenths);
    int offTheChamber = e.moved;  // and the rows quoted in the engine of a maker's row beside them
    for (const Row& r : block.rows) offTheChamber += r.note == Note::None && r.engineOf >= 0;
    return std::tuple{e.breaks.rules, e.breaks.notOneEngine + e.breaks.notTheMakers, e.beyond, offTheChamber,
                      -e.breaks.pairs};
  };
  const auto was = standing();
  const std::vector<Row> rows = block.rows;
  for (int attempt = 0; attempt < 12; ++attempt) {
    if (RedrawPistons(make, block, b, attempt, pool) == 0) return;
    FitChamber(block);
    const auto now = standing();
    if (std::get<0>(now) <= std::get<0>(was) && std::get<1>(now) <= std::get<1>(was) &&
        std::get<2>(now) <= std::get<2>(was) && std::get<3>(now) <= std::get<3>(was) &&
        std::get<4>(now) <= std::get<4>(was) && (same != false || SamePistonsAtEveryBore(block) == false))
      return;
    block.rows = rows;
    FitChamber(block);
  }
}

}  // namespace

int Run(int argc, char** argv) {
  const std::string_view option = argc == 4 ? argv[3] : "";
  if (argc < 3 || argc > 4 || !(option.empty() || option == "--report"))
    Fail("usage: pistonrows <repository> <output folder> [--report]");
  const fs::path repo = argv[1], out = argv[2];
  const bool report = option == "--report";
  const makers_pistons::MakersPistons makers = makers_pistons::ReadMakersPistons(repo / "makers/pistons");
  Engines() = ReadEngineBuilds(repo / "tools/pistonrows/builds.txt");
  std::map<std::string, const makers_pistons::MakersList*> listOf;  // by file stem
  for (const makers_pistons::MakersList& list : makers.lists) listOf[list.stem] = &list;
  std::vector<fs::path> data;
  for (const auto& entry : fs::directory_iterator(repo / "tools/pistonrows/pistons"))
    if (entry.path().extension() == ".txt") data.push_back(entry.path());
  std::sort(data.begin(), data.end());
  std::vector<Make> makes;
  for (const fs::path& d : data) {
    const auto list = listOf.find(d.stem().string());
    if (list == listOf.end()) Fail(d.string() + ": makers/pistons holds no list of " + d.stem().string());
    makes.push_back(ReadMake(d, *list->second));
    listOf.erase(list);
  }
  // Every maker's list has its data file.
  if (!listOf.empty()) Fail("tools/pistonrows/pistons: no data file of " + listOf.begin()->second->make);
  const std::size_t target = makers.texts;
  FindWidestHeightGap(makes);
  for (Make& make : makes)
    for (Block& block : make.blocks) FitChamber(block);
  // The pistons of ours: drawn afresh in each block from the makers' own
  // pistons of its engine type, then settled inside the block's span.
  const auto pool = MakersPistons(makes);
  for (Make& make : makes)
    for (Block& block : make.blocks) {
      const auto engine = pool.find(block.keys[0]);
      if (engine != pool.end())
        DrawBlock(make, block, static_cast<std::size_t>(&block - make.blocks.data()), engine->second);
      if (SettleHeights(block) > 0) FitChamber(block);
      SettleDomes(block);
      FitChamber(block);
    }

  // Many pistons are sold by several makers: of the chambers that serve a block
  // equally well, take the one that makes the catalog's rows show as many
  // different texts as it states, one block at a time (a row of ours then shows
  // the very text of another make's row where both quote the same ratio).
  std::map<std::string, int> uses;
  std::map<std::string, std::map<std::string, int>> usesByMake;
  const auto textsOf = [](const Block& block) {
    std::vector<std::string> out;
    for (const Row& r : block.rows) out.push_back(Ours(r) ? StandardRow(r.boreText, r.heightText, r.domeText, r.tenths) : r.text);
    return out;
  };
  for (const Make& make : makes)
    for (const Block& block : make.blocks)
      for (const std::string& s : textsOf(block)) ++uses[s], ++usesByMake[make.stem][s];
  for (int pass = 0; pass < 4 && uses.size() != target; ++pass) {
    for (Make& make : makes) {
      for (Block& block : make.blocks) {
        if (uses.size() == target) break;
        const int now = block.chamberTenths;
        if (now == 0) continue;
        const auto before = textsOf(block);
        for (const std::string& s : before) {
          if (--uses[s] == 0) uses.erase(s);
          if (--usesByMake[make.stem][s] == 0) usesByMake[make.stem].erase(s);
        }
        long bestMiss = std::abs(static_cast<long>(uses.size() + std::set<std::string>(before.begin(), before.end()).size()) -
                                 static_cast<long>(target));
        int best = now;
        for (const Candidate& c : EquallyGoodChambers(block)) {
          QuoteWithChamber(block, c.chamberTenths);
          const auto after = textsOf(block);
          std::set<std::string> mine(after.begin(), after.end());
          bool clash = mine.size() != std::set<std::string>(before.begin(), before.end()).size();
          std::size_t fresh = 0;
          for (const std::string& s : mine) {
            if (usesByMake[make.stem].count(s)) clash = true;
            if (!uses.count(s)) ++fresh;
          }
          if (clash) continue;
          const long miss = std::abs(static_cast<long>(uses.size() + fresh) - static_cast<long>(target));
          if (miss < bestMiss) {
            bestMiss = miss;
            best = c.chamberTenths;
          }
        }
        QuoteWithChamber(block, best);
        for (const std::string& s : textsOf(block)) ++uses[s], ++usesByMake[make.stem][s];
      }
    }
  }
  for (Make& make : makes)
    for (Block& block : make.blocks)
      for (Row& r : block.rows)
        if (Ours(r)) r.text = StandardRow(r.boreText, r.heightText, r.domeText, r.tenths);
  for (Make& make : makes)
    for (Block& block : make.blocks) block.ratios.clear(), block.weighed.clear(), block.groupFits.clear();  // settled
  TextReuse reuse(makes, target, uses);
  for (std::size_t was = 0; uses.size() > target && uses.size() != was;) {
    was = uses.size();
    reuse.TakeShownTexts();
  }
  for (std::size_t was = 0; uses.size() > target && uses.size() != was;) {
    was = uses.size();
    reuse.ShareNewTexts();
    reuse.TakeShownTexts();
  }
  if (uses.size() != target)
    Fail("makers/pistons/catalog.txt:" + std::to_string(makers.textsLine) + ": the rows show " +
         std::to_string(uses.size()) + " different texts, not the stated " + std::to_string(target));

  std::set<std::string> texts;
  std::size_t rows = 0;
  for (Make& make : makes)
    for (Block& block : make.blocks)
      for (Row& r : block.rows) {
        if (Ours(r)) r.text = StandardRow(r.boreText, r.heightText, r.domeText, r.tenths);
        texts.insert(r.text);
        ++rows;
      }
  if (report) {
    std::cout << rows << " rows, " << texts.size() << " texts\n";
    for (const Make& make : makes) {
      int pairs = 0, off = 0, rules = 0, notTheMakers = 0;
      for (std::size_t b = 0; b < make.blocks.size(); ++b) {
        const Block& block = make.blocks[b];
        std::vector<std::string> what;
        const Breaks br = BreaksOf(block, &what);
        pairs += br.pairs;
        off += br.notOneEngine;
        notTheMakers += br.notTheMakers;
        rules += br.rules;
        if (block.chamberTenths == 0) continue;
        std::cout << "  " << make.caption << " block " << b << (block.inTheMakersEngines ? "" : " (its own engine alone)")
                  << ": chamber " << block.chamberTenths / 10.0 << " (typical "
                  << TypicalChamber(block.keys[0]) << "), pairs " << br.pairs << " off " << br.notOneEngine << " rules "
                  << br.rules;
        for (std::size_t i = 0; i < block.rows.size(); ++i)
          if (block.rows[i].note != Note::None)
            std::cout << " [#" << i << ' ' << NoteText(block.rows[i].note) << ' ' << block.rows[i].model << "->"
                      << block.rows[i].tenths / 10.0 << ']';
        std::cout << '\n';
        for (const std::string& w : what) std::cout << "      " << w << '\n';
      }
      std::cout << make.caption << ": " << pairs << " pairs, " << off << " not one engine ("
                << (pairs ? 100.0 * off / pairs : 0) << " %), " << notTheMakers
                << " beside the maker's own fitting no engine, rule breaks " << rules << '\n';
    }
  }
  fs::create_directories(out);
  for (const Make& make : makes) {
    std::ofstream f(out / (make.stem + "_pistons.cpp"), std::ios::binary);
    f << Written(make);
    if (!f) Fail("cannot write " + (out / (make.stem + "_pistons.cpp")).string());
  }
  return 0;
}

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}
