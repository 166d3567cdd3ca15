// The words of the two dumps that end a listing, each read where the listing prints it.
#include "compiler/output/dumps.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace zelvan::test {
namespace {

using enum Opcode;
using compiler::Op;
using testing::IsEmpty;

// By the number of the kind or the type.
constexpr std::array object_words{"constant", "variable", "type id", "procedure", "function",
                                  "monproc",  "address",  "grdproc", "xgrdproc"};
constexpr std::array type_words{"notyp",     "integer",   "real",   "boolean",   "char",  "array",   "record",
                                "semaphore", "channel",   "monvar", "condition", "synch", "address", "process",
                                "entry",     "enum type", "bitset", "resource",  "protq"};

/// Each name that the dump of the code gives an operation, with the codes of the object file that the operation is
/// written as. "sel0 " and "sel1 " are four letters and a blank.
const std::map<std::string, std::set<Opcode>> mnemonics{
    {"ldadr", {ldadr}},
    {"ldval", {ldval}},
    {"ldind", {ldind}},
    {"updis", {updis}},
    {"cobeg", {cobeg}},
    {"coend", {coend}},
    {"swait", {swait}},
    {"signl", {signl}},
    {"stfun", {stfun}},
    {"ixrec", {ixrec}},
    {"jmpuc", {jmpuc}},
    {"jmpiz", {jmpiz}},
    {"for1u", {for1u}},
    {"for2u", {for2u}},
    {"mkstk", {mkstk}},
    {"calls", {calls}},
    {"ixary", {ixary}},
    {"ldblk", {ldblk}},
    {"cpblk", {cpblk}},
    {"ldcon", {ldcon, ldcon_r}},
    {"float", {float_}},
    {"rdinp", {rdinp}},
    {"wrstr", {wrstr}},
    {"wrval", {wrval}},
    {"stopx", {stopx}},
    {"rproc", {rproc}},
    {"rfunc", {rfunc}},
    {"rpadr", {rpadr}},
    {"notop", {notop}},
    {"negat", {negat}},
    {"store", {store}},
    {"releq", {releq_r, releq_i, releq_bs}},
    {"relne", {relne_r, relne_i, relne_bs}},
    {"rellt", {rellt_r, rellt_i, rellt_bs}},
    {"relle", {relle_r, relle_i, relle_bs}},
    {"relgt", {relgt_r, relgt_i, relgt_bs}},
    {"relge", {relge_r, relge_i, relge_bs}},
    {"iorop", {iorop_b, iorop_bs}},
    {"addop", {addop_i, addop_r}},
    {"subop", {subop_i, subop_r, subop_bs}},
    {"andop", {andop_b, andop_bs}},
    {"mulop", {mulop_i, mulop_r}},
    {"divop", {divop_i, divop_r}},
    {"modop", {modop}},
    {"rdlin", {rdlin}},
    {"wrlin", {wrlin}},
    {"sel0 ", {sel0}},
    {"chnwr", {chnwr}},
    {"chnrd", {chnrd}},
    {"delay", {delay}},
    {"resum", {resum}},
    {"enmon", {enmon}},
    {"exmon", {exmon}},
    {"mexec", {mexec}},
    {"mretn", {mretn}},
    {"lobnd", {lobnd}},
    {"hibnd", {hibnd}},
    {"prefr", {prefr}},
    {"sleep", {sleep}},
    {"procv", {procv}},
    {"ecall", {ecall}},
    {"acpt1", {acpt1}},
    {"acpt2", {acpt2}},
    {"rep1c", {rep1c}},
    {"rep2c", {rep2c}},
    {"btest", {btest}},
    {"enmap", {enmap}},
    {"wrfrm", {wrfrm}},
    {"w2frm", {w2frm}},
    {"wrsfm", {wrstr}},
    {"wrbas", {wrbas}},
    {"powr2", {powr2}},
    {"slabl", {slabl}},
    {"block", {slabl}},
    {"param", {slabl}},
    {"case1", {case1}},
    {"case2", {case2}},
    {"sel1 ", {ldcon}},
    {"sinit", {sinit}},
    {"prxit", {prxit}},
    {"prjmp", {prjmp}},
    {"prsel", {prsel}},
    {"prslp", {prslp}},
    {"prcnd", {prcnd}},
};

/// What no program holds: marks of labels, blocks and parameters, which have no effect.
const std::set<std::string> marks{"slabl", "block", "param"};

// Where the words stand in a row of each dump.
constexpr std::size_t object_column = 24;
constexpr std::size_t type_column = 36;
constexpr std::size_t word_width = 12;
constexpr std::size_t mnemonic_column = 10;
constexpr std::size_t mnemonic_width = 5;

/// The rows that follow the opening, up to the next empty line.
std::vector<std::string> rows_after(const std::string& listing, const std::string& opening) {
    const std::size_t at = listing.find(opening);
    EXPECT_NE(at, std::string::npos) << opening;
    std::istringstream lines{listing.substr(at == std::string::npos ? listing.size() : at + opening.size())};
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line) && !line.empty();)
        rows.push_back(line);
    return rows;
}

