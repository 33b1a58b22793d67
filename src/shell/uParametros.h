// uParametros.h - the company's named settings (vPar_ globals) with their defaults; loaded at start-up from
// PARAM01_MODULO by Param01Modulo_Carregar, read directly by every subsystem for the rest of the run.
#pragma once
#include "estado/Parametros.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "shell/uEmpresaPerfil.h"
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

// Every vPar_ global and the profile-derived values below at their defaults (the company profile code of the
// main form decides vEmpresaValidaTpDoc13, vTransfObsObrigatoria and the start value of vPar_Fidelidade).
void Param01Modulo_Padroes();

// Reads every row of PARAM01_MODULO into the globals. pHomologacao is the main form's cbPafEcfHomologado:
// without it Prod01ConsultaHomologa is not taken. Failures are reported by a box; the start-up goes on.
void Param01Modulo_Carregar(TIBCConnection& pConexao, bool pHomologacao);
// The box of a settings load that failed (company or store settings).
void Parametros_AvisarFalhaDeCarga();

inline bool& vPar_NaoMostraFormaPgtoNoFecha = estado::parametros.vPar_NaoMostraFormaPgtoNoFecha;
inline std::string& vPar_NomeFantasia = estado::parametros.vPar_NomeFantasia;
inline bool& vPar_VendedorTrabQualquerFilial = estado::parametros.vPar_VendedorTrabQualquerFilial;
inline bool& vPar_RelResumoDoDiaPermiteSelData = estado::parametros.vPar_RelResumoDoDiaPermiteSelData;
inline bool& vPar_RelResumoDoDiaDestacarVendasComDesc = estado::parametros.vPar_RelResumoDoDiaDestacarVendasComDesc;
inline Currency& vPar_RelResumoDoDiaDestacarVendasComDescPerc = estado::parametros.vPar_RelResumoDoDiaDestacarVendasComDescPerc;
inline Currency& vPar_VendaParcelaMinimaCartao = estado::parametros.vPar_VendaParcelaMinimaCartao;
inline bool& vPar_RelFechamentoSomarRece01Pago = estado::parametros.vPar_RelFechamentoSomarRece01Pago;
inline bool& vPar_ReservarFundoDeCaixaParaDiaSeguinte = estado::parametros.vPar_ReservarFundoDeCaixaParaDiaSeguinte;
inline bool& vPar_FrmFechaValores_PedirSenhaDoGerente = estado::parametros.vPar_FrmFechaValores_PedirSenhaDoGerente;
inline bool& vPar_FrmFechaValores_OcutarValores = estado::parametros.vPar_FrmFechaValores_OcutarValores;
inline bool& vPar_FrmFechaValores_PedirSenhaDoGerenteTesouraria = estado::parametros.vPar_FrmFechaValores_PedirSenhaDoGerenteTesouraria;
inline bool& vPar_GRADE_UNICA = estado::parametros.vPar_GRADE_UNICA;
inline bool& vPar_GRADE_CONS_LOJAS = estado::parametros.vPar_GRADE_CONS_LOJAS;
inline bool& vPar_GradeConsEstoqLoja = estado::parametros.vPar_GradeConsEstoqLoja;
inline bool& vPar_Prod01ConsultaHomologa = estado::parametros.vPar_Prod01ConsultaHomologa;
inline bool& vPar_CONF_TRANSF = estado::parametros.vPar_CONF_TRANSF;
inline bool& vPar_ConfTransf_PorItem = estado::parametros.vPar_ConfTransf_PorItem;
inline bool& vPar_PreTransferencia = estado::parametros.vPar_PreTransferencia;
inline bool& vPar_UsarCadVales = estado::parametros.vPar_UsarCadVales;
inline bool& vPar_FrmVales_GerarParcRece01 = estado::parametros.vPar_FrmVales_GerarParcRece01;
inline bool& vPar_FrmVales_LimitarValesEntreDias = estado::parametros.vPar_FrmVales_LimitarValesEntreDias;
inline int& vPar_FrmVales_LimitarValesEntreDiasIni = estado::parametros.vPar_FrmVales_LimitarValesEntreDiasIni;
inline int& vPar_FrmVales_LimitarValesEntreDiasFim = estado::parametros.vPar_FrmVales_LimitarValesEntreDiasFim;
inline bool& vPar_FrmVales_UsarLimitesSeparados = estado::parametros.vPar_FrmVales_UsarLimitesSeparados;
inline bool& vPar_UsarCadComplementos = estado::parametros.vPar_UsarCadComplementos;
inline bool& vPar_ResumoDoDiaMostraCtaPagas = estado::parametros.vPar_ResumoDoDiaMostraCtaPagas;
inline bool& vPar_PedidoDeCompra_PrecoDeVendaParaFuturo = estado::parametros.vPar_PedidoDeCompra_PrecoDeVendaParaFuturo;
inline bool& vPar_NaoCalcularCustoNoPedCompra = estado::parametros.vPar_NaoCalcularCustoNoPedCompra;
inline bool& vPar_NaoCalcularCustoNaEntrada = estado::parametros.vPar_NaoCalcularCustoNaEntrada;
inline bool& vPar_EntradaNaoValidarTotalizadorDosItens = estado::parametros.vPar_EntradaNaoValidarTotalizadorDosItens;
inline bool& vPar_Venda_LancarProdutoSeparadoPorLinha = estado::parametros.vPar_Venda_LancarProdutoSeparadoPorLinha;
inline bool& vPar_Venda_EspelhoPed_DescMostrar = estado::parametros.vPar_Venda_EspelhoPed_DescMostrar;
inline bool& vPar_Venda_Duplicar = estado::parametros.vPar_Venda_Duplicar;
inline bool& vPar_Clie01_ConfInf = estado::parametros.vPar_Clie01_ConfInf;
inline bool& vPar_FrenteDeCaixaNoPdv = estado::parametros.vPar_FrenteDeCaixaNoPdv;
inline std::string& vPar_VendaVencidaMostrar_TipoDoc = estado::parametros.vPar_VendaVencidaMostrar_TipoDoc;
inline bool& vPar_DesabilitarValidacaoDeEAN = estado::parametros.vPar_DesabilitarValidacaoDeEAN;
inline bool& vPar_Prod01CadastrarFoto = estado::parametros.vPar_Prod01CadastrarFoto;
inline bool& vPar_Prod01ObrigarPeecherMarca = estado::parametros.vPar_Prod01ObrigarPeecherMarca;
inline bool& vPar_Prod01ObrigarPeecherArtigo = estado::parametros.vPar_Prod01ObrigarPeecherArtigo;
inline bool& vPar_Prod01ObrigarPeecherColecao = estado::parametros.vPar_Prod01ObrigarPeecherColecao;
inline bool& vPar_Prod01Descr_SugerirAtravesDaComposicao = estado::parametros.vPar_Prod01Descr_SugerirAtravesDaComposicao;
inline bool& vPar_Prod01Refe_CriarPorComp = estado::parametros.vPar_Prod01Refe_CriarPorComp;
inline bool& vPar_Prod01UsarTabelaDePreco = estado::parametros.vPar_Prod01UsarTabelaDePreco;
inline bool& vPar_Prod01UsarTabelaDePrecoNoCabecalho = estado::parametros.vPar_Prod01UsarTabelaDePrecoNoCabecalho;
inline bool& vPar_Prod01UsarControleDeComposicao = estado::parametros.vPar_Prod01UsarControleDeComposicao;
inline bool& vPar_Prod01_CorDetalhada = estado::parametros.vPar_Prod01_CorDetalhada;
inline bool& vPar_Prod01ReplicarProdutos = estado::parametros.vPar_Prod01ReplicarProdutos;
inline bool& vPar_Prod01GerarCodigoDasLacunas = estado::parametros.vPar_Prod01GerarCodigoDasLacunas;
inline bool& vPar_Prod01LocalEstoque = estado::parametros.vPar_Prod01LocalEstoque;
inline bool& vPar_Prod01AlteraPrecoRecent = estado::parametros.vPar_Prod01AlteraPrecoRecent;
inline bool& vPar_Prod01ProxVencer = estado::parametros.vPar_Prod01ProxVencer;
inline bool& vPar_Pedi01Tipo3EmAberto = estado::parametros.vPar_Pedi01Tipo3EmAberto;
inline std::string& vPar_Pedi01Tipo3PrecoField = estado::parametros.vPar_Pedi01Tipo3PrecoField;
inline bool& vPar_ParticConsultaCnpjCpfNaReceita = estado::parametros.vPar_ParticConsultaCnpjCpfNaReceita;
inline bool& vPar_Vend01ComissaoPorPremiacao = estado::parametros.vPar_Vend01ComissaoPorPremiacao;
inline bool& vPar_Clie01_LimitePorMes = estado::parametros.vPar_Clie01_LimitePorMes;
inline bool& vPar_Clie01_ObrigarCpf = estado::parametros.vPar_Clie01_ObrigarCpf;
inline bool& vPar_Clie01Marketing = estado::parametros.vPar_Clie01Marketing;
inline bool& vPar_Clie01MarketingCelular = estado::parametros.vPar_Clie01MarketingCelular;
inline bool& vPar_Clie01MarketingEmail = estado::parametros.vPar_Clie01MarketingEmail;
inline bool& vPar_Clie01MarketingEndereco = estado::parametros.vPar_Clie01MarketingEndereco;
inline bool& vPar_Clie01MarketingNascimento = estado::parametros.vPar_Clie01MarketingNascimento;
inline bool& vPar_CalcCustoUsaFatCusto = estado::parametros.vPar_CalcCustoUsaFatCusto;
inline bool& vPar_ContaPagarAutorizarPagamento = estado::parametros.vPar_ContaPagarAutorizarPagamento;
inline bool& vPar_Pedi01Tipo6EnviarRefComoCodProd = estado::parametros.vPar_Pedi01Tipo6EnviarRefComoCodProd;
inline bool& vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = estado::parametros.vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro;
inline std::string& vPar_Venda_PedidoConfirmacaoEmail = estado::parametros.vPar_Venda_PedidoConfirmacaoEmail;
inline bool& vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido = estado::parametros.vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido;
inline int& vPar_Venda_TipoComissao = estado::parametros.vPar_Venda_TipoComissao;
inline bool& vPar_FrenteDeCaixa_BloquearDarDesconto = estado::parametros.vPar_FrenteDeCaixa_BloquearDarDesconto;
inline bool& vPar_FrenteDeCaixa_BloquearComEncomendasPendentes = estado::parametros.vPar_FrenteDeCaixa_BloquearComEncomendasPendentes;
inline bool& vPar_FrenteDeCaixa_BloquearClienteComChequeDevolvido = estado::parametros.vPar_FrenteDeCaixa_BloquearClienteComChequeDevolvido;
inline bool& vPar_NaoPermitirDescontoEmPromocao = estado::parametros.vPar_NaoPermitirDescontoEmPromocao;
inline bool& vPar_Tef_NaoMostrarVersaoNoComprovante = estado::parametros.vPar_Tef_NaoMostrarVersaoNoComprovante;
inline bool& vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc = estado::parametros.vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc;
inline bool& vPar_FrenteDeCaixa_RetiradasPrintNFCe = estado::parametros.vPar_FrenteDeCaixa_RetiradasPrintNFCe;
inline std::string& vPar_FrenteDeCaixa_ConsgnadoObs = estado::parametros.vPar_FrenteDeCaixa_ConsgnadoObs;
inline bool& vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir = estado::parametros.vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir;
inline bool& vPar_FrenteDeCaixa_BloquearClientesComConsignadoPendente = estado::parametros.vPar_FrenteDeCaixa_BloquearClientesComConsignadoPendente;
inline bool& vPar_FrenteDeCaixa_ConsgnadoImprimirNFe = estado::parametros.vPar_FrenteDeCaixa_ConsgnadoImprimirNFe;
inline bool& vPar_Venda_ValeSemCupom = estado::parametros.vPar_Venda_ValeSemCupom;
inline int& vPar_Venda_ValeDiaVencto = estado::parametros.vPar_Venda_ValeDiaVencto;
inline Currency& vPar_Venda_ValePresente_VlMin = estado::parametros.vPar_Venda_ValePresente_VlMin;
inline Currency& vPar_Venda_ValePresente_VlMAx = estado::parametros.vPar_Venda_ValePresente_VlMAx;
inline int& vPar_Venda_ValePresente_ValQtDias = estado::parametros.vPar_Venda_ValePresente_ValQtDias;
inline bool& vPar_Venda_SepararEmAmbientes = estado::parametros.vPar_Venda_SepararEmAmbientes;
inline bool& vPar_Venda_F5Pedido = estado::parametros.vPar_Venda_F5Pedido;
inline bool& vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe = estado::parametros.vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe;
inline bool& vPar_FrenteDeCaixa_TrocaNoDescontoComCupom = estado::parametros.vPar_FrenteDeCaixa_TrocaNoDescontoComCupom;
inline bool& vPar_Venda_CpfComoClienteAuto = estado::parametros.vPar_Venda_CpfComoClienteAuto;
inline bool& vPar_Venda_HabilitarTelaSimplificada = estado::parametros.vPar_Venda_HabilitarTelaSimplificada;
inline bool& vPar_RelMapaDeVendasSoTotais_OcutarDetalhe = estado::parametros.vPar_RelMapaDeVendasSoTotais_OcutarDetalhe;
inline bool& vPar_Encomenda_Abrir = estado::parametros.vPar_Encomenda_Abrir;
inline bool& vPar_FixarVendedor0001 = estado::parametros.vPar_FixarVendedor0001;
inline bool& vPar_FrmLocacao = estado::parametros.vPar_FrmLocacao;
inline bool& vPar_TpNegAutoEscola = estado::parametros.vPar_TpNegAutoEscola;
inline bool& vPar_ECommerce = estado::parametros.vPar_ECommerce;
inline bool& vPar_Usuario_DesativarSenhaMd5 = estado::parametros.vPar_Usuario_DesativarSenhaMd5;
inline bool& vPar_Usuario_SenhaExpirar = estado::parametros.vPar_Usuario_SenhaExpirar;
inline int& vPar_Usuario_SenhaExpirarQtMeses = estado::parametros.vPar_Usuario_SenhaExpirarQtMeses;
inline bool& vPar_Venda_NFeComDescontoSimulado = estado::parametros.vPar_Venda_NFeComDescontoSimulado;
inline bool& vPar_Venda_NFeComDescontoSimuladoPor = estado::parametros.vPar_Venda_NFeComDescontoSimuladoPor;
inline std::string& vPar_servidor_http = estado::parametros.vPar_servidor_http;
inline std::string& vPar_idConexao = estado::parametros.vPar_idConexao;
inline bool& vPar_Fidelidade = estado::parametros.vPar_Fidelidade;
inline bool& vPar_Fidelidade_Funcionario = estado::parametros.vPar_Fidelidade_Funcionario;
inline bool& vPar_Fidelidade_CnpjCpf = estado::parametros.vPar_Fidelidade_CnpjCpf;
inline int& vPar_Fidelidade_ValQtMeses = estado::parametros.vPar_Fidelidade_ValQtMeses;
inline Currency& vPar_Fidelidade_VlVndPorBonus = estado::parametros.vPar_Fidelidade_VlVndPorBonus;
inline Currency& vPar_Fidelidade_VlPorBonus = estado::parametros.vPar_Fidelidade_VlPorBonus;
inline bool& vPar_Fidelidade_BonusPorProduto = estado::parametros.vPar_Fidelidade_BonusPorProduto;
inline bool& vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc = estado::parametros.vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc;
inline bool& vPar_Fidelidade_BonusPorProdutoBonusNaPromocao = estado::parametros.vPar_Fidelidade_BonusPorProdutoBonusNaPromocao;
inline Currency& vPar_Fidelidade_PercBonusPorProd01 = estado::parametros.vPar_Fidelidade_PercBonusPorProd01;
inline bool& vPar_Fidelidade_BonusPontoFechado = estado::parametros.vPar_Fidelidade_BonusPontoFechado;
inline bool& vPar_Fidelidade_NaoImprimirComprovante = estado::parametros.vPar_Fidelidade_NaoImprimirComprovante;
inline bool& vPar_Loja01Cc_CaixaLojaUnificado = estado::parametros.vPar_Loja01Cc_CaixaLojaUnificado;
inline int& vPar_Loja01Cc_CaixaLojaUnificado_Conta = estado::parametros.vPar_Loja01Cc_CaixaLojaUnificado_Conta;

// Set by the loader without a row of their own.
inline int& vPar_Qtda01EstoqueQtCasas = estado::parametros.vPar_Qtda01EstoqueQtCasas;
inline bool& vEmpresaValidaTpDoc13 = estado::parametros.vEmpresaValidaTpDoc13;
inline bool& vTransfObsObrigatoria = estado::parametros.vTransfObsObrigatoria;
inline bool& vRelResumoComFreteETroca = estado::parametros.vRelResumoComFreteETroca;
inline bool& vPar_VendaComNFe = estado::parametros.vPar_VendaComNFe;
inline bool& vPar_Venda_AguardarConfirmacaoPrecoMenor = estado::parametros.vPar_Venda_AguardarConfirmacaoPrecoMenor;
inline bool& vConsignacaoAtiva = estado::parametros.vConsignacaoAtiva;

} // namespace shell
