#pragma once
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace ui {

/// Why the shell refused a target.
enum class ShellRefusal {
    not_an_address, ///< not an http, https or mailto address
    outside_folder, ///< absolute, or leads out of the base folder
    not_found,      ///< no such file, or not a plain file
    program,        ///< a program, script or launcher
};

/// An http, https or mailto address as the desktop may be handed it; anything else is refused.
std::optional<QUrl> web_address(const QString& text);

/// The document `name` (either separator) inside `base_folder`, links resolved, as the desktop may be
/// handed it: an existing plain file that is no program, script or launcher.
std::optional<QUrl> document_address(const QString& base_folder, const QString& name, ShellRefusal* refusal = nullptr);

/// Hands addresses and documents to the user's desktop, which opens them in the programs the user
/// chose. Nothing goes through a command shell, and nothing is started that could run code of an
/// experiment's author.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens an http, https or mailto address; false when refused or when the desktop failed.
    bool open_address(const QString& address);
    /// Opens a document inside `base_folder`; false when refused or when the desktop failed.
    bool open_document(const QString& base_folder, const QString& name);

protected:
    /// Hands a checked address to the desktop.
    virtual bool launch(const QUrl& address) = 0;
};

/// The desktop's own opener (QDesktopServices).
class DesktopShell final : public Shell {
protected:
    bool launch(const QUrl& address) override;
};

namespace testing {

/// Records what would have been handed to the desktop, after the same checks.
class RecordingShell final : public Shell {
public:
    const std::vector<QUrl>& launched() const { return launched_; }
    /// What the desktop answers.
    void set_desktop_result(bool ok) { desktop_result_ = ok; }

protected:
    bool launch(const QUrl& address) override {
        launched_.push_back(address);
        return desktop_result_;
    }

private:
    std::vector<QUrl> launched_;
    bool desktop_result_ = true;
};

} // namespace testing
} // namespace ui
