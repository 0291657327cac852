#pragma once

#include <string>
#include <string_view>

namespace loshu {

// The words a reader is shown for the chart's terms. Each term has an id, its Traditional Chinese
// word (a trigram 離, a mountain 丙, a period 九運, a pattern 旺山旺向, a palace label 向星伏吟,
// a timeliness 旺, a robbery 真打劫, a gate 正城門, a lean 出卦, a void 大空亡): JSON lines and
// case files write the id whatever language the reader has, so that scripts can rely on it, while
// everything drawn or read out passes its terms through a Wording.
class Wording {
 public:
  virtual ~Wording() = default;

  // The words shown for the term `id`, UTF-8.
  virtual std::string Term(std::string_view id) const = 0;

 protected:
  Wording() = default;
  Wording(const Wording&) = default;
  Wording& operator=(const Wording&) = default;
};

// The chart's own language, in which every term reads as its id.
const Wording& ChartTerms() noexcept;

}  // namespace loshu
