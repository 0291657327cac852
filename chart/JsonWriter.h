#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

// The one writer of the program's JSON: compact, members in the order written, into a caller's
// string. Scripts ask for thousands of chart lines at once, a few hundred small pieces each
// (names, digits, brackets), and a string's append is a call into the library each time: the
// writer gathers its pieces in a buffer of its own and hands them to the string in blocks.
// Everything written is in the string whenever a value at the top has been written whole (an
// object closed, a string, a number) and whenever PlainStringOrNull hands the string over:
// read the string then, not half-way through a value.
namespace loshu {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) noexcept : out_(out) {}
  // A writer that goes on inside an object whose last member has just been written (the
  // closing brace not yet): its next member starts with a comma.
  static JsonWriter AfterMember(std::string& out) noexcept {
    JsonWriter writer(out);
    writer.comma_ = true;
    return writer;
  }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;
  JsonWriter(JsonWriter&&) noexcept = default;
  JsonWriter& operator=(JsonWriter&&) = delete;

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }

  // A member's name: plain ASCII, written as it is; its value follows. The comma, the quoted
  // name and the colon go into the block together, after one look at its room.
  JsonWriter& Key(std::string_view name) {
    if (name.size() > kShortKey) return LongKey(name);
    if (kShortKey + 4 > kBlock - used_) Hand();
    char* end = block_.data() + used_;
    if (comma_) *end++ = ',';
    *end++ = '"';
    end = std::copy(name.begin(), name.end(), end);
    *end++ = '"';
    *end++ = ':';
    used_ = static_cast<std::size_t>(end - block_.data());
    comma_ = false;
    return *this;
  }

  // Any text, escaped as JSON requires: quotes, backslashes and control characters; other
  // characters are written as they are, and bytes that are not UTF-8 become U+FFFD.
  JsonWriter& String(std::string_view text) {
    Separate();
    AppendString(text);
    return Written();
  }
  JsonWriter& Int(int value) {
    if (value < 0 || value > 9 || kBlock - used_ < 2) return LongInt(value);
    // Every star: a digit, after a comma if need be, written straight into the block.
    if (comma_) block_[used_++] = ',';
    block_[used_++] = static_cast<char>('0' + value);
    comma_ = true;
    return Written();
  }
  // A value already written as JSON (a string quoted and escaped, say), copied as it is.
  JsonWriter& Encoded(std::string_view json) { return Literal(json); }
  // Members of an object already written as JSON ("a":1,"b":2), copied as they are after
  // the members before them.
  JsonWriter& Members(std::string_view json) { return Literal(json); }
  // A string that `append(out)` appends to the text itself, for a sentence made of the
  // program's own words, which JSON never escapes; null when it appends nothing.
  template <typename Append>
  JsonWriter& PlainStringOrNull(Append append) {
    Separate();
    Hand();
    const std::size_t quote = out_.size();
    out_ += '"';
    append(out_);
    if (out_.size() == quote + 1) {
      out_.replace(quote, 1, "null");
    } else {
      out_ += '"';
    }
    return Written();
  }
  JsonWriter& Bool(bool value) { return Literal(value ? "true" : "false"); }
  JsonWriter& Null() { return Literal("null"); }
  // A decimal to 12 places at most, trailing zeros dropped: a bearing is read to a tenth of a
  // degree at best, and a sitting worked out as facing − 180 (7.199999999999989 for 187.2) is
  // then written as it was meant (7.2). Negative zero is 0.
  JsonWriter& Decimal(double value);

  // An array of `items`, each written by `write(writer, item)`.
  template <typename Items, typename Write>
  JsonWriter& Array(const Items& items, Write write) {
    BeginArray();
    for (const auto& item : items) write(*this, item);
    return EndArray();
  }

 private:
  // A chart's line is some 8.5 KB; a block of this size takes a palace or so at a time.
  static constexpr std::size_t kBlock = 1024;
  static constexpr std::size_t kShortKey = 28;

  JsonWriter& LongKey(std::string_view name) {
    if (comma_) Put(',');
    Put('"');
    Put(name);
    Put("\":");
    comma_ = false;
    return *this;
  }

  // Appends a piece to the block, which goes to the string first when it has no room.
  void Put(char c) {
    if (used_ == kBlock) Hand();
    block_[used_++] = c;
  }
  void Put(std::string_view text) {
    if (text.size() > kBlock - used_) {
      PutLong(text);
      return;
    }
    // std::copy, where memcpy would be handed the null data of an empty view.
    std::copy(text.begin(), text.end(), block_.data() + used_);
    used_ += text.size();
  }
  void PutLong(std::string_view text);
  JsonWriter& LongInt(int value);
  // Hands the block to the string.
  void Hand() {
    out_.append(block_.data(), used_);
    used_ = 0;
  }

  void Separate() {
    if (comma_) Put(',');
    comma_ = true;
  }
  // After a value: a value at the top is whole, and goes to the string.
  JsonWriter& Written() {
    if (depth_ == 0) Hand();
    return *this;
  }
  JsonWriter& Open(char bracket) {
    Separate();
    Put(bracket);
    ++depth_;
    comma_ = false;
    return *this;
  }
  JsonWriter& Close(char bracket) {
    Put(bracket);
    --depth_;
    comma_ = true;
    return Written();
  }
  JsonWriter& Literal(std::string_view text) {
    Separate();
    Put(text);
    return Written();
  }
  void AppendString(std::string_view text);

  std::string& out_;
  bool comma_ = false;  // whether the next value or member follows another
  int depth_ = 0;       // the objects and arrays open
  std::size_t used_ = 0;
  std::array<char, kBlock> block_;  // not yet in the string: the first used_ bytes
};

}  // namespace loshu
