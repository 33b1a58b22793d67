/*
 * Checks the administration screen's document list without the screen: validation of a search,
 * loading from the database, filtering, marking and the totals kept alongside. The first two tests
 * need no data and call the rules directly. The others share a fixture that stores a fixed set of
 * documents, A1 to A10, and compare what a load returns with it, so changing one seeded row shifts
 * expected rows, sums and counts in several tests. Loading comes first in each of them, because
 * filters, marks and totals work on the rows already loaded.
 */
#include "nfeadm/MenuNfeAdmLista.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace MenuNfeAdmLista_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

// Each case starts from a search that is accepted, with both dates on 1 March, and changes just
// what it is about, so a refusal can come from nothing else.
TEST(MenuNfeAdmLista, ValidacaoDaPesquisa)
{
    // With Data1 moved to 2 March the range is inverted, but that counts only when the date filter
    // is on and the interval uses both dates. For the note numbers the focus goes to the field
    // that has to be filled: " 12 " as the final number alone sends it to the initial one. "1A"
    // does not count as a number, so it is refused as incomplete and not as inverted.
    const struct {
        const char* caso;
        std::function<void(TMenuNfeAdmPesquisa&)> ajuste;
        const char* texto;  // "" accepted
        TMenuNfeAdmFoco foco;
    } casos[] = {
        {"datas invertidas", [](TMenuNfeAdmPesquisa& p) { p.Data1 = EncodeDate(2026, 3, 2); },
         kNfeAdmDataInvertida, TMenuNfeAdmFoco::Data1},
        {"datas invertidas sem filtro de data",
         [](TMenuNfeAdmPesquisa& p) { p.Data1 = EncodeDate(2026, 3, 2); p.SF = true; }, "", TMenuNfeAdmFoco::Nenhum},
        {"datas invertidas com 'apartir de '",
         [](TMenuNfeAdmPesquisa& p) { p.Data1 = EncodeDate(2026, 3, 2); p.DataIntervaloTipo = kIntervaloApartirDe; },
         "", TMenuNfeAdmFoco::Nenhum},
        {"só a nota final", [](TMenuNfeAdmPesquisa& p) { p.NotaFim = " 12 "; }, kNfeAdmNotaIncompleta,
         TMenuNfeAdmFoco::EdtNotaIni},
        {"só a nota inicial", [](TMenuNfeAdmPesquisa& p) { p.NotaIni = "12"; }, kNfeAdmNotaIncompleta,
         TMenuNfeAdmFoco::EdtNotaFim},
        // Compared as numbers: 9 is below 10.
        {"notas 9 a 10", [](TMenuNfeAdmPesquisa& p) { p.NotaIni = "9"; p.NotaFim = "10"; }, "", TMenuNfeAdmFoco::Nenhum},
        {"notas 10 a 9", [](TMenuNfeAdmPesquisa& p) { p.NotaIni = "10"; p.NotaFim = "9"; }, kNfeAdmNotaInvertida,
         TMenuNfeAdmFoco::EdtNotaIni},
        {"nota com letra", [](TMenuNfeAdmPesquisa& p) { p.NotaIni = "1"; p.NotaFim = "1A"; }, kNfeAdmNotaIncompleta,
         TMenuNfeAdmFoco::EdtNotaFim},
    };
    // The connection is never opened here, so these cases have to be decided from the search
    // fields and the station's settings alone.
    TIBCConnection semBanco;
    const TMenuNfeAdmLista lista(semBanco);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TMenuNfeAdmPesquisa p;
        p.Data1 = EncodeDate(2026, 3, 1);
        p.Data2 = EncodeDate(2026, 3, 1);
        c.ajuste(p);
        const auto r = lista.Validar(p);
        // An empty expected text means no refusal. The assertion stops the test on a mismatch,
        // before r is dereferenced; the trace above it names the case.
        ASSERT_EQ(r.has_value(), *c.texto != 0);
        if (r) {
            EXPECT_EQ(r->Texto, c.texto);
            EXPECT_EQ(r->Foco, c.foco);
        }
    }
    // Validar also completes the search it is given: with SelecioneLoja on and no store typed,
    // Loja becomes the station's store. That is why p is passed as a variable that can change.
    shell::vCfg_LOJA = "03";
    TMenuNfeAdmPesquisa p;
    p.SelecioneLoja = true;
    EXPECT_FALSE(lista.Validar(p));
    EXPECT_EQ(p.Loja, "03");
}

