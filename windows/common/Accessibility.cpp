#include "Accessibility.h"

#include "ComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace zorvik {

namespace {

// On Linux Qt names a combo box by its text and leaves the label to a
// relation, which not every reader follows: here the name is the label
// before the box, the label after it (a unit) the description, and the text
// the value, heard once. The children are Qt's own:
// the popup list and the text box, so that a reader follows the list.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !Box()->LabelledName().isEmpty())
            return Box()->LabelledName();
        if (t == QAccessible::Description && Box()->accessibleDescription().isEmpty())
            return Box()->LabelledUnit();
        if (t == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->isEditable())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->object() == Box()->view())
            return 0;
        if (child && Box()->isEditable() && child->object() == Box()->lineEdit())
            return 1;
        return -1;
    }

    // The text box never has the focus itself (the combo box is its focus
    // proxy), yet it is where typing goes.
    QAccessibleInterface *focusChild() const override
    {
        return Box()->isEditable() ? child(1) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction())
            QAccessibleWidget::doAction(action);
        else if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

private:
    ComboBox *Box() const { return static_cast<ComboBox *>(widget()); }
};

void AnnounceCurrentItem(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!QAccessible::isActive() || !current.isValid())
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
}

class CurrentItemOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // On the next turn: Qt tells of the list itself after its focus-in.
        if (event->type() == QEvent::FocusIn) {
            auto *view = static_cast<QAbstractItemView *>(watched);
            QTimer::singleShot(0, view, [view] {
                if (view->hasFocus())
                    AnnounceCurrentItem(view);
            });
        }
        return false;
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("zorvik::ComboBox"))
        return new ComboBoxAccessible(static_cast<ComboBox *>(object));
    // A top-level window that is no dialog is a frame to a reader, named by
    // its caption (the results window's too, which shows none): a plain
    // widget would be a filler, whose title a reader cannot tell.
    auto *widget = static_cast<QWidget *>(object);
    if (widget->isWindow() && className.startsWith(QLatin1String("zorvik::frm"))
        && !widget->inherits("QDialog"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

QString Spoken(QString text)
{
    for (qsizetype i = text.size() - 1; i > 0; --i)
        if ((text[i] == u'-' || text[i] == u'+') && (text[i - 1] == u':' || text[i - 1] == u'：'))
            text.insert(i, u' ');
    return text;
}

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

void NameAfterLabel(QWidget *box, QLabel *label)
{
    label->setBuddy(box); // also the reader's labelled-by relation
}

void AnnounceCurrentItemOnFocus(QAbstractItemView *view)
{
    view->installEventFilter(new CurrentItemOnFocus(view));
}

void NameAfterLabels(ComboBox *box, QLabel *before, QLabel *after)
{
    // No buddy: a reader would name the box by that one label alone.
    box->SetLabels(before, after);
}

} // namespace zorvik
