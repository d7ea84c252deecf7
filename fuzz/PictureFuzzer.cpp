// SPDX-License-Identifier: GPL-3.0-or-later

#include "FatalErrorReporter.h"
#include "PictureLoader.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any bytes as a picture beside the game, shown the way the windows show
// one: as the ordinary picture on an ordinary screen, and as the sharper
// picture beside a good ordinary one on a screen of twice the density.

namespace {

// A damaged ordinary picture would end the game; here the run goes on.
class IgnoredFatalErrors final : public FatalErrorReporter {
public:
    void reportFatal(const QString &) override {}
};

void ignoreMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

struct Scratch {
    QTemporaryDir folder;
    QString ordinary = folder.filePath(QStringLiteral("reel.gif"));
    QString sharper = folder.filePath(QStringLiteral("reel@2x.gif"));
    QByteArray goodOrdinary;
    IgnoredFatalErrors fatal;
    PictureLoader loader{fatal};
};

// Made once Qt is up, and gone (with its folder) when the run ends.
Scratch &scratch()
{
    static Scratch made;
    return made;
}

bool writeFile(const QString &path, const char *data, qsizetype size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size;
}

void show(const QString &path, qreal devicePixelRatio)
{
    const std::string name = path.toStdString();
    scratch().loader.load(name, devicePixelRatio);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps its own arguments, and libFuzzer's are none of its business.
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    qInstallMessageHandler(ignoreMessages);
    QFile gruno(QStringLiteral(QUORVELS_ASSETS_DIR "/gruno.gif"));
    if (!scratch().folder.isValid() || !gruno.open(QIODevice::ReadOnly))
        std::abort();
    scratch().goodOrdinary = gruno.readAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    if (!writeFile(scratch().ordinary, bytes, length))
        std::abort();
    show(scratch().ordinary, 1);

    if (!writeFile(scratch().ordinary, scratch().goodOrdinary.constData(), scratch().goodOrdinary.size())
        || !writeFile(scratch().sharper, bytes, length))
        std::abort();
    show(scratch().ordinary, 2);
    return 0;
}
