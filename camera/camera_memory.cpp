#include "camera/camera_memory.h"

CameraMemory& cameraMemory() {
    static CameraMemory current;
    return current;
}
