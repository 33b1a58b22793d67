// AutoridadeMDFeFalsa.h - the MDF-e 3.00 web services of a tax authority on 127.0.0.1 for tests, on the server of
// AutoridadeFiscalFalsa: the synchronous reception (the manifest gzip and base64 in mdfeDadosMsg, answered with
// retMDFe) and the event reception (eventoMDFe, answered with retEventoMDFe), each with the code asked, or a
// connection dropped without an answer.
#pragma once
#include "fakes/AutoridadeFiscalFalsa.h"
#include <openssl/evp.h>
#include <string>
#include <zlib.h>

class AutoridadeMDFeFalsa {
public:
    static constexpr const char* cRecepcao = "/ws/MDFeRecepcaoSinc.asmx";
    static constexpr const char* cEvento = "/ws/MDFeRecepcaoEvento.asmx";
    static constexpr const char* cProtocolo = "935260000000042";
    static constexpr const char* cProtocoloEvento = "935260000000077";

    AutoridadeFiscalFalsa& Servidor() { return m_servidor; }
    std::string Url(const std::string& caminho) const { return m_servidor.Url(caminho); }
    std::string Certificado() const { return m_servidor.Certificado(); }

    // The message inside mdfeDadosMsg of a request; the reception's decompressed.
    static std::string Mensagem(const std::string& corpo)
    {
        const size_t i = corpo.find("<mdfeDadosMsg");
        const size_t a = i == std::string::npos ? i : corpo.find('>', i);
        const size_t f = corpo.rfind("</mdfeDadosMsg>");
        return a == std::string::npos || f == std::string::npos ? "" : corpo.substr(a + 1, f - a - 1);
    }
    static std::string Descompactar(const std::string& b64)
    {
        std::string gz(b64.size(), '\0');
        const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(gz.data()),
                                      reinterpret_cast<const unsigned char*>(b64.data()), int(b64.size()));
        if (n < 0)
            return "";
        gz.resize(size_t(n) - (b64.size() >= 2 && b64[b64.size() - 2] == '=' ? 2 : b64.back() == '=' ? 1 : 0));
        z_stream z{};
        inflateInit2(&z, 16 + MAX_WBITS);
        std::string saida(gz.size() * 20 + 1024, '\0');
        z.next_in = reinterpret_cast<Bytef*>(gz.data());
        z.avail_in = uInt(gz.size());
        z.next_out = reinterpret_cast<Bytef*>(saida.data());
        z.avail_out = uInt(saida.size());
        inflate(&z, Z_FINISH);
        saida.resize(z.total_out);
        inflateEnd(&z);
        return saida;
    }
    static std::string Envelope(const std::string& servico, const std::string& resultado, const std::string& msg)
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" + resultado +
               " xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/" + servico + "\">" + msg + "</" + resultado +
               "></soap:Body></soap:Envelope>";
    }
    static std::string Motivo(int cStat)
    {
        switch (cStat) {
        case 100: return "Autorizado o uso do MDF-e";
        case 101: return "Cancelamento de MDF-e homologado";
        case 104: return "Arquivo processado";
        case 132: return "Encerramento de MDF-e homologado";
        case 135: return "Evento registrado e vinculado a MDF-e";
        case 213: return "Rejeicao: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital";
        case 215: return "Rejeicao: Falha no schema XML";
        case 217: return "Rejeicao: MDF-e nao consta na base de dados da SEFAZ";
        case 252: return "Rejeicao: Ambiente informado diverge do Ambiente de recebimento";
        case 297: return "Rejeicao: Assinatura difere do calculado";
        case 218: return "Rejeicao: MDF-e ja esta cancelado na base de dados da SEFAZ";
        case 609: return "Rejeicao: MDF-e ja esta encerrado na base de dados da SEFAZ";
        case 631: return "Rejeicao: Duplicidade do evento";
        case 686: return "Rejeicao: MDF-e com mais de " + std::string(120, 'x');
        default: return "Rejeicao: codigo " + std::to_string(cStat);
        }
    }

    // The key of a manifest (Id="MDFe<key>"), empty without one.
    static std::string Chave(const std::string& mdfe)
    {
        const size_t id = mdfe.find("Id=\"MDFe");
        return id == std::string::npos ? "" : mdfe.substr(id + 8, 44);
    }
    // The protMDFe of an authorised manifest.
    static std::string ProtMDFe(const std::string& chave, const std::string& nProt, const std::string& digVal,
                                const std::string& dhRecbto = AutoridadeFiscalFalsa::cDhRecbto)
    {
        return "<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>RS20230101</verAplic><chMDFe>" + chave +
               "</chMDFe><dhRecbto>" + dhRecbto + "</dhRecbto><nProt>" + nProt + "</nProt>" +
               (digVal.empty() ? "" : "<digVal>" + digVal + "</digVal>") + "<cStat>100</cStat><xMotivo>" +
               Motivo(100) + "</xMotivo></infProt></protMDFe>";
    }
    // The reception's answer: 104 with the protocol given, or the refusal's code without one.
    static std::string RetMDFe(int cStat, const std::string& protMDFe = "")
    {
        return "<retMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
               "<verAplic>RS20230101</verAplic><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
               Motivo(cStat) + "</xMotivo>" + protMDFe + "</retMDFe>";
    }
    // The answer to the event message ev: cStat, with its protocol when nProt is given; motivo empty leaves
    // xMotivo without text.
    static std::string RetEventoMDFe(const std::string& ev, int cStat, const std::string& motivo,
                                     const std::string& nProt,
                                     const std::string& dhRegEvento = AutoridadeFiscalFalsa::cDhRecbto)
    {
        auto campo = [&](const char* n) { return AutoridadeFiscalFalsa::Campo(ev, n); };
        return "<retEventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><infEvento><tpAmb>2"
               "</tpAmb><verAplic>RS20230101</verAplic><cOrgao>35</cOrgao><cStat>" + std::to_string(cStat) +
               "</cStat><xMotivo>" + motivo + "</xMotivo><chMDFe>" + campo("chMDFe") + "</chMDFe><tpEvento>" +
               campo("tpEvento") + "</tpEvento><xEvento>" + campo("descEvento") + "</xEvento><nSeqEvento>" +
               campo("nSeqEvento") + "</nSeqEvento><dhRegEvento>" + dhRegEvento + "</dhRegEvento>" +
               (nProt.empty() ? "" : "<nProt>" + nProt + "</nProt>") + "</infEvento></retEventoMDFe>";
    }
    // The status query's answer: cStat and xMotivo, then the protocol and events given.
    static std::string RetConsSitMDFe(int cStat, const std::string& motivo, const std::string& protocolos = "")
    {
        return "<retConsSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb>"
               "<verAplic>RS20230101</verAplic><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
               "</xMotivo><cUF>35</cUF>" + protocolos + "</retConsSitMDFe>";
    }

    // The reception authorises with 100 (retMDFe 104 with the protocol) or refuses with another code (retMDFe of
    // that code, no protocol).
    void ResponderRecepcao(int cStat = 100)
    {
        m_servidor.Atender(cRecepcao, [cStat](const AutoridadeFiscalFalsa::Pedido& p) {
            const std::string mdfe = Descompactar(Mensagem(p.corpo));
            const std::string r =
                cStat == 100
                    ? RetMDFe(104, ProtMDFe(Chave(mdfe), cProtocolo, AutoridadeFiscalFalsa::Campo(mdfe, "DigestValue")))
                    : RetMDFe(cStat);
            return AutoridadeFiscalFalsa::Resposta{200, Envelope("MDFeRecepcaoSinc", "mdfeRecepcaoResult", r)};
        });
    }
    // Every event gets cStat, with its protocol when registered (135, 101, 132); an empty reason leaves xMotivo
    // without text.
    void ResponderEvento(int cStat = 135, bool semMotivo = false)
    {
        m_servidor.Atender(cEvento, [cStat, semMotivo](const AutoridadeFiscalFalsa::Pedido& p) {
            const bool registrado = cStat == 135 || cStat == 101 || cStat == 132;
            const std::string r = RetEventoMDFe(Mensagem(p.corpo), cStat, semMotivo ? "" : Motivo(cStat),
                                                registrado ? cProtocoloEvento : "");
            return AutoridadeFiscalFalsa::Resposta{
                200, Envelope("MDFeRecepcaoEvento", "mdfeRecepcaoEventoResult", r)};
        });
    }
    // The status query (consSitMDFe, answered with retConsSitMDFe): 100 gives the asked key's protocol of
    // authorisation; any other code (217: not in the authority's base) comes without one.
    static constexpr const char* cConsulta = "/ws/MDFeConsulta.asmx";
    void ResponderConsulta(int cStat = 100)
    {
        m_servidor.Atender(cConsulta, [cStat](const AutoridadeFiscalFalsa::Pedido& p) {
            const std::string chave = AutoridadeFiscalFalsa::Campo(Mensagem(p.corpo), "chMDFe");
            const std::string r = RetConsSitMDFe(cStat, Motivo(cStat), cStat == 100 ? ProtMDFe(chave, cProtocolo, "") : "");
            return AutoridadeFiscalFalsa::Resposta{200, Envelope("MDFeConsulta", "mdfeConsultaMDFResult", r)};
        });
    }
    // The status queries that came, as sent.
    std::vector<std::string> Consultas() const
    {
        std::vector<std::string> r;
        for (const auto& p : m_servidor.Pedidos())
            if (p.caminho == cConsulta)
                r.push_back(Mensagem(p.corpo));
        return r;
    }
    void Derrubar(const std::string& caminho) { m_servidor.Derrubar(caminho); }

    // The event messages that came, as sent.
    std::vector<std::string> Eventos() const
    {
        std::vector<std::string> r;
        for (const auto& p : m_servidor.Pedidos())
            if (p.caminho == cEvento)
                r.push_back(Mensagem(p.corpo));
        return r;
    }
    size_t PedidosEm(const std::string& caminho) const
    {
        size_t n = 0;
        for (const auto& p : m_servidor.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

private:
    AutoridadeFiscalFalsa m_servidor;
};
