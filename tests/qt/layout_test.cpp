// The window as it opens: its properties (its place: placement_test), its 42
// controls, the headings, the starting texts and the tab order.
#include <limits>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "qt/application.h"
#include "qt/caption_label.h"
#include "form_fixture.h"

using test::Form;

// The tables name controls by object name, and the row's tag doubles as that name: a test reads it
// with currentDataTag() and looks the control up in a fresh Form. Most checks need no visible
// window; only the focus and tab tests show it, since focus exists only in an active window. When
// a control is moved, renamed or added, the tables for geometry, label widths, starting texts and
// tab stops have to agree.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void windowProperties();
    void controls_data();
    void controls();
    void labelsSizeToTheirCaptions_data();
    void labelsSizeToTheirCaptions();
    void headings_data();
    void headings();
    void absoluteHeadingEndsAboveItsField();
    void startingState_data();
    void startingState();
    void focusStartsInEATK();
    void tabVisitsTheStopsInOrderAndWraps();
    void toolkitTextsAreGerman();
};

void LayoutTest::windowProperties() {
    Form form;
    TForm1& w = form.window;
    QCOMPARE(w.objectName(), QString("Form1"));
    QCOMPARE(w.windowTitle(), QString("Fabelwerk Schadensberechnung"));
    QCOMPARE(w.size(), QSize(531, 567));
    // Equal minimum and maximum keep the user from resizing the window, although the maximize hint
    // below is still expected.
    QCOMPARE(w.minimumSize(), QSize(531, 567));
    QCOMPARE(w.maximumSize(), QSize(531, 567));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(166, 202, 240));
    // The size has to be set in pixels, so that the text keeps step with the pixel layout; for a
    // font set in points, pixelSize() returns -1.
    QCOMPARE(w.font().pixelSize(), 11);
    // QFontInfo tells which font was really matched, not which was asked for, so a missing font
    // fails here before the width checks become puzzling.
    QCOMPARE(QFontInfo(w.font()).family(), QString("Liberation Sans"));
}

// The layout as designed: name, kind, left, top, width, height, caption or
// starting text, read-only. Labels size themselves, so their sizes are
// checked separately.
void LayoutTest::controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("readOnly");

    struct Row {
        const char* name;
        const char* kind;
        int left, top, width, height;
        const char* caption;
        bool readOnly;
    };
    // An ampersand in a button caption marks its accelerator: Alt+S, Alt+A and Alt+D. Headings
    // break their lines with LF CR, in that order. Read-only is true for the eight result fields
    // and nothing else.
    const Row rows[] = {
        {"Label7", "label", 24, 8, 5, 13, "Eingaben der Werte \n\rdes Angreifers", false},
        {"LATK", "label", 24, 64, 21, 13, "ATK", false},
        {"EATK", "edit", 24, 80, 121, 21, "0", false},
        {"Label1", "label", 24, 112, 29, 13, "Waffe", false},
        {"EWaffe", "edit", 24, 128, 121, 21, "0", false},
        {"Label3", "label", 24, 160, 79, 13, "Elementresistenz", false},
        {"EElement", "edit", 24, 176, 121, 21, "100", false},
        {"Label11", "label", 24, 208, 51, 13, "TEM (Dex)", false},
        {"EDex", "edit", 24, 224, 121, 21, "0", false},
        {"Label13", "label", 24, 256, 77, 13, "Hit-Rate (Waffe)", false},
        {"EHitrate", "edit", 24, 272, 121, 21, "95", false},
        {"CBElementresistenz", "check box", 24, 416, 113, 17, "Elementresistenz?", false},
        {"Button1", "button", 24, 504, 129, 33, "&Schadensberechnung", false},
        {"Label8", "label", 203, 8, 5, 13, "Ausgabe des Schadens \n\rund der \n\rTrefferwahrscheinlichkeit", false},
        {"LSchlaege", "label", 200, 64, 39, 13, "Schläge", false},
        {"ESchlaege", "edit", 200, 80, 121, 21, "", true},
        {"LSchaden", "label", 200, 112, 77, 13, "Reiner Schaden", false},
        {"ESchaden", "edit", 200, 128, 121, 21, "", true},
        {"Label4", "label", 200, 160, 89, 13, "Kritischer Schaden", false},
        {"EKritisch", "edit", 200, 176, 121, 21, "", true},
        {"Label5", "label", 200, 208, 141, 13, "Schaden mit Elementresistenz", false},
        {"ESchadenEle", "edit", 200, 224, 121, 21, "", true},
        {"Label6", "label", 200, 256, 123, 13, "Schaden mit Zerstreuung*", false},
        {"ESchadenStreuung", "edit", 200, 272, 121, 21, "", true},
        {"Label15", "label", 200, 304, 125, 13, "Höchstmöglicher Schaden", false},
        {"EHSchaden", "edit", 200, 320, 121, 21, "", true},
        {"Label16", "label", 200, 352, 130, 13, "Geringstmöglicher Schaden", false},
        {"ENSchaden", "edit", 200, 368, 121, 21, "", true},
        {"Label10", "label", 200, 416, 3, 13, "            absolute \n\rTrefferwahrscheinlichkeit", false},
        {"ETrefferwahrscheinlichkeit", "edit", 200, 448, 121, 21, "", true},
        {"Button3", "button", 200, 504, 129, 33, "Trefferw&ahrscheinlichkeit", false},
        {"Label9", "label", 376, 8, 5, 13, "Eingabe der Werte des \n\rVerteidigers", false},
        {"LDEF", "label", 376, 64, 21, 13, "DEF", false},
        {"EDEF", "edit", 376, 80, 121, 21, "0", false},
        {"LHP", "label", 376, 112, 15, 13, "HP", false},
        {"EHP", "edit", 376, 128, 121, 21, "0", false},
        {"Label12", "label", 376, 160, 45, 13, "Tem (Agi)", false},
        {"EAgi", "edit", 376, 176, 121, 21, "0", false},
        {"Label14", "label", 376, 208, 94, 13, "Ausweichrate (EVA)", false},
        {"EEVA", "edit", 376, 224, 121, 21, "5", false},
        {"Button2", "button", 376, 504, 129, 33, "En&de", false},
        {"Label2", "label", 8, 544, 313, 13, "* Wert ergibt sich zufällig aus -15% bis +15% des reinen Schadens.", false},
    };
    for (const Row& row : rows) {
        // The captions hold umlauts, so they are decoded as UTF-8; the name becomes the row's tag.
        QTest::newRow(row.name) << QString(row.kind) << QRect(row.left, row.top, row.width, row.height)
                                << QString::fromUtf8(row.caption) << row.readOnly;
    }
}

