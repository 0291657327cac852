#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The one writer of the program's JSON: compact, members in the order written, straight into a
// caller's string. Scripts ask for thousands of chart lines at once, so every step but a
// string's escaping is inline and nothing is allocated beyond the string's own growth.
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

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }

  // A member's name: plain ASCII, written as it is; its value follows. The comma, the quoted
  // name and the colon go in with one append, as one literal did before the writer.
  JsonWriter& Key(std::string_view name) {
    std::array<char, kShortKey + 4> text;
    if (name.size() > kShortKey) return LongKey(name);
    char* end = text.data();
    if (comma_) *end++ = ',';
    *end++ = '"';
    std::memcpy(end, name.data(), name.size());
    end += name.size();
    *end++ = '"';
    *end++ = ':';
    out_.append(text.data(), static_cast<std::size_t>(end - text.data()));
    comma_ = false;
    return *this;
  }

  // Any text, escaped as JSON requires: quotes, backslashes and control characters; other
  // characters are written as they are, and bytes that are not UTF-8 become U+FFFD.
  JsonWriter& String(std::string_view text) {
    Separate();
    AppendString(text);
    return *this;
  }
  JsonWriter& Int(int value) {
    Separate();
    if (0 <= value && value <= 9) {  // every star
      out_ += static_cast<char>('0' + value);
    } else {
      std::array<char, 12> digits;  // the longest int, "-2147483648"
      const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
      out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    return *this;
  }
  // A value already written as JSON (a string quoted and escaped, say), copied as it is.
  JsonWriter& Encoded(std::string_view json) { return Literal(json); }
  // A string that `append(out)` appends to the text itself, for a sentence made of the
  // program's own words, which JSON never escapes; null when it appends nothing.
  template <typename Append>
  JsonWriter& PlainStringOrNull(Append append) {
    Separate();
    const std::size_t quote = out_.size();
    out_ += '"';
    append(out_);
    if (out_.size() == quote + 1) {
      out_.replace(quote, 1, "null");
    } else {
      out_ += '"';
    }
    return *this;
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
  static constexpr std::size_t kShortKey = 28;

  JsonWriter& LongKey(std::string_view name) {
    if (comma_) out_ += ',';
    out_ += '"';
    out_ += name;
    out_ += "\":";
    comma_ = false;
    return *this;
  }
  void Separate() {
    if (comma_) out_ += ',';
    comma_ = true;
  }
  JsonWriter& Open(char bracket) {
    Separate();
    out_ += bracket;
    comma_ = false;
    return *this;
  }
  JsonWriter& Close(char bracket) {
    out_ += bracket;
    comma_ = true;
    return *this;
  }
  JsonWriter& Literal(std::string_view text) {
    Separate();
    out_ += text;
    return *this;
  }
  void AppendString(std::string_view text);

  std::string& out_;
  bool comma_ = false;  // whether the next value or member follows another
};

}  // namespace loshu
