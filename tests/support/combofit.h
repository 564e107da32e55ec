#pragma once
// Whether a drop-down list is wide enough to show each of its items whole.

#include "data/ui/combohelpers.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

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
        EXPECT_GE(list->width(), ComboWidthForItems(list))
            << list->objectName().toStdString() << " cuts " << ComboItems(*list).join('|').toStdString();
    }
}
