// The button handlers on the window: calculations end to end, notices, and
// failures reported in the error box while the window goes on.
#include <stdexcept>
#include <string>

#include <QCheckBox>
#include <QTest>

#include "qt/application.h"
#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form_fixture.h"
#include "rtl/failure.h"

using test::ConstantRandom;
using test::ThrowingRandom;
using test::Form;

namespace {

using Texts = QMap<QString, QString>;

// Types each text into its field as keystrokes, umlauts included.
void type(Form& form, const Texts& inputs) {
    // QMap iterates in key order, so the fields are filled sorted by name, not in the order a row
    // lists them.
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        QLineEdit* field = form.edit(qPrintable(it.key()));
        // Fields open with texts such as "0" or "95"; without clearing, the typed characters would
        // join them.
        field->clear();
        // The line edit inserts the text carried by the event, so Key_unknown serves for
        // characters that have no key code of their own, such as the ö in "zwölf".
        for (const QChar c : it.value()) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Reads back only the fields named in expected, so the two maps can be compared whole and a
// mismatch shows the texts. Fields a row leaves out go unchecked, and an empty map passes.
Texts textsOf(Form& form, const Texts& expected) {
    Texts actual;
    for (auto it = expected.begin(); it != expected.end(); ++it) actual[it.key()] = form.edit(qPrintable(it.key()))->text();
    return actual;
}

}  // namespace

// Each _data slot supplies the rows for the slot of the same name, which QTest runs once per row.
// Every run builds its own Form, so no typed text, focus or recorded message carries over to the
// next.
class HandlersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void damageCalculation_data();
    void damageCalculation();
    void hitProbability_data();
    void hitProbability();
    void failureEndsTheHandlerAndTheWindowGoesOn_data();
    void failureEndsTheHandlerAndTheWindowGoesOn();
    void failureInTheRandomDrawKeepsWhatWasWritten_data();
    void failureInTheRandomDrawKeepsWhatWasWritten();
};

// Under German settings. The draw is 0 to 39 for a variance of -20 % to +19 %.
void HandlersTest::damageCalculation_data() {
    QTest::addColumn<Texts>("inputs");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("draw");
    QTest::addColumn<Texts>("results");
    QTest::addColumn<QStringList>("notices");

    // The figures fit 4 x (EATK + EWaffe) - 2 x EDEF: 4 x 150 - 200 = 400. Draw 20 means 0 %, so
    // the varied damage is 400 too, while EHSchaden and ENSchaden are 20 % above and below. 500 HP
    // at 400 a hit is 1.25, rounded up to 2.
    QTest::newRow("typical run")
        << Texts{{"EATK", "120"}, {"EWaffe", "30"}, {"EDEF", "100"}, {"EHP", "500"}} << false << 20
        << Texts{{"ESchaden", "400"}, {"EKritisch", "800"}, {"ESchadenEle", "400"}, {"ESchadenStreuung", "400"},
                 {"EHSchaden", "480"}, {"ENSchaden", "320"}, {"ESchlaege", "2"}}
        << QStringList{};
    // EElement keeps its starting 100, so the tick alone halves 400 to 200. The variance starts
    // from the plain damage: 400 less 20 % is 320.
    QTest::newRow("element resistance ticked, lowest variance")
        << Texts{{"EATK", "120"}, {"EWaffe", "30"}, {"EDEF", "100"}, {"EHP", "500"}} << true << 0
        << Texts{{"ESchaden", "400"}, {"ESchadenEle", "200"}, {"ESchadenStreuung", "320"}} << QStringList{};
    // EATK counts as 999, giving 4 x 999.5 = 3998. Draw 39 is +19 %: 4757.62, shown as 4758.
    // 999999 / 3998 is just over 250, hence 251 hits, and -100 % turns the element damage
    // negative.
    QTest::newRow("limits written back, decimal comma")
        << Texts{{"EATK", "1000"}, {"EWaffe", "0,5"}, {"EDEF", "0"}, {"EHP", "1000000"}, {"EElement", "-150"}} << false
        << 39
        << Texts{{"EATK", "999"}, {"EHP", "999999"}, {"EElement", "-100"}, {"ESchaden", "3998"},
                 {"ESchadenEle", "-3998"}, {"ESchadenStreuung", "4758"}, {"ESchlaege", "251"}}
        << QStringList{};
    // 4 x 10 - 2 x 999 is below zero, so the damage is held at 0 and a text stands in place of the
    // hit count.
    QTest::newRow("no damage")
        << Texts{{"EATK", "10"}, {"EWaffe", "0"}, {"EDEF", "999"}, {"EHP", "500"}} << false << 20
        << Texts{{"ESchaden", "0"}, {"EKritisch", "0"}, {"ESchlaege", "Unbesiegbar!"}}
        << QStringList{calc::noDamageNotice};
}

