/*
 * Gives the two plan methods their names for case files and JSON lines, and writes a chart's
 * placement on a floor plan as a JSON member. The member carries the area of each palace from
 * PalaceAreaOnPlan, as nested point arrays.
 */
#include "PlanJson.h"

#include "JsonWriter.h"

namespace loshu {

std::string_view PlanMethodName(PlanMethod method) noexcept {
  // Every method but Grid is named "sectors".
  return method == PlanMethod::Grid ? "grid" : "sectors";
}

std::optional<PlanMethod> PlanMethodNamed(std::string_view name) noexcept {
  // Only the exact names "sectors" and "grid" are matched, so a name in other letter case gives no
  // method.
  for (const PlanMethod method : {PlanMethod::Sectors, PlanMethod::Grid}) {
    if (PlanMethodName(method) == name) return method;
  }
  return std::nullopt;
}

std::string PlanMember(const PlanPlacement& plan) {
  std::string out;
  JsonWriter json = JsonWriter::AfterMember(out);
  const auto point = [](JsonWriter& writer, const PlanPoint& p) {
    writer.BeginArray().Decimal(p.x).Decimal(p.y).EndArray();
  };
  json.Key("plan").BeginObject().Key("method").String(PlanMethodName(plan.method));
  json.Key("up_bearing").Decimal(plan.upBearing);
  json.Key("centre");
  point(json, plan.centre);
  // The rect goes out as left, top, width and height, not as its right and bottom edges.
  json.Key("rect").BeginArray().Decimal(plan.rect.left).Decimal(plan.rect.top);
  json.Decimal(plan.rect.width).Decimal(plan.rect.height).EndArray();
  json.Key("palaces").BeginArray();
  // All nine palaces are listed; a palace without area still gets an entry, with an empty
  // "polygons" array.
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    json.BeginObject().Key("palace").Int(palaceNo).Key("polygons");
    json.Array(
        PalaceAreaOnPlan(plan, palaceNo),
        [&point](JsonWriter& writer, const PlanPolygon& polygon) { writer.Array(polygon, point); });
    json.EndObject();
  }
  json.EndArray().EndObject();
  return out;
}

}  // namespace loshu
