#pragma once
// An item of a radio group for assistive tools: a radio button named by its text, checkable,
// checked while selected, with a press action that selects it as a click does.

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

class QAbstractButton;

namespace tk {

class RadioItemAccessible : public QAccessibleWidget {
public:
    explicit RadioItemAccessible(QAbstractButton* item);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAbstractButton* Item() const;
};

} // namespace tk
