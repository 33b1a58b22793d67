// ClienteTrnCentreFalso.h - the TransactionCentre client for tests: its folder under the work root with the operators
// file of the fixture (tests/fakes/trncentre/TCTB_OPR.TXT), and an answer by file to every request the code under
// test writes there, given whenever the code pauses on the test clock (ClienteConvenioFalso underneath).
//
// Use:
//   ClienteTrnCentreFalso cliente(relogio);
//   cliente.Itens = {{"7891000100103", 2, "1000", "900", "400", "100"}};
//   cliente.Modo["0200"] = ClienteTrnCentreFalso::Recusar41;
//   ... the module sends its requests ...
//   EXPECT_EQ(ClienteTrnCentreFalso::Campo(cliente.DoTipo("0200")[0], "900-000"), "0");
//
// Answers, per request type ("0100", "0200", "0420"; a "0202" gets none, as the real client's is not read):
// Aceitar (status "00"), Status40, Recusar41, NaoEfetivar99, Continuar (the first Continuacoes answers to a 0100
// carry 900-000 "1" and only an instruction) or Calar (no answer). A 0100 answer authorises Itens; a 0200 answer
// takes back every item of its batch with the quantity and prices asked, or what Itens says of its barcode, and a
// receipt of Comprovante.
#pragma once
#include "apoio/FonteDeTeste.h"
#include "fakes/ClienteConvenioFalso.h"
#include <filesystem>
#include <map>
#include <utility>
#include <string>
#include <vector>

class ClienteTrnCentreFalso {
public:
    enum TModo { Aceitar, Status40, Recusar41, NaoEfetivar99, Continuar, Calar };
    struct TItem {
        TItem(std::string pEan, int pQt = 1, std::string pBruto = "", std::string pLiquido = "",
              std::string pAVista = "", std::string pDesconto = "", std::string pStatus = "00")
            : Ean(std::move(pEan)), Qt(pQt), Bruto(std::move(pBruto)), Liquido(std::move(pLiquido)),
              AVista(std::move(pAVista)), Desconto(std::move(pDesconto)), Status(std::move(pStatus))
        {
        }
        std::string Ean;
        int Qt;
        std::string Bruto, Liquido, AVista, Desconto;  // answer amounts, whole cents
        std::string Status;
    };

    explicit ClienteTrnCentreFalso(RelogioDeTeste& pRelogio, const std::string& pPasta = "C:\\Mervan\\TrnCentr")
        : m_pasta(pPasta), m_cliente(pPasta + "\\Req\\IntPos.001", pPasta + "\\Resp\\IntPos.001")
    {
        std::filesystem::copy_file(Teste_PastaDoFonte() + "/tests/fakes/trncentre/TCTB_OPR.TXT",
                                   CaminhoReal(pPasta + "\\TCTB_OPR.TXT"),
                                   std::filesystem::copy_options::overwrite_existing);
        m_cliente.Ligar(pRelogio);
        m_cliente.Responder = [this](const std::vector<std::string>& pedido) { return Responder(pedido); };
    }

    std::map<std::string, TModo> Modo;
    int Continuacoes = 0;
    std::vector<TItem> Itens;
    std::vector<std::string> Comprovante = {"TRANSACTIONCENTRE", "COMPROVANTE DE VENDA", "NSU 4711"};
    std::string Instrucao;  // 030-000 of every answer, none when empty
    std::string Extra;      // one more line at the end of every answer, none when empty
    int NsuEstabelecimento = 4711;
    std::string NsuAdministradora = "000987654", VMS = "VMS01";

    const std::vector<std::vector<std::string>>& Pedidos() const { return m_cliente.Pedidos(); }
    bool PedidoIncompleto() const { return m_cliente.PedidoIncompleto(); }
    // One look at the folder, as at the end of a pause.
    void Vigiar() { m_cliente.Vigiar(); }
    // The requests of one type, in order.
    std::vector<std::vector<std::string>> DoTipo(const std::string& pTipo) const
    {
        std::vector<std::vector<std::string>> r;
        for (const auto& p : Pedidos())
            if (Campo(p, "000-000") == pTipo)
                r.push_back(p);
        return r;
    }
    // The value of the line "ccc-iii" of a request; "<none>" when it has no such line.
    static std::string Campo(const std::vector<std::string>& pPedido, const std::string& pChave)
    {
        for (const std::string& l : pPedido)
            if (l.compare(0, 7, pChave) == 0 && l.size() >= 10)
                return l.substr(10);
        return "<none>";
    }

private:
    static std::string Linha(const std::string& pCodigo, int pIndice, const std::string& pValor)
    {
        std::string i = std::to_string(pIndice);
        return pCodigo + "-" + std::string(3 - i.size(), '0') + i + " = " + pValor;
    }

