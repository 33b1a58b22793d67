// The quick closing's CF-e as the screen hands it over: its fields and work tables into the CF-e, the CF-e issued
// on the SAT emulator library and stored in the embedded database, and the ways it is not issued.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFecharVendaDocumento.h"
#include "SatDeTeste.h"
#include "VendaDeTeste.h"
#include "plataforma/dfe/CFe.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/windows/Pastas.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uVendasCupomTabelas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFrmFecharVendaRapido_SAT_teste {

using SatDeTeste::Linha;
using SatDeTeste::Soma;

// Store 01 with its SAT unit, customer 000123 (CPF, no UF or city code), a card document besides cash; the quick
// closing with its work tables.
class RapidoSat : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        Venda::SetUp();
        SatDeTeste::Estacao();
        SatDeTeste::Cadastros(*mestre);
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, CGC, UF, FRETEPORCONTA) values ('000200', "
                         "'PAPELARIA LTDA', '11.222.333/0001-81', 'SP', 'D')");
        rapido.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        vendas::CupomTabelas_CriarMovi01(itens);
        vendas::CupomTabelas_CriarRece01(rece01);
    }
    void TearDown() override
    {
        rapido.reset();
        Venda::TearDown();
    }
    // The order row and the screen's fields of a sale to customer 000123.
    void Tela(const char* pedido, Currency desconto, Currency frete, Currency pago, Currency troco)
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, CODFORN) values ('") +
                         pedido + "', '1', '14.03.2026', '01', 0, '000123')");
        rapido->FPedido = pedido;
        rapido->edCodClie->Text("000123");
        rapido->Vendedor->Text("ANA");
        rapido->edDesconto->Value(desconto);
        rapido->VlFrete->Value(frete);
        rapido->VrPago->Value(pago);
        rapido->Troco->Value(troco);
        rapido->TotalLiquido->Value(pago - troco);
    }
    void Itens(const std::vector<Linha>& linhas)
    {
        itens.EmptyDataSet();
        for (const Linha& l : linhas) {
            itens.Append();
            for (const auto& [campo, valor] : std::vector<std::pair<const char*, std::string>>{
                     {"Tipo", l.tipo}, {"CodProd", l.prod}, {"Numero", "001"},
                     {"lkProd01_Descr", std::string("PRODUTO ") + l.prod}, {"lkProd01_Ncm", "96081000"},
                     {"lkProd01_Sit_Trib", l.sit}})
                itens.FieldByName(campo).AsString(valor);
            itens.FieldByName("Qtdade").AsFloat(M(l.qt).ToDouble());
            itens.FieldByName("Preco").AsCurrency(M(l.preco));
            itens.FieldByName("lkProd01_ProdIcm").AsFloat(18);
            itens.FieldByName("lkProd01_Icmi").AsFloat(12);
            itens.Post();
        }
    }
    void Pagamento(const char* documento, const char* valor)
    {
        rece01.Append();
        rece01.FieldByName("Pedido").AsString(rapido->FPedido);
        rece01.FieldByName("Parcela").AsString(std::to_string(rece01.RecordCount() + 1));
        rece01.FieldByName("lkTipoDoc_Descricao").AsString(documento);
        rece01.FieldByName("Dta_Venci").AsDateTime(shell::vDataHoje);
        rece01.FieldByName("Vl_Devi").AsCurrency(M(valor));
        rece01.Post();
    }
    // The screen's fields and work tables into the holder's CF-e, as the CF-e road builds it.
    bool Montar(fiscal::TAcbr_Sat& sat, const std::string& recibo, shell::TFrmVenda_CpfNaNota& cpf)
    {
        return SAT_Montar(sat, FecharVendaRapido_SATVenda(Venda_(), recibo, perguntas, cpf), NFCeItens_DaTabela(itens),
                          NFCeParcelas_DaTabela(rece01), &shell::DMMaster->Consulta);
    }
    TNFCeVenda Venda_() { return DocumentoFiscal_Venda(*rapido, *rapido, vendas::frmVendas != nullptr); }
    bool Gravar(shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao, std::string recibo = "")
    {
        return rapido->SAT_Gravar(rapido.get(), itens, rece01, shell::DMMaster->Consulta, recibo, cpf);
    }

    TImpressoraReciboEmuladorEscopo impressora;
    core::TPerguntasCaixas perguntas;
    std::unique_ptr<TFrmFecharVendaRapido> rapido;
    TVirtualTable itens, rece01;
};

