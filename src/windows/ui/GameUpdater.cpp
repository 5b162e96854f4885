/*
 * makeGameUpdater checks that zubupdate lies in the given folder and may be run. It then builds a
 * DetachedUpdater from that path, the running program's path, the downloaded file in the same
 * folder and the game's process id. ApplyUpdate passes the last three to zubupdate as arguments.
 */
#include "windows/ui/GameUpdater.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <unistd.h>

#include "windows/FrmUpdate.h"

namespace zub {

DetachedUpdater::DetachedUpdater(std::filesystem::path updater, std::filesystem::path program,
                                 std::filesystem::path newProgram, long long pid)
    : updater_(std::move(updater)), program_(std::move(program)), newProgram_(std::move(newProgram)), pid_(pid) {}

bool DetachedUpdater::ApplyUpdate() {
  const QStringList arguments{QString::number(pid_), QFile::decodeName(program_.c_str()),
                              QFile::decodeName(newProgram_.c_str())};
  // Starts zubupdate detached rather than as the game's child, and returns false when it cannot be
  // started.
  return QProcess::startDetached(QFile::decodeName(updater_.c_str()), arguments);
}

std::unique_ptr<ZubUpdate> makeGameUpdater(const std::filesystem::path& folder) {
  const std::filesystem::path updater = folder / kUpdaterProgramName;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(updater, ec) || ::access(updater.c_str(), X_OK) != 0) return nullptr;
  return std::make_unique<DetachedUpdater>(updater, std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString()),
                                           folder / FrmUpdate::kProgramFile, QCoreApplication::applicationPid());
}

}  // namespace zub
