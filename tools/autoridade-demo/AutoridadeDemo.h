// AutoridadeDemo.h - a demonstration tax authority on 127.0.0.1 for the demo store: the NF-e 4.00 services of the
// homologation environment (tpAmb 2) over HTTPS with the store's certificate. Each lot is checked against the
// schema and each document's signature against the certificate it carries, whose CNPJ must be the issuer's, and by
// the authority's payment rules (865 payments below the total, 392 a card group integrated without its acquirer);
// a sound document is authorised and its protocol kept for the protocol query; a cancellation event is registered
// once (a second one is a duplicate) and the query then answers the document cancelled. The national
// environment's distribution gives each store the documents issued to it, by number or by key, and takes the
// recipient's manifest events; from its start it holds one authorised document of a demo supplier to store 01.
// The MDF-e 3.00 services authorise a manifest checked as a document is (schema, signature, issuer), register its
// closing and cancellation once each and answer its status. Nothing it answers has fiscal value.
#pragma once
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/AutoridadeMDFeFalsa.h"
#include <map>
#include <mutex>
#include <string>
#include <vector>

class AutoridadeDemo {
public:
    // On porta (0: a free one); esquemas is the folder of the NF-e 4.00 schema files, the MDF-e 3.00 ones in its
    // sibling "mdfe-3.00" (manifests go unchecked by schema without it). Raises std::runtime_error when the port
    // cannot be taken, the folder has no lot schema or the supplier's document cannot be made.
    AutoridadeDemo(int porta, const std::string& esquemas);

    // The key of the supplier's document held for store 01.
    const std::string& ChaveDoFornecedor() const { return m_chaveFornecedor; }

    int Porta() const { return m_servidor.Porta(); }
    // The PEM file of the server's certificate, for the stations to trust.
    std::string Certificado() const { return m_servidor.Certificado(); }
    std::string Url(const std::string& caminho) const { return m_servidor.Url(caminho); }
    // Told of every request and its answer, on the serving thread, before the answer goes out.
    void Observar(AutoridadeFiscalFalsa::Observador o) { m_servidor.Observar(std::move(o)); }

    // The answer to one document: its protocol's cStat (100 authorised) and, for a refusal, why.
    struct Exame {
        int cStat = 100;
        std::string motivo;
    };
    // Checks one signed NFe element as sent in a lot.
    static Exame Examinar(const std::string& nfe);

private:
    AutoridadeFiscalFalsa::Resposta Autorizar(const AutoridadeFiscalFalsa::Pedido& p);
    AutoridadeFiscalFalsa::Resposta RetornoDoLote(const AutoridadeFiscalFalsa::Pedido& p);
    AutoridadeFiscalFalsa::Resposta Consultar(const AutoridadeFiscalFalsa::Pedido& p);
    AutoridadeFiscalFalsa::Resposta Evento(const AutoridadeFiscalFalsa::Pedido& p);
    std::string Protocolo(const std::string& chave, const Exame& e, const std::string& digVal);
    std::string NumeroDeProtocolo(const char* prefixo);
    void PublicarDoFornecedor(const std::string& esquemas);
    AutoridadeFiscalFalsa::Resposta Manifestacao(const AutoridadeFiscalFalsa::Pedido& p);
    AutoridadeFiscalFalsa::Resposta MDFeRecepcao(const AutoridadeFiscalFalsa::Pedido& p);
    AutoridadeFiscalFalsa::Resposta MDFeEvento(const AutoridadeFiscalFalsa::Pedido& p);
    AutoridadeFiscalFalsa::Resposta MDFeConsulta(const AutoridadeFiscalFalsa::Pedido& p);

    std::string m_esquemaLote;
    std::string m_esquemaMDFe;  // empty: manifests not checked by schema
    std::string m_chaveFornecedor;
    AutoridadeFiscalFalsa m_servidor;
    std::mutex m_trava;
    long long m_numero = 0;                          // the last protocol and receipt number given
    std::map<std::string, std::string> m_autorizadas;  // key -> protNFe of an authorised document
    std::map<std::string, std::string> m_lotes;        // receipt -> protocols of an asynchronous lot
    std::map<std::string, std::string> m_canceladas;   // key -> retEvento of its registered cancellation
    std::map<std::string, std::string> m_manifestos;   // key + event type -> nProt of a registered manifest event
    struct ManifestoMDFe {
        std::string protMDFe;
        std::map<std::string, std::string> eventos;    // event type -> nProt (110111 cancelled, 110112 closed)
    };
    std::map<std::string, ManifestoMDFe> m_mdfe;            // key -> an authorised manifest
};
