/*
 * Runs a form's checks in order against its draft and turns the first failure into the field and
 * page to return to. The factories below build common number checks as closures that own their key
 * and message; run_checks() calls them and shows the verdicts through the prompts.
 */
#include "common/ui/form_frame/checks.h"

#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

namespace ui {

void show_refusal(Prompts& prompts, QWidget* parent, const Verdict& verdict) {
    const QString text = to_qstring(verdict.message);
    switch (verdict.presentation) {
    case Presentation::tip: prompts.tip(parent, text); break;
    case Presentation::notice: prompts.show_message(parent, {text, tip_title}); break;
    case Presentation::plain: prompts.message(parent, text); break;
    }
}

// Later checks run only if the earlier ones passed or were confirmed, so their order decides which
// message comes first.
std::optional<Refusal> run_checks(const std::vector<Check>& checks, Draft& draft, Prompts& prompts, QWidget* parent) {
    for (const Check& check : checks) {
        const Verdict verdict = check.test(draft);
        switch (verdict.kind) {
        case Verdict::Kind::pass: break;
        case Verdict::Kind::refuse: show_refusal(prompts, parent, verdict); return Refusal{check.field, check.page};
        case Verdict::Kind::confirm:
            // Answering no counts as a refusal without a further message; answering yes goes on to
            // the next check.
            if (!prompts.ask_yes_no(parent, to_qstring(verdict.message))) return Refusal{check.field, check.page};
            break;
        }
    }
    return std::nullopt;
}

Check number_field(std::string field, std::string suffix, std::string page, Presentation presentation) {
    // The closure needs its own copy, since field itself is moved into the check.
    const std::string key = field;
    return {std::move(field), std::move(page), [key, suffix = std::move(suffix), presentation](Draft& draft) {
                if (draft.number(key)) return Verdict::pass();
                return Verdict::refuse(draft.text(key) + suffix, presentation);
            }};
}

Check number_field_where(std::string field, std::function<bool(double)> accept, std::string message, std::string page,
                         Presentation presentation) {
    const std::string key = field;
    return {std::move(field), std::move(page),
            [key, accept = std::move(accept), message = std::move(message), presentation](Draft& draft) {
                const std::optional<double> value = draft.number(key);
                // accept sees only real numbers. With a test for values above 0, both "abc" and
                // "-1" are refused with the same message.
                if (value && accept(*value)) return Verdict::pass();
                return Verdict::refuse(message, presentation);
            }};
}

} // namespace ui
