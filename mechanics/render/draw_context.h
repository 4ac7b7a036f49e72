#pragma once
// What every drawing routine of the mechanics lab reads besides the experiment: whether a run
// advances, what the editor has selected, where live values come from, and the display entries
// indexed by name for the frame being drawn.

#include "common/paint/canvas.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kind_code.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mechanics {

/// The editor's selection: a kind code (the creation-tool code) and the slot within its table.
struct Selection {
    KindCode kind = KindCode::none;
    int slot = 0;
    bool is(KindCode k, int s) const { return kind == k && slot == s; }
    friend bool operator==(const Selection&, const Selection&) = default;
};

/// The state of the lab that a picture depends on and the experiment does not hold.
struct ViewState {
    bool running = false; // a run advances (`experiment_running`); false in edit mode and while paused
    Selection selection{};
};

/// Variable values for notes, labels, graphs and vectors. The script binding may supply its own (one
/// that caches per frame, say); `TableLiveValues` reads the experiment's variable table.
class LiveValues {
public:
    virtual ~LiveValues() = default;
    /// A note text with its braced variable names replaced by their shown values.
    virtual std::string expand(const Experiment& experiment, std::string_view text) const = 0;
    /// The value of a variable as a number; nullopt when there is no such variable or its text is no number.
    virtual std::optional<double> value(const Experiment& experiment, std::string_view name) const = 0;
};

class TableLiveValues final : public LiveValues {
public:
    std::string expand(const Experiment& experiment, std::string_view text) const override;
    std::optional<double> value(const Experiment& experiment, std::string_view name) const override;
};

/// The display entries by object name, built once per picture: the first entry of a name wins, as
/// `find_display_entry` finds it.
class DisplayIndex {
public:
    explicit DisplayIndex(const std::vector<DisplayEntry>& entries);
    const DisplayEntry* find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, const DisplayEntry*> by_name_;
};

/// One drawing pass over an experiment onto a canvas.
struct DrawContext {
    const Experiment& experiment;
    const ViewState& view;
    const DisplayIndex& entries;
    const LiveValues& live;
    paint::Canvas& canvas;

    const Settings& settings() const { return experiment.settings; }
    const CanvasMapping& mapping() const { return experiment.settings.canvas; }
    /// `background_colour` XOR 0xFFFFFF, the colour of every selection mark.
    base::Colour selection_colour() const { return experiment.settings.background_colour.inverted(); }
    bool selected(KindCode kind, int slot) const { return view.selection.is(kind, slot); }
};

/// The rows of a table that the drawing walks: from slot 0 up to the first free one, at most `limit`.
template <class Row>
int rows_in_use(const std::vector<Row>& rows, int limit) {
    const int size = std::min<int>(static_cast<int>(rows.size()), limit);
    for (int i = 0; i < size; ++i) {
        if (is_free_slot(rows[static_cast<std::size_t>(i)])) return i;
    }
    return size;
}

} // namespace mechanics
