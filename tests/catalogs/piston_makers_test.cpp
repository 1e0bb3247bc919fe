// What holds across all fifteen piston makes: the rows each maker's own list
// gives stand at their places (a block the maker lists in full is that list
// exactly), and the typical rows of ours hang together as real pistons do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/engine_combination.h"
#include "app/engine_types.h"
#include "app/geometry_checks.h"
#include "base/numtext.h"
#include "catalog_facts.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "piston_builds.h"
#include "piston_makers_rows.h"
#include "pickers/rod_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;
using namespace plemvar::piston_builds;

// Every make has its maker's list, with its blocks and their rows, and every
// row the maker's list gives stands verbatim at its place; a block whose every
// row the maker gives is compared whole.
TEST(PistonMakers, TheMakersRowsStandAtTheirPlaces) {
  std::set<std::string> makes;
  for (const PistonMake& make : pistonMakes()) makes.insert(std::string(make.caption));
  std::set<std::string> lists;
  for (const makers_pistons::MakersList& list : MakersPistonLists().lists) lists.insert(list.make);
  EXPECT_EQ(lists, makes);
  for (const makers_pistons::MakersList& list : MakersPistonLists().lists) {
    SCOPED_TRACE(list.make);
    const PistonMake* make = findPistonMake(list.make);
    ASSERT_NE(make, nullptr);
    const auto blocks = make->blocks();
    ASSERT_EQ(blocks.size(), list.blockSizes.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(blocks[b].rows.size(), list.blockSizes[b]) << "block " << b;
    for (const makers_pistons::GivenRow& r : list.rows) {
      ASSERT_LT(r.block, blocks.size());
      ASSERT_LT(r.index, blocks[r.block].rows.size()) << "block " << r.block;
      EXPECT_EQ(blocks[r.block].rows[r.index], r.text) << "block " << r.block << " #" << r.index;
    }
  }
}

// ---- The typical rows against the physics of the short block ------------------

namespace {

// A place in the catalog: make, 0-based block and row.
struct CatalogPlace {
  std::string_view make;
  std::size_t block, row;
  auto operator<=>(const CatalogPlace&) const = default;
};
std::ostream& operator<<(std::ostream& os, const CatalogPlace& p) {
  return os << p.make << " block " << p.block << " #" << p.row;
}

// The places of the rows a maker's list gives, over all makes. Every other
// row is a row of ours, whether its text is our own or one we reuse from
// another list, and must fit the list it stands in.
const std::set<CatalogPlace>& MakersPlaces() {
  static const std::set<CatalogPlace> places = [] {
    std::set<CatalogPlace> p;
    for (const makers_pistons::MakersList& list : MakersPistonLists().lists)
      if (const PistonMake* make = findPistonMake(list.make))
        for (const makers_pistons::GivenRow& r : list.rows) p.insert({make->caption, r.block, r.index});
    return p;
  }();
  return places;
}

// One row of a block with what the rules read from it; `ratio` is the printed
// typical ratio, absent for a row blank from column 17 on.
struct RuleRow {
  std::size_t index;
  std::string_view text;
  PistonRowFields f;
  std::optional<double> ratio;
  bool ours;  // not at a place the maker's list gives
};
std::vector<RuleRow> RuleRowsOf(std::string_view make, std::size_t b, const PistonBlock& block) {
  std::vector<RuleRow> rows;
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    const std::string_view text = block.rows[i];
    std::optional<double> ratio;
    if (Columns(text, 17, static_cast<int>(text.size())).find_first_not_of(' ') != std::string::npos)
      ratio = ColumnValue(text, 28, static_cast<int>(text.size()));
    rows.push_back({i, text, readPistonRow(text), ratio, MakersPlaces().count({make, b, i}) == 0});
  }
  return rows;
}

// `a` is more piston than `b`: more dome at the same bore and height, or a
// bigger bore at the same height and dome.
bool MorePiston(const PistonRowFields& a, const PistonRowFields& b) {
  return (a.PistonBore == b.PistonBore && a.CompHeight == b.CompHeight && a.DomeVolume > b.DomeVolume) ||
         (a.CompHeight == b.CompHeight && a.DomeVolume == b.DomeVolume && a.PistonBore > b.PistonBore);
}


// The one apart line of the makers' files that the rules leave out of account
// while the test of the facts asks whether it is needed; none while the rules
// run as they stand.
const makers_pistons::ApartRows* gLeftOut = nullptr;

// Whether the make's file sets `rows` of block `block` apart from `rule`.
bool Apart(std::string_view rule, std::string_view make, std::size_t block, const std::vector<std::size_t>& rows) {
  const makers_pistons::MakersList* list = MakersPistonListOf(make);
  return list && std::any_of(list->apart.begin(), list->apart.end(), [&](const makers_pistons::ApartRows& a) {
           return &a != gLeftOut && a.rule == rule && a.block == block && a.rows == rows;
         });
}

// Every apart line of the makers' files for `rule`, with its make.
std::vector<std::pair<std::string_view, const makers_pistons::ApartRows*>> ApartFrom(std::string_view rule) {
  std::vector<std::pair<std::string_view, const makers_pistons::ApartRows*>> facts;
  for (const makers_pistons::MakersList& list : MakersPistonLists().lists)
    for (const makers_pistons::ApartRows& a : list.apart)
      if (a.rule == rule) facts.push_back({list.make, &a});
  return facts;
}

// What a piston of each engine type is built for beside the program's own
// tables, as the piston rows generator reads it.
const EngineBuilds& Engines() {
  static const EngineBuilds builds = ReadEngineBuilds(PLEMVAR_PISTON_BUILDS);
  return builds;
}

// The bores and strokes the program lists for an engine type.
std::vector<std::pair<float, float>> BoresAndStrokes(std::string_view key) {
  std::vector<std::pair<float, float>> out;
  for (std::string_view row : BoreStrokeRows(key))
    out.push_back({static_cast<float>(ColumnValue(row, 9, 13)), static_cast<float>(ColumnValue(row, 20, 24))});
  return out;
}

// The rod lengths the program lists for an engine type: one make's, or every make's.
std::vector<float> RodLengths(std::string_view key, std::string_view onlyMake = {}) {
  std::vector<float> rods;
  for (const PickerMake& make : RodMakes()) {
    if (!onlyMake.empty() && make.caption != onlyMake) continue;
    for (std::string_view row : RodRows(make.caption, key)) rods.push_back(static_cast<float>(ColumnValue(row, 3, 7)));
  }
  return rods;
}

// The piston sits at or below the deck with some stroke and rod the program
// lists for one of the block's engine types (the main window's and the dyno's
// short-block rule).
bool FitsSomeShortBlock(const PistonBlock& block, const PistonRowFields& f) {
  for (const PistonSelector& s : block.selectors) {
    if (s.key.empty()) continue;
    for (const auto& [bore, stroke] : BoresAndStrokes(s.key)) {
      EngineCombination e = StockBlock(s.key, f.PistonBore, stroke);
      e.CH = f.CompHeight;
      for (float rod : RodLengths(s.key)) {
        e.ROD = rod;
        if (!ShortBlockTooTall(e)) return true;
      }
    }
  }
  return false;
}

}  // namespace

