#pragma once
#include "common/ui/form_frame/draft.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace ui {

class Prompts;

/// How a refusal is shown: a tip is captioned "提示" with OK and Cancel, a notice is captioned "提示"
/// with OK alone, a plain message has one OK under the program's title. Either way the answer only
/// closes the box.
enum class Presentation { tip, notice, plain };

/// The outcome of one check, or of a reaction to a change.
struct Verdict {
    enum class Kind {
        pass,
        refuse,  ///< show `message` and stop
        confirm, ///< ask `message` (Yes/No, warning icon, "提示"); No stops, Yes goes on
    };
    Kind kind = Kind::pass;
    std::string message;
    Presentation presentation = Presentation::tip;

    static Verdict pass() { return {}; }
    static Verdict refuse(std::string message, Presentation presentation = Presentation::tip) {
        return {Kind::refuse, std::move(message), presentation};
    }
    static Verdict confirm(std::string question) { return {Kind::confirm, std::move(question), Presentation::tip}; }
};

/// One step of a dialog's OK. `test` may change the draft (a field reset to "0", say); it must not
/// touch the experiment, which only `store` writes once every check has passed.
struct Check {
    /// The field that gets the focus when the check stops OK; empty leaves the focus where it is.
    std::string field;
    /// The page shown when the check stops OK; empty shows the page that holds `field`.
    std::string page;
    std::function<Verdict(Draft&)> test;
};

/// Where a stopped OK leaves the user.
struct Refusal {
    std::string field;
    std::string page;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

/// Shows a refused verdict's message in its presentation.
void show_refusal(Prompts& prompts, QWidget* parent, const Verdict& verdict);

/// Runs `checks` in order on `draft`, showing each refusal or question through `prompts`, modal to
/// `parent`. Stops at the first refusal, or at a question answered No, and says where.
std::optional<Refusal> run_checks(const std::vector<Check>& checks, Draft& draft, Prompts& prompts,
                                  QWidget* parent = nullptr);

/// A number field: refused with the typed text followed by `suffix` ("  不是一个有效的实数!") when
/// the text is not a number.
Check number_field(std::string field, std::string suffix, std::string page = {},
                   Presentation presentation = Presentation::tip);

/// A number field whose value must satisfy `accept`; a text that is not a number, or a number that
/// fails, is refused with the fixed `message` ("请输入一个正实数！").
Check number_field_where(std::string field, std::function<bool(double)> accept, std::string message,
                         std::string page = {}, Presentation presentation = Presentation::tip);

} // namespace ui
