// Every cam make with the rows its maker prints (cam_rows_printed_*.h).
#pragma once

#include "cam_rows_printed.h"
#include "cam_rows_printed_cam_motion.h"
#include "cam_rows_printed_cam_techniques.h"
#include "cam_rows_printed_competition_cams.h"
#include "cam_rows_printed_crane.h"
#include "cam_rows_printed_crower.h"
#include "cam_rows_printed_edelbrock.h"
#include "cam_rows_printed_isky.h"
#include "cam_rows_printed_lunati.h"
#include "cam_rows_printed_oem.h"
#include "cam_rows_printed_schneider.h"
#include "cam_rows_printed_super_stock.h"
#include "cam_rows_printed_trw.h"
#include "cam_rows_printed_ultradyne.h"
#include "cam_rows_printed_wolverine.h"

namespace plemvar::cam_rows_printed {

// Holds the address of each included make's constant, 14 in all. A new make header needs both an
// include above and an entry here. The make, the list counts and the row array are read through
// that constant's fields.
inline constexpr const PrintedCamMake* kPrintedCamMakes[] = {
    &kOem,        &kLunati,          &kSchneider, &kSuperStock, &kTrw,       &kUltradyne, &kWolverine,
    &kCamMotion,  &kCamTechniques,   &kCompetitionCams, &kCrane, &kCrower, &kEdelbrock, &kIsky,
};

}  // namespace plemvar::cam_rows_printed
