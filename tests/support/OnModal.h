#pragma once
// For Qt tests: acts on a modal window (a view, a message box) once the code under test opens it.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace zub::test {

template <class Window>
void onModal(std::function<void(Window*)> act, int tries = 500) {
  QTimer::singleShot(0, [act = std::move(act), tries] {
    if (auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget())) {
      act(window);
    } else if (tries > 0) {
      onModal<Window>(act, tries - 1);
    } else {
      qFatal("the window never came up");
    }
  });
}

}  // namespace zub::test
