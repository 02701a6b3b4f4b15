/*
 * Turns a proxy's class name into a new, empty proxy of that kind, so that stored data can be read
 * back without the reader knowing the concrete types. A single table maps each name to a small
 * maker function; Create looks a name up and runs its maker, and Names lists the keys. The table
 * does not change after it is built, so both can be called at any time and in any order.
 */
#include "game/devtools/ProxyRegistry.h"

#include <functional>
#include <map>

#include "game/devtools/proxies/AIProxy.h"
#include "game/devtools/proxies/AmmoPickupC17Proxy.h"
#include "game/devtools/proxies/AmmoPickupProxy.h"
#include "game/devtools/proxies/AnimatorProxy.h"
#include "game/devtools/proxies/AudioSourceProxy.h"
#include "game/devtools/proxies/BoxColliderProxy.h"
#include "game/devtools/proxies/CapsuleColliderProxy.h"
#include "game/devtools/proxies/CharacterControllerProxy.h"
#include "game/devtools/proxies/CharacterDamageProxy.h"
#include "game/devtools/proxies/EnemyProxy.h"
#include "game/devtools/proxies/EnemyStateMachineProxy.h"
#include "game/devtools/proxies/EnemyWeaponProxy.h"
#include "game/devtools/proxies/ExplosiveObjectProxy.h"
#include "game/devtools/proxies/FPSRigidBodyWalkerProxy.h"
#include "game/devtools/proxies/HealthPickupProxy.h"
#include "game/devtools/proxies/MeshColliderProxy.h"
#include "game/devtools/proxies/MeshFilterProxy.h"
#include "game/devtools/proxies/MeshRendererProxy.h"
#include "game/devtools/proxies/NPCAttackProxy.h"
#include "game/devtools/proxies/NavMeshAgentProxy.h"
#include "game/devtools/proxies/RemoveBodyProxy.h"
#include "game/devtools/proxies/RigidbodyProxy.h"
#include "game/devtools/proxies/SphereColliderProxy.h"
#include "game/devtools/proxies/SpiderbotControllerProxy.h"
#include "game/devtools/proxies/SpinProxy.h"
#include "game/devtools/proxies/StatsProxy.h"
#include "game/devtools/proxies/TransformProxy.h"
#include "game/devtools/proxies/WeaponPickupC17Proxy.h"
#include "game/devtools/proxies/WeaponPickupProxy.h"

namespace game {

namespace {
// The one place where proxy kinds are registered. A new kind needs its header included above and
// an entry here; without the entry Create returns null for its name. The key is the class's own
// kClassName, the same constant ProxyOf returns from ClassName, so a name taken from such a proxy
// leads back to its maker. Names must be unique: a map holds one entry per key, so of two kinds
// sharing a name one would be dropped without an error.
const std::map<std::string, std::function<std::unique_ptr<ComponentProxy>()>>& Table() {
    // Built on the first call and kept until the program ends. Being local to the function, it is
    // ready even for a caller that runs during static initialization. Building it constructs no
    // proxies, as a maker runs only when Create calls it.
    static const std::map<std::string, std::function<std::unique_ptr<ComponentProxy>()>> table{
        {AIProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new AIProxy()); }},
        {AmmoPickupC17Proxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new AmmoPickupC17Proxy()); }},
        {AmmoPickupProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new AmmoPickupProxy()); }},
        {AnimatorProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new AnimatorProxy()); }},
        {AudioSourceProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new AudioSourceProxy()); }},
        {BoxColliderProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new BoxColliderProxy()); }},
        {CapsuleColliderProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new CapsuleColliderProxy()); }},
        {CharacterControllerProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new CharacterControllerProxy()); }},
        {CharacterDamageProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new CharacterDamageProxy()); }},
        {EnemyProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new EnemyProxy()); }},
        {EnemyStateMachineProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new EnemyStateMachineProxy()); }},
        {EnemyWeaponProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new EnemyWeaponProxy()); }},
        {ExplosiveObjectProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new ExplosiveObjectProxy()); }},
        {FPSRigidBodyWalkerProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new FPSRigidBodyWalkerProxy()); }},
        {HealthPickupProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new HealthPickupProxy()); }},
        {MeshColliderProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new MeshColliderProxy()); }},
        {MeshFilterProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new MeshFilterProxy()); }},
        {MeshRendererProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new MeshRendererProxy()); }},
        {NPCAttackProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new NPCAttackProxy()); }},
        {NavMeshAgentProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new NavMeshAgentProxy()); }},
        {RemoveBodyProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new RemoveBodyProxy()); }},
        {RigidbodyProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new RigidbodyProxy()); }},
        {SphereColliderProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new SphereColliderProxy()); }},
        {SpiderbotControllerProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new SpiderbotControllerProxy()); }},
        {SpinProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new SpinProxy()); }},
        {StatsProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new StatsProxy()); }},
        {TransformProxy::kClassName, [] { return std::unique_ptr<ComponentProxy>(new TransformProxy()); }},
        {WeaponPickupC17Proxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new WeaponPickupC17Proxy()); }},
        {WeaponPickupProxy::kClassName,
         [] { return std::unique_ptr<ComponentProxy>(new WeaponPickupProxy()); }},
    };
    // Handing out a reference is fine because the table is static; Create and Names rely on it to
    // compare iterators from the same map.
    return table;
}
}  // namespace

// Each call makes a separate proxy that the caller owns, with its default settings;
// SettingsFromJson or CopyComponentValuesIntoProxy fills it afterwards. The name must match
// exactly, including case.
std::unique_ptr<ComponentProxy> ProxyRegistry::Create(const std::string& className) {
    auto it = Table().find(className);
    // An unknown name gives null rather than an exception, so test the result before use.
    return it == Table().end() ? nullptr : it->second();
}

// The names come out sorted, since the map keeps its keys in order, and not in the order of the
// entries above. The comparison goes by character value, which puts capitals before small letters:
// "AB" comes before "Aa".
std::vector<std::string> ProxyRegistry::Names() {
    std::vector<std::string> names;
    // The names are copied, so the caller may change the list without touching the table; the
    // makers are not run.
    for (const auto& [name, make] : Table()) names.push_back(name);
    return names;
}

}  // namespace game