// ValorConferir decides three things when the user leaves a value field: whether to filter,
// whether the focus moves to the end field, and whether to show a message. The field being left
// matters as much as the amounts.
TEST(MenuNfeAdmLista, ConferenciaDosValores)
{
    using O = TMenuNfeAdmValorOrigem;
    // 10 to 5 gives the message only on leaving the end field; on leaving the start the user may
    // still be about to correct the end, so it stays silent and does not filter. A start without
    // an end never filters, while an end without a start does, as 0 to 10.
    const struct {
        const char* caso;
        O origem;
        bool inicioComFoco;
        double ini, fim;
        bool filtrar, focoNoFim;
        const char* mensagem;
    } casos[] = {
        {"início sem fim, saindo do início", O::Inicio, false, 10, 0, false, true, ""},
        {"início sem fim, saindo do fim", O::Fim, false, 10, 0, false, false, ""},
        {"ambos zero com o foco no início", O::Inicio, true, 0, 0, false, true, ""},
        {"10 a 5 saindo do início", O::Inicio, false, 10, 5, false, false, ""},
        {"10 a 5 saindo do fim", O::Fim, false, 10, 5, false, false, kNfeAdmValorInvertido},
        {"5 a 10 saindo do início", O::Inicio, false, 5, 10, true, true, ""},
        {"negativos viram absolutos", O::Fim, false, -5, -10, true, false, ""},
        {"só o fim", O::Fim, false, 0, 10, true, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both amounts are variables because the call rewrites them: -5 and -10 come back as 5 and
        // 10, which the last two checks of the loop rely on.
        Currency ini = Currency::DeDouble(c.ini), fim = Currency::DeDouble(c.fim);
        const auto r = TMenuNfeAdmLista::ValorConferir(c.origem, c.inicioComFoco, ini, fim);
        EXPECT_EQ(r.Filtrar, c.filtrar);
        EXPECT_EQ(r.FocoNoFim, c.focoNoFim);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_GE(ini, Currency());
        EXPECT_GE(fim, Currency());
    }
    // Leaving the start date pulls the end date forward but never back: a start of 5 March moves
    // an end of 1 March to the 5th, and a later start of 1 March leaves it there.
    TDateTime fim = EncodeDate(2026, 3, 1);
    TMenuNfeAdmLista::Data1Exit(EncodeDate(2026, 3, 5), fim);
    EXPECT_EQ(fim, EncodeDate(2026, 3, 5));
    TMenuNfeAdmLista::Data1Exit(EncodeDate(2026, 3, 1), fim);
    EXPECT_EQ(fim, EncodeDate(2026, 3, 5));
}

// Store 01 (with its accountant) and 02; March 2026. Documents of store 01 in the period:
//   A1 NFC-e authorised, one correction letter, two status rows, customer D'ÁVILA
//   A2 NF-e series "B" authorised, customer "100% ALGODÃO"
//   A3 NF-e series "002" of a purchase, supplier "PEÇAS X_Y"
//   A4 NF-e of a transfer to store 02
//   A5 NFC-e pending, its customer not registered
//   A6 NFC-e cancelled
// Not listed: A7 (store 02), A8 (February), A9 (a CF-e), A10 (a transfer entry, type 4).
class ListaNfeAdm : public ComOsMestres {
protected:
    // The station's store is set again here because it is global and another test may have left a
    // different one. The inserts need the connection that the base SetUp prepares.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        // The history rows sit on the edges of the March search. Range 2 is at 18:00 on the last
        // day, so it is lost if the period ends at midnight of the 31st; range 3 falls on 1 April,
        // just outside. Rows 4 and 5 are of other types and must reach neither the letters nor the
        // ranges. Customer 000011 has both a CGC and a CPF, to show which one is displayed.
        for (const char* sql : {
                 "insert into LOJA01_CONTADOR (CONTADOR_ID, NOME, EMAIL) values (1, 'CONTÁBIL', 'contador@x.invalid')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, RAZAO_SOCIAL, CNPJ, INSCR, EMAIL, CONTADOR_ID) values "
                 "('01', 'CENTRO', 'S', 'MATRIZ LTDA', '11222333000181', '111', 'loja1@x.invalid', 1)",
                 "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, RAZAO_SOCIAL, CNPJ, INSCR, EMAIL) values "
                 "('02', 'BAIRRO', 'S', 'FILIAL LTDA', '11222333000262', '222', 'loja2@x.invalid')",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, INSCR, OBS8VUZEL, TELE, FRETEPORCONTA) values "
                 "('000010', 'D''ÁVILA COMÉRCIO', '12345678909', 'ISENTO', 'davila@x.invalid', '6133334444', 'D')",
                 "insert into CLIE01 (CODCLIE, NOME, CGC, CPF, FRETEPORCONTA) values "
                 "('000011', '100% ALGODÃO', '11444777000161', '98765432100', 'D')",
                 "insert into FORN01 (CODFORN, NOME, CGC, INSCR, EMAIL, TELE) values "
                 "('000020', 'PEÇAS X_Y', '11444777000242', '333', 'pecas@x.invalid', '6122223333')",
                 "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, PEDIDO, NUMERO, NSEQ, JUSTIFICATIVA, XML) values "
                 "(1, 'CC', '01', '2026-03-06 10:00:00', 'A1', '000101', 1, 'ENDEREÇO', '<cce/>')",
                 "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMEROINI, NUMEROFIM, MODELO, SERIE, JUSTIFICATIVA, "
                 "XML, XMLSTATUS) values (2, 'IN', '01', '2026-03-31 18:00:00', '000200', '000205', '55', '001', "
                 "'SALTO', '<inut/>', '102 - Inutilizado')",
                 "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMEROINI, NUMEROFIM, MODELO, SERIE, XML) values "
                 "(3, 'IN', '01', '2026-04-01 08:00:00', '000300', '000300', '65', '001', '<inut/>')",
                 "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMERO, MODELO, XML) values "
                 "(4, 'MDFe', '01', '2026-03-10 08:00:00', '000001', '58', '<mdfe/>')",
                 // the cancellation event of A6, as the NF-e service stores it: its document's model and XML
                 "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, PEDIDO, NUMERO, NSEQ, MODELO, SERIE, XML, XMLSTATUS) "
                 "values (5, 'CA', '01', '2026-03-10 11:00:00', 'A6', '000106', 1, '65', '1', '<procEventoNFe/>', "
                 "'135 - Evento registrado e vinculado a NF-e')",
                 "insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO) values "
                 "('A1', '000101', '65', 108, 'Paralisado')",
                 "insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO) values "
                 "('A1', '000101', '65', 204, 'Duplicidade')",
             })
            mestre->Escrever(sql);
        // pedido, tipo, loja, modelo, série, participante (CODFORN / CONDICAO), número, data, xml, autorizado,
        // motivo, valor
        Documento("A1", "1", "01", "65", "", "000010", "000101", "2026-03-05", true, true, "", "10.5");
        // "B" is a series that is not a number, against the empty one of A1 and the "002" of A3;
        // the three together cover how the series is shown.
        Documento("A2", "1", "01", "55", "B", "000011", "000102", "2026-03-06", true, true, "", "200");
        Documento("A3", "2", "01", "55", "002", "000020", "000103", "2026-03-07", true, true, "", "30");
        // The participant "02" is a store code, looked up in LOJA01 and not among customers or
        // suppliers.
        Documento("A4", "3", "01", "55", "", "02", "000104", "2026-03-08", true, true, "", "40");
        // Without an authorised XML the document is pending, so its 5 goes to the contingency
        // total and stays out of the NFC-e one.
        Documento("A5", "1", "01", "65", "", "000099", "000105", "2026-03-09", true, false, "", "5");
        // It has its authorised XML like A1; the filled MOTIVO is what makes it cancelled.
        Documento("A6", "1", "01", "65", "", "000010", "000106", "2026-03-10", true, true, "DESISTIU", "7");
        // A7 and A8 differ from a listed document in one respect each, store and month, so both
        // appear once the search drops those two limits.
        Documento("A7", "1", "02", "65", "", "000010", "000107", "2026-03-10", true, true, "", "1");
        Documento("A8", "1", "01", "65", "", "000010", "000108", "2026-02-10", true, true, "", "1");
        // The only model 59 document, and an unauthorised one: it is all that the CF-e mode finds,
        // and its 3 counts as contingency.
        Documento("A9", "1", "01", "59", "", "000010", "000109", "2026-03-10", true, false, "", "3");
        Documento("A10", "4", "01", "55", "", "02", "000110", "2026-03-10", true, true, "", "1");
    }
    // Stores an order and its document. The model goes into PEDIDOIMP and the series into FONE of
    // PEDI01, where the list finds them; xml and autorizado decide separately whether the sent and
    // the authorised XML exist.
    void Documento(const char* pedido, const char* tipo, const char* loja, const char* modelo, const char* serie,
                   const char* partic, const char* numero, const char* data, bool xml, bool autorizado,
                   const char* motivo, const char* valor)
    {
        // Turns an empty argument into null and quotes the rest without escaping, so an omitted
        // series or reason is stored as null and not as an empty text.
        const auto t = [](const char* v) { return *v ? "'" + std::string(v) + "'" : std::string("null"); };
        // tipo is one character, so finding it in "34" means type 3 or 4. Those orders name the
        // other store in CONDICAO; the rest name a customer or supplier in CODFORN.
        const bool transferencia = std::string("34").find(tipo) != std::string::npos;
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, FONE, ") +
                         (transferencia ? "CONDICAO" : "CODFORN") + ", NFE_CHAVE) values (" + t(pedido) + ", " +
                         t(tipo) + ", " + t(data) + ", " + t(loja) + ", " + t(modelo) + ", " + t(serie) + ", " +
                         t(partic) + ", 'CHAVE" + pedido + "')");
        // XMLDEST and XMLSTATUS are filled or null together. valor goes in unquoted, so it has to
        // be written as an SQL number with a point, such as 10.5.
        mestre->Escrever(std::string("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, XML, XMLDEST, "
                                     "XMLSTATUS, MOTIVO, VR_VENDA) values (") +
                         t(pedido) + ", " + t(numero) + ", " + t(modelo) + ", " + t(data) + ", '10:00:00', " +
                         (xml ? "'<enviado/>'" : "null") + ", " + (autorizado ? "'<autorizado/>'" : "null") + ", " +
                         (autorizado ? "'100 - Autorizado o uso da NF-e'" : "null") + ", " + t(motivo) + ", " + valor +
                         ")");
    }
    // The search most cases start from: store 01, from 1 to 31 March, with the interval type left
    // at its default. It is returned by value, so a case can alter its copy freely.
    static TMenuNfeAdmPesquisa Marco(TFrmMenuNfeAdm_Tela tela = docNFeNFCe)
    {
        TMenuNfeAdmPesquisa p;
        p.Tela = tela;
        p.SelecioneLoja = true;
        p.Loja = "01";
        p.Data1 = EncodeDate(2026, 3, 1);
        p.Data2 = EncodeDate(2026, 3, 31);
        return p;
    }
    // Joins the fields of the current row with "|". The separator is added once there is text
    // before it, so the first field asked for must not be empty or the columns shift; the callers
    // begin with the order or the id.
    static std::string Campos(TDataSet& ds, const std::vector<const char*>& campos)
    {
        std::string s;
        for (const char* c : campos)
            s += (s.empty() ? "" : "|") + ds.FieldByName(c).AsString();
        return s;
    }
    // Goes through the rows the dataset currently shows, so an applied filter counts, and keeps
    // their order. It moves the cursor to the end: a test that needs a certain row afterwards has
    // to locate it again.
    static Lista Pedidos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("Pedido").AsString());
        return r;
    }
    // Loads and expects success with no refusal. A failed assertion here returns from this helper
    // and marks the test as failed, but the test itself goes on. The progress texts are kept only
    // if the caller gives a list.
    void Carregar(TMenuNfeAdmLista& lista, const TMenuNfeAdmPesquisa& p, Lista* avisos = nullptr)
    {
        std::optional<TMenuNfeAdmRecusa> recusa;
        ASSERT_TRUE(lista.Carregar(p, [&](const std::string& t) { if (avisos) avisos->push_back(t); }, recusa));
        ASSERT_FALSE(recusa);
    }
};

