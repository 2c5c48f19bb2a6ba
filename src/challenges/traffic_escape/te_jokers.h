// The two jokers of the traffic-escape mode.
#pragma once

#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

class TE_CarController;

/// A joker's button and its count. Spending one is saved only with the next gain, or when a won level is left, so a
/// restart gives it back.
class TE_JokerBase : public Component {
public:
    int JokerAmount = 0;
    Ref<Text> JokerAmountText;
    Ref<Object> ActiveImage;
    Ref<Object> ReachImage;  ///< While it is empty and has not been introduced.
    Ref<Button> MyButton;
    Ref<Object> MyRewardedButton;
    const std::string ShowedPlayerPrefName;

    void StartSetJokerAmount();
    void SaveJokerAmount() const;
    void IncreaseJokerAmount(int amount);
    void OnButtonClick();

protected:
    TE_JokerBase(std::string amountKey, std::string showedKey)
        : ShowedPlayerPrefName(std::move(showedKey)), _amountKey(std::move(amountKey)) {}

    virtual bool IsReady() const { return true; }
    virtual void Use() = 0;
    /// Shows the amount, and the video that refills an empty one.
    void SetJokerAmount(int amount);

private:
    std::string _amountKey;
};

/// Smashes a chosen car off the board, without a move.
class TE_HammerJoker : public TE_JokerBase {
public:
    TE_HammerJoker() : TE_JokerBase("HammerJokerAmount", "FirstHammerJokerPopUpShowed") {}

    Template HammerPrefab;
    Ref<Object> BottomHammerInfo;  ///< Asks for a car.

    void CarSelected(TE_CarController& car);
    void BottomHammerInfoExitButton();  ///< Gives the hammer back.
    void StopChoosing();

private:
    bool IsReady() const override;
    void Use() override;
};

/// Lights a car that can leave.
class TE_HintJoker : public TE_JokerBase {
public:
    TE_HintJoker() : TE_JokerBase("InfoJokerAmount", "FirstHintJokerPopUpShowed") {}

private:
    void Use() override;
};

/// The hammer on the board: it flies to its car, strikes, flies back and is gone.
class TE_HammerController : public Component {
public:
    Ref<Animator> HammerAnimator;
    Ref<ParticleSystem> Particle;

    void Strike(TE_CarController& car);
};

/// Holds both jokers, and makes their buttons pulse when the player has not tapped for a while.
class TE_JokerManager : public Manager<TE_JokerManager> {
public:
    Ref<TE_HammerJoker> HammerJoker;
    Ref<TE_HintJoker> HintJoker;

    void LoadJokerAmounts();
    void SaveJokerAmounts();
    void SetClickTimer();
    void SetDefaultScaleJokers();

private:
    std::array<TE_JokerBase*, 2> Jokers() const { return {HammerJoker, HintJoker}; }

    float _elapsedTime = 0;
    bool _scaledAnim = false;
};

/// One more of the joker that it sits in.
class Rewarded_TE_Joker : public RewardedVideoButton {
    void Grant() override { Owner().GetInParents<TE_JokerBase>()->IncreaseJokerAmount(1); }
};

}  // namespace tolltown
