#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/QtHost.h"
#include "platform/qt/SoundPlayer.h"
#include "support/FinishesWithin.h"
#include "support/TempFolder.h"

using namespace zub;

namespace {

// The committed copies of the two sounds that the program plays from its folder.
const std::filesystem::path kAssetSounds = std::filesystem::path(__FILE__).parent_path() / "../../assets/sounds";

// What a wave file says about itself, and how loud its loudest sample is.
struct WaveInfo {
  bool riff = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  qsizetype samples = 0;
  int peak = 0;  // largest distance of an 8-bit sample from the silent 128
};

WaveInfo readWave(const QByteArray& bytes) {
  WaveInfo w;
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return w;
  w.riff = true;
  const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
  const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype size = u32(at + 4);
    const qsizetype body = at + 8;
    if (body + size > bytes.size()) break;
    if (id == "fmt " && size >= 16) {
      w.format = u16(body);
      w.channels = u16(body + 2);
      w.rate = static_cast<int>(u32(body + 4));
      w.bits = u16(body + 14);
    } else if (id == "data") {
      w.samples = size;
      for (qsizetype i = 0; i < size; ++i)
        w.peak = std::max(w.peak, std::abs(static_cast<quint8>(bytes[body + i]) - 128));
    }
    at = body + size + (size & 1);
  }
  return w;
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every sound that has something to play, with its clip.
const std::vector<std::pair<int, int>> kBuiltInClips = {{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1},
                                                        {4, 0}, {5, 0}, {6, 0}, {8, 0}};
// And with the two from the program's folder.
const std::vector<std::pair<int, int>> kEveryClip = [] {
  std::vector<std::pair<int, int>> clips = kBuiltInClips;
  clips.insert(clips.end(), {{0, 0}, {9, 0}});
  return clips;
}();

void copyFolderSounds(const test::TempFolder& folder) {
  for (const char* name : {"Down.wav", "bam.wav"})
    std::filesystem::copy_file(kAssetSounds / name, folder / name, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

class SoundPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  // Every clip, built in or beside the program, is a short, audible PCM wave, mono, 8 bits,
  // 22,050 samples per second.
  void everyClipIsShortAudiblePcmMono8Bit22050_data() {
    QTest::addColumn<QString>("path");
    SoundPlayer player;
    for (const auto& [sound, clip] : kBuiltInClips) {
      const QUrl url = player.source(sound, clip);
      QCOMPARE(url.scheme(), QString("qrc"));
      QTest::addRow("sound %d clip %d", sound, clip) << (":" + url.path());
    }
    for (const char* name : {"Down.wav", "bam.wav"})
      QTest::addRow("%s", name) << QString::fromStdString((kAssetSounds / name).string());
  }
  void everyClipIsShortAudiblePcmMono8Bit22050() {
    QFETCH(QString, path);
    const WaveInfo w = readWave(readAll(path));
    QVERIFY2(w.riff, qPrintable(path));
    QCOMPARE(w.format, 1);
    QCOMPARE(w.channels, 1);
    QCOMPARE(w.bits, 8);
    QCOMPARE(w.rate, 22050);
    QVERIFY(w.samples > 22050 / 20);
    QVERIFY(w.samples < 22050 * 3 / 2);
    QVERIFY2(w.peak > 64, "the clip is (almost) silent");
  }

  // Playing any number, sensible or not, returns without letting events run and without
  // crashing, even with no audio device; each clip is loaded once, and the built-in ones load.
  void playingAnyNumberReturnsAtOnceAndLoadsEachClipOnce() {
    test::TempFolder folder;
    copyFolderSounds(folder);
    SoundPlayer player(folder.path());
    bool eventRan = false;
    QTimer::singleShot(0, [&] { eventRan = true; });
    for (int round = 0; round < 2; ++round)
      for (int sound = -1; sound <= 10; ++sound)
        for (int clip = -1; clip <= 2; ++clip) player.play(sound, clip);
    QVERIFY(!eventRan);

    for (const auto& [sound, clip] : kBuiltInClips) QVERIFY(player.effect(sound, clip));
    QVERIFY(player.effect(0, 0));
    QVERIFY(player.effect(9, 0));
    QVERIFY(player.effect(1, 0) != player.effect(1, 1));
    QVERIFY(player.effect(3, 0) != player.effect(3, 1));
    for (const auto& [sound, clip] : std::vector<std::pair<int, int>>{{7, 0}, {-1, 0}, {10, 0}, {2, -1}, {2, 2}})
      QVERIFY2(!player.effect(sound, clip), qPrintable(QString("sound %1 clip %2").arg(sound).arg(clip)));

    // A second round reused the clips of the first; each one decodes.
    const QSoundEffect* zub = player.effect(1, 0);
    player.play(1, 0);
    QCOMPARE(player.effect(1, 0), zub);
    for (const auto& [sound, clip] : kBuiltInClips) QTRY_COMPARE(player.effect(sound, clip)->status(), QSoundEffect::Ready);
    QTRY_COMPARE(player.effect(0, 0)->status(), QSoundEffect::Ready);
    QTRY_COMPARE(player.effect(9, 0)->status(), QSoundEffect::Ready);
  }

  void folderSoundsComeFromTheProgramFolder() {
    test::TempFolder folder;
    SoundPlayer player(folder.path());
    QCOMPARE(player.source(0, 0), QUrl::fromLocalFile(QString::fromStdString((folder / "Down.wav").string())));
    QCOMPARE(player.source(9, 0), QUrl::fromLocalFile(QString::fromStdString((folder / "bam.wav").string())));
    QVERIFY(player.source(7, 0).isEmpty());
    QVERIFY(SoundPlayer().source(0, 0).isEmpty());
  }

  // Without Down.wav and bam.wav (or without a folder) sounds 0 and 9 are silent and nothing is
  // shown; the files are looked for again, so one that turns up later plays.
  void missingFolderSoundsAreSilent() {
    test::TempFolder folder;
    SoundPlayer player(folder.path());
    SoundPlayer noFolder;
    for (int sound : {0, 9}) {
      player.play(sound, 0);
      noFolder.play(sound, 0);
      QVERIFY(!player.effect(sound, 0));
      QVERIFY(!noFolder.effect(sound, 0));
    }
    QCoreApplication::processEvents();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());

    copyFolderSounds(folder);
    player.play(0, 0);
    QVERIFY(player.effect(0, 0));
  }

  // A Down.wav or bam.wav that is not a whole wave file stays silent too (it would never finish
  // loading), until a good one takes its place.
  void brokenFolderSoundsAreSilent_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = readAll(QString::fromStdString((kAssetSounds / "Down.wav").string()));
    QVERIFY(good.size() > 100);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a wave") << QByteArray("RIFF\x04\0\0\0WAVE", 12) + "not a wave file at all";
    QTest::newRow("text") << QByteArray("Down\r\n");
    QTest::newRow("cut off") << good.left(good.size() / 2);
    QTest::newRow("header only") << good.left(44);
    QByteArray noFormat = good;
    noFormat.replace(12, 4, "junk");
    QTest::newRow("no format chunk") << noFormat;
  }
  void brokenFolderSoundsAreSilent() {
    QFETCH(QByteArray, bytes);
    test::TempFolder folder;
    for (const char* name : {"Down.wav", "bam.wav"}) folder.write(name, std::string_view(bytes.constData(), bytes.size()));
    SoundPlayer player(folder.path());
    for (int sound : {0, 9}) {
      player.play(sound, 0);
      player.play(sound, 0);
      QVERIFY(!player.effect(sound, 0));
    }
    QVERIFY(QApplication::topLevelWidgets().isEmpty());

    copyFolderSounds(folder);
    player.play(0, 0);
    QVERIFY(player.effect(0, 0));
  }

