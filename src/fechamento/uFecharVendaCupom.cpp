// uFecharVendaCupom.cpp
#include "fechamento/uFecharVendaCupom.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"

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

} // namespace fechamento
