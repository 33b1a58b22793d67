/*
 * Covers cancelling fiscal notes at three levels: the free functions for deadline and cancelled
 * type, the rules that validate and mark a note in PEDI01 and NOTA01, and the form that drives
 * them. The fixture inserts a set of orders and notes on top of a test master database and
 * replaces the global store and business date, restoring them afterwards. Message boxes go to a
 * recorder, which also supplies the answers the form asks for. The marking follows one path: a
 * reason is checked, the order's type is mapped to its cancelled type, and both tables are
 * updated.
 */
#include "nfe/ufrmCancelaNotas.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace nfe;

// The 24 hours run from the note's own date and hour, here 18:00. At 17:59 the next day 23 h 59
// min have passed and cancelling is allowed; at 18:01 it is not. Model "01" is allowed after more
// than a year, as the limit applies to electronic models.
TEST(CancelaNotas, PrazoDe24HorasSoDosEletronicos)
{
    const TDateTime hoje = EncodeDate(2026, 3, 10), ontem = EncodeDate(2026, 3, 9);
    const struct { const char* mod; TDateTime data; TDateTime agora; bool pode; } casos[] = {
        {"65", ontem, hoje + EncodeTime(17, 59, 0), true},
        {"65", ontem, hoje + EncodeTime(18, 1, 0), false},
        {"55", EncodeDate(2026, 3, 8), hoje + EncodeTime(8, 0, 0), false},
        {"55", hoje, hoje + EncodeTime(23, 0, 0), true},
        {"01", EncodeDate(2025, 1, 2), hoje + EncodeTime(23, 0, 0), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mod) + " " + core::Data_Texto(c.data));
        EXPECT_EQ(CancelaNotas_NoPrazo(c.mod, c.data, "18:00:00", hoje, c.agora), c.pode);
    }
}

TEST(CancelaNotas, TipoCancelado)
{
    // A type without a counterpart maps to an empty text, which cancelling treats as a refusal.
    // "Z" is itself a cancelled type, so it cannot be cancelled again.
    const struct { const char* tipo; const char* cancelado; } casos[] = {
        {"1", "Z"}, {"2", "P"}, {"3", "R"}, {"5", "Y"}, {"6", "Q"}, {"7", "O"}, {"B", ""}, {"Z", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(CancelaNotas_TipoCancelado(c.tipo), c.cancelado) << c.tipo;
}

// Store 01's notes of the business date 14.03.2026 and one of another store, cancelled or in force.
class TelaCancelaNotas : public ComOsMestres {
protected:
    // The base class comes first because it provides the database the inserts below write to. The
    // globals are saved before they are overwritten.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        loja = shell::vCfg_LOJA;
        hoje = shell::vDataHoje;
        acbr = estado::empresa.vLojaMod_UtilizarNFe_Acbr;
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        estado::empresa.vLojaMod_UtilizarNFe_Acbr = false;
        // An empty "nf" and a null "motivo" both become SQL null. Order 10 belongs to store 02 and
        // order 11 already has a reason, so neither may appear in the list of store 01.
        const struct { const char* pedido; const char* tipo; const char* obsp4; const char* nf; const char* loja;
                       const char* numero; const char* motivo; } notas[] = {
            {"0000000001", "1", "", "", "01", "000101", nullptr},
            {"0000000002", "1", "", "4471", "01", "000102", nullptr},
            {"0000000003", "3", "", "", "01", "000103", nullptr},
            {"0000000005", "5", "", "", "01", "000105", nullptr},
            {"0000000007", "7", "T5", "", "01", "000107", nullptr},
            {"0000000008", "7", "XX", "", "01", "000108", nullptr},
            {"0000000009", "B", "", "", "01", "000109", nullptr},
            {"0000000010", "1", "", "", "02", "000110", nullptr},
            {"0000000011", "1", "", "", "01", "000111", "JA CANCELADA ANTES"},
        };
        // Each order gets a row in both tables, joined by order number, always model 65 and dated
        // on the business date.
        for (const auto& n : notas) {
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, OBSP4, NF, NUMNOTA, NFE_CHAVE, "
                                         "CODCARG, PEDIDOIMP) values ('") + n.pedido + "', '" + n.tipo + "', '" +
                             n.loja + "', '" + n.obsp4 + "', " + (*n.nf ? "'" + std::string(n.nf) + "'" : "null") +
                             ", '" + n.numero + "', '3526', '000001', '65')");
            mestre->Escrever(std::string("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, SECFAZ, MOTIVO) "
                                         "values ('") + n.pedido + "', '" + n.numero + "', '65', '2026-03-14', "
                             "'08:00:00', 'S', " + (n.motivo ? "'" + std::string(n.motivo) + "'" : "null") + ")");
        }
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so later tests see the values from before
        // this one.
        shell::vCfg_LOJA = loja;
        shell::vDataHoje = hoje;
        estado::empresa.vLojaMod_UtilizarNFe_Acbr = acbr;
        ComOsMestres::TearDown();
    }
    // The order numbers the list shows for the filter.
    std::vector<std::string> Lista(const TCancelaNotasFiltro& f)
    {
        // Filled by the filter while the statement is being built, then handed over when the query
        // opens. The filter puts its conditions in place of the marker comment in the SQL, while
        // the values travel as parameters.
        core::TSqlParametros p;
        const std::string sql = core::SubstituiTexto(cCancelaNotas_Sql, "/*Filtro*/", CancelaNotas_Filtro(f, p));
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, sql, p, true));
        std::vector<std::string> r;
        // Shortened for reading: order "0000000001" with model 65 becomes "01:65".
        for (; !q.Eof(); q.Next())
            r.push_back(q.FieldByName("PEDIDO").AsString().substr(8) + ":" + q.FieldByName("CODMOD").AsString());
        return r;
    }
    // One day and one store. The type options keep their defaults, which include the types listed
    // in the first check.
    TCancelaNotasFiltro Filtro()
    {
        TCancelaNotasFiltro f;
        f.DataIni = f.DataFim = shell::vDataHoje;
        f.Loja = "01";
        return f;
    }
    // Built by hand instead of read from the list, so the rules can be tested without the form.
    // The values must match the rows inserted in SetUp.
    TNotaACancelar Nota(const std::string& pedido, const std::string& tipo, const std::string& numero,
                        const std::string& nf = "")
    {
        TNotaACancelar n;
        n.Pedido = pedido;
        n.Tipo = tipo;
        n.Numero = numero;
        n.NF = nf;
        n.CodMod = "65";
        n.Data = shell::vDataHoje;
        n.Hora = "08:00:00";
        return n;
    }
    std::string loja;
    TDateTime hoje = 0;
    bool acbr = false;
};

