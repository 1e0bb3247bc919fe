// Engine-combination files on disk: reading a whole file, saving one safely,
// deleting one. The file commands of the main window (File > New, Open, Save,
// Delete, Exit) build on these; the text itself is made and parsed by
// app/combination_file.h.
#pragma once

#include <optional>
#include <string>

#include "app/combination_file.h"

namespace plemvar {

// Reads the file at `path` whole and parses its 34 fields. Nothing when the
// path is not a regular file (directories, devices and pipes are refused
// without being opened), cannot be read, is larger than
// kCombinationFileSizeLimit, or does not hold a valid combination.
std::optional<StoredFields> LoadCombinationFile(const std::string& path);

// Writes `text` to `path` through a temporary file in the same folder that
// replaces the old file only once everything is written and flushed. Only a
// regular file or nothing may stand at `path` (a link is followed): a pipe,
// a device or a folder is refused without being opened. False on any
// failure; what stands at `path` is then left as it was.
bool SaveCombinationFile(const std::string& path, const std::string& text);

// Deletes the file at `path`; false when there is none or it cannot be
// deleted (a folder is never deleted).
bool DeleteCombinationFile(const std::string& path);

// The folder the open and save dialogs start in: "engine files" beside the
// program.
std::string EngineFilesFolder();

}  // namespace plemvar
