/*
 * Limits zoom to its range; std::clamp requires minZoom not to exceed maxZoom.
 */
#include "engine/ui/Camera2D.h"

#include <algorithm>

namespace engine {

void Camera2D::SetZoom(float z) {
    zoom = std::clamp(z, minZoom, maxZoom);
}

}  // namespace engine
