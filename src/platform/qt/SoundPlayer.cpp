#include "platform/qt/SoundPlayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

#include "platform/FileIO.h"

namespace zub {
namespace {

// How long a player that goes waits for clips still loading. All the game's clips load in a few
// milliseconds (under 5 ms from cold, under a sanitizer too), so the bound only matters for a
// load that never ends; it is short enough that closing the game is barely held up even then.
constexpr int kLoadBoundMs = 2000;

// The built-in clips, by sound number and clip (nullptr: none).
constexpr const char* kBuiltIn[SoundPlayer::kSounds][SoundPlayer::kClips] = {
    {nullptr, nullptr},                     // 0: Down.wav from the program's folder
    {"zub0.wav", "zub1.wav"},               // 1
    {"haha.wav", nullptr},                  // 2
    {"hs0.wav", "hs1.wav"},                 // 3
    {"nmv.wav", nullptr},                   // 4
    {"sigh.wav", nullptr},                  // 5
    {"bonusword.wav", nullptr},             // 6
    {nullptr, nullptr},                     // 7: silent
    {"tie.wav", nullptr},                   // 8
    {nullptr, nullptr},                     // 9: bam.wav from the program's folder
};

const char* fileNameOf(int soundNumber) {
  switch (soundNumber) {
    case 0: return "Down.wav";
    case 9: return "bam.wav";
    default: return nullptr;
  }
}

// Whether a wave file is whole enough to hand to the player: a RIFF WAVE with a sensible format
// chunk followed by a data chunk that is all there. Qt's decoder never finishes on an empty or
// cut-off file, so such a file is kept silent here instead.
bool isWholeWaveFile(const QString& path) {
  // Opened as every file of the program's folder is: a named pipe or a device there stays silent
  // instead of holding the game up.
  const int fd = openPlainFile(QFile::encodeName(path).toStdString(), O_RDONLY);
  if (fd < 0) return false;
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
  bool formatSeen = false;
  qint64 at = 12;
  while (at + 8 <= file.size()) {
    if (!file.seek(at)) return false;
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) return false;
    const qint64 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
    const qint64 body = at + 8;
    if (body + size > file.size()) return false;
    if (chunk.startsWith("fmt ")) {
      if (size < 16) return false;
      const QByteArray fmt = file.read(16);
      if (fmt.size() < 16) return false;
      const quint16 format = qFromLittleEndian<quint16>(fmt.constData());
      const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
      const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
      const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
      const bool knownFormat = format == 1 || format == 3 || format == 0xFFFE;  // PCM, float, extensible
      formatSeen = knownFormat && channels >= 1 && channels <= 8 && rate > 0 && bits >= 8 && bits <= 32 &&
                   bits % 8 == 0;
      if (!formatSeen) return false;
    } else if (chunk.startsWith("data")) {
      return formatSeen && size > 0;
    }
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace

SoundPlayer::SoundPlayer(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {}

SoundPlayer::~SoundPlayer() { finishLoading(); }

// Qt's sample cache, destroyed at exit, holds its lock while it waits for its loader thread, and
// that thread takes the same lock when a clip finishes decoding: a program that ends while a clip
// loads can hang for ever (or crash). So no clip is left loading when its player goes. A clip
// leaves Loading only through a call queued to this thread, hence the event loop; user input
// waits, and play() starts nothing new meanwhile.
void SoundPlayer::finishLoading() {
  ending_ = true;
  const auto loading = [this] {
    return std::any_of(effects_.begin(), effects_.end(),
                       [](const auto& effect) { return effect && effect->status() == QSoundEffect::Loading; });
  };
  if (!loading() || !QCoreApplication::instance()) return;
  QEventLoop wait;
  for (const auto& effect : effects_)
    if (effect)
      QObject::connect(effect.get(), &QSoundEffect::statusChanged, &wait, [&] {
        if (!loading()) wait.quit();
      });
  QTimer::singleShot(kLoadBoundMs, &wait, &QEventLoop::quit);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
}

int SoundPlayer::slotOf(int soundNumber, int clip) {
  if (soundNumber < 0 || soundNumber >= kSounds || clip < 0 || clip >= kClips) return -1;
  const bool twoClips = kBuiltIn[soundNumber][1] != nullptr;
  // A sound with one clip is the same whatever clip is asked for.
  return soundNumber * kClips + (twoClips ? clip : 0);
}

QUrl SoundPlayer::source(int soundNumber, int clip) const {
  const int slot = slotOf(soundNumber, clip);
  if (slot < 0) return {};
  if (const char* file = fileNameOf(soundNumber)) {
    if (folder_.empty()) return {};
    return QUrl::fromLocalFile(QString::fromStdString((folder_ / file).string()));
  }
  const char* clipName = kBuiltIn[soundNumber][slot % kClips];
  if (!clipName) return {};
  return QUrl(QStringLiteral("qrc:/sounds/") + QLatin1String(clipName));
}

void SoundPlayer::play(int soundNumber, int clip) {
  const int slot = slotOf(soundNumber, clip);
  if (slot < 0 || ending_) return;
  auto& effect = effects_[static_cast<std::size_t>(slot)];
  if (!effect) {
    const QUrl url = source(soundNumber, clip);
    if (url.isEmpty()) return;
    // A file that is missing or broken stays silent; it is looked at again next time.
    if (url.isLocalFile() && !isWholeWaveFile(url.toLocalFile())) return;
    effect = std::make_unique<QSoundEffect>();
    // Loads in the background; a play() before it is ready starts once it is.
    effect->setSource(url);
  }
  effect->play();
}

const QSoundEffect* SoundPlayer::effect(int soundNumber, int clip) const {
  const int slot = slotOf(soundNumber, clip);
  return slot < 0 ? nullptr : effects_[static_cast<std::size_t>(slot)].get();
}

}  // namespace zub
