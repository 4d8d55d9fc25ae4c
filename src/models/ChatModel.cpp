/*
 * Holds the conversations with opponents and keeps them in one file per opponent, beside a small
 * meta file with the unread counts and the id of the newest received message. A conversation is
 * read from its file the first time it is used and then stays in chatHistory, which adding,
 * reading and clearing all go through. Saving writes the meta file and then the conversations in
 * chatHistory. A file that fails to load or save is logged and discarded, so callers get an empty
 * conversation rather than an exception.
 */
#include "contracts/models/IChatModel.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Json.h"
#include "core/Log.h"
#include "models/SaveFiles.h"
#include "models/SavedModel.h"
#include "platform/storage/ILocalDataService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quorvex {
namespace {

constexpr char CHAT_META_FILE[] = "chatMetaFile";
constexpr char CHAT_META_LAST_SAVE_KEY[] = "chatMetaLastSaveKey";
constexpr char CHAT_META_UNREAD_MESSAGES[] = "chatMetaUnreadMessages";
constexpr char CHAT_HISTORY_FILE[] = "chatHistoryFile";
constexpr char CHAT_HISTORY_SAVE_KEY[] = "chatHistorySaveKey";
// Applied when saving, so a conversation can grow past this between two saves.
constexpr int CHAT_HISTORY_SIZE = 50;

std::string ToJsonText(const ChatMessages& chat) {
    Json messages = Json::array();
    for (const ChatMessage& message : chat.messageList) {
        messages.push_back({{"senderId", message.senderId},
                            {"recipientId", message.recipientId},
                            {"text", message.text},
                            {"timestamp", message.timestamp},
                            {"guid", message.guid}});
    }
    // One message with broken UTF-8 must not cost the whole conversation.
    return Json{{"messageList", messages}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ChatMessages FromJsonText(const std::string& text) {
    const Json saved = Json::parse(text);
    ChatMessages chat;
    // A missing field or one of the wrong type throws here, and LoadConversation then drops the
    // whole file.
    for (const Json& message : saved.at("messageList")) {
        chat.messageList.push_back({.senderId = message.at("senderId"),
                                    .recipientId = message.at("recipientId"),
                                    .text = message.at("text"),
                                    .timestamp = message.at("timestamp"),
                                    .guid = message.at("guid")});
    }
    return chat;
}

class ChatModel : public IChatModel, public SavedModel {
public:
    bool AddChat(const std::string& opponentId, const ChatMessage& message, bool isBackupMessage) override {
        if (isMute) return false;

        auto& messages = Conversation(opponentId).messageList;
        auto position = messages.end();
        if (isBackupMessage) {
            // A backup message can repeat one already stored, so its guid is looked up first;
            // other messages are appended without this check.
            if (std::ranges::find(messages, message.guid, &ChatMessage::guid) != messages.end()) return false;
            // Goes before the first later message: with 10, 20 and 30 stored, a backup message
            // stamped 20 lands between 20 and 30. Without a later one it goes to the end.
            position = std::ranges::find_if(
                messages, [&](const ChatMessage& stored) { return stored.timestamp > message.timestamp; });
        }
        messages.insert(position, message);

        // A tie counts as newest, so of two received messages with one timestamp the one added
        // last wins. The player's own messages leave both fields alone.
        const bool isNewest = !lastSavedTimestamp || *lastSavedTimestamp <= message.timestamp;
        if (message.senderId != player->id && isNewest) {
            lastSavedTimestamp = message.timestamp;
            lastSavedChatId = message.guid;
        }
        return true;
    }

    const ChatMessages& GetChat(const std::string& opponentId) override { return Conversation(opponentId); }

    void ClearChat(const std::string& opponentId) override {
        DiscardSaveFile(*files, CHAT_HISTORY_FILE + opponentId);
        // The entry stays, now empty, so the next use does not look for the file again.
        chatHistory[opponentId] = {};
    }

private:
    ChatMessages& Conversation(const std::string& opponentId) {
        // The entry is created before loading, so a file is tried once until Reset empties the
        // map, even when it was missing or corrupt. References to map elements survive later
        // insertions.
        const auto [entry, isNew] = chatHistory.try_emplace(opponentId);
        if (isNew) entry->second = LoadConversation(CHAT_HISTORY_FILE + opponentId);
        return entry->second;
    }

    // Empties memory only; the files stay and are read again on the next use.
    void Reset() override {
        hasUnreadMessages.clear();
        chatHistory.clear();
        lastSavedChatId.clear();
        lastSavedChatIdOnLaunch.clear();
        lastSavedTimestamp.reset();
    }

    void LoadFromDisk() override {
        try {
            if (!files->FileExists(CHAT_META_FILE)) return;
            const auto reader = files->OpenReader(CHAT_META_FILE);
            if (!reader->HasKey(CHAT_META_LAST_SAVE_KEY)) return;
            lastSavedChatId = reader->Read<std::string>(CHAT_META_LAST_SAVE_KEY);
            hasUnreadMessages = reader->ReadDictionary<std::string, int>(CHAT_META_UNREAD_MESSAGES);
            // Copied last, so it is set only after the whole file was read, and it keeps the
            // loaded id while lastSavedChatId moves on.
            lastSavedChatIdOnLaunch = lastSavedChatId;
        } catch (const std::exception& error) {
            Log::Error("Corrupt chat meta file! {}", error.what());
            lastSavedChatId.clear();
            DiscardSaveFile(*files, CHAT_META_FILE);
        }
    }

    void SaveToDisk() override {
        SaveMeta();
        for (auto& [opponentId, chat] : chatHistory) {
            auto& messages = chat.messageList;
            // Drops the oldest from memory as well as from the file: of 53 messages the first 3
            // go.
            if (messages.size() > CHAT_HISTORY_SIZE)
                messages.erase(messages.begin(), messages.end() - CHAT_HISTORY_SIZE);
            SaveConversation(CHAT_HISTORY_FILE + opponentId, chat);
        }
    }

    void SaveMeta() {
        try {
            const auto writer = files->OpenWriter(CHAT_META_FILE);
            writer->Write(CHAT_META_LAST_SAVE_KEY, lastSavedChatId);
            writer->WriteDictionary(CHAT_META_UNREAD_MESSAGES, hasUnreadMessages);
            writer->Close();
        } catch (const std::exception& error) {
            DiscardSaveFile(*files, CHAT_META_FILE);
            Log::Error("Critical error when saving chat meta file. File deleted. {}", error.what());
        }
    }

    ChatMessages LoadConversation(const std::string& fileName) {
        try {
            if (!files->FileExists(fileName)) return {};
            return FromJsonText(files->OpenReader(fileName)->Read<std::string>(CHAT_HISTORY_SAVE_KEY));
        } catch (const std::exception& error) {
            Log::Error("Corrupt chat history! {}", error.what());
            DiscardSaveFile(*files, fileName);
            return {};
        }
    }

    void SaveConversation(const std::string& fileName, const ChatMessages& chat) {
        try {
            const auto writer = files->OpenWriter(fileName);
            writer->Write(CHAT_HISTORY_SAVE_KEY, ToJsonText(chat));
            writer->Close();
        } catch (const std::exception& error) {
            DiscardSaveFile(*files, fileName);
            Log::Error("Critical error when saving chat history. File deleted. {}", error.what());
        }
    }

    Inject<ILocalDataService> files;
    Inject<IPlayerModel> player;

    std::map<std::string, ChatMessages> chatHistory; ///< Only the conversations used since the last reset.
    std::string lastSavedChatId;                     ///< The newest message received from any opponent.
    // Held in memory only, and empty until the first message from an opponent is added.
    std::optional<std::int64_t> lastSavedTimestamp;
};

} // namespace

void BindChatModel(Injector& injector) {
    injector.Bind<IChatModel, ChatModel>();
}

} // namespace Quorvex
