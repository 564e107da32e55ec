#pragma once
// The numbered texts of the user interface. Numbers up to 10000 are read
// from section OTHER of the current language file (the program folder
// followed by LangFilePath) at every lookup, so a language switch takes
// effect at the next lookup; numbers from 10001 are built in, in both
// languages. A missing file, section or key gives the empty text.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <array>

// A text in both languages, indexed by LangIndex (1 English, 2 Chinese;
// entry 0 stays empty).
using BilingualText = std::array<QString, 3>;
// A text in both languages from its English and Chinese (UTF-8) forms.
BilingualText Bilingual(const char* english, const char* chinese);
// The entry of the current LangIndex; English for any index but 2.
QString InLanguage(const BilingualText& text);

// The text of a language key: the language file up to 10000, the built-in
// table above.
QString GetLangText(qint32 key);
// The texts of several keys, in order (the items of a list).
QStringList GetLangTexts(std::initializer_list<qint32> keys);
// A menu caption as a dialog title: without its mnemonic ("&Open...",
// "打开(&O)...") and the trailing dots.
QString DialogTitle(qint32 key);
// The built-in text of a key above 10000 in the current language; "" for a
// key that is not in the table.
QString GetBuiltinText(qint32 key);
// A key of another section of the current language file (MSG, OPTION), read
// as GetLangText reads section OTHER, with a buffer of `bufferSize`
// characters (the value is cut to bufferSize - 1).
QString GetLangSectionText(const QString& section, const QString& key, int bufferSize = 255);
// A text of section OPTION, cut to 254 characters, and of section MSG, cut
// to 511 characters ("" for a missing key).
QString OptionText(qint32 key);
QString MsgText(const QString& key);
// The full path of the current language file.
QString LangFileFullPath();

// The built-in captions of the Close and Help buttons, filled by
// InitButtonCaptions at start-up.
extern BilingualText CloseCaptionText;
extern BilingualText HelpCaptionText;
void InitButtonCaptions();
