#include "accessiblenames.h"

#include "board/board.h"
#include "board/clicklabel.h"
#include "board/elementcell.h"
#include "board/spokennames.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class CellAccessible : public QAccessibleWidget
{
public:
    explicit CellAccessible(ElementCell *cell)
        : QAccessibleWidget(cell, QAccessible::Button)
    { }

    ElementCell *cell() const { return static_cast<ElementCell *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const ElementCell *c = cell();
        if (t != QAccessible::Name || !c->accessibleName().isEmpty() || c->index() == 0)
            return QAccessibleWidget::text(t);
        SpokenNames::CellView view;
        // The names in force (Czech or Slovak) are the board's; a cell alone has its tooltip.
        const Board *board
            = c->window()->findChild<const Board *>(QString(), Qt::FindDirectChildrenOnly);
        view.nationalName = board ? board->NazevPrvku[size_t(c->index())] : c->toolTip();
        view.symbol = c->text();
        view.namesShown = !c->toolTip().isEmpty(); // the tests take the names from the tooltips
        view.symbolShown = c->textColor() != c->background();
        view.leftOut = !view.namesShown
            && c->background() == fromQColor(c->parentWidget()->palette().color(QPalette::Window));
        return SpokenNames::cellName(c->index(), view);
    }

    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Q_EMIT cell()->clicked(cell()->index());
        else
            QAccessibleWidget::doAction(action);
    }
};

class ClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(ClickLabel *label)
        : QAccessibleWidget(label, roleOf(label))
    { }

    static QAccessible::Role roleOf(const ClickLabel *l)
    {
        if (l->isButton())
            return QAccessible::Button;
        return l->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (!label()->isButton())
            return QAccessibleWidget::actionNames();
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && label()->isButton())
            Q_EMIT label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("ElementCell"))
        return new CellAccessible(static_cast<ElementCell *>(object));
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel *>(object));
    // The focus sinks take the focus when no visible control should show it: a reader names
    // the window they stand for instead of an empty box or a blank button.
    const QString name = object->objectName();
    if ((className == QLatin1String("QLineEdit") && name == QLatin1String("Blank"))
        || (className == QLatin1String("QPushButton") && name == QLatin1String("BlankA")))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    // The dividing line of the About dialog.
    if (className == QLatin1String("QWidget") && name == QLatin1String("Line"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace

namespace AccessibleNames {

void installFactory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

void nameControls(Board &w)
{
    w.Blank->setAccessibleName(
        QCoreApplication::translate("AccessibleNames", "Periodická tabulka"));
    w.Blank->setAccessibleDescription(
        QCoreApplication::translate("AccessibleNames", "Napsaná značka vybere prvek"));
    for (int p = 1; p <= 7; ++p)
        w.Perioda[p]->setAccessibleName(
            QCoreApplication::translate("AccessibleNames", "perioda %1").arg(p));

    // The value boxes are named after the picture or label beside them (the names panel shows
    // those pictures only when it is first entered); Text(1) follows the language in force.
    static const char *const boxes[9] = {
        nullptr,
        QT_TRANSLATE_NOOP("AccessibleNames", "Český název"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Latinský název"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Anglický název"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Německý název"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Protonové číslo"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Atomová relativní hmotnost"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Elektronegativita"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Schránka"),
    };
    for (int i = 1; i <= 8; ++i) {
        w.Text[i]->setAccessibleName(QCoreApplication::translate("AccessibleNames", boxes[i]));
        if (i < 8)
            w.Text[i]->setAccessibleDescription(QCoreApplication::translate(
                "AccessibleNames", "Kliknutím se zkopíruje do schránky"));
    }
}

} // namespace AccessibleNames
