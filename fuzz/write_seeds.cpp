// Writes the fuzzer's starting files into the folder named on the command
// line: combinations as Save writes them.
#include <cfloat>
#include <fstream>
#include <iostream>
#include <string>

#include "app/combination_file.h"
#include "full_chevy.h"

int main(int argc, char** argv) {
  using namespace plemvar;
  if (argc != 2) {
    std::cerr << "usage: write_seeds FOLDER\n";
    return 2;
  }
  // The full combination with numbers where single precision is coarsest
  // against 7 decimal digits: just above a power of ten near the top of the
  // range, and among the denormals.
  EngineCombination edges = fullchevy::FullChevy();
  edges.DECK = 1.00000008e28f;
  edges.CH = 1.00000005e-38f;
  edges.VOLP = -FLT_MAX;
  edges.HEAT = FLT_TRUE_MIN;
  edges.Manifold = " , ,\r\n,";
  edges.Barrels = -32768;
  edges.ManBarrels = 32767;

  const struct {
    const char* name;
    EngineCombination combination;
  } seeds[] = {
      {"start_up.plm", fullchevy::StartUp()},
      {"full_chevy.plm", fullchevy::FullChevy()},
      {"number_edges.plm", edges},
  };
  for (const auto& seed : seeds) {
    std::ofstream out(std::string(argv[1]) + "/" + seed.name, std::ios::binary);
    out << WriteCombinationFile(seed.combination);
    if (!out) {
      std::cerr << "cannot write " << seed.name << "\n";
      return 1;
    }
  }
  return 0;
}
