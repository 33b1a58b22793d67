// The services' state: the live data modules, the connection records, the hooks set at start-up, the entry
// rights of the logged-in user, the login audit, the password screens and their counters, and the program's
// registry of menu actions, resident modules and start-up steps.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "shell/GanchosShell.h"
#include "shell/bibliotecaDbUpdate.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uRegistro.h"
#include "shell/uValidaDesconto.h"

namespace shell {

ESTADO_REGISTRAR("shell: modulos", DMMaster, DmMasterCadGerais, DmMasterFireDAC, DmPedido, FBibliotecaAuditoria,
    vConfigServer, vConfigServerEscritorio, vArqInstancias);

ESTADO_REGISTRAR("shell: ganchos", vConfig_ServidorTestar, vConfig_EcfAtivar, DMMaster_FundoDeCaixaAbrir,
    DMMaster_GravaArquivoCedenteWS, vSplashGanchos);

ESTADO_REGISTRAR("shell: valores", vContadorConexaoPerdida, vSqlProd01, vSqlValesComObsTipo, vLoginAuditoria_EndMac,
    vLoginAuditoria_Versao, vLoginAuditoria_Operacao, vLoginAuditoria_Data, vLoginAuditoria_Entrada,
    vLoginAuditoria_Saida, vTentativasAutorizacao, vTentativasNivel2, vDescontoNegado, vDescontoUltimaMensagem,
    vDescontoMaxCondicao, vAcesso_frmVendasAbrirEncomendasAposLida, vAcesso_frmConsultaPedidos,
    vAcesso_frmCadastroDeDeposito, vAcesso_frmVendas, vAcesso_frmCadastroDeClientesFidelidade,
    vAcesso_FrmRelatorioDePontuacaoDeCliente, vAcesso_FrmCadastroDeCirculaoDeClientes, vAcesso_FechaCaixa,
    vAcesso_RelatResumoDeVendasPorTipoDoc, vAcesso_RelatMapaDeVendasPorVendedor, vAcesso_RelatVendasCanceladas,
    vAcesso_FrmLocacaoReserva, vAcesso_FrmLocacaoLocacao, vAcesso_FrmLocacaoDevolucao);

ESTADO_REGISTRAR("shell: senhas", frmCadastroDeSenhaDeNivelPersonalizado, frmSenhaNivel2);

ESTADO_REGISTRAR("shell: registro", Registro);

} // namespace shell
