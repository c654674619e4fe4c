// Shows part of a sprite according to a percentage: a bar that grows from an edge (or from the middle),
// or a radial sweep like a clock hand. Only the visible part is drawn; its geometry and texture
// coordinates are cut to it, so it batches like any sprite and needs no clipping.
//
// Bar: the midpoint is where the bar grows from, in unit coordinates of the sprite ((0,0) bottom-left,
// (1,1) top-right), and the change rate says which axes grow with the percentage: rate (1,0) with
// midpoint (0,y) grows from the left edge to the right; rate (0,1) with midpoint (x,1) grows from the
// top edge downwards; midpoint (0.5,0.5) with rate (1,1) grows from the centre outwards. An axis with
// rate 0 is always shown whole.
// Radial: the sweep starts at twelve o'clock around the midpoint and turns clockwise (counter-clockwise
// when reversed) as the percentage grows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Bar, Radial };

    ProgressTimer();
    ~ProgressTimer() override;
    // The sprite is owned by the timer and drawn by it (it is not a child; its own position, anchor and
    // scale are not used, its picture, texture rectangle, flips and blending are).
    static std::unique_ptr<ProgressTimer> create(std::unique_ptr<Sprite> sprite);
    static std::unique_ptr<ProgressTimer> create(const std::string& pictureFile);
    const char* className() const override { return "ProgressTimer"; }

    void setSprite(std::unique_ptr<Sprite> sprite);
    Sprite* sprite() const { return sprite_.get(); }

    void setType(Type t) { type_ = t; }
    Type type() const { return type_; }
    // 0..100 (values outside are clamped).
    void setPercentage(float percent);
    float percentage() const { return percent_; }
    void setMidpoint(Vec2 m);
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }
    // Radial only: sweep counter-clockwise.
    void setReverseDirection(bool r) { reverse_ = r; }
    bool isReverseDirection() const { return reverse_; }

    // The visible part as a fan of points in unit coordinates of the sprite (the first point is the fan's
    // centre for the radial type); empty when nothing shows.
    std::vector<Vec2> visibleOutline() const;
    // The part of the sprite a bar shows, in unit coordinates (zero size when nothing shows).
    Rect visibleBarArea() const;
    // The triangles as drawn, for the given world transform.
    void buildGeometry(const Affine& world, uint8_t displayedOpacity, std::vector<Vertex>& vertices,
                       std::vector<uint16_t>& indices) const;

    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;

private:
    std::vector<Vec2> radialOutline() const;

    std::unique_ptr<Sprite> sprite_;
    Type type_ = Type::Bar;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    bool reverse_ = false;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

// Moves a ProgressTimer's percentage from its value at the start to `to`.
class ProgressTo : public ActionInterval {
public:
    static std::unique_ptr<ProgressTo> create(double duration, float toPercent) {
        return std::unique_ptr<ProgressTo>(new ProgressTo(duration, toPercent));
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }

protected:
    ProgressTo(double d, float to) : ActionInterval(d), to_(to) {}
    ProgressTimer* timer_ = nullptr;
    float from_ = 0, to_;
};

// Moves a ProgressTimer's percentage from `from` to `to`.
class ProgressFromTo : public ProgressTo {
public:
    static std::unique_ptr<ProgressFromTo> create(double duration, float fromPercent, float toPercent) {
        return std::unique_ptr<ProgressFromTo>(new ProgressFromTo(duration, fromPercent, toPercent));
    }
    void startWithTarget(Node* target) override;
    std::unique_ptr<Action> clone() const override { return create(duration_, start_, to_); }

private:
    ProgressFromTo(double d, float from, float to) : ProgressTo(d, to), start_(from) {}
    float start_;
};

}  // namespace eng
