// The make tables of the piston catalog, one source file per make.
//
// Each make's source (oem_pistons.cpp, arias_pistons.cpp, ...) defines its
// function below; the registry in piston_catalog.cpp names it on the make's line.
#pragma once

#include "catalogs/pistons/piston_catalog.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Oem();              // oem_pistons.cpp
std::span<const PistonBlock> Arias();            // arias_pistons.cpp
std::span<const PistonBlock> ChildsAndAlbert();  // childs_albert_pistons.cpp
std::span<const PistonBlock> Diamond();          // diamond_pistons.cpp
std::span<const PistonBlock> JePistons();        // je_pistons.cpp
std::span<const PistonBlock> Lunati();           // lunati_pistons.cpp
std::span<const PistonBlock> Manley();           // manley_pistons.cpp
std::span<const PistonBlock> Ross();             // ross_pistons.cpp
std::span<const PistonBlock> SilvOLite();        // silv_o_lite_pistons.cpp
std::span<const PistonBlock> SpeedPro();         // speed_pro_pistons.cpp
std::span<const PistonBlock> Trw();              // trw_pistons.cpp
std::span<const PistonBlock> Wiseco();           // wiseco_pistons.cpp
std::span<const PistonBlock> Probe();            // probe_pistons.cpp
std::span<const PistonBlock> Brc();              // brc_pistons.cpp
std::span<const PistonBlock> Srp();              // srp_pistons.cpp

}  // namespace plemvar::piston_tables
