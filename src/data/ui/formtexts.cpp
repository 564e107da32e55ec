/*
 * Applies the language texts to a form and its children, using text keys held as numbers in object
 * properties. ApplyLanguageToForm sets the form's title, then its font family and size from
 * language texts 20 and 21, and walks every descendant. Actions and labels take their key only
 * from a whole-number property, tab widgets and tab bars take theirs from per-tab key lists, and
 * other widgets take the leading number of their property. SetTextKeys stores such keys, and the
 * caption helpers find the standard command buttons by object name and report whether they were
 * there.
 */
#include "data/ui/formtexts.h"

#include "data/langtext.h"
#include "data/texthelpers.h"
#include "platform/numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <optional>

namespace {

// The key of a property that must be a whole number text.
std::optional<qint32> numericKey(const QVariant& v)
{
    const QString text = v.toString();
    // Only a text that is a whole number gives a key; anything else gives nullopt.
    if (!IsNumericText(text))
        return std::nullopt;
    return LongOrDefault(text, 0);
}

// The key of a control's property: the leading number of its text, rounded;
// 0 when the text does not start with a number.
qint32 leadingKey(const QVariant& v)
{
    // The text is trimmed before its leading number is read, and the number is then rounded with
    // RoundHalfEven.
    const double n = LeadingNumber(v.toString().trimmed(), 0);
    return qint32(RoundHalfEven(n));
}

bool setCaption(QObject* o, const QString& text)
{
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(text);
    else if (auto* d = qobject_cast<QDockWidget*>(o))
        d->setWindowTitle(text);
    else
        return false;
    // True tells that the object had a caption to set; the callers in this file ignore it.
    return true;
}

void applyToAction(QAction* a)
{
    if (a->isSeparator())
        return;
    // Once a key is stored, later passes read the key and not the already translated text.
    if (auto key = numericKey(a->property(TextKeyProperty))) {
        a->setText(GetLangText(*key));
    } else if (IsNumericText(a->text())) {
        // An action whose text is itself a number takes that number as its key, so a later
        // language change still finds the key after its text was replaced.
        a->setProperty(TextKeyProperty, a->text().trimmed());
        a->setText(GetLangText(LongOrDefault(a->text(), 0)));
    }
    if (auto key = numericKey(a->property(ToolTipKeyProperty)))
        a->setToolTip(GetLangText(*key));
}

template <typename Tabs>
void applyToTabs(Tabs* tabs)
{
    const QStringList textKeys = tabs->property(TabTextKeysProperty).toStringList();
    const QStringList tipKeys = tabs->property(TabToolTipKeysProperty).toStringList();
    for (int i = 0; i < tabs->count(); ++i) {
        if (i < textKeys.size())
            if (auto key = numericKey(textKeys[i]))
                tabs->setTabText(i, GetLangText(*key));
        if (i < tipKeys.size())
            if (auto key = numericKey(tipKeys[i]))
                tabs->setTabToolTip(i, GetLangText(*key));
    }
}

void applyToWidget(QWidget* w, const QFont& formFont)
{
    // Controls with a font of their own take the form's name and size.
    if (w->testAttribute(Qt::WA_SetFont)) {
        QFont f = w->font();
        f.setFamily(formFont.family());
        if (formFont.pointSize() > 0)
            f.setPointSize(formFont.pointSize());
        w->setFont(f);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (auto key = numericKey(label->property(TextKeyProperty)))
            label->setText(GetLangText(*key));
        // A label stops here, so its tooltip key is never applied.
        return;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        applyToTabs(tabs);
        return;
    }
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        applyToTabs(bar);
        return;
    }
    const qint32 key = leadingKey(w->property(TextKeyProperty));
    // A key of 0 or less, including a text that does not start with a number, leaves the caption
    // as it is.
    if (key > 0)
        setCaption(w, GetLangText(key));
    const qint32 tip = leadingKey(w->property(ToolTipKeyProperty));
    if (tip > 0)
        w->setToolTip(GetLangText(tip));
}

QAbstractButton* button(QWidget* form, const char* name)
{
    // findChild also searches the grandchildren, so the button may sit inside any container of the
    // form.
    return form->findChild<QAbstractButton*>(QLatin1String(name));
}

bool setButtonText(QWidget* form, const char* name, const QString& text)
{
    QAbstractButton* b = button(form, name);
    if (!b)
        return false;
    b->setText(text);
    return true;
}

}  // namespace

void SetTextKeys(QObject* object, int textKey, int toolTipKey)
{
    object->setProperty(TextKeyProperty, QString::number(textKey));
    // The text key is always stored; a tooltip key only when it is positive.
    if (toolTipKey > 0)
        object->setProperty(ToolTipKeyProperty, QString::number(toolTipKey));
}

void ApplyLanguageToForm(QWidget* form)
{
    if (auto key = numericKey(form->property(TextKeyProperty)))
        form->setWindowTitle(GetLangText(*key));

    QFont font = form->font();
    const QString family = GetLangText(20);
    // An empty family text or a size of 0 or less keeps the form's own value.
    if (!family.isEmpty())
        font.setFamily(family);
    const qint32 size = LongOrDefault(GetLangText(21), 0);
    if (size > 0)
        font.setPointSize(size);
    form->setFont(font);

    // findChildren is recursive, so nested widgets and actions in menus are reached too.
    const QList<QObject*> children = form->findChildren<QObject*>();
    for (QObject* o : children) {
        if (auto* a = qobject_cast<QAction*>(o))
            applyToAction(a);
        else if (auto* w = qobject_cast<QWidget*>(o))
            applyToWidget(w, font);
    }
}

bool SetDialogButtonCaptions(QWidget* form)
{
    const bool ok = setButtonText(form, "CommandOK", GetLangText(101));
    const bool cancel = setButtonText(form, "CommandCancel", GetLangText(102));
    // Both buttons are set before the results are combined, so a missing OK button does not stop
    // the Cancel caption.
    return ok && cancel;
}

bool SetCloseCaption(QWidget* form)
{
    return setButtonText(form, "CommandClose", InLanguage(CloseCaptionText));
}

bool SetHelpCaption(QWidget* form)
{
    return setButtonText(form, "CommandHelp", InLanguage(HelpCaptionText));
}

bool SetCommonButtonCaptions(QWidget* form)
{
    const bool close = SetCloseCaption(form);
    const bool help = SetHelpCaption(form);
    // Close and Help are both set first, and the result is true only when both buttons exist.
    return close && help;
}
