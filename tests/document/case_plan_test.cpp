// A case's floor plan: the image's kind and size read from its own bytes, the plan saved and
// read back with the very bytes it was given, and every bad plan refused with the file named
// and the case left unread.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <variant>

#include "CaseFile.h"
#include "CasePlan.h"
#include "FileFolder.h"

namespace {

// Writes the most significant byte first: shifts 24, 16, 8 and 0 each keep one byte, since >>
// binds tighter than &. For example, 800 (0x320) becomes 00 00 03 20.
QByteArray bigEndian32(quint32 v) {
  QByteArray bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xFF);
  return bytes;
}

// The start of a PNG file: its signature and IHDR chunk (8-bit RGB), then `tail`.
QByteArray pngBytes(quint32 width, quint32 height, const QByteArray& tail = "IDAT...") {
  // The length 13 comes before the "IHDR" type, so width starts at byte 16 and height at byte 20.
  // These are the offsets a reader of the header must find them at.
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + bigEndian32(width) +
         bigEndian32(height) + QByteArray("\x08\x02\x00\x00\x00", 5) + bigEndian32(0x12345678) +
         tail;
}

// The start of a JPEG file: SOI, an APP0 segment, a quantisation table segment and a frame
// header of the given kind (0xC0 baseline, 0xC2 progressive).
QByteArray jpegBytes(int width, int height, unsigned char frame = 0xC0) {
  // The segments come in order: SOI, APP0, the short segment, then the frame header. A reader must
  // step over each earlier segment by its length to reach the size.
  QByteArray bytes("\xFF\xD8", 2);
  bytes += QByteArray("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
  bytes += QByteArray("\xFF\xDB\x00\x04\x00\x01", 6);  // a short segment to step over
  bytes += QByteArray("\xFF", 1) + static_cast<char>(frame);
  bytes += QByteArray("\x00\x11\x08", 3);  // length 17, 8 bits
  // The frame header stores height before width, each as two bytes high byte first. For example,
  // 768 gives 0x03 0x00 and 1024 gives 0x04 0x00.
  bytes += static_cast<char>(height >> 8);
  bytes += static_cast<char>(height & 0xFF);
  bytes += static_cast<char>(width >> 8);
  bytes += static_cast<char>(width & 0xFF);
  bytes += QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  // The end marker closes the bytes, so nothing follows the frame header but it.
  return bytes + QByteArray("\xFF\xD9", 2);
}

// The side limit is inclusive: a PNG 10000 pixels wide is read, while the refusal test shows 10001
// is not. The progressive case passes 0xC2 as the frame marker, so the reader must accept more
// than the baseline marker.
TEST(PlanImageHeaderTest, ReadsKindAndSizeFromTheBytes) {
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* type;
    int width;
    int height;
  };
  const Case cases[] = {
      {"png", pngBytes(800, 600), "image/png", 800, 600},
      {"png at the limit", pngBytes(10000, 1), "image/png", 10000, 1},
      {"baseline jpeg", jpegBytes(1024, 768), "image/jpeg", 1024, 768},
      {"progressive jpeg", jpegBytes(300, 4000, 0xC2), "image/jpeg", 300, 4000},
  };
  for (const Case& c : cases) {
    const auto header = planImageHeader(c.bytes);
    // gtest evaluates the streamed message only when the assertion fails, so std::get<QString>
    // runs only when the variant really holds the error text.
    ASSERT_TRUE(std::holds_alternative<PlanImageHeader>(header))
        << c.what << ": " << std::get<QString>(header).toStdString();
    const auto& read = std::get<PlanImageHeader>(header);
    EXPECT_EQ(read.mimeType, QLatin1String(c.type)) << c.what;
    EXPECT_EQ(read.width, c.width) << c.what;
    EXPECT_EQ(read.height, c.height) << c.what;
  }
}

