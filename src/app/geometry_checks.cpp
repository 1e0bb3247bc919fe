/*
 * Answers yes/no and text questions about an EngineCombination for the main window, reading its
 * fields without changing them: whether the short block outgrows the deck, whether valve clearance
 * is at risk, which parts a dyno run still lacks, and whether the dyno and all makers are ready.
 */
#include "app/geometry_checks.h"

namespace plemvar {

bool ShortBlockTooTall(const EngineCombination& e) {
  // Example: stroke 3.48, compression height 1.56 and rod 5.7 sum to 9.0, under a 9.025 deck, so
  // the result is false.
  float sum = static_cast<float>(static_cast<double>(e.STROKE) / 2 + e.CH + e.ROD);
  return sum > e.DECK;
}

bool ValveClearanceAtRisk(const EngineCombination& e) {
  // Until deck, stroke, compression height and cam are all set there is nothing to warn about, so
  // the answer is false.
  if (!(e.DECK > 0 && e.STROKE > 0 && e.CH > 0 && !e.CAM.empty())) return false;
  return e.VOLP > 0 || e.ROCKER > e.Stock_Rocker;
}

std::string MissingPartsMessage(const EngineCombination& e) {
  // The cam line, when present, starts the list with no leading carriage return; every later line
  // puts one before itself.
  std::string list = e.CAM.empty() ? "You still need to select a cam shaft" : "";
  auto add = [&list](const char* line) { list += std::string("\r") + line; };
  if (e.PistonMfg.empty()) add("You still need to select some pistons.");
  else if (e.CH == 0) add("Your piston compression height is 0.  You need to select another compression height.");
  if (e.Manifold.empty()) add("You still need to select a manifold.");
  if (e.HEAD.empty()) add("You still need to select some cylinder heads.");
  if (e.RodMfg.empty()) add("You still need to select some connecting rods.");
  else if (e.ROD == 0) add("Your rod length is 0.  You need to select a different rod length.");
  if (e.CarbMfg.empty()) add("You still need to select a carburetor.");
  else if (e.CARBCFM == 0) add("Your carburetor CFM is 0.  You need to select a different CFM rating.");
  if (list.empty()) return {};
  return "Not enough parts to run:\r" + list;
}

bool ReadyForDyno(const EngineCombination& e) {
  return e.CARBCFM > 0 && e.CH > 0 && e.ROD > 0 && !e.CAM.empty() && !e.ManMfg.empty() && !e.HEAD.empty();
}

bool AllMakersSet(const EngineCombination& e) {
  return !e.CamMfg.empty() && !e.CarbMfg.empty() && !e.PistonMfg.empty() && !e.RodMfg.empty() &&
         !e.ManMfg.empty() && !e.HeadMfg.empty();
}

}  // namespace plemvar