void HandlersTest::damageCalculation() {
    QFETCH(Texts, inputs);
    QFETCH(bool, ticked);
    QFETCH(int, draw);
    QFETCH(Texts, results);
    QFETCH(QStringList, notices);
    Form form(std::make_unique<ConstantRandom>(draw));
    QVERIFY(form.showActive());
    type(form, inputs);
    form.find<QCheckBox>("CBElementresistenz")->setChecked(ticked);
    QTest::keyClick(form.edit("EHP"), 's', Qt::AltModifier);
    // The accelerator starts an animated click, which reaches the handler a moment later, so the
    // results are polled for.
    QTRY_COMPARE(textsOf(form, results), results);
    QCOMPARE(form.record.notices, notices);
    QCOMPARE(form.record.errors, QStringList{});
    QCOMPARE(test::focusName(), QString("EATK"));
}

void HandlersTest::hitProbability_data() {
    QTest::addColumn<Texts>("inputs");
    QTest::addColumn<Texts>("results");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("typical") << Texts{{"EAgi", "50"}, {"EDex", "50"}}
                             << Texts{{"ETrefferwahrscheinlichkeit", "82,65"}} << QStringList{};
    // EDex is cut to 999 and EHitrate to 100; with EAgi and EEVA at 0 nothing lowers the rate, and
    // it is shown with two decimals.
    QTest::newRow("limits written back") << Texts{{"EHitrate", "150"}, {"EEVA", "0"}, {"EAgi", "0"}, {"EDex", "1000"}}
                                         << Texts{{"EHitrate", "100"}, {"EDex", "999"}, {"ETrefferwahrscheinlichkeit", "100,00"}}
                                         << QStringList{};
    QTest::newRow("agility too high") << Texts{{"EAgi", "999"}, {"EDex", "1"}}
                                      << Texts{{"ETrefferwahrscheinlichkeit", "Unbesiegbar!"}}
                                      << QStringList{calc::agilityNotice};
}

void HandlersTest::hitProbability() {
    QFETCH(Texts, inputs);
    QFETCH(Texts, results);
    QFETCH(QStringList, notices);
    Form form;
    QVERIFY(form.showActive());
    type(form, inputs);
    QTest::keyClick(form.edit("EATK"), 'a', Qt::AltModifier);
    QTRY_COMPARE(textsOf(form, results), results);
    QCOMPARE(form.record.notices, notices);
    QCOMPARE(form.record.errors, QStringList{});
    QCOMPARE(test::focusName(), QString("EDex"));
}

// The error box gets the failure's text (it adds the full stop itself); the
// focus stays where it was and the window stays open.
void HandlersTest::failureEndsTheHandlerAndTheWindowGoesOn_data() {
    QTest::addColumn<char>("accelerator");
    QTest::addColumn<Texts>("inputs");
    QTest::addColumn<QString>("error");
    QTest::addColumn<Texts>("after");
    QTest::newRow("starting values: 0 / 0") << 'a' << Texts{} << "Ungültige Gleitkommaoperation."
                                            << Texts{{"ETrefferwahrscheinlichkeit", ""}};
    // EHitrate already reads 100 although the run fails: the limits are written back before the
    // division by the starting EDex of 0.
    QTest::newRow("division by zero") << 'a' << Texts{{"EAgi", "5"}, {"EHitrate", "150"}} << "Gleitkommadivision durch Null."
                                      << Texts{{"EHitrate", "100"}, {"ETrefferwahrscheinlichkeit", ""}};
    QTest::newRow("umlaut typed") << 's' << Texts{{"EWaffe", "zwölf"}}
                                  << "'zwölf' ist kein gültiger Gleitkommawert." << Texts{{"ESchaden", ""}};
    QTest::newRow("markup typed") << 's' << Texts{{"EATK", "<b>1</b>"}}
                                  << "'<b>1</b>' ist kein gültiger Gleitkommawert." << Texts{{"EATK", "<b>1</b>"}};
    // No field is compared here; the row checks the message, the focus and the open window.
    QTest::newRow("full stop under German settings") << 'a' << Texts{{"EHitrate", "9.5"}}
                                                     << "'9.5' ist kein gültiger Gleitkommawert." << Texts{};
}

