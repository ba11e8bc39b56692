// The decimal separator comes from the regional settings the program starts
// under; this test runs once under each setting in its table.
#include <QTest>

#include "qt/application.h"
#include "form_fixture.h"

using test::Form;

class SeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }
    void separatorFollowsTheRegionalSettings();
};

void SeparatorTest::separatorFollowsTheRegionalSettings() {
    const QMap<QByteArray, char32_t> separators = {
        {"de_DE.UTF-8", U','},
        {"C", U'.'},
        {"ar_EG.UTF-8", U'\u066B'},
    };
    const QByteArray setting = qgetenv("LC_ALL");
    QVERIFY2(separators.contains(setting), setting.constData());
    Form form;
    QCOMPARE(form.window.decimalSeparator(), separators[setting]);

    // A change of settings announced while running is read again.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&form.window, &change);
    QCOMPARE(form.window.decimalSeparator(), separators[setting]);
}

QTEST_MAIN(SeparatorTest)
#include "separator_test.moc"
