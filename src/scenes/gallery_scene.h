#pragma once

// A scene that shows each widget of the engine, a sprite, a mesh fan and an animated skeleton,
// so the look of the layer can be judged in one picture (tiptoe --gallery).
class GalleryScene {
public:
    static void Register();  // as scene "Gallery"
};
