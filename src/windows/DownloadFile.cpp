#include "windows/DownloadFile.h"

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

}  // namespace

std::string DownloadFileName(std::string_view url) {
  const std::size_t slash = url.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(url.substr(slash + 1));
}

bool DownloadFile(Host& host, HttpClient& inet, const std::string& url, const std::filesystem::path& folder) {
  if (inet.busy()) return false;

  const std::string name = DownloadFileName(url);
  bool ok = onUpdateServer(inet, url) && usableName(name);
  if (ok) {
    inet.start(url);
    // Pausing repaints the windows but lets no key or click through, so nothing can start a
    // second transfer or change the game while this one runs.
    while (!inet.finished()) host.pause(kPollSeconds);
    const HttpResponse response = inet.take();
    // A temporary file renamed into place: a failed write never replaces a good file.
    ok = response.ok && writeFileAtomically(folder / name, response.body);
  }
  if (!ok) host.messageBox(kDownloadFailedMessage, MsgButtons::Ok, MsgIcon::Information, kAppTitle);
  return ok;
}

}  // namespace zub
