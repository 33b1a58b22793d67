// The services' state: the live data modules, the connection records, the hooks set at start-up, the entry
// rights of the logged-in user, the login audit and the counters of the password screens.
#include "EstadoDeTeste.h"
#include "shell/bibliotecaDbUpdate.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uValidaDesconto.h"

namespace {

using namespace shell;

const bool g_modulos = EstadoDeTeste_Guardar("shell: modulos",
    EstadoDeTeste_Copias(DMMaster, DmMasterCadGerais, DmMasterFireDAC, DmPedido, FBibliotecaAuditoria, vConfigServer,
        vConfigServerEscritorio, vArqInstancias));

const bool g_ganchos = EstadoDeTeste_Guardar("shell: ganchos",
    EstadoDeTeste_Copias(
        vConfig_ServidorTestar, vConfig_EcfAtivar, DMMaster_FundoDeCaixaAbrir, DMMaster_GravaArquivoCedenteWS));

const bool g_valores = EstadoDeTeste_Guardar("shell: valores",
    EstadoDeTeste_Copias(vContadorConexaoPerdida, vSqlProd01, vSqlValesComObsTipo, vLoginAuditoria_EndMac,
        vLoginAuditoria_Versao, vLoginAuditoria_Operacao, vLoginAuditoria_Data, vLoginAuditoria_Entrada,
        vLoginAuditoria_Saida, vTentativasAutorizacao, vTentativasNivel2, vDescontoNegado, vDescontoUltimaMensagem,
        vDescontoMaxCondicao, vAcesso_frmVendasAbrirEncomendasAposLida, vAcesso_frmConsultaPedidos,
        vAcesso_frmCadastroDeDeposito, vAcesso_frmVendas, vAcesso_frmCadastroDeClientesFidelidade,
        vAcesso_FrmRelatorioDePontuacaoDeCliente, vAcesso_FrmCadastroDeCirculaoDeClientes, vAcesso_FechaCaixa,
        vAcesso_RelatResumoDeVendasPorTipoDoc, vAcesso_RelatMapaDeVendasPorVendedor, vAcesso_RelatVendasCanceladas,
        vAcesso_FrmLocacaoReserva, vAcesso_FrmLocacaoLocacao, vAcesso_FrmLocacaoDevolucao));

} // namespace
