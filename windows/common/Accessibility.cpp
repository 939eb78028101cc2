#include "Accessibility.h"

#include "ComboBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace zorvik {

namespace {

// On Linux Qt names a combo box by its text and leaves the label to a
// relation, which not every reader follows: here the name is the label's
// and the text is the value.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(t); // the name: accessibleName, else the label's text
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ComboBox *Box() const { return static_cast<ComboBox *>(widget()); }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("zorvik::ComboBox") && object && object->isWidgetType())
        return new ComboBoxAccessible(static_cast<ComboBox *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

void NameAfterLabel(QWidget *box, QLabel *label)
{
    label->setBuddy(box); // also the reader's labelled-by relation
}

} // namespace zorvik
