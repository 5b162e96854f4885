#pragma once
// The game's one download channel: fetches whole files from the update server. The program uses
// Qt's network stack behind it (windows/ui/QtHttpClient.h); tests use a script or a local server.
#include <string>

namespace zub {

struct HttpResponse {
  bool ok = false;     // the whole body arrived with a success status
  std::string body;    // raw bytes
  std::string error;   // why it failed, for diagnostics only
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Scheme and host (and port) of the update server, without a final "/"; every download must
  // come from below it.
  virtual const std::string& baseUrl() const = 0;

  // True from start() until the result has been taken.
  virtual bool busy() const = 0;
  // Starts fetching a URL and returns at once. The transfer runs without the caller's help,
  // however long it takes while the server keeps sending, and fails once the server has all but
  // stopped (the client's low-speed limit).
  virtual void start(const std::string& url) = 0;
  // True once the transfer started last has ended, well or not.
  virtual bool finished() const = 0;
  // The ended transfer's outcome; the client is free again afterwards.
  virtual HttpResponse take() = 0;
};

}  // namespace zub
