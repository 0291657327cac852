#include "ClientReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "Afflictions.h"
#include "CaseChoice.h"
#include "LoShu.h"
#include "Occupants.h"
#include "StarPairs.h"
#include "Timeliness.h"

#include "CastChart.h"
#include "ChartExport.h"
#include "ChartFont.h"
#include "FlyingCalendar.h"
#include "Moments.h"
#include "PageChart.h"
#include "Patterns.h"
#include "PdfDocument.h"
#include "PlainWords.h"
#include "QtWorkarounds.h"
#include "Readings.h"
#include "ReplacementWords.h"
#include "ReportHead.h"
#include "ReportOrientation.h"
#include "ReportPlan.h"
#include "ReportWords.h"
#include "RocYear.h"
#include "TranslatedTerms.h"
#include "Utf8.h"
#include "VoidCharts.h"

namespace {

constexpr qreal kMarginMm = 15;
constexpr qreal kDotsPerMm = kPdfDpi / 25.4;
// The chart's side on the page with the palaces' names round it: most of the page's width, so
// that a client reads it at arm's length.
constexpr qreal kChartMm = 160;
// The chart is laid out as the window's picture at its designed size.
constexpr QSize kChartLayout{472, 471};

constexpr int kClientPoints = 16;
constexpr int kHeadingPoints = 14;
constexpr int kSectionPoints = 12;
constexpr int kTextPoints = 10;
constexpr int kLegendPoints = 9;
// The tables' text: small, to keep the palaces on one page, and still legible on paper.
constexpr qreal kTablePoints = 7.5;
constexpr qreal kCellPaddingMm = 1;

// The nine stars by their names as a practitioner says them.
constexpr std::array<std::string_view, 9> kStarNames{"一白", "二黑", "三碧", "四綠", "五黃",
                                                     "六白", "七赤", "八白", "九紫"};

QString starName(int star) { return shownTerm(kStarNames.at(static_cast<std::size_t>(star - 1))); }

QString patternWords(const TLoPan& chart) {
  const QString patterns = fromUtf8(loshu::PatternWords(chart, translatedTerms())).trimmed();
  return QCoreApplication::translate("ClientReport", "格局：%1")
      .arg(patterns.isEmpty() ? QCoreApplication::translate("ClientReport", "無") : patterns);
}

// 七星打劫 and the usable city gates, as the reading's line names them.
QString robberyAndGatesWords(const TLoPan& chart) {
  const QString words = fromUtf8(loshu::RobberyAndGatesReading(chart, translatedTerms()));
  return QCoreApplication::translate("ClientReport", "打劫與城門：%1")
      .arg(words.isEmpty() ? QCoreApplication::translate("ClientReport", "無") : words);
}

// Text set from the top of the page down, wrapped at the page's width, going on to a new page
// when the page is full.
//
// A report of more than one page numbers each at its foot, in a line kept free on every page;
// `pages` is how many the report has (0 while that is not yet known: nothing is numbered).
class Flow {
 public:
  Flow(QPainter& painter, QPdfWriter& pdf, int pages)
      : painter_(painter),
        pdf_(pdf),
        page_(0, 0, pdf.width(), pdf.height() - 1.5 * lineHeight(&pdf, kLegendPoints)),
        top_(0),
        pages_(pages) {}

  // Numbers the last page; returns how many pages the report took.
  int finish() {
    numberPage();
    return pageNumber_;
  }

  qreal top() const noexcept { return top_; }
  const QRectF& page() const noexcept { return page_; }
  void skip(qreal height) noexcept { top_ += height; }
  bool fits(qreal height) const noexcept { return top_ + height <= page_.bottom(); }
  void newPage() {
    numberPage();
    pdf_.newPage();
    ++pageNumber_;
    top_ = page_.top();
  }
  void moveTo(qreal top) noexcept { top_ = top; }

  // One line, never wrapped (shrunk to fit).
  void line(const QString& text, int points, Qt::Alignment alignment = Qt::AlignLeft) {
    room(lineHeight(&pdf_, points));
    top_ += paintLine(painter_, page_.adjusted(0, top_, 0, 0), text, points, alignment);
  }

