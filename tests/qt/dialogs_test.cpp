// The real boxes: the notice and the application error box, on a wide screen.
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "qt/application.h"
#include "qt/qt_dialogs.h"
#include "qt/text.h"
#include "form/buttons.h"
#include "rtl/failure.h"
#include "box_probe.h"
#include "form_fixture.h"

using test::BoxInspector;
using test::BoxSnapshot;

namespace {

BoxSnapshot openNotice(QWidget& owner, const QString& text, Qt::Key closingKey = Qt::Key_Escape) {
    BoxInspector inspector(closingKey);
    qt::QtDialogs().showNotice(owner, text);
    return inspector.snapshot();
}

// The error box for a failure of that text, by the step every window reports
// its failures through.
BoxSnapshot openError(QWidget& owner, const QString& failureText) {
    const auto boxText = form::failureBoxText([&] { throw rtl::Failure(qt::toUtf8(failureText)); });
    BoxInspector inspector(Qt::Key_Escape);
    qt::QtDialogs().showError(owner, qt::fromUtf8(boxText.value()));
    return inspector.snapshot();
}

// What every box shares: seen while open, modal, titled with the application
// title, the given icon and plain text, and one "OK" button that is the default.
void expectOkBox(const BoxSnapshot& box, QMessageBox::Icon icon, const QString& text) {
    QVERIFY(box.seen);
    QVERIFY(box.modal);
    QCOMPARE(box.title, QString("dialogs_test"));
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.text, text);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.buttonTexts, QStringList{"OK"});
    QVERIFY(box.okIsDefault);
}

QString repeated(const QString& words, int times) {
    QStringList parts;
    for (int i = 0; i < times; ++i) parts << words;
    return parts.join(' ');
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void noticeIsAPlainOkBox();
    void noticeClosesWithEnterAndEsc_data();
    void noticeClosesWithEnterAndEsc();
    void noticeOpensInTheMiddleOfTheScreen();
    void noticeWrapsAtHalfTheScreen_data();
    void noticeWrapsAtHalfTheScreen();
    void errorBoxShowsTheFailure_data();
    void errorBoxShowsTheFailure();
    void windowReportsFailuresInTheErrorBox();

private:
    std::unique_ptr<TForm1> owner_;
};

void DialogsTest::initTestCase() {
    qt::prepareApplication(*qApp);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 1920);
    owner_ = std::make_unique<TForm1>();
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
}

void DialogsTest::noticeIsAPlainOkBox() {
    const QString text = "Die Agilität des Verteidigers ist zu hoch!";
    const BoxSnapshot box = openNotice(*owner_, text);
    expectOkBox(box, QMessageBox::NoIcon, text);
    if (QTest::currentTestFailed()) return;
    QVERIFY(box.okIsEscape);
}

void DialogsTest::noticeClosesWithEnterAndEsc_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void DialogsTest::noticeClosesWithEnterAndEsc() {
    QFETCH(int, key);
    const BoxSnapshot box = openNotice(*owner_, "Hinweis", Qt::Key(key));
    QVERIFY(box.seen);
    QVERIFY(box.closedByKey);
}

// Centred on the screen, not over the window (which sits left of the middle).
void DialogsTest::noticeOpensInTheMiddleOfTheScreen() {
    const BoxSnapshot box = openNotice(*owner_, "Hinweis");
    const QPoint middle = owner_->screen()->availableGeometry().center();
    QVERIFY2((box.frame.center() - middle).manhattanLength() <= 2,
             qPrintable(QString("box centre %1,%2").arg(box.frame.center().x()).arg(box.frame.center().y())));
}

// On a 1920-pixel screen a notice's lines run to 960 pixels, not to the
// toolkit's usual 500; a short one keeps its own width.
void DialogsTest::noticeWrapsAtHalfTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    const QString shortText = "Die Agilität des Verteidigers ist zu hoch!";
    const int shortWidth = QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(shortText);
    QTest::newRow("short") << shortText << shortWidth - 2 << shortWidth + 2;
    QTest::newRow("one line of about 770 pixels") << repeated("Schaden", 14) << 520 << 960;
    QTest::newRow("many lines") << repeated("Die Verteidigung ist zu hoch.", 60) << 900 << 960;
}

void DialogsTest::noticeWrapsAtHalfTheScreen() {
    QFETCH(QString, text);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    const BoxSnapshot box = openNotice(*owner_, text);
    QVERIFY2(box.labelWidth >= minWidth && box.labelWidth <= maxWidth,
             qPrintable(QString("text width %1").arg(box.labelWidth)));
}

// The failure's text shows literally, with a full stop when its last
// character sorts after ".".
void DialogsTest::errorBoxShowsTheFailure_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Gleitkommaüberlauf" << "Gleitkommaüberlauf.";
    QTest::newRow("markup typed by the user") << "'<b>1</b>&amp;<br>' ist kein gültiger Gleitkommawert"
                                              << "'<b>1</b>&amp;<br>' ist kein gültiger Gleitkommawert.";
    QTest::newRow("ends in a tag") << "<i>x</i>" << "<i>x</i>.";
    QTest::newRow("full stop") << "Schon da." << "Schon da.";
    QTest::newRow("comma sorts before") << "Ende," << "Ende,";
    QTest::newRow("minus sorts before") << "Ende-" << "Ende-";
    QTest::newRow("exclamation mark sorts before") << "Halt!" << "Halt!";
    QTest::newRow("slash sorts after") << "Ende/" << "Ende/.";
    QTest::newRow("question mark sorts after") << "Warum?" << "Warum?.";
    QTest::newRow("empty") << "" << "";
}

void DialogsTest::errorBoxShowsTheFailure() {
    QFETCH(QString, failure);
    QFETCH(QString, shown);
    const BoxSnapshot box = openError(*owner_, failure);
    expectOkBox(box, QMessageBox::Critical, shown);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(box.labelFormat, Qt::PlainText);
    QCOMPARE(box.shownText, shown);
    QVERIFY(box.closedByKey);
}

// The window's own boxes are the real ones: the starting values answer the
// first hit-probability press with 0 / 0.
void DialogsTest::windowReportsFailuresInTheErrorBox() {
    owner_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(owner_.get()));
    BoxInspector inspector(Qt::Key_Return);
    QTest::keyClick(owner_.get(), 'a', Qt::AltModifier);
    QTRY_VERIFY(inspector.snapshot().seen);
    QCOMPARE(inspector.snapshot().text, QString("Ungültige Gleitkommaoperation."));
    QCOMPARE(inspector.snapshot().icon, QMessageBox::Critical);
    QVERIFY(owner_->isVisible());
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
