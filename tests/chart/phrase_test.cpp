// A composed sentence is worded whole: each language may reorder its fields, leave one out or
// punctuate it its own way, and the texts filled in are never taken for fields.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Phrase.h"

namespace {

using namespace loshu;

// A language of a few phrases; any other term reads as its id.
class FewPhrases final : public Wording {
 public:
  std::string Term(std::string_view id) const override {
    static const std::map<std::string_view, std::string> kWords{
        {"{star}宜{remedy}", "{remedy} for {star}"},
        {"山星{star}當令", "timely"},
        {"{a}、{b}", "{a}, {b}"},
        {"五黃", "Five Yellow"}};
    const auto words = kWords.find(id);
    return words == kWords.end() ? std::string(id) : words->second;
  }
};

TEST(Phrase, FillsTheFieldsOfTheWordsOfItsLanguage) {
  const FewPhrases english;
  const struct {
    const Wording& words;
    const char* id;
    PhraseField first;
    PhraseField second;  // {"", ""} for none
    const char* text;
  } cases[] = {
      // The chart's own words: the id with its fields filled, in its own order.
      {ChartTerms(),
       "{star}宜{remedy}",
       {"{star}", "五黃"},
       {"{remedy}", "以金洩土"},
       "五黃宜以金洩土"},
      // Another language puts the fields the other way round.
      {english,
       "{star}宜{remedy}",
       {"{star}", "Five Yellow"},
       {"{remedy}", "metal"},
       "metal for Five Yellow"},
      // A field its words leave out is dropped.
      {english, "山星{star}當令", {"{star}", "8"}, {"", ""}, "timely"},
      // A field filled twice reads the same in both places.
      {ChartTerms(), "{a}與{a}", {"{a}", "8"}, {"", ""}, "8與8"},
      // A filled text holding braces is not read for fields again.
      {ChartTerms(), "{a}{b}", {"{a}", "{b}"}, {"{b}", "x"}, "{b}x"},
      // A name no field gives, and a lone brace, stay as written.
      {ChartTerms(), "{a}{c}{", {"{a}", "1"}, {"", ""}, "1{c}{"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Phrase(c.words, c.id, {c.first, c.second}), c.text) << c.id;
  }
}

TEST(Joined, PutsTheSeparatorOfTheLanguageBetweenEachTwo) {
  const FewPhrases english;
  EXPECT_EQ(Joined(ChartTerms(), "{a}、{b}", {"太歲", "五黃", "二黑"}), "太歲、五黃、二黑");
  EXPECT_EQ(Joined(english, "{a}、{b}", {"Tai Sui", "Five Yellow"}), "Tai Sui, Five Yellow");
  EXPECT_EQ(Joined(english, "{a}、{b}", {"alone"}), "alone");
  EXPECT_EQ(Joined(english, "{a}、{b}", {}), "");
}

}  // namespace
