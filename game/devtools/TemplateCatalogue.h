#pragma once
#include <string>
#include <vector>

#include "game/devtools/IPrefabCatalogue.h"

namespace game {

/// A catalogue of known templates and assets for the tooling and tests. A live object's template
/// is the entry whose template root has the object's name (ignoring "(Clone)"), else the first whose
/// component chain is the object's. Installs itself as the current catalogue while it lives.
class TemplateCatalogue : public IPrefabCatalogue {
public:
    TemplateCatalogue();
    ~TemplateCatalogue() override;
    TemplateCatalogue(const TemplateCatalogue&) = delete;
    TemplateCatalogue& operator=(const TemplateCatalogue&) = delete;

    void AddTemplate(const std::string& guid, const std::string& assetPath, engine::GameObject* root);
    void AddAsset(const std::string& guid, engine::Object* asset);

    PrefabDetails DetailsFor(const engine::GameObject& object) const override;
    engine::GameObject* FindTemplate(const PrefabDetails& details) const override;
    std::string AssetIdentity(const engine::Object& asset) const override;
    engine::Object* FindAsset(const std::string& guid) const override;

private:
    struct Template {
        std::string guid, assetPath;
        engine::GameObject* root;
    };
    struct Asset {
        std::string guid;
        engine::Object* asset;
    };
    std::vector<Template> templates;
    std::vector<Asset> assets;
    IPrefabCatalogue* previous;
};

}  // namespace game
