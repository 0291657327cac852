// Choices offered in a message, here in the source's English (no translation installed): the
// Chinese words are checked where the command line says them.
#include <gtest/gtest.h>

#include "Alternatives.h"

namespace {

TEST(Alternatives, JoinTheLastWithOrAndTheOthersWithCommas) {
  const struct {
    QStringList items;
    const char* listed;
  } cases[] = {
      {{}, ""},
      {{"png"}, "png"},
      {{"json", "text"}, "json or text"},
      {{"png", "svg", "pdf", "json", "text"}, "png, svg, pdf, json or text"},
      // An item is taken as it stands, never as a place for another.
      {{"%1", "%2", "50%"}, "%1, %2 or 50%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(alternatives(c.items), QString::fromUtf8(c.listed)) << c.listed;
  }
}

}  // namespace
