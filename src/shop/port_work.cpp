/*
 * Maps each port option to its stored Intake text and caption, and maps a stored text back to its
 * option.
 */
#include "shop/port_work.h"

namespace plemvar {

std::string_view PortWorkText(PortOption option) {
  switch (option) {
    case PortOption::Stock: return "stock";
    case PortOption::Clean: return "clean";
    case PortOption::Prof: return "prof";
  }
  // Only a value outside the three enumerators reaches here, and it falls back to the stock text.
  return "stock";
}

std::string_view PortOptionCaption(PortOption option) {
  switch (option) {
    case PortOption::Stock: return "Stock Casting";
    case PortOption::Clean: return "Ports Cleaned Up  + 3 Angle VJ ";
    case PortOption::Prof: return "Professional Flow Work";
  }
  return "Stock Casting";
}

std::optional<PortOption> PortOptionFor(std::string_view intake) {
  for (PortOption o : kPortOptionOrder)
    if (PortWorkText(o) == intake) return o;
  return std::nullopt;
}

}  // namespace plemvar