// The screen's discount, exchange credit and campaign discount share one pool, the freight or a surcharge (a
// negative discount) the other; codes by the customer; change on the cash row; exchange paid as "others".
TEST_F(RapidoSat, CFeDosCamposDaTela)
{
    shell::vLojaPar_RegimeTributario[1] = 3;
    shell::vLoja01_ObsEcf[1] = "OBRIGADO";
    Tela("Q1", M("1"), M("4"), M("36"), M("5"));
    rapido->edTroca_CreditoDisponivel_Valor->Value(M("1,5"));
    rapido->edMarketingDesconto->Value(M("0,5"));
    Itens({{"1", "00001", "1", "10", "", "010"}, {"1", "00002", "1", "20", "", "020"}});
    Pagamento("CARTAO", "11");
    Pagamento("DINHEIRO", "20");
    std::string recibo = "PIX APROVADO";
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    fiscal::TAcbr_Sat sat(nullptr, "01");
    ASSERT_TRUE(Montar(sat, recibo, cpf));
    const dfe::TCFe& c = sat.fSat->CFe;
    EXPECT_EQ(sat.Pedido(), "Q1");
    EXPECT_EQ(c.Dest.xNome, "JOSE");
    EXPECT_EQ(c.Dest.CNPJCPF, "");  // the CPF left off
    ASSERT_EQ(c.Det.size(), 2u);
    // 3.00 over 10.00 and 20.00: 1.00 and the rest 2.00; the freight 4.00: 1.33 and the rest 2.67.
    EXPECT_EQ(c.Det[0].prod.vDesc, M("1"));
    EXPECT_EQ(c.Det[1].prod.vDesc, M("2"));
    EXPECT_EQ(c.Det[0].prod.vOutro, M("1,33"));
    EXPECT_EQ(c.Det[1].prod.vOutro, M("2,67"));
    // Code 10 goes as CST 60; 20 to a consumer as 00.
    EXPECT_EQ(c.Det[0].imposto.ICMS_CST, "60");
    EXPECT_EQ(c.Det[1].imposto.ICMS_CST, "00");
    EXPECT_EQ(c.Det[0].imposto.ICMS_pICMS, 18);
    EXPECT_EQ(c.Det[0].imposto.vItem12741, M("1,2"));
    EXPECT_EQ(c.Total.vCFeLei12741, M("3,6"));
    EXPECT_EQ(SatDeTeste::Pagamentos(c), (std::vector<std::string>{"04 11,00", "01 25,00"}));
    EXPECT_EQ(c.infCpl, "PVQ1\r\nVendedor: ANA\r\nValor Recebido 36,00        Troco 5,00\r\nOBRIGADO\r\n\r\n"
                        "PIX APROVADO");

    // A company customer keeps CST 20 and its CNPJ; a surcharge of 2.00 is shared as vOutro; the exchange outside
    // the discount is paid as "others".
    rapido->edCodClie->Text("000200");
    rapido->edDesconto->Value(M("-2"));
    rapido->VlFrete->Value(Currency());
    rapido->edTroca_CreditoDisponivel_Valor->Value(Currency());
    rapido->edMarketingDesconto->Value(Currency());
    rapido->vTroca_Vlr = M("5");
    fiscal::TAcbr_Sat empresa(nullptr, "01");
    ASSERT_TRUE(Montar(empresa, recibo, cpf));
    const dfe::TCFe& e = empresa.fSat->CFe;
    EXPECT_EQ(e.Dest.CNPJCPF, "11222333000181");
    EXPECT_EQ(e.Dest.xNome, "PAPELARIA LTDA");
    EXPECT_EQ(e.Det[1].imposto.ICMS_CST, "20");
    EXPECT_EQ(Soma(e.Det, &dfe::TCFeProd::vDesc), Currency());
    EXPECT_EQ(e.Det[0].prod.vOutro, M("0,67"));
    EXPECT_EQ(e.Det[1].prod.vOutro, M("1,33"));
    EXPECT_EQ(SatDeTeste::Pagamentos(e), (std::vector<std::string>{"04 11,00", "01 25,00", "99 5,00"}));
}

// The recipient: name and document whatever the customer's UF and city codes; the CPF only when it goes on the
// document; a customer not found gives an empty recipient.
TEST_F(RapidoSat, DestinatarioSemUfNemCidade)
{
    const struct { const char* codigo; shell::TFrmVenda_CpfNaNota cpf; const char* nome; const char* doc; bool empresa; }
        casos[] = {
            {"000123", shell::VCpfNaNotaSim, "JOSE", "12345678909", false},
            {"000123", shell::VCpfNaNotaNao, "JOSE", "", false},
            {"000200", shell::VCpfNaNotaNao, "PAPELARIA LTDA", "11222333000181", true},
            {"999999", shell::VCpfNaNotaSim, "", "", false},
        };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::string nome = "x", doc = "x";
        bool empresa = !c.empresa;
        shell::TFrmVenda_CpfNaNota cpf = c.cpf;
        ASSERT_TRUE(FecharVendaSAT_Destinatario(shell::DMMaster->Consulta,
                                                FecharVendaRapido_SATVenda(Venda_(), "", perguntas, cpf), c.codigo,
                                                nome, doc, empresa));
        EXPECT_EQ(nome, c.nome);
        EXPECT_EQ(doc, c.doc);
        EXPECT_EQ(empresa, c.empresa);
    }
}

