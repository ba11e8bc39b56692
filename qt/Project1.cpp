// The program: its command line, the application object, the window Form1
// and the message loop.
#include <QApplication>

#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/application.h"
#include "qt/command_line.h"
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

    if (qt::opensSeriesWindow(QCoreApplication::arguments())) {
        TForm2 Form2;
        qt::fillSeriesWindow(Form2, QCoreApplication::arguments());
        Form2.show();
        return QApplication::exec();
    }
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
