// Many presses of both calculation buttons, good and failing inputs in turn:
// the figures stay right, no box stays open and memory stays flat.
#include <fstream>
#include <string>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/application.h"
#include "qt/qt_dialogs.h"
#include "form_fixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool memoryIsMeaningful = false;  // the sanitizer holds freed memory back
#else
constexpr bool memoryIsMeaningful = true;
#endif

// Linux writes the figure as "VmRSS:", blanks, digits and " kB". Dropping the six characters of
// the tag leaves a text std::stol can read, since it skips leading blanks and stops after the
// digits. A missing file or tag gives -1.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Counts the calls instead of opening boxes, so a click returns without anyone having to answer.
// Only the latest error text is kept.
class CountingDialogs final : public qt::Dialogs {
public:
    void showNotice(QWidget&, const QString&) override { ++notices; }
    void showError(QWidget&, const QString& text) override {
        ++errors;
        last = text;
    }
    int notices = 0;
    int errors = 0;
    QString last;
};

struct Press {
    const char* button;
    QMap<QString, QString> inputs;
    const char* resultField;
    QString result;  // empty when the run fails
    QString error;
};

// A press sets only the fields its row lists, so the others keep the text of an earlier row: the
// second row still has 30 in EWaffe from the first. The order of the rows therefore matters.
const Press presses[] = {
    {"Button1", {{"EATK", "120"}, {"EWaffe", "30"}, {"EDEF", "100"}, {"EHP", "500"}}, "ESchaden", "400", {}},
    {"Button1", {{"EATK", "120"}, {"EHP", "x"}}, "ESchaden", {}, "'x' ist kein gültiger Gleitkommawert."},
    {"Button3", {{"EHitrate", "95"}, {"EEVA", "5"}, {"EAgi", "50"}, {"EDex", "50"}}, "ETrefferwahrscheinlichkeit", "82,65", {}},
    {"Button3", {{"EAgi", "5"}, {"EDex", "0"}}, "ETrefferwahrscheinlichkeit", {}, "Gleitkommadivision durch Null."},
};

// Presses the press's button on fresh inputs; false when a figure is wrong.
bool press(TForm1& window, const Press& p, CountingDialogs* dialogs) {
    for (auto it = p.inputs.begin(); it != p.inputs.end(); ++it) {
        window.findChild<QLineEdit*>(it.key())->setText(it.value());
    }
    const int errorsBefore = dialogs ? dialogs->errors : 0;
    window.findChild<QPushButton*>(p.button)->click();
    // A failing row has an empty result, so the field must have been cleared: the 400 of the first
    // row may not still stand there after the second.
    if (window.findChild<QLineEdit*>(p.resultField)->text() != p.result) return false;
    if (!dialogs) return true;
    // A good run must add no error; a failing one must add exactly one, with the expected text.
    return p.error.isEmpty() ? dialogs->errors == errorsBefore : dialogs->errors == errorsBefore + 1 && dialogs->last == p.error;
}

}  // namespace

class ManyPressesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }
    void hundredThousandPressesKeepFiguresAndMemory();
    void realBoxesAnsweredAutomaticallyAllClose();
};

void ManyPressesTest::hundredThousandPressesKeepFiguresAndMemory() {
    auto owned = std::make_unique<CountingDialogs>();
    // Taken before the move leaves owned empty. The window gets the ownership, so this pointer is
    // for use only while the window lives.
    CountingDialogs* dialogs = owned.get();
    TForm1 window(std::move(owned), std::make_unique<test::ConstantRandom>(20));
    window.show();
    constexpr int total = 100'000;
    // Memory that is allocated once, on first use, should be in place before the baseline is read.
    constexpr int warmUp = 1'000;
    long afterWarmUp = 0;
    for (int i = 0; i < total; ++i) {
        if (!press(window, presses[i % std::size(presses)], dialogs)) QFAIL(qPrintable(QString("press %1 went wrong").arg(i)));
        // The loop never returns to an event loop, so posted events would pile up without this.
        if (i % 100 == 0) QCoreApplication::processEvents();
        if (i + 1 == warmUp) afterWarmUp = residentKilobytes();
    }
    QCoreApplication::processEvents();
    const long atEnd = residentKilobytes();
    // Two of the four rows fail and 100,000 divides by four, which makes 50,000 errors.
    QCOMPARE(dialogs->errors, total / 2);
    qInfo("resident memory: %ld kB after %d presses, %ld kB after %d", afterWarmUp, warmUp, atEnd, total);
    if (memoryIsMeaningful) QVERIFY2(atEnd - afterWarmUp <= 1024, "memory grew by more than 1 MB");
}

// Every box, notice or error, is answered with Enter and goes away.
void ManyPressesTest::realBoxesAnsweredAutomaticallyAllClose() {
    TForm1 window(std::make_unique<qt::QtDialogs>(), std::make_unique<test::ConstantRandom>(20));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int answered = 0;
    QTimer answer;
    // Neither the loop below nor press() processes events, so this fires in the event loop that a
    // box runs while it is open. The key closes the box, and the click that opened it can then
    // return.
    connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QTest::keyClick(box, Qt::Key_Return);
            ++answered;
        }
    });
    answer.start(0);
    // The list includes hidden windows, so a box that was closed but not deleted would raise the
    // later count.
    const int widgetsBefore = QApplication::topLevelWidgets().size();
    constexpr int total = 400;
    for (int i = 0; i < total; ++i) {
        if (!press(window, presses[i % std::size(presses)], nullptr)) QFAIL(qPrintable(QString("press %1 went wrong").arg(i)));
    }
    answer.stop();
    QCOMPARE(answered, total / 2);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::topLevelWidgets().size(), widgetsBefore);
}

QTEST_MAIN(ManyPressesTest)
#include "many_presses_test.moc"