// In one block, at equal bore and compression height more dome never means a
// lower ratio, and at equal height and dome a bigger bore never does, for
// every pair with a row of ours: a text we reuse from another list included.
TEST(PistonMakers, MoreDomeOrBoreNeverLowersTheRatio) {
  std::vector<std::pair<CatalogPlace, CatalogPlace>> breaks;
  for (const PistonMake& make : pistonMakes()) {
    const auto blocks = make.blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const auto rows = RuleRowsOf(make.caption, b, blocks[b]);
      for (const RuleRow& more : rows)
        for (const RuleRow& less : rows)
          if ((more.ours || less.ours) && more.ratio && less.ratio && MorePiston(more.f, less.f) &&
              *more.ratio < *less.ratio)
            breaks.push_back({{make.caption, b, more.index}, {make.caption, b, less.index}});
    }
  }
  EXPECT_EQ(breaks.size(), 0u);
  for (const auto& [more, less] : breaks) ADD_FAILURE() << more << " below " << less;
}

namespace {

// The rows, of ours or the maker's, that stand proud of the deck with every
// stroke and rod the program lists for the engine types of their block, but
// those the makers' files set apart.
std::vector<CatalogPlace> ProudRows() {
  std::vector<CatalogPlace> proud;
  for (const PistonMake& make : pistonMakes()) {
    const auto blocks = make.blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b)
      for (const RuleRow& r : RuleRowsOf(make.caption, b, blocks[b]))
        if (!FitsSomeShortBlock(blocks[b], r.f) && !Apart("short-block", make.caption, b, {r.index}))
          proud.push_back({make.caption, b, r.index});
  }
  return proud;
}

}  // namespace

