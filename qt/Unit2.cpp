#include "qt/Unit2.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "qt/button_keys.h"
#include "qt/chart_view.h"
#include "qt/controls.h"
#include "qt/qt_dialogs.h"
#include "qt/series_file.h"
#include "qt/series_layout.h"
#include "qt/series_model.h"
#include "qt/series_table_view.h"
#include "qt/window_look.h"
#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/buttons.h"
#include "form/series_window.h"

namespace {

namespace description = form::series;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

}  // namespace

TForm2::TForm2(std::unique_ptr<qt::Dialogs> dialogs, std::unique_ptr<qt::SaveDialog> saveDialog)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<qt::QtDialogs>()),
      saveDialog_(saveDialog ? std::move(saveDialog) : std::make_unique<qt::QtSaveDialog>()) {
    setObjectName(QString::fromUtf8(description::window.name));
    setWindowProperties();
    qt::buildSeriesControls(*this);
    findControls();
    connectHandlers();
    readDecimalSeparator();
    qt::placeRegions(*this, size());
    qt::child(*this, description::tabStops().front()->name).setFocus();
}

TForm2::~TForm2() = default;

void TForm2::setWindowProperties() {
    setWindowTitle(QString::fromUtf8(description::window.title));
    resize(description::window.clientWidth, description::window.clientHeight);
    setMinimumSize(description::window.minimumWidth, description::window.minimumHeight);
    qt::applyWindowLook(*this, description::window.background, description::window.fontPixels);
}

void TForm2::findControls() {
    CBElementresistenz_ = &qt::child<QCheckBox>(*this, "CBElementresistenz");
    DDFeld_ = &qt::child<QComboBox>(*this, "DDFeld");
    enterButton_ = &qt::child<QPushButton>(*this, description::window.enterButton);
    SGVerlauf_ = &qt::child<qt::SeriesTableView>(*this, "SGVerlauf");
    PBVerlauf_ = &qt::child<qt::ChartView>(*this, "PBVerlauf");
}

void TForm2::connectHandlers() {
    auto* keys = new qt::ButtonKeys(this);
    for (const form::ClickHandler<TForm2>& click : description::clicks<TForm2>) {
        auto& button = qt::child<QPushButton>(*this, click.button);
        keys->watch(button);
        connect(&button, &QPushButton::clicked, this, [this, handler = click.handler] { runReportingFailures(handler); });
    }
    connect(SGVerlauf_, &qt::SeriesTableView::copyRequested, this, [this] { runReportingFailures(&TForm2::BKopierenClick); });
}

// A failure ends the handler where it happens; the error box reports it and
// the window goes on.
void TForm2::runReportingFailures(void (TForm2::*handler)()) {
    if (const auto boxText = form::failureBoxText([this, handler] { (this->*handler)(); })) {
        dialogs_->showError(*this, fromUtf8(*boxText));
    }
}

void TForm2::BBerechnenClick() {
    calc::Series series = calc::computeSeries(inputs());
    if (series.notice) {
        dialogs_->showNotice(*this, fromUtf8(*series.notice));
        return;
    }
    showSeries(std::move(series));
}

void TForm2::BKopierenClick() {
    QGuiApplication::clipboard()->setText(fromUtf8(calc::seriesTabText(series_)));
}

void TForm2::BSpeichernClick() {
    const QString path = saveDialog_->askPath(*this);
    if (path.isEmpty()) return;
    qt::saveFile(path, calc::seriesCsv(series_, separator_, calc::ByteOrderMark::with));
}

void TForm2::showSeries(calc::Series series) {
    series_ = std::move(series);
    SGVerlauf_->series().setSeries(series_);
    SGVerlauf_->fitColumns();
    PBVerlauf_->setInput(calc::seriesChartInput(series_, separator_, description::window.fontPixels));
}

calc::SeriesInputs TForm2::inputs() const {
    calc::SeriesInputs inputs;
    for (calc::Field field : calc::inputFields) inputs.text(field) = edit(field).text().toStdString();
    inputs.elementResistanceTicked = CBElementresistenz_->isChecked();
    const QString varied = DDFeld_->currentData().toString();
    for (calc::Field field : calc::inputFields) {
        if (fromUtf8(calc::fieldName(field)) == varied) inputs.varied = field;
    }
    inputs.from = edit("EVon").text().toStdString();
    inputs.to = edit("EBis").text().toStdString();
    inputs.step = edit("ESchritt").text().toStdString();
    inputs.separator = separator_;
    return inputs;
}

void TForm2::setInputs(const calc::SeriesInputs& inputs) {
    for (calc::Field field : calc::inputFields) edit(field).setText(fromUtf8(inputs.text(field)));
    CBElementresistenz_->setChecked(inputs.elementResistanceTicked);
    DDFeld_->setCurrentIndex(DDFeld_->findData(fromUtf8(calc::fieldName(inputs.varied))));
    edit("EVon").setText(fromUtf8(inputs.from));
    edit("EBis").setText(fromUtf8(inputs.to));
    edit("ESchritt").setText(fromUtf8(inputs.step));
}

void TForm2::readDecimalSeparator() {
    separator_ = rtl::separatorFromSetting(QLocale::system().decimalPoint().toStdString());
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) readDecimalSeparator();
    QWidget::changeEvent(event);
}

// Enter in any of the window's fields, the drop-down among them, presses
// Berechnen; the fields themselves leave the key to the window.
void TForm2::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isField(focusWidget())) {
        enterButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event) {
    qt::placeRegions(*this, size());
    QWidget::resizeEvent(event);
}

QLineEdit& TForm2::edit(calc::Field field) const { return edit(std::string(calc::fieldName(field)).c_str()); }

QLineEdit& TForm2::edit(const char* name) const {
    return *findChild<QLineEdit*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}
