#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/core/vector2.h"

class BasePanel;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

// How every popup is built: a dimmed backdrop named after the panel, a card in the middle, a
// title over the card's top edge, lines of text and buttons, all in the palette's colours and
// sizes. The panel's main button is recorded on the panel (what Enter presses).
class Dialog {
public:
    enum class Title { Win, Lose, Header };
    enum class Style { Main, Claim, Second };  // green, yellow, blue

    Dialog(const std::string& panelName, eng::Transform* parent);
    eng::GameObject* root() const { return root_; }
    eng::Transform* card() const { return card_; }

    // The panel's component, on the backdrop; buttons made from now on may become its main one.
    template <class P> P* Panel();

    // The card, centred with (0, y) from the screen's centre, y up.
    eng::Transform* Card(float w, float h, float y = 0, const std::string& name = "panel");
    // A ribbon (Win, Lose) or a small header (Header) centred over the card's top edge.
    eng::GameObject* Heading(const std::string& name, const std::string& text, Title kind, float w, float h, float y,
                        float fontSize = 64);
    // Dark text centred in a box of the card (or of `parent`).
    eng::Text* Line(const std::string& name, float y, float w, float h, const std::string& text, float fontSize,
               eng::Transform* parent = nullptr);
    // A button with its label; the Main style also becomes the panel's main button.
    eng::Button* Action(const std::string& name, Style style, const std::string& label, float x, float y, float w, float h,
                   float fontSize = 66, eng::Transform* parent = nullptr);
    // An action paid by an advertisement: the badge and the label sit side by side, centred
    // together; with the badge hidden the label is centred alone. The badge is the button's last child.
    eng::Button* AdAction(const std::string& name, Style style, const std::string& label, float x, float y, float w,
                     float h, float fontSize = 62, eng::Transform* parent = nullptr);
    // The round red cross.
    eng::Button* Close(const std::string& name, float x, float y, float size = 120, eng::Transform* parent = nullptr);

    // Shared by layouts that are not dialogs.
    static eng::Button* MakeButton(const std::string& name, eng::Transform* parent, Style style, float x, float y, float w,
                              float h);
    static eng::GameObject* AdBadge(eng::Transform* parent, float x, float y, float w = 120, float h = 78,
                               const std::string& name = "adBadge");
    static const char* SpriteName(Style s);
    static eng::Color Fallback(Style s);

private:
    eng::Transform* Into(eng::Transform* parent) const;
    eng::GameObject* root_;
    eng::Transform* card_ = nullptr;
    BasePanel* panel_ = nullptr;
};

template <class P> P* Dialog::Panel() {
    P* p = root_->template AddComponent<P>();
    panel_ = p;
    return p;
}