TEST(PlanImageHeaderTest, RefusesWhatIsNoPlanImage) {
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* says;
  };
  // The header still says 100 x 100, so only the byte count can refuse this one: resize makes it
  // exactly one byte over kMostPlanImageBytes.
  QByteArray huge = pngBytes(100, 100);
  huge.resize(kMostPlanImageBytes + 1);
  // Each expected text is a fragment the error must contain, not the whole message. "too tall"
  // checks that the JPEG path reports its size in the same "W x H pixels" form as the PNG path.
  const Case cases[] = {
      {"a GIF", QByteArray("GIF89a\x10\x00\x10\x00", 10), "not a PNG or JPEG"},
      {"a PNG named JPEG's way but cut short", QByteArray("\x89PNG\r\n\x1a\n", 8), "broken PNG"},
      {"a JPEG with no frame", QByteArray("\xFF\xD8\xFF\xD9", 4), "broken JPEG"},
      {"a PNG of no width", pngBytes(0, 10), "broken PNG"},
      {"too wide", pngBytes(10001, 10), "10001 x 10 pixels, more than 10000 a side"},
      {"too tall", jpegBytes(10, 12000), "10 x 12000 pixels"},
      {"over 20 MB", huge, "more than the 20 MB"},
      {"empty", QByteArray(), "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    const auto header = planImageHeader(c.bytes);
    // This is ASSERT rather than EXPECT because the next line's std::get<QString> would throw if a
    // bad image had been accepted.
    ASSERT_TRUE(std::holds_alternative<QString>(header)) << c.what;
    EXPECT_TRUE(std::get<QString>(header).contains(QLatin1String(c.says)))
        << c.what << ": " << std::get<QString>(header).toStdString();
  }
}

// The tests below use the fixture's put, folder_ and contentOf to make and inspect files.
class CasePlanFileTest : public FileFolder {};

// A case file holding `plan` as the text of its "plan" field.
QByteArray caseWithPlan(const QByteArray& plan) {
  // The plan text is spliced in raw, so a case can carry any JSON there, including a non-object
  // such as [1,2].
  return R"({"format":"flystar-case","version":1,"client":"王","sitting":"子","plan":)" + plan +
         "}";
}

QByteArray planText(const QByteArray& image, const char* rest) {
  // The URL always says PNG whatever the bytes are. `rest` must hold at least one field, or the
  // text ends in a comma before the closing brace.
  return R"({"image":"data:image/png;base64,)" + image.toBase64() + "\"," + rest + "}";
}

TEST_F(CasePlanFileTest, ReadsThePlanAsWritten) {
  const QByteArray image = jpegBytes(1000, 800);
  // Named PNG in its URL, but its bytes are a JPEG: the bytes decide.
  const QString path = put(QStringLiteral("plan.flystar"),
                           caseWithPlan(planText(image, R"("rect":[100,50,800,700],)"
                                                        R"("centre":[480,420],"up_bearing":30.0,)"
                                                        R"("method":"grid")")));
  const CaseReading reading = readCaseFile(path);
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  ASSERT_TRUE(reading.clientCase->plan);
  const CasePlan& plan = *reading.clientCase->plan;
  // The image comes back as the decoded bytes themselves: 1000 x 800 JPEG bytes, unchanged.
  EXPECT_EQ(plan.image, image);
  EXPECT_EQ(plan.placement.rect.left, 100);
  EXPECT_EQ(plan.placement.rect.top, 50);
  EXPECT_EQ(plan.placement.rect.width, 800);
  EXPECT_EQ(plan.placement.rect.height, 700);
  EXPECT_EQ(plan.placement.centre, (loshu::PlanPoint{480, 420}));
  EXPECT_EQ(plan.placement.upBearing, 30.0);
  EXPECT_EQ(plan.placement.method, loshu::PlanMethod::Grid);
  // The plan is taken into `plan` only; it is not also kept among otherFields.
  EXPECT_FALSE(reading.clientCase->otherFields.contains(QLatin1String("plan")));
}

