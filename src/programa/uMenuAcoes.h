// uMenuAcoes.h - what the entries of the main menu and the buttons of its tool bar do: the checks a screen needs
// before it opens, the screen opened with the fields the caller sets, and the main form put back afterwards also
// when the screen failed. The form's click handlers ask MenuPermitido and call one routine here.
#pragma once
#include <string>

namespace shell {

class TfrmPrincipal;

// The report a report-selection screen is opened for; empty while none is open.
extern std::string vRelatorioTipo;
// The same for the cash reports of the date-and-store selection and the cash-closing screens.
extern std::string vRelatorioCaixaTipo;

// The button that opens the sales screen.
enum class TVendaAbertura { FrenteDeCaixa, Consignado, Convenio };

// The operator's cash desk of vDataHoje in the station's store must be open before the sales screen: not in a
// store that takes its sales as pre-sale orders and has the operator typed on them.
bool Vendas_CaixaObrigatorio();

// The sales screen with its checks: fiscal printer, pre-sale lock, open cash desk, the Z reduction notice, a
// pending benefit-program transaction. The Consignado and Convênio buttons turn the pre-sale switch off while
// they run; a cash desk that is not open aborts them silently (EAbort).
void Menu_VendaAbrir(TfrmPrincipal& p, TVendaAbertura pTipo);
// The orders screen (pre-sale) or the rental reservation (TfrmEncomendasJux) with its screen kind.
void Menu_EncomendasAbrir(TfrmPrincipal& p, const std::string& pTipoTela, bool pReabilitarDepois);
// The rentals hand-over or return screen (TFrmVendasGeral) with its screen kind.
void Menu_LocacaoAbrir(TfrmPrincipal& p, const std::string& pTipoTela);

// Before "Fundo de Caixa", "Suprimento" and "Sangria": the fiscal printer when the PAF-ECF box is ticked, the
// cash desk of the day not closed yet, the Z reduction of the day not issued.
bool Menu_CaixaPortao(TfrmPrincipal& p);
void Menu_FundoDeCaixa(TfrmPrincipal& p);
void Menu_SangriaFiscal(TfrmPrincipal& p, int pTipo);
// "Fecha dia": the operator's cash float of the day must exist (not for the profile KZQ).
void Menu_FechaDia(TfrmPrincipal& p);
void Menu_FechamentoCaixaPorValores(TfrmPrincipal& p);
// "Fecha caixa / Relatório de caixa": the screen is made first and released unseen without the right.
void Menu_RelatorioDeCaixa(TfrmPrincipal& p);
void Menu_ResumoDoDiaPorOperador(TfrmPrincipal& p);
void Menu_MapaDeVendasSoTotais(TfrmPrincipal& p);
void Menu_TotaisPorLoja(TfrmPrincipal& p);
// "Manutenção de Vendas": managers only, asked for the logged-in user's code.
void Menu_ManutencaoDeVendas(TfrmPrincipal& p);
// The TEF administrative function; a station without TEF is told so.
void Menu_TefAdministrativo(TfrmPrincipal& p);
// The cheque and finance-company consultations (entries "ConsultaCheque1", "Fininvest1"), for users with the
// right to the module "TEF".
void Menu_TefConsulta(TfrmPrincipal& p, const std::string& entrada);
void Menu_EtiquetasDeCodigoDeBarras(TfrmPrincipal& p);
// "Produto enviado p/ análise": the right, or a supervisor's authorisation.
void Menu_ProdutoEnviadoParaAnalise(TfrmPrincipal& p);
// The program update; its entry is disabled once the package was extracted.
void Menu_AtualizarPrograma(TfrmPrincipal& p);

// Wires every entry and tool-bar button of the form to its action; each asks MenuPermitido first.
void Menu_AcoesLigar(TfrmPrincipal& p);

} // namespace shell
