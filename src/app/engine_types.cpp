/*
 * Holds the engine-type catalog as constant tables and answers lookups on it by family text or
 * engine type key. EngineTypeOptions maps a family to its option captions and keys, BoreStrokeRows
 * maps a key to its fixed-width CID/bore/stroke rows, and ApplyEngineTypeDefaults writes stock
 * deck, gasket and rocker values chosen by key, bore and stroke. StockRockerRatio ties these
 * together: it reads bore and stroke back out of a key's rows, picks the row nearest the given
 * values, and runs ApplyEngineTypeDefaults on a scratch combination to get the ratio. The keys in
 * the option tables must match the strings the lookups compare exactly.
 */
#include "app/engine_types.h"

#include <array>
#include <limits>
#include <vector>

#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"

namespace plemvar {

namespace {

// The second field of each option is the key that BoreStrokeRows and ApplyEngineTypeDefaults
// compare against; a caption can change freely, but a key must change in every comparison of it at
// once.
constexpr std::array<EngineTypeOption, 4> kChevy{{
    {"Small Block - small rod journal", "SB Chevy - small journal"},
    {"Small Block - big rod journal", "SB Chevy - big journal"},
    {"Big Block - cast iron", "BB Chevy - cast iron"},
    {"Big Block - Aluminum", "BB Chevy - Aluminum"},
}};
constexpr std::array<EngineTypeOption, 5> kFord{{
    {"289 - 302", "Ford 289-302"},
    {"351 Winsor", "Ford 351W"},
    {"351C, 351M, 400", "Ford 351-400"},
    {"390, 427, 428", "Ford FE block"},
    {"429 - 460", "Ford 429-460"},
}};
constexpr std::array<EngineTypeOption, 3> kMopar{{
    {"A block - 318, 340, 360", "Mopar A block"},
    {"B block - 350, 361, 383, 400", "Mopar B block"},
    {"RB blk - 383, 413, 426, 440", "Mopar RB Block"},
}};

// Rows are fixed-width text read by column, so their spacing matters: StockRockerRatio takes the
// bore from columns 9-13 and the stroke from 20-24, and the list shows them under a heading
// aligned to the same columns.
constexpr std::array<std::string_view, 3> kSbSmall{" 283    3.875      3.000", " 302    4.000      3.000",
                                                   " 327    4.000      3.250"};
constexpr std::array<std::string_view, 10> kSbBig{
    " 302    4.000      3.000", " 307    3.875      3.250", " 305    3.736      3.480", " 327    4.000      3.250",
    " 350    4.000      3.480", " 358    4.000      3.560", " 377    4.000      3.750", " 347    4.125      3.250",
    " 372    4.125      3.480", " 400    4.125      3.750"};
constexpr std::array<std::string_view, 4> kBbIron{" 396    4.094      3.760", " 402    4.125      3.760",
                                                  " 427    4.250      3.760", " 454    4.250      4.000"};
constexpr std::array<std::string_view, 3> kBbAlu{" 465    4.440      3.760", " 495    4.440      4.000",
                                                 " 510    4.500      4.000"};
constexpr std::array<std::string_view, 2> kF289{" 289    4.000      2.870", " 302    4.000      3.000"};
constexpr std::array<std::string_view, 1> kF351W{" 351    4.000      3.50"};
constexpr std::array<std::string_view, 2> kF351C{" 351    4.000      3.500", " 400    4.000      4.000"};
constexpr std::array<std::string_view, 3> kFE{" 390    4.050      3.780", " 427    4.230      3.780",
                                              " 428    4.130      3.980"};
constexpr std::array<std::string_view, 2> kF429{" 429    4.360      3.590", " 460    4.360      3.850"};
constexpr std::array<std::string_view, 3> kMoparA{" 318    3.910      3.310", " 340    4.040      3.310",
                                                  " 360    4.000      3.580"};
constexpr std::array<std::string_view, 4> kMoparB{" 350    4.060      3.380", " 361    4.120      3.380",
                                                  " 383    4.250      3.380", " 400    4.340      3.380"};
constexpr std::array<std::string_view, 4> kMoparRB{" 383    4.030      3.750", " 413    4.120      3.700",
                                                   " 426    4.250      3.750", " 440    4.320      3.750"};

}  // namespace

// A family not listed gives an empty span, so a caller that sizes its options from it shows none.
std::span<const EngineTypeOption> EngineTypeOptions(std::string_view family) {
  if (family == "Chevy") return kChevy;
  if (family == "Ford") return kFord;
  if (family == "Mopar") return kMopar;
  return {};
}

std::span<const std::string_view> EngineTypeKeys() { return engine_keys::All; }

// A key not listed gives an empty span; StockRockerRatio then returns its previous value
// unchanged.
std::span<const std::string_view> BoreStrokeRows(std::string_view key) {
  if (key == "SB Chevy - small journal") return kSbSmall;
  if (key == "SB Chevy - big journal") return kSbBig;
  if (key == "BB Chevy - cast iron") return kBbIron;
  if (key == "BB Chevy - Aluminum") return kBbAlu;
  if (key == "Ford 289-302") return kF289;
  if (key == "Ford 351W") return kF351W;
  if (key == "Ford 351-400") return kF351C;
  if (key == "Ford FE block") return kFE;
  if (key == "Ford 429-460") return kF429;
  if (key == "Mopar A block") return kMoparA;
  if (key == "Mopar B block") return kMoparB;
  if (key == "Mopar RB Block") return kMoparRB;
  return {};
}

// Only the fields a branch names are written; a key matching no branch, or a bore or stroke a
// branch does not list, leaves those fields as they were. The bore and stroke tests are exact
// float compares, so they hit only values read from the rows: an SB Chevy bore of 4.030, for
// example, keeps its previous gasket.
void ApplyEngineTypeDefaults(EngineCombination& e) {
  const std::string& k = e.enginetype;
  // Sets the working ratio and the stock one together, so the valve-clearance test (ROCKER above
  // Stock_Rocker) starts out false for a freshly applied engine type.
  auto rocker = [&e](float r) { e.ROCKER = e.Stock_Rocker = r; };
  if (k == "SB Chevy - small journal" || k == "SB Chevy - big journal") {
    rocker(1.5f);
    e.DECK = 9.025f;
    if (e.BORE == 3.875f) e.GASKET = 0.016f;
    else if (e.BORE == 4.0f) e.GASKET = 0.022f;
    else if (e.BORE == 4.125f) e.GASKET = 0.038f;
  } else if (k == "BB Chevy - cast iron" || k == "BB Chevy - Aluminum") {
    rocker(1.7f);
    e.DECK = 9.8f;
    // The thresholds are strict: bore 4.5 (the 510) gives 0, bore 4.44 (the 465) gives 0.045, and
    // bore 4.25 (the 427) gives 0.022.
    if (e.BORE > 4.44f) e.GASKET = 0;
    else if (e.BORE > 4.25f) e.GASKET = 0.045f;
    else e.GASKET = 0.022f;
  } else if (k == "Ford 289-302") {
    // A stroke other than 2.87 or 3.0 leaves the rocker as it was; StockRockerRatio avoids that by
    // passing the nearest listed stroke.
    if (e.STROKE == 2.87f) rocker(1.6f);
    else if (e.STROKE == 3.0f) rocker(1.61f);
    e.DECK = 8.206f;
    e.GASKET = 0.047f;
  } else if (k == "Ford 351W") {
    rocker(1.6f);
    e.DECK = 9.503f;
    e.GASKET = 0.038f;
  } else if (k == "Ford 351-400") {
    rocker(1.73f);
    // Stroke 3.5 is the 351 row; any other stroke, such as 4.0 for the 400, takes the taller deck
    // and thinner gasket.
    if (e.STROKE == 3.5f) {
      e.DECK = 9.206f;
      e.GASKET = 0.047f;
    } else {
      e.DECK = 10.302f;
      e.GASKET = 0.038f;
    }
  } else if (k == "Ford FE block") {
    // Of the listed rows only the 427 (4.23/3.78) matches; 4.05/3.98 is the extra case
    // StockRockerRatio adds. The 390 and 428 rows get 1.76.
    bool tall = (e.BORE == 4.05f && e.STROKE == 3.98f) || (e.BORE == 4.23f && e.STROKE == 3.78f);
    rocker(tall ? 1.73f : 1.76f);
    e.DECK = 10.17f;
    e.GASKET = 0.04f;
  } else if (k == "Ford 429-460") {
    rocker(1.75f);
    e.DECK = 10.322f;
    e.GASKET = 0.041f;
  } else if (k == "Mopar A block") {
    rocker(1.5f);
    e.DECK = 9.6f;
    e.GASKET = 0.04f;
  } else if (k == "Mopar B block") {
    rocker(1.5f);
    e.DECK = 9.98f;
    e.GASKET = 0.02f;
  } else if (k == "Mopar RB Block") {
    rocker(1.5f);
    e.DECK = 10.725f;
    e.GASKET = 0.02f;
  }
}

// Builds candidate points from the key's rows, picks the one with the smallest squared distance to
// (bore, stroke), then reads the ratio ApplyEngineTypeDefaults gives for it. Example: Ford 289-302
// with bore 4.0 and stroke 2.95 is 0.0064 from the 2.87 row and 0.0025 from the 3.0 row, so the
// 3.0 row wins and the result is 1.61.
float StockRockerRatio(std::string_view engineTypeKey, float bore, float stroke, float previous) {
  struct Case {
    float bore, stroke;
  };
  // The bore and stroke of every row of the engine type, and the ones its
  // stock ratio names beyond them.
  std::vector<Case> cases;
  for (std::string_view row : BoreStrokeRows(engineTypeKey))
    cases.push_back({static_cast<float>(ColumnValue(row, 9, 13)), static_cast<float>(ColumnValue(row, 20, 24))});
  if (engineTypeKey == "Ford FE block") cases.push_back({4.05f, 3.98f});
  // No rows and no extra case means the key is not listed: there is nothing to match, so the
  // caller's ratio stands.
  if (cases.empty()) return previous;

  const Case* nearest = &cases.front();
  double best = std::numeric_limits<double>::infinity();
  for (const Case& c : cases) {
    const double db = static_cast<double>(c.bore) - bore, ds = static_cast<double>(c.stroke) - stroke;
    const double d = db * db + ds * ds;
    // Strict less-than keeps the first of equally near rows, so list order breaks ties.
    if (d < best) {
      best = d;
      nearest = &c;
    }
  }
  // The scratch combination carries only the key, bore, stroke and previous ratio; the deck and
  // gasket it also gets are dropped, and a branch that sets no ratio hands back previous.
  EngineCombination e;
  e.enginetype = std::string(engineTypeKey);
  e.BORE = nearest->bore;
  e.STROKE = nearest->stroke;
  e.Stock_Rocker = previous;
  ApplyEngineTypeDefaults(e);
  return e.Stock_Rocker;
}

}  // namespace plemvar
