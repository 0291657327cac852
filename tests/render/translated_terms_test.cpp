// The chart's terms are shown through Qt's translations while JSON keeps their ids: with a
// translation installed, the text, the picture and the reading change and the JSON line does
// not.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <string>

#include "ChartExport.h"
#include "ChartSeries.h"
#include "Outputs.h"
#include "RecordingSurface.h"
#include "Redraw.h"
#include "TranslatedTerms.h"

namespace {

// A few terms in romanised words, as a language of the chart would give them.
class RomanisedTerms final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (std::string(context) != "ChartTerms") return {};
    static const std::map<std::string, QString> kTerms{
        {"離", "Li"},  {"坎", "Kan"},  {"丙", "Bing"},
        {"壬", "Ren"}, {"九運", "P9"}, {"雙星到坐", "double-sitting"}};
    const auto term = kTerms.find(source);
    return term == kTerms.end() ? QString() : term->second;
  }
};

class TranslatedTerms : public testing::Test {
 protected:
  // ROC 113 sitting 丙: 九運 雙星到坐 向星伏吟, 離 at the top of the grid.
  QByteArray written(OutputFormat format) const {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(outputOf(format).write(out, loshu::ChartSeries::Of({113, "丙", {}}), {472, 471}),
              QString());
    return out.data();
  }
  void install() { ASSERT_TRUE(QCoreApplication::installTranslator(&terms_)); }
  void TearDown() override { QCoreApplication::removeTranslator(&terms_); }

  RomanisedTerms terms_;
};

TEST_F(TranslatedTerms, ChangeTheTextButNotTheJson) {
  const QByteArray json = written(OutputFormat::Json);
  const QByteArray text = written(OutputFormat::Text);
  ASSERT_TRUE(text.startsWith("民國113年 坐丙向壬 九運\n九運 雙星到坐 向星伏吟\n"));
  install();
  EXPECT_EQ(written(OutputFormat::Json), json);
  const QString translated = QString::fromUtf8(written(OutputFormat::Text));
  EXPECT_TRUE(translated.startsWith("民國113年 坐Bing向Ren P9\nP9 double-sitting 向星伏吟\n"))
      << translated.toStdString();
  EXPECT_TRUE(translated.contains("Li")) << translated.toStdString();
  EXPECT_FALSE(translated.contains("離")) << translated.toStdString();
  EXPECT_EQ(chartTitle(loshu::CastChart({113, "丙", {}})), "民國113年 坐Bing向Ren P9");
}

TEST_F(TranslatedTerms, NameThePalacesInThePicture) {
  const loshu::CastChart cast({113, "丙", {}});
  const auto texts = [&] {
    RecordingSurface surface;
    loshu::Redraw(surface, cast, 472, 471, translatedTerms());
    return surface.ops;
  };
  const std::vector<std::string> before = texts();
  install();
  // The same drawing, with the two trigrams the translation knows in their new words: nothing
  // else moves or changes.
  std::vector<std::string> expected = before;
  int renamed = 0;
  for (std::string& op : expected) {
    for (const auto& [from, to] : {std::pair{"'離'", "'Li'"}, std::pair{"'坎'", "'Kan'"}}) {
      if (const auto at = op.find(from); at != std::string::npos) {
        op.replace(at, std::string(from).size(), to);
        ++renamed;
      }
    }
  }
  EXPECT_EQ(renamed, 2);
  EXPECT_EQ(texts(), expected);
}

}  // namespace
