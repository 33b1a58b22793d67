// ComponenteBoleto.h - the boleto component of a store account: bank, beneficiary, configuration and titles; it
// draws the boletos (barcode, digitable line, PIX code) as report pages to the printer or a PDF file and sends
// the titles to the bank's web service (registration, write-off), keeping one answer per title.
#pragma once
#include "plataforma/boleto/Bancos.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace boleto {

enum TAceite { atSim, atNao };
enum TPessoa { pFisica, pJuridica };
enum TLayoutBoleto { lPadrao, lPadraoEntrega2, lPadraoPIX };
enum TAmbienteWS { tawsProducao, tawsHomologacao };
enum TOperacaoWS { tpInclui = 0, tpAltera = 1, tpBaixa = 2, tpConsulta = 3 };
enum TCodigoMoraJuros { cjIsento, cjValorDia, cjValorMensal, cjTaxaMensal };
enum TTipoOcorrencia { toRemessaRegistrar, toRemessaBaixar };
enum TTipoPagamento { tpNao_Aceita_Valor_Divergente, tpAceita_Qualquer_Valor };
enum TSSLType { LT_all, LT_TLSv1_2 };
enum TLogNivel { logNenhum, logSimples, logParanoico };
enum TIdentDistribuicao { tbBancoDistribui, tbCliDistribui };
enum TTipoChavePIX { tchNenhuma, tchCPF, tchCNPJ, tchEmail, tchCelular, tchAleatoria };
enum TIntegradoraBoleto { tibNenhum };

struct TBancoBoleto {
    TTipoCobranca TipoCobranca = cobNenhum;
    int CasasDecimaisMoraJuros = 2;
    int LayoutVersaoArquivo = 0;
    int LayoutVersaoLote = 0;
    std::string LocalPagamento, CIP, DensidadeGravacao;
    std::string Numero() const { return Banco_Numero(TipoCobranca); }
    int TamanhoMaximoNossoNum() const { return Banco_TamanhoMaximoNossoNum(TipoCobranca); }
};

// Credentials of the bank's web service: secrets, sent to the bank only, never logged or shown.
struct TCedenteWS {
    std::string ClientID, ClientSecret, KeyUser, Scope;
    bool IndicadorPix = false;
};

struct TCedente {
    std::string Agencia, AgenciaDigito, Conta, ContaDigito, Convenio, Modalidade, CodigoCedente;
    std::string FantasiaCedente, Nome, CNPJCPF, Logradouro, Bairro, Cidade, UF, CEP, Complemento, Telefone;
    TPessoa TipoInscricao = pJuridica;
    TIdentDistribuicao IdentDistribuicao = tbBancoDistribui;
    TTipoChavePIX TipoChavePIX = tchNenhuma;
    TIntegradoraBoleto IntegradoraBoleto = tibNenhum;
    TCedenteWS CedenteWS;
};

struct TWebServiceBoleto {
    TAmbienteWS Ambiente = tawsHomologacao;
    // PEM certificate and key of the account (files); the bytes may be given instead and are used first.
    std::string ArquivoCRT, ArquivoKEY, CertificadoPem, ChavePem;
    bool UseCertificateHTTP = false;
    TSSLType SSLType = LT_all;
    int TimeOut = 30000;
    std::string VersaoDF;
    TOperacaoWS Operacao = tpInclui;
    std::string StoreName = "My";
    // The service's address (its token is asked at "/oauth/token", titles at "/boletos") and a PEM file of the
    // authorities trusted for it (empty: the system's).
    std::string Endereco, CertificadosCA;
};

struct TConfiguracoesBoleto {
    struct {
        TLogNivel LogNivel = logNenhum;
        std::string PathGravarRegistro;
    } Arquivos;
    TWebServiceBoleto WebService;
};

struct TSacado {
    std::string NomeSacado, CNPJCPF, Logradouro, Bairro, Cidade, UF, CEP, Email;
    TPessoa Pessoa = pFisica;
};

struct TTitulo {
    TDateTime Vencimento = 0, DataLimitePagto = 0, DataDocumento = 0, DataProcessamento = 0;
    std::string NumeroDocumento, SeuNumero, EspecieDoc, EspecieMod, Carteira, NossoNumero;
    TAceite Aceite = atNao;
    Currency ValorDocumento, ValorMoraJuros, ValorDesconto;
    double PercentualMulta = 0;
    TDateTime DataMoraJuros = 0, DataDesconto = 0, DataMulta = 0, DataProtesto = 0;
    std::string QrCodeEmv;  // the PIX copy-and-paste code
    TSacado Sacado;
    std::string LocalPagamento;
    TCodigoMoraJuros CodigoMoraJuros = cjIsento;
    TTipoOcorrencia OcorrenciaOriginal = toRemessaRegistrar;
    std::string Instrucao1;
    int QtdePagamentoParcial = 0;
    TTipoPagamento TipoPagamento = tpNao_Aceita_Valor_Divergente;
    Currency ValorMinPagamento, ValorMaxPagamento;
    double PercentualMinPagamento = 0, PercentualMaxPagamento = 0;
    std::vector<std::string> Mensagem;
    std::string ArquivoLogoEmp;
    bool Verso = false;
};

struct TRejeicao {
    std::string Codigo, Mensagem, Versao, Ocorrencia;
};

// The bank's answer to one title.
struct TRetornoWeb {
    long HTTPResultCode = 0;
    std::string JSON;
    std::vector<TRejeicao> ListaRejeicao;
    struct {
        std::string NossoNumero, SeuNumero, CodBarras, LinhaDig, EMV;
    } DadosRet;
};

struct TRelatorioBoleto {
    std::string DirLogo;
    std::string NomeArquivo = "boleto.pdf";
    TLayoutBoleto LayOut = lPadraoEntrega2;
    int NovaEscala = 100, MargemEsquerda = 0, MargemDireita = 0;
    std::string SoftwareHouse;
    bool MostrarSetup = false;
    std::string Impressora;  // empty: the default printer
};

class TACBrBoleto {
public:
    TBancoBoleto Banco;
    TCedente Cedente;
    TConfiguracoesBoleto Configuracoes;
    TRelatorioBoleto Relatorio;
    std::vector<TTitulo> ListadeBoletos;
    std::vector<TRetornoWeb> ListaRetornoWeb;
    std::string DirArqRemessa, DirArqRetorno, NomeArqRetorno;
    bool LerNossoNumeroCompleto = true;
    bool RemoveAcentosArqRemessa = false;
    // Status codes and ids of the web exchanges (never their bodies, headers or credentials).
    std::function<void(const std::string&)> AoRegistrarLog;

    TTitulo& CriarTituloNaLista();
    TContaBoleto Conta() const;

    // Raise ELayoutBoleto for a bank not laid out or fields that do not fit.
    std::string NossoNumeroImpresso(const TTitulo& t) const;
    std::string CodigoBarras(const TTitulo& t) const;
    std::string LinhaDigitavel(const TTitulo& t) const;

    // One page per title; the same failures.
    TQRDocumento Documento() const;
    // Writes every title to Relatorio.NomeArquivo (a folder-less name goes to PathGravarRegistro).
    void GerarPDF();
    void Imprimir();

    // Each title to the bank in the operation of Configuracoes.WebService.Operacao; one answer per title in
    // ListaRetornoWeb, in the titles' order. True when every title was accepted.
    bool Enviar();

private:
    void Log(const std::string& texto) const;
};

} // namespace boleto
