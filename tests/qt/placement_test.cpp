// Where the window opens: at its designed place where it fits on the screen,
// else moved just far enough to lie on it with its frame. The test runs once
// on each screen of the table (tests/qt/CMakeLists.txt gives it one).
#include <QScreen>
#include <QTest>

#include "form_fixture.h"

using test::Form;

namespace {

// The offscreen platform frames a window with 2 device pixels each side:
// 535 x 571 logical pixels, and 533 x 569 at scale 2.
struct Screen {
    QSize size;  // in logical pixels
    QPoint frameTopLeft;
    const char* what;
};
const Screen screens[] = {
    {{1920, 1080}, {477, 184}, "a wide screen: the designed place"},
    {{1366, 768}, {477, 184}, "1366 x 768: the frame ends at 755, the designed place"},
    {{1024, 600}, {477, 29}, "1024 x 600: moved up just enough"},
    {{640, 512}, {107, 0}, "1280 x 1024 at scale 2: at the top, moved left just enough"},
};

const Screen* screenOf(const QWidget& window) {
    for (const Screen& screen : screens) {
        if (screen.size == window.screen()->size()) return &screen;
    }
    return nullptr;
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void opensWhereItsFrameFitsOnTheScreen();
    void staysWhereTheUserMovesIt();
};

void PlacementTest::opensWhereItsFrameFitsOnTheScreen() {
    Form form;
    QVERIFY(form.showActive());
    const Screen* screen = screenOf(form.window);
    QVERIFY2(screen, "a screen the table does not know");
    qInfo("%s", screen->what);

    QCOMPARE(form.window.frameGeometry().topLeft(), screen->frameTopLeft);
    QCOMPARE(form.window.size(), QSize(531, 567));
}

void PlacementTest::staysWhereTheUserMovesIt() {
    Form form;
    QVERIFY(form.showActive());
    form.window.move(10, 0);
    QTest::qWait(50);
    QCOMPARE(form.window.pos(), QPoint(10, 0));
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