std::vector<std::string> symbol_rows(const std::string& listing) {
    return rows_after(listing, "nrm  lev  adr  aux\n\n");
}

std::vector<std::string> code_rows(const std::string& listing) {
    return rows_after(listing, "Generated P-code\n\n");
}

std::string padded(std::string_view word) {
    return std::string{word} + std::string(word_width - word.size(), ' ');
}

/// Those of the words that no row has shown.
std::vector<std::string> not_shown(const std::set<std::string>& words, const std::set<std::string>& shown) {
    std::vector<std::string> missing;
    std::ranges::set_difference(words, shown, std::back_inserter(missing));
    return missing;
}

std::string field(const std::string& row, std::size_t column, std::size_t width) {
    return row.substr(std::min(column, row.size()), width);
}

// Every kind of object, every type but that of addresses, and every operation but the marks and the mapping of
// entries, in one program. Each row of its dumps is held to the object file: a word to the kind or the type of its
// identifier, a name to the code of its instruction.
const std::string every_word = R"(program words;
const limit = 10;
type colour = (red, green);
     pair = record a, b: integer end;
     row = array[1..2] of integer;

monitor m;
  export put;
  var ready: condition;
  procedure put(n: integer);
  begin if n > limit then delay(ready); resume(ready) end;
begin
  resume(ready)
end;

resource bank;
  export take;
  var count: integer;
  guarded procedure give when true;
  begin count := count + 1 end;
  guarded procedure take when count > 0;
  begin count := count - 1 end;
end;

process type server;
  entry put(n: integer);
begin
  accept put(n: integer) do null
end;

var i: integer; x: real; b: boolean; ch: char; e: colour; bs: bitset;
    r: pair; v: row; s: semaphore; c: channel of integer; srv: server;

process worker;
begin
  srv.put(1);
  select for i := 1 to 2 replicate c ? i; or terminate end
end;

procedure p(var n: integer; w: row);
begin
  if n > 0 then p(n, w);
  n := n + 1
end;

function f(k: integer): integer;
begin f := k * 2 end;

begin
  read(x); readln;
  write('ab', 'cd':3, i, i:3, x:1:2, i % 8); writeln;
  x := -x / i;
  i := i div 2 mod 3 - 1;
  b := not (i = 1) and (i <> 2) or (i < 3) or (i <= 4) or (i > 5) or (i >= 6);
  for e := red to green do null;
  e := succ(pred(e));
  case i of 1: null; 2: null end;
  r.b := v[1];
  v := v;
  b := i in [1, 2];
  initial(s, 1); wait(s); signal(s);
  c ! i; c ? i;
  priority(1); sleep(1);
  m.put(1); bank.take;
  p(i, v); i := f(i);
  cobegin srv; worker coend
end.
)";

