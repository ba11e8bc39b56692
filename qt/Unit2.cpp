#include "qt/Unit2.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "qt/chart_view.h"
#include "qt/controls.h"
#include "qt/save_file.h"
#include "qt/series_model.h"
#include "qt/series_table_view.h"
#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/series_window.h"

namespace {

namespace series = form::series;

using qt::fromUtf8;
using qt::toUtf8;

bool isField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

}  // namespace

TForm2::TForm2(std::unique_ptr<qt::Dialogs> dialogs, std::unique_ptr<qt::SaveDialog> saveDialog)
    : WindowBase(std::move(dialogs)),
      saveDialog_(saveDialog ? std::move(saveDialog) : std::make_unique<qt::QtSaveDialog>()) {
    applyProperties(series::window);
    qt::buildSeriesControls(*this);
    findControls();
    connectHandlers();
    qt::placeRegions(*this, size());
    qt::child(*this, series::tabStops().front()->name).setFocus();
}

TForm2::~TForm2() = default;

void TForm2::findControls() {
    CBElementresistenz_ = &qt::child<QCheckBox>(*this, "CBElementresistenz");
    DDFeld_ = &qt::child<QComboBox>(*this, "DDFeld");
    enterButton_ = &qt::child<QPushButton>(*this, series::window.enterButton);
    SGVerlauf_ = &qt::child<qt::SeriesTableView>(*this, "SGVerlauf");
    PBVerlauf_ = &qt::child<qt::ChartView>(*this, "PBVerlauf");
}

void TForm2::connectHandlers() {
    connectClicks(*this, series::clicks<TForm2>);
    connect(SGVerlauf_, &qt::SeriesTableView::copyRequested, this, [this] { runReportingFailures([this] { BKopierenClick(); }); });
}

void TForm2::BBerechnenClick() {
    calc::Series computed = calc::computeSeries(inputs());
    if (computed.notice) {
        dialogs().showNotice(*this, fromUtf8(*computed.notice));
        return;
    }
    showSeries(std::move(computed));
}

void TForm2::BKopierenClick() {
    QGuiApplication::clipboard()->setText(fromUtf8(calc::seriesTabText(series_)));
}

void TForm2::BSpeichernClick() {
    const QString path = saveDialog_->askPath(*this);
    if (path.isEmpty()) return;
    qt::saveFile(path, calc::seriesCsv(series_, separator(), calc::ByteOrderMark::with));
}

void TForm2::showSeries(calc::Series computed) {
    series_ = std::move(computed);
    SGVerlauf_->series().setSeries(series_);
    SGVerlauf_->fitColumns();
    PBVerlauf_->setInput(calc::seriesChartInput(series_, separator(), series::window.fontPixels));
}

calc::SeriesInputs TForm2::inputs() const {
    calc::SeriesInputs inputs;
    for (calc::Field field : calc::inputFields) inputs.text(field) = toUtf8(edit(field).text());
    inputs.elementResistanceTicked = CBElementresistenz_->isChecked();
    const QString varied = DDFeld_->currentData().toString();
    for (calc::Field field : calc::inputFields) {
        if (fromUtf8(calc::fieldName(field)) == varied) inputs.varied = field;
    }
    inputs.from = toUtf8(edit("EVon").text());
    inputs.to = toUtf8(edit("EBis").text());
    inputs.step = toUtf8(edit("ESchritt").text());
    inputs.separator = separator();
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

QLineEdit& TForm2::edit(calc::Field field) const { return edit(calc::fieldName(field)); }

QLineEdit& TForm2::edit(std::string_view name) const { return qt::child<QLineEdit>(*this, name); }
