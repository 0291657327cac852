/*
 * Supplies the default Wording: one static instance, made on the first call, that returns each
 * term's id unchanged.
 */
#include "Wording.h"

namespace loshu {
namespace {

class OwnTerms final : public Wording {
 public:
  std::string Term(std::string_view id) const override { return std::string(id); }
};

}  // namespace

const Wording& ChartTerms() noexcept {
  static const OwnTerms terms;
  return terms;
}

}  // namespace loshu