// Every typical row fits: with some stroke and rod the program lists for an
// engine type of its block it does not stand proud of the deck, but the rows
// the makers' files set apart, each the maker's own or a row of ours at the
// tallest compression height of its block (where a stated height span ends
// beyond what any listed stroke and rod takes).
TEST(PistonMakers, EveryTypicalPistonFitsAShortBlock) {
  EXPECT_EQ(ProudRows(), std::vector<CatalogPlace>{});
  for (const auto& [make, a] : ApartFrom("short-block")) {
    ASSERT_NE(findPistonMake(make), nullptr) << make;
    const auto blocks = findPistonMake(make)->blocks();
    ASSERT_LT(a->block, blocks.size()) << make;
    const PistonBlock& block = blocks[a->block];
    ASSERT_LT(a->rows[0], block.rows.size()) << make << " block " << a->block;
    float tallest = 0;
    for (std::string_view row : block.rows) tallest = std::max(tallest, readPistonRow(row).CompHeight);
    const CatalogPlace place{make, a->block, a->rows[0]};
    EXPECT_TRUE(MakersPlaces().count(place) || readPistonRow(block.rows[a->rows[0]]).CompHeight == tallest) << place;
  }
}

namespace {

// Two rows of one block with their printed ratios, where at least one is a row
// of ours (not at a place the maker's list gives).
struct RowPair {
  CatalogPlace a, b;
  PistonRowFields fa, fb;
  double ra, rb;
  bool bothOurs, bothMakers;
};
// Every two rows of a block with printed ratios, or only those with a row of
// ours.
std::vector<RowPair> RowPairs(bool withARowOfOurs) {
  std::vector<RowPair> pairs;
  for (const PistonMake& make : pistonMakes()) {
    const auto blocks = make.blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const auto rows = RuleRowsOf(make.caption, b, blocks[b]);
      for (const RuleRow& x : rows)
        for (const RuleRow& y : rows) {
          if (x.index != y.index && x.ratio && y.ratio && (!withARowOfOurs || x.ours || y.ours))
            pairs.push_back({{make.caption, b, x.index}, {make.caption, b, y.index}, x.f, y.f, *x.ratio, *y.ratio,
                             x.ours && y.ours, !x.ours && !y.ours});
        }
    }
  }
  return pairs;
}
std::vector<RowPair> PairsWithARowOfOurs() { return RowPairs(true); }

}  // namespace

namespace {

// The pairs of one block, one of them a row of ours, at equal bore and
// compression height whose domes lie 10 cc or more apart and whose ratios lie
// less than 0.03 points a cc apart, but those the makers' files set apart: the
// row of more dome first.
std::vector<std::pair<CatalogPlace, CatalogPlace>> FlatPairs() {
  std::vector<std::pair<CatalogPlace, CatalogPlace>> flat;
  for (const RowPair& p : PairsWithARowOfOurs()) {
    const double cc = p.fa.DomeVolume - p.fb.DomeVolume;
    if (p.fa.PistonBore == p.fb.PistonBore && p.fa.CompHeight == p.fb.CompHeight && cc >= 10 - 1e-4 &&
        p.ra - p.rb < 0.03 * cc - 1e-9 && !Apart("more-dome", p.a.make, p.a.block, {p.a.row, p.b.row}))
      flat.push_back({p.a, p.b});
  }
  return flat;
}

}  // namespace

