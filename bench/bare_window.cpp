// The start-up baselines: a bare window with one label, one edit field and one
// button, built like the program's window (same style, font and colours); with
// --tabelle the same controls in a window of the series window's size with a
// table view of its nine columns below them, and no rows, as that window opens.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include <cstring>

namespace {

struct Baseline {
    const char* title;
    int width, height;
    bool resizable;
    int left, top;   // where it opens; negative: where the platform places it
    int buttonLeft, buttonTop;
};

constexpr Baseline mainBaseline{"Bare window", 531, 567, false, 477, 184, 376, 504};
constexpr Baseline tableBaseline{"Bare table window", 800, 620, true, -1, -1, 404, 126};
constexpr int tableColumns = 9;

void styleLike(QWidget& window) {
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(166, 202, 240));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    window.setFont(font);
}

void addControls(QWidget& window, const Baseline& baseline) {
    auto* label = new QLabel(QStringLiteral("ATK"), &window);
    label->setTextFormat(Qt::PlainText);
    label->move(24, 64);
    label->adjustSize();
    auto* edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setGeometry(24, 80, 121, 21);
    auto* button = new QPushButton(QStringLiteral("En&de"), &window);
    button->setGeometry(baseline.buttonLeft, baseline.buttonTop, 129, 33);
}

void addTable(QWidget& window) {
    auto* model = new QStandardItemModel(0, tableColumns, &window);
    for (int column = 0; column < tableColumns; ++column) {
        model->setHeaderData(column, Qt::Horizontal, QStringLiteral("Spalte %1").arg(column + 1));
    }
    auto* table = new QTableView(&window);
    table->setModel(model);
    table->setGeometry(8, 168, 784, 140);
}

}  // namespace

int main(int argc, char** argv) {
    const bool withTable = argc > 1 && std::strcmp(argv[1], "--tabelle") == 0;
    const Baseline& baseline = withTable ? tableBaseline : mainBaseline;
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    QWidget window;
    window.setWindowTitle(QString::fromLatin1(baseline.title));
    if (baseline.resizable) {
        window.resize(baseline.width, baseline.height);
    } else {
        window.setFixedSize(baseline.width, baseline.height);
    }
    if (baseline.left >= 0) window.move(baseline.left, baseline.top);
    styleLike(window);
    addControls(window, baseline);
    if (withTable) addTable(window);

    window.show();
    return QApplication::exec();
}