  // A paragraph, wrapped where it meets the page's right edge (between any two characters of
  // Chinese), each line of it on the page or the next.
  void paragraph(const QString& text, int points) {
    QFont font = chartFont();
    font.setPointSizeF(points);
    const QFontMetricsF metrics(font, &pdf_);
    for (const QString& part : text.split(QLatin1Char('\n'))) {
      QTextLayout layout(part, font, &pdf_);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(page_.width());
      }
      layout.endLayout();
      for (int i = 0; i < layout.lineCount(); ++i) {
        room(metrics.height());
        const QTextLine line = layout.lineAt(i);
        painter_.save();
        painter_.setPen(Qt::black);
        line.draw(&painter_, QPointF(page_.left(), top_ - line.y()));
        painter_.restore();
        top_ += metrics.height();
      }
      if (layout.lineCount() == 0) top_ += metrics.height();  // an empty line of the notes
    }
  }

 private:
  // A new page when `height` no longer fits on this one.
  void room(qreal height) {
    if (!fits(height)) newPage();
  }

  void numberPage() {
    if (pages_ <= 1) return;
    const QRectF foot(page_.left(), pdf_.height() - lineHeight(&pdf_, kLegendPoints), page_.width(),
                      lineHeight(&pdf_, kLegendPoints));
    paintLine(painter_, foot,
              QCoreApplication::translate("ClientReport", "第%1頁（共%2頁）")
                  .arg(pageNumber_)
                  .arg(pages_),
              kLegendPoints, Qt::AlignHCenter);
  }

  QPainter& painter_;
  QPdfWriter& pdf_;
  QRectF page_;
  qreal top_;
  int pages_;
  int pageNumber_ = 1;
};

// A table of wrapped cells under a row of headings, set in the flow: a row is never split, and
// a row that no longer fits goes on to the next page under the headings again. A table that
// fits on a page of its own but not under what stands above it starts on a new page.
class Table {
 public:
  Table(QPaintDevice& device, std::vector<std::pair<QString, qreal>> columns)
      : device_(device), font_(chartFont()) {
    font_.setPointSizeF(kTablePoints);
    std::vector<QString> headings;
    for (const auto& [heading, widthMm] : columns) {
      headings.push_back(heading);
      widths_.push_back(widthMm * kDotsPerMm);
    }
    header_ = laidOut(headings);
  }

  // Lines within a cell break at QChar::LineSeparator.
  void addRow(const std::vector<QString>& cells) { rows_.push_back(laidOut(cells)); }

  // The table under its title, which stays with the table's first rows.
  void paint(QPainter& painter, Flow& flow, const QString& title) const {
    const qreal titleHeight = lineHeight(&device_, kSectionPoints);
    qreal whole = titleHeight + header_.height;
    for (const Row& row : rows_) whole += row.height;
    const qreal first = titleHeight + header_.height + (rows_.empty() ? 0 : rows_.front().height);
    if (!flow.fits(whole) && (whole <= flow.page().height() || !flow.fits(first))) {
      flow.newPage();
    }
    flow.line(title, kSectionPoints);
    paintRow(painter, flow, header_);
    for (const Row& row : rows_) {
      if (!flow.fits(row.height)) {
        flow.newPage();
        paintRow(painter, flow, header_);
      }
      paintRow(painter, flow, row);
    }
  }

 private:
  struct Row {
    std::vector<std::unique_ptr<QTextLayout>> cells;
    qreal height = 0;
  };

  Row laidOut(const std::vector<QString>& cells) const {
    Row row;
    const qreal padding = kCellPaddingMm * kDotsPerMm;
    const qreal lineHeight = QFontMetricsF(font_, &device_).height();
    for (std::size_t i = 0; i < cells.size() && i < widths_.size(); ++i) {
      auto layout = std::make_unique<QTextLayout>(cells[i], font_, &device_);
      layout->beginLayout();
      for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(widths_[i] - 2 * padding);
      }
      layout->endLayout();
      row.height = std::max(row.height, layout->lineCount() * lineHeight + 2 * padding);
      row.cells.push_back(std::move(layout));
    }
    return row;
  }

  void paintRow(QPainter& painter, Flow& flow, const Row& row) const {
    const qreal padding = kCellPaddingMm * kDotsPerMm;
    const qreal lineHeight = QFontMetricsF(font_, &device_).height();
    const qreal top = flow.top();
    painter.save();
    painter.setPen(QPen(Qt::black, 0.15 * kDotsPerMm));
    qreal left = flow.page().left();
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const QTextLayout& layout = *row.cells[i];
      for (int l = 0; l < layout.lineCount(); ++l) {
        const QTextLine line = layout.lineAt(l);
        line.draw(&painter, QPointF(left + padding, top + padding + l * lineHeight - line.y()));
      }
      painter.drawRect(QRectF(left, top, widths_[i], row.height));
      left += widths_[i];
    }
    painter.restore();
    flow.skip(row.height);
  }

  QPaintDevice& device_;
  QFont font_;
  std::vector<qreal> widths_;
  Row header_;
  std::vector<Row> rows_;
};

