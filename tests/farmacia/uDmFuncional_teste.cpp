#include "apoio/GravadorMensagens.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaFormsDialogs.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uFrmVendas_Funcional.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "ArquivoDeTeste.h"
#include <gtest/gtest.h>
#include <memory>

// Named: the test programs are built in one unit with the other files' unnamed namespaces.
namespace teste_funcional {

using namespace farmacia;

Currency Dinheiro(const char* s)
{
    return Currency::Ler(s);
}

const char* const cCartao = "60371234123412345678";
const char* const cFim = "FIMITEN";

struct TItemLog {
    std::string ean, bruto, qt, preco, status;
};

// A line of the client's log by its positions: card, end marker, number, the five amounts in cents, the items.
std::string LinhaLog(int pAutorizacao, const std::vector<TItemLog>& pItens, const char* pTotal = "00001234",
                     const std::string& pDepois = cFim)
{
    std::string l(255, ' ');
    const auto por = [&l](size_t p, const std::string& t) { l.replace(p - 1, t.size(), t); };
    por(1, "LOG");
    por(75, cCartao);
    por(121, cFim);
    std::string n = std::to_string(pAutorizacao);
    por(128, std::string(7 - n.size(), '0') + n);
    por(181, pTotal);
    por(189, "00000200");
    por(197, "00000434");
    por(205, "00000600");
    por(213, "00010000");
    for (const TItemLog& i : pItens) {
        std::string it(43, ' ');
        it.replace(0, i.ean.size(), i.ean);
        it.replace(23, 10, i.bruto);
        it.replace(33, 2, i.qt);
        it.replace(35, 6, i.preco);
        it.replace(41, 2, i.status);
        l += it;
    }
    return l + pDepois;
}

// A pharmacy station of the demo store 01 on its business day 14/03/2026, with the units list of the products'
// data module, and the cashier typing the number on the screen.
class Funcional : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        shell::vLoja01_DESCLOJA[1] = "FARMACIA CENTRAL";
        shell::vLoja01_CNPJ[1] = "12345678000190";
        prod.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        prodAntes = cadastros::DmMasterProd01Qtda01;
        cadastros::DmMasterProd01Qtda01 = prod.get();
    }
    void TearDown() override
    {
        cadastros::DmMasterProd01Qtda01 = prodAntes;
        prod.reset();
        fun.reset();
        Application->Reiniciar();
        ComOsMestresDaDemo::TearDown();
    }
    TIBCQuery& query() { return shell::DMMaster->Consulta; }
    void Log(const std::vector<std::string>& pLinhas)
    {
        std::string t = "CABECALHO DO LOG\r\n";
        for (const std::string& l : pLinhas)
            t += l + "\r\n";
        Arquivo_Gravar(TDmFuncional::ArquivoDoDia(shell::vDataHoje), t);
    }
    // The screen's next show: the number typed and Enter; how many times it was shown.
    void Digitar(const std::string& pNumero)
    {
        ModalTeste::Registrar<TFrmVendas_Funcional>([this, pNumero](TFrmVendas_Funcional& f) {
            ++telas;
            f.EdtAutorizacao->Digitar(pNumero);
            f.EdtAutorizacao->PressionarTecla(VK_RETURN, {}, u'\r');
        });
    }
    bool Buscar(const std::string& pNumero)
    {
        Digitar(pNumero);
        return fun->AbrirPreAuto(&dono, query());
    }
    // Three items (the fourth item's place holds the end marker) of demo products 00010, 00011 and 00013.
    std::vector<TItemLog> TresItens() const
    {
        return {{"7891000000106", "0000008990", "02", "008000", "00"},
                {"7891000000205", "0000024990", "01", "020000", "00"},
                {"7891000000304", "0000002190", "03", "001500", "01"}};
    }

    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prod;
    cadastros::TDmMasterProd01Qtda01* prodAntes = nullptr;
    ModalTeste::Escopo modais;
    TForm dono{nullptr};
    std::unique_ptr<TDmFuncional> fun = std::make_unique<TDmFuncional>(nullptr);
    int telas = 0;
};

