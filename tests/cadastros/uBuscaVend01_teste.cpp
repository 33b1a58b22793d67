/*
 * Exercises the seller search at three levels: the functions that turn ticked rows into a filter,
 * title and code list, the SQL built from a filter, and the form driven by scripted keys and
 * clicks. Ticked rows become a filter text for display or embedding and a plain code list, and
 * that list is later bound as parameters and run again to show that it selects the same sellers.
 * The database tests share one fixture whose sellers and orders differ in store, type, situation
 * and sales. Its inserts need the base SetUp to have run first.
 */
#include "cadastros/uBuscaVend01.h"
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>

namespace uBuscaVend01_teste {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Creates the three fields and appends one row per tuple in the order given, so the caller decides
// the row order that the result function has to sort out.
void Selecionar(TClientDataSet& t, std::initializer_list<std::tuple<bool, const char*, const char*>> linhas)
{
    t.CriarComCampos({{"Checar", ftBoolean}, {"Vendedor", ftString, 4}, {"NomeVend", ftString, 60}});
    for (const auto& [checar, codigo, nome] : linhas) {
        t.Append();
        t.FieldByName("Checar").AsBoolean(checar);
        t.FieldByName("Vendedor").AsString(codigo);
        t.FieldByName("NomeVend").AsString(nome);
        t.Post();
    }
}

// Ticked codes are sorted, and consecutive numbers are merged into ranges. In the first case the
// ticks arrive as 0007, 0002, 0001, 0003: the last three become one between, and 0007 stays a
// separate term. The detail follows the same grouping, with a slash inside a range and a comma
// between groups, giving UM/DOIS/TRES, SETE with the blanks around DOIS trimmed. Code plus name
// serves as title only for a single seller.
TEST(BuscaVend01_Resultado, FaixasDeCodigosSeguidosETitulos)
{
    const struct {
        const char* caso;
        std::vector<std::tuple<bool, const char*, const char*>> linhas;
        const char *filtro, *titulo, *detalhe;
        // Raw codes in the order of the filter, without SQL quoting: O'B stays as it is here,
        // while the filter text doubles the quote. The code 000A sorts after 0002 as text and so
        // comes last.
        Lista codigos;
    } casos[] = {
        {"faixa e avulso, fora de ordem",
         {{true, "0007", "SETE"}, {true, "0002", " DOIS "}, {false, "0004", "QUATRO"}, {true, "0001", "UM"},
          {true, "0003", "TRES"}},
         "(Vendedor between '0001' and '0003' or Vendedor='0007')", "VÁRIOS", "UM/DOIS/TRES, SETE",
         {"0001", "0002", "0003", "0007"}},
        {"um só", {{true, "0012", "ANA "}, {false, "0013", "BIA"}}, "(Vendedor='0012')", "0012 ANA", "ANA", {"0012"}},
        {"uma faixa só já é VÁRIOS", {{true, "0010", "A"}, {true, "0009", "B"}},
         "(Vendedor between '0009' and '0010')", "VÁRIOS", "B/A", {"0009", "0010"}},
        {"dois avulsos", {{true, "0001", "A"}, {true, "0005", "B"}}, "(Vendedor='0001' or Vendedor='0005')", "VÁRIOS",
         "A, B", {"0001", "0005"}},
        {"código que não é número fica sozinho", {{true, "000A", "X"}, {true, "0001", "Y"}, {true, "0002", "Z"}},
         "(Vendedor between '0001' and '0002' or Vendedor='000A')", "VÁRIOS", "Y/Z, X", {"0001", "0002", "000A"}},
        {"aspas no código", {{true, "O'B", "N"}}, "(Vendedor='O''B')", "O'B N", "N", {"O'B"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new dataset for each case, so that no rows or field definitions carry over from the
        // one before.
        TClientDataSet t;
        t.CriarComCampos({{"Checar", ftBoolean}, {"Vendedor", ftString, 4}, {"NomeVend", ftString, 60}});
        for (const auto& [checar, codigo, nome] : c.linhas) {
            t.Append();
            t.FieldByName("Checar").AsBoolean(checar);
            t.FieldByName("Vendedor").AsString(codigo);
            t.FieldByName("NomeVend").AsString(nome);
            t.Post();
        }
        const TVend01Selecao r = BuscaVend01_Resultado(t);
        EXPECT_EQ(r.SelFiltro, c.filtro);
        EXPECT_EQ(r.Titulo, c.titulo);
        EXPECT_EQ(r.DetalheTitulo, c.detalhe);
        EXPECT_EQ(r.Codigos, c.codigos);
    }
    // A row that is present but not ticked adds nothing, and the filter must come out empty rather
    // than as a bare pair of parentheses.
    TClientDataSet nada;
    Selecionar(nada, {{false, "0001", "A"}});
    EXPECT_TRUE(BuscaVend01_Resultado(nada).SelFiltro.empty());
}

TEST(BuscaVend01_Condicao, CodigosComoParametros)
{
    core::TSqlParametros p;
    // No codes give no condition at all, since an empty "in ()" is not valid SQL. A caller that
    // joins the text to a where clause has to allow for that.
    EXPECT_EQ(BuscaVend01_Condicao("p.Vendedor", {}, p), "");
    EXPECT_EQ(BuscaVend01_Condicao("p.Vendedor", {"0007"}, p), "p.Vendedor = :VEND0");
    // Drops the parameter of the previous call, so that the size checked below counts just the two
    // codes of the next one.
    p.clear();
    EXPECT_EQ(BuscaVend01_Condicao("p.Vendedor", {"0001", "O'B"}, p), "p.Vendedor in (:VEND0, :VEND1)");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].second.AsString(), "O'B");
    // Store lists are split at the commas, each part is trimmed, and the blank part between the
    // two adjacent commas is dropped.
    EXPECT_EQ(BuscaVend01_Lojas(" 01, 02 ,,03 "), (Lista{"01", "02", "03"}));
    EXPECT_TRUE(BuscaVend01_Lojas("").empty());
}

// Sellers of three kinds and stores, an inactive one with a sale in March, and orders of other kinds.
class BuscaVend01Banco : public ComOsMestres {
protected:
    // The base SetUp goes first because the inserts write through mestre. Seller 0001 has a null
    // TIPOVEND and is still expected among the ordinary sellers, so null has to count like V.
    // Sellers 0004 and 0005 carry the other two types, 0003 is inactive but has a sale, and 0007
    // has neither an active situation nor an order that counts.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, TIPOVEND, LOJAVEND
        for (const char* linha : {"'0001', 'ANA', '12345678909', 'A', null, '01'",
                                  "'0002', 'BRUNO', null, 'A', 'V', '02'",
                                  "'0003', 'CARLA', '12345678000195', 'I', 'V', '01'",
                                  "'0004', 'DIEGO 50%', null, 'A', 'I', '01'",
                                  "'0005', 'ELIS', null, 'A', 'RT', '02'",
                                  "'0006', 'FABIO', '123', 'A', 'V', '01'",
                                  "'0007', 'GIL', null, 'D', 'V', '01'"})
            mestre->Escrever(std::string("insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, TIPOVEND, "
                                         "LOJAVEND) values (") + linha + ")");
        // Carla sold in March; Gil only has a transfer (not a sale kind).
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR) values "
                         "('0100', '1', '2026-03-10', '01', '0003')");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR) values "
                         "('0101', '3', '2026-03-10', '01', '0007')");
        shell::vCfg_LOJA = "01";
    }

    // Reads the codes in the dataset's own order, so comparing the result also checks the sorting.
    // The cursor ends on the first row, and a caller that needs another seller must Locate it
    // again.
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("Vendedor").AsString());
        ds.First();
        return r;
    }
    // The builder returns the statement and puts its values into p, so text and parameters have to
    // come from the same call. The codes are copied out before the query is closed.
    Lista Listar(const TBuscaVend01Filtro& f)
    {
        core::TSqlParametros p;
        core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
        core::SqlFD_Abrir(*q, BuscaVend01_Sql(f, p), p, true);
        Lista r = Codigos(*q);
        q->Close();
        return r;
    }
};

