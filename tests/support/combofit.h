#pragma once
// Whether a drop-down list is wide enough to show each of its items whole.

#include "platform/ui/dialoglayout.h"

#include <QComboBox>
#include <QFontMetrics>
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

// The width a fresh list in the same font asks for to show each of `items`.
inline int ComboWidthFor(const QComboBox& list, const QStringList& items)
{
    QComboBox probe;
    probe.setFont(list.font());
    probe.addItems(items);
    return probe.sizeHint().width();
}

// The list shows each of its items whole.
inline void ExpectListShowsItsItems(const QComboBox& list)
{
    EXPECT_GE(list.width(), ComboWidthFor(list, ComboItems(list)))
        << list.objectName().toStdString() << " cuts " << ComboItems(list).join('|').toStdString();
}

// The closed list, as laid out, draws each of its items whole: the room its
// style gives the text is at least the text's advance in the list's font. (A
// fresh list's own width is no measure here: Qt sizes it to the items' ink,
// a few pixels short.)
inline void ExpectClosedListDrawsItsItemsWhole(const QComboBox& list)
{
    const int room = ClosedListTextRoom(list, list.width());
    const QFontMetrics metrics = list.fontMetrics();
    for (const QString& item : ComboItems(list))
        EXPECT_GE(room, metrics.horizontalAdvance(item))
            << list.objectName().toStdString() << " in " << list.font().toString().toStdString()
            << " cuts " << item.toStdString();
}

// Every list of `form` that the user can see (not hidden, inside the form)
// shows its items whole. A form that shows no list with items fails: the
// check would hold for nothing.
inline void ExpectVisibleListsShowTheirItems(const QWidget& form)
{
    int checked = 0;
    for (const QComboBox* list : form.findChildren<QComboBox*>()) {
        if (!list->isHidden() && list->y() < form.height() && list->count() > 0) {
            ExpectListShowsItsItems(*list);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << form.objectName().toStdString() << " shows no list with items";
}
