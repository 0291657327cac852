// The sentences the chart composes, in each of the three languages: the star pairs' readings,
// the remedies, the palaces' notes and the lines of the text, each language putting the chart's
// terms into its own sentences. English keeps Chinese only as the pattern terms kept beside
// their glosses, and Simplified Chinese keeps no traditional-only character.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

#include "Afflictions.h"
#include "CastChart.h"
#include "ChoiceInputs.h"
#include "Formats.h"
#include "Occupants.h"
#include "PalaceNotes.h"
#include "Readings.h"
#include "ReplacementWords.h"
#include "ReportWords.h"
#include "StarPairs.h"
#include "TranslatedTerms.h"
#include "Translations.h"

namespace {

using namespace loshu;

struct InLanguages {
  const char* traditional;
  const char* simplified;
  const char* english;
};

// Checks `worded` (a text of the chart worded in the installed language) in each language.
template <typename Worded>
void ExpectInEachLanguage(const InLanguages& expected, Worded worded) {
  Translations words(Language::TraditionalChinese);
  ASSERT_TRUE(words.ownLoaded());
  EXPECT_EQ(worded(), expected.traditional);
  words.change(Language::SimplifiedChinese);
  EXPECT_EQ(worded(), expected.simplified);
  words.change(Language::English);
  EXPECT_EQ(worded(), expected.english);
}

// 2 and 5 are 二五交加, both earth; in period 9 the 2 is next to come (生), the 5 dead. 1 (water)
// controls 9 (fire), and in period 8 both come next (生).
TEST(ChartSentences, ReadAStarPairInEachLanguage) {
  const struct {
    int first;
    int second;
    int period;
    InLanguages reading;
  } cases[] = {
      {2,
       5,
       9,
       {"此為二五交加。傳統上，二黑（生）主田產與醫業，遇五黃（死）主災病與意外；兩星同氣，吉凶俱增"
        "。",
        "此为二五交加。传统上，二黑（生）主田产与医业，遇五黄（死）主灾病与意外；两星同气，吉凶俱增"
        "。",
        "This is 二五交加 (2-5 illness). Traditionally, Two Black (growing): land and medicine; "
        "meeting Five Yellow (dead): disaster, illness and accidents; one element, good and bad "
        "both grow."}},
      {1,
       9,
       8,
       {"傳統上，一白（生）主名聲與智慧，遇九紫（生）主喜慶與名望；本星剋來星，勞而有得。",
        "传统上，一白（生）主名声与智慧，遇九紫（生）主喜庆与名望；本星克来星，劳而有得。",
        "Traditionally, One White (growing): fame and wisdom; meeting Nine Purple (growing): "
        "celebrations and reputation; this star controls the visitor, gain through effort."}},
  };
  for (const auto& c : cases) {
    ExpectInEachLanguage(
        c.reading, [&] { return PairReading(c.first, c.second, c.period, translatedTerms()); });
  }
}

// ROC 113 sitting 丙 (period 9): 巽 holds the mountain star 5; 坎 the facing star 1, next to come.
TEST(ChartSentences, GiveTheRemediesInEachLanguage) {
  const TLoPan chart = CastChart({113, "丙"}).chart();
  const struct {
    int palace;
    InLanguages remedy;
  } cases[] = {
      {4,
       {"傳統上，五黃宜以金洩土（銅器、金屬風鈴）。", "传统上，五黄宜以金泄土（铜器、金属风铃）。",
        "Traditionally, Five Yellow calls for metal to drain earth (brass, metal wind chimes)."}},
      {1,
       {"傳統上，向星1當令，宜見水或動（門、走道）以催旺。",
        "传统上，向星1当令，宜见水或动（门、走道）以催旺。",
        "Traditionally, facing star 1 is timely, activate it with water or movement (doors, "
        "corridors)."}},
  };
  for (const auto& c : cases) {
    ExpectInEachLanguage(c.remedy,
                         [&] { return RemedyOf(chart.Palaces[c.palace], translatedTerms()); });
  }
}

// ROC 115 (2026, 丙午) sitting 子, period 9. The mountain plate flies 5 backward from the centre
// and the facing plate 4 forward, the year's 1 forward: 離 holds mountain 1, facing 8 (退 in
// period 9) and year 5; the year's 太歲 (午) and 五黃 are there, and it is the 天醫 of a woman
// born in 1980 (命卦 4).
TEST(ChartSentences, NoteAPalaceInEnglish) {
  Translations words(Language::English);
  const TLoPan chart = CastChart({115, "子"}).chart();
  const std::vector<Occupant> lin{{"Lin", "1980-05-01", UtcMidnight({1980, 5, 1}), Sex::Female}};
  const std::vector<std::string> notes = PalaceNotesOf(chart, 9, lin, translatedTerms());
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(notes[0],
            "mountain-facing 1-8: Traditionally, One White (growing): fame and wisdom; meeting "
            "Eight White (retreating): bone and joint ailments, unrest for the young; the visitor "
            "controls this star, beware of being held back.");
  EXPECT_EQ(notes[4], "This year: Tai Sui, Five Yellow");
  EXPECT_EQ(notes[5], "Occupants: Lin Tian Yi (good)");
}

// The same chart's last two lines of text: the year's afflictions (太歲 午 in 離, 歲破 子 in
// 坎, 三煞 亥子丑 in 坎 in a 寅午戌 year, 五黃 in 離, 二黑 in 乾 with the year's 1 in the centre)
// and its named pairs by palace: 坎 9-9-6 (6 and 9), 震 7-2-8 (2 and 7), 巽 6-3-9 (6 and 9),
// the centre 5-4-1 (1 and 4), 乾 4-5-2 (2 and 5), 艮 2-7-4 (2 and 7).
TEST(ChartSentences, EndTheTextInEachLanguage) {
  const CastChart cast({115, "子"});
  const InLanguages expected{
      "流年 太歲午（離） 歲破子（坎） 三煞亥子丑（坎） 五黃離 二黑乾\n"
      "星組 坎火燒天門 震二七同道 巽火燒天門 中一四同宮 乾二五交加 艮二七同道\n",
      "流年 太岁午（离） 岁破子（坎） 三煞亥子丑（坎） 五黄离 二黑乾\n"
      "星组 坎火烧天门 震二七同道 巽火烧天门 中一四同宫 乾二五交加 艮二七同道\n",
      "This year: Tai Sui S2 Wu (S Li), Sui Po N2 Zi (N Kan), Three Killings NW3 Hai, N2 Zi, "
      "NE1 Chou (N Kan), Five Yellow S Li, Two Black NW Qian\n"
      "Pairs: N Kan 火燒天門 (6-9 fire at heaven's gate); E Zhen 二七同道 (2-7 same path); SE "
      "Xun 火燒天門 (6-9 fire at heaven's gate); C 一四同宮 (1-4 scholar); NW Qian 二五交加 (2-5 "
      "illness); NE Gen 二七同道 (2-7 same path)\n"};
  ExpectInEachLanguage(expected, [&] {
    const std::string text = PlainText(cast, translatedTerms());
    const std::size_t last = text.rfind('\n', text.size() - 2);
    const std::size_t before = text.rfind('\n', last - 1);
    return text.substr(before + 1);
  });
}

// A woman born in 1980 has 命卦 4 (巽), of the east group: the 八宅 school gives her 生氣 in 坎,
// 天醫 in 離, 延年 in 震, 伏位 in 巽, 禍害 in 乾, 六煞 in 兌, 五鬼 in 坤 and 絕命 in 艮.
TEST(ChartSentences, NameAnOccupantsDirectionsInEachLanguage) {
  const Occupant lin{"Lin", "1980-05-01", UtcMidnight({1980, 5, 1}), Sex::Female};
  ExpectInEachLanguage(
      {"Lin 1980-05-01 女 命卦4 東四命 生氣坎 天醫離 延年震 伏位巽 禍害乾 六煞兌 五鬼坤 絕命艮",
       "Lin 1980-05-01 女 命卦4 东四命 生气坎 天医离 延年震 伏位巽 祸害乾 六煞兑 五鬼坤 绝命艮",
       "Lin 1980-05-01 female, kua 4, East group: Sheng Qi N Kan, Tian Yi S Li, Yan Nian E Zhen, "
       "Fu Wei SE Xun, Huo Hai NW Qian, Liu Sha W Dui, Wu Gui SW Kun, Jue Ming NE Gen"},
      [&] { return OccupantLine(lin, translatedTerms()); });
}

// Every sentence a chart's outputs compose, for charts that say all they can: every sitting
// mountain in a year of its own period and as a building of an earlier one, and bearings that
// lean each way, fall in a void and are read by another school's rules, with an occupant.
std::vector<std::string> EverySentence() {
  std::vector<ChoiceInputs> choices;
  for (const std::string_view mountain :
       {"壬", "子", "癸", "丑", "艮", "寅", "甲", "卯", "乙", "辰", "巽", "巳",
        "丙", "午", "丁", "未", "坤", "申", "庚", "酉", "辛", "戌", "乾", "亥"}) {
    for (const int period : {0, 8}) {
      ChoiceInputs inputs;
      inputs.year = 115;
      inputs.building.sitting = std::string(mountain);
      inputs.building.period = period;
      choices.push_back(inputs);
    }
  }
  const School narrow{kNarrowLeanFrom, true};
  for (const double facing : {183.0, 175.0, 202.4, 187.2, 196.0}) {
    for (const School& school : {School{}, narrow}) {
      for (const std::optional<bool> byHand :
           {std::optional<bool>(), std::optional<bool>(false), std::optional<bool>(true)}) {
        ChoiceInputs inputs;
        inputs.year = 115;
        inputs.building.bearing = ReadFacingBearing(facing, school);
        inputs.building.sitting = std::string(inputs.building.bearing->mountain);
        inputs.building.built = UtcMidnight({2005, 6, 1});
        inputs.building.replacementByHand = byHand;
        choices.push_back(inputs);
      }
    }
  }
  const Occupant lin{"Lin", "1980-05-01", UtcMidnight({1980, 5, 1}), Sex::Female};
  const Wording& words = translatedTerms();
  std::vector<std::string> sentences{OccupantLine(lin, words)};
  for (const ChoiceInputs& inputs : choices) {
    const CastChart cast(Compose(inputs));
    const TLoPan& chart = cast.chart();
    for (std::string text :
         {PlainText(cast, words), Describe(cast, words), FullReadingOf(cast.choice(), chart, words),
          PeriodSourceWords(cast, FixedOffset(0), words), OrientationWords(cast, words),
          ReplacementReason(cast.choice(), chart, inputs.building.replacementByHand.has_value(),
                            words),
          AfflictionsLine(YearAfflictionsOf(chart), words)}) {
      sentences.push_back(std::move(text));
    }
    for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
      sentences.push_back(PalaceReadingOf(chart, palaceNo, words));
      for (std::string note : PalaceNotesOf(chart, palaceNo, {lin}, words)) {
        sentences.push_back(std::move(note));
      }
    }
  }
  return sentences;
}

