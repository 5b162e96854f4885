#pragma once
// Everything the game's rules need from the desktop: letting events run, clocks, message boxes
// and the end of the program. The application implements it with Qt; tests with a script.
#include <string>

#include "platform/Form.h"

namespace zub {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// The title a message box shows when it is given none of its own.
inline constexpr const char* kAppTitle = "Zub!words";

// Every call below that hands control to the desktop (an event pass, a pause, a message box, a
// window) first lets each window on screen catch up with its model, as it stands mid-handler.
class Host {
 public:
  virtual ~Host() = default;

  // Lets every pending window event run once (keys, clicks, timer ticks, repaints).
  virtual void doEvents() = 0;
  // As doEvents, but the player's keys and clicks wait (they are delivered later, not lost):
  // timers and repaints go on while a new board is being built.
  virtual void doEventsNoInput() = 0;
  // As doEvents, and may idle until an event arrives, for at most maxSeconds.
  virtual void doEventsIdle(double maxSeconds) = 0;

  // Repaints the windows, then sleeps without letting any other event run.
  virtual void pause(double seconds) = 0;

  // Seconds on a clock that never restarts (for measuring waits).
  virtual double monotonicSeconds() = 0;
  // Seconds since midnight, with fractions; for seeds only: each read looks up the local time
  // zone, and the value restarts at midnight.
  virtual double timeOfDay() = 0;

  // A message box; text and title are Windows-1252, like every other text of the game (texts
  // written in code keep to ASCII or \x escapes), and are always shown as plain text.
  virtual MsgResult messageBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                               MsgIcon icon = MsgIcon::None, const std::string& title = kAppTitle) = 0;

  // Starts sound number 0 to 9 (clip 0 or 1 where a sound has two) without waiting for its end.
  virtual void playSound(int soundNumber, int clip) = 0;

  // Shows a window model and returns once it hides or unloads; other windows take no input
  // meanwhile, timers and repaints go on.
  virtual void showModal(Form& form) = 0;
  // Shows a window model and returns at once.
  virtual void showModeless(Form& form) = 0;

  // Ends the program once the current handler returns; nothing else runs after it.
  virtual void endProgram() = 0;
};

}  // namespace zub
