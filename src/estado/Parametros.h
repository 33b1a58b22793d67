// Parametros.h - the company's named settings (vPar_) with their defaults; loaded at start-up from
// PARAM01_MODULO by the services' loader, read directly by every subsystem for the rest of the run.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <string>

namespace estado {

// One plain aggregate holds the settings, with no accessor, lock or change notice: a reader sees
// whatever was last written to the field. Each bool, number and Currency needs its initialiser,
// since without it a TParametros created as a local variable would start with indeterminate bools
// and ints. The single global object is constinit, so a default must also be a constant
// expression; a string default long enough to need the heap would not compile there. Assigning
// TParametros{} restores the defaults, including the few that are not zero or false.
struct TParametros {
    bool vPar_NaoMostraFormaPgtoNoFecha{};
    std::string vPar_NomeFantasia;
    bool vPar_VendedorTrabQualquerFilial{};
    bool vPar_RelResumoDoDiaPermiteSelData{};
    bool vPar_RelResumoDoDiaDestacarVendasComDesc{};
    // Starts at zero apart from its switch: with the switch on and no percentage written, a
    // "greater than" test would pick out any discount above zero.
    Currency vPar_RelResumoDoDiaDestacarVendasComDescPerc{};
    Currency vPar_VendaParcelaMinimaCartao{};
    bool vPar_RelFechamentoSomarRece01Pago{};
    bool vPar_ReservarFundoDeCaixaParaDiaSeguinte{};
    bool vPar_FrmFechaValores_PedirSenhaDoGerente{};
    bool vPar_FrmFechaValores_OcutarValores{};
    // A separate field from vPar_FrmFechaValores_PedirSenhaDoGerente; setting one leaves the other
    // as it was, and the names differ only in their ending.
    bool vPar_FrmFechaValores_PedirSenhaDoGerenteTesouraria{};
    bool vPar_GRADE_UNICA{};
    bool vPar_GRADE_CONS_LOJAS{};
    bool vPar_GradeConsEstoqLoja{};
    bool vPar_Prod01ConsultaHomologa{};
    bool vPar_CONF_TRANSF{};
    bool vPar_ConfTransf_PorItem{};
    bool vPar_PreTransferencia{};
    bool vPar_UsarCadVales{};
    bool vPar_FrmVales_GerarParcRece01{};
    bool vPar_FrmVales_LimitarValesEntreDias{};
    // Both bounds start at 0 and nothing here ties them to the switch or keeps Ini at or below
    // Fim. A reader testing them without the switch would compare against the range 0 to 0.
    int vPar_FrmVales_LimitarValesEntreDiasIni{};
    int vPar_FrmVales_LimitarValesEntreDiasFim{};
    bool vPar_FrmVales_UsarLimitesSeparados{};
    bool vPar_UsarCadComplementos{};
    bool vPar_ResumoDoDiaMostraCtaPagas{};
    bool vPar_PedidoDeCompra_PrecoDeVendaParaFuturo{};
    // Negatively named: the default false means the suppression is not asked for, so a caller
    // tests it with ! before doing the work.
    bool vPar_NaoCalcularCustoNoPedCompra{};
    bool vPar_NaoCalcularCustoNaEntrada{};
    bool vPar_EntradaNaoValidarTotalizadorDosItens{};
    bool vPar_Venda_LancarProdutoSeparadoPorLinha{};
    bool vPar_Venda_EspelhoPed_DescMostrar{};
    bool vPar_Venda_Duplicar{};
    bool vPar_Clie01_ConfInf{};
    bool vPar_FrenteDeCaixaNoPdv{};
    std::string vPar_VendaVencidaMostrar_TipoDoc;
    bool vPar_DesabilitarValidacaoDeEAN{};  // typed barcodes are not checked, only cleared of blanks
    bool vPar_Prod01CadastrarFoto{};
    bool vPar_Prod01ObrigarPeecherMarca{};
    bool vPar_Prod01ObrigarPeecherArtigo{};
    bool vPar_Prod01ObrigarPeecherColecao{};
    bool vPar_Prod01Descr_SugerirAtravesDaComposicao{};
    bool vPar_Prod01Refe_CriarPorComp{};
    bool vPar_Prod01UsarTabelaDePreco{};
    bool vPar_Prod01UsarTabelaDePrecoNoCabecalho{};
    bool vPar_Prod01UsarControleDeComposicao{};
    bool vPar_Prod01_CorDetalhada{};
    bool vPar_Prod01ReplicarProdutos{};
    bool vPar_Prod01GerarCodigoDasLacunas{};
    bool vPar_Prod01LocalEstoque{};
    bool vPar_Prod01AlteraPrecoRecent{};
    bool vPar_Prod01ProxVencer{};
    bool vPar_Pedi01Tipo3EmAberto{};
    std::string vPar_Pedi01Tipo3PrecoField;
    bool vPar_ParticConsultaCnpjCpfNaReceita{};
    bool vPar_Vend01ComissaoPorPremiacao{};
    bool vPar_Clie01_LimitePorMes{};
    bool vPar_Clie01_ObrigarCpf{};
    bool vPar_Clie01Marketing{};
    bool vPar_Clie01MarketingCelular{};
    bool vPar_Clie01MarketingEmail{};
    bool vPar_Clie01MarketingEndereco{};
    bool vPar_Clie01MarketingNascimento{};
    bool vPar_CalcCustoUsaFatCusto{};
    bool vPar_ContaPagarAutorizarPagamento{};
    bool vPar_Pedi01Tipo6EnviarRefComoCodProd{};
    bool vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro{};
    std::string vPar_Venda_PedidoConfirmacaoEmail;
    bool vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido{};
    // A number, not a switch: testing it as a bool would treat 1 and 2 alike.
    int vPar_Venda_TipoComissao{};
    bool vPar_FrenteDeCaixa_BloquearDarDesconto{};
    bool vPar_FrenteDeCaixa_BloquearComEncomendasPendentes{};
    bool vPar_FrenteDeCaixa_BloquearClienteComChequeDevolvido{};
    bool vPar_NaoPermitirDescontoEmPromocao{};
    bool vPar_Tef_NaoMostrarVersaoNoComprovante{};
    bool vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc{};
    bool vPar_FrenteDeCaixa_RetiradasPrintNFCe{};
    std::string vPar_FrenteDeCaixa_ConsgnadoObs;
    bool vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir{};
    bool vPar_FrenteDeCaixa_BloquearClientesComConsignadoPendente{};
    bool vPar_FrenteDeCaixa_ConsgnadoImprimirNFe{};
    bool vPar_Venda_ValeSemCupom{};
    int vPar_Venda_ValeDiaVencto{};
    // Both limits start at zero, so an unconditional check against the maximum would turn down
    // every positive amount until a value is written.
    Currency vPar_Venda_ValePresente_VlMin{};
    Currency vPar_Venda_ValePresente_VlMAx{};
    int vPar_Venda_ValePresente_ValQtDias{};
    bool vPar_Venda_SepararEmAmbientes{};
    bool vPar_Venda_F5Pedido{};
    bool vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe{};
    bool vPar_FrenteDeCaixa_TrocaNoDescontoComCupom{};
    bool vPar_Venda_CpfComoClienteAuto{};
    bool vPar_Venda_HabilitarTelaSimplificada{};
    bool vPar_RelMapaDeVendasSoTotais_OcutarDetalhe{};
    bool vPar_Encomenda_Abrir{};
    bool vPar_FixarVendedor0001{};
    bool vPar_FrmLocacao{};
    bool vPar_TpNegAutoEscola{};
    bool vPar_ECommerce{};
    bool vPar_Usuario_DesativarSenhaMd5{};
    bool vPar_Usuario_SenhaExpirar{};
    // Starts at 0 and means something only together with the switch above; read alone, it would
    // give a term of no months.
    int vPar_Usuario_SenhaExpirarQtMeses{};
    bool vPar_Venda_NFeComDescontoSimulado{};
    bool vPar_Venda_NFeComDescontoSimuladoPor{};  // the value 1 only
    std::string vPar_servidor_http;
    std::string vPar_idConexao;
    bool vPar_Fidelidade{};
    bool vPar_Fidelidade_Funcionario{};
    bool vPar_Fidelidade_CnpjCpf{};
    int vPar_Fidelidade_ValQtMeses{};
    // Zero until written: code that divides by it must test for zero first.
    Currency vPar_Fidelidade_VlVndPorBonus{};
    Currency vPar_Fidelidade_VlPorBonus{};
    bool vPar_Fidelidade_BonusPorProduto{};
    // The struct does not link this to vPar_Fidelidade_BonusPorProduto; it can be true while that
    // one is false, so a reader needing both tests both.
    bool vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc{};
    bool vPar_Fidelidade_BonusPorProdutoBonusNaPromocao{};
    Currency vPar_Fidelidade_PercBonusPorProd01{};
    bool vPar_Fidelidade_BonusPontoFechado{};
    bool vPar_Fidelidade_NaoImprimirComprovante{};
    bool vPar_Loja01Cc_CaixaLojaUnificado{};
    int vPar_Loja01Cc_CaixaLojaUnificado_Conta{};
    // Set by the loader without a row of their own.
    int vPar_Qtda01EstoqueQtCasas = 2;  // decimal places kept for stock quantities: 2
    bool vEmpresaValidaTpDoc13{};  // the installments screen checks the sale's store-credit documents
    bool vTransfObsObrigatoria{};  // the stock transfer requires its observation
    // Starts true, unlike most switches here, so it stays on unless something writes false.
    bool vRelResumoComFreteETroca = true;  // sales summaries add freight and exchange amounts
    bool vPar_VendaComNFe{};  // the sale closing issues an NF-e instead of an NFC-e
    // Distinct from vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro above: writing one does
    // not change the other.
    bool vPar_Venda_AguardarConfirmacaoPrecoMenor{};
    bool vConsignacaoAtiva = true;  // the consignment buttons may be shown
};
// Only a declaration; the one object lives in Parametros.cpp. Being constant-initialised, it is
// ready before any static initialiser runs, so values written that early are not overwritten later
// by its own construction.
extern TParametros parametros;

} // namespace estado
