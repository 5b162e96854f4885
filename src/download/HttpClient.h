#pragma once
// The game's one download channel: fetches files from the update server. The program uses
// libcurl behind it (download/CurlHttpClient.h); tests use a script or a local server.
#include <cstdint>
#include <string>
#include <string_view>

namespace zub {

struct HttpResponse {
  // A success status and a body whose end the reply marked (by its length or its chunks) arrived
  // whole, and the sink took it all.
  bool ok = false;
  std::string error;  // why it failed, for diagnostics only
};

// Takes a body piece by piece as it arrives, on the thread the client runs the transfer on.
class BodySink {
 public:
  virtual ~BodySink() = default;
  // The longest body it takes; a server that announces a longer one is not read at all.
  virtual std::int64_t maxBytes() const = 0;
  // The next bytes of the body; false (past maxBytes, the disk refused them) ends the transfer
  // as failed.
  virtual bool append(std::string_view bytes) = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Scheme and host (and port) of the update server, without a final "/"; every download must
  // come from below it.
  virtual const std::string& baseUrl() const = 0;

  // True from start() until the result has been taken.
  virtual bool busy() const = 0;
  // Starts fetching a URL into the sink and returns at once; the sink is used until finished().
  // The transfer runs without the caller's help, however long it takes while the server keeps
  // sending, and fails once the server has all but stopped (the client's low-speed limit).
  virtual void start(const std::string& url, BodySink& sink) = 0;
  // True once the transfer started last has ended, well or not.
  virtual bool finished() const = 0;
  // The ended transfer's outcome; the client is free again afterwards.
  virtual HttpResponse take() = 0;
};

}  // namespace zub
