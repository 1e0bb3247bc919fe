// The checks the main window runs on the short block and the valve train,
// and the parts check of the "Dyno Room" button.
#pragma once

#include <string>

#include "app/engine_combination.h"

namespace plemvar {

// Half the stroke plus compression height plus rod length, rounded once to
// single precision, is strictly greater than the deck height.
bool ShortBlockTooTall(const EngineCombination& e);

// Deck, stroke and compression height set, a cam chosen, and a domed piston
// or a rocker ratio above the engine type's stock ratio.
bool ValveClearanceAtRisk(const EngineCombination& e);

// The "Dyno Room" button's list of missing parts: empty when every part a
// run needs is there, else "Not enough parts to run:" and the lines, each
// after a carriage return.
std::string MissingPartsMessage(const EngineCombination& e);

// The "Dyno Room" frame lights: carburetor CFM, compression height and rod
// length above 0, a cam, a manifold maker and heads chosen.
bool ReadyForDyno(const EngineCombination& e);

// All six makers are set.
bool AllMakersSet(const EngineCombination& e);

}  // namespace plemvar
