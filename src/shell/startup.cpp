#include "shell/startup.h"

#include "data/datafile.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "link/linkstate.h"
#include "link/ports.h"
#include "link/ranges.h"
#include "data/ui/twips.h"
#include "link/testdata.h"
#include "platform/profilefile.h"
#include "platform/userstore.h"
#include "platform/qttexts.h"
#include "platform/safefile.h"
#include "platform/writablefiles.h"
#include "report/printstrings.h"
#include "shell/gridstate.h"
#include "variants/variant.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

QString SkinText;
int HandshakingValue = 0;
int StopBitValue = 0;
int FactoryFres = 0;

namespace {

constexpr int SettingRecordLength = 8;
const QString SetupSection = QStringLiteral("language");

QString ReadSetupValue(const QString& key)
{
    return Profile::readString(MySetupPath(), SetupSection, key, QString(), 512).trimmed();
}

// A whole number from a settings text; `def` when the text is not one.
int SetupNumber(const QString& text, int def = 0)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v >= -32768 && v <= 32767 ? v : def;
}

// "1", "-1" and "True" are a first run; anything else, empty text included, is not.
bool SetupBoolean(const QString& text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v != 0;
}

const QString kWindowSection = QStringLiteral("Settings");

// Fits the window onto its screen once the window system has put its frame
// around it (the first move or resize after showing that reports one), then
// goes away: later moves are the user's.
class FrameFitter : public QObject {
public:
    explicit FrameFitter(QWidget* w) : QObject(w), w_(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == w_ && w_->isVisible()
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                || event->type() == QEvent::Show)
            && w_->frameGeometry().size() != w_->size()) {
            w_->removeEventFilter(this);
            deleteLater();
            QWidget* w = w_;
            QTimer::singleShot(0, w, [w] { FitWindowToScreen(w); });
        }
        return false;
    }

private:
    QWidget* w_;
};

}  // namespace

int LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese && locale.territory() == QLocale::China ? 2 : 1;
}

void SetLanguage(int langIndex)
{
    LangIndex = langIndex == 2 ? 2 : 1;
    LangFilePath = LangIndex == 2 ? QStringLiteral("\\language\\chinese.ini")
                                  : QStringLiteral("\\language\\english.ini");
    UseQtTexts(LangIndex == 2 ? QStringLiteral("zh_CN") : QString());
}

QString SettingFile()
{
    return WritableProgramFile(QStringLiteral("Setting.ini"));
}

void ReadStartupSettings()
{
    FirstRunFlag = SetupBoolean(ReadSetupValue(QStringLiteral("IsFirstRun")));
    SkinText = ReadSetupValue(QStringLiteral("Skin"));
    const QString stored = ReadSetupValue(QStringLiteral("comPort"));
    HandshakingValue = SetupNumber(ReadSetupValue(QStringLiteral("Handshaking")));
    StopBitValue = SetupNumber(ReadSetupValue(QStringLiteral("StopBit")));
    FactoryFres = SetupNumber(ReadSetupValue(QStringLiteral("FactoryFres")));

    ComPortNumber = ResolveStartupPort(stored);
    // One write for both: at most one wait for another program's lock.
    Profile::KeyValues entries;
    if (FirstRunFlag)
        entries.append({QStringLiteral("IsFirstRun"), QStringLiteral("0")});
    entries.append({QStringLiteral("comPort"), ComPortNumber});
    Profile::writeStrings(MySetupPath(), SetupSection, entries);
}

std::array<int, 4> ReadFeatureFlags()
{
    std::array<int, 4> flags{};
    const QString path = SettingFile();
    // A missing file is created empty, as a record file opened for reading
    // and writing is; an unreadable one, or one that is no regular file,
    // simply gives zero flags.
    if (!PathExists(path))
        SaveFileSafely(path, QByteArray());
    // So does a file larger than a settings file can be: it is damaged.
    const QByteArray rec = ReadSettingsFile(path).value_or(QByteArray()).left(SettingRecordLength);
    for (int i = 0; i < 4 && 2 * i + 1 < rec.size(); ++i)
        flags[i] = qFromLittleEndian<qint16>(rec.constData() + 2 * i);
    return flags;
}

