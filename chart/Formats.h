#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "Instants.h"
#include "JsonWriter.h"
#include "LoPan.h"
#include "LocalMoment.h"
#include "Occupants.h"
#include "Wording.h"

// A flown chart as text, for scripts, terminals and screen readers. All texts are UTF-8. The
// JSON lines write the chart's terms by their ids; the text and the words for screen readers
// show them in the Wording given.
namespace loshu {

// The chart as one compact JSON object, without a line end:
// {"year":113,"sitting":"丙","facing":"壬","period":9,"replacement":false,"patterns":[...],
//  "palaces":[{"palace":1,"trigram":"坎","period":5,"mountain":8,"facing":1,"year":8,
//  "months":[1,9,8,7,6,5,4,3,2,1,9,8]},...]}, the palaces 1 to 9 in that order, the centre's
// trigram "中". The top "period" is the chart's natal period, a palace's "period" its period
// star. Characters are written as they are; only what JSON requires is escaped, and bytes that
// are not UTF-8 become U+FFFD.
// The deeper readings follow: each palace ends with its "labels" (PalaceLabelsOf, [] for none),
// "timely" ({"mountain":"旺","facing":"死"}, null for a star not flown), its three star "pairs"
// ([{"of":"mountain-facing","stars":[2,5],"name":"二五交加","reading":"…"},{"of":"facing-year",
// …},{"of":"mountain-year",…}], name null where none) and its "remedy" (a sentence, or null),
// and after the
// palaces come "robbery" (null, or {"kind":"真打劫","palaces":[9,3,6],"group":"258",
// "applies":true,"fanyin":false}) and "gates" ([{"gate":"正城門","palace":4,"mountain":"巽",
// "star":8,"arriving":7,"usable":false},{"gate":"副城門",...}], [] without a sitting). With a
// moment looked at, "day" ({"ganzhi":"癸亥","star":1,"dun":"陰遁"}) closes the line, and "hour"
// ({"ganzhi":"丁巳","star":7}) after it when the moment has a time of day. Each palace ends with
// its "cell" on the picture, [column, row] from 0 at the top left, and the line with the chart's
// "orientation" ("south-up", ...); the palaces stay in the order of their numbers.
std::string JsonLine(const TLoPan& chart,
                     const std::optional<LocalMoment>& lookedAt = std::nullopt);

// The same for a cast chart, with what its choice came from after the chart's own fields:
// when it was chosen by a bearing,
//   "bearing":{"facing_degrees":187.2,"sitting_degrees":7.2,"mountain":"子","offset":7.2,
//              "leans_to":"癸","lean":"同陰陽","replacement":false,"kongwang":"小空亡"}
// (the sitting mountain and its lean; "replacement" whether the bearing calls for 替卦;
// "leans_to", "lean" and "kongwang" null where there is none; degrees as the shortest decimal
// within 1e-12°, so 187.2 − 180 is 7.2), and when a moment was looked at, its solar month
//   "month":{"number":11,"branch":"子","term":"大雪","from":"2026-12-07T10:52:25+08:00",
//            "until":"2027-01-05T22:09:52+08:00","centre":7}
// with its start and end as local times in `zone`, and the star in its centre. The moment's
// "day" and, when it came with a time of day (`timeOfDay`), its "hour" come before them; the
// month also names the palaces of its 5 and 2 stars, "wuhuang" and "erhei". "orientation"
// follows them, then the year's afflictions,
//   "afflictions":{"taisui":{"mountain":"午","palace":9},"suipo":{"mountain":"子","palace":1},
//                  "sansha":{"mountains":["亥","子","丑"],"palace":1},"wuhuang":9,"erhei":6}
// and, for an occupant looked at, "occupant" (OccupantMembers, without a name).
std::string JsonLine(const CastChart& cast, const UtcOffset& zone, bool timeOfDay = false,
                     const std::optional<Occupant>& occupant = std::nullopt);

// The same line appended to `out`, for the thousands of lines a script asks for at once.
void AppendJsonLine(std::string& out, const CastChart& cast, const UtcOffset& zone,
                    bool timeOfDay = false, const std::optional<Occupant>& occupant = std::nullopt);

// An occupant's members: "name" (when `named`), "birth", "sex", "kua", "group" and the eight
// "directions" as palaces,
// {"生氣":1,"天醫":9,"延年":3,"伏位":4,"禍害":6,"六煞":7,"五鬼":2,"絕命":8}.
void OccupantMembers(JsonWriter& json, const Occupant& occupant, bool named);
// ,"occupants":[{"name":"林美華","birth":"1980-05-01",...}], a case's people, to follow the
// other members of a line.
std::string OccupantsMember(const std::vector<Occupant>& occupants);

// The chart as the window shows it, turned as it is (south at the top unless turned), for a
// terminal: a line with the heading
// (HeadingOf), a line with the reading (ReadingOf, then RobberyAndGatesReading: "八運 雙星到向
// 真打劫 正城門巽"), then the 3 x 3 grid
// drawn with ASCII lines, each cell with its texts in the window's places, then the year's
// afflictions (AfflictionsLine) and the named star pairs by palace ("星組 坎二五交加", "星組 無").
// Every line ends in '\n'; the grid's lines all have the same display width.
std::string PlainText(const TLoPan& chart, const Wording& words = ChartTerms());
// The same with the reading of the chart as chosen (ReadingOf(choice, chart)) as its second line.
std::string PlainText(const CastChart& cast, const Wording& words = ChartTerms());

// The chart in words for a screen reader: the heading and the patterns, ending in "。"
// ("民國113年 坐丙向壬 九運 雙星到坐 山星反吟。"),
// with the robbery and the usable gates (RobberyAndGatesReading) after the patterns, then one
// sentence a line for palaces 1 to 9, each with its direction but the centre's, followed by
// the palace's reading (PalaceReadingOf) when it has one:
// "坎宮（北）：運星五，山星8，向星1，年星8，月星1、9、8、7、6、5、4、3、2、1、9、8。山星8退，向星1生；向星伏吟。",
// "中宮：運星九，…".
std::string Describe(const TLoPan& chart, const Wording& words = ChartTerms());
// The same with the reading of the chart as chosen: "民國115年 坐癸向丁 九運 癸山丁向兼丑未 出卦
// 大空亡 → 替卦 …。" for a bearing.
std::string Describe(const CastChart& cast, const Wording& words = ChartTerms());

// The columns a text takes in a terminal: two for each wide or fullwidth character (Chinese
// characters among them), none for control characters, one for any other.
int DisplayWidth(std::string_view utf8) noexcept;

}  // namespace loshu
