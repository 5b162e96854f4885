#include "windows/ui/QtLinkOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zub {

void QtLinkOpener::openUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));  // a failure is not reported
}

}  // namespace zub
