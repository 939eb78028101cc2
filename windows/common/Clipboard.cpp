/*
 * Adds copy and paste commands to a widget, and wraps the application clipboard. AddCommand gives
 * each command a QAction with the platform's standard key and puts it in the widget's context
 * menu. It also filters the key's ShortcutOverride on the text boxes inside the widget, so the
 * action runs rather than the box's own copy or paste.
 */
#include "Clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

namespace zorvik {

namespace {

// A text box inside the widget leaves the command's keys to it.
class LeaveKeysToWindow : public QObject {
public:
    LeaveKeysToWindow(QObject *parent, QKeySequence::StandardKey key)
        : QObject(parent)
        , key_(key)
    {
    }

protected:
    // Swallowing only the matching ShortcutOverride keeps the box from claiming the key; every
    // other event passes on.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Not overridden, the key goes to the shortcut.
        return event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent *>(event)->matches(key_);
    }

private:
    QKeySequence::StandardKey key_;
};

// Only boxes already among the widget's children when this runs get the filter. The action is
// parented to the widget, so it lives as long as the widget does.
void AddCommand(
    QWidget *widget, const QString &text, QKeySequence::StandardKey key, std::function<void()> run)
{
    auto *action = new QAction(text, widget);
    action->setShortcut(key);
    // The key fires only while focus is in this widget or one of its descendants.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, widget, std::move(run));
    widget->addAction(action);
    // The context menu lists the widget's actions, so adding both commands gives a two-item menu.
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A combo box hands the key to its text box itself.
    for (QWidget *box : widget->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(box) || qobject_cast<QComboBox *>(box))
            box->installEventFilter(new LeaveKeysToWindow(box, key));
}

} // namespace

void AddCopyCommand(QWidget *widget, std::function<void()> copy)
{
    AddCommand(widget, QStringLiteral("复制"), QKeySequence::Copy, std::move(copy));
}

void AddPasteCommand(QWidget *widget, std::function<void()> paste)
{
    AddCommand(widget, QStringLiteral("粘贴"), QKeySequence::Paste, std::move(paste));
}

void CopyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void CopyPictureAndText(const QImage &picture, const QString &text)
{
    auto *data = new QMimeData();
    data->setImageData(picture);
    data->setText(text);
    // The clipboard takes ownership of the QMimeData, so it is created with new and never deleted
    // here.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace zorvik
