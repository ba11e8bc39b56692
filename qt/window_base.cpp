#include "qt/window_base.h"

#include <optional>

#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QUrl>

#include "qt/button_keys.h"
#include "qt/controls.h"
#include "qt/qt_dialogs.h"
#include "qt/screen_placement.h"
#include "qt/text.h"
#include "form/layout.h"

namespace qt {
namespace {

bool isField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

bool isPlainEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The first local file among what is dragged, if any.
std::optional<QString> localFile(const QMimeData* data) {
    if (!data) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return std::nullopt;
}

}  // namespace

WindowBase::WindowBase(const form::Window& description, std::unique_ptr<Dialogs> dialogs)
    : description_(description),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      buttonKeys_(new ButtonKeys(this)) {
    applyProperties(description.properties);
    buildControls(*this, description);
    watchKeys();
    readDecimalSeparator();
    child(*this, form::tabStops(description).front()->name).setFocus();
}

WindowBase::~WindowBase() = default;

void WindowBase::applyProperties(const form::WindowProperties& properties) {
    setObjectName(fromUtf8(properties.name));
    setWindowTitle(fromUtf8(properties.title));
    if (properties.resizable) {
        resize(properties.clientWidth, properties.clientHeight);
        setMinimumSize(properties.minimumWidth, properties.minimumHeight);
    } else {
        setFixedSize(properties.clientWidth, properties.clientHeight);
    }
    if (properties.position) new ScreenPlacement(*this, *properties.position);
    applyLook(properties);
}

// The background behind the labels and check boxes, and the designed font's
// stand-in at its size.
void WindowBase::applyLook(const form::WindowProperties& properties) {
    QPalette colours = palette();
    const form::Rgb background = properties.background;
    colours.setColor(QPalette::Window, QColor(background.red, background.green, background.blue));
    setPalette(colours);
    setAutoFillBackground(true);
    QFont font(fromUtf8(form::fontStandIn));
    font.setPixelSize(properties.fontPixels);
    setFont(font);
}

// Enter and the Alt letters on every button; Ctrl+C and Ctrl+V in the
// controls the description names for them.
void WindowBase::watchKeys() {
    for (const form::Control& control : description_.controls) {
        if (control.kind == form::Button) buttonKeys_->watch(child<QPushButton>(*this, control.name));
    }
    for (const auto& key : {description_.copyKey, description_.pasteKey}) {
        if (key) child(*this, key->control).installEventFilter(this);
    }
}

void WindowBase::connectButton(std::string_view name, std::function<void()> handler) {
    connect(&child<QPushButton>(*this, name), &QPushButton::clicked, this, std::move(handler));
}

void WindowBase::runReportingFailures(const std::function<void()>& handler) {
    if (const auto boxText = form::failureBoxText(handler)) dialogs_->showError(*this, fromUtf8(*boxText));
}

// A greyed button ignores the press.
void WindowBase::pressButton(const form::Control* button) {
    child<QPushButton>(*this, button->name).click();
}

// Enter in any of the window's fields, a drop-down among them, presses the
// button the description names for it; the fields leave the key to the
// window.
void WindowBase::keyPressEvent(QKeyEvent* event) {
    const form::Control* button = form::enterButton(description_);
    if (button && isPlainEnter(*event) && isField(focusWidget())) {
        pressButton(button);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Ctrl+C and Ctrl+V in the controls the description names press their
// buttons instead of the control's own copying; a file dragged onto a field
// is the window's, not a text for the field.
bool WindowBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && pressKeyButton(*watched, *static_cast<QKeyEvent*>(event))) return true;
    if (takeDrop(*event)) return true;
    return QWidget::eventFilter(watched, event);
}

bool WindowBase::pressKeyButton(QObject& watched, const QKeyEvent& key) {
    const auto lookup = key.matches(QKeySequence::Copy)    ? &form::copyButton
                        : key.matches(QKeySequence::Paste) ? &form::pasteButton
                                                           : nullptr;
    if (!lookup) return false;
    const form::Control* button = lookup(description_, form::control(description_, toUtf8(watched.objectName())));
    if (button) pressButton(button);
    return button != nullptr;
}

void WindowBase::takeDroppedFiles(std::function<void(const QString& path)> opened) {
    fileOpened_ = std::move(opened);
    setAcceptDrops(true);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->acceptDrops()) control->installEventFilter(this);
    }
}

// A drag that brings a local file is taken while the window takes files; the
// drop opens the file once the drag has ended.
bool WindowBase::takeDrop(QEvent& event) {
    const QEvent::Type type = event.type();
    if (!fileOpened_ || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)) return false;
    auto& drag = static_cast<QDropEvent&>(event);
    const std::optional<QString> file = localFile(drag.mimeData());
    if (!file) return false;
    drag.acceptProposedAction();
    if (type == QEvent::Drop) {
        QMetaObject::invokeMethod(this, [this, path = *file] { fileOpened_(path); }, Qt::QueuedConnection);
    }
    return true;
}

void WindowBase::dragEnterEvent(QDragEnterEvent* event) {
    if (!takeDrop(*event)) QWidget::dragEnterEvent(event);
}

void WindowBase::dragMoveEvent(QDragMoveEvent* event) {
    if (!takeDrop(*event)) QWidget::dragMoveEvent(event);
}

void WindowBase::dropEvent(QDropEvent* event) {
    if (!takeDrop(*event)) QWidget::dropEvent(event);
}

void WindowBase::readDecimalSeparator() {
    separator_ = rtl::separatorFromSetting(toUtf8(QLocale::system().decimalPoint()));
}

void WindowBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) readDecimalSeparator();
    QWidget::changeEvent(event);
}

}  // namespace qt
