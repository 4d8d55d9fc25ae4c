/*
 * Holds the two word lists from which `GenerateName` in BotProfile.cpp builds the name of a bot.
 * It picks one word from each and joins them without a space, so each word starts with a capital
 * to keep the two apart: "Wolf" and "Brave" give "WolfBrave". Roughly two hundred nouns and over
 * three hundred adjectives make tens of thousands of pairs, but nothing remembers which were used,
 * so two bots can share a name.
 */
#pragma once

#include <string_view>

/// A bot's name is a noun followed by an adjective.
namespace Quorvex::BotNames {

// The first half of a name. No word here is longer than seven letters, and the same holds for the
// adjectives, so a name has at most fourteen: "Penguin" and "Awesome" give "PenguinAwesome". The
// shortest have five, such as "OxBig". `GenerateName` does not check the length, so a longer word
// added here makes the longest name longer too. Keep to plain ASCII letters without spaces, as the
// words are joined just as they are written. The order is alphabetical for the reader alone; the
// code does not search the list, so a new word may stand anywhere.
inline constexpr std::string_view NOUNS[] = {
    "Ant",     "Ape",     "Apple",   "Apricot", "Avocado", "Badger",  "Banana",  "Bat",     "Bear",    "Beaver",
    "Bee",     "Beetle",  "Berry",   "Bird",    "Bison",   "Black",   "Boa",     "Boar",    "Bobcat",  "Buffalo",
    "Bull",    "Bulldog", "Buzzard", "Camel",   "Caribou", "Carp",    "Cat",     "Catfish", "Cattle",  "Centaur",
    "Cheetah", "Cherry",  "Chimp",   "Clam",    "Cobra",   "Coconut", "Cod",     "Coral",   "Cow",     "Coyote",
    "Crab",    "Crane",   "Cricket", "Crow",    "Cyclops", "Deer",    "Dingo",   "Dogfish", "Dolphin", "Dove",
    "Dragon",  "Duck",    "Eagle",   "Eel",     "Elk",     "Emu",     "Falcon",  "Ferret",  "Fig",     "Firefly",
    "Fish",    "Flea",    "Fly",     "Fowl",    "Fox",     "Frog",    "Gazelle", "Gerbil",  "Ghost",   "Giraffe",
    "Gnat",    "Gnu",     "Goat",    "Goose",   "Gopher",  "Gorilla", "Grape",   "Griffin", "Gull",    "Hamster",
    "Hare",    "Harrier", "Hawk",    "Herring", "Hippo",   "Hornet",  "Horse",   "Hound",   "Human",   "Hydra",
    "Hyena",   "Iguana",  "Impala",  "Insect",  "Jackal",  "Jaguar",  "Kite",    "Kiwi",    "Koala",   "Lark",
    "Leech",   "Lemming", "Lemon",   "Lemur",   "Leopard", "Lime",    "Lion",    "Llama",   "Lobster", "Locust",
    "Lychee",  "Lynx",    "Macaw",   "Mammal",  "Mammoth", "Mango",   "Mastiff", "Medusa",  "Melon",   "Mink",
    "Mole",    "Monkey",  "Monster", "Moose",   "Moth",    "Mouse",   "Mule",    "Mussel",  "Octopus", "Orca",
    "Oryx",    "Ostrich", "Otter",   "Owl",     "Ox",      "Oyster",  "Panda",   "Panther", "Papaya",  "Parrot",
    "Peach",   "Peacock", "Peafowl", "Pear",    "Pegasus", "Pelican", "Penguin", "Phoenix", "Pigeon",  "Piranha",
    "Plum",    "Pointer", "Pony",    "Poodle",  "Prawn",   "Primate", "Puma",    "Python",  "Quail",   "Rabbit",
    "Raccoon", "Ram",     "Raven",   "Robin",   "Rodent",  "Rooster", "Salmon",  "Sardine", "Sawfish", "Scallop",
    "Seal",    "Shark",   "Sheep",   "Shrew",   "Shrimp",  "Snail",   "Spaniel", "Sparrow", "Sphinx",  "Spider",
    "Spirit",  "Squid",   "Stork",   "Swan",    "Terrier", "Thrush",  "Tiger",   "Toad",    "Trout",   "Tuna",
    "Turkey",  "Turtle",  "Vampire", "Viper",   "Walrus",  "Warthog", "Wasp",    "Whale",   "Wildcat", "Wolf",
    "Wombat",  "Yak",     "Zebra"};

// The second half of a name. Any adjective can meet any noun, so a new word has to read well, and
// stay inoffensive, after every entry of the other list and not just after a few. The length of
// the array is taken from its entries, so a word can be added or removed without changing a count
// elsewhere. The views point at string literals, which live as long as the program, and
// `GenerateName` copies them into a string of its own, so a finished name does not depend on this
// table.
inline constexpr std::string_view ADJECTIVES[] = {
    "Able",    "Active",  "Adamant", "Adept",   "Admired", "Adored",  "Agile",   "Alert",   "Alien",   "Amazing",
    "Amused",  "Ancient", "Angelic", "Antique", "Apt",     "Aquatic", "Arctic",  "Awesome", "Beefy",   "Beloved",
    "Berserk", "Big",     "Blond",   "Blue",    "Boiling", "Bold",    "Bossy",   "Bouncy",  "Brainy",  "Brave",
    "Brawny",  "Breezy",  "Bright",  "Brisk",   "Broad",   "Bronze",  "Brown",   "Bubbly",  "Burly",   "Busy",
    "Calm",    "Candid",  "Capable", "Careful", "Caring",  "Cheeky",  "Cheery",  "Chief",   "Chilly",  "Classic",
    "Classy",  "Clean",   "Clear",   "Clever",  "Cold",    "Complex", "Content", "Cool",    "Crafty",  "Crazy",
    "Crisp",   "Cruel",   "Cuddly",  "Curious", "Curly",   "Cute",    "Cynical", "Daring",  "Dark",    "Dashing",
    "Deadly",  "Decent",  "Deep",    "Defiant", "Digital", "Dimpled", "Dizzy",   "Double",  "Dutiful", "Dynamic",
    "Eager",   "Earnest", "Earthy",  "Easy",    "Elastic", "Elated",  "Elderly", "Elegant", "Elite",   "Equable",
    "Ethical", "Exalted", "Excited", "Exotic",  "Expert",  "Fair",    "Famous",  "Fancy",   "Fast",    "Feisty",
    "Festive", "Fierce",  "Fine",    "Firm",    "Flashy",  "Fluid",   "Focused", "Fond",    "Formal",  "Frank",
    "Frantic", "Free",    "French",  "Fresh",   "Frosty",  "Frugal",  "Funny",   "Furry",   "Furtive", "Fuzzy",
    "General", "Gentle",  "Genuine", "Giant",   "Gifted",  "Glass",   "Gleeful", "Glossy",  "Golden",  "Good",
    "Grand",   "Gray",    "Great",   "Green",   "Grey",    "Grim",    "Groovy",  "Grown",   "Gusty",   "Handy",
    "Hanging", "Happy",   "Hard",    "Hasty",   "Heady",   "Hearty",  "Heavy",   "Hefty",   "Helpful", "High",
    "Homely",  "Honest",  "Honored", "Hopeful", "Huge",    "Hulking", "Humble",  "Humming", "Husky",   "Icy",
    "Ideal",   "Immense", "Jaunty",  "Jazzy",   "Jolly",   "Jovial",  "Joyful",  "Joyous",  "Jumbo",   "Keen",
    "Kind",    "Kindly",  "Knowing", "Known",   "Large",   "Last",    "Lavish",  "Lawful",  "Leading", "Lean",
    "Lethal",  "Light",   "Likable", "Liquid",  "Lively",  "Lone",    "Lovely",  "Loving",  "Loyal",   "Lucky",
    "Macho",   "Mad",     "Magenta", "Magical", "Major",   "Mammoth", "Massive", "Mellow",  "Melodic", "Merry",
    "Mighty",  "Minty",   "Misty",   "Modern",  "Modest",  "Moody",   "Natural", "Naughty", "Neat",    "New",
    "Nice",    "Nifty",   "Nimble",  "Nippy",   "Notable", "Novel",   "Oceanic", "Optimal", "Opulent", "Orange",
    "Orderly", "Organic", "Ornate",  "Pastel",  "Peppery", "Perfect", "Playful", "Pleased", "Plucky",  "Plush",
    "Pointed", "Polite",  "Popular", "Posh",    "Premium", "Pretty",  "Primary", "Prime",   "Private", "Proper",
    "Proud",   "Prudent", "Pure",    "Purple",  "Quick",   "Quiet",   "Quirky",  "Radiant", "Rainy",   "Rapid",
    "Rare",    "Real",    "Rebel",   "Red",     "Rich",    "Robust",  "Round",   "Royal",   "Sane",    "Savory",
    "Scented", "Secret",  "Seemly",  "Serene",  "Serious", "Shadowy", "Sharp",   "Shiny",   "Shy",     "Silent",
    "Silky",   "Silver",  "Simple",  "Sincere", "Smart",   "Smiling", "Solid",   "Somber",  "Spanish", "Special",
    "Speedy",  "Spicy",   "Spiky",   "Spooky",  "Spry",    "Square",  "Squeaky", "Stable",  "Stark",   "Starry",
    "Steady",  "Steel",   "Stormy",  "Stout",   "Strange", "Strong",  "Sturdy",  "Stylish", "Subtle",  "Sugary",
    "Sunny",   "Super",   "Supreme", "Sweet",   "Swift",   "Tall",    "Tangy",   "Thrifty", "Tidy",    "Total",
    "Tough",   "Tricky",  "True",    "Trusty",  "Ultra",   "Urban",   "Utopian", "Velvety", "Vibrant", "Vicious",
    "Violet",  "Vital",   "Vivid",   "Wacky",   "Wealthy", "Wild",    "Willing", "Windy",   "Winged",  "Wise",
    "Witty",   "Wooden",  "Worldly", "Worthy",  "Young",   "Zesty",   "Zippy"};

} // namespace Quorvex::BotNames
