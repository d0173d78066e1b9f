/*
 * Defines the shared values and puts them back to the same starting values, interface language 2
 * and the rest 0.
 */
#include "app/app_state.h"

int g_nLanguage = 2;
int g_bChineseSystem = 0;
int g_bChineseSelected = 0;
int g_nModel = 0;
int g_nTvMode = 0;

int cameraLanguage() {
    return g_bChineseSelected ? 1 : g_nLanguage;
}

void resetAppState() {
    g_nLanguage = 2;
    g_bChineseSystem = 0;
    g_bChineseSelected = 0;
    g_nModel = 0;
    g_nTvMode = 0;
}
