#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonWriter.h"

namespace loshu {

// JSON texts of one period, each written the first time it is asked for and handed out whole
// after that. A run of charts goes through its years in order, a period's twenty years
// together, so only the texts of the period at hand are kept, in one buffer that the next
// period writes over: such a run touches a few pages of memory, where keeping every period's
// texts touched hundreds, and a page first touched costs more than writing the texts on it.
// The period is any number that tells one judging apart from another (the year's period with
// the building's, say); a text is found by its index, below Count.
template <std::size_t Count>
class PeriodTexts {
 public:
  // Text `index` of `period`, written first by `write(writer)` if need be; it stays as it is
  // until the next call.
  template <typename Write>
  std::string_view Text(int period, std::size_t index, Write write) {
    if (period != period_) {
      period_ = period;
      texts_.clear();
      spans_.fill({});
    }
    Span& span = spans_[index];
    if (span.size == 0) {  // no text is empty
      const std::size_t begin = texts_.size();
      JsonWriter writer(texts_);
      write(writer);
      span = {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(texts_.size() - begin)};
    }
    return std::string_view(texts_).substr(span.begin, span.size);
  }

 private:
  // A period's texts stay far below 4 GB; half-size spans keep the table, cleared at every
  // period, on fewer pages.
  struct Span {
    std::uint32_t begin = 0;
    std::uint32_t size = 0;
  };
  int period_ = 0;
  std::string texts_;
  std::array<Span, Count> spans_{};
};

}  // namespace loshu
