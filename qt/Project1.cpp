// The program: its command line, the application object, the window it
// opens (Form1, or the series window, the Kampftabelle or the Kreuztabelle
// when asked for) and the message loop.
#include <QApplication>

#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"
#include "qt/Unit4.h"
#include "qt/application.h"
#include "qt/battle_options.h"
#include "qt/command_line.h"
#include "qt/grid_options.h"
#include "qt/series_options.h"

int main(int argc, char** argv) {
    // A program started with an empty command line still has a name.
    char programName[] = "Project1";
    char* unnamed[] = {programName, nullptr};
    if (argc < 1) {
        argc = 1;
        argv = unnamed;
    }
    if (const auto status = qt::answerCommandLine(argc, argv)) return *status;
    // The application object takes Qt's own options; other arguments are ignored.
    QApplication application(argc, argv);
    qt::prepareApplication(application);

    const QStringList arguments = QCoreApplication::arguments();
    if (qt::opensBattleWindow(arguments)) {
        TForm3 Form3;
        Form3.show();
        // Opened once the window is up, so that a box about the file stands over it.
        if (const auto file = qt::battleFile(arguments)) {
            QMetaObject::invokeMethod(&Form3, [&Form3, path = *file] { Form3.openFile(path); }, Qt::QueuedConnection);
        }
        return QApplication::exec();
    }
    if (qt::opensGridWindow(arguments)) {
        TForm4 Form4;
        Form4.show();
        return QApplication::exec();
    }
    if (qt::opensSeriesWindow(arguments)) {
        TForm2 Form2;
        qt::fillSeriesWindow(Form2, arguments);
        Form2.show();
        return QApplication::exec();
    }
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