bool WriteFeatureFlags()
{
    const QString path = SettingFile();
    QByteArray bytes;
    if (PathExists(path)) {
        // The rest of the file is kept; a file that cannot be read (or is
        // too large to be a settings file) is not replaced, so nothing of it
        // is lost.
        const std::optional<QByteArray> old = ReadSettingsFile(path);
        if (!old)
            return false;
        bytes = *old;
    }
    if (bytes.size() < SettingRecordLength)
        bytes.append(QByteArray(SettingRecordLength - bytes.size(), '\0'));
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(qint16(FeatureFlags[i]), bytes.data() + 2 * i);
    return SaveFileSafely(path, bytes);
}

void RunStartup(const QLocale& systemLocale)
{
    ApplyProgramDirVariable();

    InitIncludeRanges();
    LogEnabled = 0;
    InitMode = 0;
    // The user's decimal separator is left alone: every conversion of the
    // program writes and reads "." on its own.
    SetLanguage(LanguageOfLocale(systemLocale));
    EnteredPassWord.clear();
    InitStartupDefaults();
    ReadBlockSize = 16;
    WriteBlockSize = 16;
    Nt6Flag = 0;

    ReadStartupSettings();

    ClearGridSelection();
    NewData();
    InitEmbeddedInfoDefaults();
    InitBilingualMessages();
    InitButtonCaptions();
    InitPrintStrings();
    CheckFactoryMode();

    FeatureFlags = ReadFeatureFlags();
    FeatureFlags = {0, 0, 0, 0};
}

void RestoreMainWindowPosition(QWidget* w)
{
    const QString store = UserStoreFile();
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    auto value = [&](const char* key, int defPixels) {
        bool ok = false;
        const int twips = Profile::readString(store, kWindowSection, QLatin1String(key)).trimmed().toInt(&ok);
        return ok ? twips / TwipsPerPixel : defPixels;
    };
    const int left = value("MainLeft", 0);
    const int top = value("MainTop", 0);
    // A damaged size (99999999 twips) would make a window the system can
    // hardly draw: no larger than the free area of the screen, and a size of
    // nothing is no size at all.
    auto length = [&](const char* key, int free) {
        const int pixels = value(key, free);
        return pixels > 0 ? qMin(pixels, free) : free;
    };
    const int width = length("MainWidth", area.width());
    const int height = length("MainHeight", area.height());
    w->move(left, top);
    w->resize(width, height);
    // A place on no screen (a monitor since unplugged, a damaged value) would
    // leave the window out of reach: it then starts at the screen's corner.
    bool onScreen = false;
    for (const QScreen* s : QGuiApplication::screens())
        onScreen = onScreen || s->availableGeometry().intersects(QRect(QPoint(left, top), w->size()));
    if (!onScreen && screen)
        w->move(area.topLeft());
    // The title bar and borders are known only once the window is shown.
    new FrameFitter(w);
}

void FitWindowToScreen(QWidget* w)
{
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen || w->isMinimized() || w->isMaximized() || w->isFullScreen())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    const QSize margins = frame.size() - w->size();
    const int width = qMin(w->width(), area.width() - margins.width());
    const int height = qMin(w->height(), area.height() - margins.height());
    if (width != w->width() || height != w->height())
        w->resize(qMax(width, w->minimumWidth()), qMax(height, w->minimumHeight()));
    // Then the whole frame onto the area, the title bar first.
    const QSize outer = w->size() + margins;
    QPoint pos = frame.topLeft();
    pos.setX(qMax(area.left(), qMin(pos.x(), area.left() + area.width() - outer.width())));
    pos.setY(qMax(area.top(), qMin(pos.y(), area.top() + area.height() - outer.height())));
    if (pos != frame.topLeft())
        w->move(pos);
}

void StoreMainWindowPosition(QWidget* w)
{
    if (w->isMinimized())
        return;
    const QString store = UserStoreFile();
    const QPoint pos = w->pos();
    const std::pair<const char*, int> values[] = {{"MainLeft", pos.x()}, {"MainTop", pos.y()},
                                                  {"MainWidth", w->width()}, {"MainHeight", w->height()}};
    // One write for the four: at most one wait for another program's lock.
    Profile::KeyValues entries;
    for (const auto& [key, pixels] : values)
        entries.append({QLatin1String(key), QString::number(pixels * TwipsPerPixel)});
    Profile::writeStrings(store, kWindowSection, entries);
}

void UnloadMainWindow(QWidget* mainWindow)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (int i = tops.size() - 1; i >= 0; --i) {
        QWidget* t = tops.at(i);
        if (t != mainWindow && t->isVisible() && !t->windowFlags().testFlag(Qt::Popup))
            t->close();
    }
    StoreMainWindowPosition(mainWindow);
    WriteFeatureFlags();
}
