#include "ClientReport.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <array>
#include <string_view>

#include "CastChart.h"
#include "ChartExport.h"
#include "ChartFont.h"
#include "FlyingCalendar.h"
#include "Moments.h"
#include "PageChart.h"
#include "Patterns.h"
#include "PdfDocument.h"
#include "QtWorkarounds.h"
#include "Readings.h"
#include "ReplacementWords.h"
#include "ReportWords.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

namespace {

constexpr qreal kMarginMm = 15;
constexpr qreal kDotsPerMm = kPdfDpi / 25.4;
// The chart's side on the page; the months stand beside it.
constexpr qreal kChartMm = 100;
constexpr qreal kColumnGapMm = 6;
// The chart is laid out as the window's picture at its designed size.
constexpr QSize kChartLayout{472, 471};

constexpr int kClientPoints = 16;
constexpr int kHeadingPoints = 14;
constexpr int kSectionPoints = 12;
constexpr int kTextPoints = 10;
constexpr int kLegendPoints = 9;

// The nine stars by their names as a practitioner says them.
constexpr std::array<std::string_view, 9> kStarNames{"一白", "二黑", "三碧", "四綠", "五黃",
                                                     "六白", "七赤", "八白", "九紫"};

QString starName(int star) { return fromUtf8(kStarNames.at(static_cast<std::size_t>(star - 1))); }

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
class Flow {
 public:
  Flow(QPainter& painter, QPdfWriter& pdf)
      : painter_(painter), pdf_(pdf), page_(0, 0, pdf.width(), pdf.height()), top_(0) {}

  qreal top() const noexcept { return top_; }
  const QRectF& page() const noexcept { return page_; }
  void skip(qreal height) noexcept { top_ += height; }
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
    if (top_ + height <= page_.bottom()) return;
    pdf_.newPage();
    top_ = page_.top();
  }

  QPainter& painter_;
  QPdfWriter& pdf_;
  QRectF page_;
  qreal top_;
};

// The twelve months of the flying year `year` (ROC) beside the chart, from the top of `area`.
void paintMonths(QPainter& painter, int year, const QDateTime& now, const QRectF& area) {
  const QTimeZone zone = now.timeZone();
  const loshu::UtcSeconds at = utcOf(now);
  QRectF rest = area;
  rest.adjust(0,
              paintLine(painter, rest,
                        QCoreApplication::translate("ClientReport", "民國%1年的十二個月").arg(year),
                        kSectionPoints, Qt::AlignLeft),
              0, 0);
  rest.adjust(0, lineHeight(painter.device(), kTextPoints) / 2, 0, 0);
  // Columns: the month, its 節, its first local day, its centre star, the mark.
  constexpr std::array<qreal, 5> kColumnsMm{0, 12, 24, 48, 62};
  const auto row = [&](const std::array<QString, 5>& cells) {
    qreal height = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const QRectF cell = rest.adjusted(kColumnsMm[i] * kDotsPerMm, 0, 0, 0);
      height = paintLine(painter, cell, cells[i], kTextPoints, Qt::AlignLeft);
    }
    rest.adjust(0, height * 1.25, 0, 0);
  };
  row({QCoreApplication::translate("ClientReport", "月"),
       QCoreApplication::translate("ClientReport", "節"),
       QCoreApplication::translate("ClientReport", "起始日"),
       QCoreApplication::translate("ClientReport", "月中宮"), QString()});
  for (const loshu::SolarMonth& month : loshu::MonthsOfFlyingYear(year)) {
    const bool current = month.from <= at && at < month.until;
    row({QCoreApplication::translate("ClientReport", "%1月").arg(fromUtf8(month.branch)),
         fromUtf8(month.term), localOf(month.from, zone).date().toString(Qt::ISODate),
         starName(loshu::MonthCentreStar(year, month.number)),
         current ? QCoreApplication::translate("ClientReport", "◀ 本月") : QString()});
  }
}

void paintReport(QPainter& painter, QPdfWriter& pdf, const ClientCase& clientCase,
                 const loshu::CastChart& cast, const QDateTime& now) {
  const TLoPan& chart = cast.chart();
  Flow flow(painter, pdf);
  const auto orNone = [](const QString& text) {
    return text.isEmpty() ? QCoreApplication::translate("ClientReport", "—") : text;
  };
  flow.line(QCoreApplication::translate("ClientReport", "客戶：%1").arg(orNone(clientCase.client)),
            kClientPoints);
  flow.line(QCoreApplication::translate("ClientReport", "地址：%1").arg(orNone(clientCase.site)),
            kTextPoints);
  flow.line(QCoreApplication::translate("ClientReport", "報告日期：%1")
                .arg(now.date().toString(Qt::ISODate)),
            kTextPoints);
  flow.skip(lineHeight(&pdf, kTextPoints) / 2);
  flow.line(chartTitle(cast), kHeadingPoints, Qt::AlignHCenter);
  flow.skip(lineHeight(&pdf, kTextPoints) / 2);

  const QRectF chartArea(flow.page().left(), flow.top(), kChartMm * kDotsPerMm,
                         kChartMm * kDotsPerMm);
  const QRectF drawn = paintPageChart(painter, cast, kChartLayout, chartArea);
  const qreal monthsLeft = chartArea.right() + kColumnGapMm * kDotsPerMm;
  paintMonths(
      painter, cast.choice().year, now,
      QRectF(monthsLeft, chartArea.top(), flow.page().right() - monthsLeft, chartArea.height()));
  flow.moveTo(drawn.bottom());
  flow.skip(lineHeight(&pdf, kLegendPoints) / 2);
  flow.line(chartLegend(), kLegendPoints);
  flow.skip(lineHeight(&pdf, kTextPoints));

  flow.line(QCoreApplication::translate("ClientReport", "解讀"), kSectionPoints);
  const QTimeZone zone = now.timeZone();
  for (const QString& words :
       {fromUtf8(loshu::PeriodSourceWords(cast, offsetOf(zone), translatedTerms())),
        fromUtf8(loshu::OrientationWords(cast, translatedTerms())),
        fromUtf8(loshu::ReplacementReason(cast.choice(), cast.chart(),
                                          clientCase.replacement.has_value(), translatedTerms())),
        patternWords(chart), robberyAndGatesWords(chart)}) {
    flow.paragraph(words, kTextPoints);
  }
  flow.skip(lineHeight(&pdf, kTextPoints));
  flow.line(QCoreApplication::translate("ClientReport", "備註"), kSectionPoints);
  flow.paragraph(orNone(clientCase.notes), kTextPoints);
}

}  // namespace

QString writeClientReport(QIODevice& out, const ClientCase& clientCase,
                          const loshu::ChartChoice& choice, const QDateTime& now) {
  const QString client = clientCase.client.isEmpty() ? QString() : clientCase.client + ' ';
  const loshu::CastChart cast(choice);
  return writePdfDocument(out, a4Portrait(kMarginMm), client + chartTitle(cast),
                          [&](QPainter& painter, QPdfWriter& pdf) {
                            paintReport(painter, pdf, clientCase, cast, now);
                          });
}