TEST_F(TelaCancelaNotas, ListaPorTipoPeriodoELoja)
{
    TCancelaNotasFiltro f = Filtro();
    // Order 09 is absent because type "B" is in none of the selectable groups, 10 because of its
    // store and 11 because it already has a reason.
    EXPECT_EQ(Lista(f), (std::vector<std::string>{"01:65", "02:65", "03:65", "05:65", "07:65", "08:65"}));
    f.Vendas = f.Compras = f.Transferencias = f.DevFabrica = false;
    // Orders 07 and 08 are both type "7" and differ in OBSP4: "T5" counts as a customer return and
    // "XX" does not.
    EXPECT_EQ(Lista(f), (std::vector<std::string>{"05:65", "07:65"}));
    f.DevCliente = false;
    // With no type selected the list is empty, not unfiltered.
    EXPECT_EQ(Lista(f), std::vector<std::string>{});
    f = Filtro();
    f.DataIni = f.DataFim = shell::vDataHoje - 1;
    EXPECT_EQ(Lista(f), std::vector<std::string>{});
    f = Filtro();
    f.SomenteNFe = true;  // only model 55
    EXPECT_EQ(Lista(f), std::vector<std::string>{});
    // A value never changes the statement.
    f = Filtro();
    f.Loja = "'1";
    EXPECT_EQ(Lista(f), std::vector<std::string>{});
}

TEST_F(TelaCancelaNotas, MotivoDeNoMinimo15Caracteres)
{
    TCancelaNotasRegras r;
    const TNotaACancelar n = Nota("0000000001", "1", "000101");
    // Fourteen letters and four outer blanks: the blanks do not count towards the minimum.
    EXPECT_EQ(r.Validar(n, "  ABCDEFGHIJKLMN  "), "O \"motivo do cancelamento\" deve ter no mínimo 15 caracteres!");
    // Fourteen characters but 24 bytes in UTF-8, so the length must be counted in characters.
    EXPECT_EQ(r.Validar(n, "ÇÃOÇÃOÇÃOÇÃOÇÃ"), "O \"motivo do cancelamento\" deve ter no mínimo 15 caracteres!");
    // Exactly 15 is enough, and an empty result means there is no objection.
    EXPECT_EQ(r.Validar(n, "ABCDEFGHIJKLMNO"), "");
    TNotaACancelar antiga = n;
    // The reason is long enough here, so the refusal can come from the deadline alone.
    antiga.Data = shell::vDataHoje - 2;
    EXPECT_EQ(r.Validar(antiga, "ABCDEFGHIJKLMNO"), "O prazo para cancelamento não pode ser superior à 24h!");
}

