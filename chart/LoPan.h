#pragma once

#include <string>
#include <string_view>

#include "Mountains.h"
#include "UNPalace.h"

// The complete chart for one year and one sitting mountain: the year's palaces, the 24
// mountains of the compass grouped by palace, and the flights of the mountain and facing stars.
// A plain value, cast once (loshu::CastChart) and copied freely; the caller flies the two kinds
// of stars before drawing.
class TLoPan : public TPalaces {
 public:
  // mountain: the sitting mountain's name. A name that is not one of the 24 mountains gives a
  // chart whose mountain and facing stars stay 0. options: the natal period and whether the
  // flights give the replacement chart, and which way the chart is turned. (left, top): where the
  // 3 x 3 grid starts on the picture.
  TLoPan(std::string mountain, int year, int cellSize, loshu::ChartOptions options = {},
         int left = 0, int top = 0);

  // The palace (1 to 9) of the mountain called `name`, 0 when no mountain has that name.
  int PalaceOf(std::string_view name) const noexcept;
  // "陽" or "陰"; empty when no mountain has that name. Static text, as are the names below.
  std::string_view PolarityOf(std::string_view name) const noexcept;
  // The mountain in `palace` that stands in the same column as the mountain called `name`,
  // which is the mountain opposite it on the compass when palace is the opposite palace;
  // empty when no mountain has that name or palace is not 1 to 9.
  std::string_view CounterpartIn(std::string_view name, int palace) const noexcept;

  // The star (1 to 9) that the replacement chart (替卦) flies for the mountain called `name`;
  // 0 when no mountain has that name.
  int ReplacementOf(std::string_view name) const noexcept;
  // The palace (1 to 9, never 5) of the sitting mountain; 0 when the chart has none.
  int SittingPalace() const noexcept;
  // The facing mountain: the one opposite the sitting mountain, in the same column of the
  // opposite palace. Empty when the chart has no sitting mountain.
  std::string_view FacingMountain() const noexcept;

  // Fill MountainStar, respectively FacingStar, in all nine palaces from the period stars: the
  // ordinary chart (下卦), or the replacement chart (替卦) when Replacement is set. Each can run
  // again and gives the same stars.
  void FlyMountainStars() noexcept;
  void FlyFacingStars() noexcept;

  // Whether the flights give the same mountain and facing stars as the ordinary chart would:
  // always so for an ordinary chart and for a chart without a sitting mountain; for a
  // replacement chart, when neither plate's centre star is replaced by another (替卦同下卦).
  // Worked out from the period stars, so it holds before the flights too.
  bool SameStarsAsOrdinary() const noexcept;

  // How a plate flies: the star it puts in the centre and the direction.
  struct Start {
    int centre = 0;
    bool forward = false;
    // The star (1 to 9) this flight puts in palaceNo (1 to 9).
    int StarIn(int palaceNo) const noexcept;
  };
  // The flight of a plate that starts from the period star s of fromPalace (1 to 9): s, or with
  // `replacement` its replacement star (替卦), goes to the centre, forward when the mountain in
  // palace s in the sitting mountain's column is yang (for s = 5, the mountain of fromPalace in
  // that column). The mountain and facing plates fly from the sitting and facing palaces; the
  // city gates (城門) from the palaces beside the facing one. Needs a sitting mountain.
  Start StartFrom(int fromPalace, bool replacement) const noexcept;

  // By palace 1 to 9 and column 1 to 3, each palace's mountains in clockwise compass order
  // (filled from loshu::kMountains); the centre's three places are empty.
  loshu::IndexedArray<loshu::IndexedArray<TMnt, 1, 3>, 1, 9> Mountains;
  // Whether the flights give the replacement chart (替卦).
  bool Replacement;
  // Which way the chart is turned: each palace's Cell follows it and the sitting.
  loshu::Orientation Turned;

 private:
  void Fly(int fromPalace, int TPalace::*star) noexcept;
};
