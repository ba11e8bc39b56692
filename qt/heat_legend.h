#pragma once
// The Kreuztabelle's legend under its grid: paints the colour rules' legend
// (form/heat_map.h) as it is, nothing of its own: the scale's bands along a
// bar with its ticks below, and the special colours' swatches with their
// names to its right.
#include <QRectF>
#include <QWidget>

#include "form/heat_map.h"

namespace qt {

class HeatLegend final : public QWidget {
    Q_OBJECT

public:
    explicit HeatLegend(QWidget* parent);

    void setLegend(form::heat::Legend legend);
    const form::heat::Legend& legend() const { return legend_; }

    // Where the bar is at the present size (empty without bands), and the
    // swatch of the legend's special colour of that index.
    QRectF bar() const;
    QRectF swatch(std::size_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double specialsWidth() const;
    double margin() const;

    form::heat::Legend legend_;
};

}  // namespace qt
