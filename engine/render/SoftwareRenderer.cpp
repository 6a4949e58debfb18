/*
 * Sets the target size at construction, so the first BeginFrame has one.
 */
#include "engine/render/SoftwareRenderer.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int pixelWidth, int pixelHeight) {
    SetTargetSize(pixelWidth, pixelHeight);
}

}  // namespace engine