// A piston is quoted at the ratio of the build it is made for, where a cc of
// dome is about a tenth of a point: in one block, at equal bore and compression
// height, a row whose dome is 10 cc or more above another's quotes a ratio at
// least 0.03 points per cc higher, but the pairs the makers' files set apart,
// where a row of the maker's own at a stated end of the block's ratios leaves
// the rows of ours beside it no room.
TEST(PistonMakers, MoreDomeQuotesAClearlyHigherRatio) {
  EXPECT_EQ(FlatPairs(), (std::vector<std::pair<CatalogPlace, CatalogPlace>>{}));
}

// A piston of another compression height is for another engine (another crank
// or rod), so it is quoted at another ratio: in one block, of the pairs of one
// bore and dome at heights .050 in. or more apart, most of the makers' own
// quote ratios 0.5 or more apart. The pairs of ours do so at least two thirds
// as often as the makers' own, and no two of ours of one bore and dome differ
// by more than the makers' own widest such pair. (This takes the place of a
// rule that kept ours at about one ratio whatever the height: a habit of our
// old builds, which gave every height nearly one stroke, and not of the
// makers' lists.)
TEST(PistonMakers, HeightSpreadsTheRatioAsTheMakersDo) {
  struct Tally {
    int pairs = 0, apart = 0;
    double widest = 0;
  };
  Tally makers, ours;
  std::vector<RowPair> atOtherHeights;
  for (const RowPair& p : RowPairs(false))
    if (p.a < p.b && (p.bothOurs || p.bothMakers) && p.fa.PistonBore == p.fb.PistonBore &&
        p.fa.DomeVolume == p.fb.DomeVolume && p.fa.CompHeight != p.fb.CompHeight)
      atOtherHeights.push_back(p);
  for (const RowPair& p : atOtherHeights) {
    Tally& t = p.bothOurs ? ours : makers;
    const double gap = std::abs(p.ra - p.rb);
    t.widest = std::max(t.widest, gap);
    if (std::abs(static_cast<double>(p.fa.CompHeight) - p.fb.CompHeight) < 0.050 - 1e-6) continue;
    ++t.pairs;
    if (gap >= 0.5 - 1e-9) ++t.apart;
  }
  ASSERT_GE(makers.pairs, 50);
  ASSERT_GE(ours.pairs, 500);
  EXPECT_GE(3 * ours.apart * makers.pairs, 2 * makers.apart * ours.pairs)
      << ours.apart << " of " << ours.pairs << " pairs of ours against the makers' " << makers.apart << " of "
      << makers.pairs;
  for (const RowPair& p : atOtherHeights)
    if (p.bothOurs && std::abs(p.ra - p.rb) > makers.widest + 1e-9)
      ADD_FAILURE() << p.a << " and " << p.b << " lie further apart than the makers' own widest pair";
}

namespace {

// Two pistons of one bore and compression height, their domes 4 cc or more
// apart, sit in one engine: the dome difference over the difference of
// 1 / (ratio - 1) is its swept volume, whatever its chamber and gasket. With
// each printed ratio taken as anything within 0.05 of it, true when some
// reading gives a stroke of 2.5 to 5.0 in.
bool ReadAsOneEngine(const RowPair& p) {
  return ReadsAsOneEngine(p.fa.PistonBore, p.fa.DomeVolume, p.ra, p.fb.DomeVolume, p.rb);
}

}  // namespace

// The pistons of one block come from one engine: of the pairs of one bore and
// compression height with domes 4 cc or more apart and a row of ours, at least
// 95 % read as an engine of 2.5 to 5.0 in. of stroke in every make with 20 such
// pairs or more (the makers' own rows do so in every pair). A ratio moved into
// a block's span by an offset, not by the chamber, fails it.
TEST(PistonMakers, PistonsOfOneBlockReadAsOneEngine) {
  std::map<std::string_view, std::pair<int, int>> perMake;  // pairs, pairs read otherwise
  for (const RowPair& p : PairsWithARowOfOurs()) {
    if (!(p.a < p.b) || p.fa.PistonBore != p.fb.PistonBore || p.fa.CompHeight != p.fb.CompHeight ||
        std::abs(static_cast<double>(p.fa.DomeVolume) - p.fb.DomeVolume) < 4 - 1e-4)
      continue;
    auto& [pairs, otherwise] = perMake[p.a.make];
    ++pairs;
    if (!ReadAsOneEngine(p)) ++otherwise;
  }
  for (const auto& [make, figures] : perMake) {
    const auto [pairs, otherwise] = figures;
    if (pairs >= 20) EXPECT_LE(otherwise * 100, pairs * 5) << make << ": " << otherwise << " of " << pairs << " pairs";
  }
}

