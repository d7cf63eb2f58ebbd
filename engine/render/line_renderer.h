#pragma once
// LineRenderer: a strip through a list of points (a beam), with a width and a
// colour that run from the first point to the last.

#include <cstddef>
#include <vector>

#include "engine/render/renderer.h"

namespace evo {

class LineRenderer : public Renderer {
    EVO_TYPE(LineRenderer)

public:
    // Points a line has room for when it is made: a beam first shown mid-level sets
    // its count then without growing the list.
    static constexpr std::size_t kPositionsReady = 8;
    LineRenderer() { positions_.reserve(kPositionsReady); }

    std::size_t PositionCount() const { return positions_.size(); }
    // Resizes the point list; new points are at the origin.
    void SetPositionCount(std::size_t count) { positions_.resize(count); }
    // Point `index`; throws IndexError past the end.
    Vec3 GetPosition(std::size_t index) const;
    void SetPosition(std::size_t index, const Vec3& position);
    const std::vector<Vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

    // Points are world positions when set, else local to this object.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // Whether the last point joins back to the first.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(const Color& start, const Color& end) {
        startColor_ = start;
        endColor_ = end;
    }

    void Reflect(Reflector& r) override;

private:
    std::vector<Vec3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
};

}  // namespace evo