// Every case must leave clientCase empty, and the error must begin with the quoted path followed
// by ": ".
TEST_F(CasePlanFileTest, RefusesABadPlanNamingTheFile) {
  const QByteArray png = pngBytes(1000, 800);
  const char* placed = R"("rect":[100,50,800,700],"centre":[480,420],"up_bearing":30,)"
                       R"("method":"sectors")";
  struct Case {
    const char* what;
    QByteArray plan;
    const char* says;
  };
  // In "rect past the right edge", 300 + 800 = 1100 passes the 1000-pixel width. For the centre
  // case, x = 90 is left of the rect's left edge at 100. Bearings must lie in [0, 360): both 360
  // and -0.5 are refused.
  const Case cases[] = {
      {"a GIF", planText("GIF89a\x01\x00\x01\x00", placed), "not a PNG or JPEG"},
      {"too large a side", planText(pngBytes(10001, 800), placed), "more than 10000 a side"},
      {"not base64", R"({"image":"data:image/png;base64,@@@@","rect":[0,0,1,1]})",
       "not valid base64"},
      {"no data URL", R"({"image":"plan.png"})", "data: URL"},
      {"rect past the right edge",
       planText(png, R"("rect":[300,50,800,700],"centre":[480,420],"up_bearing":30,)"
                     R"("method":"sectors")"),
       "\"rect\" [300, 50, 800, 700] is not a box inside the 1000 x 800 image"},
      {"rect of no width",
       planText(png, R"("rect":[10,10,0,10],"centre":[10,10],"up_bearing":0,"method":"grid")"),
       "not a box inside"},
      {"rect of three numbers",
       planText(png, R"("rect":[10,10,10],"centre":[10,10],"up_bearing":0,"method":"grid")"),
       "[left, top, width, height]"},
      {"centre outside rect",
       planText(png, R"("rect":[100,50,800,700],"centre":[90,420],"up_bearing":30,)"
                     R"("method":"sectors")"),
       "\"centre\" [90, 420] lies outside \"rect\""},
      {"up_bearing 360",
       planText(png, R"("rect":[100,50,800,700],"centre":[480,420],"up_bearing":360,)"
                     R"("method":"sectors")"),
       "\"up_bearing\" is 360, not a bearing"},
      {"up_bearing below 0",
       planText(png, R"("rect":[100,50,800,700],"centre":[480,420],"up_bearing":-0.5,)"
                     R"("method":"sectors")"),
       "\"up_bearing\" is -0.5"},
      {"unknown method",
       planText(png, R"("rect":[100,50,800,700],"centre":[480,420],"up_bearing":30,)"
                     R"("method":"radial")"),
       "\"method\" is not \"sectors\" or \"grid\""},
      {"not an object", "[1,2]", "must be an object"},
  };
  for (const Case& c : cases) {
    const QString path = put(QStringLiteral("bad.flystar"), caseWithPlan(c.plan));
    const CaseReading reading = readCaseFile(path);
    EXPECT_FALSE(reading.clientCase) << c.what;
    EXPECT_TRUE(reading.error.startsWith(QLatin1Char('\'') + path + QLatin1String("': ")))
        << c.what << ": " << reading.error.toStdString();
    EXPECT_TRUE(reading.error.contains(QLatin1String(c.says)))
        << c.what << ": " << reading.error.toStdString();
  }
}

// The rect reaches 100 + 800 = 900 across and 50 + 700 = 750 down. It fits any image of at least
// 900 x 750, such as the 1000 x 800 and 10000 x 10000 images used here. The fractional centre and
// bearing check that non-integers survive the round trip.
CasePlan planOf(QByteArray image) {
  CasePlan plan;
  plan.image = std::move(image);
  // The initializer order is rect {left, top, width, height}, centre, upBearing, method.
  plan.placement = {{100, 50, 800, 700}, {480.5, 420.25}, 187.5, loshu::PlanMethod::Sectors};
  return plan;
}

