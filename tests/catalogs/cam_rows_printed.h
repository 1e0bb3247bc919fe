// The cam rows as the makers print them (makers/cams), read once for the
// catalogs tests; a file that cannot be read fails every test that asks for
// them, with the fault.
#pragma once

#include <stdexcept>
#include <vector>

#include "makers_cam_rows.h"

namespace plemvar::cam_rows_printed {

inline const std::vector<PrintedCamMake>& PrintedMakes() {
  static const PrintedCamMakes read = ReadPrintedCamMakes(PLEMVAR_MAKERS_DIR "/cams");
  if (!read.fault.empty()) throw std::runtime_error("makers/cams: " + read.fault);
  return read.makes;
}

}  // namespace plemvar::cam_rows_printed
