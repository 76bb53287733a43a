/*
 * Builds the picture by running the add functions over one SceneBuilder from back to front, and
 * formats addresses with their prefix length.
 */
#include "scene/canvas_scene.h"

#include "model/address_notation.h"
#include "scene/scene_builder.h"

namespace zyp::scene {

std::string addressWithPrefix(std::string_view address, std::string_view mask) {
    std::string text(address);
    text.append("/").append(std::to_string(model::prefixFromMask(mask)));
    return text;
}

Scene buildCanvasScene(const SceneInput& input) {
    SceneBuilder builder(input);
    addBackground(builder);
    addCables(builder);
    addDevices(builder); // in list order, each with its ports and badges
    addCableControls(builder);
    addMarquee(builder);
    addOverlays(builder);
    // The scene is a member of a local, so without the move it would be copied.
    return std::move(builder.scene);
}

} // namespace zyp::scene
