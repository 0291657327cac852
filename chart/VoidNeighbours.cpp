/*
 * Copies a chart whose bearing lies in the void and sits the copy on the mountain its bearing
 * leans to.
 */
#include "VoidNeighbours.h"

#include <string>

namespace loshu {

std::optional<std::pair<ChartChoice, ChartChoice>> VoidNeighbours(const ChartChoice& choice) {
  if (!choice.bearing || choice.bearing->kongwang == Kongwang::None) return std::nullopt;
  ChartChoice across = choice;
  ChooseSitting(across, std::string(choice.bearing->leansTo));
  return std::pair(choice, across);
}

}  // namespace loshu
