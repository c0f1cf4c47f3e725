#pragma once

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// A slot of the used-car market.
struct UsedCarConfig : GameConfigDataBase {
    static constexpr int kBuySlot = 1;
    static constexpr int kWarehousePosition = 2;
    static constexpr int kSaleSlot = 3;

    int type = 0;  ///< 1 buy slot, 2 warehouse position, 3 sale slot.
    int parking = 0;
    int sell = 0;           ///< Cars sold that it needs.
    int recovery = 0;       ///< Cars bought that it needs.
    std::string needMoney;  ///< Big-number text.
};
BOOST_DESCRIBE_STRUCT(UsedCarConfig, (GameConfigDataBase), (type, parking, sell, recovery, needMoney))

struct UseCarTaskConfig : GameConfigDataBase {
    int NeedPopularity = 0;
    int type = 0;   ///< 1 VIP, 2 daily.
    int stage = 0;  ///< 1 buy a car, 2 sell one.
    int stageNum = 0;
    int isDesignated = 0;  ///< Whether `stageCar` names the car.
    int stageCar = 0;
    int desType = 0;
    std::string reward;  ///< Big-number text.
};
BOOST_DESCRIBE_STRUCT(UseCarTaskConfig, (GameConfigDataBase),
                      (NeedPopularity, type, stage, stageNum, isDesignated, stageCar, desType, reward))

struct UseCarTaskChatConfig : GameConfigDataBase {
    int type = 0;
    int stage = 0;
    int people = 0;
    int state = 0;  ///< The step of the chat.
    std::string name;
    std::string des;
};
BOOST_DESCRIBE_STRUCT(UseCarTaskChatConfig, (GameConfigDataBase), (type, stage, people, state, name, des))

/// A car owner's task in the main story.
struct TaskConfig : GameConfigDataBase {
    std::string NeedLevel;
    std::string Name;
    std::string Des;
    int Money = 0;
    int Exp = 0;
    int CarId = 0;
    int AdditionalMoney = 0;
    std::string AdditionalExp;
};
BOOST_DESCRIBE_STRUCT(TaskConfig, (GameConfigDataBase),
                      (NeedLevel, Name, Des, Money, Exp, CarId, AdditionalMoney, AdditionalExp))

/// A line of a main-story dialogue.
struct TaskDialogConfig : GameConfigDataBase {
    std::string TaskId;
    std::string HandelSphase;  ///< The phase of the deal.
    std::string DialogIndex;
    std::string Name;
    std::string CarId;
    std::string Content;
    std::string StarShow;
    std::string Skip;  ///< Where the dialogue goes on.
    std::string OptionOne;
    std::string OptionTwo;
    std::string NpcPic;
};
BOOST_DESCRIBE_STRUCT(TaskDialogConfig, (GameConfigDataBase),
                      (TaskId, HandelSphase, DialogIndex, Name, CarId, Content, StarShow, Skip, OptionOne,
                       OptionTwo, NpcPic))

/// A line of a visitor's commission.
struct EntrustTaskDialogConfig : GameConfigDataBase {
    std::string TaskId;
    std::string HandelSphase;
    std::string Index;
    std::string DialogIndex;
    std::string Skip;
    std::string OptionOne;
    std::string OptionTwo;
    std::string CarID;
    std::string Dialog;
    std::string Name;
    std::string NpcName;
    std::string NpcPic;
};
BOOST_DESCRIBE_STRUCT(EntrustTaskDialogConfig, (GameConfigDataBase),
                      (TaskId, HandelSphase, Index, DialogIndex, Skip, OptionOne, OptionTwo, CarID, Dialog,
                       Name, NpcName, NpcPic))

/// A car offered in the check scene.
struct TaskCardInfoConfig : GameConfigDataBase {
    std::string TaskId;
    std::string Star;
    std::string UseYear;
    int orginPrice = 0;
    int currentPrice = 0;
};
BOOST_DESCRIBE_STRUCT(TaskCardInfoConfig, (GameConfigDataBase),
                      (TaskId, Star, UseYear, orginPrice, currentPrice))

/// How many cars an order asks for.
struct TaskCarNumConfig : GameConfigDataBase {
    int Num = 0;
    int Chance = 0;
    float Multiple = 0;  ///< The reward's factor.
};
BOOST_DESCRIBE_STRUCT(TaskCarNumConfig, (GameConfigDataBase), (Num, Chance, Multiple))

/// A line of the haggling screen.
struct DialogueConfig : GameConfigDataBase {
    int Type = 0;  ///< The situation that the line is for.
    std::string Dec;
};
BOOST_DESCRIBE_STRUCT(DialogueConfig, (GameConfigDataBase), (Type, Dec))

}  // namespace game
