#pragma once
#include <QString>
#include <optional>
#include <span>

class QPlainTextEdit;

namespace mechanics::formula {

/// A text a key inserts at the caret, replacing the selection, and where it leaves the caret: `caret_back`
/// characters left of the inserted text's end, with `select` characters selected from there so that typing
/// replaces the placeholder. `example` is shown, typeset, in the example area afterwards.
struct Template {
    QString text;
    int caret_back = 0;
    int select = 0;
    QString example;
};

/// Inserts the template into the input (one change of the text).
void insert_template(QPlainTextEdit& input, const Template& insertion);

/// The panels of the operator palette, each popped up by one key.
enum class PalettePanel { multiply, compare, secant, derivation, indices, special };

enum class KeyKind { insert, palette, matrix, determinant, shift, left, right, backspace, clear, disabled };

struct KeyAction {
    KeyKind kind = KeyKind::insert;
    Template insertion;
    PalettePanel panel = PalettePanel::multiply;
};

/// One key of the keypad, the template panel or the row of editing keys.
struct KeyDefinition {
    QString caption; // empty: the key shows `picture`, typeset
    QString hint;
    QString shift_caption; // the small blue caption of the second meaning
    KeyAction off;
    std::optional<KeyAction> on; // the meaning with Shift on; none: Shift changes nothing
    QString picture;
    int row = 0, column = 0;
    int span = 1; // columns a key with a long caption takes
};

std::span<const KeyDefinition> editing_keys();
std::span<const KeyDefinition> keypad_keys();
std::span<const KeyDefinition> template_keys();

/// One button of the operator palette.
struct PaletteButton {
    QString caption; // empty: the button shows `picture`, typeset
    QString hint;
    Template insertion;
    QString picture;
    int row = 0, column = 0;
};

std::span<const PaletteButton> palette_buttons(PalettePanel panel);

} // namespace mechanics::formula
