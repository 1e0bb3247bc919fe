// The camshaft catalog: fourteen makes, each with up to nine lists of cam rows,
// one for each engine group.
//
// A cam row is a 40-character text with fixed columns (counted from 1):
//
//   col  1      blank
//   cols 2-4    IntDur   intake duration, degrees at .050 in. lift
//   col  5      "/"
//   cols 6-8    ExhDur   exhaust duration
//   cols 9-11   blanks
//   cols 12-14  IntLift  intake valve lift, thousandths of an inch
//   col  15     "/"
//   cols 16-18  ExhLift  exhaust valve lift
//   cols 19-21  blanks
//   cols 22-24  IntCL    intake lobe centerline, degrees
//   col  25     "/"
//   cols 26-28  ExhCL    exhaust lobe centerline
//   cols 29-31  blanks
//   cols 32-34  LobeSep  lobe separation, degrees (catalog figure, not derived)
//   cols 35-38  blanks
//   cols 39-40  lifter code: "H " hydraulic, "S " solid, "R " roller,
//               "HR" hydraulic roller ("M " and "HM" occur and mean none of them)
//
// Each list keeps the order the cross reference's searches rely on: the rows
// of one lifter code stand together, the codes in the order "H ", "HM", "HR",
// "M ", "R ", "S ", and within a code the intake duration never falls. Lists
// are constant data, listed as stored: never sorted, filtered or de-duplicated.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace plemvar {

// The nine groups under which every cam make files its lists.
enum class CatalogEngineGroup {
  SBChevy,      // "SB Chevy - small journal", "SB Chevy - big journal"
  BBChevy,      // "BB Chevy - cast iron", "BB Chevy - Aluminum"
  Ford289_302,  // "Ford 289-302"
  Ford351W,     // "Ford 351W"
  Ford351_400,  // "Ford 351-400"
  FordFE,       // "Ford FE block"
  Ford429_460,  // "Ford 429-460"
  MoparA,       // "Mopar A block"
  MoparBRB,     // "Mopar B block", "Mopar RB Block"
};

inline constexpr std::array<CatalogEngineGroup, 9> kCatalogEngineGroups = {
    CatalogEngineGroup::SBChevy,     CatalogEngineGroup::BBChevy,     CatalogEngineGroup::Ford289_302,
    CatalogEngineGroup::Ford351W,    CatalogEngineGroup::Ford351_400, CatalogEngineGroup::FordFE,
    CatalogEngineGroup::Ford429_460, CatalogEngineGroup::MoparA,      CatalogEngineGroup::MoparBRB,
};

// The group of an engine type key, compared as a whole text with case; no
// group for "" or any other text.
std::optional<CatalogEngineGroup> catalogEngineGroup(std::string_view engineTypeKey);

// The group's label: "SB Chevy", "BB Chevy", "Ford 289-302", "Ford 351W",
// "Ford 351-400", "Ford FE block", "Ford 429-460", "Mopar A block", "Mopar B/RB".
std::string_view catalogEngineGroupLabel(CatalogEngineGroup group);

// One make's camshaft catalog: a list per group; a group the make does not
// serve has an empty list.
struct CamCatalog {
  std::span<const std::string_view> sbChevy;
  std::span<const std::string_view> bbChevy;
  std::span<const std::string_view> ford289_302;
  std::span<const std::string_view> ford351W;
  std::span<const std::string_view> ford351_400;
  std::span<const std::string_view> fordFE;
  std::span<const std::string_view> ford429_460;
  std::span<const std::string_view> moparA;
  std::span<const std::string_view> moparBRB;

  std::span<const std::string_view> rows(CatalogEngineGroup group) const;
};

// A cam make as the camshaft picker and the cross reference offer it.
struct CamMake {
  std::string_view caption;    // the make option's caption
  std::string_view makerName;  // what the pickers store in CamMfg
  // The groups the make has a list for, as a set of camGroupBit values.
  unsigned groups;
  // The make's catalog; null while its lists are not yet in the program.
  const CamCatalog& (*catalog)();
};

constexpr unsigned camGroupBit(CatalogEngineGroup group) { return 1u << static_cast<unsigned>(group); }
inline constexpr unsigned kAllCamGroups = (1u << kCatalogEngineGroups.size()) - 1;

// The fourteen cam makes, in the order in which the pickers test their options:
// "OEM", "Cam Motion", "Cam Techniques", "Competition Cams", "Crane", "Crower",
// "Edelbrock", "Isky", "Lunati", "Schneider", "Super Stock Industries", "TRW",
// "Ultradyne", "Wolverine". For every cam make the stored name is the caption.
std::span<const CamMake> camMakes();

// The make whose caption equals `caption` exactly, or null.
const CamMake* findCamMake(std::string_view caption);

// The rows that the make's option lists for an engine type key: its list for
// the key's group, in catalog order. Empty for an unknown make, for a key that
// belongs to no group ("" included, matched exactly and with case) and for a
// group the make does not serve.
std::span<const std::string_view> camRows(std::string_view make, std::string_view engineTypeKey);
std::span<const std::string_view> camRows(std::string_view make, CatalogEngineGroup group);

// Whether the make has a list for the key's group: the camshaft picker and the
// cross reference enable exactly these make options. Every make serves every
// group, except that "Super Stock Industries" serves only the small-block Chevy
// group, "Ultradyne" not "Ford 351W" and "Cam Motion" not "Ford FE block".
// False for an unknown make and for a key that belongs to no group.
bool camMakeServes(std::string_view make, std::string_view engineTypeKey);

// Columns of the fields of a cam row, counted from 1, both ends included.
struct CamColumns {
  int from;
  int to;
};
inline constexpr CamColumns kCamIntDur{2, 4};
inline constexpr CamColumns kCamExhDur{6, 8};
inline constexpr CamColumns kCamIntLift{12, 14};
inline constexpr CamColumns kCamExhLift{16, 18};
inline constexpr CamColumns kCamIntCL{22, 24};
inline constexpr CamColumns kCamExhCL{26, 28};
inline constexpr CamColumns kCamLobeSep{32, 34};

// The lifter code of a cam row: its last two characters (the whole row when it
// is shorter). In a 40-character row these are columns 39-40; a row one
// character short gives column 38 and its last character.
std::string_view camLifterCode(std::string_view row);

// The seven numbers of a cam row (degrees; lifts in thousandths of an inch).
struct CamRowValues {
  double IntDur = 0;
  double ExhDur = 0;
  double IntLift = 0;
  double ExhLift = 0;
  double IntCL = 0;
  double ExhCL = 0;
  double LobeSep = 0;
};

// The fields of a cam row, each the LeadingValue of its columns; columns past
// the row's end read as absent, so a short or empty row reads 0 there.
struct CamRowFields : CamRowValues {
  std::string_view LifterCode;  // camLifterCode(row), a view into the row
};
CamRowFields readCamRow(std::string_view row);

}  // namespace plemvar
