#pragma once

#include "platform/vbcolor.h"

#include <QWidget>

// One label of the configuration mode's upper row: a subshell name, or an orbital box that
// may hold an up arrow or an up and a down arrow. The arrows are always red, whatever text
// colour the window's colour choice gives the row, so an arrow box says so itself instead of
// being recognised by its font.
class OrbitalLabel : public QWidget
{
    Q_OBJECT
public:
    static constexpr VbColor ArrowColor = 0x000000F0;

    explicit OrbitalLabel(QWidget *parent);

    // Lets a screen reader hear the arrows as electrons (ConfigLayout::spokenName). Installed
    // once per process, before the first label could be asked for.
    static void installAccessible();

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // A single-line border, and opaque in the system's window colour.
    bool isBox() const { return m_box; }
    void setBox(bool box);
    // The caption is arrows ("↑", "↑↓"), drawn in ArrowColor.
    bool isArrowBox() const { return m_arrows; }
    void setArrowBox(bool arrows);

    // The colour the caption is drawn in.
    VbColor textColor() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_box = false;
    bool m_arrows = false;
};
