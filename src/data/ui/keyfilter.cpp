/*
 * Filters what reaches a line edit and turns Enter into a Tab. A KeyFilter, a child of the box
 * found again by a fixed object name, owns the rule and installs both an event filter for keys and
 * a FilterValidator that reads the same rule through a pointer, so input method text meets the
 * same check as typed keys. KeyFilterAccepts is the per-character test that both use. EnterFilter
 * gives other controls the Enter behaviour, and MoveFocusOn sends a synthetic Tab so the control's
 * own focus handling moves on.
 */
#include "data/ui/keyfilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

// The object names mark the filters so that InstallKeyFilter can find and replace a box's filter,
// and InstallEnterMovesFocus installs its filter only once.
const char* const kFilterName = "zrKeyFilter";
const char* const kEnterFilterName = "zrEnterMovesFocus";

bool IsEnter(const QKeyEvent* k)
{
    // Shift is allowed, so Shift+Enter also moves on; Ctrl, Alt and Meta combinations are left to
    // the box and the window.
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Copy, cut and paste by any of their keys.
bool IsClipboardKey(const QKeyEvent* k)
{
    if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut)
        || k->matches(QKeySequence::Paste))
        return true;
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    const int key = k->key();
    // The letters are checked by key as well, so Ctrl+C, Ctrl+V and Ctrl+X are dropped even where
    // the platform binds copy, cut and paste to other keys.
    if ((m & Qt::ControlModifier) && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X))
        return true;
    if (key == Qt::Key_Insert && (m & (Qt::ShiftModifier | Qt::ControlModifier)))
        return true;
    if (key == Qt::Key_Delete && (m & Qt::ShiftModifier))
        return true;
    // The raw control codes 3, 22 and 24, whatever key produced them.
    const QString t = k->text();
    return t.size() == 1 && (t.at(0).unicode() == 3 || t.at(0).unicode() == 22 || t.at(0).unicode() == 24);
}

QChar Adjusted(const KeyFilterSpec& spec, QChar ch)
{
    // Upper-casing is the only adjustment; without it the character passes as typed.
    return spec.upperCase ? ch.toUpper() : ch;
}

// Checks only what an edit adds to the box's text, so a box loaded from a
// record with a character outside its set still takes edits. It belongs to
// the filter whose rule it reads and goes with it.
class FilterValidator : public QValidator {
public:
    // The validator is a child of the KeyFilter and reads the KeyFilter's own spec, so both end
    // together and the pointer never outlives what it points to.
    FilterValidator(QLineEdit* box, const KeyFilterSpec* spec, QObject* owner)
        : QValidator(owner), spec_(spec), old_(box->text())
    {
        // The box's text has already changed when an edit is validated, so
        // keep the text before it.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { old_ = text; });
    }

