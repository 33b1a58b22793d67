// Texts through the database's default character set (WIN1252) on a UTF8 connection.
#include "apoio/BancoDeTeste.h"
#include <gtest/gtest.h>

// The tests share one table that is never emptied, so each must write under ids of its own.
class TextoWin1252 : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        // The column names no character set, so it takes the database's default, which is what
        // these tests are about.
        banco->Conexao().ExecSQL("create table TEXTO_T (ID INTEGER NOT NULL primary key, T VARCHAR(60))");
    }
    static void TearDownTestSuite() { banco.reset(); }

    // Commits before returning, so the row can be read back outside this transaction. On failure
    // it rolls back if the transaction is still active and rethrows the same exception, which lets
    // the caller catch it by type.
    static void Gravar(int id, const std::string& texto)
    {
        auto tr = banco->Transacao();
        TIBCQuery q(tr);
        q.SQL("insert into TEXTO_T (ID, T) values (:ID, :T)");
        q.ParamByName("ID").AsInteger(id);
        q.ParamByName("T").AsString(texto);
        try {
            q.ExecSQL();
        } catch (...) {
            if (tr.Active())
                tr.Rollback();
            throw;
        }
        tr.Commit();
    }

    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(TextoWin1252, ColunasDoBancoSaoWin1252)
{
    TIBCQuery q(banco->Conexao());
    q.SQL("select trim(RDB$CHARACTER_SET_NAME) as CS from RDB$DATABASE");
    q.Open();
    EXPECT_EQ(q.FieldByName("CS").AsString(), "WIN1252");
}

TEST_F(TextoWin1252, AcentosVoltamIguaisUmBytePorLetra)
{
    // The count is in letters, not UTF-8 bytes: "AÇÃO" counts 4, though it takes 6 bytes in UTF-8.
    const struct { const char* nome; std::string texto; int letras; } casos[] = {
        {"Portuguese accents", "AÇÃO ação çÇ ÁÉÍÓÚ âêô àü", 25},
        {"codes 128-159 of the code page", "€ “aspas” ‘x’ – — … • ™ Š œ Ÿ", 29},
        {"Latin-1 signs", "º ª ° ½ ¿ ñ ß Ø æ ÿ", 19},
        {"quote and colon stay text", "O'Brien: 10:30 ;--", 18},
    };
    // Ids start at 101 here and at 201 in the next test, so the two never meet on the primary key.
    int id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravar(++id, c.texto);
        TIBCQuery q(banco->Conexao());
        // The cast to octets makes the length count the stored bytes as they are.
        q.SQL("select T, octet_length(cast(T as varchar(60) character set octets)) as BYTES from TEXTO_T where ID = :ID");
        q.ParamByName("ID").AsInteger(id);
        q.Open();
        EXPECT_EQ(q.FieldByName("T").AsString(), c.texto);
        // Stored in the single-byte code page, not as UTF-8 bytes.
        EXPECT_EQ(q.FieldByName("BYTES").AsInteger(), c.letras);
    }
}

TEST_F(TextoWin1252, ForaDoWin1252EhRecusadoENaoViraInterrogacao)
{
    const struct { const char* nome; std::string texto; } casos[] = {
        {"a with macron U+0101", "Cunhā"},
        {"CJK", "中文"},
        {"emoji", "ok 😀"},
    };
    int id = 200;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            Gravar(++id, c.texto);
            ADD_FAILURE() << "stored";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("Cannot transliterate character between character sets"),
                      std::string::npos)
                << e.what();
        }
        TIBCQuery q(banco->Conexao());
        // Looks for the refused id and also for a question mark in any row, so no other test may
        // store one in this table.
        q.SQL("select count(*) from TEXTO_T where ID = :ID or T containing '?'");
        q.ParamByName("ID").AsInteger(id);
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 0);
    }
}
