/*
 * Reads the values of a loaded form's controls by object name and never changes them. Each reader
 * first resolves the name through control(), which searches every descendant of the form, then
 * casts the widget to the kinds it knows. A missing or unmatched widget falls through every cast
 * to the empty default. cell prefers a FlexGrid's own numbering and otherwise asks an item view's
 * model.
 */
#include "data/ui/formview.h"

#include "data/ui/flexgrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QWidget* FormView::control(const QString& name) const
{
    // findChild searches recursively, so a control inside a group box is found as well; a null
    // form finds nothing.
    return form_ ? form_->findChild<QWidget*>(name) : nullptr;
}

QString FormView::caption() const
{
    return form_ ? form_->windowTitle() : QString();
}

QString FormView::text(const QString& name) const
{
    QWidget* w = control(name);
    // qobject_cast of a null widget gives null, so a name that finds no control passes every test
    // and ends in the empty string.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    return QString();
}

QStringList FormView::items(const QString& name) const
{
    QStringList list;
    if (auto* c = qobject_cast<QComboBox*>(control(name)))
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
    return list;
}

int FormView::listIndex(const QString& name) const
{
    auto* c = qobject_cast<QComboBox*>(control(name));
    return c ? c->currentIndex() : -1;
}

int FormView::value(const QString& name) const
{
    QWidget* w = control(name);
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->checkState() == Qt::PartiallyChecked ? 2 : c->checkState() == Qt::Checked ? 1 : 0;
    auto* b = qobject_cast<QAbstractButton*>(w);
    // Radio and toggle buttons give 1 when checked; any other widget, or none, gives 0.
    return b && b->isChecked() ? 1 : 0;
}

QString FormView::cell(const QString& name, int row, int column) const
{
    // A FlexGrid counts its header row and number column as row and column 0.
    if (auto* grid = qobject_cast<FlexGrid*>(control(name)))
        return grid->TextMatrix(row, column);
    auto* v = qobject_cast<QAbstractItemView*>(control(name));
    if (!v || !v->model())
        return QString();
    // An index outside the model is invalid, and its data converts to an empty string.
    return v->model()->index(row, column).data(Qt::DisplayRole).toString();
}

bool FormView::isHidden(const QString& name) const
{
    QWidget* w = control(name);
    // Visibility is judged up to the form only, so a control of an unshown dialog counts as shown
    // unless it or a parent below the form is hidden.
    return !w || !w->isVisibleTo(form_);
}
