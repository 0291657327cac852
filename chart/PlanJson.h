#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "PlanGeometry.h"

namespace loshu {

// The name a case file and a JSON line give a method: "sectors" or "grid".
std::string_view PlanMethodName(PlanMethod method) noexcept;
// The method of that name; none for another.
std::optional<PlanMethod> PlanMethodNamed(std::string_view name) noexcept;

// ,"plan":{"method":"sectors","up_bearing":30,"centre":[480,420],"rect":[100,50,800,700],
// "palaces":[{"palace":1,"polygons":[[[x,y],…],…]},…]}: a JSON line's member for a chart laid
// on a floor plan, with the area of each of the nine palaces (PalaceAreaOnPlan) in the image's
// pixels, so that another program can draw or test it; a palace without area has no polygons.
std::string PlanMember(const PlanPlacement& plan);

}  // namespace loshu