void LayoutTest::controls() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, readOnly);
    Form form;
    const char* name = QTest::currentDataTag();
    QWidget* control = form.find(name);
    QVERIFY2(control, name);
    // Names must be unique in the window, or a lookup by name could return the wrong control.
    QCOMPARE(form.window.findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1);

    if (kind == "label") {
        // The cast gives null for any other class, so the check after it also proves the control's
        // type.
        auto* label = qobject_cast<qt::CaptionLabel*>(control);
        QVERIFY(label);
        // Only the position is compared; the return below skips the full geometry check, which a
        // label that sizes itself could fail.
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        return;
    }
    QCOMPARE(control->geometry(), geometry);
    if (kind == "edit") {
        auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY(edit);
        QCOMPARE(edit->text(), caption);
        QCOMPARE(edit->isReadOnly(), readOnly);
        // QLineEdit limits its text to 32767 characters by default, which would cut a longer paste
        // short.
        QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());  // no length limit
    } else if (kind == "button") {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // In a dialog, a default or auto-default button would answer Enter pressed in another
        // control.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    } else {
        // Takes every remaining kind, so a misspelt kind in the table ends up here and fails at
        // the cast.
        auto* box = qobject_cast<QCheckBox*>(control);
        QVERIFY(box);
        QCOMPARE(box->text(), caption);
        // With two states only, isChecked() tells the whole state.
        QVERIFY(!box->isTristate());
    }
}

// The fixed labels come out close to their design widths in the chosen font
// (a wider fallback font misses by 10 % and more), one line high.
void LayoutTest::labelsSizeToTheirCaptions_data() {
    QTest::addColumn<int>("designWidth");
    // The 17 single-line labels; the four headings with line breaks are measured in headings().
    const std::pair<const char*, int> rows[] = {
        {"LATK", 21}, {"Label1", 29}, {"Label3", 79}, {"Label11", 51}, {"Label13", 77},
        {"LSchlaege", 39}, {"LSchaden", 77}, {"Label4", 89}, {"Label5", 141}, {"Label6", 123},
        {"Label15", 125}, {"Label16", 130}, {"LDEF", 21}, {"LHP", 15}, {"Label12", 45},
        {"Label14", 94}, {"Label2", 313},
    };
    for (const auto& [name, width] : rows) QTest::newRow(name) << width;
}

void LayoutTest::labelsSizeToTheirCaptions() {
    QFETCH(int, designWidth);
    Form form;
    auto* label = form.find<QLabel>(QTest::currentDataTag());
    QVERIFY(label);
    // The allowance grows with the width, in whole numbers: 21 allows 21 / 15 + 2 = 3 pixels
    // either way, 313 allows 22. The fixed 2 keeps short labels from failing over rounding.
    QVERIFY2(qAbs(label->width() - designWidth) <= designWidth / 15 + 2,
             qPrintable(QString("width %1, designed %2").arg(label->width()).arg(designWidth)));
    QVERIFY2(qAbs(label->height() - 13) <= 1, qPrintable(QString("height %1").arg(label->height())));
    QVERIFY(!label->font().bold());
}

