/*
 * Handles --solar-terms: its options for the parser and help, the checks that turn a parse into a
 * SolarTermsRequest, and the writer that lists the terms. parseSolarTerms rejects any chart
 * option, any format the listing does not write, and any year or range outside loshu's span.
 * writeSolarTerms then builds the whole listing in memory and writes it in one call.
 */
#include "SolarTermsCommand.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "Listings.h"
#include "Moments.h"
#include "SafeFile.h"
#include "SolarTermLines.h"
#include "SolarTerms.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

namespace {

const QString kSolarTerms = QStringLiteral("solar-terms");
const QString kAllTerms = QStringLiteral("all-terms");

// Everything that chooses or draws a chart, which a listing of the terms leaves out.
constexpr std::array<std::string_view, 13> kChartOptions{
    "year",   "sitting",        "period",          "replacement",
    "size",   "facing-bearing", "sitting-bearing", "no-replacement",
    "date",   "built",          "birth",           "sex",
    "ad-year"};

// One Gregorian year of --solar-terms, or none.
std::optional<int> solarYear(const QString& text) {
  // A non-number, or a year outside kFirstSolarYear..kLastSolarYear (both ends included), gives
  // none.
  bool ok = false;
  const int year = text.toInt(&ok);
  if (!ok || year < loshu::kFirstSolarYear || year > loshu::kLastSolarYear) return std::nullopt;
  return year;
}

}  // namespace

QList<QCommandLineOption> solarTermsOptions() {
  return {
      QCommandLineOption(
          kSolarTerms,
          QCoreApplication::translate("CommandLine",
                                      "Lists the 12 節 of a Gregorian year, or of a range "
                                      "FIRST..LAST, %1 to %2, one a line, as text or json, in UTC "
                                      "and in the time zone; draws no chart.")
              .arg(loshu::kFirstSolarYear)
              .arg(loshu::kLastSolarYear),
          QStringLiteral("years")),
      QCommandLineOption(kAllTerms,
                         QCoreApplication::translate("CommandLine",
                                                     "With --solar-terms, all 24 terms: the 中氣 "
                                                     "(冬至 and 夏至 among them) between the 節.")),
  };
}

bool asksForSolarTerms(const QCommandLineParser& parser) { return parser.isSet(kSolarTerms); }

// --all-terms without --solar-terms, for the caller to refuse.
bool asksForAllTermsAlone(const QCommandLineParser& parser) {
  return parser.isSet(kAllTerms) && !parser.isSet(kSolarTerms);
}

std::variant<SolarTermsRequest, UsageError> parseSolarTerms(const QCommandLineParser& parser,
                                                            OutputFormat format,
                                                            const QString& output,
                                                            const QTimeZone& zone) {
  // Checked in table order, so only the first chart option found is named in the error.
  for (const std::string_view name : kChartOptions) {
    if (parser.isSet(fromUtf8(name))) {
      return UsageError{
          QCoreApplication::translate("CommandLine",
                                      "--solar-terms lists the solar terms and draws no chart; "
                                      "leave out --%1.")
              .arg(fromUtf8(name))};
    }
  }
  // Refuses any format that the SolarTerms listing does not write, naming the ones it does.
  if (!listingOf(ListingKind::SolarTerms).writes(format)) {
    return UsageError{QCoreApplication::translate("CommandLine", "--solar-terms writes %1.")
                          .arg(listingOf(ListingKind::SolarTerms).formatNames())};
  }
  const QString text = parser.value(kSolarTerms);
  // Splits at the first "..". "2024..2026" gives 2024 and 2026, and "2026" alone gives 2026 twice.
  // "..2026", "2026..2024" and "2024..2025..2026" all fail: the last because "2025..2026" is not a
  // number.
  const qsizetype dots = text.indexOf(QLatin1String(".."));
  const std::optional<int> first = solarYear(dots < 0 ? text : text.left(dots));
  const std::optional<int> last = dots < 0 ? first : solarYear(text.mid(dots + 2));
  if (!first || !last || *first > *last) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1' is not a Gregorian year or range FIRST..LAST of "
                                    "them from %2 to %3; --solar-terms takes one, such as 2026.")
            .arg(text)
            .arg(loshu::kFirstSolarYear)
            .arg(loshu::kLastSolarYear)};
  }
  // A single year is the range from that year to itself. --all-terms is read only here, once
  // --solar-terms is known to be set.
  return SolarTermsRequest{*first, *last, format, output, zone, parser.isSet(kAllTerms)};
}

// A few thousand lines at most, written at once.
QString writeSolarTerms(QIODevice& out, const SolarTermsRequest& request) {
  // The zone becomes one loshu::UtcOffset, which is passed to every line.
  const loshu::UtcOffset zone = offsetOf(request.zone);
  const bool json = request.format == OutputFormat::Json;
  std::string lines;
  for (const loshu::TermInstant& term :
       loshu::TermsOfYears(request.firstYear, request.lastYear, request.allTerms)) {
    // Only JSON lines get '\n' appended here; text lines are appended as TermTextLine returns
    // them.
    lines += json ? loshu::TermJsonLine(term, zone) + '\n'
                  : loshu::TermTextLine(term, zone, translatedTerms());
  }
  // One write of the whole buffer; whatever writeAll returns is passed back to the caller.
  return writeAll(out, lines.data(), static_cast<qint64>(lines.size()));
}
