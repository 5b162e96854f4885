#include "download/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "download/LowSpeedWindow.h"

namespace zub {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::string urlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return {};
  std::string out = text;
  curl_free(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Scheme, host and port, the port spelt out where the URL leaves it to the scheme.
std::string originOf(CURLU* url) {
  return urlPart(url, CURLUPART_SCHEME) + "://" + urlPart(url, CURLUPART_HOST) + ":" +
         urlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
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

// Keeps the easy handle in the multi handle while a hop runs, and takes it out on every road.
class Attachment {
 public:
  Attachment(CURLM* multi, CURL* easy) : multi_(multi), easy_(easy) {}
  ~Attachment() { detach(); }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  CURLMcode attach() {
    const CURLMcode code = curl_multi_add_handle(multi_, easy_);
    attached_ = code == CURLM_OK;
    return code;
  }
  void detach() {
    if (attached_) curl_multi_remove_handle(multi_, easy_);
    attached_ = false;
  }

 private:
  CURLM* multi_;
  CURL* easy_;
  bool attached_ = false;
};

}  // namespace

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  return static_cast<CurlTransfer*>(self)->headLine({data, bytes}) ? bytes : 0;
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  return static_cast<CurlTransfer*>(self)->body({data, bytes}) ? bytes : 0;
}

// The reply's head as libcurl took it: the fields of the latest request's final reply (not an
// interim 1xx one, not a proxy's answer to CONNECT), its protocol, and the status libcurl read.
ReplyHead CurlTransfer::parsedHead(long status) const {
  ReplyHead head;
  head.status = static_cast<int>(status);
  head.protocol = protocolOf(easy_);
  for (curl_header* field = nullptr; (field = curl_easy_nextheader(easy_, CURLH_HEADER, -1, field)) != nullptr;)
    head.fields.emplace_back(field->name, field->value);
  return head;
}

// libcurl hands over the head line by line and ends it with an empty line, where the head is
// judged. False ends the hop: a head refused, or a redirect whose body is not wanted.
bool CurlTransfer::headLine(std::string_view line) {
  if (judged_ || (line != "\r\n" && line != "\n")) return true;  // a field, or a chunked body's trailer
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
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
  char* text = nullptr;
  if (curl_url_get(next.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
    failure_ = "a redirect to an invalid address";
    return;
  }
  nextHop_ = text;
  curl_free(text);
}

void CurlTransfer::startHop(const std::string& url) {
  url_ = url;
  judged_ = false;
  taking_ = false;
  length_ = -1;
  hopBytes_ = 0;
  nextHop_.reset();
  error_[0] = '\0';
  curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
}

HttpResponse CurlTransfer::run(const std::string& url, BodySink& sink) {
  sink_ = &sink;
  received_ = 0;
  failure_.clear();
  const EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
  // The body as the server holds it: a packed one is refused at its head, never stored packed.
  const HeaderList headers(curl_slist_append(nullptr, "Accept-Encoding: identity"), &curl_slist_free_all);
  if (!easy || !headers) return failed("libcurl could not start");
  easy_ = easy.get();
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);  // on a thread of its own
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_DEFAULT_PROTOCOL, "https");
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(easy_, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // A proxy's answer to CONNECT opens a tunnel; it is no reply of the server's to judge.
  curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  if (!trustedCa_.empty()) {
    curl_easy_setopt(easy_, CURLOPT_CAINFO, trustedCa_.c_str());
    curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  HttpResponse result = transfer(url);
  easy_ = nullptr;
  sink_ = nullptr;
  return result;
}

// How a hop that libcurl has finished ends the download, when it leads nowhere further.
HttpResponse CurlTransfer::hopEnded(CURLcode outcome) const {
  if (!failure_.empty()) return failed(failure_);
  if (outcome != CURLE_OK) return failed(*error_ ? error_ : curl_easy_strerror(outcome));
  if (!taking_) return failed("no reply");
  // A stream can end early without an error (an HTTP/2 reset, say): the length says what is whole.
  if (length_ >= 0 && hopBytes_ != length_) return failed("the body ended before its length");
  return {true, {}};
}

HttpResponse CurlTransfer::transfer(const std::string& url) {
  Attachment attachment(multi_, easy_);
  LowSpeedWindow window(limits_, LowSpeedWindow::Clock::now());
  int redirects = 0;
  startHop(url);
  if (const CURLMcode code = attachment.attach(); code != CURLM_OK) return failed(curl_multi_strerror(code));
  while (true) {
    int running = 0;
    const CURLMcode code = curl_multi_perform(multi_, &running);
    if (code != CURLM_OK) return failed(curl_multi_strerror(code));
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE || message->easy_handle != easy_) continue;
      const CURLcode outcome = message->data.result;
      attachment.detach();
      if (!nextHop_) return hopEnded(outcome);
      if (++redirects > kMaxRedirects) return failed("too many redirects");
      startHop(*nextHop_);
      if (const CURLMcode again = attachment.attach(); again != CURLM_OK) return failed(curl_multi_strerror(again));
      break;  // the messages are read again after the next perform
    }
    if (cancel_) return failed("stopped");
    const auto now = LowSpeedWindow::Clock::now();
    if (window.tooSlow(received_, now)) return failed("the server is too slow");
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(window.nextLook() - now).count();
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1000)), nullptr);
  }
}

}  // namespace zub
