#pragma once
// What draws a frame: the scene (sprites, shapes, particles), the world-space canvases,
// then the screen-space canvases by sorting order. The SDL renderer draws on a window or an
// offscreen surface; the null renderer draws nothing (headless runs that capture nothing).
#include "engine/core/math.h"

#include <string>

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render() = 0;
    // Writes the last drawn frame as a PNG file; false (with a log line) on failure.
    virtual bool SavePng(const std::string& file) = 0;
    // Size of the drawing surface in pixels.
    virtual Vec2 OutputSize() const = 0;
};

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vec2 size = {540.f, 960.f}) : size_(size) {}
    void Render() override { ++frames_; }
    bool SavePng(const std::string& file) override;
    Vec2 OutputSize() const override { return size_; }
    long long frames() const { return frames_; }

private:
    Vec2 size_;
    long long frames_ = 0;
};

}  // namespace engine
