// uParametros.h - the company's named settings (vPar_ globals) with their defaults; loaded at start-up from
// PARAM01_MODULO by Param01Modulo_Carregar, read directly by every subsystem for the rest of the run.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <initializer_list>
#include <string>
#include <variant>

namespace shell {

// One row of PARAM01_MODULO (and of LOJA01_MODULO, same format): a plain name, or "[" name "|" value "]".
struct TParam01Modulo_Linha {
    std::string Nome;   // the whole field when plain
    std::string Valor;  // empty when plain
};
TParam01Modulo_Linha Param01Modulo_Separar(const std::string& pModulo);

// An integer setting kept as a flag: on for the value 1 only.
struct TFlagDoInteiro {
    bool* global;
};
// A named setting and the global it fills: a flag takes ENTRAR = "S"; texts, integers (StrParaInteiro) and
// money values (StrParaCurrency) take the value part of the row.
struct TParam01Modulo_Def {
    const char* nome;
    std::variant<bool*, std::string*, int*, Currency*, TFlagDoInteiro> global;
    int padrao;              // flags 0/1, integers, money in whole units; texts start empty
    bool soSimples = false;  // compared with the whole field: a bracketed row never matches
};
void Param01Modulo_DefPadrao(const TParam01Modulo_Def& pDef);
void Param01Modulo_DefAtribuir(const TParam01Modulo_Def& pDef, const TParam01Modulo_Linha& pLinha, bool pFlag);
// Whether the row (its whole field pModulo, split in pLinha) is the setting's.
bool Param01Modulo_DefCasa(const TParam01Modulo_Def& pDef, const std::string& pModulo,
                           const TParam01Modulo_Linha& pLinha);

// The company profile code is one of these (Empresa_Perfil of each).
bool Empresa_PerfilEntre(std::initializer_list<const char*> pPerfis);

// Every vPar_ global and the profile-derived values below at their defaults (the company profile code of the
// main form decides vEmpresaValidaTpDoc13, vTransfObsObrigatoria and the start value of vPar_Fidelidade).
void Param01Modulo_Padroes();

// Reads every row of PARAM01_MODULO into the globals. pHomologacao is the main form's cbPafEcfHomologado:
// without it Prod01ConsultaHomologa is not taken. Failures are reported by a box; the start-up goes on.
void Param01Modulo_Carregar(TIBCConnection& pConexao, bool pHomologacao);
// The box of a settings load that failed (company or store settings).
void Parametros_AvisarFalhaDeCarga();

extern bool vPar_NaoMostraFormaPgtoNoFecha;
extern std::string vPar_NomeFantasia;
extern bool vPar_VendedorTrabQualquerFilial;
extern bool vPar_RelResumoDoDiaPermiteSelData;
extern bool vPar_RelResumoDoDiaDestacarVendasComDesc;
extern Currency vPar_RelResumoDoDiaDestacarVendasComDescPerc;
extern Currency vPar_VendaParcelaMinimaCartao;
extern bool vPar_RelFechamentoSomarRece01Pago;
extern bool vPar_ReservarFundoDeCaixaParaDiaSeguinte;
extern bool vPar_FrmFechaValores_PedirSenhaDoGerente;
extern bool vPar_FrmFechaValores_OcutarValores;
extern bool vPar_FrmFechaValores_PedirSenhaDoGerenteTesouraria;
extern bool vPar_GRADE_UNICA;
extern bool vPar_GRADE_CONS_LOJAS;
extern bool vPar_GradeConsEstoqLoja;
extern bool vPar_Prod01ConsultaHomologa;
extern bool vPar_CONF_TRANSF;
extern bool vPar_ConfTransf_PorItem;
extern bool vPar_PreTransferencia;
extern bool vPar_UsarCadVales;
extern bool vPar_FrmVales_GerarParcRece01;
extern bool vPar_FrmVales_LimitarValesEntreDias;
extern int vPar_FrmVales_LimitarValesEntreDiasIni;
extern int vPar_FrmVales_LimitarValesEntreDiasFim;
extern bool vPar_FrmVales_UsarLimitesSeparados;
extern bool vPar_UsarCadComplementos;
extern bool vPar_ResumoDoDiaMostraCtaPagas;
extern bool vPar_PedidoDeCompra_PrecoDeVendaParaFuturo;
extern bool vPar_NaoCalcularCustoNoPedCompra;
extern bool vPar_NaoCalcularCustoNaEntrada;
extern bool vPar_EntradaNaoValidarTotalizadorDosItens;
extern bool vPar_Venda_LancarProdutoSeparadoPorLinha;
extern bool vPar_Venda_EspelhoPed_DescMostrar;
extern bool vPar_Venda_Duplicar;
extern bool vPar_Clie01_ConfInf;
extern bool vPar_FrenteDeCaixaNoPdv;
extern std::string vPar_VendaVencidaMostrar_TipoDoc;
extern bool vPar_DesabilitarValidacaoDeEAN;  // typed barcodes are not checked, only cleared of blanks
extern bool vPar_Prod01CadastrarFoto;
extern bool vPar_Prod01ObrigarPeecherMarca;
extern bool vPar_Prod01ObrigarPeecherArtigo;
extern bool vPar_Prod01ObrigarPeecherColecao;
extern bool vPar_Prod01Descr_SugerirAtravesDaComposicao;
extern bool vPar_Prod01Refe_CriarPorComp;
extern bool vPar_Prod01UsarTabelaDePreco;
extern bool vPar_Prod01UsarTabelaDePrecoNoCabecalho;
extern bool vPar_Prod01UsarControleDeComposicao;
extern bool vPar_Prod01_CorDetalhada;
extern bool vPar_Prod01ReplicarProdutos;
extern bool vPar_Prod01GerarCodigoDasLacunas;
extern bool vPar_Prod01LocalEstoque;
extern bool vPar_Prod01AlteraPrecoRecent;
extern bool vPar_Prod01ProxVencer;
extern bool vPar_Pedi01Tipo3EmAberto;
extern std::string vPar_Pedi01Tipo3PrecoField;
extern bool vPar_ParticConsultaCnpjCpfNaReceita;
extern bool vPar_Vend01ComissaoPorPremiacao;
extern bool vPar_Clie01_LimitePorMes;
extern bool vPar_Clie01_ObrigarCpf;
extern bool vPar_Clie01Marketing;
extern bool vPar_Clie01MarketingCelular;
extern bool vPar_Clie01MarketingEmail;
extern bool vPar_Clie01MarketingEndereco;
extern bool vPar_Clie01MarketingNascimento;
extern bool vPar_CalcCustoUsaFatCusto;
extern bool vPar_ContaPagarAutorizarPagamento;
extern bool vPar_Pedi01Tipo6EnviarRefComoCodProd;
extern bool vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro;
extern std::string vPar_Venda_PedidoConfirmacaoEmail;
extern bool vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido;
extern int vPar_Venda_TipoComissao;
extern bool vPar_FrenteDeCaixa_BloquearDarDesconto;
extern bool vPar_FrenteDeCaixa_BloquearComEncomendasPendentes;
extern bool vPar_FrenteDeCaixa_BloquearClienteComChequeDevolvido;
extern bool vPar_NaoPermitirDescontoEmPromocao;
extern bool vPar_Tef_NaoMostrarVersaoNoComprovante;
extern bool vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc;
extern bool vPar_FrenteDeCaixa_RetiradasPrintNFCe;
extern std::string vPar_FrenteDeCaixa_ConsgnadoObs;
extern bool vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir;
extern bool vPar_FrenteDeCaixa_BloquearClientesComConsignadoPendente;
extern bool vPar_FrenteDeCaixa_ConsgnadoImprimirNFe;
extern bool vPar_Venda_ValeSemCupom;
extern int vPar_Venda_ValeDiaVencto;
extern Currency vPar_Venda_ValePresente_VlMin;
extern Currency vPar_Venda_ValePresente_VlMAx;
extern int vPar_Venda_ValePresente_ValQtDias;
extern bool vPar_Venda_SepararEmAmbientes;
extern bool vPar_Venda_F5Pedido;
extern bool vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe;
extern bool vPar_FrenteDeCaixa_TrocaNoDescontoComCupom;
extern bool vPar_Venda_CpfComoClienteAuto;
extern bool vPar_Venda_HabilitarTelaSimplificada;
extern bool vPar_RelMapaDeVendasSoTotais_OcutarDetalhe;
extern bool vPar_Encomenda_Abrir;
extern bool vPar_FixarVendedor0001;
extern bool vPar_FrmLocacao;
extern bool vPar_TpNegAutoEscola;
extern bool vPar_ECommerce;
extern bool vPar_Usuario_DesativarSenhaMd5;
extern bool vPar_Usuario_SenhaExpirar;
extern int vPar_Usuario_SenhaExpirarQtMeses;
extern bool vPar_Venda_NFeComDescontoSimulado;
extern bool vPar_Venda_NFeComDescontoSimuladoPor;  // the value 1 only
extern std::string vPar_servidor_http;
extern std::string vPar_idConexao;
extern bool vPar_Fidelidade;
extern bool vPar_Fidelidade_Funcionario;
extern bool vPar_Fidelidade_CnpjCpf;
extern int vPar_Fidelidade_ValQtMeses;
extern Currency vPar_Fidelidade_VlVndPorBonus;
extern Currency vPar_Fidelidade_VlPorBonus;
extern bool vPar_Fidelidade_BonusPorProduto;
extern bool vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc;
extern bool vPar_Fidelidade_BonusPorProdutoBonusNaPromocao;
extern Currency vPar_Fidelidade_PercBonusPorProd01;
extern bool vPar_Fidelidade_BonusPontoFechado;
extern bool vPar_Fidelidade_NaoImprimirComprovante;
extern bool vPar_Loja01Cc_CaixaLojaUnificado;
extern int vPar_Loja01Cc_CaixaLojaUnificado_Conta;

// Set by the loader without a row of their own.
extern int vPar_Qtda01EstoqueQtCasas;       // decimal places kept for stock quantities: 2
extern bool vEmpresaValidaTpDoc13;          // the installments screen checks the sale's store-credit documents
extern bool vTransfObsObrigatoria;          // the stock transfer requires its observation
extern bool vRelResumoComFreteETroca;       // sales summaries add freight and exchange amounts
extern bool vPar_VendaComNFe;               // the sale closing issues an NF-e instead of an NFC-e
extern bool vPar_Venda_AguardarConfirmacaoPrecoMenor;
extern bool vConsignacaoAtiva;              // the consignment buttons may be shown

} // namespace shell
