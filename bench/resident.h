// Resident memory of the benchmark's own process, for the benchmarks that
// show the program's windows.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace benchmem {

// Resident memory of this process in KiB (0 when /proc is not there).
inline long ResidentKb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
  std::fclose(f);
  return kb;
}

}  // namespace benchmem
