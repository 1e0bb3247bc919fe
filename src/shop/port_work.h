// Intake port work: the three options of the "Modify Ports" frame and the
// text each one stores in the combination's Intake.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace plemvar {

enum class PortOption { Stock, Clean, Prof };

inline constexpr std::array<PortOption, 3> kPortOptionOrder = {PortOption::Stock, PortOption::Clean,
                                                               PortOption::Prof};

// "stock", "clean" or "prof": what the option's click stores in Intake.
std::string_view PortWorkText(PortOption option);
// "Stock Casting", "Ports Cleaned Up  + 3 Angle VJ ", "Professional Flow Work".
std::string_view PortOptionCaption(PortOption option);
// The option whose text Intake holds (exact, case-sensitive); nullopt for any
// other text, such as one read from a file: then no option's click runs and
// the marked option stays as it was.
std::optional<PortOption> PortOptionFor(std::string_view intake);

}  // namespace plemvar