// One load is followed through all it produces: progress texts, the derived columns of each
// document, the totals, the panels, the correction letters and the voided ranges.
TEST_F(ListaNfeAdm, DocumentosDerivadosTotaisECartas)
{
    TMenuNfeAdmLista lista(shell::DMMaster->IBServer);
    Lista avisos;
    Carregar(lista, Marco(), &avisos);
    // A load makes three reads, documents, letters and ranges, and announces each one twice: on
    // starting the query and on refreshing the screen. The comparison fixes their order too.
    EXPECT_EQ(avisos, (Lista{"Consultando a(s) nota(s)", "Consultando a(s) nota(s)\r\n[Atualizando a tela]",
                             "Consultando CC", "Consultando CC\r\n[Atualizando a tela]", "Consultando Initilizações",
                             "Consultando Initilizações\r\n[Atualizando a tela]"}));
    Lista linhas;
    TVirtualTable& t = lista.CdsNota01;
    for (t.First(); !t.Eof(); t.Next())
        linhas.push_back(Campos(t, {"Pedido", "Numero", "lkModelo", "lkSerie", "lkTipoDescricao", "CodPart",
                                    "lkPartic_Nome", "lkPartic_CnpjCpf", "lkPartic_IE", "lkPartic_Email",
                                    "lkPartic_Tele", "Xml_Exist", "XmlDest_Exist", "Cancelado", "QtCartaDeCorrecao",
                                    "lkCartaDeCorrecao", "QtNota01Status", "lkLoja01_Email", "lkLoja01Contador_Email",
                                    "Nfe_Chave", "lk_Checar"}));
    // CodPart is the order type, a point and the participant's code, so "3.02" is a transfer to
    // store 02. A missing series is shown as 001. A1 has one letter, which gives the count 1 and
    // the X, and its two status rows give the 2. The empty last column is the mark, which no row
    // has after a load.
    EXPECT_EQ(linhas,
              (Lista{"A1|000101|NFCe|001|S. Venda|1.000010|D'ÁVILA COMÉRCIO|123.456.789-09|ISENTO|davila@x.invalid|"
                     "6133334444|S|S|N|1|X|2|loja1@x.invalid|contador@x.invalid|CHAVEA1|",
                     // Series "B" of an NF-e shows as "001"; the CNPJ comes before the CPF.
                     "A2|000102|NFe|001|S. Venda|1.000011|100% ALGODÃO|11.444.777/0001-61|||"
                     "|S|S|N|0||0|loja1@x.invalid|contador@x.invalid|CHAVEA2|",
                     "A3|000103|NFe|002|E. Compra|2.000020|PEÇAS X_Y|11.444.777/0002-42|333|pecas@x.invalid|"
                     "6122223333|S|S|N|0||0|loja1@x.invalid|contador@x.invalid|CHAVEA3|",
                     "A4|000104|NFe|001|S. Transferência|3.02|FILIAL LTDA|11.222.333/0002-62|222|loja2@x.invalid|"
                     "|S|S|N|0||0|loja1@x.invalid|contador@x.invalid|CHAVEA4|",
                     // No registered participant: listed all the same, without one.
                     "A5|000105|NFCe|001|S. Venda|1.000099||||||S|N|N|0||0|loja1@x.invalid|contador@x.invalid|"
                     "CHAVEA5|",
                     "A6|000106|NFCe|001|S. Venda|1.000010|D'ÁVILA COMÉRCIO|123.456.789-09|ISENTO|davila@x.invalid|"
                     "6133334444|S|S|S|0||0|loja1@x.invalid|contador@x.invalid|CHAVEA6|"}));
    t.First();
    // XmlNF is the authorised XML where there is one, as in A1, and otherwise the XML that was
    // sent, as in A5 below.
    EXPECT_EQ(t.FieldByName("XmlNF").AsString(), "<autorizado/>");
    EXPECT_EQ(t.FieldByName("Data").AsDateTime(), EncodeDate(2026, 3, 5));
    EXPECT_TRUE(t.Locate("Pedido", TValor("A5")));
    EXPECT_EQ(t.FieldByName("XmlNF").AsString(), "<enviado/>");

    // NF-e adds A2, A3 and A4: 200 + 30 + 40 = 270. NFC-e has just the 10.5 of A1, because the 7
    // of A6 and the 5 of A5 go to the cancelled and contingency totals. The general sum is 270 +
    // 10.5 = 280.5 and leaves those two out.
    EXPECT_EQ(lista.vSumVlLiquido55, Currency(270));
    EXPECT_EQ(lista.vSumVlLiquido65, Currency::DeDouble(10.5));
    EXPECT_EQ(lista.vSumVlLiquido59, Currency());
    EXPECT_EQ(lista.vSumVlLiquidoCancel, Currency(7));
    EXPECT_EQ(lista.vSumVlLiquidoContigencia, Currency(5));
    EXPECT_EQ(lista.SumVlLiquido(), Currency::DeDouble(280.5));
    const TMenuNfeAdmPaineis p = lista.Paineis();
    EXPECT_TRUE(p.NFe && p.NFCe && p.Total && p.Cancelados && p.Contingencia);
    // No CF-e was loaded, so that total is zero and its panel stays hidden.
    EXPECT_FALSE(p.SAT);
    EXPECT_TRUE(lista.BarraDeStatus());
    EXPECT_EQ(lista.vFiltroLoja, "01");

    // The cancellation event of A6 is a history row of an order too, but its type keeps it out of
    // the letters.
    EXPECT_EQ(Pedidos(lista.CdsNota01Hist_CC), Lista{"A1"});
    lista.CdsNota01Hist_CC.First();
    // The letter was stored with the time 10:00:00; the field's text shows the day alone.
    EXPECT_EQ(Campos(lista.CdsNota01Hist_CC, {"Id", "Tipo", "Loja", "Data", "Numero", "NSeq", "Justificativa",
                                              "Xml", "Cancelado"}),
              "1|CC|01|06/03/2026|000101|1|ENDEREÇO|<cce/>|N");
    // The voided ranges of the period (its last day to 23:59:59); a manifest has no model 55 or 65.
    TVirtualTable& in = lista.CdsNota01Hist_IN;
    ASSERT_EQ(in.RecordCount(), 1);
    in.First();
    // The ends of the range are stored as 000200 and 000205 and come back without the leading
    // zeros.
    EXPECT_EQ(Campos(in, {"Id", "NumeroIni", "NumeroFim", "Modelo", "Serie", "Justificativa", "XmlStatus"}),
              "2|200|205|55|001|SALTO|102 - Inutilizado");
}

