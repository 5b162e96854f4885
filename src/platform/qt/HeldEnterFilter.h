#pragma once
// A held Enter presses once, in every window: none of the key's repeats presses anything, whether
// a window's own handler would take it or Qt itself (a default button, a message box's button).
// Qt's X11 link marks a repeat only when it has read the press by the time it handles the release
// before it, which come with one time stamp; so a press that carries the time stamp of the Enter
// release just before it is a repeat too. The filter watches the whole application for as long
// as it lives, so it needs the QApplication made first.
#include <QObject>
#include <QtGlobal>

namespace zub {

class HeldEnterFilter : public QObject {
 public:
  HeldEnterFilter();
  ~HeldEnterFilter() override;
  HeldEnterFilter(const HeldEnterFilter&) = delete;
  HeldEnterFilter& operator=(const HeldEnterFilter&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  quint64 lastRelease_ = 0;  // the time stamp of the last Enter release; 0 is unknown
};

}  // namespace zub