    std::vector<std::string> Responder(const std::vector<std::string>& pPedido)
    {
        const std::string tipo = Campo(pPedido, "000-000");
        const TModo modo = Modo.count(tipo) ? Modo.at(tipo) : Aceitar;
        if (tipo == "0202" || modo == Calar)
            return {};
        std::vector<std::string> r = {Linha("000", 0, tipo == "0100" ? "0110" : tipo == "0200" ? "0210" : "0430"),
                                      Linha("011", 0, Campo(pPedido, "011-000")),
                                      Linha("001", 0, std::to_string(NsuEstabelecimento)),
                                      Linha("040", 0, VMS),
                                      Linha("012", 0, NsuAdministradora),
                                      Linha("942", 0, Campo(pPedido, "942-000"))};
        const char* status = modo == Status40 ? "40" : modo == Recusar41 ? "41" : modo == NaoEfetivar99 ? "99" : "00";
        r.push_back(Linha("009", 0, status));
        if (!Instrucao.empty())
            r.push_back(Linha("030", 0, Instrucao));
        if (tipo == "0100" && modo == Continuar && m_continuadas < Continuacoes) {
            ++m_continuadas;
            r.push_back(Linha("030", 0, "Aguarde a autorização do convênio"));
            r.push_back(Linha("900", 0, "1"));
            r.push_back(Linha("901", 0, "0"));
            return r;
        }
        r.push_back(Linha("900", 0, "0"));
        std::vector<TItem> itens;
        if (tipo == "0100") {
            itens = Itens;
        } else if (tipo == "0200") {
            const int n = std::atoi(Campo(pPedido, "901-000").c_str());
            for (int i = 0; i < n; ++i) {
                TItem it{Campo(pPedido, Linha("902", i, "").substr(0, 7)),
                         std::atoi(Campo(pPedido, Linha("905", i, "").substr(0, 7)).c_str()),
                         Campo(pPedido, Linha("910", i, "").substr(0, 7)),
                         Campo(pPedido, Linha("911", i, "").substr(0, 7)),
                         Campo(pPedido, Linha("911", i, "").substr(0, 7)), "0", "00"};
                for (const TItem& e : Itens)
                    if (e.Ean == it.Ean) {
                        it.Qt = e.Qt;
                        it.Status = e.Status;
                        for (auto [de, para] : {std::pair{&e.Bruto, &it.Bruto}, std::pair{&e.Liquido, &it.Liquido},
                                                std::pair{&e.AVista, &it.AVista}, std::pair{&e.Desconto, &it.Desconto}})
                            if (!de->empty())
                                *para = *de;
                    }
                itens.push_back(it);
            }
            r.push_back(Linha("028", 0, std::to_string(Comprovante.size())));
            for (size_t i = 0; i < Comprovante.size(); ++i)
                r.push_back(Linha("029", int(i), Comprovante[i]));
        }
        r.push_back(Linha("901", 0, std::to_string(itens.size())));
        for (size_t i = 0; i < itens.size(); ++i) {
            const int n = int(i);
            r.push_back(Linha("902", n, itens[i].Ean));
            r.push_back(Linha("906", n, "U"));
            r.push_back(Linha("905", n, std::to_string(itens[i].Qt)));
            r.push_back(Linha("910", n, itens[i].Bruto));
            r.push_back(Linha("911", n, itens[i].Liquido));
            r.push_back(Linha("912", n, itens[i].AVista));
            r.push_back(Linha("909", n, itens[i].Desconto));
            r.push_back(Linha("919", n, itens[i].Status));
        }
        if (!Extra.empty())
            r.push_back(Extra);
        return r;
    }

    std::string m_pasta;
    ClienteConvenioFalso m_cliente;
    int m_continuadas = 0;
};
