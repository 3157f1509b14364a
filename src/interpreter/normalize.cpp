#include "interpreter/normalize.h"

#include "interpreter/abbreviations.h"
#include "interpreter/model.h"
#include "interpreter/text.h"

// The order matters: longer forms come before the forms they contain
// ("dancettee" before "dancette", "dishes" before "dish"), and some results
// feed later rewrites ("heronhawk" becomes "hawk" and then "falcon"; "palet"
// becomes "pallet" and, between blanks, "pallets"). Blanks at either end of a
// pattern are part of it. Rewrites 8 and 70 are the same and both stay.
const rewrite REWRITES[REWRITE_COUNT] = {
    {"-", nullptr, 0},                        // 1
    {" d'", " ", 0},                          // 2
    {"palet", "pallet", 0},                   // 3
    {"face jess", "head jess", 0},            // 4
    {"faces jess", "heads jess", 0},          // 5
    {"quarterly", "gyronny of four", 0},      // 6
    {"countercharged", "counterchanged", 0},  // 7
    {"guttees", "goutes", 0},                 // 8
    {" eau", " argent", 0},                   // 9
    {" sang", " gules", 0},                   // 10
    {" larmes", " azure", 0},                 // 11
    {" huile", " vert", 0},                   // 12
    {" poix", " sable", 0},                   // 13
    {"bendlets", "bendlet", 0},               // 14
    {"saltier", "saltire", 0},                // 15
    {"upon", "on", 0},                        // 16
    {"bugle", " ", 0},                        // 17
    {"huntinghorn", "horn", 0},               // 18
    {"fesse", "fess", 0},                     // 19
    {"nebulee", "nebuly", 0},                 // 20
    {"dancettee", "dancetty", 0},             // 21
    {"dancette", "dancetty", 0},              // 22
    {"border", "bordure", 0},                 // 23
    {"of the field", nullptr, 1},             // 24
    {"of the first", nullptr, 1},             // 25
    {"of the second", nullptr, 2},            // 26
    {"of the third", nullptr, 3},             // 27
    {"fleurs", "fleur", 0},                   // 28
    {" lys ", " lis ", 0},                    // 29
    {" tent ", " sperver ", 0},               // 30
    {"lioncel", "lion", 0},                   // 31
    {"star", "mullet", 0},                    // 32
    {"fitchy", "fitchee", 0},                 // 33
    {"flintstone", "pellet", 0},              // 34
    {"crossescrosslet", "crosscrosslets", 0}, // 35
    {"bucket", "bouget", 0},                  // 36
    {"wolves", "wolfs", 0},                   // 37
    {"snaffle", "horses ", 0},                // 38
    {"crosses", "cross", 0},                  // 39
    {"foxes", "fox", 0},                      // 40
    {"raven", "crow", 0},                     // 41
    {"chough", "crow", 0},                    // 42
    {"hornet", "bee", 0},                     // 43
    {"diamonds", "lozenges", 0},              // 44
    {"hare", "coney", 0},                     // 45
    {"stag", "buck", 0},                      // 46
    {"reindeer", "buck", 0},                  // 47
    {"roebuck", "buck", 0},                   // 48
    {"hart", "buck", 0},                      // 49
    {"inescutcheon", "escutcheon", 0},        // 50
    {"eaglet", "eagle", 0},                   // 51
    {"doubleheaded", "twoheaded", 0},         // 52
    {"catsamountain", "cats", 0},             // 53
    {"mountain", "mount", 0},                 // 54
    {"cockerell", "cock", 0},                 // 55
    {"moorcock", "cock", 0},                  // 56
    {"gamecock", "cock", 0},                  // 57
    {"leveret", "coney", 0},                  // 58
    {"martin", "martlet", 0},                 // 59
    {"sheldrake", "duck", 0},                 // 60
    {" drake", " duck", 0},                   // 61
    {"teal", "duck", 0},                      // 62
    {"swallow", "martlet", 0},                // 63
    {"heronshaw", "heron", 0},                // 64
    {"heronhawk", "hawk", 0},                 // 65
    {"cherubim", "cherub", 0},                // 66
    {"gemelle", "gamel", 0},                  // 67
    {"gemel", "gamel", 0},                    // 68
    {"gamels", "gamel", 0},                   // 69
    {"guttees", "goutes", 0},                 // 70
    {" bar ", " bars ", 0},                   // 71
    {"fleury", "flory", 0},                   // 72
    {"vairy", "vaire", 0},                    // 73
    {" palet ", " pallet ", 0},               // 74
    {" pallet ", " pallets ", 0},             // 75
    {" paty ", " pattee ", 0},                // 76
    {" formy ", " formee ", 0},               // 77
    {"chevronel", "chevronnel", 0},           // 78
    {"broomsprig", "broom", 0},               // 79
    {"maunche", "maunch", 0},                 // 80
    {"blackamoor", "moor", 0},                // 81
    {"chess rook", "chessrook", 0},           // 82
    {"plumbs", "plummets", 0},                // 83
    {"boxes", "box", 0},                      // 84
    {"hawks lure", "lure", 0},                // 85
    {"hawk", "falcon", 0},                    // 86
    {"wyvern", "wivern", 0},                  // 87
    {"dishes", "roundel", 0},                 // 88
    {"dish", "roundel", 0},                   // 89
    {"wreathes", "chaplet", 0},               // 90
    {"wreath", "chaplet", 0},                 // 91
    {"taucros", "tau cros", 0},               // 92
    {"roundle", "roundel", 0},                // 93
    {"doubly", "double", 0},                  // 94
    {"humettee", "couped", 0},                // 95
    {"crenellee", "embattled", 0},            // 96
    {"calve", "calf", 0},                     // 97
};

