"""Reads the store as an account book: whatever a frame spends or marks as claimed, that frame must pay for."""

import json
from collections import Counter

from game import Finding

GOODS = {0: "gold", 1: "gem", 27: "hpItem", 28: "manaItem", 29: "beanItem"}  # by product
WHEEL_LESSON, PAST_TUTORIAL = 4, 9
SPIN_QUEST = 4
TICKS_A_SECOND = 1_000_000
# A revival, or a battle without a ticket, is used up on the spot and leaves nothing in the store.
GEMS_FOR_A_SERVICE = {5, 25, 50}


def total_of(debts):
    total = Counter()
    for line in debts.elements():
        product, number = map(int, line.split())
        total[GOODS[product]] += number
    return +total


class Book:
    """One state of the store, with its records parsed."""

    def __init__(self, values, earlier=None):
        self.values = {**earlier.values, **values} if earlier else values
        self.records = dict(earlier.records) if earlier else {}
        self.records.update((key, json.loads(text)) for key, text in values.items() if str(text).startswith("{"))

    def goods(self):
        game = self.records["key_gameData"]
        return Counter({name: game[name] for name in GOODS.values()})

    def debts(self):
        return Counter(self.values.get("key_owedRewards", "").splitlines())

    def owed(self):
        return total_of(self.debts())

    def worth(self):
        """All that the player has, or is sure to get."""
        game, tower = self.records["key_gameData"], self.records["key_towerModeData"]
        return self.goods() + self.owed() + Counter(
            heroes=sum(hero["unlocked"] for hero in game["lstHero"]),
            levels=sum(hero["level"] for hero in game["lstHero"]),
            slots=sum(slot != -2 for slot in game["lstHerosSelected"]),
            floor=tower["level"])

    def marks(self):
        """Counts that go up when something is paid or a claim is used."""
        records, flag = self.records, lambda key: self.values.get(key, 0)
        game, quests = records["key_gameData"], records["key_quest"]
        lesson = records["key_TutData"]["saveState"]
        rows = quests["dailyQuests_Parent"] + quests["achievements_Parent"]
        return {
            "gold": -game["gold"],
            "gems": -game["gem"],
            # The lesson offers its spin again for as long as it is the stage to resume at.
            "the free spin": not records["key_spin"]["isFree"] and lesson != WHEEL_LESSON,
            "a spin": quests["dailyQuests_Parent"][SPIN_QUEST]["curNumber"] * (lesson != WHEEL_LESSON),
            "the daily gift": records["key_dailyGift"]["isReceived"],
            "a quest": sum(row["countTimes"] + row["isComplete"] for row in rows),
            "a star reward": sum(game["levelMode"]["curPosStarRewards"]),
            "a story win": sum(game["levelMode"]["levelGames"] + game["levelMode"]["numberStars"]),
            "a purification": -records["key_towerModeData"]["purify"],
            "a doubled pack": sum(map(sum, records["key_x2Pack"].values())),
            "the starter pack": records["key_packBuyOneTimes"]["starter"],
            "the free gold": flag("key_gold_free"),
            "the free gems": flag("key_gem_free"),
        }


    def is_day_of_pass(self):
        bought, day = self.records["key_astrionPass"], self.records["key_nextDay"]
        return (0 <= day["time"] - bought["time"] < bought["second"] * TICKS_A_SECOND
                and self.records["key_TutData"]["curState"] == PAST_TUTORIAL)


def audit(before, after):
    """Checks one frame's change."""
    earlier, later = before.marks(), after.marks()
    taken = {name: later[name] - earlier[name] for name in later if later[name] > earlier[name]}
    if before.records["key_nextDay"] != after.records["key_nextDay"] and after.is_day_of_pass():
        taken["a day of the pass"] = 1
    is_service = list(taken) == ["gems"] and taken["gems"] in GEMS_FOR_A_SERVICE
    if taken and not is_service and not after.worth() - before.worth():
        raise Finding(f"a frame took {taken} and gave nothing")

    gained, settled = after.goods() - before.goods(), total_of(before.debts() - after.debts())
    if settled - gained:
        raise Finding(f"{dict(settled)} is owed no longer, but {dict(gained)} was paid")
    # The next spin may begin in the frame of a claim, and draw the same prize.
    if before.owed() and not settled and "a spin" not in taken and not before.owed() - gained:
        raise Finding(f"{dict(gained)} was paid and is still owed")


class Ledger:
    """Follows one run's store through the answers to `history`."""

    def __init__(self):
        self.book = None
        self.changes = 0

    def follow(self, answer):
        """Audits each change, and returns the state after each."""
        books = []
        for change in answer["changes"]:
            books.append(Book(change, self.book))
            if self.book:
                audit(self.book, books[-1])
            self.book = books[-1]
        self.changes += len(books)
        return books
