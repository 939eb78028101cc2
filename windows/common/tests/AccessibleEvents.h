#pragma once

// Qt's accessibility switched on, as a screen reader's bridge switches it on,
// with every event it would send to the reader recorded instead.
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <vector>

namespace zorvik::testing {

class AccessibleEvents {
public:
    struct Seen {
        QObject *object;
        QAccessible::Event type;
        int child;
    };

    // Call once, after the application exists.
    static void SwitchOn()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(&Record);
    }

    static std::vector<Seen> &All()
    {
        static std::vector<Seen> seen;
        return seen;
    }

    static std::vector<Seen> Of(QAccessible::Event type)
    {
        std::vector<Seen> found;
        for (const Seen &s : All())
            if (s.type == type)
                found.push_back(s);
        return found;
    }

private:
    static void Record(QAccessibleEvent *event)
    {
        All().push_back({ event->object(), event->type(), event->child() });
    }
};

} // namespace zorvik::testing
