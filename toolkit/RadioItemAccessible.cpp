#include "RadioItemAccessible.h"

#include <QAbstractButton>

namespace tk {

RadioItemAccessible::RadioItemAccessible(QAbstractButton* item)
    : QAccessibleWidget(item, QAccessible::RadioButton) {}

QAbstractButton* RadioItemAccessible::Item() const {
    return static_cast<QAbstractButton*>(widget());
}

QString RadioItemAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return Item()->text();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State RadioItemAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Item()->isChecked();
    return state;
}

QStringList RadioItemAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << pressAction();
}

void RadioItemAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        Item()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList RadioItemAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace tk
