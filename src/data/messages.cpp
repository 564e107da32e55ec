#include "data/messages.h"

#include "platform/messageservice.h"

BilingualMessages MessageTable;

namespace {

BilingualText both(const char* english, const char* chinese)
{
    return {QString(), QString::fromUtf8(english), QString::fromUtf8(chinese)};
}

}  // namespace

void InitBilingualMessages()
{
    BilingualMessages& m = MessageTable;
    m.OperationTitle[0] = BilingualText{};
    m.OperationTitle[1] = both("Read data from radio", "从对讲机读取数据");
    m.OperationTitle[2] = both("Write data to radio", "向对讲机写入数据");
    m.OperationTitle[3] = BilingualText{};
    m.ProgressLabelText = both("Completion percentage:", "完成进度:");
    m.ReadConfirmText = both("Read data from radio.\r\nDo you wish continue?",
                             "从对讲机读取数据。\r\n是否继续？");
    m.WriteConfirmText = both("Write data to radio.\r\nDo you wish continue?",
                              "向对讲机写入数据。\r\n是否继续？");
    m.ModelWrongText = both("Model type is wrong. Overwrite?", "机型类型错误。");
    m.VersionWrongText = both("Version is wrong.", "版本错误。");
    m.BandErrorText = both("Band Error!", "频段错误！");
    m.ResetAllText = both("All data will be reset.", "所有数据将被重置。");
    m.FileErrorText = both("file error.", "文件错误。");
    m.OverwriteText = both("file will be Overwrite,Continue?", "文件将被覆盖，是否继续？");
    m.ModifiedText = both("File has been modify,save it now?", "当前文件已被修改，是否现在保存？");
    m.DataFileText = both("Data File", "数据文件");
    m.FreqClearedText = both("Frequency data will be cleared.", "频率数据将被清除。");
    m.WarningText = both("Warning", "警告");
}

void ShowFileError()
{
    ShowMessage(InLanguage(MessageTable.FileErrorText));
}
