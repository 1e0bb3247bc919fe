/*
 * Holds the registry of the fourteen cam makes and turns engine type keys into catalog groups. A
 * make is found by its exact caption; camRows then maps the key to a group and asks the make's
 * catalog function for that group's list. camMakeServes answers from the make's group bit set
 * instead, without touching the catalog. readCamRow splits one fixed-column row into its seven
 * numbers and its lifter code.
 */
#include "catalogs/cams/cam_catalog.h"

#include "base/numtext.h"
#include "catalogs/cams/cam_tables.h"
#include "catalogs/engine_type_keys.h"

namespace plemvar {

namespace {

// Group sets are bit masks over the nine groups: kAllCamGroups is 511 (bits 0-8), and clearing
// FordFE (bit 5, value 32) leaves 479.
constexpr unsigned kSmallBlockChevyOnly = camGroupBit(CatalogEngineGroup::SBChevy);
constexpr unsigned kAllBut351W = kAllCamGroups & ~camGroupBit(CatalogEngineGroup::Ford351W);
constexpr unsigned kAllButFE = kAllCamGroups & ~camGroupBit(CatalogEngineGroup::FordFE);

// The registry: one line per make, in the order the pickers test their options.
constexpr CamMake kCamMakes[] = {
    {"OEM", "OEM", kAllCamGroups, &cam_tables::Oem},
    {"Cam Motion", "Cam Motion", kAllButFE, &cam_tables::CamMotion},
    {"Cam Techniques", "Cam Techniques", kAllCamGroups, &cam_tables::CamTechniques},
    {"Competition Cams", "Competition Cams", kAllCamGroups, &cam_tables::CompetitionCams},
    {"Crane", "Crane", kAllCamGroups, &cam_tables::Crane},
    {"Crower", "Crower", kAllCamGroups, &cam_tables::Crower},
    {"Edelbrock", "Edelbrock", kAllCamGroups, &cam_tables::Edelbrock},
    {"Isky", "Isky", kAllCamGroups, &cam_tables::Isky},
    {"Lunati", "Lunati", kAllCamGroups, &cam_tables::Lunati},
    {"Schneider", "Schneider", kAllCamGroups, &cam_tables::Schneider},
    {"Super Stock Industries", "Super Stock Industries", kSmallBlockChevyOnly, &cam_tables::SuperStock},
    {"TRW", "TRW", kAllCamGroups, &cam_tables::Trw},
    {"Ultradyne", "Ultradyne", kAllBut351W, &cam_tables::Ultradyne},
    {"Wolverine", "Wolverine", kAllCamGroups, &cam_tables::Wolverine},
};

}  // namespace

// Keys are compared as whole texts, with case; two keys share the SBChevy group and two share
// MoparBRB, and any unmatched key yields no group.
std::optional<CatalogEngineGroup> catalogEngineGroup(std::string_view key) {
  namespace k = engine_keys;
  if (key == k::SBChevySmallJournal || key == k::SBChevyBigJournal) return CatalogEngineGroup::SBChevy;
  if (key == k::BBChevyCastIron || key == k::BBChevyAluminum) return CatalogEngineGroup::BBChevy;
  if (key == k::Ford289_302) return CatalogEngineGroup::Ford289_302;
  if (key == k::Ford351W) return CatalogEngineGroup::Ford351W;
  if (key == k::Ford351_400) return CatalogEngineGroup::Ford351_400;
  if (key == k::FordFE) return CatalogEngineGroup::FordFE;
  if (key == k::Ford429_460) return CatalogEngineGroup::Ford429_460;
  if (key == k::MoparA) return CatalogEngineGroup::MoparA;
  if (key == k::MoparB || key == k::MoparRB) return CatalogEngineGroup::MoparBRB;
  return std::nullopt;
}

std::string_view catalogEngineGroupLabel(CatalogEngineGroup group) {
  switch (group) {
    case CatalogEngineGroup::SBChevy: return "SB Chevy";
    case CatalogEngineGroup::BBChevy: return "BB Chevy";
    case CatalogEngineGroup::Ford289_302: return "Ford 289-302";
    case CatalogEngineGroup::Ford351W: return "Ford 351W";
    case CatalogEngineGroup::Ford351_400: return "Ford 351-400";
    case CatalogEngineGroup::FordFE: return "Ford FE block";
    case CatalogEngineGroup::Ford429_460: return "Ford 429-460";
    case CatalogEngineGroup::MoparA: return "Mopar A block";
    case CatalogEngineGroup::MoparBRB: return "Mopar B/RB";
  }
  // Reached only for a value outside the enumerators, which gets an empty label.
  return {};
}

std::span<const std::string_view> CamCatalog::rows(CatalogEngineGroup group) const {
  switch (group) {
    case CatalogEngineGroup::SBChevy: return sbChevy;
    case CatalogEngineGroup::BBChevy: return bbChevy;
    case CatalogEngineGroup::Ford289_302: return ford289_302;
    case CatalogEngineGroup::Ford351W: return ford351W;
    case CatalogEngineGroup::Ford351_400: return ford351_400;
    case CatalogEngineGroup::FordFE: return fordFE;
    case CatalogEngineGroup::Ford429_460: return ford429_460;
    case CatalogEngineGroup::MoparA: return moparA;
    case CatalogEngineGroup::MoparBRB: return moparBRB;
  }
  // Reached only for a value outside the enumerators, which gets an empty list.
  return {};
}

std::span<const CamMake> camMakes() { return kCamMakes; }

// Linear scan in registry order; the first caption that matches exactly wins.
const CamMake* findCamMake(std::string_view caption) {
  for (const CamMake& make : kCamMakes) {
    if (make.caption == caption) return &make;
  }
  return nullptr;
}

std::span<const std::string_view> camRows(std::string_view make, CatalogEngineGroup group) {
  const CamMake* m = findCamMake(make);
  // A missing make or a make without a catalog function gives an empty span, as does a group whose
  // list is empty in the make's catalog.
  if (m == nullptr || m->catalog == nullptr) return {};
  return m->catalog().rows(group);
}

std::span<const std::string_view> camRows(std::string_view make, std::string_view engineTypeKey) {
  const std::optional<CatalogEngineGroup> group = catalogEngineGroup(engineTypeKey);
  // An unknown key ends the lookup before the make is searched.
  if (!group) return {};
  return camRows(make, *group);
}

bool camMakeServes(std::string_view make, std::string_view engineTypeKey) {
  const CamMake* m = findCamMake(make);
  const std::optional<CatalogEngineGroup> group = catalogEngineGroup(engineTypeKey);
  // True only when the make exists, the key has a group and that group's bit is set in the make's
  // mask.
  return m != nullptr && group && (m->groups & camGroupBit(*group)) != 0;
}

std::string_view camLifterCode(std::string_view row) {
  // A 40-character row yields columns 39-40, such as "H "; a row of two characters or fewer is
  // returned whole.
  return row.size() <= 2 ? row : row.substr(row.size() - 2);
}

CamRowFields readCamRow(std::string_view row) {
  // Each field reads its 1-based inclusive columns through ColumnValue.
  auto field = [row](CamColumns c) { return ColumnValue(row, c.from, c.to); };
  CamRowFields f;
  f.IntDur = field(kCamIntDur);
  f.ExhDur = field(kCamExhDur);
  f.IntLift = field(kCamIntLift);
  f.ExhLift = field(kCamExhLift);
  f.IntCL = field(kCamIntCL);
  f.ExhCL = field(kCamExhCL);
  f.LobeSep = field(kCamLobeSep);
  // The code is a view into the row, so the caller's row text must outlive the returned fields.
  f.LifterCode = camLifterCode(row);
  return f;
}

}  // namespace plemvar
