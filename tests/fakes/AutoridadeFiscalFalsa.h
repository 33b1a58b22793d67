// AutoridadeFiscalFalsa.h - a tax authority's web service on 127.0.0.1 for tests: HTTPS that demands a client
// certificate, SOAP 1.2 requests read whole (what came is kept), one fixed answer for every request, or an answer
// per path made from the request (the NF-e services: status, authorisation with its receipt, protocol query), or a
// connection dropped without an answer. The store's A1 certificate for it is made by CertificadoA1Falso. Links
// OpenSSL::SSL.
#pragma once
#include "plataforma/web/CertificadoFalso.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <string>
#include <thread>
#include <set>
#include <stdexcept>
#include <zlib.h>
#include <openssl/evp.h>
#include <vector>

// A self-signed A1 certificate with its key in a PKCS#12 file (removed with the object). The common name ends with
// ":" and the CNPJ, as the holders' names of company certificates do. An RSA key (2048 bits) when asked, as the
// document signatures need one; an EC key otherwise, quicker to make.
class CertificadoA1Falso {
public:
    CertificadoA1Falso(const std::string& pasta, const std::string& senha, const std::string& cnpj,
                       long validadeSegundos = 86400, bool rsa = false)
        : m_arquivo(pasta + "/a1-" + std::to_string(::getpid()) + "-" + std::to_string(Numero()) + ".pfx")
    {
        EVP_PKEY* chave = rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 4660);
        X509_gmtime_adj(X509_getm_notBefore(cert), -7200);
        X509_gmtime_adj(X509_getm_notAfter(cert), validadeSegundos);
        X509_set_pubkey(cert, chave);
        const std::string cn = "LOJA DE TESTE LTDA:" + cnpj;
        X509_NAME* nome = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.c_str()), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, nome);
        X509_sign(cert, chave, EVP_sha256());
        PKCS12* p12 = PKCS12_create(senha.c_str(), "loja", chave, cert, nullptr, 0, 0, 0, 0, 0);
        unsigned char* der = nullptr;
        const int n = i2d_PKCS12(p12, &der);
        m_bytes.assign(reinterpret_cast<char*>(der), size_t(n));
        OPENSSL_free(der);
        PKCS12_free(p12);
        X509_free(cert);
        EVP_PKEY_free(chave);
        FILE* f = std::fopen(m_arquivo.c_str(), "wb");
        std::fwrite(m_bytes.data(), 1, m_bytes.size(), f);
        std::fclose(f);
    }
    ~CertificadoA1Falso()
    {
        std::error_code ec;
        std::filesystem::remove(m_arquivo, ec);
    }
    CertificadoA1Falso(const CertificadoA1Falso&) = delete;
    CertificadoA1Falso& operator=(const CertificadoA1Falso&) = delete;

    const std::string& Arquivo() const { return m_arquivo; }
    // The PKCS#12 file's bytes, as the store's record keeps them.
    const std::string& Bytes() const { return m_bytes; }

private:
    static int Numero()
    {
        static std::atomic<int> n{0};
        return ++n;
    }

    std::string m_arquivo;
    std::string m_bytes;
};

class AutoridadeFiscalFalsa {
public:
    struct Pedido {
        std::string caminho;
        std::string cabecalhos;         // as they came, lines joined by "\r\n"
        std::string corpo;
        std::string certificadoCliente;  // the common name of the certificate the client presented
    };

