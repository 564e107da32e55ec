/*
 * Holds the program's built-in messages in English and Chinese in the global MessageTable. Every
 * entry stays empty until InitBilingualMessages fills it. Each text is built with Bilingual, which
 * leaves index 0 empty, so InLanguage picks the Chinese or English form at the time of each call,
 * as ShowFileError does.
 */
#include "data/messages.h"

#include "platform/messageservice.h"

BilingualMessages MessageTable;

void InitBilingualMessages()
{
    BilingualMessages& m = MessageTable;
    // The operations without a title are set empty here too, so a second call leaves the whole
    // table in the same state as the first.
    m.OperationTitle[0] = BilingualText{};
    m.OperationTitle[1] = Bilingual("Read data from radio", "从对讲机读取数据");
    m.OperationTitle[2] = Bilingual("Write data to radio", "向对讲机写入数据");
    m.OperationTitle[3] = BilingualText{};
    m.ProgressLabelText = Bilingual("Completion percentage:", "完成进度:");
    m.ReadConfirmText = Bilingual("Read data from radio.\r\nDo you wish continue?",
                             "从对讲机读取数据。\r\n是否继续？");
    m.WriteConfirmText = Bilingual("Write data to radio.\r\nDo you wish continue?",
                              "向对讲机写入数据。\r\n是否继续？");
    m.ModelWrongText = Bilingual("Model type is wrong. Overwrite?", "机型类型错误。");
    m.VersionWrongText = Bilingual("Version is wrong.", "版本错误。");
    m.BandErrorText = Bilingual("Band Error!", "频段错误！");
    m.ResetAllText = Bilingual("All data will be reset.", "所有数据将被重置。");
    m.FileErrorText = Bilingual("file error.", "文件错误。");
    m.OverwriteText = Bilingual("file will be Overwrite,Continue?", "文件将被覆盖，是否继续？");
    m.ModifiedText = Bilingual("File has been modify,save it now?", "当前文件已被修改，是否现在保存？");
    m.DataFileText = Bilingual("Data File", "数据文件");
    m.FreqClearedText = Bilingual("Frequency data will be cleared.", "频率数据将被清除。");
    m.WarningText = Bilingual("Warning", "警告");
    // The caller fills the four placeholders, and the lines are joined with CR LF.
    m.OutOfBandText = Bilingual(
        "%1: %2 lies outside the band, %3.\r\nChannels outside the band: %4.\r\n"
        "Nothing has been written to the radio. Correct these channels first.",
        "%1：%2 超出频段 %3。\r\n超出频段的信道数：%4。\r\n未向对讲机写入任何数据，请先修改这些信道。");
    m.ChannelNumberText = Bilingual("Channel %1", "信道 %1");
}

void ShowFileError()
{
    // The language is chosen when the message is shown: Chinese for LangIndex 2, English
    // otherwise.
    ShowMessage(InLanguage(MessageTable.FileErrorText));
}
