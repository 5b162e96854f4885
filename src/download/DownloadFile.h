#pragma once
// Fetches one file from the update server into a folder, named after the URL's last segment.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileIO.h"
#include "platform/Host.h"
#include "download/HttpClient.h"

namespace zub {

inline constexpr const char* kDownloadFailedMessage =
    "An error has occured in the file transfer or write.  Please try again later.";

// The text after the URL's last "/"; empty when there is no "/" or the URL ends in one.
std::string DownloadFileName(std::string_view url);

// True once the whole body lies in folder/name. False at once, without a message, while the
// client is busy; false after one message box when the URL is not on the update server, the
// transfer fails, the body is empty or longer than maxBytes, or the file cannot be written. The
// body goes to disk as it arrives, and the file is replaced only by a complete one: a failure
// leaves the folder as it was. A symbolic link at the file's name is replaced by the file. `accept`, when given, looks at the complete body in its temporary file before
// it replaces anything; a body it refuses fails the download without the message box (the caller
// says why). While the transfer runs the windows repaint but take no input.
bool DownloadFile(Host& host, HttpClient& inet, const std::string& url, const std::filesystem::path& folder,
                  std::int64_t maxBytes, const FileCheck& accept = {});

}  // namespace zub
