#pragma once
// Drop-down list helpers shared by the dialogs. Texts are compared exactly
// and case-sensitively. Selecting an item runs the list's change handlers as
// a user's choice does: dialogs connect their handlers to
// QComboBox::currentIndexChanged, which fires for code and user alike (and
// not when the same item is selected again). SelectComboQuietly is the one
// way to select without them.

#include <QString>
#include <QStringList>

class QComboBox;

// Clears target and gives it the items of source, in order.
void CopyComboList(const QComboBox* source, QComboBox* target);
// Item index; item fallbackIndex when index is below 0 or past the last item.
QString ComboTextAt(int index, const QComboBox* combo, int fallbackIndex);
// "" for an empty list; item index, or item 0 when index is out of range.
QString ComboTextByIndex(const QComboBox* combo, int index);
// "" for an empty list; the first item equal to text, else item 0.
QString FindComboText(const QComboBox* combo, const QString& text);
// Selects the item FindComboText gives; clears the selection when that is "".
void SelectComboByText(QComboBox* combo, const QString& text);
// Selects item `index`, or item 0 for an index outside the list (so a stored
// value beyond the list's range shows the first item); clears the selection
// of an empty list. The safe selection by index.
void SelectComboByIndex(QComboBox* combo, int index);
// def for an empty list or an empty text; the index of the first item equal
// to text; 0 when none is.
int ComboIndexOfText(const QComboBox* combo, const QString& text, int def);
// Clears the list and fills it with `items`, leaving nothing selected
// (current index -1), as a list filled item by item is.
void FillComboItems(QComboBox* combo, const QStringList& items);
// FillComboItems with the change handlers silenced: rebuilding a list is no
// choice of the user's.
void FillComboItemsQuietly(QComboBox* combo, const QStringList& items);
// Selects item `index` (or item 0 when it lies outside the list) with the
// change handlers silenced: showing a stored value without acting on it.
void SelectComboQuietly(QComboBox* combo, int index);
// The list's index as a record stores it: 0 when nothing is selected.
int ComboIndexOrZero(const QComboBox* combo);
// The decimal texts of first, first + step, ... up to last: a list's items.
QStringList NumberItems(int first, int last, int step = 1);
// Appends text unless an item equals it.
void AddComboItemOnce(QComboBox* combo, const QString& text);

// The numbers of the used channels 1..highest (the VFO left out) in
// ascending order; the single item "1" when there is none. Nothing is
// selected afterwards.
void FillChannelNumberCombo(QComboBox* combo, int highest = 512);
// The off text, then the number of every valid roger-beep pattern 1..8.
void FillPatternCombo(QComboBox* combo);
