// Every make whose printed rows stand in a cam_rows_printed_*.h header.
#pragma once

#include "cam_rows_printed.h"
#include "cam_rows_printed_cam_motion.h"
#include "cam_rows_printed_cam_techniques.h"
#include "cam_rows_printed_lunati.h"
#include "cam_rows_printed_oem.h"
#include "cam_rows_printed_schneider.h"
#include "cam_rows_printed_super_stock.h"
#include "cam_rows_printed_trw.h"
#include "cam_rows_printed_ultradyne.h"
#include "cam_rows_printed_wolverine.h"

namespace plemvar::cam_rows_printed {

inline constexpr const PrintedCamMake* kPrintedCamMakes[] = {
    &kOem, &kLunati, &kSchneider, &kSuperStock, &kTrw, &kUltradyne, &kWolverine, &kCamMotion, &kCamTechniques,
};

}  // namespace plemvar::cam_rows_printed
