#pragma once

#include "game/data/tables/UsedCarTables.h"
#include "game/usedcar/story/ChatKinds.h"

namespace game {

struct VisitorInfoData;

/// A story conversation sorted for playback. The lists hold rows of the table in its order; the
/// chats take rows off them as they are said and never touch the table itself.
struct MianPoltChat {
    using Rows = std::vector<const TaskDialogConfig*>;

    Rows chatList;        ///< Plain lines before the check.
    Rows CheakAfteList;   ///< Lines after the check, and rows that fit nowhere else.
    Rows skipList;        ///< The answers that follow a choice.
    Rows selectList;      ///< The choices.
    std::string npcName;  ///< The owner's name, for the title bar.
};

/// A commission's conversation, in one of its variants.
struct VipTaskChat {
    using Rows = std::vector<const EntrustTaskDialogConfig*>;

    Rows chatList;
    Rows finshkAfteList;  ///< Lines after the deal.
    Rows skipList;
    Rows selectList;
    Rows npcNameList;  ///< Every row of the table that names a client.
    std::string npcName;
    int index = 0;        ///< The script, 1 to 6.
    int dialogIndex = 0;  ///< The variant: 0 at a first meeting, else 1 to 5.
};

/// The conversation that a chat window plays, built from the dialogue tables.
struct BusinessBuyChatData {
    /// The story conversation of task `index`, or a commission's script `index` for the client
    /// of `visitors`. Any other kind builds nothing.
    BusinessBuyChatData(TaskTypeEnum type, int index);
    BusinessBuyChatData(TaskTypeEnum type, int index, const VisitorInfoData& visitors);
    /// The closing lines of a commission's script in the variant that was played.
    BusinessBuyChatData(int index, int dialogIndex);

    /// The same, from rows given in table order.
    static MianPoltChat MainPlot(const MianPoltChat::Rows& rows, int task);
    static VipTaskChat Entrust(const VipTaskChat::Rows& rows, int script, const VisitorInfoData& visitors);
    static VipTaskChat EntrustClosing(const VipTaskChat::Rows& rows, int script, int variant);

    TaskTypeEnum currentTask = TaskTypeEnum::None;
    std::optional<MianPoltChat> mianPoltChat;
    std::optional<VipTaskChat> vipTaskChat;
};

/// The fixed names of clients and of owners met by chance, ten of each in either language.
namespace NPCName {
extern const std::array<std::string_view, 10> npcNameCN;
extern const std::array<std::string_view, 10> npcNameEN;
extern const std::array<std::string_view, 10> carOwnerNameCN;
extern const std::array<std::string_view, 10> carOwnerNameEN;
}  // namespace NPCName

}  // namespace game
