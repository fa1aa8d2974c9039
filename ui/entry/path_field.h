// A path field of an entry dialog: the edit that holds what the user types
// below the root, and the read-only display of the full path, "~" in front
// of it when the path lies on the server.
//
// The full path is built from the root's bytes and the edit's bytes, never
// read back from the display, so that a stored byte the code page cannot show
// survives an OK the user did not touch it for.
#pragma once

#include <QObject>
#include <string>
#include <string_view>

class QLineEdit;

namespace wexftp::ui {

class CodePageEdit;

class PathField : public QObject {
    Q_OBJECT
public:
    // edit and display must outlive the field (children of the same dialog).
    PathField(CodePageEdit& edit, QLineEdit& display, QObject* parent = nullptr);

    // The root in front of the typed text; serverSide puts "~" before the display.
    void setRoot(std::string_view root, bool serverSide);
    const std::string& root() const { return root_; }
    // A stored full path into the edit: the part after the root when the path
    // begins with it, else the path as stored.
    void load(std::string_view storedPath);
    // The edit's text as code-page bytes.
    std::string typed() const;
    // Writes a repaired text back into the edit.
    void setTyped(std::string_view text);
    // Puts the focus into the edit, as after a refusal.
    void focusEdit();
    // Root followed by the typed text.
    std::string fullPath() const;

private:
    void updateDisplay();

    CodePageEdit& edit_;
    QLineEdit& display_;
    std::string root_;
    bool serverSide_ = true;
};

// "~" and the full path, as the displays of server-side paths show it.
QString serverPathDisplay(std::string_view fullPath);

} // namespace wexftp::ui
