// The reference combination of the dyno's tests and benchmarks: a 350
// small-block Chevy with 2.02 heads, a 202/206 cam and a 600-cfm carburetor.
#pragma once

#include "app/engine_combination.h"

namespace plemvar::reference {

// The fields a dyno run reads.
inline void SetRunInputs(EngineCombination& e) {
  e.engine = "Chevy";
  e.enginetype = "SB Chevy - small journal";
  e.BORE = 4.0f;
  e.STROKE = 3.48f;
  e.DECK = 9.025f;
  e.GASKET = 0.022f;
  e.ROD = 5.7f;
  e.CH = 1.56f;
  e.VOLP = -5.0f;
  e.ROCKER = 1.5f;
  e.CAMADV = 0;
  e.HEAD = "  68.0 cc        2.02         1.60 #190        .547";
  e.VCD = 0.547f;
  e.CAM = " 202/206   403/415   115/115   115    H ";
  e.HEAT = 1450;
  e.RCD = 0.62f;
  e.PLNMCOEFF = 1.0f;
  e.CCD = 0.586f;
  e.VENTAREA = 2.5802f;
  e.CARBCFM = 600;
  e.Intake = "clean";
  e.Exhaust = "street";
  e.Fuel = "gasoline";
}

// The makers and the manifold name the Dyno Room button's parts check asks for.
inline void SetMakers(EngineCombination& e) {
  e.CamMfg = "Crane";
  e.CarbMfg = "Holley";
  e.PistonMfg = "TRW";
  e.RodMfg = "OEM";
  e.HeadMfg = "OEM";
  e.ManMfg = "Edelbrock";
  e.Manifold = "Performer";
}

inline EngineCombination Engine() {
  EngineCombination e;
  SetRunInputs(e);
  return e;
}

}  // namespace plemvar::reference
