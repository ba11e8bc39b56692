#pragma once
// The window's controls as one table, and the loop that builds them.
#include <QWidget>

namespace app {

enum class Kind { Label, Edit, Button, CheckBox };

inline constexpr int noTabStop = -1;

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // labels size themselves to their captions
    const char* caption;           // caption, or an edit field's starting text (UTF-8)
    bool readOnly = false;
    int tabOrder = noTabStop;
    bool bold = false;
};

// Creates every control of the layout as a child of `form`, named as in the
// table, chains the tab stops in their order and names each edit field for
// screen readers after the label above it.
void buildControls(QWidget& form);

}  // namespace app
