#include "download/DownloadFile.h"

#include "platform/FileIO.h"

namespace zub {
namespace {

// How long one look at a running transfer sleeps.
constexpr double kPollSeconds = 0.02;

bool onUpdateServer(const HttpClient& inet, const std::string& url) {
  const std::string& base = inet.baseUrl();
  // The "/" after the host keeps "https://host.example.evil" from passing for "https://host.example".
  return !base.empty() && url.size() > base.size() && url.compare(0, base.size(), base) == 0 &&
         url[base.size()] == '/';
}

bool usableName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('\\') == std::string::npos;
}

// The download's temporary file, which takes no more than the cap.
class CappedFile : public BodySink {
 public:
  CappedFile(FileSink& file, std::int64_t maxBytes) : file_(file), maxBytes_(maxBytes) {}
  std::int64_t maxBytes() const override { return maxBytes_; }
  bool append(std::string_view bytes) override {
    written_ += static_cast<std::int64_t>(bytes.size());
    refused_ = refused_ || written_ > maxBytes_ || !file_.append(bytes);
    return !refused_;
  }
  // Whether a piece was refused, whatever the client made of it.
  bool refused() const { return refused_; }
  // An empty body is no file: a version file, a dictionary or a program has bytes.
  bool empty() const { return written_ == 0; }

 private:
  FileSink& file_;
  std::int64_t maxBytes_;
  std::int64_t written_ = 0;
  bool refused_ = false;
};

}  // namespace

std::string DownloadFileName(std::string_view url) {
  const std::size_t slash = url.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(url.substr(slash + 1));
}

bool DownloadFile(Host& host, HttpClient& inet, const std::string& url, const std::filesystem::path& folder,
                  std::int64_t maxBytes, const FileCheck& accept) {
  if (inet.busy()) return false;

  const std::string name = DownloadFileName(url);
  bool ok = onUpdateServer(inet, url) && usableName(name);
  bool refused = false;
  if (ok) {
    // The body fills a temporary file that is renamed into place only when it is complete (and
    // taken by the caller's check), so a failed transfer never replaces a good file nor leaves a
    // part of a body behind.
    const auto fill = [&](FileSink& file) {
      CappedFile body(file, maxBytes);
      inet.start(url, body);
      // Pausing repaints the windows but lets no key or click through, so nothing can start a
      // second transfer or change the game while this one runs.
      while (!inet.finished()) host.pause(kPollSeconds);
      return inet.take().ok && !body.refused() && !body.empty();
    };
    const auto check = [&](const std::filesystem::path& temp) {
      refused = accept && !accept(temp);
      return !refused;
    };
    // A link standing at the name is replaced, never written through: a download lands only in
    // the folder.
    ok = writeFileAtomically(folder / name, fill, check, AtLink::Replace);
  }
  if (!ok && !refused) host.messageBox(kDownloadFailedMessage, MsgButtons::Ok, MsgIcon::Information, kAppTitle);
  return ok;
}

}  // namespace zub