QString joined(const std::vector<std::string_view>& items, const QString& separator) {
  QStringList words;
  for (const std::string_view item : items) words << shownTerm(item);
  return words.join(separator);
}

// A palace as the tables name it: its trigram and its direction, "坎 北".
QString palaceWords(int palaceNo) {
  const std::string_view direction = loshu::Direction(palaceNo);
  const QString trigram = shownTerm(loshu::Palace(palaceNo).name);
  return direction.empty() ? trigram : trigram + QLatin1Char(' ') + shownTerm(direction);
}

// The nine palaces, each with its stars, their timeliness, its three pairs with their names and
// readings, the year's afflictions there and its remedy.
void paintPalaceTable(QPainter& painter, QPdfWriter& pdf, Flow& flow, const TLoPan& chart) {
  Table table(pdf, {{QCoreApplication::translate("ClientReport", "宮位"), 12},
                    {QCoreApplication::translate("ClientReport", "星"), 16},
                    {QCoreApplication::translate("ClientReport", "旺衰"), 11},
                    {QCoreApplication::translate("ClientReport", "星組"), 92},
                    {QCoreApplication::translate("ClientReport", "流年煞"), 11},
                    {QCoreApplication::translate("ClientReport", "化解"), 38}});
  const std::array<QString, 3> pairLabels{QCoreApplication::translate("ClientReport", "山向"),
                                          QCoreApplication::translate("ClientReport", "向年"),
                                          QCoreApplication::translate("ClientReport", "山年")};
  const loshu::YearAfflictions afflictions = loshu::YearAfflictionsOf(chart);
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    const TPalace& palace = chart.Palaces[palaceNo];
    const loshu::Timely timely = loshu::TimelyOf(palace);
    QStringList pairs;
    const std::array<loshu::StarPair, 3> starPairs = loshu::StarPairsOf(palace, translatedTerms());
    for (std::size_t i = 0; i < starPairs.size(); ++i) {
      const loshu::StarPair& pair = starPairs[i];
      QString head = QCoreApplication::translate("ClientReport", "%1 %2、%3")
                         .arg(pairLabels[i])
                         .arg(pair.first)
                         .arg(pair.second);
      if (!pair.name.empty()) head += QLatin1Char(' ') + shownTerm(pair.name);
      pairs << head + QCoreApplication::translate("ClientReport", "：") + fromUtf8(pair.reading);
    }
    const QString remedy = fromUtf8(loshu::RemedyOf(palace, translatedTerms()));
    table.addRow(
        {palaceWords(palaceNo),
         QCoreApplication::translate("ClientReport", "山%1 向%2")
                 .arg(palace.MountainStar)
                 .arg(palace.FacingStar) +
             QChar::LineSeparator +
             QCoreApplication::translate("ClientReport", "運%1 年%2")
                 .arg(palace.PeriodStar)
                 .arg(palace.YearStar),
         QCoreApplication::translate("ClientReport", "山%1").arg(shownTerm(timely.mountain)) +
             QChar::LineSeparator +
             QCoreApplication::translate("ClientReport", "向%1").arg(shownTerm(timely.facing)),
         pairs.join(QChar::LineSeparator),
         joined(loshu::AfflictionsIn(afflictions, palaceNo), QString(QChar::LineSeparator)),
         remedy.isEmpty() ? QCoreApplication::translate("ClientReport", "—") : remedy});
  }
  table.paint(painter, flow, QCoreApplication::translate("ClientReport", "各宮星組與化解"));
}

