#pragma once
#include "circuit/model/component.h"
#include "circuit/model/geometry_types.h"

#include "common/paint/artwork.h"

#include <QImage>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace circuit {

/// The artwork resource of a circuit picture: "circuit/<name>".
std::string artwork_name(std::string_view name);

/// How a two-terminal component's picture is turned in its orientation: quarter turns for the
/// kinds that turn, the left-right mirror for the accumulators at orientation 3, none for the rest.
paint::Turn sprite_turn(const Component& component);

/// Offset of the sprite's top-left corner from the component's position. The sprite is the
/// picture turned about its centre, so the posts stay on the terminals in every orientation; a
/// mirrored accumulator is mirrored about the middle of its two terminals instead, so that each
/// takes the other's place as its terminal offsets say.
Point sprite_origin(const Component& component, View view);

/// How far a symbol's sprite reaches beyond its frame on every side, for the terminals that lie
/// just outside it.
inline constexpr int symbol_margin = 4;

/// The pictures of the circuit, rasterised once for each state, orientation and pixel ratio when
/// first needed, and the circuit symbols painted the same way.
class ComponentSprites {
public:
    explicit ComponentSprites(paint::MissingArtwork missing = paint::missing_artwork_default);

    paint::ArtworkCache& artwork() { return artwork_; }

    /// Picture `name` in `variant` (space-separated tokens), turned.
    const QImage& picture(std::string_view name, std::string_view variant, paint::Turn turn, double ratio);

    /// The circuit symbol of a two-terminal kind, turned: a sprite the size of its upright
    /// picture frame and `symbol_margin` more all round, in which the leads reach the terminals
    /// and stop there. `open` raises a switch's blade and breaks a fuse's wire.
    const QImage& symbol(Kind kind, bool open, paint::Turn turn, double ratio);

    /// A bulb's picture of `level` (1 dark to 10 brightest, 11 burnt) in the middle of the bulb's
    /// 68 × 60 frame, where its holder's posts lie on the terminals, turned.
    const QImage& bulb(int level, paint::Turn turn, double ratio);

    /// A terminal's yellow mark: a disc of 6 px with a black rim, in a 6 × 6 sprite.
    const QImage& terminal_mark(double ratio);

    /// The sprite of a two-terminal component as the picture view shows it, for the kinds drawn
    /// from one picture whose variant follows from the record alone; null for the others.
    const QImage* component_picture(const Component& component, double ratio);

private:
    using Key = std::tuple<int, int, int, int, double>; // kind, state, turn, spare, ratio
    /// A picture's name, variant, turn and ratio; looked up without building strings.
    struct PictureKey {
        std::string_view name, variant;
        int turn;
        double ratio;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
    };
    struct StoredKey {
        std::string name, variant;
        int turn;
        double ratio;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const PictureKey& key) const noexcept;
        std::size_t operator()(const StoredKey& key) const noexcept {
            return (*this)(PictureKey{key.name, key.variant, key.turn, key.ratio});
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        static PictureKey view(const StoredKey& k) { return {k.name, k.variant, k.turn, k.ratio}; }
        static PictureKey view(const PictureKey& k) { return k; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const noexcept {
            return view(a) == view(b);
        }
    };
    paint::ArtworkCache artwork_;
    std::unordered_map<StoredKey, const QImage*, KeyHash, KeyEqual> pictures_;
    std::map<Key, QImage> symbols_;
    std::map<Key, QImage> bulbs_;
    std::map<double, QImage> marks_;
};

/// Lit colour token of a signal lamp ("red", "orange", ... "purple") for colour 1 to 7; empty
/// for any other value, which shows the lamp unlit.
std::string_view signal_lamp_colour(double colour);

/// The bulb picture that a bulb shows: 11 when burnt, otherwise its brightness level from the
/// power it takes, 1 (dark) to 10: level = ⌊class × P ÷ rated power⌋, where 0 also shows 1.
int bulb_level(const Component& bulb);

} // namespace circuit
