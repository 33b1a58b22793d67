// uFrmEntradaDeProdutos_NFeOnlineDistribuicao.h - the download of the documents that suppliers issued to the
// station's store: at most one download an hour per store across its stations (a control row of PEDI01 claimed
// in one statement), each document's full XML saved as a file, every document registered as an order of kind
// '#' with its XML in NOTA01, and the documents still without their full XML acknowledged to the tax authority
// (ciência da operação) in batches of 20, so that their full text comes on a later download. Plain: no box, the
// log through a callback.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/dfe/DistribuicaoDFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace acompanhamento {

inline constexpr const char* cSufixoControleDFe = "99999999";
inline constexpr int cLoteCiencia = 20;
inline constexpr int cDiasDocumentosRecentes = 90;
inline constexpr int cEsperaFimDownloadMs = 10000;
inline constexpr int cPausaRegistroMs = 50;
inline constexpr const char* cMsgDownloadFalhou = "Não foi possível fazer o download da NFe do fornecedor, \r\n";

// One document of the store known in this run (the list cdsNotaCons).
struct TNotaCons {
    int Ordem = 0;
    std::string Id;        // the '#' order it is registered under; empty until registered
    std::string Situacao;  // "1" authorised, "2" denied, "3" cancelled
    std::string Pedido;    // an order of kind 1, 2, 3, 5 or 6 with the same key
    std::string Loja;
    int Numero = 0;
    std::string Serie;
    TDateTime dhRecbto = 0;
    std::string Chave, NSU, Nome, CnpjCpf, IE;
    Currency Valor;
    std::string XmlSalvo;  // the file of its full XML; empty when its folder could not be made
};

// The number and series of a key: characters 26 to 34 without leading zeros ("000012345" is 12345), 23 to 25.
int ChaveDFe_Numero(const std::string& pChave);
std::string ChaveDFe_Serie(const std::string& pChave);

// The outcome of the claim of the store's control row.
enum class TControleDFe { Tomado, Recente, Conflito };

class TDistribuicaoDFeLoja {
public:
    using TLog = std::function<void(const std::string& pTexto, bool pPularLinha)>;

    // On the office connection, for the store; the log gets the run's failures.
    TDistribuicaoDFeLoja(TFDConnection& pConexao, std::string pLoja, TLog pLog);

    // Without a key: the periodic download of the store (control row, recent documents, the service by last
    // number, registration, acknowledgements). With a key: that one document only. True when the run reached
    // its end.
    bool NFeDistribuicaoDFe(const std::string& pChave);

    // The document of the row into its '#' order and NOTA01 row, in one transaction with the order's number
    // drawn inside it; pXmlCompleto the full document when it came whole, else empty (XMLDEST null). An Id
    // empty takes the order already registered for the key in the store, else a new number. True when saved;
    // the row then carries its Id.
    bool Documento_Registrar(TNotaCons& pLinha, const std::string& pXmlCompleto);

    // The acknowledgements of the list's documents whose file is missing and whose situation is "1" or empty,
    // 20 to a batch; a batch whose component cannot be prepared stops them. The answers are not examined.
    void Manifestacao_Enviar();

    // The one-hour claim: the control row stamped now when its stamp is over an hour old or of another day,
    // or made when missing, in one statement of its own transaction.
    TControleDFe Controle_Tomar();
    // The stamp again with the service's last number, in its own transaction; false (logged) when it failed.
    bool Controle_Gravar(const std::string& pNSU);
    std::string ControleChave() const { return m_loja + cSufixoControleDFe; }

    // The file of a document's full XML: year and month of its receipt under the download folder, created when
    // asked; empty when the key is not one (44 digits, its check digit right) or the folder could not be made.
    std::string Arquivo(const std::string& pChave, TDateTime pRecebimento, bool pCriar) const;

    const std::vector<TNotaCons>& cdsNotaCons() const { return m_lista; }
    // The last number the registered rows or the service gave (the next request's).
    const std::string& UltimoNSU() const { return m_ultNSU; }
    // How many acknowledgement batches were sent in this object's life.
    int LotesEnviados() const { return m_lotes; }

private:
    bool DocumentosRecentes();
    bool Documento_Processar(const dfe::TDocZip& pDoc);
    std::string PedidoDaChave(const std::string& pChave);
    TNotaCons* Procurar(const std::string& pChave);
    bool Loja_Dados(int& pCUF, std::string& pCnpj) const;
    void Log(const std::string& pTexto, bool pPularLinha = false) const;

    TFDConnection& m_conexao;
    std::string m_loja;
    TLog m_log;
    std::vector<TNotaCons> m_lista;
    std::string m_ultNSU;
    int m_lotes = 0;
};

} // namespace acompanhamento
