// uTrnCentreArquivos.h - the texts the system and the TransactionCentre client exchange: the client's operators
// file, the four requests (0100 pre-authorisation, 0200 sale, 0202 confirmation, 0420 annulment) and the answer,
// as lines "ccc-iii = value". Plain functions over values; the module (uDmTrnCentre) moves the files.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <array>
#include <string>
#include <vector>

namespace farmacia {

// The client's list of card operators, in its folder.
inline constexpr const char* cTrnCentreOperadoras = "TCTB_OPR.TXT";
// Items per answer and per 0200 request; receipt lines of an answer.
inline constexpr int cTrnCentreItens = 12;
inline constexpr int cTrnCentreComprovanteLinhas = 999;
// A pre-authorisation whose answers keep announcing more (900-000 "1") is given up after this many further
// exchanges, so that a client that never stops cannot hold the cash desk.
inline constexpr int cTrnCentreContinuacoesMax = 20;

// The table of the operators (its fields as the file's columns) and the file's lines, as bytes in the code page,
// loaded into it, emptied first; texts trimmed, numbers 0 when they are not numbers. Blank lines are skipped.
void TrnCentre_CriarOperadoras(TClientDataSet& cds);
void TrnCentre_OperadorasCarregar(const std::vector<std::string>& pLinhas, TClientDataSet& cds);

// One line: "ccc-iii = value".
std::string TrnCentre_Linha(int pCampo, int pIndice, const std::string& pValor);
// Whole cents of an amount, truncated, seven digits: 12.345 -> "0001234".
std::string TrnCentre_Valor(Currency pValor);

// What every request carries: the store's CNPJ and the moment of the request.
struct TTrnCentreEnvio {
    std::string Cnpj;
    TDateTime Momento = 0;
};

// 0100: the entry trimmed goes to 012-000 when it is at most 12 characters and no CPF, to 953-000 when it is a
// CPF of 11 digits or longer than 12 characters (a card).
std::vector<std::string> TrnCentre_Req0100(const TTrnCentreEnvio& pEnvio, int pSequencia,
                                           const std::string& pOperadora, const std::string& pEntrada);

// The query's answer row a sale, its confirmation and its annulment are sent under.
struct TTrnCentreTransacao {
    int NsuEstabelecimento = 0;
    std::string NsuAdministradora;
    std::string VMS;
    std::string Cartao;
};

struct TTrnCentreItemEnvio {
    std::string Ean;
    int Qtdade = 0;
    Currency Pmc;
    Currency PrecoDeVenda;
};

// 0200: one batch of at most cTrnCentreItens items numbered from 000; pContinua: more batches follow.
std::vector<std::string> TrnCentre_Req0200(const TTrnCentreEnvio& pEnvio, const TTrnCentreTransacao& pTransacao,
                                           const std::string& pDocumento, bool pContinua,
                                           const std::vector<TTrnCentreItemEnvio>& pItens);
// 0202 (confirmation) and 0420 (annulment): the header of the transaction only. The 0420's 012-000 is the
// administrator NSU of the last answer read.
std::vector<std::string> TrnCentre_Req0202(const TTrnCentreEnvio& pEnvio, const TTrnCentreTransacao& pTransacao);
std::vector<std::string> TrnCentre_Req0420(const TTrnCentreEnvio& pEnvio, const TTrnCentreTransacao& pTransacao,
                                           const std::string& pNsuAdministradoraUltima);
// The document number of a sale: trimmed, ten digits.
std::string TrnCentre_Documento(const std::string& pNumDoDocumentoFiscal);

// The answer variables; Limpar empties them all but vVlTransacaoPagamento, which keeps its last value.
struct TTrnCentreResposta {
    std::string vCodigoMensagem, vCodigoProcesso;
    int vNsuEstabelecimento = 0;
    std::string vVMS, vNsuAdministradora, vCodigoFormatoMensagem, vCnpjEstabelecimento, vCodigoTerminal,
        vDataHotaTransmissao, vInstrucaoParaAtendente, vStatusMensagem, vMoeda;
    Currency vVlTransacaoPagamento, vPrecoLiquidoTotal, vAReceberAVistaTotal;
    std::string vCpfCnpj;
    int vLote = 0, vCodigoDaAutorizacao = 0;
    std::string vParametroParaTelaComplementar;
    int vComprovanteQtLn = 0;
    std::vector<std::string> vComprovanteTexto = std::vector<std::string>(cTrnCentreComprovanteLinhas);
    std::string vIndicadorDeContinuacao;
    int vItensQtAprovados = 0;
    std::array<std::string, cTrnCentreItens> vEan{}, vU{}, vStatus{}, vCodProd{}, vNumero{};
    std::array<int, cTrnCentreItens> vQt{};
    std::array<Currency, cTrnCentreItens> vPrecoBruto{}, vPrecoLiquido{}, vValorRecolherAVista{}, vDesconto{};
    bool vStatusMsg_SolDados = false, vStatusMsg_SolDadosCompl = false, vStatusMsg_Encerrar = false,
         vStatusMsg_ObrigaLeituraDoCartao = false, vStatusMsg_PermiteInfProd = false;

    void Limpar();
};

// Reads the answer's lines into pResposta (cleared first); lines of other codes are skipped. False, with the
// reason in pErro, when an integer field other than 001-000, an amount or an index is not a number, or an index
// lies beyond its slots: the answer is then not used.
bool TrnCentre_RespostaLer(const std::vector<std::string>& pLinhas, TTrnCentreResposta& pResposta,
                           std::string& pErro);

// 009-000 trimmed as an integer; -1 when absent or not a number.
int TrnCentre_Status(const TTrnCentreResposta& pResposta);
enum class TTrnCentreStatus { Aceita, Recusada, NaoEfetivada };
// 99 not effected, 41 or more refused, anything else (a missing status too) accepted.
TTrnCentreStatus TrnCentre_StatusRegra(int pStatus);

// The price a program item is sold at, with the store's promotion P, its list price V and the program's net price
// L: P when above 0 and below V and below L (or L not positive), else V when above 0 and below L (or L not
// positive), else L. pZerarPromocao / pZerarDesconto: the row's promotion and product discount become 0.
Currency TrnCentre_PrecoEscolher(Currency pPromocao, Currency pVenda, Currency pLiquido, bool& pZerarPromocao,
                                 bool& pZerarDesconto);

// The holder's entries on the screen: operator, card and the two extra fields where the operator has them.
struct TTrnCentreCampoExtra {
    bool Visivel = false;
    std::string Nome;
    int Minimo = 0, Maximo = 0;
    std::string Texto;
};
enum class TTrnCentrePortadorFalta { Nenhuma, CampoExtraVazio, Operadora, Cartao, CampoExtraTamanho };
struct TTrnCentrePortadorConferencia {
    TTrnCentrePortadorFalta Falta = TTrnCentrePortadorFalta::Nenhuma;
    int Campo = 0;         // the extra field concerned, 1 or 2
    std::string Mensagem;  // empty when the screen only moves the focus
};
TTrnCentrePortadorConferencia TrnCentre_PortadorConferir(const std::string& pOperadora, const std::string& pCartao,
                                                         const TTrnCentreCampoExtra& pCampo1,
                                                         const TTrnCentreCampoExtra& pCampo2);

} // namespace farmacia
