#include "ui/loading_scence_controller.h"

#include "foundation/sound_controller.h"
#include <memory>

#include "platform/core/async_operation.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

using namespace eng;

void LoadingScenceController::Start() { StartSequence(LoadScene()); }

Sequence LoadingScenceController::LoadScene() {
    // The first use makes the sound controller and, through it, the data manager: the record and
    // the music's clip now, the other lists in the frames under the bar.
    SoundController::Instance()->PlayBgMusicByName(SoundController::MENU, true);
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(NEXT_SCENE);
    op->allowSceneActivation = false;
    float t = SECONDS;
    while (true) {
        float fill = 1 - t / SECONDS;
        if (loadingScenceBar) {
            loadingScenceBar->SetFillAmount(fill);
            if (loadingIcon) {
                float width = static_cast<RectTransform*>(loadingScenceBar->transform())->size().x;
                loadingIcon->anchoredPosition = {fill * width, loadingIcon->anchoredPosition.y};
            }
        }
        co_await NextFrame();
        t -= Time::deltaTime();
        if (t <= 0) break;
    }
    // The scene switches as soon as its loading is done; a slow load keeps the bar where it is.
    op->allowSceneActivation = true;
}
