#pragma once
// What a run draws (the still layer, trails, photographs, frames) handed to a scene renderer.

#include "mechanics/physics/frame_hooks.h"
#include "mechanics/render/scene_renderer.h"

#include <functional>

namespace mechanics {

/// The run's drawing onto a scene renderer, with the view (running, selection) its owner gives.
class RendererPainter final : public RunPainter {
public:
    RendererPainter(SceneRenderer& renderer, std::function<ViewState()> view, std::function<void()> shown)
        : renderer_(renderer), view_(std::move(view)), shown_(std::move(shown)) {}

    void rebuild_still_scene(Experiment& experiment) override;
    void reset_graph_bitmaps(Experiment& experiment) override { renderer_.reset_graph_bitmaps(experiment); }
    void draw_trail(PixelPoint from, PixelPoint to, base::Colour colour, int width) override {
        renderer_.draw_trail(from, to, colour, width);
    }
    void stamp_strobe(Experiment& experiment, int slot) override;
    void draw_frame(Experiment& experiment) override;
    AnimationFrames animation_frames(const Experiment& experiment, int slot) override {
        const BodySprites::Animation animation = renderer_.body_animation(experiment, slot);
        return {animation.frames, animation.first_delay_ms};
    }

private:
    SceneRenderer& renderer_;
    std::function<ViewState()> view_;
    std::function<void()> shown_;
};

} // namespace mechanics