// Each heading shows one line per LF CR pair; no CR is drawn or counted, and
// the blanks at line ends count in the width.
void LayoutTest::headings_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("bold");
    // The blank at the end of a line belongs to the caption and must stay in the expected text, or
    // both the comparison and the measured width are off.
    QTest::newRow("Label7") << QStringList{"Eingaben der Werte ", "des Angreifers"} << true;
    QTest::newRow("Label8") << QStringList{"Ausgabe des Schadens ", "und der ", "Trefferwahrscheinlichkeit"} << true;
    QTest::newRow("Label9") << QStringList{"Eingabe der Werte des ", "Verteidigers"} << true;
    QTest::newRow("Label10") << QStringList{"            absolute ", "Trefferwahrscheinlichkeit"} << false;
}

void LayoutTest::headings() {
    QFETCH(QStringList, lines);
    QFETCH(bool, bold);
    Form form;
    auto* label = form.find<qt::CaptionLabel>(QTest::currentDataTag());
    QVERIFY(label);
    // caption() returns the text as it was set, with LF CR, while text() is what the label draws,
    // with LF alone. Splitting the latter at LF must give the bare lines; a leftover CR would
    // stand at the start of the second one.
    QCOMPARE(label->caption(), lines.join("\n\r"));
    QCOMPARE(label->text().split('\n'), lines);
    QCOMPARE(label->font().bold(), bold);

    // Measured with the label's own font, since bold headings run wider.
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Together with the check in the loop this pins the width: at least the widest line, at most
    // one pixel more.
    QVERIFY2(label->width() <= widest + 1, qPrintable(QString("width %1").arg(label->width())));
    const int lineCount = int(lines.size());
    QVERIFY(label->height() >= lineCount * metrics.lineSpacing());
    // One spare pixel per line is allowed: three lines at a spacing of 13 may be 39 to 42 high.
    QVERIFY(label->height() <= lineCount * (metrics.lineSpacing() + 1));
}

void LayoutTest::absoluteHeadingEndsAboveItsField() {
    Form form;
    const QRect heading = form.find("Label10")->geometry();
    const QRect field = form.find("ETrefferwahrscheinlichkeit")->geometry();
    QCOMPARE(heading.top(), 416);
    // bottom() is the last row inside the rectangle, top + height - 1. From 416, with the field at
    // 448, the two lines may take up to 32 pixels.
    QVERIFY2(heading.bottom() < field.top(), qPrintable(QString("bottom %1").arg(heading.bottom())));
}

void LayoutTest::startingState_data() {
    QTest::addColumn<QString>("text");
    // The nine inputs with their starting figures, then the eight result fields, which open empty.
    const std::pair<const char*, const char*> rows[] = {
        {"EATK", "0"}, {"EWaffe", "0"}, {"EElement", "100"}, {"EDex", "0"}, {"EHitrate", "95"},
        {"EDEF", "0"}, {"EHP", "0"}, {"EAgi", "0"}, {"EEVA", "5"},
        {"ESchlaege", ""}, {"ESchaden", ""}, {"EKritisch", ""}, {"ESchadenEle", ""},
        {"ESchadenStreuung", ""}, {"EHSchaden", ""}, {"ENSchaden", ""}, {"ETrefferwahrscheinlichkeit", ""},
    };
    for (const auto& [name, text] : rows) QTest::newRow(name) << QString(text);
}

void LayoutTest::startingState() {
    QFETCH(QString, text);
    Form form;
    QCOMPARE(form.edit(QTest::currentDataTag())->text(), text);
    QVERIFY(!form.find<QCheckBox>("CBElementresistenz")->isChecked());
}

void LayoutTest::focusStartsInEATK() {
    Form form;
    QVERIFY(form.showActive());
    QCOMPARE(test::focusName(), QString("EATK"));
}

void LayoutTest::tabVisitsTheStopsInOrderAndWraps() {
    // Tab stops after EATK, in the order the focus must take, which is not the order on screen:
    // EHSchaden and ENSchaden come after Button2. Read-only fields are stops too. The list names
    // all 21 controls that are not labels and ends with EATK, which proves the wrap.
    const QStringList stops = {
        "EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA",
        "ESchlaege", "ESchaden", "EKritisch", "ESchadenEle", "ESchadenStreuung",
        "ETrefferwahrscheinlichkeit", "Button1", "Button3", "CBElementresistenz", "Button2",
        "EHSchaden", "ENSchaden", "EATK",
    };
    Form form;
    QVERIFY(form.showActive());
    QCOMPARE(test::focusName(), QString("EATK"));
    for (const QString& expected : stops) {
        // The focused widget is asked for anew each time, so each Tab goes where a user's key
        // press would go.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(test::focusName(), expected);
    }
}

// The edit fields' context menu comes from the toolkit, in German.
void LayoutTest::toolkitTextsAreGerman() {
    Form form;
    // createStandardContextMenu() leaves the menu to its caller; declared after the form, it is
    // deleted before the field it belongs to.
    std::unique_ptr<QMenu> menu(form.edit("EATK")->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // A menu text may carry its shortcut after a tab character; only the part before it is
        // compared. Separators have no text and are skipped.
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
    }
    // The extra parentheses keep the macro from splitting its argument at the commas in the list.
    QCOMPARE(texts, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                 "Einf&ügen", "Löschen", "Alles auswählen"}));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
