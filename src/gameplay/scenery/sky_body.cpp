#include "gameplay/scenery/sky_body.h"
#include "platform/core/camera.h"
#include "platform/core/transform.h"

using namespace eng;

void SkyBody::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam || cam->orthographicSize <= 0) return;
    // The view's top at viewSize, from the camera's own position.
    float top = cam->RiseAt(viewSize) + cam->halfHeight() * viewSize / cam->orthographicSize;
    Vector3 p = transform()->localPosition;
    transform()->localPosition = {x, top - belowTop, p.z};
}
