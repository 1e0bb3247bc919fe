// The "Isky" camshafts.

#include "catalogs/cams/cam_tables.h"

namespace plemvar::cam_tables {

const CamCatalog& Isky() {
  static constexpr CamCatalog kCatalog{};
  return kCatalog;
}

}  // namespace plemvar::cam_tables
