// TiposNFe.h - the enumerations of the NF-e 4.00 documents (tax situation codes, payment forms, card brands,
// model, emission, environment...) and their texts in the layout.
#pragma once
#include <string>

namespace dfe {

enum TpcnModeloDF { moNFe, moNFCe };
enum TpcnTipoAmbiente { taProducao, taHomologacao };
// tpEmis 1 normal, 2 FS-IA, 3 SCAN (no longer in use), 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS, 9 NFC-e off-line.
enum TpcnTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teOffLine };
enum TpcnTipoNFe { tnEntrada, tnSaida };
enum TpcnDestinoOperacao { doInterna, doInterestadual, doExterior };
// tpImp 0 none, 1 portrait, 2 landscape, 3 simplified, 4 NFC-e DANFE, 5 NFC-e in an electronic message.
enum TpcnTipoImpressao { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
enum TpcnFinalidadeNFe { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
enum TpcnConsumidorFinal { cfNao, cfConsumidorFinal };
// indPres 0 not applicable, 1 present, 2 internet, 3 phone, 4 delivery, 5 outside the shop, 9 other.
enum TpcnPresencaComprador { pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio,
                             pcPresencialForaDoEstabelecimento, pcOutros };
enum TpcnIntermediador { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
enum TpcnProcessoEmissao {
    peAplicativoContribuinte,
    peAvulsaFisco,
    peAvulsaContribuinte,
    peContribuinteAplicativoFisco
};
// CRT 1 simples nacional, 2 simples with excess of gross revenue, 3 normal regime, 4 MEI.
enum TpcnCRT { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
enum TpcnIndicadorIE { inContribuinte, inIsento, inNaoContribuinte };
enum TpcnModalidadeFrete { mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente,
                           mfProprioDestinatario, mfSemFrete };
enum TpcnIndicadorPagamento { ipVista, ipPrazo, ipNenhum };
enum TpcnTipoIntegracaoPagamento { tiPagIntegrado, tiPagNaoIntegrado };

enum TpcnOrigemMercadoria { oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
                            oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
                            oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
                            oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70 };
// modBC of ICMS: 0 margin, 1 list price, 2 maximum price, 3 operation value.
enum TpcnDeterminacaoBaseIcms { dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao };
// modBCST: 0 maximum price, 1 negative list, 2 positive list, 3 neutral list, 4 margin, 5 list price, 6 operation
// value.
enum TpcnDeterminacaoBaseIcmsST { dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra,
                                  dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao };

enum TCSTIcms { cst00, cst02, cst10, cst15, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst53, cst60,
                cst61, cst70, cst80, cst81, cst90 };
enum TCSOSNIcms { csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500,
                  csosn900 };
enum TpcnCstIpi { ipi00, ipi01, ipi02, ipi03, ipi04, ipi05, ipi49, ipi50, ipi51, ipi52, ipi53, ipi54, ipi55,
                  ipi99 };
enum TCSTPis { pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52,
               pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71,
               pis72, pis73, pis74, pis75, pis98, pis99 };
enum TCSTCofins { cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52,
                  cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71,
                  cof72, cof73, cof74, cof75, cof98, cof99 };

enum TpcnBandeiraCartao { bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard,
                          bcAura, bcCabal, bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard,
                          bcGreenCard, bcHiper, bcJcB, bcMais, bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo,
                          bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros };
enum TpcnFormaPagamento { fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao,
                          fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil,
                          fpBoletoBancario, fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario,
                          fpProgramaFidelidade, fpPagamentoInstantaneoEstatico, fpCreditoEmLojaPorDevolucao,
                          fpFalhaHardware, fpSemPagamento, fpOutro };

// Each enumeration's code in the layout ("55", "1", "060"...), and back: a text of no member gives false and
// leaves the value as it was.
std::string ModeloDF_Texto(TpcnModeloDF v);
bool ModeloDF_DeTexto(const std::string& t, TpcnModeloDF& v);
std::string TipoAmbiente_Texto(TpcnTipoAmbiente v);
bool TipoAmbiente_DeTexto(const std::string& t, TpcnTipoAmbiente& v);
std::string TipoEmissao_Texto(TpcnTipoEmissao v);
bool TipoEmissao_DeTexto(const std::string& t, TpcnTipoEmissao& v);
std::string TipoNFe_Texto(TpcnTipoNFe v);
bool TipoNFe_DeTexto(const std::string& t, TpcnTipoNFe& v);
std::string DestinoOperacao_Texto(TpcnDestinoOperacao v);
bool DestinoOperacao_DeTexto(const std::string& t, TpcnDestinoOperacao& v);
std::string TipoImpressao_Texto(TpcnTipoImpressao v);
bool TipoImpressao_DeTexto(const std::string& t, TpcnTipoImpressao& v);
std::string FinalidadeNFe_Texto(TpcnFinalidadeNFe v);
bool FinalidadeNFe_DeTexto(const std::string& t, TpcnFinalidadeNFe& v);
std::string ConsumidorFinal_Texto(TpcnConsumidorFinal v);
bool ConsumidorFinal_DeTexto(const std::string& t, TpcnConsumidorFinal& v);
std::string PresencaComprador_Texto(TpcnPresencaComprador v);
bool PresencaComprador_DeTexto(const std::string& t, TpcnPresencaComprador& v);
std::string Intermediador_Texto(TpcnIntermediador v);
bool Intermediador_DeTexto(const std::string& t, TpcnIntermediador& v);
std::string ProcessoEmissao_Texto(TpcnProcessoEmissao v);
bool ProcessoEmissao_DeTexto(const std::string& t, TpcnProcessoEmissao& v);
std::string CRT_Texto(TpcnCRT v);
bool CRT_DeTexto(const std::string& t, TpcnCRT& v);
std::string IndicadorIE_Texto(TpcnIndicadorIE v);
bool IndicadorIE_DeTexto(const std::string& t, TpcnIndicadorIE& v);
std::string ModalidadeFrete_Texto(TpcnModalidadeFrete v);
bool ModalidadeFrete_DeTexto(const std::string& t, TpcnModalidadeFrete& v);
std::string IndicadorPagamento_Texto(TpcnIndicadorPagamento v);
bool IndicadorPagamento_DeTexto(const std::string& t, TpcnIndicadorPagamento& v);
std::string TipoIntegracaoPagamento_Texto(TpcnTipoIntegracaoPagamento v);
bool TipoIntegracaoPagamento_DeTexto(const std::string& t, TpcnTipoIntegracaoPagamento& v);
std::string OrigemMercadoria_Texto(TpcnOrigemMercadoria v);
bool OrigemMercadoria_DeTexto(const std::string& t, TpcnOrigemMercadoria& v);
std::string DeterminacaoBaseIcms_Texto(TpcnDeterminacaoBaseIcms v);
bool DeterminacaoBaseIcms_DeTexto(const std::string& t, TpcnDeterminacaoBaseIcms& v);
std::string DeterminacaoBaseIcmsST_Texto(TpcnDeterminacaoBaseIcmsST v);
bool DeterminacaoBaseIcmsST_DeTexto(const std::string& t, TpcnDeterminacaoBaseIcmsST& v);
// Two digits without the origin ("00", "60"); CSOSN three ("102").
std::string CSTIcms_Texto(TCSTIcms v);
bool CSTIcms_DeTexto(const std::string& t, TCSTIcms& v);
std::string CSOSNIcms_Texto(TCSOSNIcms v);
bool CSOSNIcms_DeTexto(const std::string& t, TCSOSNIcms& v);
std::string CstIpi_Texto(TpcnCstIpi v);
bool CstIpi_DeTexto(const std::string& t, TpcnCstIpi& v);
std::string CSTPis_Texto(TCSTPis v);
bool CSTPis_DeTexto(const std::string& t, TCSTPis& v);
std::string CSTCofins_Texto(TCSTCofins v);
bool CSTCofins_DeTexto(const std::string& t, TCSTCofins& v);
// tBand ("01" Visa ... "99" others) and tPag ("01" cash ... "99" others).
std::string BandeiraCartao_Texto(TpcnBandeiraCartao v);
bool BandeiraCartao_DeTexto(const std::string& t, TpcnBandeiraCartao& v);
std::string FormaPagamento_Texto(TpcnFormaPagamento v);
bool FormaPagamento_DeTexto(const std::string& t, TpcnFormaPagamento& v);
// The names shown on the DANFE and in messages ("Cartão de Crédito", "Visa", "NFC-e").
std::string FormaPagamento_Descricao(TpcnFormaPagamento v);
std::string BandeiraCartao_Descricao(TpcnBandeiraCartao v);
std::string ModeloDF_Descricao(TpcnModeloDF v);

} // namespace dfe
