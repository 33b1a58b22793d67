// The CF-e of a saved sale on a SAT station: its content (shares, tax codes, payments, text) and the road on the
// SAT emulator library and the embedded database (stored, its extract printed, its PDF read again, a refusal).
#include "fechamento/uFecharVendaSAT.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/uVendasCupomTabelas.h"
#include "SatDeTeste.h"
#include "VendaDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/dfe/CFe.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uPastasSistema.h"
#include "vendas/uFrmVendasFechar.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaSAT_teste {

using SatDeTeste::Linha;
using SatDeTeste::Soma;

TNFCeParcela Parcela(Currency valor, TDateTime vencimento, const char* documento)
{
    TNFCeParcela p;
    p.Valor = valor;
    p.Vencimento = vencimento;
    p.Descricao = documento;
    return p;
}

// Store 01 with its SAT unit (the emulator library, test environment, thermal printer with drawer), customer
// 000123 with a CPF and no UF or city known, a card document besides cash and instalments.
class SatDaVenda : public VendaDeTeste::Venda {
protected:
    core::TPerguntasCaixas caixas;
    void SetUp() override
    {
        Venda::SetUp();
        SatDeTeste::Estacao();
        SatDeTeste::Cadastros(*mestre);
    }
    static std::vector<TNFCeItem> Itens(const std::vector<Linha>& linhas)
    {
        std::vector<TNFCeItem> r;
        for (const Linha& l : linhas) {
            TNFCeItem i;
            i.Tipo = l.tipo;
            i.CodProd = l.prod;
            i.Numero = "001";
            i.CodBarra = l.barras;
            i.Descr = "PRODUTO " + std::string(l.prod);
            i.Ncm = "96081000";
            i.SitTrib = l.sit;
            i.Qtdade = M(l.qt).ToDouble();
            i.Preco = i.PrecoBruto = M(l.preco);
            i.ProdIcm = 18;
            i.Icmi = 12;
            r.push_back(i);
        }
        return r;
    }
    // The sale's order row and its fields on the closing.
    TNFCeVenda Venda_(const char* pedido, Currency desconto, Currency frete, Currency pago, Currency total)
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, CODFORN) values ('") +
                         pedido + "', '1', '14.03.2026', '01', 0, '000123')");
        TNFCeVenda v;
        v.Pedido = pedido;
        v.Loja = "01";
        v.CodClie = "000123";
        v.Vendedor = "ANA";
        v.Desconto = desconto;
        v.Frete = frete;
        v.VrPago = pago;
        v.TotalLiquido = total;
        v.Troco = pago - total;
        v.CpfIncluir = [](const std::string&, Currency) { return false; };
        return v;
    }

    TImpressoraReciboEmuladorEscopo impressora;
};

TEST_F(SatDaVenda, CodigoDoImpostoDoItem)
{
    const struct { int regime; const char* sit; bool cnpj; const char* codigo; } casos[] = {
        {1, "0103", false, "102"}, {1, "0400", false, "102"}, {1, "0900", false, "900"},
        {1, "0300", false, "300"}, {1, "0102", false, "102"}, {3, "020", true, "20"},
        {3, "020", false, "00"},  {3, "010", false, "60"},  {3, "040", false, "40"},
        {3, "051", true, "00"},   {3, "090", false, "90"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.regime) + " " + c.sit + (c.cnpj ? " cnpj" : ""));
        shell::vLojaPar_RegimeTributario[1] = c.regime;
        EXPECT_EQ(SAT_ItemCst(c.sit, false, "01", c.regime == 1, c.cnpj), c.codigo);
    }
}

