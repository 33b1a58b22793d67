// The document a saved sale owes: marked in the save, cleared with the stored document, issued by the resend with
// the number its road had drawn, never twice.
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "NFCeDeTeste.h"
#include "VendaDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include "fiscal/uDmEcf.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaDocumentoDevido_teste {

class DocumentoDevido : public NFCeDeTeste::NFCeDaLoja {
protected:
    void SetUp() override
    {
        NFCeDaLoja::SetUp();
        mestre->Escrever("update PROD01 set NCM = '96081000'");
        autoridade.ResponderAutorizacao(100);
        ecf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = ecf.get();
    }
    void TearDown() override
    {
        fiscal::DmEcf = nullptr;
        ecf.reset();
        NFCeDaLoja::TearDown();
    }

    // Two of product 00001 at pPreco.
    static TFecharVendaItem Item(const char* pPreco)
    {
        TFecharVendaItem i;
        i.CodProd = "00001";
        i.Numero = "001";
        i.Qtdade = M("2");
        i.Preco = i.Venda = M(pPreco);
        i.Total = Currency::DeDouble(core::MultiplicaArredondando(2, 2, i.Preco.ToDouble()));
        i.Cst = "0102";
        i.ProdIcm = 18;
        i.Icmi = 12;
        return i;
    }
    // A sale of one item saved by the closing's save on the NFC-e station (marked, or not).
    std::string Vender(bool pDevido, const char* pPreco = "10")
    {
        TFecharVendaCabecalho cab = VendaDeTeste::Cabecalho();
        const TFecharVendaItem i = Item(pPreco);
        std::vector<TFecharVendaItem> itens{i};
        cab.Bruto = cab.Liquido = i.Total;
        cab.Desconto = Currency();
        cab.Troco = Currency();
        cab.DocumentoDevido = pDevido;
        const TFecharVendaResultado r =
            FecharVenda_Gravar(Venda_(), cab, itens, VendaDeTeste::Parcelas(cab.Liquido));
        EXPECT_TRUE(r.Gravada) << r.Mensagem;
        return r.Pedido;
    }
    std::string Marca(const std::string& pedido)
    {
        return Ler("select coalesce(VALOR, '') from PEDI01_CPL where MODULO = 'NFCE' and CAMPO = 'DOCUMENTODEVIDO' "
                   "and PEDIDO = '" + pedido + "'");
    }
    std::string Nota(const std::string& pedido)
    {
        return Ler("select NUMERO || '|' || coalesce(substring(XMLSTATUS from 1 for 3), '') from NOTA01 where "
                   "PEDIDO = '" + pedido + "'");
    }

    std::unique_ptr<fiscal::TDmEcf> ecf;
};

// Killed in the document's step with its number drawn, killed before it, or the road done: the resend issues the
// two owed documents (the first with the number it had drawn), the third sale is left alone, and a second pass
// finds nothing.
TEST_F(DocumentoDevido, ReenvioEmiteOQueAVendaDeveComONumeroSorteado)
{
    const std::string comNumero = Vender(true), semNumero = Vender(true, "7,5"), emitida = Vender(true, "3");
    const std::string semMarca = Vender(false, "4");
    for (const std::string& p : {comNumero, semNumero, emitida})
        EXPECT_EQ(Marca(p), "") << "marked by the save, without a number yet";
    EXPECT_EQ(Marca(semMarca), "<nada>");
    // The road of the first one stopped after its number (815) was drawn and noted.
    ASSERT_TRUE(DocumentoDevido_NumeroAnotar(Venda_(), comNumero, "815"));
    EXPECT_EQ(Marca(comNumero), "815");
    // The road of the third one ended: the mark left with the stored document.
    TNFCeEmissao e;
    ASSERT_TRUE(DocumentoDevido_Emissao(shell::DMMaster->IBServer, {emitida, ""}, e));
    e.Reenvio = false;
    e.NumNota = "900";
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    ASSERT_TRUE(FecharVendaNFCe_Gravar(nullptr, e, recibo, cpf));
    EXPECT_EQ(Marca(emitida), "<nada>");

    const std::vector<TDocumentoDevido> devidos = DocumentoDevido_Listar(shell::DMMaster->IBServer, "01", 0, 0);
    ASSERT_EQ(devidos.size(), 2u);
    EXPECT_EQ(devidos[0].Pedido, comNumero);
    EXPECT_EQ(devidos[0].Numero, "815");
    EXPECT_EQ(devidos[1].Pedido, semNumero);
    // Not yet for a resend that waits for the tills' roads.
    EXPECT_TRUE(DocumentoDevido_Listar(shell::DMMaster->IBServer, "01", 0, 10).empty());

    impresso.clear();
    const size_t caixas = gravador.Caixas().size();
    EXPECT_EQ(DocumentoDevido_EmitirTodos(nullptr, "01", 0, 0), 2);
    EXPECT_EQ(Nota(comNumero), "000815|100");
    EXPECT_NE(Nota(semNumero), "<nada>");
    EXPECT_EQ(Nota(semNumero).substr(Nota(semNumero).size() - 3), "100");
    EXPECT_EQ(Nota(semMarca), "<nada>");
    for (const std::string& p : {comNumero, semNumero})
        EXPECT_EQ(Marca(p), "<nada>");
    // Each authorised document's receipt printed once, as the send prints it; no question was asked.
    for (const char* numero : {"000.000.815", "000.000.001"})
        EXPECT_NE(impresso.find(numero), std::string::npos) << numero;
    EXPECT_EQ(gravador.Caixas().size(), caixas);
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "3");

    EXPECT_EQ(DocumentoDevido_EmitirTodos(nullptr, "01", 0, 0), 0);
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "3");
}

