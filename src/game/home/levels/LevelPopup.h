#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/home/levels/LevelFeatures.h"

namespace game {

/// What the two level popups share: the level, the way to the next, the player's money against the
/// level's mark, and the features that the level opens.
class LevelPopup : public UICtrl {
public:
    /// Fills it for the present level.
    virtual void Init() = 0;

protected:
    void OnCreate() override;
    /// `markPath` is the text of the level's money mark; the features listed are those of `featuresLevel`.
    void Fill(std::string_view markPath, int featuresLevel);
    virtual void OnFeatureShown(const LevelFeature& /*feature*/) {}

private:
    /// The way to the next level and the money against the mark, as they are now.
    void ShowProgress();
    void ShowFeatures();
    void FillCell(Node& cell, int position);

    std::vector<LevelFeature> features;
    int mark = 1;  ///< The money mark of the level shown.
};

}  // namespace game