TEST_F(BuscaVend01Banco, LojasTiposSituacaoEVendasNoPeriodo)
{
    // Starts from a default filter and lets each case change only what it names. The first case
    // changes nothing and so pins the defaults: active ordinary sellers of every store.
    const auto filtro = [](auto ajustar) {
        TBuscaVend01Filtro f;
        f.Texto = "";
        ajustar(f);
        return f;
    };
    // The station's store wins over the list: with station 01 and list 02, only sellers of store
    // 01 are returned. Typed text is matched literally. If the underscore in A_A acted as a
    // wildcard it would match ANA, and the expected list would not be empty. A typed code is
    // padded with zeros, so 2 finds 0002, while name and CPF match in the middle, as AB does in
    // FABIO.
    const struct { const char* caso; TBuscaVend01Filtro f; Lista codigos; } casos[] = {
        {"ativos de todas as lojas", filtro([](auto&) {}), {"0001", "0002", "0006"}},
        {"só a loja da estação", filtro([](auto& f) { f.SoLojaDaEstacao = true; f.LojaEstacao = "01"; f.Lojas = {"02"}; }),
         {"0001", "0006"}},
        {"lojas da lista", filtro([](auto& f) { f.Lojas = {"02"}; }), {"0002"}},
        {"instrutores sem regra de loja", filtro([](auto& f) { f.Tipo = shell::tpInstrutor; }), {"0004"}},
        {"responsáveis técnicos", filtro([](auto& f) { f.Tipo = shell::tpResponsavelTecnico; }), {"0005"}},
        {"com venda no período, inativo incluído",
         filtro([](auto& f) {
             // Asking for sales replaces the test on the situation: inactive 0003 is listed for
             // the order of 10 March, and active sellers without an order drop out.
             f.PossuiVenda = true;
             f.DataIni = EncodeDate(2026, 3, 1);
             f.DataFim = EncodeDate(2026, 3, 31);
         }),
         {"0003"}},
        {"com venda ou ativo",
         filtro([](auto& f) {
             // Both flags give a union: 0001, 0002 and 0006 because they are active, 0003 because
             // of the sale. Seller 0007 meets neither condition.
             f.PossuiVenda = f.MostrarAtivosSemVendas = true;
             f.DataIni = EncodeDate(2026, 3, 1);
             f.DataFim = EncodeDate(2026, 3, 31);
         }),
         {"0001", "0002", "0003", "0006"}},
        {"venda de outra loja não conta",
         filtro([](auto& f) {
             f.PossuiVenda = true;
             f.PossuiVendaLoja = "02";
             f.DataIni = EncodeDate(2026, 3, 1);
             f.DataFim = EncodeDate(2026, 3, 31);
         }),
         {}},
        {"código com zeros", filtro([](auto& f) { f.Campo = bvCodigo; f.Texto = "2"; }), {"0002"}},
        {"nome no meio", filtro([](auto& f) { f.Campo = bvNome; f.Texto = "AB"; }), {"0006"}},
        {"cpf aproximado", filtro([](auto& f) { f.Campo = bvCpf; f.Texto = "456"; }), {"0001"}},
        {"% casa só com %", filtro([](auto& f) { f.Tipo = shell::tpInstrutor; f.Texto = "50%"; }), {"0004"}},
        {"_ não é curinga", filtro([](auto& f) { f.Texto = "A_A"; }), {}},
        {"aspas", filtro([](auto& f) { f.Texto = "O'B"; }), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Listar(c.f), c.codigos);
    }
}

