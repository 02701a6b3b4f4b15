/*
 * Brings a recorded snapshot into the layout of a template object when the two differ.
 * UpdateIfNeeded identifies both layouts, searches the Rows table for that exact pair, resolves
 * the row's class and operation names through FindOperation, and runs the result on a fresh
 * capture of the template. The row table and the operation map are tied together by these strings
 * alone, so a new conversion needs an entry in both. Both tables are built on first use and stay
 * unchanged afterwards.
 */
#include "game/devtools/Converter.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/devtools/GameObjectIdentifier.h"
#include "game/devtools/converters/C10toC16Barrel.h"
#include "game/devtools/converters/C10toC16Enemy.h"
#include "game/devtools/converters/C10toC16SpiderBot.h"
#include "game/devtools/converters/C10toC17AmmoPickup.h"
#include "game/devtools/converters/C10toC17AmmoPickup1.h"
#include "game/devtools/converters/C10toC17WeaponPickup.h"
#include "game/devtools/converters/C10toC20HealthPickup.h"
#include "game/devtools/converters/C16_3toC16SpiderBot.h"
#include "game/devtools/converters/C16toC18aSpiderBot.h"
#include "game/devtools/converters/C17toC18WeaponPickup.h"
#include "game/devtools/converters/C17toC20AmmoPickup.h"
#include "game/devtools/converters/C18toC18_1Enemy.h"
#include "game/devtools/converters/C18toC18_1SpiderBot.h"

