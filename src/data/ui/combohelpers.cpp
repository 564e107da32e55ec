/*
 * Implements the shared drop-down list helpers on top of QComboBox. Lookups by exact text go
 * through exactIndex, and selection goes through setCurrentIndex, so the list's change handlers
 * fire unless a QSignalBlocker is held around the call, as in the Quietly variants. Out-of-range
 * indexes and missing texts mostly fall back to item 0, while an empty list gives an empty text,
 * -1 or the caller's default. The channel and pattern fillers build their items from the shared
 * channel table and the roger-beep pattern check.
 */
#include "data/ui/combohelpers.h"

#include "data/channeltable.h"
#include "data/langtext.h"
#include "data/rogerpatterns.h"
#include "data/state.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace {

// The index of the first item equal to text, or -1.
int exactIndex(const QComboBox* combo, const QString& text)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            return i;
    return -1;
}

void selectText(QComboBox* combo, const QString& text)
{
    // An empty text clears the selection, and so does a text with no equal item, because
    // exactIndex then gives -1.
    combo->setCurrentIndex(text.isEmpty() ? -1 : exactIndex(combo, text));
}

}  // namespace

void CopyComboList(const QComboBox* source, QComboBox* target)
{
    target->clear();
    for (int i = 0; i < source->count(); ++i)
        target->addItem(source->itemText(i));
}

QString ComboTextAt(int index, const QComboBox* combo, int fallbackIndex)
{
    if (index >= 0 && index < combo->count())
        return combo->itemText(index);
    // fallbackIndex is passed to itemText unchecked; only `index` is range-tested.
    return combo->itemText(fallbackIndex);
}

QString ComboTextByIndex(const QComboBox* combo, int index)
{
    if (combo->count() == 0)
        return QString();
    if (index < 0 || index >= combo->count())
        index = 0;
    return combo->itemText(index);
}

QString FindComboText(const QComboBox* combo, const QString& text)
{
    if (combo->count() == 0)
        return QString();
    const int i = exactIndex(combo, text);
    // With the items "Off", "1" and "2", the text "2" gives "2" and the text "3" matches nothing
    // and gives "Off".
    return combo->itemText(i < 0 ? 0 : i);
}

void SelectComboByText(QComboBox* combo, const QString& text)
{
    // FindComboText falls back to item 0, so in a non-empty list an unknown text selects item 0;
    // only an empty list clears the selection.
    selectText(combo, FindComboText(combo, text));
}

void SelectComboByIndex(QComboBox* combo, int index)
{
    // By position, not by text: an empty item (a missing language text) or
    // one that reads like an earlier item is still the item chosen.
    if (combo->count() == 0)
        index = -1;
    else if (index < 0 || index >= combo->count())
        index = 0;
    combo->setCurrentIndex(index);
}

int ComboIndexOfText(const QComboBox* combo, const QString& text, int def)
{
    if (combo->count() == 0 || text.isEmpty())
        return def;
    const int i = exactIndex(combo, text);
    // def is returned only for an empty list or an empty text; a non-empty text with no match
    // gives 0.
    return i < 0 ? 0 : i;
}

void FillComboItems(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
    // Adding items to an empty QComboBox makes item 0 current, so the index is reset to -1
    // explicitly.
    combo->setCurrentIndex(-1);
}

void FillComboItemsQuietly(QComboBox* combo, const QStringList& items)
{
    // The blocker lives until the function returns, so the clear, the adds and the reset to -1 all
    // run without currentIndexChanged reaching the handlers.
    const QSignalBlocker quiet(combo);
    FillComboItems(combo, items);
}

void SelectComboQuietly(QComboBox* combo, int index)
{
    const QSignalBlocker quiet(combo);
    SelectComboByIndex(combo, index);
}

int ComboIndexOrZero(const QComboBox* combo)
{
    // qMax turns the -1 of an empty selection into 0.
    return qMax(0, combo->currentIndex());
}

QStringList NumberItems(int first, int last, int step)
{
    QStringList items;
    // A step of 0 or less gives an empty list instead of looping forever; NumberItems(5, 20, 5)
    // gives "5", "10", "15" and "20".
    for (int n = first; step > 0 && n <= last; n += step)
        items << QString::number(n);
    return items;
}

void AddComboItemOnce(QComboBox* combo, const QString& text)
{
    if (exactIndex(combo, text) < 0)
        combo->addItem(text);
}

void FillChannelNumberCombo(QComboBox* combo, int highest)
{
    std::vector<int> numbers;
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        const int n = ChannelTable[size_t(i)].ChannelNo;
        // Numbers outside 1..min(highest, 512) are skipped, so a highest of 1000 is still capped
        // at 512.
        if (n >= 1 && n <= qMin(highest, 512))
            numbers.push_back(n);
    }
    // The numbers are sorted because the table's order is kept as it is; equal numbers are not
    // merged.
    std::sort(numbers.begin(), numbers.end());
    QStringList items;
    for (int n : numbers)
        items << QString::number(n);
    if (items.isEmpty())
        items << QStringLiteral("1");
    FillComboItems(combo, items);
}

void FillPatternCombo(QComboBox* combo)
{
    combo->clear();
    combo->addItem(GetBuiltinText(29200));
    // Invalid numbers are left out, so an item's index equals its pattern number only while every
    // lower pattern is valid.
    for (int n = 1; n <= RogerBeepPatternCount; ++n)
        if (ValidPatternNo(n))
            combo->addItem(QString::number(n));
}
