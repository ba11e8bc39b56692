#include "qt/Unit1.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "qt/button_keys.h"
#include "qt/caption_label.h"
#include "qt/controls.h"
#include "qt/qt_dialogs.h"
#include "qt/screen_placement.h"
#include "qt/window_look.h"
#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/buttons.h"
#include "form/layout.h"

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(std::unique_ptr<qt::Dialogs> dialogs, std::unique_ptr<rtl::RandomSource> random)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<qt::QtDialogs>()),
      random_(std::move(random)) {
    setObjectName(QString::fromUtf8(form::window.name));
    setWindowProperties();
    qt::buildControls(*this);
    findFields();
    connectHandlers();
    readDecimalSeparator();
    FormCreate();
    edit(calc::Field::EATK).setFocus();
}

TForm1::~TForm1() = default;

void TForm1::setWindowProperties() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(form::window.title));
    setFixedSize(form::window.clientWidth, form::window.clientHeight);
    new qt::ScreenPlacement(*this);
    qt::applyWindowLook(*this, form::window.background, form::window.fontPixels);
}

void TForm1::findFields() {
    for (std::size_t i = 0; i < calc::fieldCount; ++i) {
        fields_[i] = findChild<QLineEdit*>(fromUtf8(calc::fieldNames[i]));
    }
    CBElementresistenz_ = findChild<QCheckBox*>(QStringLiteral("CBElementresistenz"));
}

void TForm1::connectHandlers() {
    auto* keys = new qt::ButtonKeys(this);
    for (const form::ClickHandler<TForm1>& click : form::clicks<TForm1>) {
        auto* button = findChild<QPushButton*>(fromUtf8(click.button));
        keys->watch(*button);
        connect(button, &QPushButton::clicked, this, [this, handler = click.handler] { runReportingFailures(handler); });
    }
}

// A failure ends the handler where it happens, the error box reports it and
// the window goes on.
void TForm1::runReportingFailures(void (TForm1::*handler)()) {
    if (const auto boxText = form::failureBoxText([this, handler] { (this->*handler)(); })) {
        dialogs_->showError(*this, fromUtf8(*boxText));
    }
}

void TForm1::FormCreate() {
    if (!random_) random_ = std::make_unique<rtl::ClockRandom>();  // the one seeding
    for (const form::Heading& heading : form::headings) {
        findChild<qt::CaptionLabel*>(QString::fromLatin1(heading.label))->setCaption(QString::fromUtf8(heading.caption));
    }
}

void TForm1::Button1Click() { calc::runDamageCalculation(*this, *random_); }

void TForm1::Button2Click() { close(); }

void TForm1::Button3Click() { calc::runHitProbability(*this); }

void TForm1::readDecimalSeparator() {
    separator_ = rtl::separatorFromSetting(QLocale::system().decimalPoint().toStdString());
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) readDecimalSeparator();
    QWidget::changeEvent(event);
}

QLineEdit& TForm1::edit(calc::Field field) const {
    return *fields_[static_cast<std::size_t>(field)];
}

std::string TForm1::text(calc::Field field) const { return edit(field).text().toStdString(); }

void TForm1::setText(calc::Field field, std::string_view text) { edit(field).setText(fromUtf8(text)); }

bool TForm1::elementResistanceTicked() const { return CBElementresistenz_->isChecked(); }

// Like a field entered by Tab, the field's text is selected so that typing
// replaces it.
void TForm1::focus(calc::Field field) {
    QLineEdit& target = edit(field);
    target.setFocus(Qt::OtherFocusReason);
    target.selectAll();
}

void TForm1::showNotice(std::string_view text) { dialogs_->showNotice(*this, fromUtf8(text)); }
