/*
 * Looks up chart term ids in Qt's translations under the "ChartTerms" context, with one shared
 * instance serving every caller.
 */
#include "TranslatedTerms.h"

#include <QCoreApplication>
#include <string>

#include "Utf8.h"

namespace {

class TranslatedTerms final : public loshu::Wording {
 public:
  std::string Term(std::string_view id) const override {
    // An empty id gives an empty term without a lookup.
    if (id.empty()) return {};
    const std::string source(id);  // translate() takes a NUL-terminated UTF-8 text
    return QCoreApplication::translate("ChartTerms", source.c_str()).toStdString();
  }
};

}  // namespace

const loshu::Wording& translatedTerms() noexcept {
  // A function-local static, built on the first call and reused after.
  static const TranslatedTerms terms;
  return terms;
}

QString shownTerm(std::string_view id) { return fromUtf8(translatedTerms().Term(id)); }

// The month's id is the branch with 月 appended, e.g. 寅 gives 寅月, a term of its own.
QString shownMonthName(std::string_view branch) { return shownTerm(std::string(branch) + "月"); }