// Lines left out, codes, shares that end on the last written line, taxes, payments and the additional text.
TEST_F(SatDaVenda, CFeMontadoDaVenda)
{
    shell::vCfg_TROCANODESCONTO = true;
    shell::vLoja01_ObsEcf[1] = "OBRIGADO";
    // 2 x 10.00 + 3 x 5.00 - 1 x 5.00 (a line of negative quantity: out of the CF-e, in the items total) = 30.00;
    // the discount 3.00 and the returned 2 x 0.75 make 4.50.
    const std::vector<TNFCeItem> itens = Itens({{"1", "00001", "2", "10", "7891000315507"},
                                                {"1", "00002", "0", "7"},
                                                {"1", "00002", "-1", "5"},
                                                {"5", "00002", "-2", "0,75"},
                                                {"1", "00002", "3", "5", "12345", "0900"}});
    TNFCeVenda v = Venda_("S1", M("3"), M("1"), M("50"), M("27"));
    v.Vendedor = "ANA";
    v.TrocaVlr = M("1,5");  // with the exchange in the discount, no payment of it
    v.ReciboCompactado = "CARTAO APROVADO";
    v.TextoOlhoImposto = "Trib aprox R$ 3,24";
    const std::vector<TNFCeParcela> parcelas = {Parcela(M("10"), shell::vDataHoje + 30, "CREDIARIO"),
                                                Parcela(M("7"), shell::vDataHoje, "DINHEIRO"),
                                                Parcela(M("5"), shell::vDataHoje, "CARTAO"),
                                                Parcela(M("5"), shell::vDataHoje, "DINHEIRO"),
                                                Parcela(M("2"), shell::vDataHoje, "SEM CADASTRO")};
    fiscal::TAcbr_Sat sat(nullptr, "01");
    ASSERT_TRUE(SAT_Montar(sat, v, itens, parcelas));
    const dfe::TCFe& c = sat.fSat->CFe;
    EXPECT_EQ(sat.Pedido(), "S1");
    EXPECT_EQ(c.ide.numeroCaixa, 1);
    EXPECT_EQ(c.Dest.CNPJCPF, "");  // the cashier said no
    EXPECT_EQ(c.Dest.xNome, "JOSE");
    ASSERT_EQ(c.Det.size(), 2u);
    const dfe::TCFeDet &a = c.Det[0], &b = c.Det[1];
    EXPECT_EQ(std::vector<int>({a.nItem, b.nItem}), std::vector<int>({1, 2}));
    EXPECT_EQ(a.prod.cProd, "00001001");
    EXPECT_EQ(a.prod.cEAN, "7891000315507");
    EXPECT_EQ(b.prod.cEAN, "");
    EXPECT_EQ(a.prod.uCom, "UN");
    EXPECT_EQ(a.prod.indRegra, "T");
    // 4.50 x 20 / 30 = 3.00 on the first line, the last takes the 1.50 left; the surcharge 1.00 likewise.
    EXPECT_EQ(a.prod.vDesc, M("3"));
    EXPECT_EQ(b.prod.vDesc, M("1,5"));
    EXPECT_EQ(a.prod.vOutro, M("0,67"));
    EXPECT_EQ(b.prod.vOutro, M("0,33"));
    EXPECT_EQ(a.imposto.ICMS_CSOSN, "102");
    EXPECT_EQ(b.imposto.ICMS_CSOSN, "900");
    EXPECT_EQ(a.prod.CFOP, Item_Cfop("", "", "SP", "SP", "0102"));
    EXPECT_EQ(b.prod.CFOP, Item_Cfop("", "", "SP", "SP", "0900"));
    for (const dfe::TCFeDet& d : c.Det) {
        EXPECT_EQ(d.imposto.PIS_CST, "49");
        EXPECT_EQ(d.imposto.COFINS_CST, "49");
        EXPECT_EQ(d.imposto.ICMS_Orig, 0);
    }
    EXPECT_EQ(a.imposto.vItem12741, M("2,4"));
    EXPECT_EQ(b.imposto.vItem12741, M("1,8"));
    EXPECT_EQ(c.Total.vCFeLei12741, M("4,2"));
    // The change 23.00 rides on the first cash row only; a document not in the list is "others".
    std::vector<std::string> mp;
    for (const dfe::TCFeMP& p : c.Pagto.MP)
        mp.push_back(dfe::CFe_CodigoMPTexto(p.cMP) + " " + core::FormataCurrCasas(2, p.vMP));
    EXPECT_EQ(mp, (std::vector<std::string>{"99 10,00", "01 30,00", "04 5,00", "01 5,00", "99 2,00"}));
    EXPECT_EQ(c.infCpl, "PV" + std::string("S1") + "\r\nVendedor: ANA\r\nValor Recebido 50,00        Troco 23,00"
                        "\r\nTrib aprox R$ 3,24\r\nOBRIGADO\r\n\r\nCARTAO APROVADO");

    // The exchange out of the discount is paid as "others"; in the normal regime the CST and its rate.
    shell::vCfg_TROCANODESCONTO = false;
    shell::vLojaPar_RegimeTributario[1] = 3;
    v.Troco = Currency();
    fiscal::TAcbr_Sat normal(nullptr, "01");
    ASSERT_TRUE(SAT_Montar(normal, v, itens, {Parcela(M("27"), shell::vDataHoje, "DINHEIRO")}));
    const dfe::TCFe& n = normal.fSat->CFe;
    EXPECT_EQ(Soma(n.Det, &dfe::TCFeProd::vDesc), M("3"));
    ASSERT_EQ(n.Pagto.MP.size(), 2u);
    EXPECT_EQ(n.Pagto.MP[1].cMP, dfe::mpOutros);
    EXPECT_EQ(n.Pagto.MP[1].vMP, M("1,5"));
    EXPECT_EQ(n.Det[0].imposto.ICMS_CST, "00");
    EXPECT_EQ(n.Det[0].imposto.ICMS_CSOSN, "");
    EXPECT_EQ(n.Det[0].imposto.ICMS_pICMS, 18);
    EXPECT_EQ(n.infCpl.find("Valor Recebido"), std::string::npos);
}