// The number found in today's log (after another authorisation): the amounts into the module, the three items
// as the store's products with the log's prices; the order's FONE value of the authorisation.
TEST_F(Funcional, AutorizacaoDoLogTrazValoresEItens)
{
    Log({LinhaLog(999, {{"7891000000106", "0000008990", "01", "008000", "00"}}), LinhaLog(1234, TresItens())});
    ASSERT_TRUE(Buscar("1234"));
    EXPECT_TRUE(fun->ConsultaFeita(&dono, false));
    EXPECT_EQ(fun->vCartao, cCartao);
    EXPECT_EQ(fun->getDocumento(), "0001234");
    EXPECT_EQ(fun->DbValue_Documento(0), "Fcl0001234");
    EXPECT_EQ(fun->DbValue_Documento(56), "Fcl0000056");
    EXPECT_EQ(fun->vTotal, Dinheiro("12,34"));
    EXPECT_EQ(fun->vDesconto, Dinheiro("2"));
    EXPECT_EQ(fun->vTotalLiq, Dinheiro("10,34"));
    EXPECT_EQ(fun->getValorVista(), Dinheiro("4,34"));
    EXPECT_EQ(fun->getValorCartao(), Dinheiro("6"));
    EXPECT_EQ(fun->cdsConsulta.FieldByName("Saldo").AsCurrency(), Dinheiro("100"));
    EXPECT_EQ(fun->cdsConsulta.FieldByName("Documento").AsString(), "0001234");

    TClientDataSet& it = fun->cdsConsultaItem;
    ASSERT_EQ(it.RecordCount(), 3);
    const struct {
        const char *codProd, *bruto, *preco, *status;
        int qt;
    } esperado[] = {{"00010", "89,9", "80", "00", 2}, {"00011", "249,9", "200", "00", 1}, {"00013", "21,9", "15", "01", 3}};
    it.First();
    for (const auto& e : esperado) {
        SCOPED_TRACE(e.codProd);
        EXPECT_EQ(it.FieldByName("CodProd").AsString(), e.codProd);
        EXPECT_EQ(it.FieldByName("PrecoBruto").AsCurrency(), Dinheiro(e.bruto));
        EXPECT_EQ(it.FieldByName("Preco").AsCurrency(), Dinheiro(e.preco));
        EXPECT_EQ(it.FieldByName("PrecoLiquido").AsCurrency(), Dinheiro(e.preco));
        EXPECT_EQ(it.FieldByName("Status").AsString(), e.status);
        EXPECT_EQ(it.FieldByName("Qtdade").AsInteger(), e.qt);
        EXPECT_FALSE(it.FieldByName("U").AsString().empty());
        it.Next();
    }
    it.First();
    EXPECT_EQ(it.FieldByName("TblProd01_Descr").AsString(), "CAMISA POLO PIQUET");
    EXPECT_EQ(it.FieldByName("TblProd01_Venda").AsCurrency(), Dinheiro("89,9"));
    EXPECT_TRUE(dono.Enabled());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(FrmVendas_Funcional, nullptr);

    // The item list ends at ten whatever follows, and where the rest of the line is blank.
    std::vector<TItemLog> onze(11, TresItens()[0]);
    TFuncionalAutorizacao a;
    std::string erro;
    ASSERT_TRUE(Funcional_LinhaLer(LinhaLog(1, onze), a, erro));
    EXPECT_EQ(a.Itens.size(), 10u);
    ASSERT_TRUE(Funcional_LinhaLer(LinhaLog(1, TresItens(), "00001234", "   "), a, erro));
    EXPECT_EQ(a.Itens.size(), 3u);
    ASSERT_TRUE(Funcional_LinhaLer(LinhaLog(1, {}, "00001234", ""), a, erro));
    EXPECT_TRUE(a.Itens.empty());
}

// A number a saved sale of the store holds is refused with that order's number, before the log is read.
TEST_F(Funcional, AutorizacaoJaUsadaERecusada)
{
    Log({LinhaLog(1234, TresItens())});
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, FONE) values ('0100997', '1', '01', "
                     "'2026-03-14', 'Fcl0001234')");
    EXPECT_FALSE(Buscar("1234"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Já foi emitido o pedido '0100997' para a autorização "
                                                          "'0001234',\r\nVerifique!"});
    EXPECT_FALSE(fun->ConsultaFeita(&dono, false));
    // Another store's order, or one not finished, does not hold it.
    mestre->Escrever("update PEDI01 set LOJA = '02' where PEDIDO = '0100997'");
    EXPECT_TRUE(Buscar("1234"));
}

