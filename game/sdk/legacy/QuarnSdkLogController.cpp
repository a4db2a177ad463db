/*
 * Copies the log store's text to the label on every frame, so a cleared log shows at the next
 * Update.
 */
#include "game/sdk/legacy/QuarnSdkLogController.h"

#include "game/sdk/legacy/QuarnSdkLogger.h"
#include "platform/ui/Text.h"

void QuarnSdkLogController::ClearLogFromUI() {
    QuarnSdkLogger::ClearLog();
}

void QuarnSdkLogController::Update() {
    if (Text* label = text.Get()) label->text = QuarnSdkLogger::GetLogText();
}
