#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QTimeZone>
#include <optional>
#include <variant>

// The options that choose a chart as a consultation starts: from the luopan's bearing in
// degrees and from dates (the moment looked at, the building's date, their time zone), and the
// list of the solar terms. The rest of the command line is in CommandLine.cpp.

struct RenderRequest;
struct SolarTermsRequest;
struct UsageError;

class ChoiceOptions {
 public:
  ChoiceOptions();

  // --facing-bearing, --sitting-bearing, --no-replacement, --date, --built, --tz and
  // --solar-terms, for the parser and its help.
  QList<QCommandLineOption> options() const;

  // Fills the request from the options given, as loshu::ChartChoice's Choose* fill a choice
  // (a bearing gives the sitting and 替卦 as it calls for them, a date the flying year, a
  // building's date the natal period), after the rest of the command line filled it; or says
  // why the options cannot be taken together. `localZone` is the zone without --tz.
  std::optional<UsageError> apply(const QCommandLineParser& parser, const QTimeZone& localZone,
                                  RenderRequest& request) const;

  // Whether --solar-terms was given, and the terms it asks for, written in `format` to
  // `output` as the rest of the command line read them.
  bool asksForSolarTerms(const QCommandLineParser& parser) const;
  std::variant<SolarTermsRequest, UsageError> solarTerms(const QCommandLineParser& parser,
                                                         const QTimeZone& localZone,
                                                         const RenderRequest& request) const;

 private:
  QCommandLineOption facingBearing_;
  QCommandLineOption sittingBearing_;
  QCommandLineOption noReplacement_;
  QCommandLineOption date_;
  QCommandLineOption built_;
  QCommandLineOption zone_;
  QCommandLineOption solarTerms_;
};
