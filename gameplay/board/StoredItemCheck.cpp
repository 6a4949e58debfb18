/*
 * Looks stored items up in the catalogue, Problem from the typed record and Name from raw JSON
 * whose shape is checked before each read. Both fetch the general config anew on each call;
 * without a context or a config, every item counts as unknown.
 */
#include "gameplay/board/StoredItemCheck.h"

#include "engine/i18n/Localization.h"
#include "gameplay/board/GameContext.h"
#include "kit/util/StringEx.h"

namespace Game::Logics::Gameplay::StoredItemCheck {
namespace {

constexpr const char* UnknownItemTerm = "board.damaged.unknown";

const GameGeneralConfig* General() {
    GameContext* context = GameContext::Instance();
    return context ? context->generalConfig : nullptr;
}

}  // namespace

std::optional<std::string> Problem(const GameUpgradeableItemDbo& item) {
    const GameGeneralConfig* general = General();
    const ItemTemplate* tmpl = general ? general->GetItemPrefabById(item.typeOrId) : nullptr;
    if (!tmpl) return " names an unknown chain \"" + item.typeOrId + "\"";
    // A chain without a config fails here too, with the same words as a level that DataOf doesn't
    // find.
    if (!tmpl->Config || !tmpl->Config->DataOf(item.level))
        return ".level " + std::to_string(item.level) + " is outside its chain";
    return std::nullopt;
}

std::string Name(const engine::Json& item) {
    const GameGeneralConfig* general = General();
    const ItemTemplate* tmpl =
        general && item.is_object() && item.contains("typeOrId") && item["typeOrId"].is_string()
            ? general->GetItemPrefabById(item["typeOrId"].get<std::string>())
            : nullptr;
    if (!tmpl || !tmpl->Config) return engine::Localization::Get().Text(UnknownItemTerm);
    // A template was found, so `item` is known to be an object here. A level that is missing or
    // not an integer, such as "3" in quotes, falls back to the chain's category.
    const GameUpgradeableData* data = item.contains("level") && item["level"].is_number_integer()
                                          ? tmpl->Config->DataOf(item["level"].get<int>())
                                          : nullptr;
    // A level the chain lacks still names the chain.
    return ZRKit::StringEx::ToLocalization(data ? data->name : tmpl->Config->category);
}

}  // namespace Game::Logics::Gameplay::StoredItemCheck
