// A 350 small-block Chevy with every part chosen, methanol, open headers and
// cleaned-up ports, for the file and sheet tests: the head and cam rows begin
// with blanks and hold commas.
#pragma once

#include <string>

#include "app/engine_combination.h"

namespace plemvar::fullchevy {

inline const std::string kHeadRow = "  64.0 cc        1.94         1.50 #190,#191   .470";
inline const std::string kCamRow = " 260/260,  447/447 , 108/116   112    H ";

// The combination right after start-up: no engine, stock ports, street
// headers, gasoline.
inline EngineCombination StartUp() {
  EngineCombination e;
  e.Intake = "stock";
  e.Exhaust = "street";
  e.Fuel = "gasoline";
  e.helpON = true;
  return e;
}

// The full combination.
inline EngineCombination FullChevy() {
  EngineCombination e = StartUp();
  e.enginetype = "SB Chevy - big journal";
  e.engine = "Chevy";
  e.JOUR = "S";
  e.BORE = 4.0f;
  e.STROKE = 3.48f;
  e.CID = 349.8f;
  e.DECK = 9.025f;
  e.GASKET = 0.038f;
  e.ROCKER = 1.5f;
  e.VENTAREA = 4.5f;
  e.CCD = 0.76f;
  e.CAMADV = -2.5f;
  e.CarbMfg = "Holley";
  e.CamMfg = "Competition Cams";
  e.PistonMfg = "TRW";
  e.HeadMfg = "Edelbrock";
  e.RodMfg = "OEM";
  e.ManMfg = "Edelbrock";
  e.VCD = 0.47f;
  e.HEAD = kHeadRow;
  e.ROD = 5.7f;
  e.VOLP = -5.0f;
  e.CH = 1.56f;
  e.HEAT = 1.2f;
  e.RCD = 0.62f;
  e.PLNMCOEFF = 1750.0f;
  e.Manifold = "Performer, RPM";
  e.CAM = kCamRow;
  e.CARBCFM = 750.0f;
  e.Barrels = 4;
  e.ManBarrels = 4;
  e.Intake = "clean";
  e.Exhaust = "race";
  e.Fuel = "methanol";
  return e;
}

}  // namespace plemvar::fullchevy
