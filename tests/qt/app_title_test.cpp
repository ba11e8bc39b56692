// The application title taken from the executable's file name.
#include <QCoreApplication>
#include <QTest>

#include "qt/app_title.h"
#include "qt/application.h"

// Checks the title made from an executable's path twice over: on a table of sample paths handed
// straight to qt::applicationTitle, then on this test program itself once qt::prepareApplication
// has named it.
class AppTitleTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromFileName_data();
    void titleFromFileName();
    void applicationIsNamedAfterItsExecutable();
};

void AppTitleTest::titleFromFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("program as built") << "/usr/bin/Project1" << "Project1";
    // With no folder to drop, the cut at the first full stop leaves "MY"; the first letter stays
    // and the rest is lowered, giving "My".
    QTest::newRow("cut at the first full stop") << "MY.CALC.EXE" << "My";
    QTest::newRow("with folder") << "/opt/spiele/MY.CALC.EXE" << "My";
    QTest::newRow("first letter keeps lower case") << "/usr/bin/schadenRECHNER" << "schadenrechner";
    QTest::newRow("umlauts lowered") << "/opt/ÄRGER.BIN" << "Ärger";
    // The folder has to go before the cut: cutting first would leave "/home/a".
    QTest::newRow("full stop in a folder") << "/home/a.b/Rechner" << "Rechner";
    QTest::newRow("name starts with a full stop") << "/tmp/.Versteckt" << "";
    QTest::newRow("single character") << "/bin/X.exe" << "X";
}

void AppTitleTest::titleFromFileName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(qt::applicationTitle(path), title);
}

// The window's title stays its own; the application name carries the title.
void AppTitleTest::applicationIsNamedAfterItsExecutable() {
    qt::prepareApplication(*qApp);
    // Holds only while the executable is called app_title_test, a name that lowering leaves
    // unchanged.
    QCOMPARE(QCoreApplication::applicationName(), QString("app_title_test"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString("app_title_test"));
}

QTEST_MAIN(AppTitleTest)
#include "app_title_test.moc"
