#pragma once
// The game's sounds by number. Sounds 0 and 9 are the wave files Down.wav and bam.wav in the
// program's folder; the others are clips built into the program. Each clip is loaded the first
// time it is asked for and kept, and every sound starts without waiting for its end or for any
// other sound. A player that goes first lets the clips it is still loading finish (a short,
// bounded wait that lets events but no user input run). Without an audio device, or without
// whole wave files for sounds 0 and 9, the game is simply silent there.
#include <QUrl>
#include <array>
#include <filesystem>
#include <memory>

class QSoundEffect;

namespace zub {

class SoundPlayer {
 public:
  // Sounds 0 to 9, clip 0 or 1 for the two that have two clips.
  static constexpr int kSounds = 10;
  static constexpr int kClips = 2;

  // programFolder holds Down.wav and bam.wav; empty means there are none.
  explicit SoundPlayer(std::filesystem::path programFolder = {});
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts a sound and returns at once; lets no event run. Unknown numbers and clips, sound 7,
  // and a missing or broken file play nothing and report nothing.
  void play(int soundNumber, int clip);

  // Where a sound comes from: a qrc: URL for a built-in clip, a file URL for Down.wav and bam.wav;
  // empty for a sound that plays nothing.
  QUrl source(int soundNumber, int clip) const;
  // The loaded clip of a sound, or nullptr while it has not been played (or its file is missing
  // or broken).
  const QSoundEffect* effect(int soundNumber, int clip) const;

 private:
  static int slotOf(int soundNumber, int clip);
  void finishLoading();

  std::filesystem::path folder_;
  std::array<std::unique_ptr<QSoundEffect>, kSounds * kClips> effects_;
  bool ending_ = false;
};

}  // namespace zub
