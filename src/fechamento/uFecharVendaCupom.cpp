// uFecharVendaCupom.cpp
#include "fechamento/uFecharVendaCupom.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uParametros.h"

namespace fechamento {

namespace {

// The order carries its coupon: the cancellation of a coupon left open finds its sale by the COO of the day.
void CupomPedidoMarcar(TIBCTransaction& tr, const std::string& pedido, const std::string& coo)
{
    try {
        core::TTransacaoEscopo t(tr, core::Retendo);
        if (!t.Iniciada())
            return;
        if (core::Sql_Executar(t.Query(), "update PEDI01 set NF = :NF, DATA = :DATA, CPF = :HORA where PEDIDO = :PEDIDO",
                               {{"NF", coo},
                                {"DATA", TValor::Data(fiscal::vEcf_CupomData)},
                                {"HORA", FecharVenda_Hora(fiscal::vEcf_CupomHora)},
                                {"PEDIDO", pedido}},
                               true, false))
            t.Confirmar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // Rolled back by the scope; the coupon is open and the sale goes on.
    }
}

} // namespace

TFecharVendaCupomAbertura FecharVendaCupom_Abrir(TIBCTransaction& pTransacao, const std::string& pPedido,
                                                 const TFecharVendaCliente& pCliente, std::string& pCoo,
                                                 std::string& pMensagem)
{
    pMensagem.clear();
    if (fiscal::Ecf_AbrirCupom("0000", pCliente.CnpjCpf(), pCliente.Nome, pCliente.Endereco) != 1) {
        pMensagem = kCupomNaoAbriu;
        return fcaNaoAbriu;
    }
    const bool limpo = fiscal::Ecf_RetornoConferir(nullptr, false, false, false);
    const std::string aviso = limpo ? std::string() : fiscal::vEcf_UltimoErro;
    fiscal::Ecf_COO();
    pCoo = fiscal::vEcf_COO;
    if (!pPedido.empty())
        CupomPedidoMarcar(pTransacao, pPedido, pCoo);
    if (limpo)
        return fcaAberto;
    pMensagem = aviso;
    return fcaAbertoComAviso;
}

std::string Item_Cfop(const std::string& pArea, const std::string& pReferencia, const std::string& pUFA,
                      const std::string& pUFB, const std::string& pCodigoFiscal)
{
    const bool dentro = pUFA == pUFB;
    const auto cfop = [dentro](const char* a, const char* b) { return std::string(dentro ? a : b); };
    if (shell::vPar_TpNegAutoEscola)
        return cfop("5933", "6933");
    static const struct { const char* area; const char* dentro; const char* fora; } areas[] = {
        {"999", "5202", "6202"}, {"998", "5910", "6910"}, {"997", "5915", "6915"}, {"996", "5917", "6917"}};
    for (const auto& a : areas)
        if (pArea == a.area)
            return cfop(a.dentro, a.fora);
    if (pCodigoFiscal == "0500")
        return cfop("5405", "6404");
    if (pCodigoFiscal == "0101" || pCodigoFiscal == "0102")
        return cfop("5102", "6102");
    if (!pReferencia.empty())
        return cfop("5929", "6929");
    return pCodigoFiscal == "060" ? cfop("5405", "6102") : cfop("5102", "6102");
}

} // namespace fechamento
