// Time from process start to the main window shown: the program is started
// again and again as a fresh process (the same code as ZR_512H, in this
// binary), which reports the moment its main window is shown; the figure is
// that moment minus the moment just before the process was started. Measured
// with the shipped language files, then with language files grown to 1 MB
// (a section of filler keys at their end), which shows what a lookup of a
// language text costs.
//
//   startup_bench [runs]     (default 20; QT_QPA_PLATFORM decides the display)

#include "shell/programmain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

qint64 MonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDir src(from);
    if (!src.exists() || !QDir().mkpath(to))
        return false;
    for (const QString& name : src.entryList(QDir::Files))
        if (!QFile::copy(src.filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

// Grows every language file in `folder` to `size` bytes with a section of
// filler keys at its end.
bool GrowLanguageFiles(const QString& folder, qint64 size)
{
    for (const QString& name : {QStringLiteral("english.ini"), QStringLiteral("chinese.ini")}) {
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::Append))
            return false;
        QByteArray filler("\r\n[FILLER]\r\n");
        for (int k = 0; f.size() + filler.size() < size; ++k) {
            filler += "filler" + QByteArray::number(k) + "=" + QByteArray(40, 'x') + "\r\n";
            if (filler.size() > 65536) {
                if (f.write(filler) != filler.size())
                    return false;
                filler.clear();
            }
        }
        if (f.write(filler) != filler.size())
            return false;
    }
    return true;
}

// The start-up times of `runs` fresh processes, sorted; empty on a failure.
std::vector<double> TimeStartups(const QString& self, const QProcessEnvironment& env, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        const qint64 before = MonotonicNs();
        p.start(self, {QStringLiteral("--child")});
        if (!p.waitForFinished(120000)) {
            std::fprintf(stderr, "run %d did not finish\n", i);
            return {};
        }
        const QByteArray out = p.readAllStandardOutput();
        const int at = out.indexOf("shown ");
        if (at < 0) {
            std::fprintf(stderr, "run %d: no window shown\n%s\n", i, p.readAllStandardError().constData());
            return {};
        }
        const qint64 shown = out.mid(at + 6).trimmed().toLongLong();
        ms.push_back(double(shown - before) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void Print(const char* what, const QProcessEnvironment& env, const std::vector<double>& ms)
{
    std::printf("process start to main window shown, %s (%s, %d runs): min %.1f ms, median %.1f ms, max %.1f ms\n",
                what, qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), int(ms.size()), ms.front(),
                ms[ms.size() / 2], ms.back());
}

int Child(int argc, char* argv[])
{
    return ProgramMain(argc, argv, [](QWidget* w) {
        std::printf("shown %lld\n", static_cast<long long>(MonotonicNs()));
        std::fflush(stdout);
        w->close();
        QCoreApplication::quit();
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return Child(argc, argv);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString binDir = QCoreApplication::applicationDirPath();

    // A program folder of its own (language and start-up data files), and a
    // configuration folder of its own, so the runs touch nothing of the user's.
    QTemporaryDir programDir;
    QTemporaryDir configDir;
    if (!CopyFolder(binDir + QStringLiteral("/language"), programDir.filePath(QStringLiteral("language")))
        || !CopyFolder(binDir + QStringLiteral("/Init"), programDir.filePath(QStringLiteral("Init")))) {
        std::fprintf(stderr, "language or Init folder missing beside %s\n", qPrintable(self));
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZR512_PROGRAM_DIR"), programDir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const std::vector<double> shipped = TimeStartups(self, env, runs);
    if (shipped.empty())
        return 1;
    Print("shipped language files", env, shipped);

    const QString language = programDir.filePath(QStringLiteral("language"));
    if (!GrowLanguageFiles(language, 1 << 20)) {
        std::fprintf(stderr, "cannot grow the language files\n");
        return 1;
    }
    // Aged, as an installed file is: a file changed moments ago is read
    // again at each lookup until it settles.
    QThread::msleep(300);
    const std::vector<double> large = TimeStartups(self, env, std::max(3, runs / 4));
    if (large.empty())
        return 1;
    Print("1 MB language files", env, large);
    return 0;
}
