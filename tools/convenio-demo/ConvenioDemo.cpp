#include "ConvenioDemo.h"

ConvenioDemo::ConvenioDemo(const std::string& pPasta) : m_relogio(0), m_plugin(m_relogio, pPasta)
{
    m_plugin.Itens = ItensDaDemo();
    m_plugin.Nsu = "000000770019";
    m_plugin.Transacao = "0019001";
    m_plugin.Comprovante = {"PROGRAMA DE BENEFICIO - DEMONSTRACAO", "COMPROVANTE DE VENDA", "NADA FOI COBRADO",
                            "NSU 770019"};
    m_plugin.LinhasDoFechamento = 1;
}

std::vector<PluginEPharmaFalso::TItem> ConvenioDemo::ItensDaDemo()
{
    // 00019 PARACETAMOL of db/demo/19: full price 16,90, granted at 14,90: the holder pays 10,43, the program 4,47.
    return {{"7891000000601", 1, 1690, 1043, 447}};
}

void ConvenioDemo::Atender()
{
    m_plugin.Vigiar();
}

std::vector<std::string> ConvenioDemo::Atendidos() const
{
    std::vector<std::string> r;
    for (const auto& p : m_plugin.Pedidos())
        if (!p.empty() && p[0].size() >= 6)
            r.push_back(p[0].substr(4, 2) + " " + p[0].substr(0, 4));
    return r;
}
