#pragma once

#include <vector>

#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// One mail: a reward, its card data for a card, a text or the line of the "Mail" texts that explains it, and the
/// time it expires. Nothing removes a mail when it expires: mail stays until it is taken.
class MailDataUnit : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    MailDataUnit() = default;
    MailDataUnit(int type, int count, int cardId, int classLevel, int level, std::optional<std::string> text,
                 int textId, int64_t expireDate) {
        init(type, count, cardId, classLevel, level, std::move(text), textId, expireDate);
    }
    explicit MailDataUnit(DataQueue& stream) { load(stream); }
    void init(int type, int count, int cardId, int classLevel, int level, std::optional<std::string> text, int textId,
              int64_t expireDate);
    void init() { init(0, 0, 0, 0, 0, std::nullopt, -1, 0); }

    int getRewardType() const { return iRewardType.get(); }
    int getRewardCount() const { return iRewardCount.get(); }
    int getRewardCardType() const { return iRewardCardType.get(); }
    int getRewardCardClassLevel() const { return iRewardCardClassLevel.get(); }
    int getRewardCardLevel() const { return iRewardCardLevel.get(); }
    const std::optional<std::string>& getText() const { return strText; }
    int getTextID() const { return iTextID; }
    int64_t getExpireDate() const { return lExpireDate.get(); }

    template <class F>
    void fields(F& f) {
        f(iRewardType)(iRewardCount)(
            strText)(lExpireDate)(iRewardCardType)(iRewardCardClassLevel)(iRewardCardLevel)(iTextID);
    }
    void load(DataQueue& stream) override {
        init();
        loadRecord(*this, mSaveHandler, stream);
    }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    CInt iRewardType, iRewardCount, iRewardCardType, iRewardCardClassLevel, iRewardCardLevel;
    std::optional<std::string> strText;
    CLong lExpireDate;
    int32_t iTextID = -1;
    SaveDataHandler mSaveHandler;
};

/// The mailbox, in arrival order.
class MailSaveData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;
    static constexpr int64_t MAIL_LIMITDAYS = 172800000;

    /// A lifetime above 0 is counted from now; any other value is stored as the expiry itself.
    void add(int type, int count, int textId, int64_t lifetime) { add(type, count, 0, 0, 0, textId, lifetime); }
    void add2(int type, int count, std::optional<std::string> text, int64_t lifetime) {
        add(type, count, 0, 0, 0, std::move(text), lifetime);
    }
    void add(int type, int count, int cardId, int classLevel, int level, std::optional<std::string> text,
             int64_t lifetime);
    void add(int type, int count, int cardId, int classLevel, int level, int textId, int64_t lifetime);
    MailDataUnit* get(int index);
    bool remove(int index);
    int getCount() const { return static_cast<int>(mMailList.size()); }
    /// The reward types that may come as mail.
    static bool checkAbleRecv(int type) { return type == 2 || type == 3 || (type >= 10 && type <= 20) || type == 101; }
    void clear() { mMailList.clear(); }
    void log() const;

    template <class F>
    void fields(F& f) {
        f.list(mMailList);
    }
    void load(DataQueue& stream) override {
        mMailList.clear();
        loadRecord(*this, mSaveHandler, stream);
    }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    static int64_t expiry(int64_t lifetime);
    std::vector<MailDataUnit> mMailList;
    SaveDataHandler mSaveHandler;
};

/// The reward record of a mission reward line.
struct RewardDataUnit {
    static RewardDataUnit alloc(int type = 0, int count = 0, int cardId = 0, int classLevel = 0, int level = 0) {
        return {type, count, cardId, classLevel, level};
    }
    int getRewardType() const { return type; }
    int getRewardCount() const { return count; }
    int getCardID() const { return cardId; }
    int getCardLevel() const { return level; }

    int type = 0, count = 0, cardId = 0, classLevel = 0, level = 0;
};

/// Turns a reward type and count into the change of the records. The caller saves.
struct RewardSaveData {
    static void saveReward(int type, int count) { saveReward(type, count, 0, 0, 0); }
    static void saveReward(int type, int count, int cardId, int classLevel, int level);
};

} // namespace vorthane
