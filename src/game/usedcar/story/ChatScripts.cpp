/*
 * Sorts the rows of the dialogue tables into the lists that a chat is played from. The
 * constructors choose the table by the kind of chat and leave the sorting to three static
 * functions, which work from their arguments alone, apart from the random variant of a repeat
 * meeting. A commission is built in two passes: Entrust settles the script and the variant and
 * records both in the chat, and EntrustClosing needs the same two numbers to find the closing
 * lines that belong to it.
 */
#include "game/usedcar/story/ChatScripts.h"

#include "game/usedcar/story/DialogCells.h"

#include <array>

#include "engine/core/Random.h"
#include "game/business/visitors/VisitorInfoData.h"
#include "game/data/GameDataMgr.h"

namespace game {

namespace {

using DialogCells::Number;
using DialogCells::Trim;

// A cell that holds no whole number matches nothing, since an empty optional never equals an int;
// " 3 " matches 3.
bool Is(std::string_view cell, int number) {
    return Number(cell) == number;
}

constexpr int kVariants = 6;  ///< 0 for a first meeting, and 1 to 5 after.

}  // namespace

BusinessBuyChatData::BusinessBuyChatData(TaskTypeEnum type, int index)
    : BusinessBuyChatData(type, index, *GameDataMgr::Instance().visitorData) {}

BusinessBuyChatData::BusinessBuyChatData(TaskTypeEnum type, int index, const VisitorInfoData& visitors) {
    currentTask = type;
    if (type == TaskTypeEnum::MainPlot) {
        mianPoltChat = MainPlot(GameConfigDataBase::GetConfigDatas<TaskDialogConfig>(), index);
    } else if (type == TaskTypeEnum::Entrust) {
        vipTaskChat = Entrust(GameConfigDataBase::GetConfigDatas<EntrustTaskDialogConfig>(), index, visitors);
    }
}

// Fills vipTaskChat but leaves currentTask at None, so the kind alone does not tell that a
// commission is held.
BusinessBuyChatData::BusinessBuyChatData(int index, int dialogIndex)
    : vipTaskChat(EntrustClosing(GameConfigDataBase::GetConfigDatas<EntrustTaskDialogConfig>(), index,
                                 dialogIndex)) {}

MianPoltChat BusinessBuyChatData::MainPlot(const MianPoltChat::Rows& rows, int task) {
    MianPoltChat chat;
    for (const TaskDialogConfig* row : rows) {
        if (!Is(row->TaskId, task)) continue;
        const bool before = Trim(row->HandelSphase) == "0";
        const bool hasOne = !Trim(row->OptionOne).empty();
        const bool hasTwo = !Trim(row->OptionTwo).empty();
        const bool answers = !Trim(row->Skip).empty();
        // In this table an empty Skip marks a row that is no answer; the commission table writes
        // "0" for that. The order of the tests matters: a row with a Skip is an answer even if it
        // also has options, and a row before the check with only its first option filled falls
        // through to the last list.
        if (before && !hasOne && !answers) {
            chat.chatList.push_back(row);
        } else if (before && answers) {
            chat.skipList.push_back(row);
        } else if (before && hasOne && hasTwo) {
            chat.selectList.push_back(row);
        } else {
            chat.CheakAfteList.push_back(row);
        }
    }
    // The last owner who speaks a plain line names the chat.
    for (const TaskDialogConfig* row : chat.chatList) {
        // The first row counts even when "Me" speaks it, so a chat in which nobody else speaks is
        // named "Me". The speakers Me, A, Me, B give B.
        if (row == chat.chatList.front() || (row->Name != "Me" && row->Name != chat.npcName)) {
            chat.npcName = row->Name;
        }
    }
    return chat;
}

VipTaskChat BusinessBuyChatData::Entrust(const VipTaskChat::Rows& rows, int script,
                                         const VisitorInfoData& visitors) {
    VipTaskChat chat;
    for (const EntrustTaskDialogConfig* row : rows) {
        if (!Trim(row->NpcName).empty()) chat.npcNameList.push_back(row);
    }
    const EntrustTaskDialogConfig* client = nullptr;
    for (const EntrustTaskDialogConfig* row : chat.npcNameList) {
        if (Is(row->TaskId, script)) client = row;
    }
    // With no names recorded, the meeting is a first one whether or not the script has a client.
    // Otherwise a script without a client row returns early, with npcNameList filled and nothing
    // else.
    bool first = visitors.nameList.empty();
    if (!first) {
        if (client == nullptr) return chat;
        first = std::ranges::find(visitors.nameList, client->NpcName) == visitors.nameList.end();
    }
    VipTaskChat::Rows candidates;
    for (const EntrustTaskDialogConfig* row : rows) {
        const bool firstVariant = Trim(row->Index) == "0";
        if (first ? firstVariant && Is(row->TaskId, script)
                  : !firstVariant && Trim(row->TaskId) == std::to_string(script)) {
            candidates.push_back(row);
        }
    }
    // At a repeat meeting the candidates still mix all the later variants, so one draw has to
    // serve the whole loop below. A variant that the table lacks leaves the playing lists empty.
    const int variant = first ? 0 : Random::Range(1, kVariants);
    for (const EntrustTaskDialogConfig* row : candidates) {
        if (!Is(row->Index, variant)) continue;
        const bool before = Trim(row->HandelSphase) == "0";
        const bool plain = Trim(row->Skip) == "0";
        // Unlike in the story, a row that fits no case is dropped: one before the deal with Skip
        // "0" and only its first option filled goes nowhere.
        if (before && Trim(row->OptionOne).empty() && plain) {
            chat.chatList.push_back(row);
        } else if (before && !plain) {
            chat.skipList.push_back(row);
        } else if (before && !Trim(row->OptionOne).empty() && !Trim(row->OptionTwo).empty()) {
            chat.selectList.push_back(row);
        } else if (!before) {
            chat.finshkAfteList.push_back(row);
        }
    }
    for (const EntrustTaskDialogConfig* row : candidates) {
        // Reads the candidates of all variants, not just the one drawn, and stops changing at the
        // first name other than "Me". The speakers Me, A, B give A, where a story chat would take
        // B.
        if (chat.npcName.empty() || chat.npcName == "Me") chat.npcName = row->Name;
    }
    chat.index = script;
    chat.dialogIndex = variant;
    return chat;
}

VipTaskChat BusinessBuyChatData::EntrustClosing(const VipTaskChat::Rows& rows, int script, int variant) {
    VipTaskChat chat;
    for (const EntrustTaskDialogConfig* row : rows) {
        if (!Trim(row->NpcName).empty()) chat.npcNameList.push_back(row);
        if (Trim(row->TaskId) == std::to_string(script) && Trim(row->HandelSphase) != "0" &&
            Trim(row->Index) == std::to_string(variant)) {
            chat.finshkAfteList.push_back(row);
        }
    }
    chat.index = script;
    chat.dialogIndex = variant;
    return chat;
}

namespace NPCName {

// The extern declarations in the header give these const arrays external linkage; without them
// each would be local to this source.
const std::array<std::string_view, 10> npcNameCN{"柯青岚", "严守拙", "宋晓棠", "白望舒", "鲁一鸣",
                                                 "费雨亭", "欧阳澄", "祁小满", "温若谷", "韩知秋"};
const std::array<std::string_view, 10> npcNameEN{"Orla",  "Fenwick", "Tamsin", "Brody", "Marisol",
                                                 "Quill", "Ottilie", "Dashel", "Ines",  "Corwin"};
const std::array<std::string_view, 10> carOwnerNameCN{"牛大壮", "苏半夏", "钱多多", "冯一帆", "甘小柒",
                                                      "陶乐乐", "詹远山", "付晚晴", "岳小川", "常乐安"};
const std::array<std::string_view, 10> carOwnerNameEN{"Hollis", "Wren",  "Barnaby", "Juno",  "Alder",
                                                      "Pippa",  "Rowan", "Clement", "Sable", "Tobiah"};

}  // namespace NPCName

}  // namespace game
