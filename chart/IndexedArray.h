#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

namespace loshu {

// A fixed array indexed First..Last, the way the chart counts: palaces 1 to 9, months 1 to 12,
// mountain columns 1 to 3. Indexing outside that range is a programming error (asserted).
template <typename T, int First, int Last>
class IndexedArray {
  static_assert(First <= Last);
  static constexpr std::size_t N = static_cast<std::size_t>(Last - First + 1);

 public:
  IndexedArray() = default;

  // Builds element i as make(i), for i = First..Last in that order; for elements that have no
  // default state (a palace is only ever built complete).
  template <typename Make>
  static IndexedArray Generate(Make&& make) {
    return IndexedArray(make, std::make_index_sequence<N>{});
  }

  constexpr T& operator[](int i) noexcept {
    assert(First <= i && i <= Last);
    return items_[static_cast<std::size_t>(i - First)];
  }
  constexpr const T& operator[](int i) const noexcept {
    assert(First <= i && i <= Last);
    return items_[static_cast<std::size_t>(i - First)];
  }

  auto begin() noexcept { return items_.begin(); }
  auto end() noexcept { return items_.end(); }
  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

 private:
  // A braced list evaluates its elements left to right, so make(First) runs first.
  template <typename Make, std::size_t... I>
  IndexedArray(Make& make, std::index_sequence<I...>)
      : items_{{make(First + static_cast<int>(I))...}} {}

  std::array<T, N> items_{};
};

}  // namespace loshu
