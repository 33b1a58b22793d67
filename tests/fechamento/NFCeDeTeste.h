// NFCeDeTeste.h - the NFC-e station of the closing tests: store 01 with its certificate and CSC, the customer's
// address, the NF-e host pointed at a fake tax authority on loopback, the receipt printer's text kept.
#pragma once
#include "VendaDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmEmissaoDeNotas.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRPagina.h"
#include "shell/uPastasSistema.h"
#include "vendas/uVendasCupomTabelas.h"
#include <filesystem>
#include <memory>
#include <string>
#include <gtest/gtest.h>

namespace NFCeDeTeste {

constexpr const char* cSenha = "senha-a1-do-caixa";
constexpr const char* cCsc = "CSC-DO-CAIXA-987654321";

inline std::string Hex(const std::string& bytes)
{
    std::string h;
    for (unsigned char c : bytes) {
        h += "0123456789ABCDEF"[c >> 4];
        h += "0123456789ABCDEF"[c & 15];
    }
    return h;
}

// The sale saved with its items (customer 000123, seller ANA, paid in cash with the change) and the fields the
// document reads of it.
inline void VendaGravar(TIBCTransaction& pTransacao, std::vector<fechamento::TFecharVendaItem>& pItens,
                        Currency pBruto, Currency pDesconto, Currency pFrete, Currency pPago,
                        fechamento::TNFCeVenda& v)
{
    fechamento::TFecharVendaCabecalho cab = VendaDeTeste::Cabecalho();
    cab.Bruto = pBruto;
    cab.Desconto = pDesconto;
    cab.Liquido = pBruto - pDesconto + pFrete;
    cab.Troco = pPago - cab.Liquido;
    const fechamento::TFecharVendaResultado r =
        fechamento::FecharVenda_Gravar(pTransacao, cab, pItens, VendaDeTeste::Parcelas(cab.Liquido));
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    v.Pedido = r.Pedido;
    v.Loja = "01";
    v.CodClie = "000123";
    v.Vendedor = "ANA";
    v.Desconto = pDesconto;
    v.Frete = pFrete;
    v.VrPago = pPago;
    v.Troco = cab.Troco;
    v.TotalLiquido = cab.Liquido;
}

// The coupon tables of a sale as the sales screen fills them: its item rows (sold) and one cash row.
inline void CupomTabelas_Preencher(const std::vector<fechamento::TNFCeItem>& pItens, Currency pDinheiro,
                                   TMemDataSet& itens, TMemDataSet& parcelas)
{
    vendas::CupomTabelas_CriarMovi01(itens);
    vendas::CupomTabelas_CriarRece01(parcelas);
    for (const fechamento::TNFCeItem& i : pItens) {
        itens.Append();
        itens.FieldByName("Tipo").AsString("1");
        itens.FieldByName("NroItem").AsInteger(i.NroItem);
        itens.FieldByName("CodProd").AsString(i.CodProd);
        itens.FieldByName("Numero").AsString(i.Numero);
        itens.FieldByName("lkProd01_Descr").AsString(i.Descr);
        itens.FieldByName("lkProd01_Ncm").AsString(i.Ncm);
        itens.FieldByName("lkProd01_Sit_Trib").AsString(i.SitTrib);
        itens.FieldByName("lkProd01_ProdIcm").AsFloat(i.ProdIcm);
        itens.FieldByName("lkProd01_Icmi").AsFloat(i.Icmi);
        itens.FieldByName("Qtdade").AsFloat(i.Qtdade);
        itens.FieldByName("Preco").AsCurrency(i.Preco);
        itens.FieldByName("Preco_Bruto").AsCurrency(i.PrecoBruto);
        itens.FieldByName("PrecoTotal").AsCurrency(i.PrecoTotal);
        itens.Post();
    }
    parcelas.Append();
    parcelas.FieldByName("Dta_Venci").AsDateTime(shell::vDataHoje);
    parcelas.FieldByName("lkTipoDoc_Descricao").AsString("DINHEIRO");
    parcelas.FieldByName("Vl_Devi").AsCurrency(pDinheiro);
    parcelas.Post();
}

// Store 01 (normal regime, SP) with its certificate and CSC, a customer with a CPF; the NF-e host pointed at a
// fake authority on loopback, the receipt printer's text kept.
class NFCeDaLoja : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        Venda::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        for (const std::string& sql : {
                 std::string("insert into CAD_UF values ('35', 'SAO PAULO', 'SP')"),
                 std::string("insert into CAD_CIDADE values ('3550308', '35', 'SÃO PAULO')"),
                 "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, "
                 "BAIRRO, NUMERO, CEP, TELEFONE, NFECERT_ARQUIVO) values ('01', 'LOJA CENTRO LTDA', "
                 "'12.345.678/0001-95', '111.222.333.444', 'SP', '35', '3550308', 'SÃO PAULO', 'AV PAULISTA', "
                 "'BELA VISTA', '1000', '01310100', '(11)32323232', x'" + Hex(certificado->Bytes()) + "')",
                 std::string("update CLIE01 set CPF = '12345678909', COD_UF = '35', COD_CIDA = '3550308', "
                             "ENDE = 'RUA A', BAIRRO = 'MOOCA', CEP = '03101000' where CODCLIE = '000123'"),
             })
            mestre->Escrever(sql);
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLojaPar_NFeCert_Senha[1] = cSenha;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = cCsc;
        shell::vLojaPar_RegimeTributario[1] = 3;
        shell::vCfg_NFCe = true;
        shell::vPastaNFePdf = Temporaria() + "/pdf";
        std::filesystem::create_directories(shell::vPastaNFePdf);
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        nfe::vNFeImpressoraCupom.Imprimir = [this](TForm*, const std::string&, const std::vector<std::string>& l) {
            for (const std::string& s : l)
                impresso += s + "\n";
        };
        host.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = host.get();
    }
    void TearDown() override
    {
        nfe::FBibliotecaACBrNFe = nullptr;
        host.reset();
        certificado.reset();
        Venda::TearDown();
    }

    // After an order's NF-e: the resolver back to both models and the integration's forms released.
    void IntegracaoLiberada()
    {
        EXPECT_TRUE(host->parResolver55);
        EXPECT_TRUE(host->parResolver65);
        EXPECT_EQ(nfe::frmEmissaoDeNotas, nullptr);
        EXPECT_EQ(nfe::frmPedidosDeVenda_NFe_Integracao, nullptr);
    }
    // The DANFE as a PDF file of the test while it lives.
    struct DanfeEmPdf {
        explicit DanfeEmPdf(const std::string& pPasta) { QR_ImpressaoDesviar(pPasta + "/impressoes"); }
        ~DanfeEmPdf() { QR_ImpressaoDesviar(""); }
    };

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> host;
    std::string impresso;
};

} // namespace NFCeDeTeste
