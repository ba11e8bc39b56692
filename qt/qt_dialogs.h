#pragma once
// The real modal boxes, titled with the application title. Texts always show
// as plain text: they may carry what the user typed.
#include "qt/dialogs.h"

namespace qt {

class QtDialogs final : public Dialogs {
public:
    void showNotice(QWidget& owner, const QString& text) override;
    void showError(QWidget& owner, const QString& boxText) override;
};

}  // namespace qt
