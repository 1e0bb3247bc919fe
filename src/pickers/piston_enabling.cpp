/*
 * Decides which piston makes the picker offers for an engine type and bore, using a first-match
 * table of engine-type and bore selectors. EnabledFor walks kTable in order and returns the make
 * list of the first row whose selectors match, or "OEM" alone when none does. PistonMakesEnabled
 * then keeps only the catalog's make captions that appear in that list, so the result follows the
 * order of pistonMakes() and not the order written in the table. Several rows share one list
 * array, and the order of rows for each engine type matters because an earlier match wins.
 */
#include "pickers/piston_enabling.h"

#include <algorithm>
#include <array>
#include <span>

#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"

namespace plemvar {
namespace {

using namespace engine_keys;

// One line of the table: the engine types and bores it covers and the makes
// it enables.
struct EnablingRow {
  // Two selectors per row. The big-block Chevy and Mopar B/RB rows are built by ForBBChevy and
  // ForMoparBRB, and other rows come from ForKey.
  std::array<PistonSelector, 2> selectors;
  // Points into one of the constexpr arrays below, which have static storage, so the span stays
  // valid for the whole program.
  std::span<const std::string_view> makes;
};

// Also the fallback that EnabledFor returns when no row matches.
constexpr std::string_view kOemOnly[] = {"OEM"};
constexpr std::string_view kOemSpeedTrw[] = {"OEM", "Speed-Pro", "TRW"};
constexpr std::string_view kAll[] = {"OEM",    "Arias",   "BRC",         "Childs and Albert", "Diamond",
                                     "JE Pistons", "Lunati", "Manley", "Probe", "Ross",
                                     "Silv-O-Lite", "Speed-Pro", "SRP", "TRW", "Wiseco"};
constexpr std::string_view kAllButLunati[] = {"OEM",    "Arias", "BRC",   "Childs and Albert", "Diamond",
                                              "JE Pistons", "Manley", "Probe", "Ross", "Silv-O-Lite",
                                              "Speed-Pro", "SRP", "TRW", "Wiseco"};
constexpr std::string_view kSbBigSmallBore[] = {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro", "TRW"};
constexpr std::string_view kBbSmall[] = {"OEM", "Silv-O-Lite", "Speed-Pro"};
constexpr std::string_view kBbMid[] = {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro"};
// This list and kBb45 leave out "OEM", so those big-block Chevy bore bands offer no OEM pistons.
constexpr std::string_view kBb444[] = {"JE Pistons", "Wiseco"};
constexpr std::string_view kBb45[] = {"Arias", "BRC",   "Diamond",   "JE Pistons", "Manley",
                                      "Probe", "Ross",  "Speed-Pro", "SRP",        "Wiseco"};
constexpr std::string_view kFord351W[] = {"OEM",   "BRC",  "Childs and Albert", "Diamond", "JE Pistons",
                                          "Probe", "Ross", "Silv-O-Lite", "Speed-Pro", "SRP", "TRW", "Wiseco"};
constexpr std::string_view kFord351_400[] = {"OEM",  "Arias", "BRC",         "Childs and Albert", "Probe",
                                             "Ross", "Silv-O-Lite", "Speed-Pro", "TRW", "Wiseco"};
constexpr std::string_view kFeSmall[] = {"OEM", "Ross", "Silv-O-Lite", "Speed-Pro", "TRW"};
constexpr std::string_view kFeMid[] = {"OEM", "Ross", "Silv-O-Lite", "Speed-Pro", "TRW", "Wiseco"};
// The third list with no "OEM"; it covers the largest Ford FE bores.
constexpr std::string_view kFeLarge[] = {"Arias", "JE Pistons", "Ross", "TRW", "Wiseco"};
constexpr std::string_view kFord429_460[] = {"OEM",         "Arias",     "BRC", "Childs and Albert", "JE Pistons",
                                             "Silv-O-Lite", "Speed-Pro", "SRP", "TRW",               "Wiseco"};
constexpr std::string_view kMoparAMid[] = {"OEM",  "Arias",       "Childs and Albert", "Diamond", "Ross",
                                           "Silv-O-Lite", "Speed-Pro", "SRP", "TRW", "Wiseco"};
constexpr std::string_view kMoparALarge[] = {"OEM", "Diamond", "Ross", "Speed-Pro", "SRP", "TRW"};
constexpr std::string_view kMoparBMid[] = {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro", "TRW"};
constexpr std::string_view kMoparBLarge[] = {"OEM", "Arias", "Ross", "Silv-O-Lite", "TRW", "Wiseco"};

// Tested in order; the first line that matches decides.
constexpr EnablingRow kTable[] = {
    {ForKey(SBChevySmallJournal, BoreBelow(kBore3_875)), kOemOnly},
    {ForKey(SBChevySmallJournal, BoreBetween(kBore3_875, kBore4_0)), kOemSpeedTrw},
    {ForKey(SBChevySmallJournal, BoreFrom(kBore4_0)), kAll},
    {ForKey(SBChevyBigJournal, BoreBelow(kBore3_875)), kSbBigSmallBore},
    {ForKey(SBChevyBigJournal, BoreBetween(kBore3_875, kBore4_0)), kOemSpeedTrw},
    {ForKey(SBChevyBigJournal, BoreFrom(kBore4_0)), kAll},
    {ForBBChevy(BoreBelow(kBore4_125)), kBbSmall},
    {ForBBChevy(BoreBetween(kBore4_125, kBore4_25)), kBbMid},
    {ForBBChevy(BoreBetween(kBore4_25, kBore4_44)), kAllButLunati},
    {ForBBChevy(BoreBetween(kBore4_44, kBore4_5)), kBb444},
    {ForBBChevy(BoreFrom(kBore4_5)), kBb45},
    {ForKey(Ford289_302, AnyBore()), kAllButLunati},
    {ForKey(Ford351W, AnyBore()), kFord351W},
    {ForKey(Ford351_400, AnyBore()), kFord351_400},
    {ForKey(FordFE, BoreBelow(kBore4_13)), kFeSmall},
    {ForKey(FordFE, BoreBetween(kBore4_13, kBore4_23)), kFeMid},
    {ForKey(FordFE, BoreFrom(kBore4_23)), kFeLarge},
    {ForKey(Ford429_460, AnyBore()), kFord429_460},
    {ForKey(MoparA, BoreBelow(kBore4_0)), kOemSpeedTrw},
    {ForKey(MoparA, BoreBetween(kBore4_0, kBore4_04)), kMoparAMid},
    {ForKey(MoparA, BoreFrom(kBore4_04)), kMoparALarge},
    {ForMoparBRB(BoreBelow(kBore4_25)), kOemOnly},
    {ForMoparBRB(BoreBetween(kBore4_25, kBore4_32)), kMoparBMid},
    {ForMoparBRB(BoreFrom(kBore4_32)), kMoparBLarge},
};

// Returns the make list of the first table row that matches. Bore bands for one engine type are
// written from small to large. Each band row is reached only after the earlier rows for that key
// have failed, so placing a broader row earlier would hide the rows after it.
std::span<const std::string_view> EnabledFor(std::string_view key, float bore) {
  for (const EnablingRow& row : kTable) {
    // Wraps the row's two selectors in a value-initialised PistonBlock so that its matching rule
    // is used, and returns on the first hit.
    if (PistonBlock{row.selectors, {}}.matches(key, bore)) return row.makes;
  }
  // No row claimed the key and bore, which also covers "" and any unknown key.
  return kOemOnly;
}

}  // namespace

// Example: for a key and bore whose row gives {"OEM", "Speed-Pro", "TRW"}, the result holds those
// three captions, in the order they appear in pistonMakes().
std::vector<std::string_view> PistonMakesEnabled(std::string_view engineTypeKey, float bore) {
  std::span<const std::string_view> on = EnabledFor(engineTypeKey, bore);
  std::vector<std::string_view> out;
  for (const PistonMake& make : pistonMakes()) {
    // A linear search per make, which is fine for lists of at most fifteen entries. Any caption in
    // a table list that no catalog make carries is silently dropped.
    if (std::find(on.begin(), on.end(), make.caption) != on.end()) out.push_back(make.caption);
  }
  return out;
}

}  // namespace plemvar
