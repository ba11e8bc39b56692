/*
 * Lends the Qt controls of the main window to the calculations. A calculation button passes the
 * window itself, as a calc::Window, to a function in calc, which works on the fields through the
 * overrides here. Text crosses that border as UTF-8 and is converted to and from Qt's strings on
 * this side.
 */
#include "qt/Unit1.h"

#include <QCheckBox>
#include <QLineEdit>

#include "qt/caption_label.h"
#include "qt/controls.h"
#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/layout.h"

TForm1::TForm1(std::unique_ptr<qt::Dialogs> dialogs, std::unique_ptr<rtl::RandomSource> random)
    : WindowBase(form::mainWindow, std::move(dialogs)), random_(std::move(random)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The lookups come first: fields_ starts out as null pointers, and edit() dereferences them
    // unchecked.
    findFields();
    connectClicks(*this, form::clicks<TForm1>);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::findFields() {
    // The position in calc::fieldNames doubles as the numeric value of calc::Field in edit(), so
    // the names and the enumeration must keep the same order.
    for (std::size_t i = 0; i < calc::fieldCount; ++i) fields_[i] = &qt::child<QLineEdit>(*this, calc::fieldNames[i]);
    CBElementresistenz_ = &qt::child<QCheckBox>(*this, "CBElementresistenz");
}

void TForm1::FormCreate() {
    // A generator handed to the constructor is kept. Button1Click dereferences random_, so it must
    // be set before a click can arrive.
    if (!random_) random_ = std::make_unique<rtl::ClockRandom>();  // the one seeding
    for (const form::Heading& heading : form::mainWindow.headings) {
        qt::child<qt::CaptionLabel>(*this, heading.label).setCaption(qt::fromUtf8(heading.caption));
    }
}

void TForm1::Button1Click() { calc::runDamageCalculation(*this, *random_); }

void TForm1::Button2Click() { close(); }

void TForm1::Button3Click() { calc::runHitProbability(*this); }

QLineEdit& TForm1::edit(calc::Field field) const {
    return *fields_[static_cast<std::size_t>(field)];
}

std::string TForm1::text(calc::Field field) const { return qt::toUtf8(edit(field).text()); }

void TForm1::setText(calc::Field field, std::string_view text) { edit(field).setText(qt::fromUtf8(text)); }

bool TForm1::elementResistanceTicked() const { return CBElementresistenz_->isChecked(); }

// Like a field entered by Tab, the field's text is selected so that typing
// replaces it.
void TForm1::focus(calc::Field field) {
    QLineEdit& target = edit(field);
    target.setFocus(Qt::OtherFocusReason);
    target.selectAll();
}

void TForm1::showNotice(std::string_view text) { dialogs().showNotice(*this, qt::fromUtf8(text)); }
