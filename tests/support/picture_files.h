// What the picture programs share: the prefix of their file names, given as
// their first argument, and saving a picture as a PNG file.
#pragma once

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>

namespace wexftp::test {

// The first argument; nothing, after the usage line (the arguments as usage
// names them), when it is missing.
inline std::optional<std::string> picturePrefix(int argc, char** argv, const char* usage = "OUT_PREFIX")
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
        return std::nullopt;
    }
    return std::string(argv[1]);
}

// Saves picture as the PNG file path and prints the path; says so on stderr when it cannot.
inline bool savePicture(const QPixmap& picture, const std::string& path)
{
    if (!picture.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// The widget as drawn once the pending events are handled.
inline QPixmap drawnPicture(QWidget& widget)
{
    QApplication::processEvents();
    return widget.grab();
}

} // namespace wexftp::test
