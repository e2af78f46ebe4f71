#pragma once

namespace eng {

// A background scene load. It prepares over a few frames up to progress 0.9, then waits while
// allowSceneActivation is false; once allowed, the scene switches at the end of that frame.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesPrepared_ = 0;
};

}  // namespace eng
