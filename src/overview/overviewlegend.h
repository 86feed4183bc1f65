#pragma once

#include <QLabel>

// The overview's legend, one control so that a printout or a picture takes it whole:
//
//   ▕██▓▓▒▒░░  ░░▒▒▓▓██▏   red at no right answer, pale at half, blue at every answer right
//   0 %     50 %    100 %  the shares under the bar
//   [ nezkoušeno ]  správně odpovězeno   the grey of an element never asked
//
// The bar takes its colours from Knowledge::shareColour pixel by pixel, as the cells do. A
// screen reader hears the scale in one sentence, the label's text.
class OverviewLegend : public QLabel
{
    Q_OBJECT
public:
    explicit OverviewLegend(QWidget *parent);

    QRect barRect() const;
    QRect neverRect() const;

protected:
    void paintEvent(QPaintEvent *) override;
};
