// The start-up baseline: a bare window with one label, one edit field and one
// button, built like the program's window (same style, font and colours).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int, char** argv) {
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(531, 567);
    window.move(477, 184);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(166, 202, 240));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    window.setFont(font);

    auto* label = new QLabel(QStringLiteral("ATK"), &window);
    label->setTextFormat(Qt::PlainText);
    label->move(24, 64);
    label->adjustSize();
    auto* edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setGeometry(24, 80, 121, 21);
    auto* button = new QPushButton(QStringLiteral("En&de"), &window);
    button->setGeometry(376, 504, 129, 33);

    window.show();
    return QApplication::exec();
}
