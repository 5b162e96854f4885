#include "download/ReplyHead.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace zub {
namespace {

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// A field name is a token: "Content-Length " (a blank before the colon) is none, and a reply
// that sends one is broken however it is read.
bool validName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
  });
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

// The statuses whose Location names where the file went. 305 names a proxy to ask instead, which
// no download takes from a server.
bool moveStatus(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HeadVerdict refuse(std::string why) { return {HeadVerdict::Kind::Refuse, -1, {}, std::move(why)}; }

}  // namespace

std::vector<std::string> ReplyHead::listValues(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [field, value] : fields) {
    if (!equalNoCase(field, name)) continue;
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
  if (status < 100 || status > 599) return refuse("a malformed reply");
  for (const auto& field : fields)
    if (!validName(field.first)) return refuse("a malformed field name: " + field.first);

  if (moveStatus(status)) {
    std::string location;
    for (const auto& [field, value] : fields) {
      if (!equalNoCase(field, "location")) continue;
      const std::string_view here = trimmed(value);
      // Two places the file went are none: as with two lengths, the reply contradicts itself.
      if (!location.empty() && here != location) return refuse("two different Locations");
      location = here;
    }
    if (!location.empty()) return {HeadVerdict::Kind::Follow, -1, location, {}};
  }
  // 206 holds a part of the file only; a move without a Location leads nowhere.
  if (status < 200 || status > 299 || status == 206) return refuse("HTTP status " + std::to_string(status));

  // A packed body would be stored as it came, packed: only the file as the server holds it is taken.
  for (const std::string& coding : listValues("content-encoding"))
    if (!equalNoCase(coding, "identity")) return refuse("a body packed as " + coding);
  // The one transfer coding taken is chunked, on its own and on HTTP/1.1, the one protocol that
  // has it; there it marks the body's end and overrides any length beside it.
  const std::vector<std::string> transfer = listValues("transfer-encoding");
  if (!transfer.empty()) {
    const auto other = std::find_if(transfer.begin(), transfer.end(),
                                    [](const std::string& coding) { return !equalNoCase(coding, "chunked"); });
    // Chunks in chunks are no coding of their own: the second "chunked" is the one refused.
    if (other != transfer.end()) return refuse("a body sent with the transfer coding " + *other);
    if (transfer.size() > 1) return refuse("a body sent with the transfer coding " + transfer.back());
    if (protocol != HttpProtocol::Http11) return refuse("chunks on a protocol without them");
    return {HeadVerdict::Kind::Take, -1, {}, {}};
  }

  // One length: several fields (or a list) must all say the same.
  std::int64_t length = -1;
  for (const std::string& text : listValues("content-length")) {
    std::int64_t value = 0;
    if (!parseLength(text, value)) return refuse("an invalid length: " + text);
    if (length >= 0 && value != length) return refuse("two different lengths");
    length = value;
  }
  // Without a length or chunks nothing tells a body cut short from a whole one: on HTTP/1 it ends
  // where the connection closes, on HTTP/2 and 3 where a stream ends, and a reset stream passes
  // for an ended one.
  if (length < 0) return refuse("the body has no length");
  if (length > maxBytes) return refuse("the body is too large");
  return {HeadVerdict::Kind::Take, length, {}, {}};
}

}  // namespace zub
