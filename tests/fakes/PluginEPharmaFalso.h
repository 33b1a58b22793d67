// PluginEPharmaFalso.h - the ePharma plug-in for tests: its folder under the work root ("Env" and "Rec"), and an
// answer by file to every request the code under test moves into "Env", given whenever the code pauses on the
// test clock (ClienteConvenioFalso underneath, one per operation).
//
// Use:
//   PluginEPharmaFalso plugin(relogio);
//   plugin.Itens = {{"7891000000106", 2, 9990, 7000, 1000}};
//   plugin.Modo["03"] = PluginEPharmaFalso::Recusar;
//   ... the module sends its requests ...
//   EXPECT_EQ(plugin.DaFuncao("04")[0][0].substr(6, 12), "000000123456");
//
// Answers, per function ("04" query, "03" sale, "10" closing): Aceitar ("OK" with the values below), Recusar
// ("NO" and Mensagem), OutraSequencia ("OK" under another sequence) or Calar (no answer). Respostas[function], when
// set, is answered instead, one answer per request in turn ("<seq>" in a line stands for the request's sequence;
// an empty answer is none); once they are used up the mode answers again.
#pragma once
#include "fakes/ClienteConvenioFalso.h"
#include <deque>
#include <map>
#include <string>
#include <vector>

class PluginEPharmaFalso {
public:
    enum TModo { Aceitar, Recusar, OutraSequencia, Calar };
    struct TItem {
        std::string Ean;
        int Qt = 1;
        long Bruto = 0, Cliente = 0, Parte = 0;  // whole cents
        std::string Rejeicao = "";
        std::string Categoria = "00001234";
    };

    explicit PluginEPharmaFalso(RelogioDeTeste& pRelogio, const std::string& pPasta = "C:\\e-PharmaPlugin")
        : m_consulta(pPasta + "\\Env\\ePhConsulta04.Txt", pPasta + "\\Rec\\ePhConsulta04.Txt"),
          m_venda(pPasta + "\\Env\\ePhVenda03.Txt", pPasta + "\\Rec\\ePhVenda03.Txt"),
          m_fechamento(pPasta + "\\Env\\ePhFechamento10_20.Txt", pPasta + "\\Rec\\ePhFechamento10_20.Txt")
    {
        for (ClienteConvenioFalso* c : {&m_consulta, &m_venda, &m_fechamento})
            c->Responder = [this](const std::vector<std::string>& pedido) { return Responder(pedido); };
        pRelogio.AoDormir = [this](int) { Vigiar(); };
    }

    std::map<std::string, TModo> Modo;
    std::map<std::string, std::deque<std::vector<std::string>>> Respostas;
    std::vector<TItem> Itens;
    std::string Mensagem = "Autorizacao nao encontrada";
    std::string Nsu = "000000445566", Transacao = "0098765", Saldo = "0012345", Validade = "000000002612";
    std::vector<std::string> Comprovante = {"EPHARMA", "COMPROVANTE DE VENDA", "NSU 445566"};
    int LinhasDoFechamento = 2;

    // Every request taken, in order, and those of one function.
    const std::vector<std::vector<std::string>>& Pedidos() const { return m_pedidos; }
    std::vector<std::vector<std::string>> DaFuncao(const std::string& pFuncao) const
    {
        std::vector<std::vector<std::string>> r;
        for (const auto& p : m_pedidos)
            if (!p.empty() && p[0].compare(4, 2, pFuncao) == 0)
                r.push_back(p);
        return r;
    }
    bool PedidoIncompleto() const
    {
        return m_consulta.PedidoIncompleto() || m_venda.PedidoIncompleto() || m_fechamento.PedidoIncompleto();
    }
    void Vigiar()
    {
        m_consulta.Vigiar();
        m_venda.Vigiar();
        m_fechamento.Vigiar();
    }

    static std::string Zeros(long pValor, size_t pLargura)
    {
        std::string s = std::to_string(pValor);
        return std::string(pLargura > s.size() ? pLargura - s.size() : 0, '0') + s;
    }
    static std::string Texto(const std::string& pTexto, size_t pLargura)
    {
        return pTexto.size() >= pLargura ? pTexto.substr(0, pLargura) : pTexto + std::string(pLargura - pTexto.size(), ' ');
    }

private:
    std::vector<std::string> Responder(const std::vector<std::string>& pPedido)
    {
        m_pedidos.push_back(pPedido);
        const std::string seq = pPedido.at(0).substr(0, 4), funcao = pPedido.at(0).substr(4, 2);
        auto& fila = Respostas[funcao];
        if (!fila.empty()) {
            std::vector<std::string> r = fila.front();
            fila.pop_front();
            for (std::string& l : r)
                for (size_t p = l.find("<seq>"); p != std::string::npos; p = l.find("<seq>"))
                    l.replace(p, 5, seq);
            return r;
        }
        const TModo modo = Modo.count(funcao) ? Modo.at(funcao) : Aceitar;
        if (modo == Calar)
            return {};
        const std::string cabeca = (modo == OutraSequencia ? (seq == "9999" ? "0001" : "9999") : seq) + funcao;
        if (modo == Recusar)
            return {cabeca + "NO" + Texto(Mensagem, 40)};
        if (funcao == "10") {
            std::vector<std::string> r;
            for (int i = 0; i < LinhasDoFechamento; ++i)
                r.push_back(cabeca + "OK" + Texto(i == 0 ? "Fechamento concluido" : "Lote " + std::to_string(i), 40));
            return r;
        }
        if (funcao == "03") {
            std::string recibo;
            for (size_t i = 0; i < Comprovante.size(); ++i)
                recibo += (i ? "@" : "") + Comprovante[i];
            return {cabeca + "OK" + Texto("Venda aprovada", 40) + Transacao + Nsu, recibo};
        }
        std::vector<std::string> r = {cabeca + "OK" + Texto("Autorizacao recuperada", 40) + Saldo + Nsu + Validade};
        for (const TItem& i : Itens)
            r.push_back(std::string(13 - std::min<size_t>(13, i.Ean.size()), '0') + i.Ean + Zeros(i.Qt, 2) + Zeros(i.Bruto, 7) +
                        Zeros(i.Cliente, 7) + Zeros(1500, 7) + Zeros(0, 7) + Zeros(i.Parte, 7) + "0" +
                        Texto(i.Rejeicao, 2) + i.Categoria);
        return r;
    }

    ClienteConvenioFalso m_consulta, m_venda, m_fechamento;
    std::vector<std::vector<std::string>> m_pedidos;
};