TEST_F(BuscaVend01Banco, MarcadosFicamEntreBuscasEVoltamComoListaDeCodigos)
{
    ModalTeste::Escopo escopo;
    std::unique_ptr<TFrmBuscaVend01> f(NovoForm<TFrmBuscaVend01>(nullptr));
    f->setLojaList("01, 02");
    // The script plays while ShowModal is open, so it must be registered before that call. It ends
    // with a click that closes the form, and the results are read afterwards.
    ModalTeste::Registrar<TFrmBuscaVend01>([](TFrmBuscaVend01& f) {
        EXPECT_EQ(f.Caption(), "Selecão de Vários vendedores");
        EXPECT_EQ(f.cbOpcoes->Text(), "Nome");
        EXPECT_EQ(Codigos(f.cdsVend01), (Lista{"0001", "0002", "0006"}));
        // This click must leave the form open, or the rest of the script would have nothing to
        // work on. The message it causes is checked after the form has closed.
        ModalTeste::Clicar(*f.btnOk);  // nothing ticked
        f.cdsVend01.Locate("Vendedor", TValor("0001"));
        // Space acts on the current row, hence the Locate just before it. lk_Checar shows the tick
        // as text, and lkCpf shows the stored digits with punctuation.
        f.DBGrid1->PressionarTecla(' ', {}, ' ');
        EXPECT_EQ(f.cdsVend01.FieldByName("lk_Checar").AsString(), "X");
        EXPECT_EQ(f.cdsVend01.FieldByName("lkCpf").AsString(), "123.456.789-09");
        f.cdsVend01.Locate("Vendedor", TValor("0006"));
        f.DBGrid1->OnDblClick(f.DBGrid1);
        // The new search replaces the listed rows, so the ticks on 0001 and 0006 have to survive
        // while those sellers are out of sight.
        f.edPesquisa->Text("BRU");
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(Codigos(f.cdsVend01), (Lista{"0002"}));
        f.DBGrid1->PressionarTecla(' ', {}, ' ');
        f.edPesquisa->Text("NINGUEM");
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        // An empty result is reported on a panel inside the form and not in a message box, which
        // is why only one recorded text is expected at the end.
        EXPECT_TRUE(f.vMsgScreenDialogs->pnlMsgScreen->Visible());
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(),
                  "Não foi possível encontrar informações para essa consulta!");
        f.edPesquisa->Text("");
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        f.cdsVend01.Locate("Vendedor", TValor("0001"));
        EXPECT_TRUE(f.cdsVend01.FieldByName("Checar").AsBoolean()) << "the tick comes back with the seller";
        ModalTeste::Clicar(*f.btnOk);
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(gravador.Textos(), Lista{"Nenhum registro foi selecionado!"});
    // Three separate searches contributed ticks, yet 0001 and 0002 are joined as neighbours and
    // 0006 stands alone.
    EXPECT_EQ(f->getSelFiltro(), "(Vendedor between '0001' and '0002' or Vendedor='0006')");
    EXPECT_EQ(f->getTitulo(), "VÁRIOS");
    EXPECT_EQ(f->getDetalheTitulo(), "ANA/BRUNO, FABIO");
    EXPECT_EQ(f->getSelCodigos(), (Lista{"0001", "0002", "0006"}));

    // Bound as a list, the codes take in no seller that was not ticked (0003 lies between text codes too).
    core::TSqlParametros p;
    const std::string cond = BuscaVend01_Condicao("v.Vendedor", f->getSelCodigos(), p);
    core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
    core::SqlFD_Abrir(*q, "select v.Vendedor from Vend01 v where " + cond + " order by 1", p, true);
    EXPECT_EQ(Codigos(*q), (Lista{"0001", "0002", "0006"}));
    q->Close();

    // Every showing starts with nothing ticked.
    ModalTeste::Registrar<TFrmBuscaVend01>([](TFrmBuscaVend01& f) {
        // The same form object is shown again, so ticks left over from the confirmed showing would
        // turn up here.
        EXPECT_TRUE(f.cdsSelVend01.IsEmpty());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

} // namespace uBuscaVend01_teste