// Each case expects the orders found and the number of voided ranges, as the two readings do not
// obey the same limits.
TEST_F(ListaNfeAdm, IntervalosNumerosESat)
{
    TMenuNfeAdmLista lista(shell::DMMaster->IBServer);
    // On 6 March alone there is no range; from 9 March on, with no end date, both the one of 31
    // March and the one of 1 April count. The numbers 103 to 104 limit the documents but not the
    // ranges, so 200 to 205 is still there. Without dates and for all stores A7 and A8 join in,
    // while A9 and A10 stay out because of their model and type.
    const struct {
        const char* caso;
        std::function<void(TMenuNfeAdmPesquisa&)> ajuste;
        Lista pedidos;
        int inutilizacoes;
    } casos[] = {
        {"igual a", [](TMenuNfeAdmPesquisa& p) { p.DataIntervaloTipo = kIntervaloIgualA; p.Data1 = EncodeDate(2026, 3, 6); },
         {"A2"}, 0},
        {"apartir de", [](TMenuNfeAdmPesquisa& p) { p.DataIntervaloTipo = kIntervaloApartirDe; p.Data1 = EncodeDate(2026, 3, 9); },
         {"A5", "A6"}, 2},
        {"números 103 a 104", [](TMenuNfeAdmPesquisa& p) { p.NotaIni = "103"; p.NotaFim = "104"; }, {"A3", "A4"}, 1},
        {"sem data, todas as lojas", [](TMenuNfeAdmPesquisa& p) { p.SF = true; p.SelecioneLoja = false; },
         {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}, 2},
    };
    // The same list object serves all the cases, so this also shows that a load replaces the rows
    // of the one before.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TMenuNfeAdmPesquisa p = Marco();
        c.ajuste(p);
        Carregar(lista, p);
        EXPECT_EQ(Pedidos(lista.CdsNota01), c.pedidos);
        EXPECT_EQ(lista.CdsNota01Hist_IN.RecordCount(), c.inutilizacoes);
    }

    // The CF-e mode: no correction letters, no voided ranges, no status bar.
    Carregar(lista, Marco(docSAT));
    EXPECT_EQ(Pedidos(lista.CdsNota01), Lista{"A9"});
    // Pedidos has run to the end of the table, which leaves the cursor on its last row, here A9.
    EXPECT_EQ(lista.CdsNota01.FieldByName("lkModelo").AsString(), "SAT");
    EXPECT_EQ(lista.vSumVlLiquidoContigencia, Currency(3));
    EXPECT_TRUE(lista.CdsNota01Hist_IN.IsEmpty());
    EXPECT_FALSE(lista.BarraDeStatus());

    // Nothing found: an empty list, no status bar, counters and totals at zero.
    TMenuNfeAdmPesquisa vazia = Marco();
    // None of the seeded documents belongs to store 09. An empty result is still a successful load
    // without a refusal.
    vazia.Loja = "09";
    Carregar(lista, vazia);
    EXPECT_TRUE(lista.CdsNota01.IsEmpty());
    EXPECT_FALSE(lista.BarraDeStatus());
    EXPECT_EQ(lista.SumVlLiquido(), Currency());
    EXPECT_FALSE(lista.Paineis().Contingencia);

    TMenuNfeAdmPesquisa outra = Marco();
    // This text is none of the interval types the list knows. The load returns false and explains
    // itself in recusa, with Erro set to tell it from an ordinary validation message, and points
    // the focus at the interval field.
    outra.DataIntervaloTipo = "entre datas";
    std::optional<TMenuNfeAdmRecusa> recusa;
    EXPECT_FALSE(lista.Carregar(outra, {}, recusa));
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Texto, kNfeAdmFuncaoNaoProgramada);
    EXPECT_TRUE(recusa->Erro);
    EXPECT_EQ(recusa->Foco, TMenuNfeAdmFoco::Intervalo);
}

