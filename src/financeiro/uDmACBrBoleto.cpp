// uDmACBrBoleto.cpp
#include "financeiro/uDmACBrBoleto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaPath.h"
#include "plataforma/windows/Pastas.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include <fstream>

namespace financeiro {

TDmACBrBoleto* DmACBrBoleto = nullptr;

TDmACBrBoleto::TDmACBrBoleto(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmACBrBoleto");
}

TDmACBrBoleto::~TDmACBrBoleto()
{
    if (DmACBrBoleto == this)
        DmACBrBoleto = nullptr;
}

void GravaArquivoCedenteWS(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo)
{
    pArquivo.clear();
    std::string arquivo;
    core::CedenteWs_NomeArquivo(pTipo, pLoja, pId, arquivo);
    core::Arquivo_Apagar(arquivo, true);
    if (pCampo.IsNull())
        return;
    std::ofstream saida(CaminhoReal(arquivo), std::ios::binary | std::ios::trunc);
    saida << pCampo.AsBytes();
    saida.close();
    // A file cut short, or a name that could not be written, is no certificate to hand on.
    if (saida)
        pArquivo = arquivo;
    else
        core::Arquivo_Apagar(arquivo, false);
}

bool Boleto_PedidoResumo(const std::string& pPedido, TBoletoPedidoResumo& pResumo)
{
    pResumo = TBoletoPedidoResumo{};
    TIBCConnection* banco = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
    if (!banco)
        return false;
    TIBCQuery q(*banco);
    if (!core::Sql_Abrir(q,
                         "select List(r.Parcela, ';') as ListParcela,\r\n"
                         "       sum(case when td.Tp_Doc = 6 then 1 else 0 end) as QtDpl,\r\n"
                         "       sum(case when td.Tp_Doc = 15 then 1 else 0 end) as QtBol\r\n"
                         "from Rece01 r\r\n"
                         "     inner join Tipo_Doc td on (td.codigo = r.tipodoc) and (td.Tp_Doc in (6, 15))\r\n"
                         "where (r.Pedido = :PEDIDO)\r\n"
                         "  and (coalesce(r.vl_pago, 0)=0)",
                         {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    if (!q.Eof()) {
        core::ArraySeparaTexto(pResumo.Parcelas, ";", q.FieldByName("ListParcela").AsString());
        pResumo.QtDpl = q.FieldByName("QtDpl").AsInteger();
        pResumo.QtBol = q.FieldByName("QtBol").AsInteger();
    }
    return true;
}

bool Boleto_GerarPedido(TForm* pChamadoPeloForm, const std::string& pPedido, int, bool, const std::string&, bool,
                        bool)
{
    TBoletoPedidoResumo resumo;
    if (!Boleto_PedidoResumo(pPedido, resumo))
        return false;
    if (resumo.QtDpl == 0 && resumo.QtBol == 0) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Atenção! Já foi baixado o contas a receber desse pedido, você não pode imprimir "
                                 "esse boleto!",
                                 core::cCaixaPadrao);
        return true;
    }
    return false;
}

} // namespace financeiro
