// Fuzz target of the combination file reader. Any text may come in: the
// reader must refuse it cleanly or take all 34 fields, and a file it takes,
// saved again, must open to the very same fields (so a combination opened and
// saved any number of times never drifts).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/combination_file.h"
#include "app/engine_combination.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "combination file: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plemvar;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  CombinationFileError error;
  const std::optional<StoredFields> read = ReadCombinationFile(text, &error);
  if (!read) {
    Require(error.field >= 1 && error.field <= kCombinationFileFieldCount, "refusal names no field");
    return 0;
  }

  const std::string saved = WriteCombinationFile(*read);
  CombinationFileError again;
  const std::optional<StoredFields> reread = ReadCombinationFile(saved, &again);
  Require(reread.has_value(), "a saved file does not open");
  Require(*reread == *read, "a saved file opens to other fields");
  Require(WriteCombinationFile(*reread) == saved, "saving again writes another text");

  // Every text it took is within the text limit and every number finite, so
  // only the size of the whole file can keep Save from writing it.
  EngineCombination e;
  ApplyStoredFields(*read, e);
  Require(CanWriteCombinationFile(e) == (saved.size() <= kCombinationFileSizeLimit),
          "Save refuses a file that opens, or writes one that does not");
  return 0;
}
