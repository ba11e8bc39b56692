#pragma once
// What the Kampftabelle's page holds beyond its description
// (form/battle_window.h): where the table goes as the window opens, and its
// header row before any table is read.
#include "web/markup.h"

namespace web {

// For the page's build: the table's region of the client area's opening
// size, headed as an empty table, its headers sortable.
PageContent battlePageContent();

}  // namespace web
