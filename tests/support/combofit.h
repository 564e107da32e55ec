#pragma once
// Whether a drop-down list is wide enough to show each of its items whole.

#include <QComboBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// The width a list in the same font and style needs to show the widest of
// `items` with its arrow.
inline int ComboWidthFor(const QComboBox& list, const QStringList& items)
{
    QComboBox probe;
    probe.setFont(list.font());
    probe.addItems(items);
    return probe.sizeHint().width();
}

inline QStringList ComboItems(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// Every list of `form` that the user can see (not hidden, inside the form)
// shows its widest item whole.
inline void ExpectVisibleListsShowTheirItems(const QWidget& form)
{
    for (const QComboBox* list : form.findChildren<QComboBox*>()) {
        if (list->isHidden() || list->y() >= form.height() || list->count() == 0)
            continue;
        EXPECT_GE(list->width(), ComboWidthFor(*list, ComboItems(*list)))
            << list->objectName().toStdString() << " cuts " << ComboItems(*list).join('|').toStdString();
    }
}
