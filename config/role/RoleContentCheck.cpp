/*
 * Gathers the content problems of the roles into the caller's list, so one run can report many of
 * them. The roles are loaded first because both later passes read them. One pass compares each
 * role's dialogue graph with its dialogueConfigs in both directions; the other looks up every term
 * key in the Chinese and the English table.
 */
#include "config/role/RoleContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "config/role/DialogueGraph.h"
#include "config/role/GameRoles.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/TermTable.h"

namespace Game::Logics::Gameplay {
namespace {

// The role's dialogue graph reads and holds the same lines as the role's popup.
void CheckDialogueGraph(const GameRoleConfig& role, std::vector<std::string>& problems) {
    // The graph is found by the role file's bare name: a role file "roles/Tom.json" leads to "Tom"
    // in the graph folder.
    std::string address =
        std::string(DialogueGraph::Folder) + "/" + std::filesystem::path(role.file).stem().string();
    try {
        engine::JsonIn document = engine::Assets::Read(address);
        DialogueGraph graph = DialogueGraph::Read(document);
        std::vector<std::string> graphLines;
        for (const DialogueNode* line : graph.Lines())
            graphLines.push_back(line->content);
        const auto& nodes = graph.graph.nodes();
        // Walks all nodes instead of Lines() because the message needs the index within /nodes.
        // Nodes of another type fail the cast and are skipped, but still count in that index.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            auto* line = dynamic_cast<const DialogueNode*>(nodes[i].get());
            if (line && std::none_of(role.dialogueConfigs.begin(), role.dialogueConfigs.end(),
                                     [&](const auto& d) { return d.content == line->content; }))
                problems.push_back(document.file() + ": /nodes/" + std::to_string(i) +
                                   "/content: \"" + line->content + "\" is not a line of " +
                                   role.file + " /dialogueConfigs");
        }
        // The opposite direction. Texts must match exactly, while order and repeats are not
        // compared: a line listed twice in the role passes with one node in the graph.
        for (std::size_t i = 0; i < role.dialogueConfigs.size(); ++i) {
            const std::string& content = role.dialogueConfigs[i].content;
            if (std::find(graphLines.begin(), graphLines.end(), content) == graphLines.end())
                problems.push_back(document.file() + ": /nodes: no line \"" + content + "\" (" +
                                   role.file + " /dialogueConfigs/" + std::to_string(i) + ")");
        }
    } catch (const engine::ContentError& e) {
        // An unreadable graph costs one message, and the caller's loop goes on with the next role.
        problems.push_back(e.what());
    }
}

}  // namespace

void CheckRoleContent(const GameGeneralConfig& general, std::vector<std::string>& problems,
                      const std::function<bool(std::string_view)>& roomExists) {
    auto roles = GameRoles::Load(general, problems, roomExists);
    for (const auto& role : roles->roles)
        CheckDialogueGraph(*role, problems);
    for (auto language : {engine::Language::Chinese, engine::Language::English}) {
        // The try sits inside the loop, so a table that fails to load does not keep the other
        // language from being checked.
        try {
            auto terms = engine::TermTable::Load(language);
            for (const auto& [key, where] : roles->TermKeys())
                if (!terms.Find(key))
                    problems.push_back("assets/i18n/" +
                                       std::string(engine::LanguageCode(language)) +
                                       ": no text for \"" + key + "\" (used by " + where + ")");
        } catch (const engine::ContentError&) {
            // The term tables' own faults are reported by the catalogue's term check.
        }
    }
}

}  // namespace Game::Logics::Gameplay
