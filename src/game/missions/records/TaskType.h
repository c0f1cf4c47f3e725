#pragma once

#include <boost/describe.hpp>

namespace game {

/// What a task of the schedule book asks for. `X`, `Y` and `T` are columns of its row.
enum class TASK_TYPE {
    none,

    // These count `X` reports.
    huodecheliang,     ///< A car obtained whose grade ends with `Y`.
    weituorenwu,       ///< An order accepted, or a place's panel opened.
    qichefuwu,         ///< A served car leaves.
    qicheweixiu,       ///< A repair job is done.
    shangjiacheliang,  ///< A car is put on show.
    zhuanpan,          ///< The lucky wheel is spun.
    shouqian,          ///< A money bubble is collected.

    // These read the state of the game.
    xinjianchejian,   ///< `X` places of kind `T`.
    yuangongshengji,  ///< Worker `X` of kind `T` at level `Y`.
    yuangongpinzhi,   ///< Worker `X` of kind `T` at skill level `Y`.
    chejianjineng,    ///< Item `X` of kind `T` at level `Y`.
    zhaopaishengji,   ///< The billboard at level `X`.
    xinjianzhantai,   ///< `X` car show slots.
    peijiancangku,    ///< The parts warehouse is built.
    cangkushengji,    ///< It is at level `X`.
    yunyingzhongxin,  ///< The operation centre is built.
    zhuxianrenwu,     ///< Car task `X` of the main plot is done.
    wanjiadengji,     ///< Player level `X`.
    jiesuocanting,    ///< `X` canteen places; the next three are its worker, skill and item.
    yuangongcanting,
    fuwucanting,
    jinengcanting,
    jiesuojiayouzhan,  ///< The same four for the gas station.
    yuangongjiayouzhan,
    fuwujiayouzhan,
    jinengjiayouzhan
};
BOOST_DESCRIBE_ENUM(TASK_TYPE, none, huodecheliang, weituorenwu, qichefuwu, qicheweixiu, shangjiacheliang,
                    zhuanpan, shouqian, xinjianchejian, yuangongshengji, yuangongpinzhi, chejianjineng,
                    zhaopaishengji, xinjianzhantai, peijiancangku, cangkushengji, yunyingzhongxin,
                    zhuxianrenwu, wanjiadengji, jiesuocanting, yuangongcanting, fuwucanting, jinengcanting,
                    jiesuojiayouzhan, yuangongjiayouzhan, fuwujiayouzhan, jinengjiayouzhan)

}  // namespace game
