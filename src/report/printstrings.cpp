/*
 * Defines the bilingual text tables of the report and its dialog, and fills them from fixed
 * English and Chinese pairs in InitPrintStrings. OnOffText maps 0 and 1 to OFF and ON in the
 * current language. SetOkCancelCaptions writes the OK and Cancel captions into any form's buttons,
 * which it finds by their object names.
 */
#include "report/printstrings.h"

#include "variants/variant.h"

#include <QAbstractButton>
#include <QWidget>

BilingualText FileNameText;
BilingualText SelectAllText;
BilingualText ClearAllText;
BilingualText PrinterSetText;
BilingualText ChannelItemText;
BilingualText VhfChannelItemText;
BilingualText RadioChannelItemText;
BilingualText OptionItemText;
BilingualText DtmfItemText;
BilingualText TwoToneItemText;
BilingualText FiveToneItemText;
BilingualText CommBookItemText;
BilingualText EmbeddedMessageItemText;
BilingualText ReportTitle;
BilingualText OkText;
BilingualText CancelText;
BilingualText ModelTypeText;
BilingualText FrequencyText;
BilingualText NoPrintItemMessage;

namespace {

// Private to this file; other code reaches them only through OnOffText.
BilingualText OffText;
BilingualText OnText;

}  // namespace

void InitPrintStrings()
{
    FileNameText = Bilingual("File Name", "文件名");
    SelectAllText = Bilingual("Select &All", "选择所有(&A)");
    ClearAllText = Bilingual("&Clear All", "清除所有(&C)");
    PrinterSetText = Bilingual("&Set", "设置(&S)");
    ChannelItemText = Bilingual("Channel Infomation", "UHF信道信息");
    VhfChannelItemText = Bilingual("VHF Channel Infomation", "VHF信道信息");
    RadioChannelItemText = Bilingual("Radio Channel Infomation", "Radio信道信息");
    OptionItemText = Bilingual("Option", "功能设定");
    DtmfItemText = Bilingual("DTMF", "DTMF");
    TwoToneItemText = Bilingual("2Tone", "2Tone");
    FiveToneItemText = Bilingual("5Tone", "5Tone");
    CommBookItemText = Bilingual("Communication Book", "通信簿");
    EmbeddedMessageItemText = Bilingual("Embedded Message", "嵌入信息");
    // "ZR_512H" or "ZR_512L": the program title of this build.
    const QString program = CurrentVariant().programTitle;
    // ReportTitle is filled entry by entry, English at 1 and Chinese at 2, because each entry
    // joins the build's program title to a fixed phrase.
    ReportTitle[1] = program + QStringLiteral(" Radio Programming Information");
    ReportTitle[2] = program + QString::fromUtf8(" 对讲机编程信息");
    OkText = Bilingual("&OK", "确定(&O)");
    CancelText = Bilingual("&Cancel", "取消(&C)");
    ModelTypeText = Bilingual("Model Type", "机型类型");
    FrequencyText = Bilingual("Frequency", "频率");
    NoPrintItemMessage = Bilingual("Please select printing items.", "请选择打印项目。");
    OffText = Bilingual("OFF", "关");
    OnText = Bilingual("ON", "开");
}

QString OnOffText(int value)
{
    if (value == 0)
        return InLanguage(OffText);
    // Only 0 and 1 are mapped; every other value falls through to the empty string.
    if (value == 1)
        return InLanguage(OnText);
    return {};
}

void SetOkCancelCaptions(QWidget* form)
{
    // findChild searches all descendants by object name. A form without Command1 or Command2
    // simply keeps that button as it is.
    if (auto* ok = form->findChild<QAbstractButton*>(QStringLiteral("Command1")))
        ok->setText(InLanguage(OkText));
    if (auto* cancel = form->findChild<QAbstractButton*>(QStringLiteral("Command2")))
        cancel->setText(InLanguage(CancelText));
}
