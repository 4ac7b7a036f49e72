#pragma once
// Copy and Paste of one object. The object travels as text through the system clipboard
// (object_text.h); a picture object's image stays in the program, beside the text it was copied with.
// Paste checks the whole text and every limit before it changes anything.

#include "circuit/files/object_text.h"
#include "circuit/model/experiment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace circuit {

namespace messages {
inline constexpr std::string_view invalid_object_text = "剪贴板中的文字不是一个完整的电路对象。";
inline constexpr std::string_view picture_not_held = "剪贴板中的图片对象没有图像：图像只留在复制它的程序里。";
inline constexpr std::string_view variables_full = "变量已经用完了.";
} // namespace messages

/// Fresh connection ids for one branch of a compound component: its two ends, then the branch.
void take_branch_ids(Experiment& experiment, BranchEnds& branch);

struct PasteResult {
    bool pasted = false;
    Kind kind = Kind::resistor; // of the object pasted
    int slot = -1;              // its slot in its table
    std::string message;        // when nothing was pasted: what to show, if anything
    std::string problem;        // when the text was refused: why, with its line
};

/// Makes `object` anew in `experiment` at `at`: the first free slot of its table, fresh connection
/// ids, internal wires for a compound component, a name no other component bears (switches and
/// relays keep theirs) and its standard variables. `image` is a picture object's file bytes. When a
/// table is full or the image is missing, nothing changes and `message` says why.
PasteResult paste_object(Experiment& experiment, const ClipObject& object, Point at,
                         const std::vector<std::uint8_t>& image = {});

class ObjectClipboard {
public:
    /// The text of the object of `kind` in `slot`, for the system clipboard; nothing for what cannot
    /// be copied, and the system clipboard keeps its text. Every copy forgets the image held before;
    /// copying a picture object holds its image until the next copy.
    std::optional<std::string> copy(const Experiment& experiment, Kind kind, int slot);

    /// Pastes the object of `text` at `at`. A picture object gets the held image when `text` is the
    /// text it was copied with; otherwise nothing is pasted.
    PasteResult paste(Experiment& experiment, std::string_view text, Point at) const;

private:
    std::vector<std::string> picture_text_; // lines of the text the image was copied with
    std::vector<std::uint8_t> picture_bytes_;
};

} // namespace circuit
