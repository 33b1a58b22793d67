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
        case 215: return "Rejeicao: Falha no schema XML";
        case 218: return "Rejeicao: MDF-e ja esta cancelado na base de dados da SEFAZ";
        case 631: return "Rejeicao: Duplicidade do evento";
        case 686: return "Rejeicao: MDF-e com mais de " + std::string(120, 'x');
        default: return "Rejeicao: codigo " + std::to_string(cStat);
        }
    }

    // The reception authorises with 100 (retMDFe 104 with the protocol) or refuses with another code (retMDFe of
    // that code, no protocol).
    void ResponderRecepcao(int cStat = 100)
    {
        m_servidor.Atender(cRecepcao, [cStat](const AutoridadeFiscalFalsa::Pedido& p) {
            const std::string mdfe = Descompactar(Mensagem(p.corpo));
            const size_t id = mdfe.find("Id=\"MDFe");
            const std::string chave = id == std::string::npos ? "" : mdfe.substr(id + 8, 44);
            const std::string digVal = AutoridadeFiscalFalsa::Campo(mdfe, "DigestValue");
            std::string r = "<retMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb>"
                            "<cUF>35</cUF><verAplic>RS20230101</verAplic>";
            if (cStat == 100)
                r += "<cStat>104</cStat><xMotivo>" + Motivo(104) + "</xMotivo><protMDFe versao=\"3.00\"><infProt>"
                     "<tpAmb>2</tpAmb><verAplic>RS20230101</verAplic><chMDFe>" + chave + "</chMDFe><dhRecbto>" +
                     AutoridadeFiscalFalsa::cDhRecbto + "</dhRecbto><nProt>" + cProtocolo + "</nProt><digVal>" +
                     digVal + "</digVal><cStat>100</cStat><xMotivo>" + Motivo(100) + "</xMotivo></infProt></protMDFe>";
            else
                r += "<cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) + "</xMotivo>";
            return AutoridadeFiscalFalsa::Resposta{
                200, Envelope("MDFeRecepcaoSinc", "mdfeRecepcaoResult", r + "</retMDFe>")};
        });
    }
    // Every event gets cStat, with its protocol when registered (135, 101, 132); an empty reason leaves xMotivo
    // without text.
    void ResponderEvento(int cStat = 135, bool semMotivo = false)
    {
        m_servidor.Atender(cEvento, [cStat, semMotivo](const AutoridadeFiscalFalsa::Pedido& p) {
            const std::string ev = Mensagem(p.corpo);
            auto campo = [&](const char* n) { return AutoridadeFiscalFalsa::Campo(ev, n); };
            const bool registrado = cStat == 135 || cStat == 101 || cStat == 132;
            const std::string r =
                "<retEventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><infEvento><tpAmb>2"
                "</tpAmb><verAplic>RS20230101</verAplic><cOrgao>35</cOrgao><cStat>" + std::to_string(cStat) +
                "</cStat><xMotivo>" + (semMotivo ? "" : Motivo(cStat)) + "</xMotivo><chMDFe>" + campo("chMDFe") +
                "</chMDFe><tpEvento>" + campo("tpEvento") + "</tpEvento><xEvento>" + campo("descEvento") +
                "</xEvento><nSeqEvento>" + campo("nSeqEvento") + "</nSeqEvento><dhRegEvento>" +
                AutoridadeFiscalFalsa::cDhRecbto + "</dhRegEvento>" +
                (registrado ? std::string("<nProt>") + cProtocoloEvento + "</nProt>" : "") +
                "</infEvento></retEventoMDFe>";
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
            std::string r = "<retConsSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2"
                            "</tpAmb><verAplic>RS20230101</verAplic><cStat>" + std::to_string(cStat) +
                            "</cStat><xMotivo>" + (cStat == 217 ? std::string("Rejeicao: MDF-e nao consta na base de "
                            "dados da SEFAZ") : Motivo(cStat)) + "</xMotivo><cUF>35</cUF>";
            if (cStat == 100)
                r += "<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>RS20230101</verAplic><chMDFe>" +
                     chave + "</chMDFe><dhRecbto>" + AutoridadeFiscalFalsa::cDhRecbto + "</dhRecbto><nProt>" +
                     cProtocolo + "</nProt><cStat>100</cStat><xMotivo>" + Motivo(100) +
                     "</xMotivo></infProt></protMDFe>";
            return AutoridadeFiscalFalsa::Resposta{
                200, Envelope("MDFeConsulta", "mdfeConsultaMDFResult", r + "</retConsSitMDFe>")};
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