// This runs once with a PNG and once with a JPEG, so both kinds keep their own bytes.
TEST_F(CasePlanFileTest, SavedOpenedAndSavedAgainKeepsTheImageBytes) {
  for (const QByteArray& image : {pngBytes(1000, 800), jpegBytes(1000, 800)}) {
    ClientCase clientCase;
    clientCase.client = QStringLiteral("王小明");
    clientCase.plan = planOf(image);
    const QString first = folder_.filePath(QStringLiteral("first.flystar"));
    const QString second = folder_.filePath(QStringLiteral("second.flystar"));
    ASSERT_EQ(writeCaseFile(clientCase, first), std::nullopt);
    const CaseReading reading = readCaseFile(first);
    ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
    ASSERT_TRUE(reading.clientCase->plan);
    EXPECT_EQ(reading.clientCase->plan->image, image);
    EXPECT_EQ(*reading.clientCase, clientCase);
    ASSERT_EQ(writeCaseFile(*reading.clientCase, second), std::nullopt);
    // Writing the case read back must give the same file bytes, so the writer adds or reorders
    // nothing on a second save.
    EXPECT_EQ(contentOf(second), contentOf(first));
  }
}

TEST_F(CasePlanFileTest, WritesThePlansFieldsInTheirOrder) {
  ClientCase clientCase;
  clientCase.plan = planOf(pngBytes(1000, 800));
  // caseJson gives the text without writing a file, so field order can be checked directly.
  const QByteArray json = caseJson(clientCase);
  const qsizetype plan = json.indexOf("\"plan\": {");
  ASSERT_GE(plan, 0) << json.toStdString();
  qsizetype previous = plan;
  for (const char* field :
       {"\"image\": \"data:image/png;base64,iVBORw0KGgo", "\"rect\": [100,50,800,700]",
        "\"centre\": [480.5,420.25]", "\"up_bearing\": 187.5", "\"method\": \"sectors\""}) {
    // Each search starts at the previous match, and EXPECT_GT requires a strictly later position.
    // A field missing or written out of order fails here.
    const qsizetype at = json.indexOf(field, previous);
    EXPECT_GT(at, previous) << field << " in " << json.toStdString();
    previous = at;
  }
}

TEST_F(CasePlanFileTest, ABadPlanIsNotWrittenAndTheFileStays) {
  ClientCase clientCase;
  clientCase.plan = planOf(pngBytes(1000, 800));
  // x = 50 lies left of the rect's left edge at 100, so the plan is invalid even though the image
  // is good.
  clientCase.plan->placement.centre = {50, 50};  // outside rect
  const QString path = put(QStringLiteral("kept.flystar"), "old");
  const auto failure = writeCaseFile(clientCase, path);
  // writeCaseFile returns an engaged value on failure and std::nullopt on success.
  ASSERT_TRUE(failure);
  EXPECT_TRUE(caseProblem(clientCase).contains(QLatin1String("lies outside")));
  // The refused write leaves the earlier content in place.
  EXPECT_EQ(contentOf(path), QByteArray("old"));
}

// A plan at the most an image holds makes a case file a third larger than it, base64 and all,
// and still within what the reader takes.
TEST_F(CasePlanFileTest, TakesAPlanOfTwentyMegabytes) {
  QByteArray image = pngBytes(10000, 10000);
  // The PNG header is padded with filler up to exactly kMostPlanImageBytes, the largest size the
  // reader accepts.
  image.append(kMostPlanImageBytes - image.size(), '\x5a');
  ClientCase clientCase;
  clientCase.plan = planOf(image);
  const QString path = folder_.filePath(QStringLiteral("large.flystar"));
  ASSERT_EQ(writeCaseFile(clientCase, path), std::nullopt);
  // Base64 turns every 3 bytes into 4 characters. The integer product is divided after
  // multiplying, so no fraction is lost before the comparison.
  EXPECT_GT(QFile(path).size(), kMostPlanImageBytes * 4 / 3);
  const CaseReading reading = readCaseFile(path);
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  ASSERT_TRUE(reading.clientCase->plan);
  EXPECT_EQ(reading.clientCase->plan->image, image);
}

}  // namespace
