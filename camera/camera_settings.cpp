/*
 * Defines two changeable globals that live for the whole run: a settings record and a beep value
 * starting at 1.
 */
#include "camera/camera_settings.h"

CameraSettings g_CameraSettings;
int g_nBeepSound = 1;