// Each occupant with the 命卦, its group and the four good and four bad directions as palaces.
void paintOccupants(QPainter& painter, QPdfWriter& pdf, Flow& flow,
                    const std::vector<loshu::Occupant>& occupants) {
  if (occupants.empty()) return;
  Table table(pdf, {{QCoreApplication::translate("ClientReport", "姓名"), 24},
                    {QCoreApplication::translate("ClientReport", "出生"), 30},
                    {QCoreApplication::translate("ClientReport", "命卦"), 22},
                    {QCoreApplication::translate("ClientReport", "吉方"), 52},
                    {QCoreApplication::translate("ClientReport", "凶方"), 52}});
  for (const loshu::Occupant& occupant : occupants) {
    const loshu::Kua kua = loshu::KuaOf(occupant);
    QStringList good;
    QStringList bad;
    for (std::size_t i = 0; i < loshu::kEightDirections.size(); ++i) {
      const QString words =
          shownTerm(loshu::kEightDirections[i]) + QLatin1Char(' ') + palaceWords(kua.palaces[i]);
      (loshu::IsGoodDirection(i) ? good : bad) << words;
    }
    table.addRow(
        {occupant.name.empty() ? QCoreApplication::translate("ClientReport", "—")
                               : fromUtf8(occupant.name),
         fromUtf8(occupant.birth).replace(QLatin1Char('T'), QLatin1Char(' ')) + QLatin1Char(' ') +
             (occupant.sex == loshu::Sex::Male ? QCoreApplication::translate("ClientReport", "男")
                                               : QCoreApplication::translate("ClientReport", "女")),
         QCoreApplication::translate("ClientReport", "%1 %2")
             .arg(kua.number)
             .arg(shownTerm(kua.group)),
         good.join(QCoreApplication::translate("ClientReport", "、")),
         bad.join(QCoreApplication::translate("ClientReport", "、"))});
  }
  table.paint(painter, flow, QCoreApplication::translate("ClientReport", "住戶"));
  flow.skip(lineHeight(&pdf, kTextPoints));
}

