// The logo in the about, instructions and hot-keys windows as the screen shows it: drawn at the
// screen's pixel ratio, so on a scaled screen it has the detail of the picture at that resolution,
// not a picture of one device pixel per pixel stretched. The program runs again on scaled screens
// (tests/ui/CMakeLists.txt).
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <memory>

#include "platform/qt/Fonts.h"
#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/OnTheScreen.h"
#include "support/TempFolder.h"
#include "windows/FrmAbout.h"
#include "windows/FrmHelp.h"
#include "windows/ui/FrmAboutView.h"
#include "windows/ui/FrmHelpView.h"
#include "windows/ui/FrmHotkeysView.h"

using namespace zub;

namespace {

class NoLinks : public LinkOpener {
 public:
  void openUrl(const std::string&) override {}
};

// One of the windows with the logo, shown.
struct Shown {
  virtual ~Shown() = default;
  virtual QWidget& window() = 0;
  virtual QWidget& logo() = 0;
};

struct About : Shown {
  About() {
    about.Loaded = about.Visible = true;
    about.Form_Load();
    view.sync();
    view.show();
  }
  QWidget& window() override { return view; }
  QWidget& logo() override { return *view.logo(); }
  test::TempFolder folder;
  test::FakeHost host;
  test::FakeHttpClient inet;
  NoLinks links;
  FrmUpdate update{host, inet, folder.path(), 2, 1, nullptr, [] {}};
  FrmAbout about{host, links, update, [] { return ScreenTwips{15360, 11520, 0, 0}; }, "https://home.test/"};
  FrmAboutView view{about};
};

struct Help : Shown {
  Help() {
    help.Loaded = help.Visible = true;
    help.Form_Load();
    view.sync();
    view.show();
  }
  QWidget& window() override { return view; }
  QWidget& logo() override { return *view.logo(); }
  test::FakeHost host;
  FrmHelp help{host, [] { return ScreenTwips{15360, 11520, 0, 0}; }};
  FrmHelpView view{help};
};

struct Hotkeys : Shown {
  Hotkeys() {
    help.frmHotkeys.Show();
    view.sync();
    view.show();
  }
  QWidget& window() override { return view; }
  QWidget& logo() override { return *view.logo(); }
  test::FakeHost host;
  FrmHelp help{host, [] { return ScreenTwips{15360, 11520, 0, 0}; }};
  FrmHotkeysView view{help.frmHotkeys};
};

std::unique_ptr<Shown> shown(const QString& window) {
  if (window == "about") return std::make_unique<About>();
  if (window == "instructions") return std::make_unique<Help>();
  return std::make_unique<Hotkeys>();
}

// The logo's device pixels on the screen against the picture rendered at the logo's size in
// device pixels over the window's back colour: how many differ. Every place of the logo is in the
// picture's proportions, so the picture fills it.
QString unlikeThePicture(QWidget& view, const QWidget& logo) {
  const qreal ratio = view.devicePixelRatioF();
  const QImage screen = test::onTheScreen(view);
  if (screen.isNull()) return QStringLiteral("no image behind the window");

  if (logo.width() * 72 != logo.height() * 500) return QStringLiteral("a place not in the picture's proportions");
  const QRect device = test::devicePlace(logo);
  QImage picture(device.size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter onPicture(&picture);
  QSvgRenderer(QStringLiteral(":/windows/logo.svg")).render(&onPicture);
  onPicture.end();
  QImage expected(device.size(), QImage::Format_RGB32);
  expected.fill(view.palette().color(QPalette::Window));
  QPainter onExpected(&expected);
  onExpected.drawImage(0, 0, picture);
  onExpected.end();

  const QImage shown = screen.copy(device);
  int differ = 0;
  for (int y = 0; y < device.height(); ++y) {
    for (int x = 0; x < device.width(); ++x) {
      const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
      differ += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
    }
  }
  if (differ == 0) return {};
  return QString("%1 of %2 device pixels of the logo at %3,%4 unlike the picture at ratio %5")
      .arg(differ).arg(device.width() * device.height()).arg(device.x()).arg(device.y()).arg(ratio);
}

}  // namespace

class LogoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void theLogoIsDrawnAtTheScreensRatio_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("about") << "about";
    QTest::newRow("instructions") << "instructions";
    QTest::newRow("hot keys") << "hot keys";
  }
  void theLogoIsDrawnAtTheScreensRatio() {
    QFETCH(QString, window);
    const std::unique_ptr<Shown> s = shown(window);
    QWidget& view = s->window();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.devicePixelRatioF(), test::askedRatio());  // a run meant for a scaled screen must not pass unscaled
    const QString unlike = unlikeThePicture(view, s->logo());
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
  }

  // Moved to a screen of another pixel ratio, the window shows the logo rendered anew at that ratio.
  void aScreenOfAnotherRatioGetsTheLogoAtItsRatio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
      QSKIP("needs two screens of different pixel ratios: the run on two screens");
    About about;
    QWidget& view = about.window();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScreen* other = view.screen() == screens[0] ? screens[1] : screens[0];
    view.windowHandle()->setScreen(other);
    QCoreApplication::processEvents();
    QCOMPARE(view.devicePixelRatioF(), other->devicePixelRatio());
    const QString unlike = unlikeThePicture(view, about.logo());
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
  }
};

QTEST_MAIN(LogoTest)
#include "logo_test.moc"