TEST(Dumps, NameEveryKindTypeAndOperationByItsOwnWord) {
    const Compilation compilation = compile(every_word);
    ASSERT_TRUE(compilation.object) << compilation.listing;
    const ObjRecord& object = *compilation.object;

    std::set<std::string> objects_seen;
    std::set<std::string> types_seen;
    for (const std::string& row : symbol_rows(compilation.listing)) {
        const IdentEntry& entry = object.identifiers.at(std::stoul(row));
        const std::string object_word = field(row, object_column, word_width);
        const std::string type_word = field(row, type_column, word_width);
        EXPECT_EQ(object_word, padded(object_words.at(static_cast<std::size_t>(entry.object)))) << row;
        EXPECT_EQ(type_word, padded(type_words.at(static_cast<std::size_t>(entry.type)))) << row;
        objects_seen.insert(object_word);
        types_seen.insert(type_word);
    }

    std::set<std::string> mnemonics_seen;
    for (const std::string& row : code_rows(compilation.listing)) {
        const std::string mnemonic = field(row, mnemonic_column, mnemonic_width);
        const auto known = mnemonics.find(mnemonic);
        if (known == mnemonics.end()) {
            ADD_FAILURE() << "an unknown name: " << row;
            continue;
        }
        EXPECT_THAT(known->second, testing::Contains(object.code.at(std::stoul(row)).opcode)) << row;
        mnemonics_seen.insert(mnemonic);
    }

    // An identifier mapped with "at" makes an address and maps its entries, and withholds the object file.
    const std::string mapped = compile("program p; var a at 100: integer;\n"
                                       "process q; entry e at 4; begin end; begin end.")
                                   .listing;
    const std::vector<std::string> mapped_symbols = symbol_rows(mapped);
    ASSERT_EQ(mapped_symbols.size(), 6U);
    EXPECT_EQ(field(mapped_symbols[2], object_column, word_width), padded("address"));
    EXPECT_EQ(field(mapped_symbols[5], object_column, word_width), padded("address"));
    objects_seen.insert(padded("address"));
    EXPECT_EQ(field(code_rows(mapped).at(0), mnemonic_column, mnemonic_width), "enmap");
    mnemonics_seen.insert("enmap");

    std::set<std::string> every_object_word;
    std::ranges::transform(object_words, std::inserter(every_object_word, every_object_word.end()), padded);
    EXPECT_THAT(not_shown(every_object_word, objects_seen), IsEmpty());
    std::set<std::string> every_type_word;
    std::ranges::transform(type_words, std::inserter(every_type_word, every_type_word.end()), padded);
    every_type_word.erase(padded("address"));
    EXPECT_THAT(not_shown(every_type_word, types_seen), IsEmpty());
    std::set<std::string> every_mnemonic;
    for (const auto& [mnemonic, codes] : mnemonics)
        if (!marks.contains(mnemonic))
            every_mnemonic.insert(mnemonic);
    EXPECT_THAT(not_shown(every_mnemonic, mnemonics_seen), IsEmpty());
}

// No identifier has the type of an address, which only tags instructions; and the compiler writes none of the marks.
TEST(Dumps, NameWhatNoProgramProducesByItsOwnWordToo) {
    compiler::Tables tables;
    tables.empty_identifiers();
    tables.enter_predeclared();
    tables.identifier(tables.mainident()).type = TypeCode::Address;
    StringWriter symbols;
    compiler::dump_symbol_table(symbols, tables);
    EXPECT_THAT(
        symbols.text(),
        testing::EndsWith("\n 45 _main        44     procedure   address         0      TRUE    0    0    0\n"));

    const int line = 7;
    compiler::CodeTable code{line};
    for (const Op mark : {Op::slabl, Op::block, Op::param}) // in the order of the names below
        code.gen0(mark);
    StringWriter rows;
    compiler::dump_pcode(rows, code);
    EXPECT_EQ(rows.text(), "\nGenerated P-code\n\n"
                           "    0     slabl        0         0          ;7\n"
                           "    1     block        0         0          ;7\n"
                           "    2     param        0         0          ;7\n");
}

} // namespace
} // namespace zelvan::test