namespace game {

const std::vector<Converter::Row>& Converter::Rows() {
    // Matching uses `from` and `to` alone, and no pair occurs twice, so the order of rows does not
    // affect the result. Three rows carry an information text; the others leave it empty and
    // convert without that message.
    static const std::vector<Row> rows{
        {RecognizedType::C10Enemy, RecognizedType::C16Enemy, "C10toC16Enemy", "ConvertC10ToC16Enemy", "",
         "Unable to convert C10 to C16 enemy. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C16Enemy, RecognizedType::C18Enemy, "C18toC18_1Enemy", "ConvertC18ToC18_1Enemy", "",
         "Unable to convert C18 to C18_1 enemy. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C10AmmoPickup, RecognizedType::C17AmmoPickup, "C10toC17AmmoPickup",
         "ConvertC10ToC17AmmoPickup", "",
         "Unable to convert C10 to C17 ammoPickup. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C10AmmoPickupStyle2, RecognizedType::C17AmmoPickupStyle2, "C10toC17AmmoPickup1",
         "ConvertC10ToC17AmmoPickup1", "",
         "Unable to convert C10 to C17 ammoPickup. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C10WeaponPickup, RecognizedType::C17WeaponPickup, "C10toC17WeaponPickup",
         "ConvertC10ToC17WeaponPickup", "",
         "Unable to convert C10 to C17 WeaponPickup. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C17WeaponPickup, RecognizedType::C18WeaponPickup, "C17toC18WeaponPickup",
         "ConvertC17ToC18WeaponPickup", "",
         "Unable to convert C17 to C18 WeaponPickup. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C10SpiderBot, RecognizedType::C16SpiderBot, "C10toC16SpiderBot",
         "ConvertC10toC16SpiderBot", "",
         "Unable to convert C10 to C16 SpiderBot. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C18SpiderBot, RecognizedType::C18_1SpiderBot, "C18toC18_1SpiderBot",
         "ConvertC18toC18_1SpiderBot", "",
         "Unable to convert C18 to C18_1 SpiderBot. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C16SpiderBot, RecognizedType::C18aSpiderBot, "C16toC18aSpiderBot",
         "ConvertC16toC18aSpiderBot", "",
         "Unable to convert C16 to C18a SpiderBot. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C16_3SpiderBot, RecognizedType::C16SpiderBot, "C16_3toC16SpiderBot",
         "ConvertC16_3toC16SpiderBot", "",
         "Unable to convert C16_3 to C16 SpiderBot. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C10ExplosiveBarrel, RecognizedType::C16ExplosiveBarrelType2, "C10toC16Barrel",
         "ConvertC10ToC16Barrel", "Converting Barrels",
         "Unable to convert C10 to C16 Barrel. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C10HealthPickup, RecognizedType::C20HealthPickup, "C10toC20HealthPickup",
         "ConvertC10Toc20HealthPickup", "Converting Health pickups",
         "Unable to convert C10 to C20 Health pickup. CODE SHOULD NEVER GET HERE"},
        {RecognizedType::C17AmmoPickup, RecognizedType::C20AmmoPickup, "C17toC20AmmoPickup",
         "ConvertC17ToC20AmmoPickup", "Converting C17 to C20 Ammo pickups",
         "Unable to convert C17 to C20 Ammo Pickup. CODE SHOULD NEVER GET HERE"},
    };
    return rows;
}

const Converter::Operation* Converter::FindOperation(const std::string& className,
                                                     const std::string& operationName) {
    // Keys are the class name, a dot and the operation name, compared case-sensitively: the mix of
    // "To", "to" and "Toc20" in the names must match the row's spelling exactly. The map is static
    // so that the returned pointer stays valid after the call.
    static const std::map<std::string, Operation> operations{
        {"C10toC16Enemy.ConvertC10ToC16Enemy", &C10toC16Enemy::ConvertC10ToC16Enemy},
        {"C18toC18_1Enemy.ConvertC18ToC18_1Enemy", &C18toC18_1Enemy::ConvertC18ToC18_1Enemy},
        {"C10toC17AmmoPickup.ConvertC10ToC17AmmoPickup", &C10toC17AmmoPickup::ConvertC10ToC17AmmoPickup},
        {"C10toC17AmmoPickup1.ConvertC10ToC17AmmoPickup1", &C10toC17AmmoPickup1::ConvertC10ToC17AmmoPickup1},
        {"C10toC17WeaponPickup.ConvertC10ToC17WeaponPickup",
         &C10toC17WeaponPickup::ConvertC10ToC17WeaponPickup},
        {"C17toC18WeaponPickup.ConvertC17ToC18WeaponPickup",
         &C17toC18WeaponPickup::ConvertC17ToC18WeaponPickup},
        {"C10toC16SpiderBot.ConvertC10toC16SpiderBot", &C10toC16SpiderBot::ConvertC10toC16SpiderBot},
        {"C18toC18_1SpiderBot.ConvertC18toC18_1SpiderBot", &C18toC18_1SpiderBot::ConvertC18toC18_1SpiderBot},
        {"C16toC18aSpiderBot.ConvertC16toC18aSpiderBot", &C16toC18aSpiderBot::ConvertC16toC18aSpiderBot},
        {"C16_3toC16SpiderBot.ConvertC16_3toC16SpiderBot", &C16_3toC16SpiderBot::ConvertC16_3toC16SpiderBot},
        {"C10toC16Barrel.ConvertC10ToC16Barrel", &C10toC16Barrel::ConvertC10ToC16Barrel},
        {"C10toC20HealthPickup.ConvertC10Toc20HealthPickup",
         &C10toC20HealthPickup::ConvertC10Toc20HealthPickup},
        {"C17toC20AmmoPickup.ConvertC17ToC20AmmoPickup", &C17toC20AmmoPickup::ConvertC17ToC20AmmoPickup},
    };
    auto it = operations.find(className + "." + operationName);
    // An unknown pair is not logged here; the caller reports it with the row's own text.
    return it == operations.end() ? nullptr : &it->second;
}

// Conversion is a single step and rows are not chained: a C10Enemy snapshot on a C18Enemy template
// finds no row and fails, although C10Enemy to C16Enemy and C16Enemy to C18Enemy both exist.
std::unique_ptr<GameObjectProxy> Converter::UpdateIfNeeded(const GameObjectProxy& snapshot,
                                                           const engine::GameObject& templateObject) {
    GameObjectIdentifier identifier;
    RecognizedType a = identifier.Identify(snapshot);
    RecognizedType b = identifier.Identify(templateObject);
    // This nullptr is silent and means no conversion is needed. The one at the end follows a
    // logged error, so the return value alone does not tell the two apart.
    if (a == b) return nullptr;
    for (const Row& row : Rows()) {
        if (row.from != a || row.to != b) continue;
        if (!row.information.empty()) engine::Log::Info(row.information);
        const Operation* operation = FindOperation(row.className, row.operationName);
        if (!operation) {
            // Leaving the loop rather than returning means the general message below is logged as
            // well, so a missing operation produces two errors.
            engine::Log::Error(row.error);
            break;
        }
        // The target starts as a full capture of the template, so whatever the operation does not
        // carry over keeps the template's value. The operation writes into this separate object,
        // and the reference it returns is not needed.
        auto target = std::make_unique<GameObjectProxy>(templateObject);
        (*operation)(snapshot, *target);
        return target;
    }
    // Reached when no row fits the pair or the row names an unknown operation.
    engine::Log::Error(engine::Fmt::Format("Could not import object \"{0}\" (type: {1}) onto prefab type {2}",
                                           snapshot.name, std::string(engine::EnumToName(a)),
                                           std::string(engine::EnumToName(b))));
    return nullptr;
}

}  // namespace game