namespace {

// The pairs of one of ours and one of the maker's in one block, at one bore
// and compression height with domes 4 cc or more apart (the maker's row
// first), and of them those that fit no one engine, but the pairs the makers'
// files set apart.
struct BesideTheMakers {
  int pairs = 0;
  std::vector<std::pair<CatalogPlace, CatalogPlace>> otherwise;
};
BesideTheMakers OursBesideTheMakers() {
  BesideTheMakers found;
  for (const RowPair& p : PairsWithARowOfOurs()) {
    if (p.bothOurs || MakersPlaces().count(p.a) == 0 || p.fa.PistonBore != p.fb.PistonBore ||
        p.fa.CompHeight != p.fb.CompHeight || std::abs(static_cast<double>(p.fa.DomeVolume) - p.fb.DomeVolume) < 4 - 1e-4)
      continue;
    ++found.pairs;
    if (!FitsOneEngine(p.fa.PistonBore, p.fa.DomeVolume, p.ra, p.fb.DomeVolume, p.rb) &&
        !Apart("one-engine", p.a.make, p.a.block, {p.a.row, p.b.row}))
      found.otherwise.push_back({p.a, p.b});
  }
  return found;
}

}  // namespace

// A row of ours beside a row of the maker's own shares its engine: every pair
// of one of ours and one of the maker's in one block, at one bore and
// compression height with domes 4 cc or more apart, reads as an engine of 2.5
// to 5.0 in. of stroke and a 50 to 125 cc chamber, but the pairs the makers'
// files set apart, where a stated figure or a kept rule leaves no ratio of one
// engine. The catalog holds many such pairs, so the check is not passed by
// finding none.
TEST(PistonMakers, OursBesideTheMakersShareItsEngine) {
  const BesideTheMakers found = OursBesideTheMakers();
  EXPECT_GE(found.pairs, 150);
  for (const auto& [makers, ours] : found.otherwise) ADD_FAILURE() << makers << " and " << ours << " fit no one engine";
}

namespace {

// The program's compression ratio of the build a piston is made for: the
// block's engine type with its typical chamber and gasket, and the crank and
// listed rod its compression height picks that put the piston at the deck.
double MadeForCompression(const PistonBlock& block, const PistonRowFields& f) {
  std::vector<std::string_view> keys;
  for (const PistonSelector& s : block.selectors)
    if (!s.key.empty()) keys.push_back(s.key);
  EngineCombination e = BuildFor(Engines(), keys, f.PistonBore, f.CompHeight, f.DomeVolume);
  e.HEAD = SignedText(TypicalChamber(keys[0]));
  return ComputeCompressionRatio(e).ratio;
}

}  // namespace

// Each row of ours quotes the ratio of the build it is made for, placed in its
// block's stated span: in one block, of two rows of ours, the one whose build
// gives 1.5 points more never quotes more than 0.3 points less.
TEST(PistonMakers, TypicalRatiosFollowTheBuildTheyAreMadeFor) {
  std::map<std::pair<std::string_view, std::size_t>, int> breaksPerBlock;
  for (const PistonMake& make : pistonMakes()) {
    const auto blocks = make.blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      std::vector<std::pair<double, double>> ours;  // build figure, printed ratio
      for (const RuleRow& r : RuleRowsOf(make.caption, b, blocks[b]))
        if (r.ours && r.ratio) ours.push_back({MadeForCompression(blocks[b], r.f), *r.ratio});
      for (const auto& [figA, ratioA] : ours)
        for (const auto& [figB, ratioB] : ours)
          if (figA > figB + 1.5 && ratioA < ratioB - 0.3 - 1e-9) ++breaksPerBlock[{make.caption, b}];
    }
  }
  EXPECT_TRUE(breaksPerBlock.empty());
  for (const auto& [block, n] : breaksPerBlock)
    ADD_FAILURE() << block.first << " block " << block.second << ": " << n << " pairs";
}