// From the filled CF-e to the issued one: stored in the order and NOTA01, the extract on the thermal printer, its
// PDF read again; on weighed lines every total of the unit's answer follows the authority's rules.
TEST_F(SatDaVenda, EmitidoDePontaAPontaNoEmulador)
{
    TSATEmissao e;
    e.Venda = Venda_("S2", M("1,37"), M("2,5"), M("100"), M("27,75"));
    e.Itens = Itens({{"1", "00001", "1,235", "12,3456"},
                     {"1", "00002", "0,587", "7,9999"},
                     {"1", "00002", "0", "4,5"},
                     {"1", "00001", "2", "3,3337"},
                     {"1", "00002", "0,333", "0,1001"}});
    e.Parcelas = {Parcela(M("27,75"), shell::vDataHoje, "DINHEIRO")};
    int perguntas = 0;
    e.Perguntar = [&](TForm*, const std::string&) {
        ++perguntas;
        return true;
    };
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaPerguntar;
    ASSERT_TRUE(FecharVendaSAT_Gravar(caixas, e, recibo, cpf));
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;

    const std::string chave = Ler("select NFE_CHAVE from PEDI01 where PEDIDO = 'S2'");
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_EQ(Ler("select PEDIDOIMP from PEDI01 where PEDIDO = 'S2'"), "59");
    EXPECT_EQ(Ler("select MODELO || '|' || CHAVE from NOTA01 where PEDIDO = 'S2'"), "59|" + chave);
    dfe::TCFe cfe;
    dfe::CFe_LerXml(Ler("select XML from NOTA01 where PEDIDO = 'S2'"), cfe);
    // The customer without a known UF or city keeps the CPF the cashier asked for.
    EXPECT_EQ(cfe.Dest.CNPJCPF, "12345678909");
    ASSERT_EQ(cfe.Det.size(), 4u);  // the line of quantity 0 left out
    const dfe::TCFeTotal& t = cfe.Total;
    Currency vICMS;
    for (const dfe::TCFeDet& d : cfe.Det) {
        vICMS += d.imposto.ICMS_vICMS;
        EXPECT_EQ(core::ArredondaCurr(d.prod.vDesc, 2), d.prod.vDesc);
        EXPECT_EQ(d.prod.vItem, d.prod.vProd - d.prod.vDesc + d.prod.vOutro);
    }
    EXPECT_EQ(t.vProd, Soma(cfe.Det, &dfe::TCFeProd::vProd));
    EXPECT_EQ(t.vDesc, Soma(cfe.Det, &dfe::TCFeProd::vDesc));
    EXPECT_EQ(t.vOutro, Soma(cfe.Det, &dfe::TCFeProd::vOutro));
    EXPECT_EQ(t.vICMS, vICMS);
    EXPECT_EQ(t.vPIS, Currency());
    EXPECT_EQ(t.vCOFINS, Currency());
    EXPECT_EQ(t.vDesc, M("1,37"));
    EXPECT_EQ(t.vOutro, M("2,5"));
    EXPECT_EQ(t.vCFe, t.vProd - t.vDesc + t.vOutro - t.vDescSubtot + t.vAcresSubtot);
    Currency pago;
    for (const dfe::TCFeMP& p : cfe.Pagto.MP)
        pago += p.vMP;
    EXPECT_EQ(pago - cfe.Pagto.vTroco, t.vCFe);

    // The drawer opened and the extract printed; its PDF in the SAT PDF folder.
    EXPECT_EQ(impressora->Gavetas(), 1);
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_NE(impressora->Bytes().find("CUPOM FISCAL ELETR"), std::string::npos);
    EXPECT_EQ(e.ArqDFePdf, "C:\\Mervan\\SAT\\Pdf\\AD" + chave + ".pdf");
    const LeitorPdf pdf(CaminhoReal(e.ArqDFePdf));
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
}

