// The program's three languages: every text translated in each, the chart's terms in each
// language's own words, Traditional Chinese showing every term as the chart names it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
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
#include "RecordingSurface.h"
#include "Redraw.h"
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
      {"七", "七", "7"},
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
  // In English every term reads in Latin letters, or keeps its Chinese beside a gloss; the
  // period star's numerals 一 to 九 read as the digits 1 to 9.
  const std::set<std::string> numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  int digits = 0;
  for (const char* id : kChartTermIds) {
    const QString shown = shownTerm(id);
    if (numerals.count(id) == 1) {
      EXPECT_TRUE(shown.size() == 1 && shown[0] >= QLatin1Char('1') && shown[0] <= QLatin1Char('9'))
          << id;
      ++digits;
      continue;
    }
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << id;
  }
  EXPECT_EQ(digits, 9);
}

// The period star is drawn as a Chinese numeral in both Chinese languages and as a digit in
// English, like every other star, in the same place and colour. ROC 113 (AD 2024) is in period
// 9: 9 in the centre (the cell from 157,157 at 472 x 471) and every other star once round it.
TEST(ChartTermsInEachLanguage, DrawThePeriodStarAsTheLanguageCountsIt) {
  const loshu::CastChart cast({113, "丙", {}});
  // The period stars drawn (the blue texts), by where they stand.
  const auto periodStars = [&cast] {
    RecordingSurface surface;
    loshu::Redraw(surface, cast, 472, 471, translatedTerms());
    std::map<std::string, std::string> stars;
    const QRegularExpression blueText(QStringLiteral("^text '(.*)' at (\\d+),(\\d+) blue$"));
    for (const std::string& op : surface.ops) {
      const QRegularExpressionMatch match = blueText.match(QString::fromStdString(op));
      if (!match.hasMatch()) continue;
      const int column = match.captured(2).toInt() / 157;
      const int row = match.captured(3).toInt() / 157;
      stars[std::to_string(column) + "," + std::to_string(row)] = match.captured(1).toStdString();
    }
    return stars;
  };
  const struct {
    Language language;
    const char* centre;
    std::set<std::string> all;
  } cases[] = {
      {Language::TraditionalChinese, "九", {"一", "二", "三", "四", "五", "六", "七", "八", "九"}},
      {Language::SimplifiedChinese, "九", {"一", "二", "三", "四", "五", "六", "七", "八", "九"}},
      {Language::English, "9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  Translations words(Language::TraditionalChinese);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centre);
    words.change(c.language);
    ASSERT_TRUE(words.ownLoaded());
    const std::map<std::string, std::string> stars = periodStars();
    ASSERT_EQ(stars.size(), 9u);
    EXPECT_EQ(stars.at("1,1"), c.centre);
    std::set<std::string> drawn;
    for (const auto& [cell, star] : stars) drawn.insert(star);
    EXPECT_EQ(drawn, c.all);
  }
}

}  // namespace
