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

BilingualText OffText;
BilingualText OnText;

void Fill(BilingualText& table, const char* english, const char* chinese)
{
    table[1] = QString::fromUtf8(english);
    table[2] = QString::fromUtf8(chinese);
}

}  // namespace

void InitPrintStrings()
{
    Fill(FileNameText, "File Name", "文件名");
    Fill(SelectAllText, "Select &All", "选择所有(&A)");
    Fill(ClearAllText, "&Clear All", "清除所有(&C)");
    Fill(PrinterSetText, "&Set", "设置(&S)");
    Fill(ChannelItemText, "Channel Infomation", "UHF信道信息");
    Fill(VhfChannelItemText, "VHF Channel Infomation", "VHF信道信息");
    Fill(RadioChannelItemText, "Radio Channel Infomation", "Radio信道信息");
    Fill(OptionItemText, "Option", "功能设定");
    Fill(DtmfItemText, "DTMF", "DTMF");
    Fill(TwoToneItemText, "2Tone", "2Tone");
    Fill(FiveToneItemText, "5Tone", "5Tone");
    Fill(CommBookItemText, "Communication Book", "通信簿");
    Fill(EmbeddedMessageItemText, "Embedded Message", "嵌入信息");
    // "ZR_512H" or "ZR_512L": the program title of this build.
    const QString program = CurrentVariant().programTitle;
    ReportTitle[1] = program + QStringLiteral(" Radio Programming Information");
    ReportTitle[2] = program + QString::fromUtf8(" 对讲机编程信息");
    Fill(OkText, "&OK", "确定(&O)");
    Fill(CancelText, "&Cancel", "取消(&C)");
    Fill(ModelTypeText, "Model Type", "机型类型");
    Fill(FrequencyText, "Frequency", "频率");
    Fill(NoPrintItemMessage, "Please select printing items.", "请选择打印项目。");
    Fill(OffText, "OFF", "关");
    Fill(OnText, "ON", "开");
}

QString OnOffText(int value)
{
    if (value == 0)
        return InLanguage(OffText);
    if (value == 1)
        return InLanguage(OnText);
    return {};
}

void SetOkCancelCaptions(QWidget* form)
{
    if (auto* ok = form->findChild<QAbstractButton*>(QStringLiteral("Command1")))
        ok->setText(InLanguage(OkText));
    if (auto* cancel = form->findChild<QAbstractButton*>(QStringLiteral("Command2")))
        cancel->setText(InLanguage(CancelText));
}