namespace {

// The chambers, in cc, with which a piston's build quotes its printed ratio
// (taken as anything within 0.05 of it) with a gasket of `gasket` in.
std::pair<double, double> ChambersQuoting(EngineCombination e, float gasket, double ratio) {
  e.GASKET = gasket;
  const double cidEighth = static_cast<double>(static_cast<float>(static_cast<double>(e.CID) / 8));
  const double half = static_cast<double>(e.BORE) * 0.5;
  const double above = half * half * 3.14159265358979 *
                       (static_cast<double>(e.GASKET) + e.DECK - e.ROD - e.CH - e.STROKE * 0.5);
  const auto chamber = [&](double r) { return (cidEighth / (r - 1) - above) / 0.06102 + e.VOLP; };
  return {chamber(ratio + 0.05), chamber(ratio - 0.05)};
}

// The most spans of a list that share one point.
int MostSharingAPoint(std::vector<std::pair<double, double>> spans) {
  std::vector<std::pair<double, int>> ends;
  for (const auto& [lo, hi] : spans) ends.push_back({lo, -1}), ends.push_back({hi, 1});
  std::sort(ends.begin(), ends.end());  // at one point, openings before closings
  int open = 0, most = 0;
  for (const auto& [at, step] : ends) most = std::max(most, open -= step);
  return most;
}

}  // namespace

// Each block is one engine: its rows of ours are quoted with one chamber and
// one gasket, the engine type's gasket at the block's first bore. Read back
// through its build with that gasket, each row's printed ratio gives the
// chamber it was quoted with; per make, at least 85 % of the rows of ours
// counted share their block's most common chamber (the others quote a stated
// end, stand beside a row of the maker's own in its engine, or are held by a
// rule or by the stated span, whose end a build beyond it quotes). And in
// every block the one gasket explains no fewer rows of ours than a gasket
// chosen row by row (by each row's own bore), which moves a row's chamber by
// its gasket's volume, a few cc: quoted that way, the blocks whose gasket
// changes with the bore fail it.
TEST(PistonMakers, EachBlockQuotesOneChamberAndGasket) {
  std::map<std::string_view, std::pair<int, int>> perMake;  // rows sharing the chamber, rows counted
  int gasketsTold = 0;  // blocks the two readings tell apart
  for (const PistonMake& make : pistonMakes()) {
    const auto blocks = make.blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      std::vector<std::string_view> keys;
      for (const PistonSelector& s : blocks[b].selectors)
        if (!s.key.empty()) keys.push_back(s.key);
      const auto rows = RuleRowsOf(make.caption, b, blocks[b]);
      const float firstBore = rows.front().f.PistonBore;
      std::vector<std::pair<double, double>> chambers, rowByRow;
      for (const RuleRow& r : rows) {
        if (!r.ours || !r.ratio) continue;
        const EngineCombination e = BuildFor(Engines(), keys, r.f.PistonBore, r.f.CompHeight, r.f.DomeVolume);
        chambers.push_back(ChambersQuoting(e, TypicalGasket(keys[0], firstBore, e.STROKE), *r.ratio));
        rowByRow.push_back(ChambersQuoting(e, TypicalGasket(keys[0], r.f.PistonBore, e.STROKE), *r.ratio));
      }
      if (chambers.empty()) continue;
      const int sharing = MostSharingAPoint(chambers), sharingRowByRow = MostSharingAPoint(rowByRow);
      perMake[make.caption].first += sharing;
      perMake[make.caption].second += static_cast<int>(chambers.size());
      gasketsTold += sharing != sharingRowByRow;
      EXPECT_GE(sharing, sharingRowByRow) << make.caption << " block " << b << ": a gasket row by row explains more rows";
    }
  }
  EXPECT_GT(gasketsTold, 0);
  for (const auto& [make, figures] : perMake) {
    const auto [sharing, counted] = figures;
    EXPECT_GE(sharing * 100, counted * 85) << make << ": " << sharing << " of " << counted << " rows share one chamber";
  }
}

