#pragma once
// What every window of the program does alike, from its description
// (form/window.h): its properties and controls, its keys, the decimal
// separator of the regional settings kept current, and a failure that ends
// a handler reported in the error box, and files dropped onto it where the
// window takes them. A window adds its handlers and the toolkit calls its
// behaviour needs.
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include <QString>
#include <QWidget>

#include "qt/dialogs.h"
#include "form/buttons.h"
#include "form/window.h"
#include "rtl/decimal_separator.h"

namespace qt {

class ButtonKeys;

class WindowBase : public QWidget {
    Q_OBJECT

public:
    // The decimal separator the regional settings give now.
    rtl::Separator separator() const { return separator_; }

protected:
    // Builds the window as described, the focus in its first tab stop.
    // Without dialogs the window uses the real boxes.
    WindowBase(const form::Window& description, std::unique_ptr<Dialogs> dialogs);
    ~WindowBase() override;

    Dialogs& dialogs() const { return *dialogs_; }

    // Connects each button of the table to its handler on `window`, run as
    // `runReportingFailures` runs it.
    template <typename Window, std::size_t count>
    void connectClicks(Window& window, const std::array<form::ClickHandler<Window>, count>& clicks) {
        for (const form::ClickHandler<Window>& click : clicks) {
            connectButton(click.button, [this, &window, handler = click.handler] {
                runReportingFailures([&window, handler] { (window.*handler)(); });
            });
        }
    }
    // A click on the button of that name runs `handler`.
    void connectButton(std::string_view name, std::function<void()> handler);

    // A failure ends the handler where it happens; the error box reports it
    // and the window goes on.
    void runReportingFailures(const std::function<void()>& handler);

    // A local file dragged onto the window, its fields too, is taken, and
    // dropped is given to `opened` (the first of several files).
    void takeDroppedFiles(std::function<void(const QString& path)> opened);

    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool pressKeyButton(QObject& watched, const QKeyEvent& key);
    bool takeDrop(QEvent& event);
    void applyProperties(const form::WindowProperties& properties);
    void applyLook(const form::WindowProperties& properties);
    void watchKeys();
    void pressButton(const form::Control* button);
    void readDecimalSeparator();

    const form::Window& description_;
    std::unique_ptr<Dialogs> dialogs_;
    ButtonKeys* buttonKeys_;
    std::function<void(const QString&)> fileOpened_;
    rtl::Separator separator_ = U'.';
};

}  // namespace qt