// In English the only Chinese left is a pattern's, a palace label's, a robbery's or a named
// pair's own term, each written just before its gloss in brackets: "雙星到坐 (pair at
// sitting)". Anything else in Chinese characters or full-width punctuation is an untranslated
// word.
TEST(ChartSentences, InEnglishKeepNoChineseButTheTermsBesideTheirGlosses) {
  Translations words(Language::English);
  ASSERT_TRUE(words.ownLoaded());
  static const char* const kKeptBesideGloss[] = {
      "旺山旺向", "上山下水", "雙星到坐", "雙星到向", "山星伏吟運星", "向星伏吟運星",
      "山星伏吟", "向星伏吟", "山星反吟", "向星反吟", "山星合十",     "向星合十",
      "連珠三般", "父母三般", "山向合十", "運山合十", "運向合十",     "真打劫",
      "假打劫",   "二五交加", "鬥牛煞",   "交劍煞",   "火燒天門",     "一四同宮",
      "一六共宗", "二七同道", "三八為朋", "四九為友", "穿心煞",       "回祿之災"};
  const QRegularExpression chinese(
      QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{F900}-\\x{FAFF}"
                     "\\x{FE30}-\\x{FE4F}\\x{FF00}-\\x{FFEF}]"));
  int checked = 0;
  for (const std::string& sentence : EverySentence()) {
    QString rest = QString::fromStdString(sentence);
    for (const char* term : kKeptBesideGloss) {
      rest.replace(QString::fromUtf8(term) + QStringLiteral(" ("), QStringLiteral("("));
    }
    EXPECT_FALSE(rest.contains(chinese)) << sentence;
    // A field its phrase misnames would stay in braces.
    EXPECT_FALSE(rest.contains(QLatin1Char('{'))) << sentence;
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

// In Simplified Chinese no character is left that simplified writing changes: a sample of the
// traditional forms the chart's words use.
TEST(ChartSentences, InSimplifiedChineseKeepNoTraditionalCharacter) {
  Translations words(Language::SimplifiedChinese);
  ASSERT_TRUE(words.ownLoaded());
  const QRegularExpression traditional(QStringLiteral(
      "[運離兌氣與財門臨錢陰陽歲黃劍燒為祿災雙連會當櫃實靜牆燈銅屬鈴紅聲醫產業開創爭訟學"
      "綠糾權遷頭盜禍醫絕戶選動數線說時應見來剋勞東]"));
  for (const std::string& sentence : EverySentence()) {
    const QString text = QString::fromStdString(sentence);
    EXPECT_FALSE(text.contains(traditional)) << sentence;
    EXPECT_FALSE(text.contains(QLatin1Char('{'))) << sentence;
  }
}

}  // namespace
