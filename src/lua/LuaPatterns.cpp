/*
 * Runs Lua pattern searches by backtracking and charges the work to the environment's budget. The
 * entry points read their arguments from the Lua stack, set up a MatchState and try DoMatch at
 * successive start positions; a find without special characters goes through MemFind instead.
 * DoMatch and its expand and capture helpers call one another, each matching the whole rest of the
 * pattern, so the captures are final once the outermost call succeeds. They are then pushed as Lua
 * values or written into a replacement. RePrepState must precede every attempt, while uncharged
 * steps carry over.
 */
#include "lua/LuaPatterns.h"

#include <cctype>
#include <cstddef>
#include <cstring>
#include <lua.hpp>

#include "lua/LuaEnv.h"

// The matcher follows the library's own, step by step, so results and error texts are the same. Its
// locals are plain values: an error (a malformed pattern or a spent budget) may be raised from any depth.

namespace luapatterns {

namespace {

constexpr int kMaxCaptures = 32;
// Negative lengths mark special states: a capture still open, or a "()" capture that records a
// position and no text.
constexpr ptrdiff_t kCapUnfinished = -1;
constexpr ptrdiff_t kCapPosition = -2;
constexpr char kEsc = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
constexpr int kMaxCalls = 200;
// Steps are charged to the call's budget in chunks; one step is about one instruction's work.
constexpr long kChunk = 4096;

struct Capture {
    const char* init;
    ptrdiff_t len;
};

// State shared by all nested calls of one attempt. The pointers refer to Lua's own string memory,
// so both strings must stay reachable while it is in use.
struct MatchState {
    const char* src_init;
    const char* src_end;
    const char* p_end;
    lua_State* L;
    int matchdepth;
    int level;
    long steps;  // not charged yet
    Capture capture[kMaxCaptures];
};

// The counter is cleared before Spend, because Spend may raise an error and not return; a state
// that outlives the error then does not charge the same steps twice.
void Steps(lua_State* L, long& counter, long n) {
    counter += n;
    if (counter < kChunk) return;
    long charged = counter;
    counter = 0;
    LuaEnv::Spend(L, charged);
}

void Step(MatchState* ms, long n = 1) { Steps(ms->L, ms->steps, n); }

// The ctype functions need a non-negative value, and char may be signed for bytes above 127.
int uchar(char c) { return static_cast<unsigned char>(c); }

const char* DoMatch(MatchState* ms, const char* s, const char* p);

// Takes the digit character of a back reference: '1' becomes index 0. "%0", an index not opened
// yet and a capture still open, as in "(a%1)", all raise an error.
int CheckCapture(MatchState* ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms->level || ms->capture[l].len == kCapUnfinished)
        return luaL_error(ms->L, "invalid capture index %%%d", l + 1);
    return l;
}

// Searches from the newest capture down, so in "(a(b))" the first ')' closes index 1 and the
// second closes index 0.
int CaptureToClose(MatchState* ms) {
    for (int level = ms->level - 1; level >= 0; level--)
        if (ms->capture[level].len == kCapUnfinished) return level;
    return luaL_error(ms->L, "invalid pattern capture");
}

// Gives the position just after one single-character item, where a repeat sign may stand: for
// "%d+" the '+', for "[^]x]*" the '*'. The set loop consumes a character before testing for ']',
// so a ']' placed first is a member of the set.
const char* ClassEnd(MatchState* ms, const char* p) {
    switch (*p++) {
        case kEsc:
            if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (ends with '%%')");
            return p + 1;
        case '[':
            if (*p == '^') p++;
            do {
                if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (missing ']')");
                if (*(p++) == kEsc && p < ms->p_end) p++;
            } while (*p != ']');
            return p + 1;
        default:
            return p;
    }
}

bool MatchClass(int c, int cl) {
    bool res;
    switch (std::tolower(cl)) {
        case 'a':
            res = std::isalpha(c);
            break;
        case 'c':
            res = std::iscntrl(c);
            break;
        case 'd':
            res = std::isdigit(c);
            break;
        case 'g':
            res = std::isgraph(c);
            break;
        case 'l':
            res = std::islower(c);
            break;
        case 'p':
            res = std::ispunct(c);
            break;
        case 's':
            res = std::isspace(c);
            break;
        case 'u':
            res = std::isupper(c);
            break;
        case 'w':
            res = std::isalnum(c);
            break;
        case 'x':
            res = std::isxdigit(c);
            break;
        default:
            return cl == c;
    }
    // An upper-case letter means the complement, so 'D' accepts whatever 'd' refuses.
    if (std::isupper(cl)) res = !res;
    return res;
}

// p points at '[' and ec at the closing ']'. A '-' forms a range only with a character after it
// inside the set: "[a-z]" accepts 'm', while "[a-]" accepts just 'a' and '-'.
bool MatchBracketClass(int c, const char* p, const char* ec) {
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        p++;
    }
    while (++p < ec) {
        if (*p == kEsc) {
            p++;
            if (MatchClass(c, uchar(*p))) return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p)) return sig;
        } else if (uchar(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

bool SingleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
    // Nothing matches at the end of the subject, not even '.', which also stops the repeat loops
    // there.
    if (s >= ms->src_end) return false;
    int c = uchar(*s);
    switch (*p) {
        case '.':
            return true;
        case kEsc:
            return MatchClass(c, uchar(*(p + 1)));
        case '[':
            return MatchBracketClass(c, p, ep - 1);
        default:
            return uchar(*p) == c;
    }
}

// With "%b()" on "(a(b)c)d" the count goes 1, 2, 1, 0 and the result points at 'd'. The closing
// character is tested first, so with two equal delimiters the next occurrence closes the pair.
const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
    if (p >= ms->p_end - 1) luaL_error(ms->L, "malformed pattern (missing arguments to '%%b')");
    if (*s != *p) return nullptr;
    char b = *p, e = *(p + 1);
    int cont = 1;
    while (++s < ms->src_end) {
        Step(ms);
        if (*s == e) {
            if (--cont == 0) return s + 1;
        } else if (*s == b) {
            cont++;
        }
    }
    return nullptr;
}

