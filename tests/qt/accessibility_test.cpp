// The window as a screen reader sees it: names, roles and states of the
// fields, buttons and check box, and labels that add no shortcuts.
#include <QAccessible>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include "qt/application.h"
#include "form_fixture.h"

using test::Form;

namespace {

// Qt keeps the interface in its own cache, so callers get a reference and must not delete it. A
// widget without one ends the whole test program, as no check could go on from there.
QAccessibleInterface& accessible(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface) qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return *interface;
}

// The widgets that the screen reader reports as labelling this one.
QObjectList labelsOf(QAccessibleInterface& interface) {
    QObjectList labels;
    // Each relation pairs the other widget's interface with the kind of relation; only the widget
    // behind it is kept, for comparison with what the form finds.
    for (const auto& [other, relation] : interface.relations(QAccessible::Label)) labels << other->object();
    return labels;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds a form of its own, so no state passes from one to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the application is prepared before the first form is built.
    void initTestCase() { qt::prepareApplication(*qApp); }

    void fieldsAreNamedByTheLabelAbove_data();
    void fieldsAreNamedByTheLabelAbove();
    void buttonsAndCheckBoxAreNamedByTheirCaptions_data();
    void buttonsAndCheckBoxAreNamedByTheirCaptions();
    void labelsAddNoShortcuts();
};

// Field, the label above it, the name spoken, whether it is read-only, and
// the description (the footnote, for the field whose label has the mark).
void AccessibilityTest::fieldsAreNamedByTheLabelAbove_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("description");

    // The description defaults to empty, so the rows without a footnote also check that none is
    // spoken.
    struct Row {
        const char* field;
        const char* label;
        const char* name;
        bool readOnly;
        const char* description = "";
    };
    const Row rows[] = {
        {"EATK", "LATK", "ATK", false},
        {"EWaffe", "Label1", "Waffe", false},
        {"EElement", "Label3", "Elementresistenz", false},
        {"EDex", "Label11", "TEM (Dex)", false},
        {"EHitrate", "Label13", "Hit-Rate (Waffe)", false},
        {"EDEF", "LDEF", "DEF", false},
        {"EHP", "LHP", "HP", false},
        {"EAgi", "Label12", "Tem (Agi)", false},
        {"EEVA", "Label14", "Ausweichrate (EVA)", false},
        {"ESchlaege", "LSchlaege", "Schläge", true},
        {"ESchaden", "LSchaden", "Reiner Schaden", true},
        {"EKritisch", "Label4", "Kritischer Schaden", true},
        {"ESchadenEle", "Label5", "Schaden mit Elementresistenz", true},
        {"ESchadenStreuung", "Label6", "Schaden mit Zerstreuung", true,
         "* Wert ergibt sich zufällig aus -15% bis +15% des reinen Schadens."},
        {"EHSchaden", "Label15", "Höchstmöglicher Schaden", true},
        {"ENSchaden", "Label16", "Geringstmöglicher Schaden", true},
        {"ETrefferwahrscheinlichkeit", "Label10", "absolute Trefferwahrscheinlichkeit", true},
    };
    for (const Row& row : rows) {
        // The field's object name serves as the row's tag, which the test reads back to find the
        // widget; a failure thus names the field too.
        QTest::newRow(row.field) << QString(row.label) << QString::fromUtf8(row.name) << row.readOnly
                                 << QString::fromUtf8(row.description);
    }
}

void AccessibilityTest::fieldsAreNamedByTheLabelAbove() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(QString, description);
    Form form;
    QAccessibleInterface& field = accessible(form.find(QTest::currentDataTag()));
    QCOMPARE(field.role(), QAccessible::EditableText);
    QCOMPARE(field.text(QAccessible::Name), name);
    QCOMPARE(field.text(QAccessible::Description), description);
    // The states are bit-fields, which QCOMPARE cannot take by reference, so they are converted to
    // bool first.
    QCOMPARE(bool(field.state().readOnly), readOnly);
    QCOMPARE(bool(field.state().focusable), true);  // read-only fields stay in the tab order
    // Comparing whole lists also fails when a second label claims the field or none does.
    QCOMPARE(labelsOf(field), QObjectList{form.find(qPrintable(label))});
}

void AccessibilityTest::buttonsAndCheckBoxAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    // The names are expected without the ampersand that marks a shortcut in a caption.
    QTest::newRow("Button1") << "Schadensberechnung" << QAccessible::Button;
    QTest::newRow("Button3") << "Trefferwahrscheinlichkeit" << QAccessible::Button;
    QTest::newRow("Button2") << "Ende" << QAccessible::Button;
    // The question mark sets the check box apart from the field EElement, which is spoken as
    // Elementresistenz.
    QTest::newRow("CBElementresistenz") << "Elementresistenz?" << QAccessible::CheckBox;
}

void AccessibilityTest::buttonsAndCheckBoxAreNamedByTheirCaptions() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    Form form;
    QAccessibleInterface& control = accessible(form.find(QTest::currentDataTag()));
    QCOMPARE(control.role(), role);
    QCOMPARE(control.text(QAccessible::Name), name);
    QVERIFY(!control.state().readOnly);
}

// The labels name their fields, but Alt with a letter moves no focus to a
// field and presses nothing; only S, A and D belong to the buttons.
void AccessibilityTest::labelsAddNoShortcuts() {
    Form form;
    // Shortcuts and focus need an active window; without one there might be no focus widget to
    // send keys to.
    QVERIFY(form.showActive());
    // The spies are held by pointer because a QSignalSpy, being a QObject, can be neither copied
    // nor moved into the vector.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char* button : {"Button1", "Button2", "Button3"}) {
        clicks.push_back(std::make_unique<QSignalSpy>(form.find<QAbstractButton>(button), &QAbstractButton::clicked));
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // These three would press a button, which is what they are for.
        if (letter == 's' || letter == 'a' || letter == 'd') continue;
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        const QString moved = QString("Alt+%1 moved the focus to %2").arg(letter).arg(test::focusName());
        // Checked after each letter, so the message names the one that moved the focus, and each
        // new letter starts from EATK again.
        QVERIFY2(test::focusName() == "EATK", qPrintable(moved));
    }
    for (const auto& spy : clicks) QCOMPARE(spy->count(), 0);
    // No spy watches the check box, so a shortcut that toggled it would show here.
    QVERIFY(!form.find<QCheckBox>("CBElementresistenz")->isChecked());
}

// Creates the QApplication that the widgets need before running the tests.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