void HandlersTest::failureEndsTheHandlerAndTheWindowGoesOn() {
    QFETCH(char, accelerator);
    QFETCH(Texts, inputs);
    QFETCH(QString, error);
    QFETCH(Texts, after);
    Form form;
    QVERIFY(form.showActive());
    type(form, inputs);
    // EEVA is neither the field focused at the start nor one a successful run moves to (EATK,
    // EDex), so finding the focus here proves it was left alone.
    form.edit("EEVA")->setFocus();
    QTest::keyClick(form.edit("EEVA"), accelerator, Qt::AltModifier);
    QTRY_COMPARE(form.record.errors, QStringList{error});
    QCOMPARE(textsOf(form, after), after);
    QCOMPARE(test::focusName(), QString("EEVA"));
    QVERIFY(form.window.isVisible());
    QVERIFY(form.record.notices.isEmpty());
}

// The draw comes after the results were cleared and the limits applied:
// those stay, no result is written. Any exception is reported, not only ours.
void HandlersTest::failureInTheRandomDrawKeepsWhatWasWritten_data() {
    QTest::addColumn<std::shared_ptr<rtl::RandomSource>>("random");
    QTest::addColumn<QString>("error");
    QTest::newRow("failure") << std::shared_ptr<rtl::RandomSource>(new ThrowingRandom<rtl::Failure>("Kein Zufall"))
                             << "Kein Zufall.";
    QTest::newRow("failure text holding a NUL character")
        << std::shared_ptr<rtl::RandomSource>(new ThrowingRandom<rtl::Failure>(std::string("'1\0' ist", 9)))
        << QString::fromUtf8("'1\0' ist", 9);
    QTest::newRow("other exception") << std::shared_ptr<rtl::RandomSource>(new ThrowingRandom<std::runtime_error>("anders"))
                                     << "anders.";
}

void HandlersTest::failureInTheRandomDrawKeepsWhatWasWritten() {
    QFETCH(std::shared_ptr<rtl::RandomSource>, random);
    QFETCH(QString, error);
    // Form takes sole ownership of its random source, but a test row must hold a copyable value.
    // This adapter is owned by the form and shares the row's source; an exception from draw passes
    // through unchanged.
    struct Shared final : rtl::RandomSource {
        // Inside the parentheses "to" is the parameter, which hides the member of the same name.
        explicit Shared(std::shared_ptr<rtl::RandomSource> to) : to(std::move(to)) {}
        std::int32_t draw(std::int32_t range) override { return to->draw(range); }
        std::shared_ptr<rtl::RandomSource> to;
    };
    Form form(std::make_unique<Shared>(random));
    QVERIFY(form.showActive());
    // Stands for the result of an earlier run, so that the clearing can be seen. The field is
    // read-only, hence setText and not keystrokes.
    form.edit("ESchaden")->setText("alt");
    type(form, {{"EATK", "5000"}});
    // A mouse click runs the handler before returning, so the checks below need no waiting.
    QTest::mouseClick(form.find("Button1"), Qt::LeftButton);
    QCOMPARE(form.record.errors, QStringList{error});
    const Texts after{{"EATK", "999"}, {"ESchaden", ""}, {"EKritisch", ""}};
    QCOMPARE(textsOf(form, after), after);

    // The window goes on: the next press runs again.
    QTest::mouseClick(form.find("Button1"), Qt::LeftButton);
    QCOMPARE(form.record.errors.size(), 2);
}

// The class is defined in a .cpp file, so its moc output has to be included here, after the class.
QTEST_MAIN(HandlersTest)
#include "handlers_test.moc"
