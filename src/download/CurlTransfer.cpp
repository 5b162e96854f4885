#include "download/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "download/LowSpeedWindow.h"

namespace zub {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// A part of a URL as libcurl spells it out; nothing where the URL has no such part.
std::optional<std::string> urlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
  return std::string(text);
}

std::string lowerCase(const std::optional<std::string>& text) {
  std::string out = text.value_or(std::string());
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Scheme, host and port, the port spelt out where the URL leaves it to the scheme; a name is the
// same in any case.
std::string originOf(CURLU* url) {
  return lowerCase(urlPart(url, CURLUPART_SCHEME)) + "://" + lowerCase(urlPart(url, CURLUPART_HOST)) + ":" +
         lowerCase(urlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

HttpResponse failed(std::string why) { return {false, std::move(why)}; }

HttpProtocol protocolOf(CURL* easy) {
  long version = 0;
  curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
  switch (version) {
    case CURL_HTTP_VERSION_1_0: return HttpProtocol::Http10;
    case CURL_HTTP_VERSION_1_1: return HttpProtocol::Http11;
    case CURL_HTTP_VERSION_2_0: return HttpProtocol::Http2;
    case CURL_HTTP_VERSION_3: return HttpProtocol::Http3;
    default: return HttpProtocol::Unknown;
  }
}

// A head line that libcurl keeps one way and frames another. A field folded onto the next line:
// HTTP/1.1 would have a client read the fold as a space, but libcurl 7.88 stores the joined line
// while its framing reads the first one alone, so the fold is refused rather than mended. A CR
// inside a line: its store cuts the line there; HTTP/1.1 lets a client refuse a bare CR.
bool misshapenLine(std::string_view line) {
  if (line.starts_with(' ') || line.starts_with('\t')) return true;
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line.find('\r') != std::string_view::npos;
}

}  // namespace

// One hop's easy handle, in the multi handle while the hop runs; taken out and freed on every
// road. Each hop has a handle of its own: libcurl 7.88 frees a handle's stored fields when it
// starts a transfer on it but keeps a pointer to the last one, and a folded first line of the
// next reply is then joined onto freed memory.
class CurlTransfer::Hop {
 public:
  explicit Hop(CURLM* multi) : multi_(multi), easy_(curl_easy_init(), &curl_easy_cleanup) {}
  ~Hop() {
    if (attached_) curl_multi_remove_handle(multi_, easy_.get());
  }
  Hop(const Hop&) = delete;
  Hop& operator=(const Hop&) = delete;

  CURL* easy() const { return easy_.get(); }
  CURLMcode attach() {
    const CURLMcode code = curl_multi_add_handle(multi_, easy_.get());
    attached_ = code == CURLM_OK;
    return code;
  }

 private:
  CURLM* multi_;
  EasyHandle easy_;
  bool attached_ = false;
};

CurlTransfer::CurlTransfer(CURLM* multi, const std::atomic<bool>& cancel, HttpLimits limits, std::string trustedCa)
    : multi_(multi), cancel_(cancel), limits_(limits), trustedCa_(std::move(trustedCa)) {}

CurlTransfer::~CurlTransfer() = default;

HttpResponse CurlTransfer::fault() noexcept {
  HttpResponse result;
  try {
    result.error = "a fault in the transfer";
  } catch (...) {
  }
  return result;
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) noexcept {
  return static_cast<CurlTransfer*>(self)->pass(&CurlTransfer::headLine, {data, size * count});
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) noexcept {
  return static_cast<CurlTransfer*>(self)->pass(&CurlTransfer::body, {data, size * count});
}

// Hands libcurl's bytes on. Nothing thrown may unwind through libcurl's frames: a throw ends the
// hop, and the transfer fails.
std::size_t CurlTransfer::pass(bool (CurlTransfer::*take)(std::string_view), std::string_view bytes) noexcept {
  try {
    return (this->*take)(bytes) ? bytes.size() : 0;
  } catch (...) {
    faulted_ = true;
    return 0;
  }
}

// The reply's head as libcurl took it: the fields of the latest request's final reply (not an
// interim 1xx one, not a proxy's answer to CONNECT), its protocol, and the status libcurl read.
ReplyHead CurlTransfer::parsedHead(long status) const {
  ReplyHead head;
  head.status = static_cast<int>(status);
  CURL* easy = hop_->easy();
  head.protocol = protocolOf(easy);
  for (curl_header* field = nullptr; (field = curl_easy_nextheader(easy, CURLH_HEADER, -1, field)) != nullptr;)
    head.fields.emplace_back(field->name, field->value);
  return head;
}

// libcurl hands over the head line by line and ends it with an empty line, where the head is
// judged; a chunked body's trailer comes the same way. False ends the hop: a head refused, one
// past the bound on what libcurl keeps, or a redirect whose body is not wanted.
bool CurlTransfer::headLine(std::string_view line) {
  headBytes_ += static_cast<std::int64_t>(line.size());
  if (headBytes_ > kMaxHeadBytes) {
    failure_ = "the reply's head and trailer are too long";
    return false;
  }
  // The raw line is looked at only to refuse it; the fields are read from libcurl's store.
  if (misshapenLine(line)) {
    failure_ = "a folded or broken head line";
    return false;
  }
  if (judged_ || (line != "\r\n" && line != "\n")) return true;  // a field, or a chunked body's trailer
  long status = 0;
  curl_easy_getinfo(hop_->easy(), CURLINFO_RESPONSE_CODE, &status);
  if (status >= 100 && status <= 199) return true;  // an interim reply; the real one follows
  judged_ = true;
  const HeadVerdict verdict = parsedHead(status).judge(sink_->maxBytes());
  switch (verdict.kind) {
    case HeadVerdict::Kind::Take:
      taking_ = true;
      length_ = verdict.length;
      return true;
    case HeadVerdict::Kind::Follow:
      follow(verdict.location);
      return false;
    case HeadVerdict::Kind::Refuse:
      failure_ = verdict.why;
      return false;
  }
  return false;
}

// False ends the hop: no body is read before its head was taken, nor past the length it gave.
bool CurlTransfer::body(std::string_view bytes) {
  if (!taking_) return false;
  hopBytes_ += static_cast<std::int64_t>(bytes.size());
  if (length_ >= 0 && hopBytes_ > length_) {
    failure_ = "the body is longer than its length";
    return false;
  }
  received_ += static_cast<std::int64_t>(bytes.size());
  if (!sink_->append(bytes)) {
    failure_ = "the body was refused";
    return false;
  }
  return true;
}

// Sets the next hop, when the Location stays on the server the hop came from.
void CurlTransfer::follow(const std::string& location) {
  const UrlHandle here(curl_url(), &curl_url_cleanup);
  const UrlHandle next(curl_url(), &curl_url_cleanup);
  if (!here || !next || curl_url_set(here.get(), CURLUPART_URL, url_.c_str(), 0) != CURLUE_OK ||
      curl_url_set(next.get(), CURLUPART_URL, url_.c_str(), 0) != CURLUE_OK ||
      curl_url_set(next.get(), CURLUPART_URL, location.c_str(), CURLU_URLENCODE) != CURLUE_OK) {
    failure_ = "a redirect to an invalid address";
    return;
  }
  if (originOf(next.get()) != originOf(here.get())) {
    failure_ = "a redirect away from the update server";
    return;
  }
  nextHop_ = urlPart(next.get(), CURLUPART_URL);
  if (!nextHop_) failure_ = "a redirect to an invalid address";
}

// A fresh easy handle for the next hop, set up as every hop's is; false where libcurl has none.
bool CurlTransfer::openHop(const std::string& url) {
  hop_.reset();  // the last hop's handle is gone before the next one writes into error_
  url_ = url;
  judged_ = false;
  taking_ = false;
  length_ = -1;
  hopBytes_ = 0;
  headBytes_ = 0;
  nextHop_.reset();
  error_[0] = '\0';
  hop_ = std::make_unique<Hop>(multi_);
  CURL* easy = hop_->easy();
  if (!easy) return false;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // on a thread of its own
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "https");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, requestFields_.get());
  curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // A proxy's answer to CONNECT opens a tunnel; it is no reply of the server's to judge.
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  if (!trustedCa_.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCa_.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  return true;
}

HttpResponse CurlTransfer::run(const std::string& url, BodySink& sink) noexcept {
  HttpResponse result;
  try {
    sink_ = &sink;
    received_ = 0;
    failure_.clear();
    faulted_ = false;
    // The body as the server holds it: a packed one is refused at its head, never stored packed.
    requestFields_.reset(curl_slist_append(nullptr, "Accept-Encoding: identity"));
    result = requestFields_ ? transfer(url) : failed("libcurl could not start");
  } catch (...) {
    result = fault();
  }
  hop_.reset();
  sink_ = nullptr;
  return result;
}

// How a hop that libcurl has finished ends the download, when it leads nowhere further.
HttpResponse CurlTransfer::hopEnded(CURLcode outcome) const {
  if (faulted_) return fault();
  if (!failure_.empty()) return failed(failure_);
  if (outcome != CURLE_OK) return failed(*error_ ? error_ : curl_easy_strerror(outcome));
  if (!taking_) return failed("no reply");
  // A stream can end early without an error (an HTTP/2 reset, say): the length says what is whole.
  if (length_ >= 0 && hopBytes_ != length_) return failed("the body ended before its length");
  return {true, {}};
}

// Hop after hop, each redirect a hop of its own, as long as the redirects last.
HttpResponse CurlTransfer::transfer(const std::string& url) {
  LowSpeedWindow window(limits_, LowSpeedWindow::Clock::now());
  std::optional<HttpResponse> ended = runHop(url, window);
  for (int redirects = 0; !ended; ++redirects) {
    if (redirects == kMaxRedirects) return failed("too many redirects");
    const std::string next = *nextHop_;  // the next hop starts with no next hop of its own
    ended = runHop(next, window);
  }
  return *ended;
}

// Runs one hop to its end: how the download ended, or nothing where the hop leads to nextHop_.
std::optional<HttpResponse> CurlTransfer::runHop(const std::string& url, LowSpeedWindow& window) {
  if (!openHop(url)) return failed("libcurl could not start");
  if (const CURLMcode code = hop_->attach(); code != CURLM_OK) return failed(curl_multi_strerror(code));
  while (true) {
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(multi_, &running); code != CURLM_OK)
      return failed(curl_multi_strerror(code));
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE || message->easy_handle != hop_->easy()) continue;
      if (nextHop_) return std::nullopt;
      return hopEnded(message->data.result);
    }
    if (cancel_) return failed("stopped");
    const auto now = LowSpeedWindow::Clock::now();
    if (window.tooSlow(received_, now)) return failed("the server is too slow");
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(window.nextLook() - now).count();
    // A poll that fails would fail again at once: the transfer ends instead of spinning.
    if (const CURLMcode code =
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1000)), nullptr);
        code != CURLM_OK)
      return failed(curl_multi_strerror(code));
  }
}

}  // namespace zub