// Takes as many repeats as possible, then gives them back one at a time until the rest matches.
// For "a*ab" on "aaab" it takes three, the rest "ab" fails there, and with two it succeeds.
const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    ptrdiff_t i = 0;
    while (SingleMatch(ms, s + i, p, ep)) {
        Step(ms);
        i++;
    }
    while (i >= 0) {
        if (const char* res = DoMatch(ms, s + i, ep + 1)) return res;
        i--;
    }
    return nullptr;
}

// Tries the rest of the pattern first and takes one more character only when that fails, so the
// shortest repeat wins. The nested DoMatch calls do the step counting.
const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        if (const char* res = DoMatch(ms, s, ep + 1)) return res;
        if (!SingleMatch(ms, s, p, ep)) return nullptr;
        s++;
    }
}

const char* StartCapture(MatchState* ms, const char* s, const char* p, ptrdiff_t what) {
    int level = ms->level;
    if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char* res = DoMatch(ms, s, p);
    // The rest failed, so the capture is dropped and the caller can try another path with the
    // former level.
    if (!res) ms->level--;
    return res;
}

const char* EndCapture(MatchState* ms, const char* s, const char* p) {
    int l = CaptureToClose(ms);
    ms->capture[l].len = s - ms->capture[l].init;
    const char* res = DoMatch(ms, s, p);
    // Reopens the capture so that backtracking can close it elsewhere. With "(a*)ab" on "aab" it
    // is first closed at length 2, the rest fails, and it is closed again at length 1.
    if (!res) ms->capture[l].len = kCapUnfinished;
    return res;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
    l = CheckCapture(ms, l);
    size_t len = static_cast<size_t>(ms->capture[l].len);
    Step(ms, static_cast<long>(len / 16));
    if (static_cast<size_t>(ms->src_end - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// Gives the end of the match, or null. Simple items loop back to init without recursion; items
// that may need backtracking call down again. matchdepth limits the nesting to kMaxCalls, and the
// failing paths also leave through the bottom, where the depth is given back.
const char* DoMatch(MatchState* ms, const char* s, const char* p) {
    if (ms->matchdepth-- == 0) luaL_error(ms->L, "pattern too complex");
    Step(ms, 2);
init:
    if (p != ms->p_end) {
        switch (*p) {
            case '(':
                if (*(p + 1) == ')')
                    s = StartCapture(ms, s, p + 2, kCapPosition);
                else
                    s = StartCapture(ms, s, p + 1, kCapUnfinished);
                break;
            case ')':
                s = EndCapture(ms, s, p + 1);
                break;
            case '$':
                // '$' is an anchor only as the pattern's last character; elsewhere it is an
                // ordinary one.
                if (p + 1 != ms->p_end) goto dflt;
                s = (s == ms->src_end) ? s : nullptr;
                break;
            case kEsc:
                switch (*(p + 1)) {
                    case 'b':
                        s = MatchBalance(ms, s, p + 2);
                        if (s) {
                            // Skips all four characters of the item: '%', 'b' and the two
                            // delimiters.
                            p += 4;
                            goto init;
                        }
                        break;
                    case 'f': {
                        p += 2;
                        if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
                        const char* ep = ClassEnd(ms, p);
                        // The frontier test consumes nothing: the character before s must be
                        // outside the set and the one at s inside. A zero byte stands in before
                        // the start, and at the end *s reads the terminating zero of the Lua
                        // string. In " hi", "%f[%w]" passes at the 'h'.
                        char previous = (s == ms->src_init) ? '\0' : *(s - 1);
                        if (!MatchBracketClass(uchar(previous), p, ep - 1) &&
                            MatchBracketClass(uchar(*s), p, ep - 1)) {
                            p = ep;
                            goto init;
                        }
                        s = nullptr;
                        break;
                    }
                    case '0':
                    case '1':
                    case '2':
                    case '3':
                    case '4':
                    case '5':
                    case '6':
                    case '7':
                    case '8':
                    case '9':
                        s = MatchCapture(ms, s, uchar(*(p + 1)));
                        if (s) {
                            p += 2;
                            goto init;
                        }
                        break;
                    default:
                        goto dflt;
                }
                break;
            default:
            dflt : {
                const char* ep = ClassEnd(ms, p);
                if (!SingleMatch(ms, s, p, ep)) {
                    // These three suffixes allow zero repeats, so the item is skipped; with '+' or
                    // no suffix the match fails.
                    if (*ep == '*' || *ep == '?' || *ep == '-') {
                        p = ep + 1;
                        goto init;
                    }
                    s = nullptr;
                } else {
                    switch (*ep) {
                        case '?': {
                            const char* res = DoMatch(ms, s + 1, ep + 1);
                            if (res) {
                                s = res;
                            } else {
                                p = ep + 1;
                                goto init;
                            }
                            break;
                        }
                        case '+':
                            // One character has already matched here, which covers the single
                            // repeat '+' requires.
                            s = MaxExpand(ms, s + 1, p, ep);
                            break;
                        case '*':
                            s = MaxExpand(ms, s, p, ep);
                            break;
                        case '-':
                            s = MinExpand(ms, s, p, ep);
                            break;
                        default:
                            s++;
                            p = ep;
                            goto init;
                    }
                }
                break;
            }
        }
    }
    ms->matchdepth++;
    return s;
}

// Index 0 without any capture means the whole match from s to e. For a position capture the
// 1-based position is pushed on the Lua stack and kCapPosition returned, so callers must use that
// pushed value and not the length.
ptrdiff_t GetOneCapture(MatchState* ms, int i, const char* s, const char* e, const char** cap) {
    if (i >= ms->level) {
        if (i != 0) luaL_error(ms->L, "invalid capture index %%%d", i + 1);
        *cap = s;
        return e - s;
    }
    ptrdiff_t capl = ms->capture[i].len;
    *cap = ms->capture[i].init;
    if (capl == kCapUnfinished)
        luaL_error(ms->L, "unfinished capture");
    else if (capl == kCapPosition)
        lua_pushinteger(ms->L, (ms->capture[i].init - ms->src_init) + 1);
    return capl;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
    const char* cap = nullptr;
    ptrdiff_t l = GetOneCapture(ms, i, s, e, &cap);
    if (l != kCapPosition) lua_pushlstring(ms->L, cap, static_cast<size_t>(l));
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
    // Without captures the whole match counts as one value, unless s is null. FindAux passes null
    // for a find, which has already pushed its two positions.
    int nlevels = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->L, nlevels, "too many captures");
    for (int i = 0; i < nlevels; i++) PushOneCapture(ms, i, s, e);
    return nlevels;
}

// strpbrk stops at a zero byte, so the loop goes on behind each one. In "a\0.b" the first round
// sees only "a" and the second finds the '.'.
bool NoSpecials(const char* p, size_t l) {
    size_t upto = 0;
    do {
        if (std::strpbrk(p + upto, kSpecials)) return false;
        upto += std::strlen(p + upto) + 1;
    } while (upto <= l);
    return true;
}

void PrepState(MatchState* ms, lua_State* L, const char* s, size_t ls, const char* p, size_t lp) {
    ms->L = L;
    ms->matchdepth = kMaxCalls;
    ms->src_init = s;
    ms->src_end = s + ls;
    ms->p_end = p + lp;
    ms->level = 0;
    ms->steps = 0;
}

// Clears what a former attempt left, but not steps, so work spread over many start positions still
// adds up to a charge.
void RePrepState(MatchState* ms) {
    ms->level = 0;
    ms->matchdepth = kMaxCalls;
}

// Negative positions count from the end: -3 in a text of 10 gives 8. Zero and positions before the
// start give 1; one past the end is left to the caller to check.
size_t PosRelat(lua_Integer pos, size_t len) {
    if (pos > 0) return static_cast<size_t>(pos);
    if (pos == 0) return 1;
    if (pos < -static_cast<lua_Integer>(len)) return 1;
    return len + static_cast<size_t>(pos) + 1;
}

// A plain search whose comparisons are counted, so a long needle of near-matches stops in time.
const char* MemFind(lua_State* L, const char* s1, size_t l1, const char* s2, size_t l2) {
    if (l2 == 0) return s1;
    if (l2 > l1) return nullptr;
    long steps = 0;
    // memchr looks for the first needle byte and the loop compares the others. After this l1
    // counts the possible start positions: 10 bytes with a needle of 3 leave 8.
    l2--;
    l1 -= l2;
    const char* init = nullptr;
    while (l1 > 0 && (init = static_cast<const char*>(std::memchr(s1, *s2, l1))) != nullptr) {
        Steps(L, steps, 1 + (init - s1) / 64);
        init++;
        size_t k = 0;
        while (k < l2 && init[k] == s2[k + 1]) {
            ++k;
            if ((k & 15) == 0) Steps(L, steps, 1);
        }
        if (k == l2) return init - 1;
        Steps(L, steps, 1 + static_cast<long>(k / 16));
        l1 -= static_cast<size_t>(init - s1);
        s1 = init;
    }
    return nullptr;
}

int FindAux(lua_State* L, bool find) {
    size_t ls = 0, lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    size_t init = PosRelat(luaL_optinteger(L, 3, 1), ls) - 1;
    if (init > ls) {
        luaL_pushfail(L);
        return 1;
    }
    if (find && (lua_toboolean(L, 4) || NoSpecials(p, lp))) {
        if (const char* s2 = MemFind(L, s + init, ls - init, p, lp)) {
            lua_pushinteger(L, (s2 - s) + 1);
            lua_pushinteger(L, static_cast<lua_Integer>((s2 - s) + static_cast<ptrdiff_t>(lp)));
            return 2;
        }
    } else {
        MatchState ms;
        const char* s1 = s + init;
        bool anchor = (*p == '^');
        if (anchor) {
            p++;
            lp--;
        }
        PrepState(&ms, L, s, ls, p, lp);
        // The last attempt starts at src_end itself, where a pattern such as "a*" or "$" can still
        // match empty. An anchored pattern gets a single attempt.
        do {
            RePrepState(&ms);
            if (const char* res = DoMatch(&ms, s1, p)) {
                if (find) {
                    lua_pushinteger(L, (s1 - s) + 1);
                    // res points just past the match, and that 0-based offset equals the 1-based
                    // position of the last matched character.
                    lua_pushinteger(L, res - s);
                    return PushCaptures(&ms, nullptr, nullptr) + 2;
                }
                return PushCaptures(&ms, s1, res);
            }
        } while (s1++ < ms.src_end && !anchor);
    }
    luaL_pushfail(L);
    return 1;
}

struct GMatchState {
    const char* src;
    const char* p;
    const char* lastmatch;
    MatchState ms;
};

int GMatchAux(lua_State* L) {
    auto* gm = static_cast<GMatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
    // The iterator may be called from another coroutine than the one that made it, so errors and
    // pushed values must use the current state.
    gm->ms.L = L;
    for (const char* src = gm->src; src <= gm->ms.src_end; src++) {
        RePrepState(&gm->ms);
        const char* e = DoMatch(&gm->ms, src, gm->p);
        // An empty match right where the last one ended is refused. With "%a*" on "abc" the first
        // call gives "abc", and the next finds only an empty match at the same end and stops.
        if (e && e != gm->lastmatch) {
            gm->src = gm->lastmatch = e;
            return PushCaptures(&gm->ms, src, e);
        }
    }
    return 0;
}

// Copies the replacement text and expands its escapes: "%%" is a percent sign, "%0" the whole
// match and "%1" to "%9" the captures. A '%' at the very end meets the terminating zero and raises
// the error.
void AddS(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    lua_State* L = ms->L;
    size_t l = 0;
    const char* news = lua_tolstring(L, 3, &l);
    const char* p = nullptr;
    while ((p = static_cast<const char*>(std::memchr(news, kEsc, l))) != nullptr) {
        luaL_addlstring(b, news, static_cast<size_t>(p - news));
        p++;
        if (*p == kEsc) {
            luaL_addchar(b, *p);
        } else if (*p == '0') {
            luaL_addlstring(b, s, static_cast<size_t>(e - s));
        } else if (std::isdigit(uchar(*p))) {
            const char* cap = nullptr;
            ptrdiff_t resl = GetOneCapture(ms, *p - '1', s, e, &cap);
            if (resl == kCapPosition)
                luaL_addvalue(b);
            else
                luaL_addlstring(b, cap, static_cast<size_t>(resl));
        } else {
            luaL_error(L, "invalid use of '%c' in replacement string", kEsc);
        }
        l -= static_cast<size_t>(p + 1 - news);
        news = p + 1;
    }
    luaL_addlstring(b, news, l);
}

// Appends the replacement for one match and tells whether the text was replaced. A function
// receives the captures as arguments, and a table is indexed by the first one; false or nil from
// either keeps the matched text.
bool AddValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e, int tr) {
    lua_State* L = ms->L;
    switch (tr) {
        case LUA_TFUNCTION: {
            lua_pushvalue(L, 3);
            int n = PushCaptures(ms, s, e);
            lua_call(L, n, 1);
            break;
        }
        case LUA_TTABLE:
            PushOneCapture(ms, 0, s, e);
            lua_gettable(L, 3);
            break;
        default:
            AddS(ms, b, s, e);
            return true;
    }
    if (!lua_toboolean(L, -1)) {
        lua_pop(L, 1);
        luaL_addlstring(b, s, static_cast<size_t>(e - s));
        return false;
    }
    if (!lua_isstring(L, -1)) luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    luaL_addvalue(b);
    return true;
}

}  // namespace

