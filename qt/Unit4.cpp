#include "qt/Unit4.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "qt/clipboard.h"
#include "qt/controls.h"
#include "qt/heat_legend.h"
#include "qt/save_file.h"
#include "qt/table_view.h"
#include "form/grid_window.h"

namespace {

namespace grid = form::grid;

using qt::fromUtf8;
using qt::toUtf8;

constexpr qt::FileOffer saveOffer{grid::saveTitle, grid::saveFileTypes, grid::suggestedFileName};

// The grid as its table shows it: the column values along the top, the row
// values down the left, each cell's text on its colours with its hint, the
// numbers right-aligned.
qt::TableModel::Table tableOf(const calc::Grid& grid, const form::heat::HeatMap& colours) {
    qt::TableModel::Table table{grid.columnHeaders, {}, std::vector<bool>(grid.columnCount(), true), grid.rowHeaders,
                                calc::gridCorner(grid), colours.cells, {}};
    table.rows.reserve(grid.rowCount());
    table.hints.reserve(grid.cells.size());
    for (std::size_t row = 0; row < grid.rowCount(); ++row) {
        qt::TableModel::Cells& cells = table.rows.emplace_back();
        cells.reserve(grid.columnCount());
        for (std::size_t column = 0; column < grid.columnCount(); ++column) {
            const calc::GridCell& cell = grid.cell(row, column);
            cells.push_back(cell.text);
            table.hints.push_back(cell.hint);
        }
    }
    return table;
}

// Tells when the application's palette changes; it sees every event of the
// application first and lets each pass.
class PaletteWatch final : public QObject {
public:
    PaletteWatch(QObject& owner, std::function<void()> changed) : QObject(&owner), changed_(std::move(changed)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

bool coloursChange(const QEvent& event) {
    switch (event.type()) {
    case QEvent::ThemeChange:
    case QEvent::StyleChange: return true;
    default: return false;
    }
}

}  // namespace

TForm4::TForm4(std::unique_ptr<qt::Dialogs> dialogs, std::unique_ptr<qt::SaveDialog> saveDialog)
    : WindowBase(form::gridWindow, std::move(dialogs)),
      saveDialog_(saveDialog ? std::move(saveDialog) : std::make_unique<qt::QtSaveDialog>(saveOffer)),
      SGKreuz_(&qt::child<qt::TableView>(*this, "SGKreuz")),
      legend_(new qt::HeatLegend(this)),
      handlers_(*this) {
    fillDropDowns();
    placeRegions();
    handlers_.start();
    connectHandlers();
    new PaletteWatch(*this, [this] { handlers_.coloursChanged(); });
}

TForm4::~TForm4() = default;

void TForm4::fillDropDowns() {
    for (const grid::DropDownChoices& dropDown : grid::dropDowns) {
        auto& box = qt::child<QComboBox>(*this, dropDown.control);
        for (const grid::Choice& choice : dropDown.choices) box.addItem(fromUtf8(choice.caption));
    }
}

// Each button, Enter in a field and Ctrl+C in the grid press a button of the
// click table (qt/window_base.h); the core runs it, and follows the
// drop-downs' choices.
void TForm4::connectHandlers() {
    for (const auto& click : grid::clicks<calc::GridHandlers>) {
        connectButton(click.button, [this, button = click.button] { handlers_.press(button); });
    }
    for (const grid::DropDownChoices& dropDown : grid::dropDowns) {
        connect(&qt::child<QComboBox>(*this, dropDown.control), &QComboBox::currentIndexChanged, this,
                [this] { handlers_.choiceChanged(); });
    }
}

std::string TForm4::text(std::string_view field) const { return toUtf8(qt::child<QLineEdit>(*this, field).text()); }

// None chosen (-1) is beyond every entry: the core takes the starting choice.
std::size_t TForm4::chosenIndex(std::string_view dropDown) const {
    return static_cast<std::size_t>(qt::child<QComboBox>(*this, dropDown).currentIndex());
}

void TForm4::choose(std::string_view dropDown, std::size_t index) {
    auto& box = qt::child<QComboBox>(*this, dropDown);
    const QSignalBlocker quiet(box);
    box.setCurrentIndex(static_cast<int>(index));
}

bool TForm4::elementResistanceTicked() const { return qt::child<QCheckBox>(*this, "CBElementresistenz").isChecked(); }

void TForm4::showNotice(std::string_view text) { dialogs().showNotice(*this, fromUtf8(text)); }

void TForm4::showError(std::string_view boxText) { dialogs().showError(*this, fromUtf8(boxText)); }

void TForm4::showGrid(const calc::Grid& grid, const form::heat::HeatMap& colours) {
    SGKreuz_->showTable(tableOf(grid, colours));
    legend_->setLegend(colours.legend);
}

void TForm4::enable(std::string_view button, bool enabled) { qt::child<QPushButton>(*this, button).setEnabled(enabled); }

bool TForm4::copyToClipboard(std::string_view text) { return qt::copyToClipboard(text); }

calc::SaveResult TForm4::save(std::string_view bytes) { return qt::saveAsked(*saveDialog_, *this, bytes); }

// The grid and its legend share what the strip of fixed controls leaves.
void TForm4::placeRegions() {
    const grid::Regions regions = grid::regions(width(), height());
    for (const auto& [control, place] : {std::pair<QWidget*, form::Rect>{SGKreuz_, regions.table}, {legend_, regions.legend}}) {
        control->setGeometry(place.left, place.top, place.width, place.height);
    }
}

void TForm4::resizeEvent(QResizeEvent* event) {
    placeRegions();
    QWidget::resizeEvent(event);
}


// The system's colours, theme or style changed: the grid is shown again for
// them. A change of the application's palette is told to the application
// alone, so the window watches it there.
void TForm4::changeEvent(QEvent* event) {
    if (coloursChange(*event)) handlers_.coloursChanged();
    WindowBase::changeEvent(event);
}
