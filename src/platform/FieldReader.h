#pragma once
// Reads the comma- and line-separated fields of the game's text files: leading blanks are
// skipped, a field in double quotes may hold commas, any other field runs to the next comma
// or line end (CR LF, or a lone CR or LF) and loses its trailing blanks. An empty line is an
// empty field.
#include <cstddef>
#include <string_view>

namespace zub {

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }

  // The next field; false when the text is used up.
  bool next(std::string_view& field) {
    const std::size_t n = text_.size();
    while (pos_ < n && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (pos_ >= n) return false;
    if (text_[pos_] == '"') {
      const std::size_t start = ++pos_;
      while (pos_ < n && text_[pos_] != '"') ++pos_;
      field = text_.substr(start, pos_ - start);
      while (pos_ < n && !isDelimiter(text_[pos_])) ++pos_;  // anything after the closing quote
    } else {
      const std::size_t start = pos_;
      while (pos_ < n && !isDelimiter(text_[pos_])) ++pos_;
      std::size_t end = pos_;
      while (end > start && (text_[end - 1] == ' ' || text_[end - 1] == '\t')) --end;
      field = text_.substr(start, end - start);
    }
    skipDelimiter();
    return true;
  }

  std::size_t position() const { return pos_; }

 private:
  static bool isDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

  void skipDelimiter() {
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_++];
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace zub
