// Engine families, engine types and their bore/stroke rows and stock values.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/engine_combination.h"

namespace plemvar {

// One option of the "Engine Type" frame for a family.
struct EngineTypeOption {
  std::string_view caption;  // the option's caption
  std::string_view key;      // the engine type key it sets
};

// The options of a family ("Chevy", "Ford", "Mopar"), in option order; empty
// for any other text.
std::span<const EngineTypeOption> EngineTypeOptions(std::string_view family);

// The bore/stroke rows listed for an engine type key, in list order; empty
// for an unknown key. Each row: blank, nominal CID (2-4), bore (9-13),
// stroke (20-24).
std::span<const std::string_view> BoreStrokeRows(std::string_view engineTypeKey);

// The twelve engine type keys.
std::span<const std::string_view> EngineTypeKeys();

// The engine type's stock deck height, head gasket and rocker ratio (into
// ROCKER and Stock_Rocker), read from enginetype, BORE and STROKE. Journal
// codes are the caller's (they depend on the selected option). A gasket the
// table gives no value for keeps its previous value.
void ApplyEngineTypeDefaults(EngineCombination& e);

// The stock rocker ratio that confirming `engineTypeKey` with this bore and
// stroke gives. Where the stock ratio depends on the bore or stroke and the
// values are none that the engine type names (a Machine Shop bore or
// stroke), the case nearest to them counts. An engine type that sets no
// stock ratio leaves `previous`.
float StockRockerRatio(std::string_view engineTypeKey, float bore, float stroke, float previous);

}  // namespace plemvar