// Blanks at either end are part of a pattern, as above: "a quarter" is the
// piece, "in the first quarter" its place, and neither touches "quarterly"
// (gone already) or "quartered".
const rewrite VOCABULARY_REWRITES[VOCABULARY_REWRITE_COUNT] = {
    {"tressure", "orle", 0},                      // the narrow orle, drawn as the orle
    {" a quarter ", " a canton ", 0},             // the quarter, drawn as its smaller form
    {" in the first quarter ", " in canton ", 0}, // the charge in dexter chief
    {" so many ", " as many ", 0},
    {" inter ", " between ", 0},
    {"baston", "bendlet", 0}, // the older name of the bendlet
    {"galley", "lymphad", 0}, // the lymphad is the heraldic galley
    {"battleaxe", "axe", 0},
    {"crenelly", "embattled", 0},
    {"conies", "coneys", 0},
    {"mallet", "hammer", 0}, // the wooden hammer
    {"stork", "heron", 0},   // the long-legged birds drawn alike
    {"crane", "heron", 0},
    {"salmons", "fishes", 0}, // not "fishs"
    {"salmon", "fish", 0},    // the fishes drawn by the one picture
    {"lucies", "fishes", 0},  // the pike
    {"fox's", "fox", 0},      // "three fox's heads"
    // A coronet worn is a descriptor that draws nothing, as "ducally gorged"
    // is; a coronet borne is a charge with its own picture.
    {" gorged with a ducal coronet", " ducally gorged", 0},
    {" gorged with ducal coronets", " ducally gorged", 0},
    {" crowned with a ducal coronet", " ducally crowned", 0},
    {" gorged with a mural coronet", " gorged", 0},
    {" gorged with a coronet", " gorged", 0},
    {" gorged with an antique crown", " gorged", 0}, // a crown worn, as a coronet is
    {" gorged with an eastern crown", " gorged", 0},
    {" gorged with an eastern coronet", " gorged", 0},
    {" gorged with a mural crown", " gorged", 0},
    {" gorged with a crown", " gorged", 0},
    {"ermine spot", "spot", 0}, // the fur's spot as a charge, not the fur
    {"churchbell", "bell", 0},  // "church-bells"
    {"church bell", "bell", 0},
    {" man's heart", " heart", 0}, // drawn as the heart
    {"coupleclose", "cotise", 0},  // the chevron's narrow companions, read as its cotises
    // A mount is always in base, and green when proper.
    {" mount in base", " mount", 0},
    {" in base a mount", " a mount", 0},
    {" mount proper", " mount vert", 0},
    {" in base on a mount", " on a mount", 0},
    {"pine tree", "pine", 0}, // the pine's picture is the tree
    {"palm tree", "palm", 0},
    {"pear tree", "tree", 0},       // a fruit tree: the tree, not its fruit
    {" at anchor", " anchored", 0}, // a ship riding at anchor: no anchor drawn
    // A stag's attires borne alone ("the attires" of a stag are its parts).
    {"buck's attire", "antler", 0},
    {"bucks' attire", "antler", 0},
    {"buck's horn", "antler", 0},
    {"bucks' horn", "antler", 0},
    {"falcon's bell", "bell", 0}, // the hawk's bell, drawn as the bell
    {"broadarrow", "pheon", 0},   // the broad arrow ("broad-arrow"), drawn as the pheon
    {"broad arrow", "pheon", 0},
    // Birds and beasts the book names by their kind, drawn as the picture of
    // the kind they are of.
    {" shoveller", " duck", 0}, // the duck with a broad bill
    {" lapwing", " bird", 0},
    {" blackbird", " bird", 0},
    {" pigeon", " dove", 0},
    {" parrot", " popinjay", 0}, // the popinjay is the parrot
    {" heathcock", " cock", 0},
    {" lamb", " ram", 0}, // the sheep, drawn without horns
    {" colt", " horse", 0},
    {" nag", " horse", 0},
    {" roach", " fish", 0},
    {" child", " man", 0}, // a child, a boy: the man's figure
    {" boy", " man", 0},
    // A sheaf or bundle of arrows is one charge of its own.
    {"sheaves of as many arrows", "arrowsheaves", 0},
    {"sheaves of arrows", "arrowsheaves", 0},
    {"sheaf of arrows", "arrowsheaf", 0},
    {"bundles of as many arrows", "arrowsheaves", 0},
    {"bundles of arrows", "arrowsheaves", 0},
    {"spur rowel", "spurrowel", 0}, // "spur rowels", as "spur-rowels" reads
    // Drops named by their liquid: the French rewrites above leave "de
    // gules" of "de sang", the hyphens gone leave the rest glued.
    {"goutte de ", "goutte ", 0},
    {"gouttes de ", "gouttes ", 0},
    {"gouttesdesang", "gouttes gules", 0},
    {"gouttesdelarmes", "gouttes azure", 0},
    {"gouttesdepoix", "gouttes sable", 0},
    // The baton is a bendlet: in bend, or dexter, the bendlet as drawn (the
    // sinister one, couped, is not drawn yet). Batons borne as charges are
    // truncheons: the staff.
    {" baton in bend", " bendlet", 0},
    {" dexter baton", " bendlet", 0},
    {" batons", " staves", 0},
    // Spellings and names of the book for pieces drawn under another name.
    {"pelletty", "pellety", 0},             // semy of pellets
    {"semydelis", "semy of fleurdelis", 0}, // "semy-de-lis"
    {"tiltingspear", "spear", 0},           // "tilting-spears"
    {"pastoral staff", "crosier", 0},       // the bishop's staff
    {"pastoral staves", "crosiers", 0},
    {"fir tree", "pine", 0}, // the conifers drawn alike
    {"firtree", "pine", 0},
    {" savage", " man", 0}, // a savage, a wild man: the man's figure
    {" men's", " man's", 0},
    {"bunches of grapes", "grapes", 0},
    {"bunch of grapes", "grapes", 0},
    {" sprigs", " branches", 0}, // a sprig is a small branch
    {" sprig", " branch", 0},
    {"cockatrice", "wivern", 0}, // the wivern with a cock's head
    {" ribbon", " bendlet", 0},  // the narrowest of the bend's diminutives
    {" right hand", " dexter hand", 0},
    {" pikes", " fishes", 0}, // the fish, as the lucy is
    {" mackerels", " fishes", 0},
    {" mackerel", " fish", 0},
    {" gorged with a collar", " collared", 0}, // a collar worn, as a coronet is
    // An ear of grain is a charge; a beast's ears are its parts, not named.
    {" ears of wheat", " grainears", 0},
    {" ear of wheat", " grainear", 0},
    {" ears of rye", " grainears", 0},
    {" ears of barley", " grainears", 0},
    {" ears of corn", " grainears", 0},
    {"barleyears", "grainears", 0},
    // "comb." after rampant is the book's combatant, not the comb.
    {"rampant comb,", "rampant combatant,", 0},
    {"rampant comb.", "rampant combatant.", 0},
    {"rampant, comb,", "rampant, combatant,", 0},
    {"rampant, comb.", "rampant, combatant.", 0},
    {" dart", " arrow", 0},  // the light arrow thrown by hand
    {" halbert", " axe", 0}, // the axe on a staff
    {"poleaxe", "axe", 0},
    {" lance", " spear", 0},
    {"longbow", "bow", 0},
    {" magpie", " bird", 0},
    {" calf", " cow", 0},             // "calves", as "calve" reads
    {" morion", " helmet", 0},        // the open helmet
    {" flagon", " ewer", 0},          // the vessels drawn alike
    {" demieagle", " demi eagle", 0}, // "demi-eagles", as " demilion"
    {"as the field", nullptr, 1},     // of the field
    {" coot", " bird", 0},
    {" pewit", " bird", 0}, // the lapwing
    {" pennon", " banner", 0},
    {" boats ", " ships ", 0},
    {" boat ", " ship ", 0},
    {"pine cone", "pineapple", 0}, // the pine's cone
    {"oaktree", "oak tree", 0},    // "oak-tree"
    {" mallard", " duck", 0},
    {" cormorant", " bird", 0},
    {" seapie", " bird", 0}, // the oystercatcher
    {" baldcoot", " bird", 0},
    {" deer", " buck", 0},
    {" adder", " serpent", 0},
    {" pennant", " banner", 0},
    {"birdbolt", "arrow", 0}, // the blunt arrow
    // Older names of the lines.
    {"battelly", "embattled", 0},
    {"raguled", "raguly", 0},
    {" undy", " wavy", 0},
    // A ship's masts counted are no charges of their own: read, not drawn.
    {" with one mast", nullptr, 0},
    {" with two masts", nullptr, 0},
    {" with three masts", nullptr, 0},
    {" of two masts", nullptr, 0},
    {" of three masts", nullptr, 0},
    // Nor are the pieces a compony ordinary or a fret is counted in.
    {" of four pieces", nullptr, 0},
    {" of five pieces", nullptr, 0},
    {" of six pieces", nullptr, 0},
    {" of eight pieces", nullptr, 0},
    {" with two tails", " double tailed", 0},         // as "double tailed" reads
    {" with two necks", " with two heads", 0},        // the eagle with two heads
    {" the field replenished with ", " semy of ", 0}, // the field strewn
    {" the field semy", " semy", 0},
    // The cross calvary stands on its steps: they are its picture's.
    {" cross calvary on three degrees", " calvary", 0},
    {" cross calvary on three steps", " calvary", 0},
    {" cross on three degrees", " calvary", 0},
    {" cross on three steps", " calvary", 0},
    {" cross calvary", " calvary", 0},
    {" hanks of cotton", " hanks", 0}, // the skein is the charge
    {" hank of cotton", " hank", 0},
    {" barbels", " fishes", 0}, // the river fish, drawn by the fish's picture
    {" barbel", " fish", 0},
    {"doorstaple", "staple", 0}, // "door-staples"
    {"fusilly", "fusily", 0},    // the book's spelling
    // More birds, beasts and fishes by their kinds.
    {" pheasant", " bird", 0},
    {" partridge", " bird", 0},
    {" seamew", " bird", 0}, // the gull
    {" kingfisher", " bird", 0},
    {" turkey", " bird", 0},
    {" bittern", " heron", 0}, // of the herons
    {" daws", " crows", 0},    // the jackdaw
    {" daw ", " crow ", 0},
    {" toad", " frog", 0},
    {" spaniel", " dog", 0},
    {" trouts", " fishes", 0},
    {" trout", " fish", 0},
    {" herrings", " fishes", 0},
    {" herring", " fish", 0},
    {" dirk", " dagger", 0}, // the Highland dagger
    {"crozier", "crosier", 0},
    {" urchin", " hedgehog", 0},
    {" pairs of compasses", " compasses", 0}, // a pair is the one charge
    {" pair of compasses", " compasses", 0},
    {" pairs of barnacles", " barnacles", 0},
    {" maiden's heads", " maidenheads", 0}, // the head, a charge of its own
    {" maiden's head", " maidenhead", 0},
    // Words the book joins with a hyphen, glued when it goes.
    {"oakleaves", "oak leaves", 0},
    {"olivebranch", "olive branch", 0},
    {" demigriffin", " demi griffin", 0},
    {" demiwoodman", " demi man", 0}, // the woodman is the wild man, as the savage
    {" woodman", " man", 0},
    {"ryestalks", "grainears", 0},   // stalks of rye: ears of grain
    {" the fasces", " a fasces", 0}, // the one bundle, as the book names it

    // The fifth round: phrases of the book read as the words they mean.
    {" at full speed", " courant", 0}, // a beast running
    {" in full speed", " courant", 0},
    {" over the whole ", " over all ", 0},
    {" en arriere", " arriere", 0}, // volant en arriere: flying away
    {" counter embattled", " counterembattled", 0},
    {" counter compony", " countercompony", 0},
    {" counter trippant", " counterpassant", 0}, // two stags passing each other
    // Numbered foils printed with a blank for the hyphen ("3 foils").
    {" 3 foils", " trefoils", 0},
    {" 3 foil ", " trefoil ", 0},
    {" 4 foils", " quatrefoils", 0},
    {" 4 foil ", " quatrefoil ", 0},
    {" 5 foils", " cinquefoils", 0},
    {" 5 foil ", " cinquefoil ", 0},
    {" five foils", " cinquefoils", 0},
    {" five foil ", " cinquefoil ", 0},
    {" 6 foils", " sexfoils", 0},
    {" 6 foil ", " sexfoil ", 0},
    // The shepherd's crook borne; a crook alone is the head of a crosier
    // or a pilgrim's staff, a part of that charge.
    {" shepherd's crook", " sheepcrook", 0},
    {" shepherds' crook", " sheepcrook", 0},
    // The frets of a field fretty are its pieces, not charges of their own.
    {" joints of the frets", " joints of the fretty", 0},
    {"like the field", nullptr, 1}, // of the field, as "as the field"
    // Other names of the book for charges drawn by a picture of the same thing.
    {" shoveler", " duck", 0},                    // as the shoveller
    {" increscents", " crescents increscent", 0}, // crescents, horns to dexter
    {"gemring", "ring", 0},                       // "gem-rings"
    {" gem ring", " ring", 0},
    {"gadflies", "flies", 0}, // the gadfly, the gad-bee: the fly
    {"gadfly", "fly", 0},
    {"gadbees", "flies", 0},
    {"gadbee", "fly", 0},
    {"fermail", "buckle", 0},     // the fermail is the buckle
    {"reapinghook", "sickle", 0}, // "reaping-hooks"
    {"reaping hook", "sickle", 0},
    {" primrose", " quatrefoil", 0}, // the primrose is drawn as the quatrefoil
    {" rests ", " clarions ", 0},    // the rest (the organ rest) is the clarion
    {" a rest ", " a clarion ", 0},
    {" lucy's", " fish's", 0},          // the pike's head, as the lucy is the fish
    {"frasier", "cinquefoil", 0},       // the fraise: the cinquefoil, as the book also names it
    {" slip of oak", " oak branch", 0}, // a slip is a sprig: the branch
    {" oak slip", " oak branch", 0},
    {" three masted", nullptr, 0}, // "a three masted ship" is the ship
    {" two masted", nullptr, 0},
    {" entoyre of ", " charged with ", 0}, // a bordure entoyre: charged with things
    {" fleur delis", " fleurdelis", 0},    // "fleurs delis", the hyphens printed as a blank
    // The moor's (blackamoor's) head is the man's head, sable when proper.
    {" moor's heads proper", " man's heads sable", 0},
    {" moor's head proper", " man's head sable", 0},
    {" moor's head", " man's head", 0},
    {"steelcap", "helmet", 0}, // the steel cap is the morion: the helmet
    {"steel cap", "helmet", 0},
    {" flames of fire", " flames", 0}, // the flame's picture
    {" flame of fire", " flame", 0},
    {"woodmen", "men", 0},                // the wild men: the man's figure, as the woodman
    {" men ", " mans ", 0},               // several men: the man's figure, as "men's" reads
    {" whelk shell", " whelk", 0},        // the whelk is the shell
    {" cock bird", " bird", 0},           // a cock pheasant, as "pheasant" reads: the bird
    {" golden fleece", " fleece", 0},     // the fleece, of its own tincture as blazoned
    {"passionnails", "passion nails", 0}, // "passion-nails"
    {" turretted", " towered", 0},
    {" turreted", " towered", 0},
    {" turret", " tower", 0},                      // the small tower: the tower
    {" demihorse", " demi horse", 0},              // "demi-horse", as " demilion"
    {"gosfalcon", "falcon", 0},                    // the goshawk, as "hawk" reads
    {" ostrich's feather", " ostrich feather", 0}, // the feather alone

    // Words the book glues together or writes apart.
    {" demilion", " demi lion", 0},       // "demi-lions", its hyphen gone
    {" six pointed ", " sixpointed ", 0}, // as "six-pointed" reads
    {" with two heads", " twoheaded", 0}, // an eagle with two heads
};

const char* tincture_slot_name(int slot) {
    int code = 0;
    if (slot >= 1 && slot <= MAX_MENTIONS) code = blazon.plain_tincture_mentions[slot - 1];
    // The slots only ever hold codes 0..11; anything else names Or.
    if (code < 0 || code >= TINCTURE_COUNT) code = TINCTURE_OR;
    return tincture_names[code];
}

void normalize_blazon(char* text, size_t size) {
    // The marks of text the source could not read as words of their own;
    // letters with accents as their plain letters, as typing gives them;
    // then the book's shorthand, so that the rewrites read an abbreviated
    // blazon as the same blazon written out.
    spell_out_ellipsis(text, size);
    fold_accents(text);
    expand_abbreviations(text, size);
    mark_illegible(text, size);
    auto run = [&](const rewrite& step) {
        if (step.slot != 0)
            text_replace_all_nocase(text, step.pattern, tincture_slot_name(step.slot), size);
        else if (!step.replacement)
            text_delete_all(step.pattern, text);
        else
            text_replace_all_nocase(text, step.pattern, step.replacement, size);
    };
    for (const rewrite& step : REWRITES) run(step);
    for (const rewrite& step : VOCABULARY_REWRITES) run(step);
}