// A CF-e the unit refused, or whose sending raised, was not issued: false, its message shown, nothing stored, no
// extract printed and no PDF.
TEST_F(SatDaVenda, RecusadoOuFalhoNaoEmitido)
{
    const struct { const char* recusa; int modelo; const char* mensagem; } casos[] = {
        {"06010|1999|Rejeição: CF-e fora do leiaute|||", 1, "Rejeição: CF-e fora do leiaute"},
        {"", 0, "Nenhum modelo de SAT configurado (SAT_Modelo 0)."},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        SatDeTeste::Definir("recusa", c.recusa);
        shell::vCfg_SAT_Modelo = c.modelo;
        const std::string pedido = "R" + std::to_string(++n);
        TSATEmissao e;
        e.Venda = Venda_(pedido.c_str(), {}, {}, M("20"), M("20"));
        e.Itens = Itens({{"1", "00001", "2", "10"}});
        e.Parcelas = {Parcela(M("20"), shell::vDataHoje, "DINHEIRO")};
        std::string recibo;
        shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
        gravador.Esquecer();
        EXPECT_FALSE(FecharVendaSAT_Gravar(caixas, e, recibo, cpf));
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem});
        EXPECT_TRUE(e.ArqDFePdf.empty());
        EXPECT_EQ(Ler("select coalesce(NF, '-') from PEDI01 where PEDIDO = '" + pedido + "'"), "-");
        EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
        EXPECT_TRUE(impressora->Trabalhos().empty());
        EXPECT_FALSE(std::filesystem::exists(CaminhoReal(shell::vPastaSatPdf)) &&
                     !std::filesystem::is_empty(CaminhoReal(shell::vPastaSatPdf)));
    }
}

// Once the unit accepted the CF-e it is issued: a store in the database that then fails leaves it in the unit's
// files, and the road still writes its PDF and answers true.
TEST_F(SatDaVenda, AceitoComGravacaoQueFalhaSegueEmitido)
{
    mestre->EscreverEsquema("create exception E_SAT_FECHAMENTO 'gravação recusada'");
    mestre->EscreverEsquema("create trigger T_SAT_FECHAMENTO for NOTA01 before insert or update as begin "
                            "exception E_SAT_FECHAMENTO; end");
    TSATEmissao e;
    e.Venda = Venda_("S3", {}, {}, M("20"), M("20"));
    e.Itens = Itens({{"1", "00001", "2", "10"}});
    e.Parcelas = {Parcela(M("20"), shell::vDataHoje, "DINHEIRO")};
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    EXPECT_TRUE(FecharVendaSAT_Gravar(caixas, e, recibo, cpf));
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    ASSERT_FALSE(e.ArqDFePdf.empty());
    EXPECT_TRUE(LeitorPdf(CaminhoReal(e.ArqDFePdf)).Valido());
}