// Weighed lines issued on the emulator: stored in the order and NOTA01, the extract printed, its PDF kept; every
// total is the sum of the lines' values and the payments less the change make the CF-e's total.
TEST_F(RapidoSat, EmitidoComItensPesados)
{
    Tela("Q2", M("1,37"), M("2,5"), M("50"), M("22,25"));
    Itens({{"1", "00001", "1,235", "12,3456"},
           {"1", "00002", "0,587", "7,9999"},
           {"1", "00001", "2", "3,3337"},
           {"1", "00002", "0,333", "0,1001"}});
    Pagamento("DINHEIRO", "27,75");
    const int antes = SatDeTeste::Emitidos();
    ASSERT_TRUE(Gravar(shell::VCpfNaNotaSim)) << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    EXPECT_EQ(SatDeTeste::Emitidos(), antes + 1);

    const std::string chave = Ler("select NFE_CHAVE from PEDI01 where PEDIDO = 'Q2'");
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_EQ(Ler("select MODELO || '|' || CHAVE from NOTA01 where PEDIDO = 'Q2'"), "59|" + chave);
    dfe::TCFe cfe;
    dfe::CFe_LerXml(Ler("select XML from NOTA01 where PEDIDO = 'Q2'"), cfe);
    EXPECT_EQ(cfe.Dest.CNPJCPF, "12345678909");
    ASSERT_EQ(cfe.Det.size(), 4u);
    const dfe::TCFeTotal& t = cfe.Total;
    Currency lei;
    for (const dfe::TCFeDet& d : cfe.Det) {
        EXPECT_EQ(d.prod.vItem, d.prod.vProd - d.prod.vDesc + d.prod.vOutro);
        lei += d.imposto.vItem12741;
    }
    EXPECT_EQ(t.vProd, Soma(cfe.Det, &dfe::TCFeProd::vProd));
    EXPECT_EQ(t.vDesc, Soma(cfe.Det, &dfe::TCFeProd::vDesc));
    EXPECT_EQ(t.vOutro, Soma(cfe.Det, &dfe::TCFeProd::vOutro));
    EXPECT_EQ(t.vDesc, M("1,37"));
    EXPECT_EQ(t.vOutro, M("2,5"));
    EXPECT_EQ(t.vCFeLei12741, lei);
    EXPECT_EQ(t.vCFe, t.vProd - t.vDesc + t.vOutro);
    Currency pago;
    for (const dfe::TCFeMP& p : cfe.Pagto.MP)
        pago += p.vMP;
    EXPECT_EQ(pago - cfe.Pagto.vTroco, t.vCFe);

    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_EQ(rapido->vArqDFePdf, "C:\\Mervan\\SAT\\Pdf\\AD" + chave + ".pdf");
    EXPECT_TRUE(LeitorPdf(CaminhoReal(rapido->vArqDFePdf)).Valido());
}

// Refused by the unit, or a customer that could not be read (nothing sent then): false, nothing stored or
// printed, no PDF; the next sale is issued.
TEST_F(RapidoSat, NaoEmitidoRespondeFalso)
{
    TIBCQuery semConexao;
    const struct { const char* pedido; const char* recusa; bool consultaFalha; std::vector<std::string> caixas; }
        casos[] = {
            {"R1", "06010|1999|Rejeição: CF-e fora do leiaute|||", false, {"Rejeição: CF-e fora do leiaute"}},
            // The authority's message of the refusal is shown after the unit's.
            {"R2", "06010|1999|Rejeição: CF-e fora do leiaute|603|Emitente irregular|", false,
             {"Rejeição: CF-e fora do leiaute", "Emitente irregular"}},
            {"R3", "", true, {}},
        };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        SatDeTeste::Definir("recusa", c.recusa);
        Tela(c.pedido, {}, {}, M("20"), {});
        Itens({{"1", "00001", "2", "10"}});
        rece01.EmptyDataSet();
        Pagamento("DINHEIRO", "20");
        const int antes = SatDeTeste::Emitidos();
        gravador.Esquecer();
        std::string recibo;
        shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
        TIBCQuery& consulta = c.consultaFalha ? semConexao : shell::DMMaster->Consulta;
        EXPECT_FALSE(rapido->SAT_Gravar(rapido.get(), itens, rece01, consulta, recibo, cpf));
        if (c.consultaFalha)
            EXPECT_EQ(gravador.Caixas().size(), 1u);  // the query's error
        else
            EXPECT_EQ(gravador.Textos(), c.caixas);
        EXPECT_EQ(SatDeTeste::Emitidos(), antes);
        EXPECT_TRUE(rapido->vArqDFePdf.empty());
        EXPECT_EQ(Ler(std::string("select coalesce(NFE_CHAVE, '-') from PEDI01 where PEDIDO = '") + c.pedido + "'"),
                  "-");
        EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
        EXPECT_TRUE(impressora->Trabalhos().empty());
    }
    Tela("R4", {}, {}, M("20"), {});
    EXPECT_TRUE(Gravar());
    EXPECT_EQ(Ler("select count(*) from NOTA01 where PEDIDO = 'R4'"), "1");
}

} // namespace uFrmFecharVendaRapido_SAT_teste
