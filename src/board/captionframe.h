#pragma once

#include <QGroupBox>

// A frame drawn the classic way: a thin etched line around the box with the caption set into
// its top edge. The platform style draws the caption above the box instead, where the
// clipboard text laid over the frame would hide the top line.
class CaptionFrame : public QGroupBox
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override;
};