// What ends the lookup: silently without a log or a line of the number; with its message, and no authorisation
// left for the sale, for a barcode the store does not know or a field that is not a number.
TEST_F(Funcional, FalhasDaBuscaNaoDeixamAutorizacao)
{
    EXPECT_FALSE(Buscar("1234"));  // no log today: the screen does not even open
    EXPECT_EQ(telas, 0);
    ModalTeste::Limpar();

    std::vector<TItemLog> desconhecido = TresItens();
    desconhecido[1].ean = "7890000000001";
    std::vector<TItemLog> qtLetra = TresItens();
    qtLetra[2].qt = "x1";
    Log({LinhaLog(1, TresItens()), LinhaLog(2, desconhecido), LinhaLog(3, qtLetra),
         LinhaLog(4, TresItens(), "0000AB34")});
    const struct {
        const char* numero;
        bool comMensagem;
        const char* mensagem;
    } casos[] = {{"5", false, ""},
                 {"2", true, "O código de barras \"7890000000001\" não foi encontrado,\r\nverifique!"},
                 {"3", true, "x1"},
                 {"4", true, "0000AB34"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        gravador.Esquecer();
        EXPECT_FALSE(Buscar(c.numero));
        EXPECT_FALSE(fun->ConsultaFeita(&dono, false));
        EXPECT_TRUE(fun->cdsConsultaItem.IsEmpty());
        EXPECT_TRUE(fun->cdsConsulta.IsEmpty());
        EXPECT_EQ(fun->getValorCartao(), Currency());
        ASSERT_EQ(gravador.Textos().size(), c.comMensagem ? 1u : 0u);
        if (c.comMensagem) {
            EXPECT_NE(gravador.Textos()[0].find(c.mensagem), std::string::npos) << gravador.Textos()[0];
        }
        EXPECT_TRUE(dono.Enabled());
    }
}

// The screen: an empty number is said and the screen stays; letters do not get in; the close box cancels.
TEST_F(Funcional, TelaPedeONumero)
{
    Log({LinhaLog(1, TresItens())});
    ModalTeste::Registrar<TFrmVendas_Funcional>([this](TFrmVendas_Funcional& f) {
        EXPECT_EQ(f.Caption(), "Funcional");
        f.EdtAutorizacao->PressionarTecla(VK_RETURN, {}, u'\r');
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Nº Autorização deverá ser informado!"});
        f.EdtAutorizacao->Digitar("a1b");
        EXPECT_EQ(f.EdtAutorizacao->Text(), "1");
        f.Close();
    });
    EXPECT_FALSE(fun->AbrirPreAuto(&dono, query()));
    EXPECT_FALSE(fun->ConsultaFeita(&dono, false));
}

// The two copies on an NFC-e station's receipt printer, printed again while the cashier says they did not come
// out; a station of a fiscal printer prints none; without an authorisation nothing at all.
TEST_F(Funcional, ComprovanteDuasViasSoEmNFCeOuSAT)
{
    Recibo_EstacaoTermica();
    TImpressoraReciboEmuladorEscopo impressora;
    EXPECT_TRUE(fun->VendaPrintCupom(&dono, query(), "1"));
    EXPECT_TRUE(impressora->Trabalhos().empty());

    Log({LinhaLog(1234, TresItens())});
    ASSERT_TRUE(Buscar("1234"));
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    ASSERT_TRUE(fun->VendaPrintCupom(&dono, query(), "1"));
    ASSERT_EQ(impressora->Trabalhos().size(), 4u);
    const std::vector<std::string> u = Recibo_Linhas(impressora->Trabalhos()[2]);
    const std::vector<std::string> c = Recibo_Linhas(impressora->Trabalhos()[3]);
    EXPECT_EQ(Recibo_Linhas(impressora->Trabalhos()[0]), u);
    EXPECT_TRUE(Recibo_Contem(u, "FARMACIA CENTRAL"));
    EXPECT_TRUE(Recibo_Contem(u, "CNPJ:12.345.678/0001-90"));
    for (const char* t : {"COMPROVANTE DE VENDA 1 - VIA - USUÁRIO", "CARTÃO: 60371234123412345678",
                          "DATA: 14/03/2026 HORA: ", "AUTORIZAÇÃO: 0001234", "TOTAL DA COMPRA:     12,34",
                          "DESCONTO:      2,00", "TOTAL A PAGAR:     10,34", "VALOR A PAGAR A VISTA:       4,34",
                          "VALOR A PAGAR NO CARTAO:     6,00", "(doze reais e trinta e quatro centavos)",
                          "FUNCIONAL CARD"})
        EXPECT_TRUE(Recibo_Contem(u, t)) << t;
    EXPECT_FALSE(Recibo_Contem(c, "CNPJ:"));
    for (const char* t : {"12.345.678/0001-90", "COMPROVANTE DE VENDA 2-VIA-CREDENCIADO", "AUTORIZAÇÃO: 0001234",
                          "ITENS      QUANT  DE:    POR:   %DESC", "CAMISA POLO    02 179,80 160,00  19,80",
                          "Cliente"})
        EXPECT_TRUE(Recibo_Contem(c, t)) << t;
    EXPECT_EQ(Recibo_Comecam(gravador.Textos(), "Foi impresso comprovante?"), 2);

    // A station of a fiscal printer.
    shell::vCfg_NFCe = false;
    shell::vCfg_POSSUI_IF = "S";
    EXPECT_TRUE(fun->VendaPrintCupom(&dono, query(), "1"));
    EXPECT_EQ(impressora->Trabalhos().size(), 4u);
}

} // namespace teste_funcional
