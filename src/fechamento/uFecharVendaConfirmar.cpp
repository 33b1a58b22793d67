// uFecharVendaConfirmar.cpp
#include "fechamento/uFecharVendaConfirmar.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>

namespace fechamento {

namespace {

// Decides, from plain values the caller has read, whether a sale may close and which road it
// takes. The checks answer with a TFecharVendaAviso: an empty one lets the sale go on, and within
// a check the first failing rule gives the message, so the order of the ifs matters. The other
// functions work out the bonus, the fiscal document and the texts to print or send. Nothing is
// kept between calls, and only the consignment count touches the database, through the caller's
// query.
std::string PrimeiraPalavra(const std::string& pTexto)
{
    const std::string t = core::CapitalizaPalavras(pTexto);
    const size_t fim = t.find(' ');
    return fim == std::string::npos ? t : t.substr(0, fim);
}

std::string Substituir(std::string pTexto, const std::string& pDe, const std::string& pPara)
{
    // The search resumes after the text just put in, so a pPara that contains pDe is not replaced
    // again without end.
    for (size_t i = pTexto.find(pDe); i != std::string::npos; i = pTexto.find(pDe, i + pPara.size()))
        pTexto.replace(i, pDe.size(), pPara);
    return pTexto;
}

} // namespace

TFecharVendaAviso Aviso(const std::string& pTexto, core::TCaixa pCaixa, TFecharVendaCampo pFoco, bool pErro)
{
    return {true, pTexto, pCaixa, pFoco, pErro};
}

// The state is trimmed and put in upper case first, so " pe " counts as PE; an empty or unlisted
// state gets the 9999,99 of the last line.
Currency Confirmar_LimiteSemCpf(const std::string& pUF)
{
    const std::string uf = UpperCase(Trim(pUF));
    if (uf == "PE" || uf == "MT")
        return Currency::Ler("999,99");
    if (uf == "MG" || uf == "TO")
        return Currency::Ler("2999,99");
    return Currency::Ler("9999,99");
}

// The result and pAviso answer separately: over the cap the result is still fiSegue, so the caller
// has to test pAviso too. In PE with no number, 999,99 passes and 1000,00 fills the warning.
TFecharVendaIdentidade Confirmar_ClienteIdentidade(const std::string& pCnpjCpf, Currency pLiquido,
                                                   const std::string& pUFLoja, TFecharVendaAviso& pAviso)
{
    pAviso = {};
    const std::string numero = Trim(pCnpjCpf);
    if (!numero.empty())
        return numero.size() > 13 ? fiConferirDestinatario : fiSegue;
    const Currency limite = Confirmar_LimiteSemCpf(pUFLoja);
    if (pLiquido > limite)
        pAviso = Aviso("Vendas com valores acima " + limite.Formatar(2) + "\r\n" +
                           "é necessário informar cliente com CPF!",
                       {300, 220}, fcCliente);
    return fiSegue;
}

TFecharVendaAviso Confirmar_PreChecagens(const TFecharVendaPreChecagem& c)
{
    if (c.OKJaClicado)
        return Aviso("A operação para gerar a venda já foi acionada,\r\n"
                     "favor feche a tela verifique se a venda foi salva por completa!",
                     {500, 220});
    if (c.CreditoTrocaDocumento != Currency() && !c.ExisteDocumentoTroca)
        return Aviso("É necessário cadastrar um documento com o nome \"TROCA\"!", {500, 220});
    if (c.Liquido < Currency())
        return Aviso("O total da venda não pode ser negativo!", {350, 220});
    // Granted credit is spent through document 11, so an automatic amount above zero requires that
    // document to be the one chosen.
    if (c.VlConcedidoAuto > Currency() && c.TpDocEscolhido != 11)
        return Aviso("É necessário selecionar documento Permuta", {400, 220});
    return {};
}

Currency Confirmar_BonusLiquido(const TFecharVendaBonus& b)
{
    if (b.FidelidadeCnpjCpf && !b.ClienteTemCnpjCpfOuFone)
        return {};
    if (b.SemBonusComDesconto && b.Desconto > Currency())
        return {};
    if (b.BonusPorProduto <= Currency())
        return {};
    // With net equal to gross the bonus stands as it is; the test on Bruto also keeps the fraction
    // below from dividing by zero.
    if (b.Liquido == b.Bruto || b.Bruto == Currency())
        return b.BonusPorProduto;
    // Scales the bonus by net over gross: 10,00 on a gross of 200,00 and a net of 150,00 gives
    // 7,50. The product of two raw amounts may not fit in 64 bits, hence __int128.
    const Currency r = Currency::DeFracao(__int128(b.BonusPorProduto.Bruto()) * b.Liquido.Bruto(),
                                          __int128(b.Bruto.Bruto()));
    return r < Currency() ? Currency() : r;
}

bool Confirmar_ParcelasNecessarias(const std::string& pTipoTela, bool pPedi01IsEmpty)
{
    return !(pTipoTela == cTipoTela_LocacaoLocacao && !pPedi01IsEmpty);
}

TFecharVendaAviso Confirmar_Documento(const TFecharVendaDocumentoChecagem& c)
{
    using namespace cadastros;
    // Tested before the PIX rule, so a station not set up for 112 gets this message even when the
    // condition is wrong as well.
    if (c.TpDoc == 112 && !(c.TipoTef == 0 && c.ACBrTipoTEF))
        return Aviso("Esse terminal não está habilitado para usar \"" + c.Descricao + "\"!", {400, 220});
    if ((c.TpDoc == 110 || c.TpDoc == 111 || c.TpDoc == 112) && c.PagtoTipo != cptAVista &&
        c.PagtoTipo != cptMultiplo)
        return Aviso("Para pagamento em PIX deverá utilizar a condição A VISTA ou MULTIPLOS!", {500, 220});
    if (c.CreditoTrocaDocumento > Currency() && c.PagtoTipo != cptMultiplo)
        return Aviso("Para pagamento que envolva \"Credito devolução\"\r\ndeverá utilizar a condição MULTIPLOS!",
                     {350, 220});
    if (c.TpDoc == 13 && !c.CrediarioPodeVender)
        return Aviso("Não é possível vender no crediário para esse cliente:\r\n\r\n" + c.CrediarioCamposEmBranco +
                         "\r\n\r\n" + "Verifique o cadastro do cliente!",
                     {500, 220});
    return {};
}

// pQuery is borrowed: its SQL is replaced and it is handed back closed, so the count is read
// before the last Close.
int Confirmar_ConsignacoesAbertas(TIBCQuery& pQuery, const std::string& pCodClie,
                                  const std::string& pPedidoDevolvendo)
{
    pQuery.Close();
    // The coalesce makes an order with a null CODACES count as open; a bare <> against null would
    // leave it out.
    pQuery.SQL("select count(*) from PEDI01 p\r\n"
               "where (p.CODFORN = :CODFORN) and (p.TIPO = 'K') and (coalesce(p.CODACES, '') <> 'F')\r\n"
               "  and (p.PEDIDO <> :DEVOLVENDO)");
    pQuery.ParamByName("CODFORN").AsString(pCodClie);
    pQuery.ParamByName("DEVOLVENDO").AsString(pPedidoDevolvendo);
    pQuery.Open();
    const int n = pQuery.Fields(0).AsInteger();
    pQuery.Close();
    return n;
}

TFecharVendaAviso Confirmar_ConsignacaoAviso(int pAbertas)
{
    if (pAbertas <= 0)
        return {};
    return Aviso(std::string("Não é possível abrir uma nova consignação para esse cliente,\r\n") +
                     (pAbertas == 1 ? "existe consignação aberta"
                                    : "existem " + std::to_string(pAbertas) + " consignações abertas") +
                     "," + "\r\n" + "por favor faça a devolução!",
                 {500, 220});
}

TFecharVendaCaminho Confirmar_Caminho(bool pPossuiIF, const std::string& pTipoTela, bool pConsignado,
                                      bool pValeSemCupom)
{
    // The screen type matters only to pPossuiIF; pConsignado or pValeSemCupom alone gives fcmEcf
    // on any screen.
    if ((pPossuiIF && pTipoTela != cTipoTela_VendaManual && pTipoTela != cTipoTela_LocacaoLocacao) || pConsignado ||
        pValeSemCupom)
        return fcmEcf;
    return fcmDocumento;
}

// The order is the priority: with all three flags set the answer is fdfNFSe, and pSAT decides only
// when the other two are false.
TFecharVendaDocumentoFiscal Confirmar_DocumentoFiscal(bool pAutoEscola, bool pNFCe, bool pSAT)
{
    if (pAutoEscola)
        return fdfNFSe;
    if (pNFCe)
        return fdfNFCe;
    if (pSAT)
        return fdfSAT;
    return fdfNenhum;
}

std::string Confirmar_MsgECF(const std::string& pCodClie, const std::string& pNome, const std::string& pCnpjCpf,
                             const std::string& pVendedor, const std::string& pVendedorNome)
{
    std::string m;
    // Compared as a number, so "000001" and "1" are both the consumer; an empty or non-numeric
    // code becomes -1 and counts as an ordinary customer.
    const bool consumidor = StrToIntDef(Trim(pCodClie), -1) == 1;
    if (!consumidor || !Trim(pCnpjCpf).empty())
        m = "Cliente: " + pNome + "\n\r" + pCnpjCpf;
    if (!Trim(pVendedor).empty() && Trim(pVendedor) != "-1" && !Trim(pVendedorNome).empty())
        m += "\n\r" + std::string("Vendedor: ") + pVendedorNome;
    return m;
}

std::string WhatsAppPosVenda_Texto(const std::string& pModelo, const std::string& pPedido,
                                   const std::string& pCnpjLoja, const std::string& pVendedorNome,
                                   const std::string& pClienteNome)
{
    std::string t = Substituir(pModelo, "<avaliacao>", pPedido + pCnpjLoja);
    t = Substituir(t, "<vendedorNome>", PrimeiraPalavra(pVendedorNome));
    return Substituir(t, "<clienteNome>", PrimeiraPalavra(pClienteNome));
}

std::string Confirmar_PafEcfPerdidoTexto(const std::string& pFone)
{
    return "O computador perdeu a configuração da ECF!\r\n\r\nInforme a equipe de suporte para devidos "
           "ajustes\r\nFone: " +
           pFone;
}

bool Confirmar_SegueAposGravar(bool pParcelasConfirmadas, bool pDistribuidor, bool pConsignado,
                               const std::string& pTipoTelaChamador)
{
    // pConsignado lifts only the installment condition; a call from the quote screen answers false
    // whatever the flags.
    return (pParcelasConfirmadas || !pDistribuidor || pConsignado) && pTipoTelaChamador != cTipoTela_Orcamento;
}

bool Confirmar_SoPermuta(const std::vector<std::string>& pTpDoc, const std::vector<Currency>& pValor, Currency pTotal)
{
    // Without this, a total of zero would match a zero entry for document 11.
    if (pTotal <= Currency())
        return false;
    // The vectors run in parallel and only the first "11" is looked at, so the values must come
    // already summed by document. With {"1", "11"} and {20, 30}, a total of 50 is false; with {0,
    // 50} it is true.
    const auto i = std::find(pTpDoc.begin(), pTpDoc.end(), "11");
    return i != pTpDoc.end() && size_t(i - pTpDoc.begin()) < pValor.size() &&
           pValor[size_t(i - pTpDoc.begin())] == pTotal;
}

} // namespace fechamento
