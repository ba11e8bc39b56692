// The program: the application object, the window Form1 and the message loop.
#include <QApplication>

#include "qt/Unit1.h"
#include "qt/application.h"

int main(int, char** argv) {
    // The program reads no command line: the toolkit sees only the program name.
    char programName[] = "Project1";
    char* arguments[] = {argv[0] ? argv[0] : programName, nullptr};
    int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    app::prepareApplication(application);

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
