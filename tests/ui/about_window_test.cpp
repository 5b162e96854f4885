/*
 * Tests the About window's Qt view against its form. Every test but the last builds a Fixture that
 * loads the form, syncs the view on each change and shows it, then checks placement, the logo,
 * link colours under the mouse and the home-page link. The last test runs the form modally on a
 * real Qt host and clicks OK from a timer.
 */
#include <QtTest>

#include "platform/Twips.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/VbColors.h"
#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/TempFolder.h"
#include "windows/FrmAbout.h"
#include "windows/ui/FrmAboutView.h"
#include "windows/ui/QtScreen.h"
#include "windows/ui/WindowViews.h"

using namespace zub;

namespace {

// Keeps each URL the form asks to open, so a test can compare the list instead of a browser
// opening.
class RecordingLinks : public LinkOpener {
 public:
  void openUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Writes a PNG named `name` into the folder in ZUB_SCREENSHOTS; unset or empty, nothing is
// written.
void saveScreenshot(QWidget& w, const std::string& name) {
  const QByteArray dir = qgetenv("ZUB_SCREENSHOTS");
  if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

QColor textColour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

}  // namespace

class AboutWindowTest : public QObject {
  Q_OBJECT

  struct Fixture {
    Fixture() {
      // Hooked before Form_Load, so the view syncs with whatever the load sets.
      about.changed = [this] { view.sync(); };
      about.Loaded = about.Visible = true;
      about.Form_Load();
      view.show();
    }
    // Unhooks the callback, which captures this, before members are destroyed in reverse order
    // (view before about), so a change during teardown cannot reach a destroyed view.
    ~Fixture() { about.changed = nullptr; }
    test::TempFolder folder;
    test::FakeHost host;
    test::FakeHttpClient inet;
    RecordingLinks links;
    FrmUpdate update{host, inet, folder.path(), 2, 1, nullptr, [] {}};
    ScreenTwips screen = qtScreenTwips();  // as the window finds it when it loads
    FrmAbout about{host, links, update, [this] { return screen; }, "https://home.test/"};
    FrmAboutView view{about};
  };

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void placedAThirdOfTheWayDown() {
    Fixture f;
    const ScreenTwips& screen = f.screen;
    QCOMPARE(f.view.pos(), QPoint(twipsToPixels(f.about.Left), twipsToPixels(f.about.Top)));
    // 4545 by 1845 twips is the window's size. With screen height 12000 and frame height 400, free
    // is 9755 and Top must be 3251 or 3252; Left is centred the same way, one twip allowed for
    // rounding.
    const int free = screen.Height - 1845 - screen.FrameHeight;
    QVERIFY(std::abs(f.about.Top - free / 3) <= 1);
    QVERIFY(std::abs(f.about.Left - (screen.Width - 4545 - screen.FrameWidth) / 2) <= 1);
    QCOMPARE(f.view.size(), QSize(twipsToPixels(4545), twipsToPixels(1845)));
    QCOMPARE(f.view.okButton()->x(), twipsToPixels(f.about.cmdOK.Left));
    QCOMPARE(f.view.windowTitle(), QString("About Zub!words"));
    saveScreenshot(f.view, "about");
  }

  void showsTheLogo() {
    Fixture f;
    const QPixmap logo = f.view.logo()->picture();
    QVERIFY(!logo.isNull());
    QCOMPARE(logo.size(), QSize(250, 36));
    const QImage image = logo.toImage();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(painted > 500);
  }

  void linksTurnPurpleUnderTheMouse() {
    Fixture f;
    const QColor purple = toQColor(0xC000C0);
    QVERIFY(textColour(f.view.homePageLink()) != purple);
    QTest::mouseMove(f.view.homePageLink(), QPoint(5, 5));
    QTRY_COMPARE(textColour(f.view.homePageLink()), purple);
    QTest::mouseMove(f.view.updateLink(), QPoint(5, 5));
    QTRY_COMPARE(textColour(f.view.updateLink()), purple);
    QCOMPARE(textColour(f.view.homePageLink()), purple);  // stays until the mouse crosses the window
    // Moving onto the window itself, off both links, turns both back to button text.
    QTest::mouseMove(&f.view, QPoint(2, 2));
    QTRY_COMPARE(textColour(f.view.updateLink()), toQColor(kButtonText));
    QCOMPARE(textColour(f.view.homePageLink()), toQColor(kButtonText));
  }

  void homePageLinkOpensTheBrowser() {
    Fixture f;
    QTest::mouseClick(f.view.homePageLink(), Qt::LeftButton);
    QCOMPARE(f.links.opened, std::vector<std::string>{"https://home.test/"});
  }

  void okClosesTheModalWindow() {
    test::TempFolder folder;
    QtHost host;
    registerWindowViews(host);
    test::FakeHttpClient inet;
    RecordingLinks links;
    FrmUpdate update(host, inet, folder.path(), 2, 1, nullptr, [] {});
    FrmAbout about(host, links, update, qtScreenTwips, "https://home.test/");
    bool wasModal = false;
    // A zero timer runs inside ShowModal once the modal view is up; it finds the view as the
    // active modal widget.
    QTimer::singleShot(0, [&] {
      auto* view = dynamic_cast<FrmAboutView*>(QApplication::activeModalWidget());
      QVERIFY(view);
      wasModal = true;
      QTest::mouseClick(view->okButton(), Qt::LeftButton);
    });
    about.ShowModal();
    QVERIFY(wasModal);
    // OK unloads the form, and showing it sent no HTTP request.
    QVERIFY(!about.Loaded);
    QVERIFY(inet.requests.empty());
  }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