    State validate(QString& input, int&) const override
    {
        const QString& old = old_;
        int prefix = 0;
        // The common start and end of the old and new text leave the inserted range: old "AB12",
        // input "AB9912" gives prefix 2 and suffix 2, so "99" is checked.
        while (prefix < old.size() && prefix < input.size() && old.at(prefix) == input.at(prefix))
            ++prefix;
        int suffix = 0;
        // The suffix may not reach into the prefix: old "AA", input "AAA" gives prefix 2 and
        // suffix 0, so only the third "A" is checked.
        while (suffix < old.size() - prefix && suffix < input.size() - prefix
               && old.at(old.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
            ++suffix;
        // The text starts as the old text less what the edit replaced, and each accepted character
        // is inserted in place so the rule sees the text grown so far.
        QString text = old.left(prefix) + old.right(suffix);
        for (int i = prefix; i < input.size() - suffix; ++i) {
            const QChar ch = Adjusted(*spec_, input.at(i));
            // One refused character rejects the whole edit.
            if (!KeyFilterAccepts(*spec_, ch, text))
                return Invalid;
            // The upper-cased character is written back, so the box stores the adjusted text.
            input[i] = ch;
            text.insert(i, ch);
        }
        // A pure deletion has no inserted range and is always accepted.
        return Acceptable;
    }

private:
    const KeyFilterSpec* spec_;
    QString old_;
};

class KeyFilter : public QObject {
public:
    // The spec is moved into the member before the validator takes its address; the box is the
    // parent, so the filter lives as long as the box.
    KeyFilter(QLineEdit* box, KeyFilterSpec spec) : QObject(box), box_(box), spec_(std::move(spec))
    {
        setObjectName(QString::fromLatin1(kFilterName));
        box->setValidator(new FilterValidator(box, &spec_, this));
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setDragEnabled(false);
        // A maxLength of 0 keeps the box's own limit.
        if (spec_.maxLength > 0)
            box->setMaxLength(spec_.maxLength);
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        switch (event->type()) {
        // Accepting ShortcutOverride makes Qt deliver the key to the box as a KeyPress instead of
        // firing a window shortcut, and keyPress then swallows it.
        case QEvent::ShortcutOverride: {
            // Take the clipboard keys from any window shortcut, then drop them.
            auto* k = static_cast<QKeyEvent*>(event);
            if (IsClipboardKey(k)) {
                k->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: {
            QPointer<QLineEdit> box = box_;
            // The selection is deferred by a zero timer so it runs after the focus event and
            // whatever caused it have been handled; the QPointer covers a box deleted before the
            // timer fires, and hasFocus skips it when focus already moved on.
            QTimer::singleShot(0, box_, [box] {
                if (box && box->hasFocus())
                    box->selectAll();
            });
            return false;
        }
        default:
            return false;
        }
    }

private:
    bool keyPress(QKeyEvent* k)
    {
        if (IsClipboardKey(k))
            return true;
        if (IsEnter(k)) {
            // Enter is consumed, so the dialog's default button never sees it.
            MoveFocusOn(box_);
            return true;
        }
        const QString text = k->text();
        // Keys without text (arrows, function keys) and Ctrl or Alt combinations go to the box
        // unchanged.
        if (text.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        if (text.size() == 1 && text.at(0).unicode() < 32)
            return false;  // Backspace, Tab and other control codes act as usual
        QString typed;
        QString current = box_->text();
        // The selection is removed first because the typed characters will replace it, so the rule
        // sees the text as it will be.
        if (box_->hasSelectedText())
            current.remove(box_->selectionStart(), box_->selectedText().size());
        for (QChar ch : text) {
            ch = Adjusted(spec_, ch);
            if (!KeyFilterAccepts(spec_, ch, current + typed))
                return true;
            typed += ch;
        }
        // When upper-casing changed nothing and no focus move is due, the box inserts the key
        // itself; otherwise the adjusted text is inserted here, so "a" becomes "A".
        if (typed == text && !spec_.moveOnAfterChar)
            return false;
        const QString before = box_->text();
        box_->insert(typed);
        // The focus moves on only when the text really changed, so a full box keeps the focus.
        if (spec_.moveOnAfterChar && box_->text() != before)
            MoveFocusOn(box_);
        return true;
    }

    QLineEdit* box_;
    KeyFilterSpec spec_;
};

class EnterFilter : public QObject {
public:
    explicit EnterFilter(QWidget* control) : QObject(control)
    {
        setObjectName(QString::fromLatin1(kEnterFilterName));
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
            MoveFocusOn(static_cast<QWidget*>(watched));
            return true;
        }
        return false;
    }
};

}  // namespace

bool KeyFilterAccepts(const KeyFilterSpec& spec, QChar ch, const QString& text)
{
    // Adjusting twice changes nothing, so callers may pass raw or adjusted characters.
    ch = Adjusted(spec, ch);
    // asciiOnly is tested before a custom rule, so that rule never sees a character above 127.
    if (spec.asciiOnly && ch.unicode() > 127)
        return false;
    if (spec.accept)
        return spec.accept(ch, text);
    if (spec.allowed.isEmpty())
        return ch.unicode() >= 32;
    return spec.allowed.contains(ch);
}

KeyFilterSpec CharSetFilter(const QString& allowed, int maxLength, bool upperCase)
{
    KeyFilterSpec spec;
    spec.allowed = allowed;
    spec.asciiOnly = true;
    spec.maxLength = maxLength;
    spec.upperCase = upperCase;
    return spec;
}

KeyFilterSpec PrintableFilter(int maxLength, const QString& refused)
{
    KeyFilterSpec spec;
    spec.asciiOnly = true;
    spec.maxLength = maxLength;
    if (!refused.isEmpty())
        spec.accept = [refused](QChar ch, const QString&) { return ch.unicode() >= 32 && !refused.contains(ch); };
    return spec;
}

void InstallKeyFilter(QLineEdit* box, KeyFilterSpec spec)
{
    if (!box)
        return;
    // Only a direct child is looked for; the old filter's event filter and validator are detached
    // before it is deleted, and the new filter installs its own.
    if (auto* old = box->findChild<QObject*>(QString::fromLatin1(kFilterName), Qt::FindDirectChildrenOnly)) {
        box->removeEventFilter(old);
        box->setValidator(nullptr);
        delete old;
    }
    new KeyFilter(box, std::move(spec));
}

void InstallEnterMovesFocus(QWidget* control)
{
    if (control && !control->findChild<QObject*>(QString::fromLatin1(kEnterFilterName), Qt::FindDirectChildrenOnly))
        new EnterFilter(control);
}

void MoveFocusOn(QWidget* control, bool back)
{
    if (!control)
        return;
    // The synthetic Tab has no text, so a KeyFilter on the control lets it pass, and sendEvent
    // delivers it at once.
    QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                  back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(control, &tab);
}
