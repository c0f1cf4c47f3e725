#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/widgets/UIBinder.h"

namespace game {

/// The base of every window, and of rows and cards that are built like one. It finds widgets by path,
/// translates their texts, and ends what the window listens to. See docs/windows.md.
class UICtrl : public Component {
public:
    /// Stops listening, plays the closing clip, then destroys the window; if it was the last one, the
    /// next start event or tutorial follows. From now on the window takes no clicks.
    virtual void Close();
    /// The same, and `call` runs just before the window is destroyed.
    void CloseThen(Action call);
    bool IsClosing() const { return finished || closing.IsRunning(); }

    /// The descendant that was at `path` when the window was created, or its component. Both throw
    /// when there is none.
    Node& View(std::string_view path) const;
    template <class T>
    T& View(std::string_view path) const {
        return View(path).template At<T>(".");
    }

    /// An interface effect that goes back to the pool with the window.
    Node& PlayEffect(std::string_view effName);
    void RemoveEffect(Ref<Node> effect);

protected:
    /// An override calls this first.
    void OnCreate() override;
    void OnDispose() override;
    /// Ends the window's button listeners and event subscriptions. Runs at closing and at disposal.
    virtual void RemoveEvent();

    /// `field = View<T>(path)`, with the field's own type.
    template <class T>
    void Bind(Ref<T>& field, std::string_view path) const {
        field = View<T>(path);
    }
    void Bind(Ref<Node>& field, std::string_view path) const { field = View(path); }
    void SetText(std::string_view path, std::string text) const;

    /// `onClick` is a method of the window or a lambda. Answers the button; a widget that has none is
    /// passed over.
    template <class Handler>
    Ref<Button> AddButtonListener(std::string_view path, Handler onClick) {
        const Ref<Button> button = View(path).Get<Button>();
        if (button) AddButtonListener(*button, std::move(onClick));
        return button;
    }
    template <class Handler>
    void AddButtonListener(Button& button, Handler onClick) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Register(button, {OwnerOf(onClick), onClick});
        } else {
            Register(button, {this, std::move(onClick)});
        }
    }

    /// Subscribes a method or a lambda to an event until the window closes. See `EventMgr::AddListener`.
    template <class T, class Handler>
    void Listen(const Event<T>& event, Handler handler) {
        listens = true;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            EventMgr::Instance().AddListener(event, OwnerOf(handler), handler);
        } else {
            EventMgr::Instance().AddListener(event, this, std::move(handler));
        }
    }

    WidgetMap view;
    Ref<Animator> animator;  ///< That of the window's root, if any.

private:
    template <class Method, class Window>
    Window* OwnerOf(Method Window::*) {
        return static_cast<Window*>(this);
    }

    void Register(Button& button, Action onClick);
    void RefuseInput();
    void PlayClosingClip();
    void Finish();

    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Node>> uiEffects;
    Action afterClose;
    TaskHandle closing;
    bool finished = false;
    bool listens = false;
};

}  // namespace game
