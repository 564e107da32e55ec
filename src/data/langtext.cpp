#include "data/langtext.h"

#include "data/state.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QRegularExpression>

BilingualText CloseCaptionText;
BilingualText HelpCaptionText;

namespace {

struct BuiltinEntry {
    qint32 key;
    const char* english;
    const char* chinese;
};

// The captions of the roger-beep editor, of the main window's entry to it,
// and the off and none texts of the pattern and frequency lists.
const BuiltinEntry kBuiltinTexts[] = {
    {10221, "&Roger Beep", "RB音(&R)"},
    {12014, "Roger Beep", "RB音"},
    {29000, "Roger Beep", "RB音"},
    {29001, "RB Tone", "RB音"},
    {29002, "Recycle Times", "循环次数"},
    {29003, "Inter Time[ms]", "间隔时间[ms]"},
    {29004, "Frequency[Hz]", "频率[Hz]"},
    {29005, "Tone Long[ms]", "音长[ms]"},
    {29006, "&Play", "播放(&P)"},
    {29007, "&Stop", "停止(&S)"},
    {29100, "First Tone", "第一个音"},
    {29101, "Second Tone", "第二个音"},
    {29102, "Third Tone", "第三个音"},
    {29103, "Fourth Tone", "第四个音"},
    {29104, "Fifth Tone", "第五个音"},
    {29105, "Sixth Tone", "第六个音"},
    {29106, "Seventh Tone", "第七个音"},
    {29107, "Eighth Tone", "第八个音"},
    {29108, "Ninth Tone", "第九个音"},
    {29109, "Tenth Tone", "第十个音"},
    {29110, "Eleventh Tone", "第十一个音"},
    {29111, "Twelfth Tone", "第十二个音"},
    {29112, "Thirteenth Tone", "第十三个音"},
    {29113, "Fourteenth Tone", "第十四个音"},
    {29200, "Off", "关"},
    {29201, "None", "无"},
};

}  // namespace

BilingualText Bilingual(const char* english, const char* chinese)
{
    return {QString(), QString::fromUtf8(english), QString::fromUtf8(chinese)};
}

QString InLanguage(const BilingualText& text)
{
    return LangIndex == 2 ? text[2] : text[1];
}

QString LangFileFullPath()
{
    return ProgramFilePath(LangFilePath);
}

QString GetLangSectionText(const QString& section, const QString& key, int bufferSize)
{
    // The profile read trims the value, removes surrounding quotes and cuts
    // it to the buffer. Blanks that stood inside the quotes then lose the
    // leading ones only: a trailing blank of a quoted text is part of it.
    QString value = Profile::readString(LangFileFullPath(), section, key, QString(), bufferSize);
    int lead = 0;
    while (lead < value.size() && value[lead] == QLatin1Char(' '))
        ++lead;
    return value.mid(lead);
}

QString OptionText(qint32 key)
{
    return GetLangSectionText(QStringLiteral("OPTION"), QString::number(key), 255);
}

QString MsgText(const QString& key)
{
    return GetLangSectionText(QStringLiteral("MSG"), key, 512);
}

QString GetLangText(qint32 key)
{
    if (key > 10000)
        return GetBuiltinText(key);
    return GetLangSectionText(QStringLiteral("OTHER"), QString::number(key), 255);
}

QStringList GetLangTexts(std::initializer_list<qint32> keys)
{
    QStringList texts;
    for (qint32 key : keys)
        texts << GetLangText(key);
    return texts;
}

QString GetBuiltinText(qint32 key)
{
    for (const BuiltinEntry& e : kBuiltinTexts) {
        if (e.key == key)
            return QString::fromUtf8(LangIndex == 2 ? e.chinese : e.english);
    }
    return QString();
}

void InitButtonCaptions()
{
    CloseCaptionText = {QString(), QStringLiteral("&Close"), QStringLiteral("关闭(&C)")};
    HelpCaptionText = {QString(), QStringLiteral("&Help"), QStringLiteral("帮助(&H)")};
}

QString DialogTitle(qint32 key)
{
    QString t = GetLangText(key);
    t.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    t.remove(QLatin1Char('&'));
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.trimmed();
}
