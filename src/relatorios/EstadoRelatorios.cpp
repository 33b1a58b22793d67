// The reports subsystem's state: its selection forms and reports.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "relatorios/uFrmBuscaFornecedores.h"
#include "relatorios/uFrmFechaCaixa.h"
#include "relatorios/uFrmMapaDeVendas.h"
#include "relatorios/uFrmSelProdutosMaisVendidos.h"
#include "relatorios/uFrmSelVend01LimiteSaldo.h"
#include "relatorios/uFrmSelecaoDeData.h"
#include "relatorios/uFrmSelecionaDataELoja.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "relatorios/uRelatFechaCaixa.h"
#include "relatorios/ufrmBuscaClientes.h"
// The filter pickers made on demand.
#include "relatorios/uFrmBuscaGrupos.h"
#include "relatorios/uFrmBuscaProd01_Artigo.h"
#include "relatorios/uFrmBuscaProduto.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: residentes", FrmBuscaFornecedores, frmFechaCaixa, frmMapaDeVendas,
    FrmSelProdutosMaisVendidos, FrmSelVend01LimiteSaldo, frmSelecaoDeData, frmSelecionaDataELoja,
    frmSellVendaPeriodoNormal, RelatFechaCaixa, frmBuscaClientes);
ESTADO_REGISTRAR("relatorios: filtros", FrmBuscaGrupos, FrmBuscaProduto, FrmBuscaProd01_Artigo);

} // namespace relatorios

#include "relatorios/uRelatVendasCanceladas.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: vendas canceladas", RelatVendasCanceladas);

} // namespace relatorios

#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "relatorios/uRelatVendasPorVendedor.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: resumo do dia", RelatVendasPorTipoDeDoc, RelatVendasPorVendedor);

} // namespace relatorios

#include "relatorios/MapaDeVendasFiltro.h"
#include "relatorios/uRelatMapaDeVendas.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: mapa de vendas", RelatMapaDeVendas, MapaDeVendas_GerarCotas);

} // namespace relatorios

#include "relatorios/uRelatTotaisMapaDeVendasMarvi.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: mapa de vendas por cotas", RelatTotaisMapaDeVendasMarvi);

} // namespace relatorios

#include "relatorios/uRelatVendasPorCondPagto.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: vendas por condição de pagamento", RelatVendasPorCondPagto);

} // namespace relatorios

#include "relatorios/uRelatTotalDeVendasPorArea.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: total por area", RelatTotalDeVendasPorArea);

} // namespace relatorios

#include "relatorios/ufrmSelVendaZuvBoleto.h"

namespace relatorios {

ESTADO_REGISTRAR("relatorios: falta de boletos", frmSelVendaZuvBoleto);

} // namespace relatorios