    // On a free port, or on porta (std::runtime_error when it cannot be taken). With guardarPedidos false the
    // requests are answered and not kept.
    explicit AutoridadeFiscalFalsa(int porta = 0, bool guardarPedidos = true) : m_guardar(guardarPedidos)
    {
        // Any client certificate is taken (the store's is self-signed here); one must come.
        SSL_CTX_set_verify(m_certificado.Contexto(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT,
                           [](int, X509_STORE_CTX*) { return 1; });
        m_escuta = SocketEscutandoNaPorta(porta, m_porta);
        if (m_escuta < 0)
            throw std::runtime_error("port " + std::to_string(porta) + " of 127.0.0.1 cannot be taken");
        (void)!::pipe(m_parar);
        m_fio = std::thread([this] { Servir(); });
    }
    ~AutoridadeFiscalFalsa()
    {
        const char c = 0;
        (void)!::write(m_parar[1], &c, 1);
        m_fio.join();
        ::close(m_escuta);
        ::close(m_parar[0]);
        ::close(m_parar[1]);
    }
    AutoridadeFiscalFalsa(const AutoridadeFiscalFalsa&) = delete;
    AutoridadeFiscalFalsa& operator=(const AutoridadeFiscalFalsa&) = delete;

    std::string Url(const std::string& caminho) const
    {
        return "https://127.0.0.1:" + std::to_string(m_porta) + caminho;
    }
    std::string Certificado() const { return m_certificado.Pem(); }
    int Porta() const { return m_porta; }

    // The answer to every request: the status and the body as written.
    void Responder(int status, const std::string& corpo)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_status = status;
        m_corpo = corpo;
    }
    // A retConsCad inside the SOAP envelope of the service's answer.
    void ResponderRetorno(const std::string& retConsCad)
    {
        Responder(200, "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                       "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
                       "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4\">" +
                           retConsCad + "</nfeResultMsg></soap:Body></soap:Envelope>");
    }
    std::vector<Pedido> Pedidos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_pedidos;
    }

    // The answer to the requests of one path: the status and body made from the request; status 0 drops the
    // connection without a word. Paths without one get Responder's answer.
    struct Resposta {
        int status = 200;
        std::string corpo;
    };
    using Atendente = std::function<Resposta(const Pedido&)>;
    void Atender(const std::string& caminho, Atendente atendente)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_atendentes[caminho] = std::move(atendente);
    }
    // What answers a path now (empty when nothing does), to be wrapped by a stricter one.
    Atendente Atendimento(const std::string& caminho)
    {
        std::lock_guard<std::mutex> l(m_trava);
        const auto i = m_atendentes.find(caminho);
        return i == m_atendentes.end() ? Atendente() : i->second;
    }
    void Derrubar(const std::string& caminho)
    {
        Atender(caminho, [](const Pedido&) { return Resposta{0, ""}; });
    }
    // Told of every request and its answer (status 0: dropped) on the serving thread, before the answer goes out.
    using Observador = std::function<void(const Pedido&, const Resposta&)>;
    void Observar(Observador observador)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_observador = std::move(observador);
    }

    // ---- the NF-e 4.00 services, each on its path

    static constexpr const char* cStatus = "/ws/NFeStatusServico4.asmx";
    static constexpr const char* cAutorizacao = "/ws/NFeAutorizacao4.asmx";
    static constexpr const char* cRetAutorizacao = "/ws/NFeRetAutorizacao4.asmx";
    static constexpr const char* cConsulta = "/ws/NFeConsultaProtocolo4.asmx";
    static constexpr const char* cDhRecbto = "2026-12-17T10:00:00-03:00";
    static constexpr const char* cEvento = "/ws/NFeRecepcaoEvento4.asmx";
    static constexpr const char* cInutilizacao = "/ws/NFeInutilizacao4.asmx";

    // The message inside the SOAP answer of a service ("NFeAutorizacao4").
    static std::string Envelope(const std::string& servico, const std::string& mensagem)
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
               servico + "\">" + mensagem + "</nfeResultMsg></soap:Body></soap:Envelope>";
    }
    // The text of the first element of that name in the request ("chNFe", "indSinc"), or of the attribute
    // Id="NFe..." for "Id".
    static std::string Campo(const std::string& corpo, const std::string& nome)
    {
        if (nome == "Id") {
            const size_t i = corpo.find("Id=\"NFe");
            return i == std::string::npos ? "" : corpo.substr(i + 7, 44);
        }
        const size_t i = corpo.find("<" + nome + ">");
        if (i == std::string::npos)
            return "";
        const size_t inicio = i + nome.size() + 2;
        return corpo.substr(inicio, corpo.find('<', inicio) - inicio);
    }
    static std::string Motivo(int cStat)
    {
        switch (cStat) {
        case 100: return "Autorizado o uso da NF-e";
        case 101: return "Cancelamento de NF-e homologado";
        case 103: return "Lote recebido com sucesso";
        case 104: return "Lote processado";
        case 105: return "Lote em processamento";
        case 107: return "Servico em Operacao";
        case 108: return "Servico Paralisado Momentaneamente (curto prazo)";
        case 150: return "Autorizado o uso da NF-e, autorizacao fora de prazo";
        case 204: return "Rejeicao: Duplicidade de NF-e [nRec:351000000000001]";
        case 213: return "Rejeicao: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital";
        case 215: return "Rejeicao: Falha no schema XML";
        case 217: return "Rejeicao: NF-e nao consta na base de dados da SEFAZ";
        case 225: return "Rejeicao: Falha no Schema XML do lote de NFe";
        case 252: return "Rejeicao: Ambiente informado diverge do Ambiente de recebimento";
        case 297: return "Rejeicao: Assinatura difere do calculado";
        case 539: return "Rejeicao: Duplicidade de NF-e, com diferenca na Chave de Acesso [chNFe:"
                         "35261212345678000195550010000047111000000017]";
        default: return "Rejeicao: codigo " + std::to_string(cStat);
        }
    }
    // The protocol of a document: with nProt when the code authorises (100, 150).
    static std::string ProtNFe(const std::string& chave, int cStat, const std::string& digVal)
    {
        const bool autorizada = cStat == 100 || cStat == 150;
        return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
               chave + "</chNFe><dhRecbto>" + cDhRecbto + "</dhRecbto>" +
               (autorizada ? "<nProt>135260000000042</nProt>" : "") +
               (digVal.empty() ? "" : "<digVal>" + digVal + "</digVal>") + "<cStat>" + std::to_string(cStat) +
               "</cStat><xMotivo>" + Motivo(cStat) + "</xMotivo></infProt></protNFe>";
    }
    static std::string Cabecalho(int cStat)
    {
        return "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>" + std::to_string(cStat) +
               "</cStat><xMotivo>" + Motivo(cStat) + "</xMotivo><cUF>35</cUF><dhRecbto>" + cDhRecbto +
               "</dhRecbto>";
    }

    // The status service answers cStat.
    void ResponderStatus(int cStat = 107)
    {
        Atender(cStatus, [cStat](const Pedido &) {
            return Resposta{200,
                            Envelope("NFeStatusServico4",
                                     "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                                         Cabecalho(cStat) + "<tMed>1</tMed></retConsStatServ>")};
        });
    }
    // Authorisation: each document of the lot gets cStat. A synchronous lot (indSinc 1) is answered at once (104
    // with the protocols); an asynchronous one with a receipt (103), and the result query answers 105 for
    // emProcesso queries before it answers 104 with the protocols.
    void ResponderAutorizacao(int cStat = 100, int emProcesso = 0)
    {
        Atender(cAutorizacao, [this, cStat](const Pedido& p) {
            const std::string chave = Campo(p.corpo, "Id"), digVal = Campo(p.corpo, "DigestValue");
            const std::string prot = ProtNFe(chave, cStat, digVal);
            const std::string abre = "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">";
            if (Campo(p.corpo, "indSinc") == "1")
                return Resposta{200, Envelope("NFeAutorizacao4", abre + Cabecalho(104) + prot + "</retEnviNFe>")};
            {
                std::lock_guard<std::mutex> l(m_trava);
                m_lote = prot;
            }
            return Resposta{200, Envelope("NFeAutorizacao4", abre + Cabecalho(103) +
                                                                 "<infRec><nRec>351000000000001</nRec><tMed>1</tMed>"
                                                                 "</infRec></retEnviNFe>")};
        });
        auto restantes = std::make_shared<int>(emProcesso);
        Atender(cRetAutorizacao, [this, restantes](const Pedido& p) {
            std::string prot;
            {
                std::lock_guard<std::mutex> l(m_trava);
                prot = m_lote;
            }
            const bool pronto = (*restantes)-- <= 0;
            const std::string abre = "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                     "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><nRec>" +
                                     Campo(p.corpo, "nRec") + "</nRec>";
            const int c = pronto ? 104 : 105;
            return Resposta{200, Envelope("NFeRetAutorizacao4",
                                          abre + "<cStat>" + std::to_string(c) + "</cStat><xMotivo>" + Motivo(c) +
                                              "</xMotivo><cUF>35</cUF><dhRecbto>" + cDhRecbto + "</dhRecbto>" +
                                              (pronto ? prot : "") + "</retConsReciNFe>")};
        });
    }
    // The protocol query of a key: 100 and 150 bring the authorisation's protocol, 101 also the cancellation
    // event (its protocol 135260000000077), 217 none.
    void ResponderConsulta(int cStat)
    {
        Atender(cConsulta, [cStat](const Pedido& p) {
            const std::string chave = Campo(p.corpo, "chNFe");
            std::string corpo = "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                                Cabecalho(cStat) + "<chNFe>" + chave + "</chNFe>";
            if (cStat == 100 || cStat == 150 || cStat == 101)
                corpo += ProtNFe(chave, cStat == 101 ? 100 : cStat, "");
            if (cStat == 101)
                corpo += "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"/><retEvento versao=\"1.00\">"
                         "<infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
                         "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>" +
                         chave + "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>" +
                         cDhRecbto + "</dhRegEvento><nProt>135260000000077</nProt></infEvento></retEvento>"
                                     "</procEventoNFe>";
            return Resposta{200, Envelope("NFeConsultaProtocolo4", corpo + "</retConsSitNFe>")};
        });
    }

    // ---- events and voiding

    // The message that came inside nfeDadosMsg of a request, as sent.
    static std::string Mensagem(const std::string& corpo)
    {
        const size_t i = corpo.find("<nfeDadosMsg");
        const size_t a = i == std::string::npos ? i : corpo.find('>', i);
        const size_t f = corpo.rfind("</nfeDadosMsg>");
        return a == std::string::npos || f == std::string::npos ? "" : corpo.substr(a + 1, f - a - 1);
    }
    // The event service: the lot is processed (128) and its event gets cStat (135 registered, 155 registered out
    // of time, 573 duplicate ...) with a protocol when registered; a loteCStat other than 128 refuses the lot
    // itself with that code and answers no event.
    void ResponderEvento(int cStat = 135, int loteCStat = 128)
    {
        Atender(cEvento, [cStat, loteCStat](const Pedido& p) {
            std::string corpo = "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>" +
                                Campo(p.corpo, "idLote") + "</idLote><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100"
                                "</verAplic><cOrgao>35</cOrgao><cStat>" + std::to_string(loteCStat) +
                                "</cStat><xMotivo>" + MotivoEvento(loteCStat) + "</xMotivo>";
            if (loteCStat == 128) {
                const bool registrado = cStat == 135 || cStat == 136 || cStat == 155;
                corpo += "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100"
                         "</verAplic><cOrgao>35</cOrgao><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
                         MotivoEvento(cStat) + "</xMotivo><chNFe>" + Campo(p.corpo, "chNFe") + "</chNFe><tpEvento>" +
                         Campo(p.corpo, "tpEvento") + "</tpEvento><xEvento>" + Campo(p.corpo, "descEvento") +
                         "</xEvento><nSeqEvento>" + Campo(p.corpo, "nSeqEvento") + "</nSeqEvento><dhRegEvento>" +
                         cDhRecbto + "</dhRegEvento>" + (registrado ? "<nProt>135260000000077</nProt>" : "") +
                         "</infEvento></retEvento>";
            }
            return Resposta{200, Envelope("NFeRecepcaoEvento4", corpo + "</retEnvEvento>")};
        });
    }
    static std::string MotivoEvento(int cStat)
    {
        switch (cStat) {
        case 128: return "Lote de Evento Processado";
        case 135: return "Evento registrado e vinculado a NF-e";
        case 155: return "Cancelamento homologado fora de prazo";
        case 573: return "Rejeicao: Duplicidade de Evento";
        default: return Motivo(cStat);
        }
    }
    // The voiding service answers cStat (102 voided, with its protocol) echoing the range asked; an empty motivo
    // sends no xMotivo text at all (an element with nothing in it).
    void ResponderInutilizacao(int cStat = 102, const std::string& motivo = "Inutilizacao de numero homologado")
    {
        Atender(cInutilizacao, [cStat, motivo](const Pedido& p) {
            std::string inf = "<infInut><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>" +
                              std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo><cUF>35</cUF>";
            if (cStat == 102)
                inf += "<ano>" + Campo(p.corpo, "ano") + "</ano><CNPJ>" + Campo(p.corpo, "CNPJ") + "</CNPJ><mod>" +
                       Campo(p.corpo, "mod") + "</mod><serie>" + Campo(p.corpo, "serie") + "</serie><nNFIni>" +
                       Campo(p.corpo, "nNFIni") + "</nNFIni><nNFFin>" + Campo(p.corpo, "nNFFin") + "</nNFFin>";
            inf += std::string("<dhRecbto>") + cDhRecbto + "</dhRecbto>" +
                   (cStat == 102 ? "<nProt>135260000000099</nProt>" : "") + "</infInut>";
            return Resposta{200, Envelope("NFeInutilizacao4", "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                                              "versao=\"4.00\">" + inf + "</retInutNFe>")};
        });
    }

    // ---- the national environment: distribution of a supplier's document by key and the recipient manifest

    static constexpr const char* cDistribuicao = "/an/NFeDistribuicaoDFe.asmx";
    static constexpr const char* cManifesto = "/an/NFeRecepcaoEvento4.asmx";

    // gzip and base64, as the distribution sends each document.
    static std::string DocZip(const std::string& xml)
    {
        z_stream z{};
        deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        std::string gz(deflateBound(&z, uLong(xml.size())) + 32, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xml.data()));
        z.avail_in = uInt(xml.size());
        z.next_out = reinterpret_cast<Bytef*>(gz.data());
        z.avail_out = uInt(gz.size());
        deflate(&z, Z_FINISH);
        gz.resize(z.total_out);
        deflateEnd(&z);
        std::string b64(4 * ((gz.size() + 2) / 3) + 1, '\0');
        b64.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                          reinterpret_cast<const unsigned char*>(gz.data()), int(gz.size()))));
        return b64;
    }
    // The distribution of a key: the document's summary (resNFe) until a manifest confirmed the key, then the
    // nfeProc given; with semDocumento 137 and no document; with soResumo the summary always.
    void ResponderDistribuicao(const std::string& nfeProc, bool semDocumento = false, bool soResumo = false)
    {
        Atender(cDistribuicao, [this, nfeProc, semDocumento, soResumo](const Pedido& p) {
            const std::string chave = Campo(p.corpo, "chNFe");
            bool confirmada;
            {
                std::lock_guard<std::mutex> l(m_trava);
                confirmada = m_confirmadas.count(chave) > 0;
            }
            std::string corpo = "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2"
                                "</tpAmb><verAplic>1.4.0</verAplic><cStat>" +
                                std::string(semDocumento ? "137</cStat><xMotivo>Nenhum documento localizado"
                                                         : "138</cStat><xMotivo>Documento localizado") +
                                "</xMotivo><dhResp>" + cDhRecbto + "</dhResp><ultNSU>000000000000042</ultNSU>"
                                "<maxNSU>000000000000042</maxNSU>";
            if (!semDocumento) {
                const bool completa = confirmada && !soResumo;
                const std::string doc =
                    completa ? nfeProc
                             : "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>" + chave +
                                   "</chNFe><CNPJ>99888777000166</CNPJ><xNome>FORNECEDOR</xNome><IE>1</IE><dhEmi>" +
                                   cDhRecbto + "</dhEmi><tpNF>1</tpNF><vNF>10.00</vNF><digVal>x</digVal><dhRecbto>" +
                                   cDhRecbto + "</dhRecbto><nProt>135260000000042</nProt><cSitNFe>1</cSitNFe></resNFe>";
                corpo += std::string("<loteDistDFeInt><docZip NSU=\"000000000000042\" schema=\"") +
                         (completa ? "procNFe_v4.00.xsd" : "resNFe_v1.01.xsd") + "\">" + DocZip(doc) +
                         "</docZip></loteDistDFeInt>";
            }
            return Resposta{200, Envelope("NFeDistribuicaoDFe", corpo + "</retDistDFeInt>")};
        });
    }
    // The manifest lot answers 128; each event cStat (135 registered), and a registered confirmation makes the
    // distribution give the full document.
    void ResponderManifesto(int cStatEvento = 135)
    {
        Atender(cManifesto, [this, cStatEvento](const Pedido& p) {
            const std::string chave = Campo(p.corpo, "chNFe");
            if (cStatEvento == 135 && Campo(p.corpo, "tpEvento") == "210200") {
                std::lock_guard<std::mutex> l(m_trava);
                m_confirmadas.insert(chave);
            }
            return Resposta{200, Envelope("NFeRecepcaoEvento4",
                                          "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                                          "<idLote>" + Campo(p.corpo, "idLote") + "</idLote><tpAmb>2</tpAmb><verAplic>AN"
                                          "</verAplic><cOrgao>91</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento "
                                          "Processado</xMotivo><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb>"
                                          "<verAplic>AN</verAplic><cOrgao>91</cOrgao><cStat>" +
                                              std::to_string(cStatEvento) + "</cStat><xMotivo>" + Motivo(cStatEvento) +
                                              "</xMotivo><chNFe>" + chave + "</chNFe><tpEvento>210200</tpEvento>"
                                              "<nSeqEvento>1</nSeqEvento><dhRegEvento>" + cDhRecbto +
                                              "</dhRegEvento><nProt>891260000000007</nProt></infEvento></retEvento>"
                                              "</retEnvEvento>")};
        });
    }

    // ---- the national environment: distribution of the store's documents after a number (distNSU), and the
    // recipient's acknowledgement (ciência, 210210) that makes a document's full text come on a later number

    struct DocumentoDistribuido {
        std::string nsu, schema, xml;
        std::string cnpj;  // the only party it is distributed to; empty: whoever asks
    };
    // A document's summary (resNFe 1.01, valid by its schema); cSitNFe 1 authorised, 2 denied, 3 cancelled.
    static std::string ResumoNFe(const std::string& chave, const std::string& cnpjEmitente, const std::string& nome,
                                 const std::string& ie, const std::string& vNF, int cSitNFe = 1,
                                 const std::string& dhRecbto = cDhRecbto)
    {
        return "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>" + chave + "</chNFe><CNPJ>" +
               cnpjEmitente + "</CNPJ><xNome>" + nome + "</xNome><IE>" + ie + "</IE><dhEmi>" + dhRecbto +
               "</dhEmi><tpNF>1</tpNF><vNF>" + vNF + "</vNF><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><dhRecbto>" +
               dhRecbto + "</dhRecbto><nProt>135260000000042</nProt><cSitNFe>" + std::to_string(cSitNFe) +
               "</cSitNFe></resNFe>";
    }
    // An event record of a document (resEvento), which carries no document.
    static std::string ResumoEvento(const std::string& chave)
    {
        return "<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>91</cOrgao><CNPJ>"
               "99888777000166</CNPJ><chNFe>" + chave + "</chNFe><dhEvento>" + cDhRecbto + "</dhEvento><tpEvento>"
               "210210</tpEvento><nSeqEvento>1</nSeqEvento><xEvento>Ciencia da Operacao</xEvento><dhRecbto>" +
               cDhRecbto + "</dhRecbto><nProt>891260000000007</nProt></resEvento>";
    }
    // The next number of the store's distribution gets the document (schema "resNFe_v1.01.xsd",
    // "procNFe_v4.00.xsd", "resEvento_v1.01.xsd"); its number is answered. With cnpj, only that party's
    // requests get it.
    std::string DistribuicaoPublicar(const std::string& schema, const std::string& xml, const std::string& cnpj = "")
    {
        std::lock_guard<std::mutex> l(m_trava);
        return PublicarTravado(schema, xml, cnpj);
    }
    // The full document published once an acknowledgement of its key comes.
    void DistribuicaoAposCiencia(const std::string& chave, const std::string& nfeProc)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_aposCiencia[chave] = nfeProc;
    }
    std::vector<DocumentoDistribuido> Distribuidos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_distribuidos;
    }
    // The distribution answers, after the ultNSU asked, at most porResposta documents (138) or none (137), with
    // the last number answered (the one asked when none) and the highest one; a consChNFe gets the documents of
    // that key. The acknowledgement lot answers 128, its first event 135, and publishes the full documents of
    // the keys acknowledged (210210).
    void ResponderDistribuicaoNSU(size_t porResposta = 50)
    {
        Atender(cDistribuicao, [this, porResposta](const Pedido& p) {
            const std::string pedido = Campo(p.corpo, "ultNSU"), chave = Campo(p.corpo, "chNFe"),
                              quem = Campo(p.corpo, "CNPJ");
            std::string lote, ult = pedido.empty() ? std::string(15, '0') : pedido, max = ult;
            size_t n = 0;
            {
                std::lock_guard<std::mutex> l(m_trava);
                for (const DocumentoDistribuido& d : m_distribuidos) {
                    if (!d.cnpj.empty() && d.cnpj != quem)
                        continue;
                    max = std::max(max, d.nsu);
                    const bool vale = chave.empty() ? d.nsu > pedido && n < porResposta
                                                    : d.xml.find(chave) != std::string::npos;
                    if (!vale)
                        continue;
                    ++n;
                    if (chave.empty())
                        ult = d.nsu;
                    lote += "<docZip NSU=\"" + d.nsu + "\" schema=\"" + d.schema + "\">" + DocZip(d.xml) + "</docZip>";
                }
            }
            std::string corpo = "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2"
                                "</tpAmb><verAplic>1.4.0</verAplic><cStat>" +
                                std::string(n == 0 ? "137</cStat><xMotivo>Nenhum documento localizado"
                                                   : "138</cStat><xMotivo>Documento localizado") +
                                "</xMotivo><dhResp>" + cDhRecbto + "</dhResp><ultNSU>" + ult + "</ultNSU><maxNSU>" +
                                max + "</maxNSU>" + (n == 0 ? "" : "<loteDistDFeInt>" + lote + "</loteDistDFeInt>");
            return Resposta{200, Envelope("NFeDistribuicaoDFe", corpo + "</retDistDFeInt>")};
        });
        Atender(cManifesto, [this](const Pedido& p) {
            for (size_t i = p.corpo.find("<chNFe>"); i != std::string::npos; i = p.corpo.find("<chNFe>", i + 1)) {
                const std::string chave = p.corpo.substr(i + 7, 44);
                const size_t tipo = p.corpo.find("<tpEvento>", i);
                if (tipo == std::string::npos || p.corpo.compare(tipo + 10, 6, "210210") != 0)
                    continue;
                std::lock_guard<std::mutex> l(m_trava);
                if (const auto a = m_aposCiencia.find(chave); a != m_aposCiencia.end()) {
                    PublicarTravado("procNFe_v4.00.xsd", a->second);
                    m_aposCiencia.erase(a);
                }
            }
            return Resposta{200, Envelope("NFeRecepcaoEvento4",
                                          "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                                          "<idLote>" + Campo(p.corpo, "idLote") + "</idLote><tpAmb>2</tpAmb><verAplic>AN"
                                          "</verAplic><cOrgao>91</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento "
                                          "Processado</xMotivo></retEnvEvento>")};
        });
    }