// ---- The order, forms and relisting every make keeps --------------------------

namespace {

namespace k = engine_keys;

// Rows of one block, from `first` to `last` (0-based), that once chosen list
// `listed` for `key` (-1: no list) instead of their own block.
struct RowsListingElsewhere {
  std::size_t block, first, last;
  std::string_view key;
  int listed;
};

// What each make's list states of its order, forms and rows: how far the
// maker's order goes (blocks named in `heightOrdered` run by height as well),
// where it breaks, the rows not of the standard form, the blocks that hold a
// text twice and the rows whose bore leads to another block.
struct PistonMakeRules {
  std::string_view make;
  PistonOrder order;
  std::vector<PistonOrderBreak> orderBreaks = {};
  std::size_t oddRows = 0;
  std::vector<std::size_t> blocksWithATextTwice = {};
  std::vector<RowsListingElsewhere> elsewhere = {};
  std::vector<std::size_t> heightOrdered = {};
};

const std::vector<PistonMakeRules>& MakeRules() {
  static const std::vector<PistonMakeRules> rules = {
      {"OEM", PistonOrder::Bore, {}, 11},
      {"Arias", PistonOrder::Bore},
      {"Childs and Albert", PistonOrder::BoreHeightDome,
       {{1, 47, "same piston"}, {3, 2, "height rises"}, {3, 4, "height rises"}, {3, 6, "height rises"},
        {3, 9, "height rises"}, {6, 1, "dome rises"}, {6, 3, "dome rises"}, {6, 5, "dome rises"}},
       2, {1}},
      {"Diamond", PistonOrder::BoreHeightDome},
      {"JE Pistons", PistonOrder::BoreHeightDome, {{0, 4, "same piston"}, {0, 7, "same piston"}}, 1},
      {"Lunati", PistonOrder::BoreHeight},
      {"Manley", PistonOrder::BoreHeightDome, {{1, 9, "same piston"}, {1, 16, "same piston"}}},
      {"Ross", PistonOrder::BoreHeightDome,
       {{0, 36, "same piston"}, {6, 1, "same piston"}, {6, 4, "same piston"}, {12, 2, "height rises"},
        {12, 9, "height rises"}, {12, 10, "height rises"}},
       0, {0}},
      // Its own test holds the order inside a bore, which runs its own way.
      {"Silv-O-Lite", PistonOrder::Bore, {}, 1},
      {"Speed-Pro", PistonOrder::BoreHeight, {}, 37, {}, {{15, 11, 18, k::MoparA, 16}}},
      {"TRW", PistonOrder::Bore, {}, 10, {}, {}, {1, 2, 3}},
      {"Wiseco", PistonOrder::BoreHeightDome, {{3, 2, "dome rises"}, {9, 1, "height rises"}, {9, 3, "dome rises"}}, 0,
       {}, {{10, 1, 2, k::MoparA, -1}}},
      {"Probe", PistonOrder::BoreHeight},
      {"BRC", PistonOrder::BoreHeightDome, {{0, 12, "same piston"}}, 0, {0}},
      {"SRP", PistonOrder::BoreHeightDome, {{4, 2, "same piston"}}, 0, {}, {{7, 1, 2, k::MoparA, 8}}},
  };
  return rules;
}

// The breaks of a make's order inside its blocks (bores never fall, then as
// far as the maker goes): those between two rows of the maker's own, or those
// at or after a row of ours, but the rows the makers' files set apart.
std::vector<PistonOrderBreak> OrderBreaks(const PistonMakeRules& rules, bool atARowOfOurs) {
  std::vector<PistonOrderBreak> breaks;
  const auto blocks = findPistonMake(rules.make)->blocks();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const bool byHeight = std::find(rules.heightOrdered.begin(), rules.heightOrdered.end(), b) != rules.heightOrdered.end();
    for (PistonOrderBreak br : PistonOrderBreaks(blocks.subspan(b, 1), byHeight ? PistonOrder::BoreHeight : rules.order)) {
      br.block = b;
      const bool ours = !MakersPlaces().count({rules.make, b, br.row - 1}) || !MakersPlaces().count({rules.make, b, br.row});
      if (ours == atARowOfOurs && !(ours && Apart("order", rules.make, b, {br.row}))) breaks.push_back(br);
    }
  }
  return breaks;
}

}  // namespace

