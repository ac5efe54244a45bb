// A vehicle body's colour, states and drawing order.
#include "game/stages/CarAnimationController.h"

#include "engine/time/Random.h"

namespace paw::game {

// Gives the vehicle a random body colour whenever it is enabled, keeps body and outline sorted
// under the figure in late frames, and plays each requested state on both layer animators
// together.
void CarAnimationController::OnEnable() {
    if (_MainRenderer && !_ListColor.empty())
        _MainRenderer->color = _ListColor[static_cast<size_t>(Random::Range(0, static_cast<int>(_ListColor.size())))];
}

void CarAnimationController::OnLateFrame() {
    Renderer2D* figure = _FigureRenderer.Get();
    if (!figure) return;
    if (Renderer2D* body = _MainRenderer.Get()) body->sortingOrder = figure->sortingOrder - 1;
    // Looked up once and kept. A figure at order 10 puts the body at 9 and this outline at 8.
    if (!lineRenderer_ && _AnimatorLine) lineRenderer_ = _AnimatorLine->GetComponent<Renderer2D>();
    if (Renderer2D* line = lineRenderer_.Get()) line->sortingOrder = figure->sortingOrder - 2;
}

void CarAnimationController::Switch(const std::string& state) {
    if (FrameAnimator* color = _AnimatorColor.Get()) color->Play(state);
    if (FrameAnimator* line = _AnimatorLine.Get()) line->Play(state);
}

}  // namespace paw::game
