#include "AccessibleFactory.h"

#include "DrawGrid.h"
#include "DrawGridAccessible.h"
#include "Form.h"
#include "Label.h"
#include "LabelAccessible.h"
#include "RadioGroup.h"
#include "RadioGroupAccessible.h"
#include "RadioItemAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

namespace tk {

namespace {

QAccessibleInterface* Create(const QString& className, QObject* object) {
    if (className == QLatin1String("tk::Form")) {
        return new QAccessibleWidget(static_cast<Form*>(object), QAccessible::Window);
    }
    if (className == QLatin1String("tk::DrawGrid")) {
        return new DrawGridAccessible(static_cast<DrawGrid*>(object));
    }
    if (className == QLatin1String("tk::Label")) {
        return new LabelAccessible(static_cast<Label*>(object));
    }
    if (className == QLatin1String("tk::RadioGroup")) {
        return new RadioGroupAccessible(static_cast<RadioGroup*>(object));
    }
    // The group's items are plain radio buttons that the group keeps exclusive itself.
    if (className == QLatin1String("QRadioButton") &&
        qobject_cast<RadioGroup*>(object->parent()) != nullptr) {
        return new RadioItemAccessible(static_cast<QAbstractButton*>(object));
    }
    return nullptr;
}

} // namespace

void AccessibleFactory::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&Create);
        return true;
    }();
    (void)installed;
}

} // namespace tk
