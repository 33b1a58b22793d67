// AutoridadeDemo.h - a demonstration tax authority on 127.0.0.1 for the demo store: the NF-e 4.00 services of the
// homologation environment (tpAmb 2) over HTTPS with the store's certificate. Each lot is checked against the
// schema and each document's signature against the certificate it carries, whose CNPJ must be the issuer's, and by
// the authority's payment rules (865 payments below the total, 392 a card group integrated without its acquirer);
// a sound document is authorised and its protocol kept for the protocol query; a cancellation event is registered
// once (a second one is a duplicate) and the query then answers the document cancelled. Nothing it answers has
// fiscal value.
#pragma once
#include "fakes/AutoridadeFiscalFalsa.h"
#include <map>
#include <mutex>
#include <string>
#include <vector>

class AutoridadeDemo {
public:
    // On porta (0: a free one); esquemas is the folder of the NF-e 4.00 schema files. Raises std::runtime_error when
    // the port cannot be taken or the folder has no lot schema.
    AutoridadeDemo(int porta, const std::string& esquemas);

    int Porta() const { return m_servidor.Porta(); }
    // The PEM file of the server's certificate, for the stations to trust.
    std::string Certificado() const { return m_servidor.Certificado(); }
    std::string Url(const std::string& caminho) const { return m_servidor.Url(caminho); }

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

    std::string m_esquemaLote;
    AutoridadeFiscalFalsa m_servidor;
    std::mutex m_trava;
    long long m_numero = 0;                          // the last protocol and receipt number given
    std::map<std::string, std::string> m_autorizadas;  // key -> protNFe of an authorised document
    std::map<std::string, std::string> m_lotes;        // receipt -> protocols of an asynchronous lot
    std::map<std::string, std::string> m_canceladas;   // key -> retEvento of its registered cancellation
};
