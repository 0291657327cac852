// The program's three languages: every text translated in each, the chart's terms in each
// language's own words, Traditional Chinese showing every term as the chart names it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

#include "CastChart.h"
#include "ChartTermIds.h"
#include "Formats.h"
#include "Language.h"
#include "Mountains.h"
#include "PalaceNotes.h"
#include "Readings.h"
#include "TranslatedTerms.h"
#include "Translations.h"

namespace {

// The messages of one .ts file: each source text with its translation and the translation's
// type ("unfinished", "vanished", ...; empty when done).
struct TsMessage {
  QString source;
  QString translation;
  QString type;
  bool translated = false;
};

std::vector<TsMessage> MessagesOf(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<TsMessage> messages;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("message")) {
      messages.emplace_back();
    } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
      messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
      messages.back().translation = xml.readElementText();
      messages.back().translated = true;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// Every message of every .ts file has its translation, finished and not left over from a
// source text that is gone.
TEST(TranslationFiles, HoldNoUnfinishedOrMissingTranslation) {
  const QStringList files =
      QDir(QStringLiteral(FLYSTAR_TRANSLATIONS)).entryList({QStringLiteral("*.ts")});
  ASSERT_EQ(files.size(), static_cast<qsizetype>(kLanguages.size()));
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const std::vector<TsMessage> messages =
        MessagesOf(QStringLiteral(FLYSTAR_TRANSLATIONS "/") + name);
    EXPECT_GT(messages.size(), kChartTermIds.size());
    for (const TsMessage& message : messages) {
      EXPECT_TRUE(message.translated) << message.source.toStdString();
      EXPECT_FALSE(message.translation.isEmpty()) << message.source.toStdString();
      EXPECT_TRUE(message.type.isEmpty())
          << message.source.toStdString() << " is " << message.type.toStdString();
    }
  }
}

// Records every term a chart asks for.
class RecordedTerms final : public loshu::Wording {
 public:
  std::string Term(std::string_view id) const override {
    ids.insert(std::string(id));
    return std::string(id);
  }
  mutable std::set<std::string> ids;
};

// Every term the charts show in words is in the catalogue the translations are made from (the
// readings of star pairs and remedies, whole sentences, are left in the chart's own words).
TEST(ChartTermCatalogue, HoldsEveryTermAChartShows) {
  RecordedTerms recorded;
  for (const int year : {1, 53, 113, 115, 189}) {
    for (const std::string_view mountain : loshu::kMountainsClockwise) {
      for (const int period : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        for (const bool replacement : {false, true}) {
          loshu::ChartOptions options;
          options.period = period;
          options.replacement = replacement;
          const loshu::CastChart cast({year, std::string(mountain), options});
          loshu::PlainText(cast, recorded);
          loshu::Describe(cast, recorded);
          for (int palace = 1; palace <= 9; ++palace) {
            loshu::PalaceReadingOf(cast.chart(), palace, recorded);
          }
        }
      }
    }
  }
  std::set<std::string> catalogue(kChartTermIds.begin(), kChartTermIds.end());
  // 8 trigrams, 24 mountains, 9 periods at the least.
  ASSERT_GT(recorded.ids.size(), 41u);
  for (const std::string& id : recorded.ids) {
    if (id.find("。") != std::string::npos) continue;
    EXPECT_EQ(catalogue.count(id), 1u) << id;
  }
}

// Each language's words for a few terms, written out; Traditional Chinese shows every term as
// the chart names it, so that its pictures and texts are as designed.
TEST(ChartTermsInEachLanguage, AreTheLanguagesOwnWords) {
  struct Case {
    const char* id;
    const char* simplified;
    const char* english;
  };
  const Case cases[] = {
      {"離", "离", "S Li"},
      {"兌", "兑", "W Dui"},
      {"坤", "坤", "SW Kun"},
      {"丙", "丙", "S1 Bing"},
      {"壬", "壬", "N1 Ren"},
      {"子", "子", "N2 Zi"},
      {"癸", "癸", "N3 Gui"},
      {"丑", "丑", "NE1 Chou"},
      {"亥", "亥", "NW3 Hai"},
      {"九運", "九运", "Period 9"},
      {"旺山旺向", "旺山旺向", "旺山旺向 (both prosper)"},
      {"雙星到坐", "双星到坐", "雙星到坐 (pair at sitting)"},
  };
  Translations words(Language::TraditionalChinese);
  ASSERT_TRUE(words.ownLoaded());
  for (const char* id : kChartTermIds) EXPECT_EQ(shownTerm(id), QString::fromUtf8(id)) << id;
  words.change(Language::SimplifiedChinese);
  for (const Case& c : cases) EXPECT_EQ(shownTerm(c.id), QString::fromUtf8(c.simplified)) << c.id;
  words.change(Language::English);
  for (const Case& c : cases) EXPECT_EQ(shownTerm(c.id), QString::fromUtf8(c.english)) << c.id;
  // In English every term reads in Latin letters, or keeps its Chinese beside a gloss.
  for (const char* id : kChartTermIds) {
    const QString shown = shownTerm(id);
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << id;
  }
}

}  // namespace