// Filters act on rows that are already loaded, so a single load serves the whole test.
TEST_F(ListaNfeAdm, FiltrosDeStatusNomeEValor)
{
    TMenuNfeAdmLista lista(shell::DMMaster->IBServer);
    Carregar(lista, Marco());
    EXPECT_EQ(Pedidos(lista.CdsNota01).size(), 6u);  // every status after the load
    // A default filter has all the status boxes on, and each case switches some off. For values
    // the limits are inclusive: 10 to 40 takes 10.5, 30 and the 40 of A4, and leaves out 200. An
    // end alone counts from zero, so "D'" with up to 8 keeps A6 at 7 and drops A1 at 10.5.
    const struct {
        const char* caso;
        std::function<void(TMenuNfeAdmFiltro&)> ajuste;
        Lista pedidos;
    } casos[] = {
        {"contingência", [](TMenuNfeAdmFiltro& f) { f.Cancelada = f.Ativa = false; }, {"A5"}},
        {"cancelada", [](TMenuNfeAdmFiltro& f) { f.Contingencia = f.Ativa = false; }, {"A6"}},
        {"ativa com CC", [](TMenuNfeAdmFiltro& f) { f.Contingencia = f.Cancelada = f.SemCC = false; }, {"A1"}},
        {"ativa sem CC", [](TMenuNfeAdmFiltro& f) { f.Contingencia = f.Cancelada = f.ComCC = false; },
         {"A2", "A3", "A4"}},
        {"contingência e ativa sem CC", [](TMenuNfeAdmFiltro& f) { f.Cancelada = f.ComCC = false; },
         {"A2", "A3", "A4", "A5"}},
        {"cancelada e ativa com CC", [](TMenuNfeAdmFiltro& f) { f.Contingencia = f.SemCC = false; }, {"A1"}},
        {"contingência e cancelada", [](TMenuNfeAdmFiltro& f) { f.Ativa = false; }, {"A5", "A6"}},
        // As the table has it: with all three boxes the first two alternatives take every row.
        {"as três com CC", [](TMenuNfeAdmFiltro& f) { f.SemCC = false; }, {"A1", "A2", "A3", "A4", "A5", "A6"}},
        // The typed name stands for itself: quote, "%" and "_" included.
        {"nome D'ÁVILA", [](TMenuNfeAdmFiltro& f) { f.Nome = "D'ÁVILA"; }, {"A1", "A6"}},
        {"nome 100%", [](TMenuNfeAdmFiltro& f) { f.Nome = "100%"; }, {"A2"}},
        {"nome com %", [](TMenuNfeAdmFiltro& f) { f.Nome = "%"; }, {"A2"}},
        {"nome com _", [](TMenuNfeAdmFiltro& f) { f.Nome = "_"; }, {"A3"}},
        {"nome com *", [](TMenuNfeAdmFiltro& f) { f.Nome = "*"; }, {}},
        {"nome no meio", [](TMenuNfeAdmFiltro& f) { f.Nome = "LTDA"; }, {"A4"}},
        {"valor 10 a 40", [](TMenuNfeAdmFiltro& f) { f.ValorIni = Currency(10); f.ValorFim = Currency(40); },
         {"A1", "A3", "A4"}},
        {"nome e valor", [](TMenuNfeAdmFiltro& f) { f.Nome = "D'"; f.ValorFim = Currency(8); }, {"A6"}},
        {"valor sem fim não filtra", [](TMenuNfeAdmFiltro& f) { f.ValorIni = Currency(10); },
         {"A1", "A2", "A3", "A4", "A5", "A6"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh filter for each case: applying one replaces the previous one and does not narrow
        // it further.
        TMenuNfeAdmFiltro f;
        c.ajuste(f);
        // FiltroAplicar returns a refusal or nothing, so false here means the filter was accepted.
        EXPECT_FALSE(lista.FiltroAplicar(f));
        EXPECT_EQ(Pedidos(lista.CdsNota01), c.pedidos);
    }

    // A refusal keeps the filter as it was.
    TMenuNfeAdmFiltro cancelada;
    // This leaves A6 alone in view, a result that neither refused filter below could be mistaken
    // for.
    cancelada.Contingencia = cancelada.Ativa = false;
    lista.FiltroAplicar(cancelada);
    TMenuNfeAdmFiltro nenhum;
    nenhum.Contingencia = nenhum.Cancelada = nenhum.Ativa = false;
    // With no status chosen there is nothing to show, so the filter is refused and the focus goes
    // to the "Ativa" box.
    auto r = lista.FiltroAplicar(nenhum);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Texto, kNfeAdmSemStatus);
    EXPECT_EQ(r->Foco, TMenuNfeAdmFoco::cbFiltroNFe_Ativa);
    TMenuNfeAdmFiltro semCC;
    // Active documents are still wanted here, but neither with nor without a letter, which
    // contradicts itself and gets its own text and focus.
    semCC.ComCC = semCC.SemCC = false;
    r = lista.FiltroAplicar(semCC);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Texto, kNfeAdmAtivaSemCC);
    EXPECT_EQ(r->Foco, TMenuNfeAdmFoco::cbFiltroNFe_AtivaComCC);
    // Still the one cancelled document, so neither refusal touched the filter in force.
    EXPECT_EQ(Pedidos(lista.CdsNota01), Lista{"A6"});

    // A new search clears the filter.
    Carregar(lista, Marco());
    EXPECT_EQ(Pedidos(lista.CdsNota01).size(), 6u);
}

