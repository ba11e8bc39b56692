#pragma once
// What every window of the program does alike: it takes its properties from
// its description, keeps the decimal separator of the regional settings
// current, runs its buttons' handlers with their keys, and reports a failure
// that ends a handler in the error box.
#include <functional>
#include <memory>
#include <string_view>

#include <QWidget>

#include "qt/dialogs.h"
#include "qt/text.h"
#include "qt/window_look.h"
#include "form/buttons.h"
#include "rtl/decimal_separator.h"

namespace qt {

class ButtonKeys;

class WindowBase : public QWidget {
    Q_OBJECT

public:
    // The decimal separator the regional settings give now.
    rtl::Separator separator() const { return separator_; }

protected:
    // Without dialogs the window uses the real boxes.
    explicit WindowBase(std::unique_ptr<Dialogs> dialogs);
    ~WindowBase() override;

    Dialogs& dialogs() const { return *dialogs_; }

    // The instance name, the title, the client size (fixed, or the starting
    // size and the least one) and the look.
    template <typename Properties>
    void applyProperties(const Properties& properties);

    // Connects each button of the table to its handler, run as
    // `runReportingFailures` runs it, and gives the button its keys
    // (qt/button_keys.h).
    template <typename Window, std::size_t count>
    void connectClicks(Window& window, const std::array<form::ClickHandler<Window>, count>& clicks);

    // A failure ends the handler where it happens; the error box reports it
    // and the window goes on.
    void runReportingFailures(const std::function<void()>& handler);

    void changeEvent(QEvent* event) override;

private:
    void connectButton(std::string_view name, std::function<void()> handler);
    void readDecimalSeparator();

    std::unique_ptr<Dialogs> dialogs_;
    ButtonKeys* keys_;
    rtl::Separator separator_ = U'.';
};

template <typename Properties>
void WindowBase::applyProperties(const Properties& properties) {
    setObjectName(fromUtf8(properties.name));
    setWindowTitle(fromUtf8(properties.title));
    if constexpr (requires { properties.minimumWidth; }) {
        resize(properties.clientWidth, properties.clientHeight);
        setMinimumSize(properties.minimumWidth, properties.minimumHeight);
    } else {
        setFixedSize(properties.clientWidth, properties.clientHeight);
    }
    applyWindowLook(*this, properties.background, properties.fontPixels);
}

template <typename Window, std::size_t count>
void WindowBase::connectClicks(Window& window, const std::array<form::ClickHandler<Window>, count>& clicks) {
    for (const form::ClickHandler<Window>& click : clicks) {
        connectButton(click.button, [&window, handler = click.handler] { (window.*handler)(); });
    }
}

}  // namespace qt
