#pragma once
// A read-only view of a loaded form's controls by their object names
// ("Combo1_3", "Label1_0", "MSFlexGrid1"). The printed report reads the
// dialogs it loads without showing them through it, and tests read forms
// with it. A name that finds no control gives an empty text, an empty list,
// -1 or 0.

#include <QString>
#include <QStringList>

class QWidget;

class FormView {
public:
    explicit FormView(const QWidget* form) : form_(form) {}

    // The form's window title.
    QString caption() const;
    // A label's, button's, group box's or check box's caption, a line
    // edit's or text box's text or a combo box's current text.
    QString text(const QString& name) const;
    // A combo box's items in order.
    QStringList items(const QString& name) const;
    // A combo box's current index (-1 when nothing is selected).
    int listIndex(const QString& name) const;
    // A check box's value: 1 checked, 0 not, 2 greyed (a tri-state box).
    int value(const QString& name) const;
    // The text of a grid's cell (any item view: QTableWidget, QTableView; a
    // FlexGrid by its own numbering, header row and number column being 0).
    QString cell(const QString& name, int row, int column) const;
    // True when the control is hidden in the form (whether or not the form
    // itself is shown).
    bool isHidden(const QString& name) const;
    // The control itself, or nullptr.
    QWidget* control(const QString& name) const;

private:
    const QWidget* form_;
};
