#pragma once
// Captions and fonts of forms from the numbered language texts.
//
// Each form and control keeps the numbers of its texts in dynamic
// properties, so that applying the language again after a switch finds them:
// - TextKeyProperty: the caption number of the form, a label, a button, a
//   group box, an action (menu item);
// - ToolTipKeyProperty: the tooltip number of a control or an action
//   (toolbar button);
// - TabTextKeysProperty, TabToolTipKeysProperty: on a QTabWidget or QTabBar,
//   one number per tab (a QStringList).
// An action whose text is a number and which has no text key yet (a menu item
// designed with the caption "1041") takes that number as its key the first
// time.

#include <QString>

class QObject;
class QWidget;

inline constexpr char TextKeyProperty[] = "textKey";
inline constexpr char ToolTipKeyProperty[] = "toolTipKey";
inline constexpr char TabTextKeysProperty[] = "tabTextKeys";
inline constexpr char TabToolTipKeysProperty[] = "tabToolTipKeys";

// Sets the text number (and the tooltip number when above 0) of a form,
// control or action.
void SetTextKeys(QObject* object, int textKey, int toolTipKey = 0);

// Gives the form its caption, the font of texts 20 (name) and 21 (size in
// points), and every control its caption and tooltip from their numbers.
// A step that cannot be done (a number that is not numeric, a control
// without a caption) is skipped.
void ApplyLanguageToForm(QWidget* form);

// The captions of the form's CommandOK (text 101) and CommandCancel (text
// 102). False when the form lacks one of them (the other still gets its
// caption).
bool SetDialogButtonCaptions(QWidget* form);
// The built-in Close and Help captions of CommandClose and CommandHelp.
bool SetCloseCaption(QWidget* form);
bool SetHelpCaption(QWidget* form);
bool SetCommonButtonCaptions(QWidget* form);
