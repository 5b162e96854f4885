/*
 * Opens a file through Qt's desktop services as a local URL; failures are ignored.
 */
#include "options/ui/DesktopShell.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace zub {

void DesktopShell::open(const std::filesystem::path& file) {
  (void)QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

}  // namespace zub
