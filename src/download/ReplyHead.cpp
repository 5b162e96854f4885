#include "download/ReplyHead.h"

#include <algorithm>
#include <cctype>

namespace zub {
namespace {

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// 1*DIGIT, and short enough not to overflow: anything else ("-1", "+5", "10 bytes") is no length.
bool parseLength(std::string_view text, std::int64_t& length) {
  if (text.empty() || text.size() > 18) return false;
  length = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    length = length * 10 + (c - '0');
  }
  return true;
}

// The statuses whose Location names where the file went.
bool redirectStatus(int status) {
  return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

HeadVerdict refuse(std::string why) { return {HeadVerdict::Kind::Refuse, {}, std::move(why)}; }

}  // namespace

void ReplyHead::addLine(std::string_view line) {
  if (complete_) return;  // trailers after a chunked body change nothing
  if (line.substr(0, 5) == "HTTP/") {
    // "HTTP/1.1 200 OK" or "HTTP/2 200": the version's major digit and a three-digit status.
    *this = {};
    const std::size_t space = line.find(' ');
    const std::string_view code = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1, 3);
    badStatusLine_ = line.size() < 6 || !std::isdigit(static_cast<unsigned char>(line[5])) || code.size() != 3 ||
                     !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!badStatusLine_) {
      majorVersion_ = line[5] - '0';
      status_ = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
    }
    return;
  }
  if (trimmed(line).empty()) {
    if (status_ >= 100 && status_ <= 199) *this = {};  // an interim reply; the real one follows
    else complete_ = true;
    return;
  }
  if ((line[0] == ' ' || line[0] == '\t') && !fields_.empty()) {  // a folded line goes on the field before
    fields_.back().second += ' ';
    fields_.back().second += trimmed(line);
    return;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  fields_.emplace_back(lowered(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1))));
}

std::vector<std::string> ReplyHead::listValues(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [field, value] : fields_) {
    if (field != name) continue;
    std::string_view rest = value;
    while (true) {
      const std::size_t comma = rest.find(',');
      values.emplace_back(trimmed(rest.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return values;
}

HeadVerdict ReplyHead::judge(std::int64_t maxBytes) const {
  if (!complete_ || badStatusLine_) return refuse("a malformed reply");
  if (redirectStatus(status_)) {
    for (const auto& [field, value] : fields_)
      if (field == "location" && !value.empty()) return {HeadVerdict::Kind::Follow, value, {}};
  }
  // 206 holds a part of the file only; a redirect without a Location leads nowhere.
  if (status_ < 200 || status_ > 299 || status_ == 206) return refuse("HTTP status " + std::to_string(status_));

  // A packed body would be stored as it came, packed: only the file as the server holds it is taken.
  for (const std::string& coding : listValues("content-encoding"))
    if (lowered(coding) != "identity") return refuse("a body packed as " + coding);
  // The one transfer coding taken is chunked, on its own; it marks the body's end, and overrides
  // any length beside it.
  const std::vector<std::string> transfer = listValues("transfer-encoding");
  const bool chunked = transfer.size() == 1 && lowered(transfer[0]) == "chunked";
  if (!transfer.empty() && !chunked) return refuse("a body sent with the transfer coding " + transfer.back());
  if (chunked) return {HeadVerdict::Kind::Take, {}, {}};

  // One length: several fields (or a list) must all say the same.
  const std::vector<std::string> lengths = listValues("content-length");
  std::int64_t length = -1;
  for (const std::string& text : lengths) {
    std::int64_t value = 0;
    if (!parseLength(text, value)) return refuse("an invalid length: " + text);
    if (length >= 0 && value != length) return refuse("two different lengths");
    length = value;
  }
  if (length > maxBytes) return refuse("the body is too large");
  // Without a length or chunks an HTTP/1 body ends where the connection closes, so a body cut
  // short would look whole. HTTP/2 and later mark the end of every body in their own framing.
  if (length < 0 && majorVersion_ < 2) return refuse("the body has no length");
  return {HeadVerdict::Kind::Take, {}, {}};
}

}  // namespace zub
