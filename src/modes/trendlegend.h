#pragma once

#include "catalogue/edition.h"
#include "modes/trends.h"

#include <QLabel>

// The legend of a numeric view, one control so that a printout or a picture takes it whole:
//
//   ▕▁▁▂▂▃▃▄▄▅▅▆▆▇▇██▏      the gradient, dark violet at the lowest value, yellow at the highest
//   0,7              3,98     the ends with their unit
//   [ neznámá ]  Paulingova stupnice   the grey of an unknown value, and the kind of scale
//
// The bar takes its colours from Trends::gradient pixel by pixel, as the cells do; texts and
// frames are in the window text colour. It is a label to a screen reader, which hears the scale
// in one sentence (its text, which the legend paints in its own way).
class TrendLegend : public QLabel
{
    Q_OBJECT
public:
    explicit TrendLegend(QWidget *parent);

    // Takes the ends and the note of a quantity's view in the edition's table.
    void setQuantity(Trends::Quantity q, PrvkyData::Edition edition);

    QString lowText() const { return m_low; }
    QString highText() const { return m_high; }
    QString note() const { return m_note; }
    // Where the bar, the ends and the grey item lie, in the legend's pixels.
    QRect barRect() const;
    QRect unknownRect() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_low, m_high, m_note;
};
