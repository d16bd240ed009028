/*
 * Maps world units to the output, which is the screen or the camera's own picture. Enabled cameras
 * enter the stage's list, and the main one is searched for from its end. Zoom, visible area and
 * point conversions all rest on the current output size, so they follow a resize without being
 * told.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/Texture.h"
#include "engine/scenefile/Binding.h"

namespace engine {
namespace {

/// Keeps the mapping between world and screen invertible.
constexpr float leastPositive = 1e-4f;

} // namespace

ENGINE_COMPONENT(Camera);

void Camera::describe(Binding<Camera>& bind) {
    bind.field("zoom", &Camera::setZoom);
    bind.field("halfHeight", &Camera::setHalfHeight);
    bind.field("background", &Camera::backgroundColor);
    bind.field("pictureSize", &Camera::setPictureSize);
}

Ref<Camera> Camera::main() {
    const std::vector<Ref<Camera>>& cameras = stage().cameras;
    const auto latest = std::find_if(cameras.rbegin(), cameras.rend(), [](const Ref<Camera>& camera) {
        return camera && camera->isLive() && camera->drawsToScreen();
    });
    return latest == cameras.rend() ? nullptr : *latest;
}

void Camera::onEnable() {
    std::vector<Ref<Camera>>& cameras = stage().cameras;
    // Removing itself first moves a camera that is enabled again to the end, where `main` looks
    // first.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.get() == this; });
    cameras.emplace_back(this);
}

float Camera::zoom() const {
    // A half height of 5 on an output 1080 high gives a zoom of 108.
    return fixedHalfHeight ? outputSize().y / 2 / *fixedHalfHeight : ownZoom;
}

void Camera::setZoom(float zoom) {
    ownZoom = std::max(leastPositive, zoom);
    // Otherwise the fixed half height would go on overriding the new zoom.
    fixedHalfHeight.reset();
}

void Camera::setHalfHeight(float halfHeight) {
    fixedHalfHeight = std::max(leastPositive, halfHeight);
}

Rect Camera::visibleRect() const {
    return worldToScreen().inverse().bounds({Vec2{0}, outputSize()});
}

Affine Camera::worldToScreen() const {
    const Affine centred = Affine::of(outputSize() / 2.0f, -object().worldRotation(), Vec2{zoom()});
    // Read from the right: the camera's position moves to the origin, then the world is turned
    // back, zoomed and centred.
    return centred * Affine{.origin = -object().worldPosition()};
}

void Camera::setPictureSize(Vec2 size) {
    // Whole pixels, at least one each way: 0.2 by 300.4 becomes 1 by 300.
    const Vec2 pixels = glm::max(glm::round(size), 1.0f);
    ownPicture = Sprite(name(), Texture::forDrawing(pixels), {.source = {Vec2{0}, pixels}, .size = pixels});
}

const Sprite& Camera::render() {
    if (!ownPicture) throw std::logic_error("a camera needs a picture size to render");

    stage().drawWorld(ownPicture.texture()->editDrawing(), *this);
    return ownPicture;
}

Vec2 Camera::outputSize() const {
    return ownPicture ? ownPicture.size() : screen().size();
}

} // namespace engine
