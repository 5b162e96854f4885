// Every button of the game's own windows shows its whole caption with room to spare, whatever
// font the desktop gives Qt's applications.
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <functional>

#include "game/FrmPlayerNames.h"
#include "game/ui/PlayerNamesView.h"
#include "options/ui/OptionsView.h"
#include "platform/qt/Fonts.h"
#include "records/FrmHSinfo.h"
#include "records/FrmHighScore.h"
#include "records/InputBox.h"
#include "records/ui/HSInfoView.h"
#include "records/ui/HighScoreView.h"
#include "records/ui/InputBoxView.h"
#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/TempFolder.h"
#include "unit/options_fixture.h"
#include "windows/FrmAbout.h"
#include "windows/FrmHelp.h"
#include "windows/FrmUpdate.h"
#include "windows/ui/FrmAboutView.h"
#include "windows/ui/FrmHelpView.h"
#include "windows/ui/FrmHotkeysView.h"
#include "windows/ui/FrmUpdateView.h"

using namespace zub;

namespace {

constexpr int kMargin = 4;  // pixels of the button's face kept free on each side of its caption

class NoLinks : public LinkOpener {
 public:
  void openUrl(const std::string&) override {}
};

ScreenTwips screen() { return {1024 * 15, 768 * 15, 0, 0}; }

// The captions of a window's buttons that come closer than kMargin to an edge of the face the
// style draws them on, each with the width it takes and the width of that face.
QStringList crowdedCaptions(QWidget& window) {
  window.show();
  QStringList crowded;
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    const QRect face = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect text = button->fontMetrics().boundingRect(face, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    if (text.left() < face.left() + kMargin || text.right() > face.right() - kMargin)
      crowded << QStringLiteral("%1: \"%2\" takes %3 px of a %4 px face (%5 %6 pt)")
                     .arg(window.windowTitle(), button->text())
                     .arg(text.width())
                     .arg(face.width())
                     .arg(button->font().family())
                     .arg(button->font().pointSizeF());
  }
  return crowded;
}

// One row a window: it opens as the game first shows it and reports its crowded captions.
const std::vector<std::function<QStringList()>>& windows() {
  static const std::vector<std::function<QStringList()>> table = {
      [] {
        test::FakeHost host;
        test::FakeHttpClient inet;
        test::TempFolder folder;
        FrmUpdate update(host, inet, folder.path(), 2, 1, nullptr, [] {});
        FrmUpdateView view(update);
        return crowdedCaptions(view);
      },
      [] {
        test::FakeHost host;
        test::FakeHttpClient inet;
        test::TempFolder folder;
        NoLinks links;
        FrmUpdate update(host, inet, folder.path(), 2, 1, nullptr, [] {});
        FrmAbout about(host, links, update, screen, "https://home.test/");
        FrmAboutView view(about);
        return crowdedCaptions(view);
      },
      [] {
        test::FakeHost host;
        FrmHelp help(host, screen);
        FrmHelpView view(help);
        return crowdedCaptions(view);
      },
      [] {
        test::FakeHost host;
        FrmHelp help(host, screen);
        FrmHotkeysView view(help.frmHotkeys);
        return crowdedCaptions(view);
      },
      [] {
        test::OptionsFixture fixture;
        const std::unique_ptr<FrmOptions> options = fixture.open();
        OptionsView view(*options);
        return crowdedCaptions(view);
      },
      [] {
        std::array<std::string, 3> names;
        FrmPlayerNames players(names);
        PlayerNamesView view(players);
        return crowdedCaptions(view);
      },
      [] {
        FrmHSinfo entry;
        HSInfoView view(entry);
        return crowdedCaptions(view);
      },
      [] {
        FrmHighScore list;
        HighScoreView view(list);
        return crowdedCaptions(view);
      },
      [] {
        InputBox box;
        box.Open("Enter a name:", "Zub!", "");
        InputBoxView view(box);
        return crowdedCaptions(view);
      },
  };
  return table;
}

}  // namespace

class ButtonCaptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  // The desktop's font as Qt finds it here, and a larger one a player may have chosen.
  void everyCaptionFitsItsButton_data() {
    QTest::addColumn<double>("desktopPoints");
    QTest::newRow("desktop font") << QApplication::font().pointSizeF();
    QTest::newRow("large desktop font") << 14.0;
  }

  void everyCaptionFitsItsButton() {
    QFETCH(double, desktopPoints);
    const QFont desktop = QApplication::font();
    QFont font = desktop;
    font.setPointSizeF(desktopPoints);
    QApplication::setFont(font);
    QStringList crowded;
    for (const auto& window : windows()) crowded << window();
    QApplication::setFont(desktop);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(ButtonCaptionsTest)
#include "button_captions_test.moc"
