/*
 * Runs the game from the program's folder under Qt, returning at once when start-up already ended
 * it.
 */
#include <QApplication>

#include "app/GameApp.h"
#include "platform/qt/Fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zub::installFontSubstitutes();
  zub::GameApp game(QCoreApplication::applicationDirPath().toStdString());
  if (!game.start()) return 0;
  return QApplication::exec();
}
