// The toolkit's own open and save dialogs as the windows ask with them:
// titled, offering the file types and the suggested file as described, with
// German buttons, answering the chosen path, or nothing when cancelled.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qt/application.h"
#include "qt/save_dialog.h"
#include "qt/text.h"
#include "form/battle_file.h"
#include "form/series_file.h"

namespace {

struct Seen {
    QString title;
    QStringList filters;
    QStringList buttons;
    QString suggested;
};

// Looks at the next file dialog while it is open, then chooses `path` in it,
// or cancels it when the path is empty.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(QString path) : path_(std::move(path)) {
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(10);
    }
    const Seen& seen() const { return seen_; }

private:
    void look() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll_.stop();
        seen_.title = dialog->windowTitle();
        seen_.filters = dialog->nameFilters();
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
            seen_.buttons << button->text().remove('&');
        }
        const QStringList selected = dialog->selectedFiles();
        seen_.suggested = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
        if (path_.isEmpty()) {
            dialog->reject();
            return;
        }
        // The dialog takes a file in another folder into its name field only
        // once it has listed that folder, which a busy machine may not have
        // done yet: the name is typed in as the user would.
        dialog->selectFile(path_);
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(QFileInfo(path_).fileName());
        static_cast<QDialog*>(dialog)->accept();
    }

    QString path_;
    QTimer poll_;
    Seen seen_;
};

enum class Kind { open, save };

}  // namespace

Q_DECLARE_METATYPE(Kind)

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void dialogsOfferAndAnswerAsDescribed_data();
    void dialogsOfferAndAnswerAsDescribed();
};

void FileDialogsTest::dialogsOfferAndAnswerAsDescribed_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QStringList>("buttons");
    const QStringList tables = {"Tabellen (CSV, Text) (*.csv *.tsv *.txt)", "Alle Dateien (*)"};
    const QStringList csv = {"CSV-Dateien (*.csv)", "Alle Dateien (*)"};
    const QStringList opening = {"Öffnen", "Abbrechen"};
    const QStringList saving = {"Speichern", "Abbrechen"};
    for (bool chosen : {true, false}) {
        const char* how = chosen ? "chosen" : "cancelled";
        QTest::addRow("open a Kampftabelle, %s", how) << Kind::open << chosen << "Kampftabelle öffnen" << tables << ""
                                                       << opening;
        QTest::addRow("save a Kampftabelle, %s", how) << Kind::save << chosen << "Kampftabelle speichern" << csv
                                                       << "Kampftabelle.csv" << saving;
    }
}

void FileDialogsTest::dialogsOfferAndAnswerAsDescribed() {
    QFETCH(Kind, kind);
    QFETCH(bool, chosen);
    QFETCH(QString, title);
    QFETCH(QStringList, filters);
    QFETCH(QString, suggested);
    QFETCH(QStringList, buttons);
    QTemporaryDir folder;
    const QString path = folder.filePath("Gegner.csv");
    if (kind == Kind::open) QFile(path).open(QIODevice::WriteOnly);
    QWidget owner;
    owner.show();
    DialogAnswer answer(chosen ? path : QString());
    namespace battle = form::battle;
    const QString asked =
        kind == Kind::open
            ? qt::QtOpenDialog({battle::openTitle, battle::openFileTypes}).askPath(owner)
            : qt::QtSaveDialog({battle::saveTitle, battle::saveFileTypes, battle::suggestedFileName}).askPath(owner);
    QCOMPARE(answer.seen().title, title);
    QCOMPARE(answer.seen().filters, filters);
    if (!suggested.isEmpty()) QCOMPARE(answer.seen().suggested, suggested);
    QCOMPARE(answer.seen().buttons, buttons);
    QCOMPARE(asked, chosen ? path : QString());
}

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
