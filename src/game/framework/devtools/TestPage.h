#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// A developer's page with one field for each kind of widget.
class TestPage33 : public Component {
public:
    Ref<Node> abbb1;
    Ref<CanvasGroup> Canvas;
    Ref<Button> huan;
    Ref<Text> tt;
    Ref<engine::ScrollView> ScrollView;
    Ref<engine::ParticleSystem> ParticleSystem;

    BOOST_DESCRIBE_CLASS(TestPage33, (), (abbb1, Canvas, huan, tt, ScrollView, ParticleSystem), (), ())
};

/// The same page, which binds each field to the descendant named "<field>@<type>", such as "huan@Button".
class TestPage : public TestPage33 {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(TestPage, (TestPage33), (), (), ())
};

}  // namespace game