private:
    std::string PublicarTravado(const std::string& schema, const std::string& xml, const std::string& cnpj = "")
    {
        char nsu[16];
        std::snprintf(nsu, sizeof nsu, "%015zu", m_distribuidos.size() + 1);
        m_distribuidos.push_back({nsu, schema, xml, cnpj});
        return nsu;
    }
    std::vector<DocumentoDistribuido> m_distribuidos;
    std::map<std::string, std::string> m_aposCiencia;

public:
private:
    void Servir()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        for (int c; (c = ConexaoOuParada(m_escuta, m_parar[0])) >= 0;) {
            // A client that goes quiet is given up: the next ones are not kept waiting behind it.
            const timeval espera{30, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
            ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof espera);
            SSL* ssl = SSL_new(m_certificado.Contexto());
            SSL_set_fd(ssl, c);
            const bool respondeu = SSL_accept(ssl) == 1 && Receber(ssl);
            ERR_clear_error();
            if (respondeu)
                SSL_shutdown(ssl);
            SSL_free(ssl);
            ::close(c);
        }
    }

    // False when the connection is to be dropped: no answer, no orderly TLS close.
    bool Receber(SSL* ssl)
    {
        std::string entrada;
        char buf[8192];
        size_t fim = std::string::npos;
        while ((fim = entrada.find("\r\n\r\n")) == std::string::npos) {
            const int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0)
                return true;
            entrada.append(buf, size_t(n));
        }
        Pedido p;
        p.cabecalhos = entrada.substr(0, fim);
        const size_t i = p.cabecalhos.find(' ') + 1;
        p.caminho = p.cabecalhos.substr(i, p.cabecalhos.find(' ', i) - i);
        size_t tamanho = 0;
        std::string minusculas = p.cabecalhos;
        std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(), ::tolower);
        if (const size_t k = minusculas.find("content-length:"); k != std::string::npos)
            tamanho = std::stoul(minusculas.substr(k + 15));
        p.corpo = entrada.substr(fim + 4);
        while (p.corpo.size() < tamanho) {
            const int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0)
                return true;
            p.corpo.append(buf, size_t(n));
        }
        if (X509* cliente = SSL_get1_peer_certificate(ssl)) {
            char cn[256] = {};
            X509_NAME_get_text_by_NID(X509_get_subject_name(cliente), NID_commonName, cn, sizeof cn - 1);
            p.certificadoCliente = cn;
            X509_free(cliente);
        }
        int status;
        std::string corpo;
        Atendente atendente;
        Observador observador;
        {
            std::lock_guard<std::mutex> l(m_trava);
            if (m_guardar)
                m_pedidos.push_back(p);
            status = m_status;
            corpo = m_corpo;
            if (auto i = m_atendentes.find(p.caminho); i != m_atendentes.end())
                atendente = i->second;
            observador = m_observador;
        }
        if (atendente) {
            const Resposta r = atendente(p);
            status = r.status;
            corpo = r.corpo;
        }
        if (observador)
            observador(p, Resposta{status, corpo});
        if (status == 0)
            return false;
        const std::string saida = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Erro") +
                                  "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: " +
                                  std::to_string(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
        for (size_t feito = 0; feito < saida.size();) {
            const int n = SSL_write(ssl, saida.data() + feito, int(std::min<size_t>(saida.size() - feito, 1 << 16)));
            if (n <= 0)
                return true;
            feito += size_t(n);
        }
        return true;
    }

    CertificadoFalso m_certificado{"mervan-autoridade"};
    bool m_guardar = true;
    int m_escuta = -1;
    int m_porta = 0;
    int m_parar[2] = {-1, -1};
    mutable std::mutex m_trava;
    int m_status = 500;
    std::string m_corpo = "sem resposta definida";
    std::vector<Pedido> m_pedidos;
    std::map<std::string, Atendente> m_atendentes;
    Observador m_observador;
    std::string m_lote;  // the protocols of the last asynchronous lot
    std::set<std::string> m_confirmadas;  // keys whose operation a manifest confirmed
    std::thread m_fio;
};
