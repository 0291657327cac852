#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ChartSurface.h"

// A chart surface that draws nothing and writes down every drawing operation as one line of
// text ("line 157,0 -> 314,0", "text '8' at 211,211 red"), so that a test can compare a whole
// drawing with what it expects and a failure reads as a diff. Font colour changes are not
// written down: every text line says the colour it came out in.
class RecordingSurface final : public loshu::ChartSurface {
  using Color = loshu::Color;

 public:
  explicit RecordingSurface(int fontSize = 8) : fontSize_(fontSize) {}

  std::vector<std::string> ops;

  void SetBrushColor(Color color) override {
    brush_ = color;
    ops.push_back("brush " + Name(color));
  }
  void FillRect(int left, int top, int right, int bottom) override {
    ops.push_back("fill " + Point(left, top) + " -> " + Point(right, bottom) + " " + Name(brush_));
  }
  void MoveTo(int x, int y) override {
    penX_ = x;
    penY_ = y;
    ops.push_back("move " + Point(x, y));
  }
  void LineTo(int x, int y) override {
    ops.push_back("line " + Point(penX_, penY_) + " -> " + Point(x, y));
    penX_ = x;
    penY_ = y;
  }
  void TextAt(int x, int y, std::string_view utf8) override {
    ops.push_back("text '" + std::string(utf8) + "' at " + Point(x, y) + " " + Name(fontColor_));
  }
  // A character a point wide for each point of the font: a trigram's one character fits its place.
  int TextWidth(std::string_view utf8) override {
    int characters = 0;
    for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters * fontSize_;
  }
  Color FontColor() const override { return fontColor_; }
  void SetFontColor(Color color) override { fontColor_ = color; }
  int FontSize() const override { return fontSize_; }
  void SetFontSize(int points) override {
    fontSize_ = points;
    ops.push_back("font " + std::to_string(points) + "pt");
  }
  bool FontBold() const override { return bold_; }
  void SetFontBold(bool bold) override {
    bold_ = bold;
    ops.push_back(bold ? "font bold" : "font regular");
  }

  void OutlinePolygon(const std::vector<loshu::SurfacePoint>& corners, Color color,
                      int width) override {
    ops.push_back("outline " + Corners(corners) + " " + Name(color) + " " + std::to_string(width) +
                  "px");
  }
  void FillPolygon(const std::vector<loshu::SurfacePoint>& corners) override {
    ops.push_back("fill polygon " + Corners(corners) + " " + Name(brush_));
  }
  void DrawBackdrop(int left, int top, int right, int bottom) override {
    ops.push_back("backdrop " + Point(left, top) + " -> " + Point(right, bottom));
  }

  static std::string Name(Color c) {
    if (c == loshu::kBlack) return "black";
    if (c == loshu::kWhite) return "white";
    if (c == loshu::kRed) return "red";
    if (c == loshu::kBlue) return "blue";
    if (c == loshu::kNavy) return "navy";
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + ")";
  }

 private:
  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  static std::string Corners(const std::vector<loshu::SurfacePoint>& corners) {
    std::string text;
    for (const loshu::SurfacePoint& corner : corners) {
      text += (text.empty() ? "" : " ") + Point(corner.x, corner.y);
    }
    return text;
  }

  int fontSize_;
  bool bold_ = false;
  Color brush_ = loshu::kWhite;
  Color fontColor_ = loshu::kBlack;
  int penX_ = 0;
  int penY_ = 0;
};
