#pragma once

class Upgrade;

// An authored way of pricing an upgrade. No upgrade uses one: costs come from Upgrade::upgradeCosts.
class UpgradeCostCalculator {
public:
    virtual ~UpgradeCostCalculator() = default;
    virtual int CalculateCost(const Upgrade& upgrade) const = 0;
};

// Prices every upgrade at 0.
class SumCalculation final : public UpgradeCostCalculator {
public:
    int CalculateCost(const Upgrade&) const override { return 0; }
};