// A 節's local time to the nearest minute, as almanacs print it: "2027-02-04 09:46". The minute
// matters on the day a month turns, and so does the day: a 節 in its day's last half minute
// stays on that day at 23:59 rather than rounding into the next.
QString termMinute(loshu::UtcSeconds at, const QTimeZone& zone) {
  const QDateTime exact = localOf(at, zone);
  const QDateTime rounded = localOf(at + 30, zone);
  return (rounded.date() == exact.date() ? rounded : exact)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The twelve months of the flying year `year` (ROC), each with the 節 that starts it, its local
// time and its centre star, the month holding `now` marked.
void paintMonths(QPainter& painter, QPdfWriter& pdf, Flow& flow, int year, const QDateTime& now) {
  const QTimeZone zone = now.timeZone();
  const loshu::UtcSeconds at = utcOf(now);
  Table table(pdf, {{QCoreApplication::translate("ClientReport", "月"), 20},
                    {QCoreApplication::translate("ClientReport", "節"), 20},
                    {QCoreApplication::translate("ClientReport", "交節時刻"), 40},
                    {QCoreApplication::translate("ClientReport", "月中宮"), 24},
                    {QString(), 24}});
  for (const loshu::SolarMonth& month : loshu::MonthsOfFlyingYear(year)) {
    const bool current = month.from <= at && at < month.until;
    table.addRow({shownMonthName(month.branch), shownTerm(month.term), termMinute(month.from, zone),
                  starName(loshu::MonthCentreStar(year, month.number)),
                  current ? QCoreApplication::translate("ClientReport", "◀ 本月") : QString()});
  }
  table.paint(painter, flow, monthsTitle(year));
  flow.skip(lineHeight(&pdf, kTextPoints));
}

// Returns how many pages the report took; `pages` is that count when known, to number them.
int paintReport(QPainter& painter, QPdfWriter& pdf, const ClientCase& clientCase,
                const loshu::CastChart& cast, const std::optional<QImage>& plan,
                const QDateTime& now, int pages) {
  const TLoPan& chart = cast.chart();
  Flow flow(painter, pdf, pages);
  const auto orNone = [](const QString& text) {
    return text.isEmpty() ? QCoreApplication::translate("ClientReport", "—") : text;
  };
  flow.skip(paintLetterhead(painter, savedLetterhead(), flow.page()));
  flow.line(QCoreApplication::translate("ClientReport", "客戶：%1").arg(orNone(clientCase.client)),
            kClientPoints);
  flow.line(QCoreApplication::translate("ClientReport", "地址：%1").arg(orNone(clientCase.site)),
            kTextPoints);
  if (const QString measured = measuredWords(clientCase.measured); !measured.isEmpty())
    flow.line(measured, kTextPoints);
  flow.line(QCoreApplication::translate("ClientReport", "報告日期：%1")
                .arg(now.date().toString(Qt::ISODate)),
            kTextPoints);
  flow.skip(lineHeight(&pdf, kTextPoints) / 2);
  flow.line(chartTitle(cast), kHeadingPoints, Qt::AlignHCenter);
  flow.line(whichWayIsUp(chart), kTextPoints, Qt::AlignHCenter);
  flow.skip(lineHeight(&pdf, kTextPoints) / 2);

  const qreal side = kChartMm * kDotsPerMm;
  const QRectF chartArea(flow.page().center().x() - side / 2, flow.top(), side, side);
  const QRectF drawn =
      paintPageChart(painter, cast, kChartLayout, chartArea, loshu::ChartStyle::Paper);
  flow.moveTo(drawn.bottom());
  flow.skip(lineHeight(&pdf, kLegendPoints) / 2);
  flow.paragraph(paperChartLegend(), kLegendPoints);
  flow.skip(lineHeight(&pdf, kTextPoints));

  flow.line(QCoreApplication::translate("ClientReport", "解讀"), kSectionPoints);
  const QTimeZone zone = now.timeZone();
  for (const QString& words :
       {fromUtf8(loshu::PeriodSourceWords(cast, offsetOf(zone), translatedTerms())),
        fromUtf8(loshu::OrientationWords(cast, translatedTerms())), plainBearingWords(cast),
        fromUtf8(loshu::ReplacementReason(cast.choice(), cast.chart(),
                                          clientCase.replacement.has_value(), translatedTerms())),
        patternWords(chart), patternPeriodNote(chart), robberyAndGatesWords(chart),
        fromUtf8(loshu::AfflictionsLine(loshu::YearAfflictionsOf(chart), translatedTerms()))}) {
    if (!words.isEmpty()) flow.paragraph(words, kTextPoints);
  }
  flow.skip(lineHeight(&pdf, kTextPoints));
  paintMonths(painter, pdf, flow, cast.choice().year, now);
  paintOccupants(painter, pdf, flow, occupantsOf(clientCase, zone));
  flow.line(QCoreApplication::translate("ClientReport", "備註"), kSectionPoints);
  flow.paragraph(orNone(clientCase.notes), kTextPoints);
  flow.skip(lineHeight(&pdf, kTextPoints));
  if (const qreal height = voidChartsHeight(cast.choice(), &pdf, flow.page().width())) {
    if (!flow.fits(height)) flow.newPage();
    paintVoidCharts(painter, cast.choice(), flow.page().adjusted(0, flow.top(), 0, 0));
    flow.skip(height + lineHeight(&pdf, kTextPoints));
  }
  paintPalaceTable(painter, pdf, flow, chart);
  // The floor plan, when the case has one, on a page of its own after the others.
  if (plan) {
    flow.newPage();
    paintReportPlan(painter, flow.page(), cast, *clientCase.plan, *plan);
  }
  return flow.finish();
}

}  // namespace

QString writeClientReport(QIODevice& out, const ClientCase& clientCase,
                          const loshu::ChartChoice& choice, const QDateTime& now) {
  const QString client = clientCase.client.isEmpty() ? QString() : clientCase.client + ' ';
  const loshu::CastChart cast(choice);
  const QString title = client + chartTitle(cast);
  const std::optional<QImage> plan = reportPlanImage(clientCase);
  // Laid out once to count the pages, then again to number them "of" that count.
  int pages = 0;
  QBuffer counted;
  counted.open(QIODevice::WriteOnly);
  writePdfDocument(counted, a4Portrait(kMarginMm), title, [&](QPainter& painter, QPdfWriter& pdf) {
    pages = paintReport(painter, pdf, clientCase, cast, plan, now, 0);
  });
  return writePdfDocument(out, a4Portrait(kMarginMm), title,
                          [&](QPainter& painter, QPdfWriter& pdf) {
                            paintReport(painter, pdf, clientCase, cast, plan, now, pages);
                          });
}

QString monthsTitle(int rocYear) {
  // The language's words name the year in its own calendar, the ROC {roc} or the Gregorian {ad}.
  return QCoreApplication::translate("ClientReport", "民國{roc}年的十二個月")
      .replace(QLatin1String("{roc}"), QString::number(rocYear))
      .replace(QLatin1String("{ad}"), QString::number(loshu::GregorianOfRoc(rocYear)));
}
