#pragma once
// The series window's table: the window's report list (win32/report_list.h)
// showing the series' header and rows, the number columns right-aligned.
#include "calc/series.h"
#include "win32/report_list.h"

namespace win32 {

class SeriesList : public ReportList {
public:
    void show(const calc::Series& series);
};

}  // namespace win32
