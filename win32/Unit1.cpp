#include "win32/Unit1.h"

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/layout.h"
#include "win32/wide_text.h"

TForm1::TForm1(std::unique_ptr<win32::Dialogs> dialogs, std::unique_ptr<rtl::RandomSource> random)
    : FormWindow(std::move(dialogs), form::mainWindow), random_(std::move(random)) {
    open();
}

void TForm1::clicked(std::string_view button) { runClick(form::clicks<TForm1>, button); }

void TForm1::FormCreate() {
    if (!random_) random_ = std::make_unique<rtl::ClockRandom>();  // the one seeding
}

void TForm1::Button1Click() { calc::runDamageCalculation(*this, *random_); }

// As the close box would: no question asked.
void TForm1::Button2Click() { PostMessageW(handle(), WM_CLOSE, 0, 0); }

void TForm1::Button3Click() { calc::runHitProbability(*this); }

HWND TForm1::field(calc::Field field) const { return control(calc::fieldName(field)); }

std::string TForm1::text(calc::Field field) const {
    return win32::narrow(win32::windowText(this->field(field)));
}

// A text the field already shows is not written again: the system's edit
// field lays out its whole text on every write.
void TForm1::setText(calc::Field field, std::string_view text) {
    if (this->text(field) == text) return;
    SetWindowTextW(this->field(field), win32::widen(text).c_str());
}

bool TForm1::elementResistanceTicked() const {
    return SendMessageW(control("CBElementresistenz"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Like a field entered by Tab, the field's text is selected so that typing
// replaces it.
void TForm1::focus(calc::Field field) {
    const HWND edit = this->field(field);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void TForm1::showNotice(std::string_view text) { dialogs().showNotice(handle(), win32::widen(text)); }