// The owed document is built from the order as saved: its net is what the sale charged, a freight counted once
// and a surcharge an addition, never a discount.
TEST_F(DocumentoDevido, EmissaoDoPedidoComFreteEAcrescimo)
{
    const struct { const char* caso; const char* desconto; bool acrescimo; const char* frete; const char* liquido;
                   const char* descontoDoc; } casos[] = {
        {"freight", "0", false, "5", "25", "0"},
        {"surcharge", "2", true, "0", "22", "-2"},
        {"surcharge and freight", "2", true, "5", "27", "-2"},
        {"discount and freight", "3", false, "5", "22", "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFecharVendaCabecalho cab = VendaDeTeste::Cabecalho();
        std::vector<TFecharVendaItem> itens{Item("10")};
        cab.Bruto = M("20");
        cab.Desconto = M(c.desconto);
        cab.Acrescimo = c.acrescimo;
        cab.Frete = M(c.frete);
        cab.Liquido = M(c.liquido);
        cab.Troco = Currency();
        cab.DocumentoDevido = true;
        const TFecharVendaResultado r = FecharVenda_Gravar(Venda_(), cab, itens, VendaDeTeste::Parcelas(cab.Liquido));
        ASSERT_TRUE(r.Gravada) << r.Mensagem;
        TNFCeEmissao e;
        ASSERT_TRUE(DocumentoDevido_Emissao(shell::DMMaster->IBServer, {r.Pedido, ""}, e));
        EXPECT_EQ(e.Venda.TotalLiquido, M(c.liquido));
        EXPECT_EQ(e.Venda.Desconto, M(c.descontoDoc));
        EXPECT_EQ(e.Venda.Frete, M(c.frete));
    }
}

// A resend whose sale lost its mark meanwhile (another road issued the document) stores and sends nothing.
TEST_F(DocumentoDevido, ReenvioSemAMarcaNaoEmite)
{
    const std::string pedido = Vender(true);
    TNFCeEmissao e;
    ASSERT_TRUE(DocumentoDevido_Emissao(shell::DMMaster->IBServer, {pedido, "815"}, e));
    EXPECT_TRUE(e.Reenvio);
    EXPECT_EQ(e.Itens.size(), 1u);
    EXPECT_EQ(e.Venda.TotalLiquido, M("20"));
    mestre->Escrever("delete from PEDI01_CPL");
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    EXPECT_FALSE(FecharVendaNFCe_Gravar(nullptr, e, recibo, cpf));
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    for (const auto& p : autoridade.Pedidos())
        EXPECT_NE(p.caminho, AutoridadeFiscalFalsa::cAutorizacao);
}

} // namespace uFecharVendaDocumentoDevido_teste
