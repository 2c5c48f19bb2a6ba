// The four upgrades of the printer screen. They are paid from the printer's wallet, and start over with each job.
#pragma once

#include "economy/upgrades/upgrades.h"
#include "engine/ui/controls.h"
#include "printer/line/level_progress_data.h"

namespace tolltown {

/// Price, level and buttons; a subclass says what a level does. Its object stays active while the screen is hidden.
class PrinterHeadUpgrade : public Upgrades {
public:
    Ref<Button> BuyButton;
    int MaxUpgradeCount = 40;  ///< It holds only while every slot is taken.

    int GetLevel() const;  ///< As saved.
    bool CanBePressed() const { return BuyButton->Interactable && BuyButton->Owner().IsActiveInScene(); }

    void BuyUpgrade() override;  ///< Charges only for a level that it could give.
    void Upgrade() override { TryUpgrade(); }
    void CheckPrice() override;
    void SetPrice() override;
    void UpdateLevelText() override;
    void SaveUpgrade() override;
    void LoadUpgrade() override;
    virtual void CheckMaxLevel();
    void ResetUpgrade();

    void Start() override;

protected:
    struct Kind {
        const char* LevelKey;
        const char* TuningFamily;
        int UpgradeCountData::*Counter;
        void (*Report)();
        int FreeLevels = 0;
    };

    virtual Kind GetKind() const = 0;

    /// Gives the effect of one level; false when there is none to give.
    virtual bool Apply() { return true; }
    void SetMaxLevelReached(bool reached);

private:
    bool TryUpgrade();
    void Refresh();
    int& Counter() const;

    bool _maxLevelReached = false;
};

/// A small head more; the first is free.
class AddPrinterHead : public Manager<AddPrinterHead, PrinterHeadUpgrade> {
public:
    void CheckMaxLevel() override;

private:
    Kind GetKind() const override;
    bool Apply() override;
};

class MergePrinterHeadUpgrade : public Manager<MergePrinterHeadUpgrade, PrinterHeadUpgrade> {
public:
    Ref<Object> Panel;  ///< Shown only while three heads can be merged.

    void CheckMaxLevel() override;

private:
    Kind GetKind() const override;
    bool Apply() override;
};

class SpeedPrinterHeadUpgrade : public Manager<SpeedPrinterHeadUpgrade, PrinterHeadUpgrade> {
public:
    void Start() override;

private:
    Kind GetKind() const override;
    bool Apply() override;
};

/// Its counter in the progress record is all the effect that it needs.
class IncomPrinterHeadUpgrade : public Manager<IncomPrinterHeadUpgrade, PrinterHeadUpgrade> {
private:
    Kind GetKind() const override;
};

/// For balancing, and in no player's scene: buys the first upgrade that can be pressed, one in each frame.
class PrinterBalanceTester : public Component {
public:
    std::vector<Ref<PrinterHeadUpgrade>> Panels;

    void Update() override;
};

}  // namespace tolltown
