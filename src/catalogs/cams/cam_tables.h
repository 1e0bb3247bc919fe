// The make tables of the camshaft catalog, one source file per make.
//
// Each make's source (oem_cams.cpp, lunati_cams.cpp, ...) defines its function
// below; the registry in cam_catalog.cpp names it on the make's line.
#pragma once

#include "catalogs/cams/cam_catalog.h"

namespace plemvar::cam_tables {

const CamCatalog& Oem();               // oem_cams.cpp
const CamCatalog& CamMotion();         // cam_motion_cams.cpp
const CamCatalog& CamTechniques();     // cam_techniques_cams.cpp
const CamCatalog& CompetitionCams();   // competition_cams.cpp
const CamCatalog& Crane();             // crane_cams.cpp
const CamCatalog& Crower();            // crower_cams.cpp
const CamCatalog& Edelbrock();         // edelbrock_cams.cpp
const CamCatalog& Isky();              // isky_cams.cpp
const CamCatalog& Lunati();            // lunati_cams.cpp
const CamCatalog& Schneider();         // schneider_cams.cpp
const CamCatalog& SuperStock();        // super_stock_cams.cpp
const CamCatalog& Trw();               // trw_cams.cpp
const CamCatalog& Ultradyne();         // ultradyne_cams.cpp
const CamCatalog& Wolverine();         // wolverine_cams.cpp

}  // namespace plemvar::cam_tables
