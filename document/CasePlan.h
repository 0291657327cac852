#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <variant>

#include "PlanGeometry.h"

// The building's floor plan a case may hold, so that the case stays one file to keep and send:
//   "plan": {"image": "data:image/png;base64,iVBORw0KGgo…", "rect": [100, 50, 800, 700],
//            "centre": [480, 420], "up_bearing": 30.0, "method": "sectors"}
// The image's bytes are kept as they were given, whatever they are named; only their header is
// read here, for the kind and size (decoding them is the picture's business).

// The most bytes a plan image holds, and the most pixels on either side.
inline constexpr qsizetype kMostPlanImageBytes = 20 * 1000 * 1000;
inline constexpr int kMostPlanImageSide = 10000;

// What a plan image's header says.
struct PlanImageHeader {
  QString mimeType;  // "image/png" or "image/jpeg"
  int width = 0;
  int height = 0;
};

// The kind and size of a PNG or JPEG by its bytes, or why they are neither or cannot be a plan
// ("not a PNG or JPEG image", "8000 x 12000 pixels, more than 10000 a side").
std::variant<PlanImageHeader, QString> planImageHeader(const QByteArray& bytes);

struct CasePlan {
  QByteArray image;  // the PNG or JPEG file's bytes
  loshu::PlanPlacement placement{};

  friend bool operator==(const CasePlan& a, const CasePlan& b) {
    return a.image == b.image && a.placement == b.placement;
  }
  friend bool operator!=(const CasePlan& a, const CasePlan& b) { return !(a == b); }
};

// "sectors" or "grid".
QString planMethodName(loshu::PlanMethod method);

// What is wrong with a plan ("\"centre\" [5, 5] lies outside \"rect\""); empty when nothing is.
QString casePlanProblem(const CasePlan& plan);
// The plan of a case file's "plan" field, or why it holds none.
std::variant<CasePlan, QString> readCasePlan(const QJsonValue& value);
// The value of a case file's "plan" field, for a plan without a problem: an object of one field
// a line in the order above, indented as a member of the file's top-level object.
QByteArray casePlanText(const CasePlan& plan);
