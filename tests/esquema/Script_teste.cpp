/*
 * Feeds short SQL scripts to Script_Dividir and compares the statements it returns, with their
 * position in the script, or the error it throws. The scripts are plain strings, so no database is
 * needed. They cover terminators hidden in quotes and comments, a terminator changed by SET TERM,
 * and input that ends too early.
 */
#include "esquema/Script.h"
#include <gtest/gtest.h>

using esquema::Script_Dividir;

namespace {

// Keeps only the texts, so that a case can be compared with a plain list of strings.
std::vector<std::string> TextosDosComandos(const std::string& script)
{
    std::vector<std::string> t;
    for (const auto& c : Script_Dividir(script))
        t.push_back(c.texto);
    return t;
}

} // namespace

// A semicolon ends a statement only outside strings, quoted names and comments. Comments around a
// statement are dropped, while one inside it stays in the text.
TEST(Script_Dividir, TerminadorSoForaDeTextosEComentarios)
{
    const struct { const char* nome; const char* script; std::vector<std::string> esperado; } casos[] = {
        {"semicolon in a string", "insert into T values ('a;b');\nselect 1 from rdb$database;",
         {"insert into T values ('a;b')", "select 1 from rdb$database"}},
        {"doubled quote does not close", "insert into T values ('it''s; fine');",
         {"insert into T values ('it''s; fine')"}},
        {"dashes in a string are not a comment", "insert into T values ('--;');", {"insert into T values ('--;')"}},
        {"line comment hides a terminator", "-- a; b\ncreate table A (X int); -- c;\n",
         {"create table A (X int)"}},
        {"block comment hides a terminator", "/* x; y */ create table B (Y int /* z; */);",
         {"create table B (Y int /* z; */)"}},
        {"quoted name", "create table \"A;B\" (X int);", {"create table \"A;B\" (X int)"}},
        {"q-string with brackets", "insert into T values (q'{a';b}');", {"insert into T values (q'{a';b}')"}},
        {"empty statements dropped", ";;\n;select 1 from rdb$database;", {"select 1 from rdb$database"}},
        {"client commands consumed",
         "SET SQL DIALECT 3;\nSET NAMES UTF8;\nset autoddl on;\ncreate table C (X int);\nCOMMIT;\ncommit work;",
         {"create table C (X int)"}},
        {"SET GENERATOR is SQL, kept", "set generator G to 5;", {"set generator G to 5"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TextosDosComandos(c.script), c.esperado);
    }
}

// While ^ is the terminator, the semicolons of a PSQL body belong to the statement, and a ^ inside
// a string still does not end it.
TEST(Script_Dividir, SetTermEnvolveCorposPsql)
{
    const std::string script =
        "create table T (X int);\n"
        "SET TERM ^ ;\n"
        "create procedure P returns (R varchar(10)) as\n"
        "begin\n"
        "  R = 'a;^b'; -- inner ; and ^ in a string\n"
        "  suspend;\n"
        "end^\n"
        "create trigger TR for T before insert as begin new.X = 1; end ^\n"
        "SET TERM ; ^\n"
        "commit;\n"
        "insert into T values (1);\n";
    const auto c = Script_Dividir(script);
    // Table, procedure, trigger and insert remain; both SET TERM lines and the commit are
    // consumed. The size is asserted because the lines below index up to 3.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[1].texto.substr(0, 16), "create procedure");
    EXPECT_NE(c[1].texto.find("suspend;\nend"), std::string::npos) << c[1].texto;
    EXPECT_EQ(c[2].texto, "create trigger TR for T before insert as begin new.X = 1; end");
    EXPECT_EQ(c[3].texto, "insert into T values (1)");
    // Line and number let a failure point at the statement.
    EXPECT_EQ(c[1].linha, 3);
    EXPECT_EQ(c[3].linha, 11);
    // numero counts the statements kept, from 1: the insert is the seventh command written but the
    // fourth returned.
    EXPECT_EQ(c[3].numero, 4);
}

// An unclosed string or comment is reported at the line where it opens, and a missing terminator
// by naming the one in force.
TEST(Script_Dividir, ErrosDizemALinha)
{
    const struct { const char* script; const char* trecho; } casos[] = {
        {"create table A (X int);\ninsert into A values ('x);\n", "line 2"},
        {"create table A (X int);\n\n/* open", "line 3"},
        {"select 1 from rdb$database", "terminator"},
        {"SET TERM ^ ;\ncreate procedure P as begin end;\n", "terminator '^'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.script);
        try {
            Script_Dividir(c.script);
            // Reached only when nothing was thrown; without it a script accepted by mistake would
            // pass.
            ADD_FAILURE() << "no error";
        } catch (const esquema::EEsquema& e) {
            EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
        }
    }
}