// Every make keeps its maker's order inside a block (bores never fall, then as
// far as the maker goes, with the breaks its list shows between its own rows
// and, at a row of ours, the breaks its file sets apart), has its stated rows
// of odd form and no others, holds a text twice only where its list does, and
// a row once chosen lists its own block again but where the list says not.
TEST(PistonMakers, OrderFormsAndRelistingOfEveryMake) {
  ASSERT_EQ(MakeRules().size(), pistonMakes().size());
  for (const PistonMakeRules& rules : MakeRules()) {
    SCOPED_TRACE(std::string(rules.make));
    const PistonMake* make = findPistonMake(rules.make);
    ASSERT_NE(make, nullptr);
    const auto blocks = make->blocks();

    std::size_t odd = 0;
    std::vector<std::size_t> twice;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const std::set<std::string_view> texts(blocks[b].rows.begin(), blocks[b].rows.end());
      if (texts.size() != blocks[b].rows.size()) twice.push_back(b);
      for (std::string_view row : blocks[b].rows) odd += IsStandardPistonRow(row) ? 0 : 1;
    }
    EXPECT_EQ(OrderBreaks(rules, false), rules.orderBreaks);
    EXPECT_EQ(OrderBreaks(rules, true), std::vector<PistonOrderBreak>{});
    EXPECT_EQ(odd, rules.oddRows);
    EXPECT_EQ(twice, rules.blocksWithATextTwice);

    std::vector<PistonRowElsewhere> moved;
    for (const RowsListingElsewhere& e : rules.elsewhere)
      for (std::size_t i = e.first; i <= e.last; ++i) moved.push_back({blocks[e.block].rows[i], e.key, e.listed});
    EXPECT_EQ(PistonRowsListingElsewhere(rules.make, blocks), moved);
  }
}

// Wherever the piston picker offers a make, the make has a list.
TEST(PistonMakers, EveryMakeThePickerOffersHasAList) {
  for (const PistonMake& make : pistonMakes()) ExpectPistonListWherePickerOffers(make.caption);
}

// Each row or pair of rows a makers' file sets apart from a rule is one that
// the rule would find at fault without it: left out, the rule breaks.
TEST(PistonMakers, EveryRowSetApartIsNeeded) {
  const auto orderBreaks = [] {
    for (const PistonMakeRules& rules : MakeRules())
      if (!OrderBreaks(rules, true).empty()) return true;
    return false;
  };
  const std::map<std::string_view, std::function<bool()>> rules = {
      {"short-block", [] { return !ProudRows().empty(); }},
      {"more-dome", [] { return !FlatPairs().empty(); }},
      {"one-engine", [] { return !OursBesideTheMakers().otherwise.empty(); }},
      {"order", orderBreaks},
  };
  for (const auto& [name, rows] : makers_pistons::kApartRules) EXPECT_TRUE(rules.count(name)) << "no test of " << name;
  std::map<std::string_view, bool> standing;  // whether each rule breaks as it stands
  int facts = 0;
  for (const makers_pistons::MakersList& list : MakersPistonLists().lists)
    for (const makers_pistons::ApartRows& a : list.apart) {
      ++facts;
      const std::string where = "makers/pistons/" + list.stem + ".txt:" + std::to_string(a.line);
      const auto rule = rules.find(a.rule);
      ASSERT_NE(rule, rules.end()) << where << ": no test of the rule " << a.rule;
      if (!standing.count(a.rule)) standing[a.rule] = rule->second();
      EXPECT_FALSE(standing[a.rule]) << where << ": the rule breaks as it stands";
      gLeftOut = &a;
      const bool breaks = rule->second();
      gLeftOut = nullptr;
      EXPECT_TRUE(breaks) << where << " is not needed";
    }
  EXPECT_GT(facts, 0);
}
