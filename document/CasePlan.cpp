/*
 * Reads, checks and writes a case's floor plan: a JSON object holding the image as a base64 data
 * URL, a box and a centre in the image's pixels, the bearing of the image's up direction, and a
 * method name. readCasePlan decodes the image first and reads its pixel size from the PNG or JPEG
 * header through planImageHeader. It then reads the numbers and hands the whole plan to
 * casePlanProblem, which checks them against that size. casePlanText writes the same five fields
 * in a fixed order, indented to sit nested inside the case file.
 */
#include "CasePlan.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "PlanJson.h"

namespace {

constexpr QLatin1String kImageKey("image");
constexpr QLatin1String kRectKey("rect");
constexpr QLatin1String kCentreKey("centre");
constexpr QLatin1String kUpBearingKey("up_bearing");
constexpr QLatin1String kMethodKey("method");

constexpr QLatin1String kPngType("image/png");
constexpr QLatin1String kJpegType("image/jpeg");

// A value as compact JSON text: QJsonDocument writes only arrays and objects.
QByteArray compactText(const QJsonValue& value) {
  // The value is wrapped in a one-element array and the brackets are cut off: the string "grid" is
  // written as ["grid"] and returned as "grid".
  const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

QString quoted(QLatin1String key) { return QLatin1Char('"') + key + QLatin1Char('"'); }

// Up to ten significant digits in 'g' form, so 187.2 is written as 187.2 and not as 187.200000.
QString number(double value) { return QString::number(value, 'g', 10); }

// Big-endian unsigned integers of the image headers; 0 past the end.
quint32 bigEndian(const QByteArray& bytes, qsizetype at, int size) {
  // Returning 0 for bytes past the end lets the header readers treat a truncated header as a size
  // of zero, which planImageHeader reports as a broken image.
  if (at < 0 || at + size > bytes.size()) return 0;
  quint32 value = 0;
  // Each byte shifts in from the right: the bytes 01 02 with size 2 give 0x0102, which is 258.
  for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A PNG's size from its first chunk, which must be IHDR.
std::optional<PlanImageHeader> pngHeader(const QByteArray& bytes) {
  // The 8-byte signature is followed by the first chunk's 4-byte length, its type at 12, then the
  // width at 16 and the height at 20.
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  if (!bytes.startsWith(kSignature)) return std::nullopt;
  // A PNG signature without IHDR still counts as a PNG, with size zero, so the message says a
  // broken PNG rather than not an image.
  if (bytes.mid(12, 4) != "IHDR") return PlanImageHeader{kPngType, 0, 0};
  return PlanImageHeader{kPngType,
                         static_cast<int>(std::min<quint32>(bigEndian(bytes, 16, 4), 1u << 30)),
                         static_cast<int>(std::min<quint32>(bigEndian(bytes, 20, 4), 1u << 30))};
}

// A JPEG's size from its frame header (SOF0 to SOF15, but for DHT, JPG and DAC), walking the
// segments from the start of the image.
std::optional<PlanImageHeader> jpegHeader(const QByteArray& bytes) {
  // JPEG data must begin with the start-of-image marker.
  if (bigEndian(bytes, 0, 2) != 0xFFD8) return std::nullopt;
  qsizetype at = 2;
  while (at + 4 <= bytes.size()) {
    // Anything that is not a marker ends the walk with an unknown size.
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) break;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (0xD0 <= marker && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    // The segment length counts its own two bytes but not the marker, so the next segment starts
    // at at + 2 + length; a length below 2 could not move the walk forward.
    const auto length = static_cast<qsizetype>(bigEndian(bytes, at + 2, 2));
    if (length < 2) break;
    const bool isFrame =
        0xC0 <= marker && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      // The frame header holds length (2 bytes), precision (1), height (2) and width (2), so it
      // needs at + 9 bytes; the height is at at + 5 and the width at at + 7.
      if (at + 9 > bytes.size()) break;
      return PlanImageHeader{kJpegType, static_cast<int>(bigEndian(bytes, at + 7, 2)),
                             static_cast<int>(bigEndian(bytes, at + 5, 2))};
    }
    // Scan data or the end of the image before any frame header leaves the size unknown.
    if (marker == 0xDA || marker == 0xD9) break;  // image data before any frame header
    at += 2 + length;
  }
  return PlanImageHeader{kJpegType, 0, 0};
}

bool isBearing(double degrees) { return std::isfinite(degrees) && 0 <= degrees && degrees < 360; }

// A list of `count` finite numbers, or nothing.
std::optional<std::array<double, 4>> numbers(const QJsonValue& value, int count) {
  // At most four numbers fit; unused slots of the array stay 0. Qt reports every JSON number,
  // whole or not, as a double.
  if (!value.isArray() || value.toArray().size() != count) return std::nullopt;
  std::array<double, 4> result{};
  const QJsonArray array = value.toArray();
  for (int i = 0; i < count; ++i) {
    if (!array[i].isDouble() || !std::isfinite(array[i].toDouble())) return std::nullopt;
    result[static_cast<std::size_t>(i)] = array[i].toDouble();
  }
  return result;
}

QString planField(QLatin1String key) { return QStringLiteral("\"plan\" %1").arg(quoted(key)); }

// The image's bytes from a data URL of base64, or why it is none.
std::variant<QByteArray, QString> dataUrlBytes(const QJsonValue& value) {
  const QString wanted = QCoreApplication::translate(
                             "CasePlan", "%1 must be a data: URL of a PNG or JPEG image in base64")
                             .arg(planField(kImageKey));
  if (!value.isString()) return wanted;
  const QString url = value.toString();
  const qsizetype comma = url.indexOf(QLatin1Char(','));
  // Only the "data:" prefix and ";base64" just before the first comma are checked; the stated
  // media type is ignored, and the bytes themselves decide whether the image is a PNG or a JPEG.
  if (!url.startsWith(QLatin1String("data:")) || comma < 0 ||
      !url.left(comma).endsWith(QLatin1String(";base64"))) {
    return wanted;
  }
  // Decoding stops at the first character outside base64, so a broken URL is refused rather than
  // partly decoded.
  const auto decoded = QByteArray::fromBase64Encoding(QStringView(url).mid(comma + 1).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    return QCoreApplication::translate("CasePlan", "%1 is not valid base64")
        .arg(planField(kImageKey));
  return *decoded;
}

}  // namespace

std::variant<PlanImageHeader, QString> planImageHeader(const QByteArray& bytes) {
  // The size is checked before any header is read; the message gives megabytes of 1000 × 1000
  // bytes.
  if (bytes.size() > kMostPlanImageBytes) {
    return QCoreApplication::translate(
               "CasePlan", "the plan image holds %1 bytes, more than the %2 MB a plan holds")
        .arg(bytes.size())
        .arg(kMostPlanImageBytes / (1000 * 1000));
  }
  // PNG is tried first; a PNG starts with 0x89 and a JPEG with 0xFF, so at most one reader can
  // match.
  std::optional<PlanImageHeader> header = pngHeader(bytes);
  if (!header) header = jpegHeader(bytes);
  if (!header)
    return QCoreApplication::translate("CasePlan", "the plan image is not a PNG or JPEG image");
  if (header->width <= 0 || header->height <= 0) {
    return QCoreApplication::translate("CasePlan",
                                       "the plan image is a broken %1 (its size cannot be read)")
        .arg(header->mimeType == kPngType ? QLatin1String("PNG") : QLatin1String("JPEG"));
  }
  if (header->width > kMostPlanImageSide || header->height > kMostPlanImageSide) {
    return QCoreApplication::translate("CasePlan",
                                       "the plan image is %1 x %2 pixels, more than %3 a side")
        .arg(header->width)
        .arg(header->height)
        .arg(kMostPlanImageSide);
  }
  return *header;
}

QString planMethodName(loshu::PlanMethod method) {
  const std::string_view name = loshu::PlanMethodName(method);
  // The size is passed along with the data, so the name need not end in a null character.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Checks the image, then the box, then the centre, then the bearing, and returns only the first
// problem found; empty when there is none.
QString casePlanProblem(const CasePlan& plan) {
  const auto header = planImageHeader(plan.image);
  if (const auto* problem = std::get_if<QString>(&header)) return *problem;
  const auto& image = std::get<PlanImageHeader>(header);
  const loshu::PlanPlacement& p = plan.placement;
  const loshu::PlanRect& r = p.rect;
  const bool finite = std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) &&
                      std::isfinite(r.height);
  // Non-finite values are refused before the range tests, because comparisons with NaN are false
  // and a NaN box would otherwise pass them.
  if (!finite || r.left < 0 || r.top < 0 || r.width <= 0 || r.height <= 0 ||
      r.Right() > image.width || r.Bottom() > image.height) {
    return QCoreApplication::translate("CasePlan",
                                       "%1 [%2, %3, %4, %5] is not a box inside the %6 x %7 image")
        .arg(planField(kRectKey), number(r.left), number(r.top), number(r.width), number(r.height))
        .arg(image.width)
        .arg(image.height);
  }
  // The centre must be finite and held by the box, as PlanRect::Holds decides.
  if (!std::isfinite(p.centre.x) || !std::isfinite(p.centre.y) || !r.Holds(p.centre)) {
    return QCoreApplication::translate("CasePlan", "%1 [%2, %3] lies outside %4")
        .arg(planField(kCentreKey), number(p.centre.x), number(p.centre.y), quoted(kRectKey));
  }
  if (!isBearing(p.upBearing)) {
    return QCoreApplication::translate("CasePlan",
                                       "%1 is %2, not a bearing of at least 0 and below 360")
        .arg(planField(kUpBearingKey), number(p.upBearing));
  }
  return {};
}

std::variant<CasePlan, QString> readCasePlan(const QJsonValue& value) {
  if (!value.isObject())
    return QCoreApplication::translate("CasePlan", "\"plan\" must be an object or null");
  const QJsonObject object = value.toObject();
  CasePlan plan;
  auto bytes = dataUrlBytes(object.value(kImageKey));
  if (auto* problem = std::get_if<QString>(&bytes)) return *problem;
  plan.image = std::get<QByteArray>(std::move(bytes));
  // The image first: the boxes are checked against its size.
  const auto header = planImageHeader(plan.image);
  if (const auto* problem = std::get_if<QString>(&header)) return *problem;

  const auto rect = numbers(object.value(kRectKey), 4);
  if (!rect) {
    return QCoreApplication::translate(
               "CasePlan", "%1 must be [left, top, width, height] in the image's pixels")
        .arg(planField(kRectKey));
  }
  plan.placement.rect = loshu::PlanRect{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
  const auto centre = numbers(object.value(kCentreKey), 2);
  if (!centre) {
    return QCoreApplication::translate("CasePlan", "%1 must be [x, y] in the image's pixels")
        .arg(planField(kCentreKey));
  }
  plan.placement.centre = loshu::PlanPoint{(*centre)[0], (*centre)[1]};
  const QJsonValue bearing = object.value(kUpBearingKey);
  // Any JSON number is taken here; the range of 0 up to below 360 is checked later in
  // casePlanProblem.
  if (!bearing.isDouble()) {
    return QCoreApplication::translate("CasePlan", "%1 must be a number")
        .arg(planField(kUpBearingKey));
  }
  plan.placement.upBearing = bearing.toDouble();
  // A missing or non-string method reads as an empty string before the name is looked up.
  const auto method = loshu::PlanMethodNamed(object.value(kMethodKey).toString().toStdString());
  if (!method) {
    return QCoreApplication::translate("CasePlan", "%1 is not \"sectors\" or \"grid\"")
        .arg(planField(kMethodKey));
  }
  plan.placement.method = *method;
  // With every value set, the range checks run once in casePlanProblem, so reading a plan and
  // checking one keep the same rules.
  if (QString problem = casePlanProblem(plan); !problem.isEmpty()) return problem;
  return plan;
}

QByteArray casePlanText(const CasePlan& plan) {
  const auto header = planImageHeader(plan.image);
  const auto* image = std::get_if<PlanImageHeader>(&header);
  // An image that is neither PNG nor JPEG is labelled image/png in its data URL.
  const QString type = image ? image->mimeType : QString(kPngType);
  const loshu::PlanPlacement& p = plan.placement;
  // A fixed array rather than a QJsonObject keeps the keys in this order, since QJsonObject sorts
  // its keys.
  const std::array<std::pair<QLatin1String, QJsonValue>, 5> fields{{
      {kImageKey,
       QStringLiteral("data:%1;base64,").arg(type) + QString::fromLatin1(plan.image.toBase64())},
      {kRectKey, QJsonArray{p.rect.left, p.rect.top, p.rect.width, p.rect.height}},
      {kCentreKey, QJsonArray{p.centre.x, p.centre.y}},
      {kUpBearingKey, p.upBearing},
      {kMethodKey, planMethodName(p.method)},
  }};
  QList<QByteArray> lines;
  for (const auto& [key, value] : fields) {
    // Each field is indented eight spaces and the closing brace four, for an object written as a
    // field of the case file's top level; compactText quotes and escapes each key.
    lines << "        " + compactText(QJsonValue(key)) + ": " + compactText(value);
  }
  return "{\n" + lines.join(",\n") + "\n    }";
}