int Find(lua_State* L) { return FindAux(L, true); }

int Match(lua_State* L) { return FindAux(L, false); }

int GMatch(lua_State* L) {
    size_t ls = 0, lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    size_t init = PosRelat(luaL_optinteger(L, 3, 1), ls) - 1;
    lua_settop(L, 2);  // the strings stay alive as upvalues of the iterator
    auto* gm = static_cast<GMatchState*>(lua_newuserdatauv(L, sizeof(GMatchState), 0));
    // A start beyond the end puts src past src_end, so the iterator finishes at its first call.
    if (init > ls) init = ls + 1;
    PrepState(&gm->ms, L, s, ls, p, lp);
    gm->src = s + init;
    gm->p = p;
    gm->lastmatch = nullptr;
    // The upvalues are the subject, the pattern and the state, in stack order; GMatchAux reads the
    // state as number 3.
    lua_pushcclosure(L, GMatchAux, 3);
    return 1;
}

int GSub(lua_State* L) {
    size_t srcl = 0, lp = 0;
    const char* src = luaL_checklstring(L, 1, &srcl);
    const char* p = luaL_checklstring(L, 2, &lp);
    const char* lastmatch = nullptr;
    int tr = lua_type(L, 3);
    // A text of n bytes has at most n + 1 matches, as an empty pattern matches before each byte
    // and at the end: 4 for "abc".
    lua_Integer maxS = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcl) + 1);
    bool anchor = (*p == '^');
    lua_Integer n = 0;
    bool changed = false;
    luaL_argexpected(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                     "string/function/table");
    MatchState ms;
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    if (anchor) {
        p++;
        lp--;
    }
    PrepState(&ms, L, src, srcl, p, lp);
    while (n < maxS) {
        RePrepState(&ms);
        const char* e = DoMatch(&ms, src, p);
        if (e && e != lastmatch) {
            n++;
            // AddValue stands first so that it runs for every match, even when an earlier one
            // already changed the text.
            changed = AddValue(&ms, &b, src, e, tr) || changed;
            src = lastmatch = e;
        } else if (src < ms.src_end) {
            // Without a new match here, one byte is copied unchanged and the search moves on; this
            // also keeps empty matches from looping.
            luaL_addchar(&b, *src++);
        } else {
            break;
        }
        if (anchor) break;
    }
    // When no match was replaced, the original string is returned and the buffer ignored. The
    // count can still be above zero, for example when a table held no value for the matches.
    if (!changed) {
        lua_pushvalue(L, 1);
    } else {
        luaL_addlstring(&b, src, static_cast<size_t>(ms.src_end - src));
        luaL_pushresult(&b);
    }
    lua_pushinteger(L, n);
    return 2;
}

}  // namespace luapatterns