  // A named pipe or a device in place of Down.wav or bam.wav is silent at once: the check of the
  // file never waits for a writer.
  void oddFolderSoundsAreSilentAtOnce() {
    test::TempFolder folder;
    QCOMPARE(::mkfifo((folder / "Down.wav").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "bam.wav");
    auto player = std::make_shared<SoundPlayer>(folder.path());
    for (int sound : {0, 9}) {
      QVERIFY2(test::finishesWithin(std::chrono::seconds(5), [player, sound] { player->play(sound, 0); }),
               "blocked on the file");
      QVERIFY(!player->effect(sound, 0));
    }
  }

  // A player that goes while its clips load lets every load end first, whoever owns it: Qt's
  // sample cache, destroyed at exit, can hang for ever on a load still in flight. A clip's status
  // leaves Loading only while events run, so without the wait each clip would still be Loading
  // when it goes.
  void aPlayerThatGoesLetsItsLoadsEndFirst_data() {
    QTest::addColumn<bool>("throughHost");
    QTest::newRow("player") << false;
    QTest::newRow("host") << true;
  }
  void aPlayerThatGoesLetsItsLoadsEndFirst() {
    QFETCH(bool, throughHost);
    // The last status each clip showed, and how many went while still loading (declared first:
    // they outlive the clips even when the test stops early).
    std::map<const QSoundEffect*, QSoundEffect::Status> last;
    int goneWhileLoading = 0;
    test::TempFolder folder;
    copyFolderSounds(folder);
    auto host = std::make_unique<QtHost>(folder.path());
    auto player = std::make_unique<SoundPlayer>(folder.path());
    SoundPlayer& sounds = throughHost ? host->sounds() : *player;
    for (const auto& [sound, clip] : kEveryClip) sounds.play(sound, clip);

    for (const auto& [sound, clip] : kEveryClip) {
      const QSoundEffect* effect = sounds.effect(sound, clip);
      QVERIFY(effect);
      last[effect] = effect->status();
      QObject::connect(effect, &QSoundEffect::statusChanged, [&last, effect] { last[effect] = effect->status(); });
      QObject::connect(effect, &QObject::destroyed, [&last, &goneWhileLoading, effect] {
        if (last[effect] == QSoundEffect::Loading) ++goneWhileLoading;
      });
    }
    // The two files of this test's own folder were never loaded before, so they are loading now.
    QCOMPARE(last[sounds.effect(0, 0)], QSoundEffect::Loading);
    QCOMPARE(last[sounds.effect(9, 0)], QSoundEffect::Loading);

    (throughHost ? host.reset() : player.reset());
    QCOMPARE(goneWhileLoading, 0);
    for (const auto& [effect, status] : last) QCOMPARE(status, QSoundEffect::Ready);
  }

  // A player with no clip loading goes at once: it runs no event loop, so nothing posted before
  // it goes runs meanwhile (a loop there would wait out its whole bound, and every close of the
  // game would take that much longer).
  void aPlayerWithNothingLoadingGoesAtOnce_data() {
    QTest::addColumn<bool>("played");
    QTest::addColumn<bool>("throughHost");
    QTest::newRow("nothing played") << false << false;
    QTest::newRow("every clip loaded") << true << false;
    QTest::newRow("every clip loaded, through the host") << true << true;
  }
  void aPlayerWithNothingLoadingGoesAtOnce() {
    QFETCH(bool, played);
    QFETCH(bool, throughHost);
    test::TempFolder folder;
    copyFolderSounds(folder);
    auto host = std::make_unique<QtHost>(folder.path());
    auto player = std::make_unique<SoundPlayer>(folder.path());
    SoundPlayer& sounds = throughHost ? host->sounds() : *player;
    if (played) {
      for (const auto& [sound, clip] : kEveryClip) sounds.play(sound, clip);
      for (const auto& [sound, clip] : kEveryClip) QTRY_COMPARE(sounds.effect(sound, clip)->status(), QSoundEffect::Ready);
    }
    bool ranMeanwhile = false;
    QMetaObject::invokeMethod(
        qApp, [&ranMeanwhile] { ranMeanwhile = true; }, Qt::QueuedConnection);
    (throughHost ? host.reset() : player.reset());
    QVERIFY(!ranMeanwhile);
    QCoreApplication::processEvents();
    QVERIFY(ranMeanwhile);
  }

  void hostPlaysThroughItsPlayer() {
    test::TempFolder folder;
    copyFolderSounds(folder);
    QtHost host(folder.path());
    host.playSound(0, 0);
    host.playSound(3, 1);
    QVERIFY(host.sounds().effect(0, 0));
    QVERIFY(host.sounds().effect(3, 1));
    QVERIFY(!host.sounds().effect(3, 0));
  }
};

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