// F8 on a sale without its stored document: the registered hook issues the CF-e from the reprint's tables over
// the closing screen, its payments through the installments screen, which it releases when it made it. The
// returned items the sales screen listed on the closing (the exchange out of the discount) are paid as "others".
TEST_F(SatDaVenda, ReemissaoEmiteOCFeDasTabelasDaVenda)
{
    Registrar();
    struct TTelaLiberar {
        ~TTelaLiberar()
        {
            delete frmFecharVenda;
            frmFecharVenda = nullptr;
        }
    } liberar;
    const struct { const char* pedido; bool troca; const char* dinheiro; } casos[] = {
        {"F8", false, "20"},
        {"F9", true, "15"},  // 2 x 10.00 sold, 1 x 5.00 returned
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        const TNFCeVenda v = Venda_(c.pedido, {}, {}, M(c.dinheiro), M(c.dinheiro));
        TVirtualTable itens, parcelas;
        vendas::CupomTabelas_CriarMovi01(itens);
        vendas::CupomTabelas_CriarRece01(parcelas);
        const auto item = [&](const char* tipo, double qtdade, const char* preco) {
            itens.Append();
            for (const auto& [campo, valor] : std::vector<std::pair<const char*, const char*>>{
                     {"Pedido", c.pedido}, {"Tipo", tipo}, {"CodProd", "00001"}, {"Numero", "001"},
                     {"lkProd01_Descr", "CANETA"}, {"lkProd01_Sit_Trib", "0102"}})
                itens.FieldByName(campo).AsString(valor);
            itens.FieldByName("Qtdade").AsFloat(qtdade);
            itens.FieldByName("Preco").AsCurrency(M(preco));
            itens.Post();
        };
        item("1", 2, "10");
        if (c.troca)
            item("5", -1, "5");
        parcelas.Append();
        parcelas.FieldByName("Pedido").AsString(c.pedido);
        parcelas.FieldByName("Parcela").AsString("001");
        parcelas.FieldByName("lkTipoDoc_Descricao").AsString("DINHEIRO");
        parcelas.FieldByName("Dta_Venci").AsDateTime(shell::vDataHoje);
        parcelas.FieldByName("Vl_Devi").AsCurrency(M(c.dinheiro));
        parcelas.Post();

        const vendas::TVendasReemissao& r = vendas::VendasReemissao();
        ASSERT_TRUE(r.SAT_Gravar);
        TForm dono(nullptr);
        ASSERT_TRUE(r.Preparar(&dono, {v.Pedido, "", "59", "0001", v.CodClie, "01"}));
        frmFecharVenda->vCpfNaNota = shell::VCpfNaNotaNao;
        // What the sales screen does when it reads the sale's items.
        const vendas::TVendasFechamento& f = vendas::VendasFechamento();
        f.TrocaLista_Ini();
        if (c.troca) {
            f.TrocaLista_AddTitulo(&dono);
            f.TrocaLista_AddItem(&dono, "00001001", M("-5"), M("5"), -1, "CANETA");
        }
        // The installments form is the closing screen's own, made with it: the reprint leaves it as it found it.
        TfrmParcelasDaVenda* const parcelasDaTela = frmParcelasDaVenda;
        const size_t extratos = impressora->Trabalhos().size();
        EXPECT_TRUE(r.SAT_Gravar(&dono, itens, parcelas)) << gravador.Ultima().texto;
        EXPECT_EQ(frmParcelasDaVenda, parcelasDaTela);
        EXPECT_EQ(Ler(std::string("select PEDIDOIMP || '|' || char_length(NFE_CHAVE) from PEDI01 where PEDIDO = '") +
                      c.pedido + "'"),
                  "59|44");
        dfe::TCFe cfe;
        dfe::CFe_LerXml(Ler(std::string("select XML from NOTA01 where PEDIDO = '") + c.pedido + "'"), cfe);
        ASSERT_EQ(cfe.Det.size(), 1u);
        EXPECT_EQ(cfe.Det[0].prod.xProd, "CANETA");
        const std::vector<std::string> esperados =
            c.troca ? std::vector<std::string>{"01 15,00", "99 5,00"} : std::vector<std::string>{"01 20,00"};
        EXPECT_EQ(SatDeTeste::Pagamentos(cfe), esperados);
        EXPECT_EQ(cfe.Total.vCFe, M("20"));
        EXPECT_EQ(impressora->Trabalhos().size() - extratos, 1u);
    }
}

} // namespace uFecharVendaSAT_teste
