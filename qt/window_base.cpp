#include "qt/window_base.h"

#include <QEvent>
#include <QLocale>
#include <QPushButton>

#include "qt/button_keys.h"
#include "qt/controls.h"
#include "qt/qt_dialogs.h"

namespace qt {

WindowBase::WindowBase(std::unique_ptr<Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()), keys_(new ButtonKeys(this)) {
    readDecimalSeparator();
}

WindowBase::~WindowBase() = default;

void WindowBase::connectButton(std::string_view name, std::function<void()> handler) {
    auto& button = child<QPushButton>(*this, name);
    keys_->watch(button);
    connect(&button, &QPushButton::clicked, this, [this, handler = std::move(handler)] { runReportingFailures(handler); });
}

void WindowBase::runReportingFailures(const std::function<void()>& handler) {
    if (const auto boxText = form::failureBoxText(handler)) dialogs_->showError(*this, fromUtf8(*boxText));
}

void WindowBase::readDecimalSeparator() {
    separator_ = rtl::separatorFromSetting(toUtf8(QLocale::system().decimalPoint()));
}

void WindowBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) readDecimalSeparator();
    QWidget::changeEvent(event);
}

}  // namespace qt