// Marks three orders that end differently, then one that is refused, and afterwards reads the
// tables and the recorded messages.
TEST_F(TelaCancelaNotas, MarcacaoDoPedidoEDaNota)
{
    TCancelaNotasRegras r;
    // A sale with a paper NF keeps its type and loses its document link; an NFC-e sale becomes "Z".
    EXPECT_TRUE(r.Cancelar(nullptr, Nota("0000000002", "1", "000102", "4471"), "CLIENTE DESISTIU"));
    EXPECT_TRUE(r.Cancelar(nullptr, Nota("0000000001", "1", "000101"), "CLIENTE DESISTIU"));
    EXPECT_TRUE(r.Cancelar(nullptr, Nota("0000000003", "3", "000103"), "TRANSFERENCIA ERRADA"));
    // Order 2 has paper NF 4471: the type stays "1" and the load code stays, while the note number
    // and the key are cleared. Order 1 below has none: its type becomes "Z", the number stays, the
    // load code is cleared and the user is recorded. Coalesce makes a null visible as "-".
    EXPECT_EQ(mestre->Ler("select TIPO, coalesce(NUMNOTA, '-'), coalesce(NFE_CHAVE, '-'), CODCARG from PEDI01 where "
                          "PEDIDO = '0000000002'"),
              "1|-|-|000001");
    EXPECT_EQ(mestre->Ler("select TIPO, NUMNOTA, coalesce(CODCARG, '-'), CODUSR_UPDATE from PEDI01 where PEDIDO = "
                          "'0000000001'"),
              "Z|000101|-|5");
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = '0000000003'"), "R");
    // The reason is stored, and SECFAZ and HORA, filled in SetUp, are emptied.
    EXPECT_EQ(mestre->Ler("select MOTIVO, coalesce(SECFAZ, '-'), coalesce(HORA, '-') from NOTA01 where PEDIDO = "
                          "'0000000003'"),
              "TRANSFERENCIA ERRADA|-|-");
    // An order of a type without its cancelled type is left as it is.
    EXPECT_FALSE(r.Cancelar(nullptr, Nota("0000000009", "B", "000109"), "CLIENTE DESISTIU"));
    // The refusal comes before either table is written: the type is still "B" and no reason was
    // stored.
    EXPECT_EQ(mestre->Ler("select p.TIPO, coalesce(n.MOTIVO, '-') from PEDI01 p join NOTA01 n on n.PEDIDO = p.PEDIDO "
                          "where p.PEDIDO = '0000000009'"),
              "B|-");
    std::vector<std::string> textos;
    for (const auto& c : gravador.Caixas())
        textos.push_back(c.texto);
    // One box per call in call order: three confirmations, then the refusal for type "B".
    EXPECT_EQ(textos, (std::vector<std::string>{"Cancelamento enviado!", "Cancelamento enviado!", "Cancelamento enviado!",
                                                 "Não é possível cancelar, não existe tipo de Cancelamento automático!"}));
}

TEST_F(TelaCancelaNotas, TelaDaDevolucaoSoComOTipo5)
{
    std::unique_ptr<TfrmCancelaNotas> f(NovoForm<TfrmCancelaNotas>(nullptr));
    EXPECT_EQ(f->Caption(), "Cancelamento de notas");
    // Must be set before FormShow, which uses it to tick the matching box and lock the five of
    // them.
    f->vSelTipo = "5";
    f->FormShow(nullptr);
    EXPECT_EQ(f->Notebook1->ActivePage(), "Selecao");
    EXPECT_TRUE(f->cbDevCliente->Checked());
    for (TCheckBox* c : {f->cbVendas, f->cbCompras, f->cbTransferencias, f->cbDevFabrica})
        EXPECT_FALSE(c->Checked());
    for (TCheckBox* c : {f->cbVendas, f->cbCompras, f->cbTransferencias, f->cbDevCliente, f->cbDevFabrica})
        EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(f->cbLoja->Visible());
    f->btnOkClick(nullptr);
    EXPECT_EQ(f->Notebook1->ActivePage(), "Cancelamento");
    // The list holds orders 05 and 07, and the form starts on the first.
    EXPECT_EQ(f->NotaAtual().Pedido, "0000000005");
    f->edMotivo->Text("CLIENTE DESISTIU DA COMPRA");
    // The answer is queued before the click, because the click asks for confirmation.
    gravador.Responder(core::tmbSim);
    f->btnCancelaNotaClick(nullptr);
    // The list keeps what is left: the return from the exchange.
    EXPECT_EQ(f->NotaAtual().Pedido, "0000000007");
    // The reason is cleared, so the next note needs its own.
    EXPECT_EQ(f->edMotivo->Text(), "");
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = '0000000005'"), "Y");
    // None left for another day.
    f->btnVoltarClick(nullptr);
    // Both ends move, giving a one-day period three days earlier in which there are no notes.
    f->edDataIni->Date(shell::vDataHoje - 3);
    f->edDataFim->Date(shell::vDataHoje - 3);
    f->btnOkClick(nullptr);
    // An empty result keeps the form on the selection page and shows a message instead of opening
    // an empty list.
    EXPECT_EQ(f->Notebook1->ActivePage(), "Selecao");
    EXPECT_EQ(gravador.Caixas().back().texto, "Não há Notas para o período informado !");
}

} // namespace
