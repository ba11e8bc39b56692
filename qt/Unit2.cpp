/*
 * Connects the series window's controls with the core in calc::SeriesHandlers. User actions go to
 * handlers_, which works on the window through the calc::SeriesWindow overrides; a finished series
 * comes back through showSeries and is drawn as a table and a chart. The window itself decides
 * only layout and conversion between UTF-8 and Qt's strings. Construction fills and places the
 * controls, starts the core, and only then connects the signals.
 */
#include "qt/Unit2.h"

#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "qt/chart_view.h"
#include "qt/clipboard.h"
#include "qt/controls.h"
#include "qt/save_file.h"
#include "qt/table_view.h"
#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/series_file.h"
#include "form/series_window.h"

namespace {

namespace series = form::series;

using qt::fromUtf8;
using qt::toUtf8;

// The row is taken by value, so its cells can be moved into the model's list; a temporary from
// calc::seriesCells is passed on without copying the text.
qt::TableModel::Cells asCells(calc::SeriesTableRow row) {
    return {std::make_move_iterator(row.begin()), std::make_move_iterator(row.end())};
}

// The series' table: the header naming the varied field, one line per row,
// the numbers right-aligned.
qt::TableModel::Table tableOf(const calc::Series& series) {
    qt::TableModel::Table table;
    table.header = asCells(calc::seriesHeader(series.varied));
    table.rows.reserve(series.rows.size());
    for (const calc::SeriesRow& row : series.rows) table.rows.push_back(asCells(calc::seriesCells(row)));
    // One alignment entry per column, in column order, independent of how many rows there are.
    for (std::size_t column = 0; column < calc::seriesTableColumns; ++column) {
        table.rightAligned.push_back(calc::rightAligned(column));
    }
    return table;
}

constexpr qt::FileOffer saveOffer{series::saveTitle, series::fileTypes, series::suggestedFileName};

}  // namespace

// Members are initialised in the order the class declares them. handlers_ is declared last, so the
// dialog and the control pointers are already set when it receives the window.
TForm2::TForm2(std::unique_ptr<qt::Dialogs> dialogs, std::unique_ptr<qt::SaveDialog> saveDialog)
    : WindowBase(form::seriesWindow, std::move(dialogs)),
      saveDialog_(saveDialog ? std::move(saveDialog) : std::make_unique<qt::QtSaveDialog>(saveOffer)),
      DDFeld_(&qt::child<QComboBox>(*this, "DDFeld")),
      SGVerlauf_(&qt::child<qt::TableView>(*this, "SGVerlauf")),
      PBVerlauf_(&qt::child<qt::ChartView>(*this, "PBVerlauf")),
      handlers_(*this) {
    // Adding the first entry to an empty combo box moves its index from -1 to 0 and emits
    // currentIndexChanged. Filling it before connectHandlers() keeps that from reaching the core.
    fillChoices();
    placeRegions();
    handlers_.start();
    connectHandlers();
}

TForm2::~TForm2() = default;

void TForm2::fillChoices() {
    // Entries are added in the order of series::choices, so a position in the box is also an index
    // into that list; setInputs and chosenIndex rely on this.
    for (const series::Choice& choice : series::choices) DDFeld_->addItem(fromUtf8(choice.caption));
}

// Each button, Enter in a field and Ctrl+C in the table press a button of
// the click table (qt/window_base.h); the core runs it.
void TForm2::connectHandlers() {
    for (const auto& click : series::clicks<calc::SeriesHandlers>) {
        // The button is copied into the lambda because the loop's reference is gone by the time a
        // click arrives.
        connectButton(click.button, [this, button = click.button] { handlers_.press(button); });
    }
    connect(DDFeld_, &QComboBox::currentIndexChanged, this, [this] { handlers_.choiceChanged(); });
}

void TForm2::setInputs(const calc::SeriesInputs& inputs) {
    for (calc::Field field : calc::inputFields) {
        qt::child<QLineEdit>(*this, calc::fieldName(field)).setText(fromUtf8(inputs.text(field)));
    }
    qt::child<QCheckBox>(*this, "CBElementresistenz").setChecked(inputs.elementResistanceTicked);
    for (std::size_t index = 0; index < series::choices.size(); ++index) {
        // Signals are not blocked here, unlike in choose(), so a changed index runs
        // handlers_.choiceChanged() before the range and step below are written. If no entry
        // varies the requested field, the box keeps its choice.
        if (calc::variedField(index) == inputs.varied) DDFeld_->setCurrentIndex(static_cast<int>(index));
    }
    qt::child<QLineEdit>(*this, "EVon").setText(fromUtf8(inputs.from));
    qt::child<QLineEdit>(*this, "EBis").setText(fromUtf8(inputs.to));
    qt::child<QLineEdit>(*this, "ESchritt").setText(fromUtf8(inputs.step));
}

std::string TForm2::text(std::string_view field) const { return toUtf8(qt::child<QLineEdit>(*this, field).text()); }

// None chosen (-1) is beyond every entry: the core takes the starting choice.
std::size_t TForm2::chosenIndex() const { return static_cast<std::size_t>(DDFeld_->currentIndex()); }

// The core shows what the choice means itself.
void TForm2::choose(std::size_t index) {
    // Holds back currentIndexChanged until the end of the function; without it, a choice set by
    // the core would call back into handlers_.choiceChanged().
    const QSignalBlocker quiet(DDFeld_);
    DDFeld_->setCurrentIndex(static_cast<int>(index));
}

bool TForm2::elementResistanceTicked() const { return qt::child<QCheckBox>(*this, "CBElementresistenz").isChecked(); }

void TForm2::showNotice(std::string_view text) { dialogs().showNotice(*this, fromUtf8(text)); }

void TForm2::showError(std::string_view boxText) { dialogs().showError(*this, fromUtf8(boxText)); }

void TForm2::showSeries(const calc::Series& series) {
    SGVerlauf_->showTable(tableOf(series));
    // The chart is built from the same series as the table, so the two must be updated together to
    // stay in step. It also gets the window layout's font size in pixels.
    PBVerlauf_->setInput(calc::seriesChartInput(series, form::seriesWindow.properties.fontPixels));
}

void TForm2::enable(std::string_view button, bool enabled) { qt::child<QPushButton>(*this, button).setEnabled(enabled); }

bool TForm2::copyToClipboard(std::string_view text) { return qt::copyToClipboard(text); }

calc::SaveResult TForm2::save(std::string_view bytes) { return qt::saveAsked(*saveDialog_, *this, bytes); }

// The table and the chart share what the strip of fixed controls leaves.
void TForm2::placeRegions() {
    const series::Regions regions = series::regions(width(), height());
    // The first pair spells out its type, so that both controls, though of different classes, are
    // held as QWidget pointers in one list.
    for (const auto& [control, place] : {std::pair<QWidget*, form::Rect>{SGVerlauf_, regions.table}, {PBVerlauf_, regions.chart}}) {
        control->setGeometry(place.left, place.top, place.width, place.height);
    }
}

void TForm2::resizeEvent(QResizeEvent* event) {
    // Qt has already given the widget its new size when this event arrives, so width() and
    // height() are current.
    placeRegions();
    QWidget::resizeEvent(event);
}
