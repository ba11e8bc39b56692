#pragma once
// The series window's chart: lays out the chart's geometry (form/chart.h) for
// its size and paints exactly that, nothing of its own.
#include <optional>

#include <QWidget>

#include "form/chart.h"

class QPainter;

namespace qt {

// Paints the chart's geometry, laid out for `area`, with the painter's font
// family at the chart's text size.
void paintChart(QPainter& painter, const form::chart::Chart& chart, const form::chart::Box& area, double fontPixels);

class ChartView final : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent);

    // What to show: the rows of a series (none before the first).
    void setInput(form::chart::Input input);
    // The geometry as painted at the view's present size, and its rectangle.
    const form::chart::Chart& chart();
    form::chart::Box area() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    form::chart::Input input_;
    std::optional<form::chart::Chart> chart_;  // laid out for the present size when needed
};

}  // namespace qt
