#include "catalogs/pistons/piston_catalog.h"

#include "base/numtext.h"
#include "catalogs/pistons/piston_tables.h"

namespace plemvar {

namespace {

// The registry: one line per make, in the order the picker tests its options.
constexpr PistonMake kPistonMakes[] = {
    {"OEM", "OEM", &piston_tables::Oem},
    {"Arias", "Arias", &piston_tables::Arias},
    {"Childs and Albert", "C and A", &piston_tables::ChildsAndAlbert},
    {"Diamond", "Diamond", &piston_tables::Diamond},
    {"JE Pistons", "JE Pistons", &piston_tables::JePistons},
    {"Lunati", "Lunati", &piston_tables::Lunati},
    {"Manley", "Manley", &piston_tables::Manley},
    {"Ross", "Ross", &piston_tables::Ross},
    {"Silv-O-Lite", "Silv-O-Lite", &piston_tables::SilvOLite},
    {"Speed-Pro", "Speed-Pro", &piston_tables::SpeedPro},
    {"TRW", "TRW", &piston_tables::Trw},
    {"Wiseco", "Wiseco", &piston_tables::Wiseco},
    {"Probe", "Probe", &piston_tables::Probe},
    {"BRC", "BRC", &piston_tables::Brc},
    {"SRP", "SRP", &piston_tables::Srp},
};

}  // namespace

std::span<const PistonMake> pistonMakes() { return kPistonMakes; }

const PistonMake* findPistonMake(std::string_view caption) {
  for (const PistonMake& make : kPistonMakes) {
    if (make.caption == caption) return &make;
  }
  return nullptr;
}

std::span<const std::string_view> selectPistonRows(std::span<const PistonBlock> blocks,
                                                   std::string_view engineTypeKey, float bore) {
  // The first block that matches serves the engine; later blocks are not tested.
  for (const PistonBlock& block : blocks) {
    if (block.matches(engineTypeKey, bore)) return block.rows;
  }
  return {};
}

std::span<const std::string_view> pistonRows(std::string_view make, std::string_view engineTypeKey,
                                             float bore) {
  const PistonMake* m = findPistonMake(make);
  if (m == nullptr || m->blocks == nullptr) return {};
  return selectPistonRows(m->blocks(), engineTypeKey, bore);
}

std::string_view defaultPistonMake(std::string_view engineTypeKey, float bore) {
  const bool bigBlockChevy =
      engineTypeKey == engine_keys::BBChevyCastIron || engineTypeKey == engine_keys::BBChevyAluminum;
  if (bigBlockChevy && bore >= kBore4_44) return "JE Pistons";
  if (engineTypeKey == engine_keys::FordFE && bore >= kBore4_23) return "TRW";
  return "OEM";
}

PistonRowFields readPistonRow(std::string_view row) {
  PistonRowFields f;
  f.PistonBore = static_cast<float>(ColumnValue(row, 2, 6));
  f.CompHeight = static_cast<float>(ColumnValue(row, 12, 16));
  // The dome field is columns 21-25, but a few dish rows set their minus
  // sign one column early ("-10.9cc" from column 20, or "- 10.9cc"); the
  // sign belongs to the number, so column 20 is read with it. Column 20 is
  // blank in every other row, so they read as before.
  f.DomeVolume = static_cast<float>(ColumnValue(row, 20, 25));
  return f;
}

}  // namespace plemvar