// Marks and resolutions are made by editing rows of the table, as the screen does; the list has to
// keep its counters and totals in step when each edit is posted.
TEST_F(ListaNfeAdm, MarcasContamEResolvidoMudaDeTotal)
{
    TMenuNfeAdmLista lista(shell::DMMaster->IBServer);
    Carregar(lista, Marco());
    TVirtualTable& t = lista.CdsNota01;
    // Locates the row first, because Edit works on the current one, and the change counts once
    // Post has run. The cursor stays on that row for the checks that follow.
    const auto marcar = [&](const char* pedido, bool marca) {
        ASSERT_TRUE(t.Locate("Pedido", TValor(pedido)));
        t.Edit();
        t.FieldByName("Checar").AsBoolean(marca);
        t.Post();
    };
    // The order is: all marked, NF-e, NFC-e, CF-e, marked with a sent XML, marked with an
    // authorised XML.
    const auto contagens = [&] {
        return std::to_string(lista.vNota01ChecarCount) + "|" + std::to_string(lista.vNota01NFeChecarCount) + "|" +
               std::to_string(lista.vNota01NFCeChecarCount) + "|" + std::to_string(lista.vNota01SATChecarCount) + "|" +
               std::to_string(lista.vNota01ChecarCount_ComXml) + "|" +
               std::to_string(lista.vNota01ChecarCount_ComXmlDest);
    };
    marcar("A1", true);
    EXPECT_EQ(t.FieldByName("lk_Checar").AsString(), "X");
    marcar("A5", true);
    marcar("A2", true);
    // A1 and A5 are NFC-e and A2 is an NF-e. All three have the sent XML, but A5 has no authorised
    // one, hence 3 and 2 at the end.
    EXPECT_EQ(contagens(), "3|1|2|0|3|2");
    marcar("A2", true);  // posted again unchanged: counted once
    marcar("A1", false);
    EXPECT_EQ(t.FieldByName("lk_Checar").AsString(), "");
    // A2 and A5 remain marked: one of each model, both with the sent XML and only A2 with the
    // authorised one.
    EXPECT_EQ(contagens(), "2|1|1|0|2|1");
    // An edit that changes nothing else leaves the totals alone.
    EXPECT_EQ(lista.vSumVlLiquido65, Currency::DeDouble(10.5));

    // The pending A5 resolved at the tax authority: its value moves from "Contingência" to the NFC-e total.
    ASSERT_TRUE(t.Locate("Pedido", TValor("A5")));
    t.Edit();
    // Changing this flag from N to S is what turns a pending document into an authorised one for
    // the totals: 5 leaves contingency, which drops to zero, and 10.5 becomes 15.5.
    t.FieldByName("XmlDest_Exist").AsString("S");
    t.Post();
    EXPECT_EQ(lista.vSumVlLiquidoContigencia, Currency());
    EXPECT_EQ(lista.vSumVlLiquido65, Currency::DeDouble(15.5));
    // The panel follows its total, so it disappears once no pending value is left.
    EXPECT_FALSE(lista.Paineis().Contingencia);

    // A2 and A5 are still marked at this point, so the zeros show that Resetar clears the counters
    // along with the rows and the totals.
    lista.Resetar();
    EXPECT_EQ(contagens(), "0|0|0|0|0|0");
    EXPECT_EQ(lista.SumVlLiquido(), Currency());
    EXPECT_TRUE(t.IsEmpty());
}

} // namespace MenuNfeAdmLista_teste
