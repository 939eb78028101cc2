#include "Clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWidget>

namespace zorvik {

void AddCopyCommand(QWidget *widget, std::function<void()> copy)
{
    auto *action = new QAction(QStringLiteral("复制"), widget);
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, widget, std::move(copy));
    widget->addAction(action);
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CopyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void CopyPictureAndText(const QImage &picture, const QString &text)
{
    auto *data = new QMimeData();
    data->setImageData(picture);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace zorvik
