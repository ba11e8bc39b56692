// The window's icon: the icon theme's when the theme has it, else the copy
// built into the program.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "qt/Unit1.h"
#include "qt/application.h"

namespace {

// The theme's icon is plain red, unlike the program's own.
const QColor themeColour(Qt::red);

// A hicolor theme in `root`, with or without a 48-pixel icon of the program's id.
void makeTheme(const QString& root, bool withIcon) {
    const QDir dir(root);
    dir.mkpath(QStringLiteral("hicolor/48x48/apps"));
    QFile index(dir.filePath(QStringLiteral("hicolor/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    if (!withIcon) return;
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(themeColour);
    QVERIFY(image.save(dir.filePath(QStringLiteral("hicolor/48x48/apps/%1.png").arg(qt::applicationId))));
}

// The icon that the shown window hands to the windowing system.
QIcon iconOfShownWindow() {
    qt::prepareApplication(*qApp);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return {};
    return form.windowHandle()->icon();
}

bool hasOpaquePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() == 255) return true;
        }
    }
    return false;
}

}  // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconComesFromTheThemeThatHasIt();
    void iconIsTheBuiltInCopyOtherwise_data();
    void iconIsTheBuiltInCopyOtherwise();

private:
    QTemporaryDir themes_;
};

// The offscreen platform names no icon theme; a desktop names its own, which
// falls back on hicolor, where the program's icon is installed.
void WindowIconTest::initTestCase() {
    QVERIFY(themes_.isValid());
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

void WindowIconTest::iconComesFromTheThemeThatHasIt() {
    const QString root = themes_.filePath(QStringLiteral("with-icon"));
    makeTheme(root, true);
    QIcon::setThemeSearchPaths({root});
    const QIcon icon = iconOfShownWindow();
    QCOMPARE(icon.name(), QString::fromLatin1(qt::applicationId));
    QCOMPARE(icon.pixmap(48).toImage().pixelColor(24, 24), themeColour);
}

void WindowIconTest::iconIsTheBuiltInCopyOtherwise_data() {
    QTest::addColumn<bool>("theme");
    QTest::newRow("theme without the icon") << true;
    QTest::newRow("no icon theme") << false;
}

// The program's own icon in the two sizes built in, from the build folder too.
void WindowIconTest::iconIsTheBuiltInCopyOtherwise() {
    QFETCH(bool, theme);
    const QString root = themes_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QDir().mkpath(root);
    if (theme) makeTheme(root, false);
    QIcon::setThemeSearchPaths({root});
    const QIcon icon = iconOfShownWindow();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.name(), QString());
    for (const QSize size : {QSize(48, 48), QSize(256, 256)}) {
        QVERIFY2(icon.availableSizes().contains(size), qPrintable(QString("no %1-pixel icon").arg(size.width())));
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        QVERIFY(hasOpaquePixels(image));
        QVERIFY(image.pixelColor(size.width() / 2, size.height() / 2) != themeColour);
    }
}

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
