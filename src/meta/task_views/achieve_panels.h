#pragma once

#include "meta/task_views/achieve_cards.h"

/// A scrolling tab with a `Card` for each `Item`, built a card a frame when it is first shown.
template <class Card, class Item>
class CardListPanel : public engine::Behaviour {
 public:
  engine::Ref<Card> cardTemplate;
  engine::Ref<engine::Object> viewContent;

  void Init() { _building = InvokeRepeating(0, 0, {this, &CardListPanel::BuildNext}); }

  void Describe(engine::Fields& fields) override {
    Behaviour::Describe(fields);
    fields("cardTemplate", cardTemplate)("viewContent", viewContent);
  }

 protected:
  virtual void ListItems(std::vector<Item*>& items) const = 0;
  /// Whether its card belongs at the end of the list.
  virtual bool IsSpent(const Item& item) const = 0;

 private:
  void Awake() override {
    ListItems(_items);
    Init();
  }

  // A timer rather than a routine, so that the list is finished even if the player leaves the tab at once.
  void BuildNext() {
    if (_cards.size() == _items.size()) return FinishList();
    Item& item = *_items[_cards.size()];
    Card& card = engine::Instantiate(*cardTemplate, viewContent.get());
    card.object().set_name(item.id);
    card.object().SetActive(true);
    card.Init(item, false);
    _cards.emplace_back(card);
  }

  void FinishList() {
    _building.Stop();
    for (std::size_t i = 0; i < _items.size(); ++i) {
      if (IsSpent(*_items[i])) _cards[i]->object().SetAsLastSibling();
    }
  }

  std::vector<Item*> _items;
  std::vector<engine::Ref<Card>> _cards;
  engine::RoutineHandle _building;
};

class AchievePanel : public CardListPanel<AchieveItem, Achievement::AchievementItem> {
 private:
  void ListItems(std::vector<Achievement::AchievementItem*>& items) const override;
  bool IsSpent(const Achievement::AchievementItem& item) const override;
};

class LimitAchievePanel : public CardListPanel<LimitAchieveItem, Achievement::AchievementLimitItem> {
 public:
  static bool IsLimitAchieveCanClaim(const Achievement::AchievementLimitItem& limitAchieve) {
    return limitAchieve.CanClaimNow();
  }

 private:
  void ListItems(std::vector<Achievement::AchievementLimitItem*>& items) const override;
  bool IsSpent(const Achievement::AchievementLimitItem& item) const override;
};
