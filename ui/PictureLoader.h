#pragma once

#include <QPixmap>
#include <QSet>
#include <QString>

#include <optional>
#include <string_view>

class FatalErrorReporter;

// Reads a picture from the current folder every time it is asked for one:
// the files beside the game are the artwork, and nothing is cached. Each
// picture may have a sharper one beside it for screens of twice the density
// ("dovo@2x.gif" beside "dovo.gif").
class PictureLoader {
public:
    explicit PictureLoader(FatalErrorReporter &fatal);

    // The picture for a screen of the given device pixel ratio. The ordinary
    // picture is required at every ratio: one that cannot be read is fatal,
    // and should the reporter return, there is no picture. Above a ratio of
    // 1 the sharper picture is shown where it can be read; where it cannot,
    // the ordinary one is, and a warning says so once for each file.
    std::optional<QPixmap> load(std::string_view fileName, qreal devicePixelRatio) const;

private:
    void warnOnce(const QString &sharperName, const QString &problem) const;

    FatalErrorReporter &fatal_;
    // The sharper pictures already warned about.
    mutable QSet<QString> warned_;
};
